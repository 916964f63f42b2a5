// A read-only file held whole in memory, for readers that jump about in it or
// walk it many times: mapped when the system allows it, else read in one piece.
// The file is read from its start whatever the stream's position.
//
// A mapping is guarded: when another program cuts the file short while it is
// mapped, a read of a page the file no longer holds gives zeros instead of
// ending the process with a bus error, and the image is then no longer
// intact(). A reader copies what it uses out of the image, checks the copy,
// and asks intact() after the copy, so that a file cut or changed under the
// mapping gives it a status.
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
    // False once a read met a page of the mapping that the file no longer
    // holds (the file was cut short after it was mapped); that page reads as
    // zeros from then on. An image that was read is always intact.
    bool intact() const;

private:
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    bool mapped_ = false;
    int guard_ = -1;           // the mapping's slot in the fault guard
    uint8_t* copy_ = nullptr;  // the content when it was read (malloc)
};
