#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/status.h"

namespace {

// Every status is one row: a value or a name given twice would make one code
// stand for two failures (and show the other's message).
TEST(StatusTable, NoTwoRowsShareAValueOrAName) {
    std::map<int, std::string> byValue;
    std::map<std::string, int> byName;
    for (const StatusRow& row : kStatusTable) {
        const auto [v, newValue] = byValue.emplace(row.value, row.name);
        EXPECT_TRUE(newValue) << row.name << " and " << v->second << " share " << row.value;
        const auto [n, newName] = byName.emplace(row.name, row.value);
        EXPECT_TRUE(newName) << row.name << " is " << n->second << " and " << row.value;
    }
}

// The codes of a dictionary list (-4020 - n) leave room for every entry, and
// messages are shown only for failures.
TEST(StatusTable, RangesAndMessages) {
    for (const StatusRow& row : kStatusTable) {
        EXPECT_FALSE(row.value < ST_DICT_LIST_BASE &&
                     row.value > ST_DICT_LIST_BASE - ST_DICT_LIST_MAX)
            << row.name << " lies in the dictionary-list range";
        EXPECT_LE(row.value, 0) << row.name;
        if (row.value == ST_OK) {
            EXPECT_EQ(row.message, 0u);
        }
        EXPECT_GE(row.severity, SEVERITY_INFO) << row.name;
        EXPECT_LE(row.severity, SEVERITY_ERROR) << row.name;
    }
}

}  // namespace
