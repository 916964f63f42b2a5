// The tag block as the page translator hands it to the server and back.
#include <cstring>

#include "editor/phrase/phrase_table.h"
#include "editor/phrase/tag_text.h"
#include "platform/bytes.h"
#include "platform/text/convert.h"

namespace {
constexpr uint16_t kTagPhraseCode = 5;
// Three 16-bit words: code, first byte, last byte. The 31 entries a block can hold take 2 + 31 * 6
// = 188 bytes, within kSpanBlockBytes.
constexpr int kInfoEntryBytes = 6;
}  // namespace

int tags_copy_unlifted(const char* sentence, std::string& plain, TagBlock& block) {
    plain = sentence != nullptr ? sentence : "";
    tagblock_clear(block);
    return static_cast<int>(plain.size());
}

void info_from_tags(const TagBlock& block, unsigned char* info) {
    std::memset(info, 0, kSpanBlockBytes);
    le_put16(info, block.count);
    for (int i = 0; i < block.count; ++i) {
        unsigned char* p = info + 2 + kInfoEntryBytes * i;
        le_put16(p, kTagPhraseCode);
        le_put16(p + 2, static_cast<uint16_t>(block.entries[i].first));
        le_put16(p + 4, static_cast<uint16_t>(block.entries[i].last));
    }
}

// Entries are paired by index alone, so `info` must keep the order info_from_tags wrote; the code
// word is not looked at. A position of 0xFFFF turns into -1, which matches no byte in
// tags_restore, so that tag is not written back.
int tags_from_info(const unsigned char* info, TagBlock& block) {
    if (le_get16(info) != block.count)
        return -1;
    for (int i = 0; i < block.count; ++i) {
        const unsigned char* p = info + 2 + kInfoEntryBytes * i;
        block.entries[i].first = static_cast<int16_t>(le_get16(p + 2));
        block.entries[i].last = static_cast<int16_t>(le_get16(p + 4));
    }
    return block.count;
}

int strip_tag_markers(const char* text, char* target) {
    int n = 0;
    for (const char* p = text; *p != 0;) {
        // The lead byte is tested first because the second byte of a Shift-JIS character can be
        // 0x5C, the backslash. A lead byte right before the NUL is copied alone, so the loop still
        // meets the terminator.
        if (text_is_lead(static_cast<unsigned char>(*p)) && p[1] != 0) {
            target[n++] = *p++;
            target[n++] = *p++;
        } else if (p[0] == '\\' && (p[1] == '[' || p[1] == ']')) {
            p += 2;
        } else {
            target[n++] = *p++;
        }
    }
    target[n] = 0;
    return n;
}
