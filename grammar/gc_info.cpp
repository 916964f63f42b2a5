/*
 * Copies the checker library's texts into strings and shapes them for the correction dialog.
 * gc_fetch_messages pairs a library fetch with its release, so callers hold copies, not library
 * pointers. gc_fill_groups walks linked error records: AND links, through gc_chain, make up one
 * correction, and the OR link of the chain's last member leads to the next. Library calls use the
 * user block held in gc_state(), while the walks read the GcUser passed in.
 */
#include "grammar/gc_info.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "grammar/gc_check.h"
#include "grammar/gc_state.h"
#include "platform/status.h"

namespace {

// The index is the tag code stored in a word's tags, so inserting or moving an entry renames the
// codes after it. The assertion below guards the number of entries, not their order.
const char* const kTagNames[] = {
    "",
    "punct",
    "art",
    "det",
    "det,conj",
    "adj",
    "adj,comp",
    "adj,sup",
    "n,sg",
    "n,sg-pos",
    "n,pl",
    "n,pl-pos",
    "n,inv",
    "n,sg,prop",
    "n,sg-pos,prop",
    "n,pl,prop",
    "n,pl-pos,prop",
    "pro",
    "pos-pro",
    "pos_adj",
    "pro,sg-refl",
    "pro,pl-refl",
    "pro,obj",
    "pro,3sg-nom",
    "pro,nom",
    "be,inf",
    "be,1sg-pres",
    "be,pres",
    "be,3sg-pres",
    "be,sg_past",
    "be,pl_past",
    "be,past-part",
    "be,pres-part",
    "do,inf",
    "do,pres",
    "do,3sg-pres",
    "do,sim-past",
    "do,past-part",
    "do,pres-part",
    "have,inf",
    "have,pres",
    "have,3sg-pres",
    "have,sim-past",
    "have,past-part",
    "have,pres-part",
    "v,inf",
    "v,pres",
    "v,3sg-pres",
    "v,sim-past",
    "v,past-part",
    "v,pres-part",
    "modal-aux",
    "inf_to",
    "adv",
    "adv,comp",
    "adv,sup",
    "prep",
    "c-conj",
    "s-conj",
    "card-num",
    "ord-num",
    "w-det",
    "w-pos",
    "w-obj",
    "w-nom",
    "w_adv",
    "not",
    "excl",
    "phrase",
};
static_assert(std::size(kTagNames) == 69);

// Null for an index outside the list and for an empty slot, so a link of -1 ends a walk without a
// separate check.
const GcErrorRecord* error_at(const GcUser& user, int index) {
    return index >= 0 && index < GC_MAX_ERRORS ? user.errors[index] : nullptr;
}

std::string alternative_text(const GcErrorRecord& e, int k) {
    if (k < 0 || k >= std::min<int>(e.alternativeCount, GC_MAX_ALTERNATIVES) || !e.alternatives)
        return "";
    // A sole alternative is read straight from `alternatives`; the offsets count only when there
    // are two or more.
    return e.alternativeCount == 1 ? e.alternatives : e.alternatives + e.alternativeOffsets[k];
}

void append_bounded(std::string& text, const std::string& more, size_t size) {
    text += more;
    // `size` includes room for a closing zero, as in a C buffer: with 200 the text is cut at 199
    // bytes.
    if (text.size() > size - 1)
        text.resize(size - 1);
}

}  // namespace

int gc_fetch_messages(GcErrorRecord& error, uint8_t request, GcMessages& out) {
    GcUser* user = gc_state().user.get();
    GcMessageRecord record;
    record.request = request;
    const int st = gc_lib().message(GC_OP_FETCH, &error, &record, user);
    out = GcMessages{};
    if (st == ST_OK) {
        out.shortText = record.shortMessage ? record.shortMessage : "";
        out.longText = record.longMessage ? record.longMessage : "";
        out.explanation = record.explanation ? record.explanation : "";
        gc_french_spacing(error.ruleFile, out);
    }
    // The release follows a failed fetch too, and comes after the copying because the record's
    // pointers belong to the library.
    gc_lib().message(GC_OP_RELEASE, &error, &record, user);
    return st;
}

void gc_french_spacing(uint8_t ruleFile, GcMessages& m) {
    const GcUser* user = gc_state().user.get();
    if (!user || ruleFile >= GC_RULE_FILES || !user->ruleFileDescs[ruleFile] ||
        user->ruleFileDescs[ruleFile]->languageCode != 5)
        return;
    for (std::string* text : {&m.shortText, &m.longText, &m.explanation}) {
        std::string& t = *text;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] != ' ')
                continue;
            // Unsigned, because 187 and 171, the guillemets of Latin-1, would be negative in a
            // signed char. At either end of the text the missing neighbour counts as 0 and matches
            // nothing. In "Note :" the blank becomes byte 160, so the length stays the same.
            const unsigned char next = i + 1 < t.size() ? t[i + 1] : 0;
            const unsigned char before = i > 0 ? t[i - 1] : 0;
            if (next == ':' || next == ';' || next == 187 || before == 171)
                t[i] = char(160);
        }
    }
}

std::string gc_apostrophes(std::string text) {
    for (const auto& [open, close] : {std::pair{'{', '}'}, std::pair{'[', ']'}}) {
        for (size_t i = text.find(open); i != std::string::npos; i = text.find(open, i + 1)) {
            const size_t j = text.find(close, i + 1);
            // An opening mark without a partner stays as written, and no later one of its kind can
            // have a partner either.
            if (j == std::string::npos)
                break;
            text[i] = text[j] = '\'';
        }
    }
    return text;
}

std::string gc_error_info_text(const GcMessages& m) {
    std::string text = gc_apostrophes(m.shortText);
    if (!m.longText.empty()) {
        text += "\r\n\r\n";
        for (char c : m.longText)
            text += c == '\r' || c == '\1' ? std::string("\r\n") : std::string(1, c);
    }
    return text;
}

std::vector<int> gc_chain(const GcUser& user, int first) {
    std::vector<int> chain;
    // Looking through the indexes already taken stops a circular chain: links 3 to 5 to 3 give {3,
    // 5}.
    for (int i = first;
         error_at(user, i) && std::find(chain.begin(), chain.end(), i) == chain.end();
         i = error_at(user, i)->andLink)
        chain.push_back(i);
    return chain;
}

int gc_fill_groups(const GcUser& user, int first, bool* done, GcCorrectionGroup* groups) {
    int count = 0;
    // A start already in `done` ends the walk, which also stops OR links that lead back to an
    // earlier correction.
    for (int start = first; count < GC_MAX_CORRECTIONS && error_at(user, start) && !done[start];) {
        GcCorrectionGroup& g = groups[count++];
        g = GcCorrectionGroup{};
        g.first = start;
        std::string text;
        const std::vector<int> chain = gc_chain(user, start);
        for (int i : chain) {
            GcErrorRecord& e = *user.errors[i];
            g.deleteSpan = g.deleteSpan || e.deleteSpan;
            GcMessages m;
            if (gc_fetch_messages(e, GC_MSG_SHORT, m) != ST_OK)
                return 0;
            if (i == chain.front()) {
                text = m.shortText;
            } else if (!m.shortText.empty()) {
                m.shortText[0] = char(std::tolower((unsigned char)m.shortText[0]));
                text += "また、" + m.shortText;
            }
            // Single texts gather in `replacement`: members offering "a" and "b" give "a / b", and
            // once there is text, a member with several alternatives adds only its first. With no
            // text yet, such a member is kept as a record instead, until the next member resets it
            // here.
            g.alternatives = nullptr;
            if (e.alternativeCount > 0 && g.replacement.empty() && e.alternativeCount == 1)
                append_bounded(g.replacement, alternative_text(e, 0), GC_REPLACEMENT_SIZE);
            else if (e.alternativeCount > 1 && g.replacement.empty())
                g.alternatives = &e;
            else if (e.alternativeCount > 0)
                append_bounded(g.replacement, " / " + alternative_text(e, 0), GC_REPLACEMENT_SIZE);
            if (g.last < 0 || e.spanStart > user.errors[g.last]->spanStart)
                g.last = i;
            if (g.spanStart < 0 || e.spanStart < g.spanStart)
                g.spanStart = e.spanStart;
            done[i] = true;
        }
        GcMessages tail;
        if (gc_fetch_messages(*user.errors[chain.back()], GC_MSG_LONG, tail) != ST_OK)
            return 0;
        if (!tail.longText.empty())
            text += "  " + tail.longText;
        g.text = gc_apostrophes(text);
        const GcErrorRecord& last = *user.errors[g.last];
        // The end belongs to the member that starts last: spans at 4 with length 3 and at 10 with
        // length 2 give 4 to 12. On equal starts the earlier member of the chain counts.
        g.spanEnd = last.spanStart + last.spanLength;
        start = user.errors[chain.back()]->orLink;
    }
    return count;
}

const char* gc_tag_name(uint8_t code) {
    return code < std::size(kTagNames) ? kTagNames[code] : "";
}

std::string gc_build_part_of_speech(const GcUser& user) {
    std::string out, words, tags;
    size_t column = 0;
    for (int i = 0; i < GC_MAX_WORDS && user.words[i].text[0]; ++i) {
        const GcWord& w = user.words[i];
        const std::string word(w.text, strnlen(w.text, GC_WORD_TEXT));
        std::string tag = "(";
        for (int k = 0; k < GC_WORD_TAGS && w.tags[k]; ++k)
            tag += (k ? " + " : "") + std::string(gc_tag_name(w.tags[k]));
        tag += ")";
        const size_t width = std::max(word.size(), tag.size());
        // The test on `column` keeps a first word wider than 65 from leaving an empty row before
        // it.
        if (column > 0 && column + width > 65) {
            out += words + "\n" + tags + "\n\n ";
            words.clear();
            tags.clear();
            column = 0;
        }
        for (auto [line, text] :
             {std::pair<std::string*, const std::string*>{&words, &word}, {&tags, &tag}}) {
            // The shorter text is centred, an odd blank going to its right: "dogs" over "(n,pl)"
            // has width 6 and gets one blank on each side, then the separator.
            const size_t pad = width - text->size();
            *line += std::string(pad / 2, ' ') + *text + std::string(pad - pad / 2, ' ') + " ";
        }
        column += width + 1;
    }
    out += words + "\n" + tags;
    if (out.size() > GC_POS_SIZE)
        out.resize(GC_POS_SIZE);
    return out;
}

GcRuleInfo gc_rule_info(const GcErrorRecord& error) {
    GcClientState& s = gc_state();
    GcUser* user = s.user.get();
    GcRuleInfo info;
    // The description is fetched between two profile calls, status 1 before and 0 after. A failure
    // of any of the three shows a message and the work goes on, so the second profile call is
    // still made.
    uint8_t status = 1;
    int st = gc_lib().profile(error.ruleType, error.ruleNumber, GC_PROFILE_TEMPORARY, &status,
                              error.ruleFile, user);
    if (st != ST_OK)
        gc_message(s.checkParent, gc_format("Gprofile() エラー : %d", st));
    GcRuleDesc* desc = nullptr;
    int32_t count = 0;
    st = gc_lib().desc(GC_OP_FETCH, error.ruleType, error.ruleNumber, 1, &desc, &count,
                       error.ruleFile, user);
    if ((st == ST_OK || st == ST_GC_NO_MORE) && desc) {
        info.name = desc->name ? std::string(desc->name).substr(0, 30) : "";
        // Exactly two bytes are copied, with no closing zero needed, and before the release below
        // gives the description back.
        info.code = std::string(desc->codeBytes, 2);
        gc_lib().desc(GC_OP_RELEASE, 0, 0, 0, &desc, &count, error.ruleFile, user);
    } else {
        gc_message(s.checkParent, "Gdesc() 呼出しに失敗しました");
    }
    // The table fetched at start ends at an entry whose code is 0; before a start it is null and
    // the type name stays empty.
    for (const GcRuleDesc* t = s.descriptions; t && t->code; ++t)
        if (t->code == error.ruleType && t->name)
            info.typeName = t->name;
    status = 0;
    st = gc_lib().profile(error.ruleType, error.ruleNumber, GC_PROFILE_TEMPORARY, &status,
                          error.ruleFile, user);
    if (st != ST_OK)
        gc_message(s.checkParent, gc_format("Gprofile() エラー : %d", st));
    return info;
}
