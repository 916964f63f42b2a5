#include "platform/copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A pattern that shows a byte copied from the wrong place or left out.
std::string pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>(i * 7 + i / 251);
    return s;
}

// Sizes around the pieces the copy is cut into, and a frame-sized block.
const size_t kSizes[] = {0, 1, 2015, 2016, 2017, 4032, 4033, 65536 + 3};

TEST(CopyBytes, CopiesEverySizeInEveryAlignmentAndNothingElse) {
    for (size_t n : kSizes)
        for (size_t offset : {0, 1, 4, 13, 32}) {
            const std::string from = pattern(n + offset);
            std::vector<char> to(n + 2 * 64, '#');
            copy_bytes(to.data() + 64 + offset % 7, from.data() + offset, n);
            const std::string got(to.data() + 64 + offset % 7, n);
            EXPECT_EQ(got, from.substr(offset)) << n << " at " << offset;
            EXPECT_EQ(to[63 + offset % 7], '#');
            EXPECT_EQ(to[64 + offset % 7 + n], '#') << "written past the end: " << n;
        }
}

TEST(CopyBytes, AssignReplacesAndAppendKeeps) {
    for (size_t n : kSizes) {
        const std::string from = pattern(n);
        std::string to(100000, 'x');  // longer and shorter than what is assigned
        assign_bytes(to, from);
        EXPECT_EQ(to, from);
        std::string grown = "head";
        append_bytes(grown, from);
        EXPECT_EQ(grown, "head" + from);
    }
}

}  // namespace
