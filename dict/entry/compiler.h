// The entry compiler's internals, shared by its sources: one compilation of
// an entry text into the areas of its entry. Not part of the module's interface.
#pragma once

#include "dict/entry/entry.h"
#include "platform/text/convert.h"

#include <cstring>
#include <string>

namespace entry_detail {

inline bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

inline const char* skip_blanks(const char* p) {
    while (is_blank(*p))
        ++p;
    return p;
}

inline bool is_ascii_alnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// One byte holds the first index of a run in the list and case arrays, and
// the counts of a sense.
constexpr int kByteMax = 255;

enum class Frame { Done, Failed, Full };

class Compiler {
public:
    Compiler(const char* text, EntryAreas* areas)
        : areas_(areas), field_(std::strlen(text) + 1, '\0'), plain_(field_.size(), '\0') {}

    int run(const char* text, SenseRecord& s);
    void link_variant(SenseRecord& s, int index);

private:
    EntryAreas* areas_;
    std::string field_;  // one field of the text, escapes kept
    std::string plain_;  // a field with its escapes dropped
    bool full_ = false;  // an area ran out of room

    const char* read_field(const char* p, char delimiter) {
        return ent_read_field(p, delimiter, field_.data(), field_.size());
    }

    bool push_list(int16_t entry) {
        if (areas_->listCount >= areas_->listCapacity) {
            full_ = true;
            return false;
        }
        areas_->list[areas_->listCount++] = entry;
        return true;
    }

    // Appends a string to the pool: its offset, or -1 when it does not fit
    // or its offset would not fit limit.
    int pool_add(const char* s, int limit) {
        int length = static_cast<int>(std::strlen(s)) + 1;
        int at = areas_->poolUsed;
        if (at > limit || length > areas_->poolCapacity - at) {
            full_ = true;
            return -1;
        }
        std::memcpy(areas_->pool + at, s, length);
        areas_->poolUsed += length;
        return at;
    }

    int parse_list(char* text);
    int add_string(const char* s);
    void parse_flags(const char* p, SenseRecord& s, uint32_t& word2);
    uint32_t parse_restriction(const char* p);
    void parse_frames(const char* p, SenseRecord& s);
    Frame parse_frame(const char*& p);
    bool same_content(const SenseRecord& a, const SenseRecord& b) const;
    bool same_entries(int a, int b, int count) const;
};

}  // namespace entry_detail
