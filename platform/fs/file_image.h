// A read-only file held whole in memory, for readers that jump about in it or
// walk it many times: mapped when the system allows it, else read in one piece.
// The file is read from its start whatever the stream's position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

enum class FileImageMode { MapOrRead, Read };

class FileImage {
public:
    FileImage() = default;
    ~FileImage() { reset(); }
    FileImage(const FileImage&) = delete;
    FileImage& operator=(const FileImage&) = delete;

    // Takes the whole content of the open file f, which stays open and may be
    // closed afterwards. ST_OK; ST_FILE_SEEK when a file that cannot be mapped
    // cannot be rewound; ST_FILE_READ when the read fails; ST_NO_MEMORY.
    int load(std::FILE* f, FileImageMode mode = FileImageMode::MapOrRead);
    // Lets the content go; the image is then empty.
    void reset();

    // The content; data() is null while the image is empty.
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    bool mapped() const { return mapped_; }

private:
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    bool mapped_ = false;
    uint8_t* copy_ = nullptr;  // the content when it was read (malloc)
};
