/*
 * Checks a byte buffer laid over memory that the caller supplies: initialising it, inserting at a
 * position and deleting from one. The insert and delete rows start from a fresh buffer holding
 * "abcd", make one call at an offset from the base, then compare the status and the text. A
 * refused call must therefore leave the contents and the length as they were.
 */
#include "dict/util/bytebuf.h"

#include "platform/status.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A buffer of capacity 8 holding "abcd".
struct BufferFixture {
    uint8_t memory[8] = {};
    ByteBuffer buf{};
    BufferFixture() {
        bbuf_init(&buf, memory, sizeof memory);
        bbuf_insert(&buf, memory, "abcd", 4);
    }
    std::string text() const {
        // The used bytes have no terminator, so length decides where the text ends.
        return std::string(reinterpret_cast<const char*>(memory), buf.length);
    }
};

TEST(ByteBuffer, InitLeavesAnEmptyBuffer) {
    uint8_t memory[4];
    ByteBuffer buf;
    EXPECT_EQ(bbuf_init(&buf, memory, 4), 0);
    EXPECT_EQ(buf.base, memory);
    EXPECT_EQ(buf.capacity, 4u);
    EXPECT_EQ(buf.length, 0u);
}

TEST(ByteBuffer, Insert) {
    struct Case {
        int at;  // offset from the base
        const char* src;
        int status;
        const char* after;
    } cases[] = {
        {4, "XY", ST_OK, "abcdXY"},  // at base + length: appends
        {0, "XY", ST_OK, "XYabcd"},
        {2, "XYZW", ST_OK, "abXYZWcd"},  // fills the buffer exactly
        {2, "", ST_OK, "abcd"},
        {5, "X", ST_BAD_ARG, "abcd"},   // behind the used part
        {-1, "X", ST_BAD_ARG, "abcd"},  // before the base
        {2, "XYZWV", ST_CAPACITY, "abcd"},
        {9, "XYZWV", ST_CAPACITY, "abcd"},  // a full buffer is reported before the position
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at << " " << c.src);
        BufferFixture f;
        // Adding the offset as an integer avoids pointer arithmetic outside the array, which C++
        // leaves undefined for rows such as -1 and 9.
        uint8_t* at = reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(f.memory) + c.at);
        EXPECT_EQ(bbuf_insert(&f.buf, at, c.src, static_cast<uint32_t>(std::string(c.src).size())),
                  c.status);
        EXPECT_EQ(f.text(), c.after);
    }
}

TEST(ByteBuffer, Delete) {
    struct Case {
        int at;
        uint32_t count;
        int status;
        const char* after;
    } cases[] = {
        {0, 4, ST_OK, ""},  // all bytes from the base
        {1, 2, ST_OK, "ad"},
        {3, 1, ST_OK, "abc"},
        {4, 0, ST_OK, "abcd"},
        {2, 3, ST_BAD_ARG, "abcd"},  // runs past the end
        {5, 0, ST_BAD_ARG, "abcd"},
        {-1, 1, ST_BAD_ARG, "abcd"},
        {0, 0xFFFFFFFFu, ST_BAD_ARG, "abcd"},
    };
    // The last row's count would be -1 if read as signed and would then pass a comparison with the
    // length 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at << " " << c.count);
        BufferFixture f;
        uint8_t* at = reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(f.memory) + c.at);
        EXPECT_EQ(bbuf_delete(&f.buf, at, c.count), c.status);
        EXPECT_EQ(f.text(), c.after);
    }
}

}  // namespace
