// The file under a record file: a C stream opened in binary mode, or an
// in-memory image of a small file that is written back when it is closed.
//
// A writable stream holds an exclusive advisory lock on the file for as long
// as it is open, so a second writer (in this or another process) is refused;
// a read-only stream takes no lock and so shares the file with a writer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class RecordDbStream {
public:
    RecordDbStream() = default;
    RecordDbStream(const RecordDbStream&) = delete;
    RecordDbStream& operator=(const RecordDbStream&) = delete;
    ~RecordDbStream();

    // Opens `path` with the mode text "r" (read only), "r+" (read and write;
    // a missing file is created) or "w+" (created or emptied), optionally
    // followed by a decimal image size: a file smaller than that size is then
    // read whole into memory and worked on there. Returns ST_OK, ST_BAD_ARG for
    // another mode text, or ST_FILE_OPEN (also when another writer holds the
    // file). An open stream is closed first.
    int Open(const char* path, const char* mode);

    // Writes a writable image back from offset 0 (ST_FILE_CLOSE when that
    // falls short), closes the file and releases the lock. ST_OK when closed.
    int Close();

    bool IsOpen() const { return file_ != nullptr; }
    bool IsReadOnly() const { return readOnly_; }
    bool IsCreated() const { return created_; }  // opened with "w+"
    std::FILE* File() const { return file_; }
    const std::string& Path() const { return path_; }
    const std::string& Mode() const { return mode_; }

    // Current length of the file (of the image when there is one).
    std::uint64_t Size() const;

    // Reads exactly `n` bytes at `offset`: ST_OK, ST_FILE_SEEK, or
    // ST_FILE_READ when fewer bytes are there.
    int ReadAt(std::uint64_t offset, void* buffer, std::size_t n);

    // Writes `n` bytes at `offset` and flushes them: ST_OK, ST_FILE_SEEK or
    // ST_FILE_WRITE. An image grows to take a write beyond its end.
    int WriteAt(std::uint64_t offset, const void* data, std::size_t n);

private:
    int LoadImage(std::size_t imageSize);

    std::FILE* file_ = nullptr;
    std::string path_;
    std::string mode_;
    bool readOnly_ = true;
    bool created_ = false;
    bool imaged_ = false;
    std::vector<unsigned char> image_;
    std::uint64_t imageLength_ = 0;
};
