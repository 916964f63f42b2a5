#include "platform/fs/file_image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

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

}  // namespace
