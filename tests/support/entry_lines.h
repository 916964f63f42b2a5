// The image of a dictionary entry built from lines of entry text: each head
// line starts a head, each pattern line goes behind the last pattern of the
// last head, each translation behind the last translation of the last
// pattern. Empty when a line is refused. For tests and fuzz seeds.
#pragma once

#include <string>
#include <vector>

#include "dictools/dicentry/dic_entry.h"

inline std::string entry_image(const std::vector<std::string>& lines) {
    DicEntry* e = dentry_new();
    int head = -1, pattern = -1;
    bool ok = e != nullptr;
    for (std::size_t i = 0; ok && i < lines.size(); ++i) {
        const int pos = head < 0 ? 0 : e->word(dentry_head_at(e, head) + dentry::kHPos);
        const int r = dentry_parse_line(e, lines[i], pos);
        if (r == 1)
            ok = (head = dentry_commit_head(e)) >= 0, pattern = -1;
        else if (r == 2)
            ok = (pattern = dentry_add_pattern(e, head, 1000)) >= 0;
        else
            ok = r == 3 && dentry_add_translation(e, head, pattern, 1000) >= 0;
    }
    std::string image =
        ok ? std::string(reinterpret_cast<const char*>(e->bytes), dentry::kImageSize) : "";
    dentry_free(e);
    return image;
}
