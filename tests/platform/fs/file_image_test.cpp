#include "platform/fs/file_image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

#include "platform/status.h"
#include "support/temp_dir.h"

namespace {

std::string content(const FileImage& image) {
    return image.size() ? std::string(reinterpret_cast<const char*>(image.data()), image.size())
                        : std::string();
}

// Bytes of every value, so that a misplaced offset shows.
std::string pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = char(i * 7 + i / 251);
    return s;
}

// Both ways of holding a file give the whole content from its start, also
// when the stream stands elsewhere; only a non-empty file is mapped.
TEST(FileImage, HoldsTheWholeFileInEitherMode) {
    TempDir dir;
    struct Case {
        const char* what;
        size_t size;
    } cases[] = {{"empty", 0}, {"one byte", 1}, {"a page", 4096}, {"larger", 70001}};
    for (const Case& c : cases) {
        for (FileImageMode mode : {FileImageMode::MapOrRead, FileImageMode::Read}) {
            SCOPED_TRACE(std::string(c.what) + (mode == FileImageMode::Read ? " read" : " map"));
            const std::string bytes = pattern(c.size);
            std::ofstream(dir.file("f"), std::ios::binary) << bytes;
            std::FILE* f = std::fopen(dir.file("f").c_str(), "rb");
            ASSERT_NE(f, nullptr);
            std::fseek(f, 0, SEEK_END);
            FileImage image;
            ASSERT_EQ(image.load(f, mode), ST_OK);
            std::fclose(f);  // the image outlives the stream
            EXPECT_EQ(content(image), bytes);
            EXPECT_EQ(image.data() == nullptr, c.size == 0);
            EXPECT_EQ(image.mapped(), mode == FileImageMode::MapOrRead && c.size > 0);
            image.reset();
            EXPECT_EQ(image.size(), 0u);
            EXPECT_EQ(image.data(), nullptr);
        }
    }
}

// A stream that can be neither mapped nor rewound (a pipe) is refused.
TEST(FileImage, StreamThatCannotBeRewoundIsRefused) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const std::string bytes = pattern(20000);
    ASSERT_EQ(write(fds[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
    close(fds[1]);
    std::FILE* f = fdopen(fds[0], "rb");
    ASSERT_NE(f, nullptr);
    FileImage image;
    EXPECT_EQ(image.load(f), ST_FILE_SEEK);
    EXPECT_EQ(image.size(), 0u);
    std::fclose(f);
}

// A file cut short after it was mapped: the pages it no longer holds read as
// zeros instead of ending the process, and the image says it is no longer
// intact; the pages it still holds keep their bytes. An image that was read
// keeps the whole content.
TEST(FileImage, FileCutShortUnderTheMappingReadsAsZeros) {
    TempDir dir;
    const long page = sysconf(_SC_PAGESIZE);
    const std::string bytes = pattern(size_t(page) * 3);
    std::ofstream(dir.file("f"), std::ios::binary) << bytes;
    for (FileImageMode mode : {FileImageMode::MapOrRead, FileImageMode::Read}) {
        SCOPED_TRACE(mode == FileImageMode::Read ? "read" : "map");
        std::FILE* f = std::fopen(dir.file("f").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        FileImage image;
        ASSERT_EQ(image.load(f, mode), ST_OK);
        std::fclose(f);
        ASSERT_EQ(truncate(dir.file("f").c_str(), page), 0);
        const bool mapped = mode == FileImageMode::MapOrRead;
        EXPECT_TRUE(image.intact());
        EXPECT_EQ(image.data()[size_t(page) * 2 + 5],
                  mapped ? 0 : uint8_t(bytes[size_t(page) * 2 + 5]));
        EXPECT_EQ(image.intact(), !mapped);
        EXPECT_EQ(image.data()[7], uint8_t(bytes[7]));
        std::ofstream(dir.file("f"), std::ios::binary) << bytes;
    }
}

// A reader of the mapping sees zeros in a page the file lost also on another
// thread, and a new mapping of the file is intact again.
TEST(FileImage, GuardHoldsOnEveryThreadAndForEachMapping) {
    TempDir dir;
    const long page = sysconf(_SC_PAGESIZE);
    std::ofstream(dir.file("f"), std::ios::binary) << pattern(size_t(page) * 2);
    std::FILE* f = std::fopen(dir.file("f").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    FileImage first, second;
    ASSERT_EQ(first.load(f), ST_OK);
    ASSERT_EQ(truncate(dir.file("f").c_str(), page), 0);
    uint8_t seen = 1;
    std::thread([&] { seen = first.data()[size_t(page) + 1]; }).join();
    EXPECT_EQ(seen, 0);
    EXPECT_FALSE(first.intact());
    ASSERT_EQ(second.load(f), ST_OK);
    std::fclose(f);
    EXPECT_EQ(second.size(), size_t(page));
    EXPECT_TRUE(second.intact());
}

}  // namespace
