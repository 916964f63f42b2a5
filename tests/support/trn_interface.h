// Checks a translation server's dispatch map against the interface's one
// definition (server/trnproto/trn_methods.h): every method once, under its
// dispid and name, taking the definition's argument kinds and answering a
// long; nothing else.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/ole/dispatch.h"
#include "server/trnproto/trnproto.h"

inline void expect_map_is_the_interface(const DispatchMap& map) {
    EXPECT_EQ(map.size(), static_cast<size_t>(kTrnMethodCount));
    for (long d = 1; d <= kTrnMethodCount; ++d) {
        const TrnMethod* m = trn_method(d);
        int found = 0;
        for (const DispEntry& e : map) {
            if (e.dispid != d)
                continue;
            ++found;
            EXPECT_STREQ(e.name, m->name) << d;
            EXPECT_EQ(std::string(e.params), std::string(m->params)) << m->name;
            EXPECT_EQ(e.result, VT_I4) << m->name;
        }
        EXPECT_EQ(found, 1) << m->name;
    }
}
