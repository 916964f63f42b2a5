#include <gtest/gtest.h>

#include "app/messages/messages.h"

namespace {

constexpr short kInfo = 0, kWarning = 2, kError = 3;

// The rows worth pinning one by one: the severities that differ within a
// range, the ids that leave their range's rule, and codes without a message.
TEST(StatusMessageId, EdgeRows) {
    const struct {
        int code;
        UINT id;
        short severity;
    } rows[] = {
        {-3001, 41091, kInfo},
        {-3000, 41090, kWarning},
        {-104, 41003, kError},
        {-103, 41002, kWarning},
        {-110, 41007, kWarning},
        {-4996, 40816, kWarning},
        {-4999, 40819, kWarning},
        {-9998, 41190, kWarning},
        {-9999, 41191, kError},
        {-4882, 40882, kInfo},
        {-4885, 40885, kError},
        {-108, 0, kWarning},
        {-4009, 0, kWarning},
        {-4020, 0, kWarning},
        {-100, 0, kWarning},
        {0, 0, kWarning},
        {1, 0, kWarning},
        {-65637, 0, kWarning},  // beyond 16 bits: not taken for -101
        // The editor's and the checker's own codes have no message: they
        // must not show the server's texts (they shared its values once).
        {ST_ED_TOO_MANY_SENTENCES, 0, kWarning},
        {ST_ED_STORE_FULL, 0, kWarning},
        {ST_GC_CHECK_NO_LOCK, 0, kWarning},
        {ST_GC_ABORTED, 0, kWarning},
        {ST_GC_NOT_STARTED, 0, kWarning},
    };
    for (const auto& row : rows) {
        short severity = -1;
        EXPECT_EQ(GetStatusMessageId(row.code, &severity), row.id) << row.code;
        EXPECT_EQ(severity, row.severity) << row.code;
        EXPECT_EQ(GetStatusMessageId(row.code, nullptr), row.id) << row.code;
    }
}

// ejdesk shows its statuses through the same table: the rows its English
// dictionary and server calls rely on.
TEST(StatusMessageId, EnglishToJapaneseEditorsRows) {
    const struct {
        int code;
        UINT id;
        short severity;
    } rows[] = {
        {-4998, 40818, kWarning},  {-4999, 40819, kWarning},  {-30010, 40860, kWarning},
        {-10000, 40800, kWarning}, {-10001, 40801, kWarning}, {-10002, 40802, kWarning},
        {-10003, 40803, kWarning}, {-10004, 40804, kWarning}, {-10005, 40805, kWarning},
        {-10006, 40806, kWarning}, {-10007, 40807, kWarning}, {-10008, 40808, kWarning},
        {-1002, 41052, kError},
    };
    for (const auto& row : rows) {
        short severity = -1;
        EXPECT_EQ(GetStatusMessageId(row.code, &severity), row.id) << row.code;
        EXPECT_EQ(severity, row.severity) << row.code;
    }
}

// Within a range the id follows the code; the table has 126 codes.
TEST(StatusMessageId, IdsFollowTheirCodesWithinEachRange) {
    const struct {
        int first, last;
        UINT idOfFirst;
    } ranges[] = {
        {-1000, -1012, 41050},   {-2000, -2017, 41070}, {-3000, -3003, 41090},
        {-4000, -4015, 41100},   {-4820, -4969, 40820}, {-10000, -10008, 40800},
        {-30000, -30011, 40850},
    };
    for (const auto& r : ranges) {
        for (int code = r.first; code >= r.last; --code) {
            const UINT id = GetStatusMessageId(code, nullptr);
            if (id != 0) {
                EXPECT_EQ(id, r.idOfFirst + UINT(r.first - code)) << code;
            }
        }
    }
    int withMessage = 0;
    for (int code = -1; code >= -32768; --code)
        withMessage += GetStatusMessageId(code, nullptr) != 0;
    EXPECT_EQ(withMessage, 126);
}

}  // namespace
