// The checker's words in the correction dialog: the message text of one
// error, the alternative corrections of grouped errors, the part-of-speech
// text of the sentence and the names of a rule.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gcheck/gcheck.h"

// The texts of one error, copied out of the library.
struct GcMessages {
    std::string shortText, longText, explanation;
};
// Fetches the texts `request` asks for (GC_MSG_...), with French spacing
// where the rule file asks for it: the library's status.
int gc_fetch_messages(GcErrorRecord& error, uint8_t request, GcMessages& out);
// In a rule file of language 5 a blank before ':' ';' or a closing guillemet,
// and one after an opening guillemet, becomes a no-break space.
void gc_french_spacing(uint8_t ruleFile, GcMessages& messages);
// Words marked {..} or [..] written between apostrophes.
std::string gc_apostrophes(std::string text);
// The text of a single error: its short message and, after an empty line,
// its long message with each line end as CR LF.
std::string gc_error_info_text(const GcMessages& messages);

// One alternative correction of a grouped error.
constexpr size_t GC_REPLACEMENT_SIZE = 200;
struct GcCorrectionGroup {
    int first = -1;  // list index where its AND chain starts
    int last = -1;   // list index of the member whose span starts last
    int spanStart = -1;
    int spanEnd = 0;
    bool deleteSpan = false;
    std::string replacement;                // at most 199 bytes
    GcErrorRecord* alternatives = nullptr;  // a member whose several alternatives are listed
    std::string text;
};
constexpr int GC_MAX_CORRECTIONS = 3;
// Fills the corrections of the group that starts at list index `first`,
// marking their members in `done`: their number (1 to 3), 0 after a failure.
int gc_fill_groups(const GcUser& user, int first, bool* done, GcCorrectionGroup* groups);
// The list indexes of a correction's AND chain, in chain order. The chain
// ends at -1, at an index outside the list or at a member already taken.
std::vector<int> gc_chain(const GcUser& user, int first);

// The part-of-speech text of the word table: words over their tags.
std::string gc_build_part_of_speech(const GcUser& user);
// The name of a part-of-speech code ("" for 0 and unknown codes).
const char* gc_tag_name(uint8_t code);

struct GcRuleInfo {
    std::string name, code, typeName;
};
GcRuleInfo gc_rule_info(const GcErrorRecord& error);
