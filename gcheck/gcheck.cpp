/*
 * Answers the client's nine calls from a heap-allocated Session that Ginit hangs on the USER block
 * and Gterm deletes. Ginit reads the catalogue, the profile and the personal list; the speller,
 * word lists and parser wait for the first check or main-list request. GCS cuts one sentence, lets
 * the analyser check it and copies tokens and findings into the USER block, whose error pointers
 * lead into slots the session owns. Gmessage and Galternatives hand out pointers into session-held
 * texts, so a later call can replace what an earlier one returned.
 */
#include "gcheck/gcheck.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "gcheck/session.h"
#include "platform/fs/path.h"
#include "platform/fs/safe_save.h"
#include "platform/ipc/desktop.h"
#include "platform/status.h"

using namespace gcheck;

namespace {

constexpr int kMaxWordBytes = 32;

// A null block or one of another version gives null, just like a block without a session, so
// callers need a single test before they touch the state.
Session* session_of(GcUser* user) {
    return user && user->version == GC_USER_VERSION ? static_cast<Session*>(user->session)
                                                    : nullptr;
}

// Packs the pair as the profile's keys are packed: type 3, number 7 gives 3 << 8 | 7 = 775. Both
// status maps must be read and written with this key.
uint16_t rule_key(uint8_t type, uint8_t number) {
    return uint16_t(type << 8 | number);
}

// A missing path or unreadable file simply leaves the list empty; it does not fail the start of a
// session.
void load_personal(Session& s) {
    if (personal_list_path(&s.personalPath) != ST_OK)
        return;
    std::ifstream in(s.personalPath);
    std::string word;
    while (std::getline(in, word)) {
        if (!word.empty() && word.back() == '\r')
            word.pop_back();  // a list written with CR LF line ends
        if (!word.empty())
            s.personal.insert(word);
    }
}

// Makes the checker of a USER block from the files the init block names.
int start_session(GcInitBlock* init, GcUser* user) {
    auto s = std::make_unique<Session>();
    std::string native;
    // The index is set before each stage, so an early return leaves the right value: 0 while the
    // catalogue is at fault, GC_NO_FAILED_FILE once the failure lies elsewhere.
    init->failedRuleFile = 0;
    if (!init->ruleFiles[0] || !init->ruleFiles[0]->path ||
        path_resolve(init->ruleFiles[0]->path, native) != ST_OK)
        return ST_GC_OPEN;
    if (int st = catalogue_load(native, s->catalogue); st != ST_OK)
        return st;
    init->failedRuleFile = GC_NO_FAILED_FILE;
    if (!init->profilePath || path_resolve(init->profilePath, native) != ST_OK)
        return ST_GC_OPEN;
    if (int st = profile_load(native, s->lasting); st != ST_OK)
        return st;
    // Only looks whether the files exist, so that Ginit can report missing data without paying for
    // the load.
    if (int st = resources_present(s->catalogue); st != ST_OK)
        return st;
    load_personal(*s);
    // The analyser is built on the session's resources while they are still unloaded;
    // load_resources must therefore run before Check, as GCS sees to.
    s->analyser = std::make_unique<Analyser>(s->catalogue, s->resources, s->personal);
    // Ownership passes to the USER block only after every stage succeeded. On an earlier return
    // the unique_ptr frees the half-made session and the block stays without one.
    user->session = s.release();
    return ST_OK;
}

// The speller, word lists and parser, loaded at the session's first use of
// them: ST_OK or ST_GC_OPEN.
int load_resources(Session& s) {
    // The speller pointer can stand for all resources because resources_get fills the whole
    // structure at once, and only on success.
    return s.resources.speller ? ST_OK : resources_get(s.catalogue, s.resources);
}

// The USER block's pointers lead into the slots, so they are nulled together with the freeing of
// the slots; otherwise the client would hold dangling records.
void clear_sentence(Session& s, GcUser* user) {
    std::memset(user->words, 0, sizeof user->words);
    std::fill(std::begin(user->errors), std::end(user->errors), nullptr);
    s.errors.clear();
}

// Needs a table zeroed by clear_sentence: at most 40 text bytes and 3 tags are copied, and the
// zeros left behind them end the text and a shorter tag list. Tokens from the 111th on are
// dropped.
void fill_words(const std::vector<Token>& tokens, GcUser* user) {
    for (size_t i = 0; i < tokens.size() && i < GC_MAX_WORDS; ++i) {
        GcWord& w = user->words[i];
        std::strncpy(w.text, tokens[i].text.c_str(), GC_WORD_TEXT - 1);
        std::copy_n(tokens[i].tags.begin(), std::min<size_t>(tokens[i].tags.size(), GC_WORD_TAGS),
                    w.tags);
    }
}

void fill_record(ErrorSlot& slot, int index, bool linked) {
    const Finding& f = slot.finding;
    GcErrorRecord& r = slot.record;
    // Word indexes are held inside the table, since fill_words drops later tokens: a finding at
    // token 115 is shown at index 109.
    r.firstWord = std::min(f.firstToken, GC_MAX_WORDS - 1);
    r.lastWord = std::min(f.lastToken, GC_MAX_WORDS - 1);
    r.ruleNumber = f.rule->number;
    r.ruleType = f.rule->type;
    r.flags = f.spelling ? GC_ERR_ASK_ALTERNATIVES | GC_ERR_SPELLING : 0;
    r.explanation = f.rule->explanation.empty() ? 0 : 1;
    // Findings of one group are corrections to choose from, chained by list index. In a group of
    // two starting at index 4, the first gets 5 and the last -1.
    r.orLink = linked ? index + 1 : -1;
    r.wholeSentence = f.whole;
    r.spanStart = f.spanStart;
    r.spanLength = f.spanLength;
    r.deleteSpan = f.deleteSpan;
    r.deleteStart = f.deleteStart;
    r.deleteLength = f.deleteLength;
    const size_t count = std::min<size_t>(f.alternatives.size(), GC_MAX_ALTERNATIVES);
    for (size_t k = 0; k < count; ++k) {
        // Offsets count from the start of the joined, NUL-separated texts: "their" and "there" get
        // 0 and 6.
        r.alternativeOffsets[k] = int32_t(slot.alternatives.size());
        slot.alternatives += f.alternatives[k];
        slot.alternatives += '\0';
    }
    r.alternativeCount = int8_t(count);
    // Taken only after the loop, because appending may move the string's buffer. Afterwards
    // neither the string nor the slot may change place, which is why GCS keeps each slot in its
    // own allocation.
    r.alternatives = count ? slot.alternatives.c_str() : nullptr;
}

// Works in one pass over the template, so a "%1" inside an inserted word is not expanded again.
// Any other use of '%', also one at the end, is copied as it stands.
std::string format_message(const std::string& text, const Finding& f) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? f.word : f.proposal;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Compares addresses without reading through the client's pointer, so null or a record of an
// earlier sentence that matches no current slot yields null.
ErrorSlot* slot_of(Session& s, const GcErrorRecord* error) {
    for (auto& slot : s.errors)
        if (&slot->record == error)
            return slot.get();
    return nullptr;
}

// Adds the texts to the word's alternatives, in front or behind, without repeats.
void add_alternatives(Session& s, const std::vector<std::string>& texts, bool front) {
    // The present texts are copied out first because both arrays are rebuilt below. The offsets
    // must not include the GC_ALT_END mark here, as each one is read as the start of a text.
    std::vector<std::string> all;
    for (size_t i = 0; i < s.altOffsets.size(); ++i)
        all.emplace_back(s.altTexts.c_str() + s.altOffsets[i]);
    // A text already in the list keeps its place, even when it is now asked for in front.
    for (const std::string& t : texts)
        if (std::find(all.begin(), all.end(), t) == all.end())
            all.insert(front ? all.begin() : all.end(), t);
    s.altTexts.clear();
    s.altOffsets.clear();
    for (const std::string& t : all) {
        // Keeps every offset below GC_ALT_END, so that none can be mistaken for the mark. With 990
        // bytes used, a 9-letter word needs 10 more, reaches 1000 and ends the list, dropping the
        // words after it too.
        if (s.altTexts.size() + t.size() + 1 >= GC_ALT_END)
            break;
        s.altOffsets.push_back(uint16_t(s.altTexts.size()));
        s.altTexts += t;
        s.altTexts += '\0';
    }
}

// Looks at no more than max + 1 bytes, enough to tell a word that is too long. Null and empty
// words fail, as do blanks and control characters; the unsigned cast lets bytes above 127 through.
bool valid_word(const char* word, size_t max) {
    const size_t n = word ? strnlen(word, max + 1) : 0;
    return n > 0 && n <= max &&
           std::none_of(word, word + n, [](char c) { return (unsigned char)c <= ' '; });
}

}  // namespace

namespace gcheck {

// A rule runs when its lasting status is absent, 0 or 16 and its temporary status is absent or 0.
// A temporary status can thus switch a rule off, but a temporary 0 does not bring back one with
// lasting status 32.
bool Session::Enabled(const Rule& rule) const {
    const uint16_t key = rule_key(rule.type, rule.number);
    auto l = lasting.find(key);
    auto t = temporary.find(key);
    const uint8_t status = l == lasting.end() ? 0 : l->second;
    return (status == 0 || status == 16) && (t == temporary.end() || t->second == 0);
}

int personal_list_path(std::string* out) {
    std::string dir;
    if (int st = profile_dir(&dir); st != ST_OK)
        return st;
    *out = path_join(dir, "gcheck.dic");
    return ST_OK;
}

}  // namespace gcheck

extern "C" {

int32_t Ginit(uint8_t mode, GcInitBlock* init, GcUser* user) {
    if (!init || !user || user->version != GC_USER_VERSION || (mode != 1 && mode != 2) ||
        init->level < 1 || init->level > 3)
        return ST_GC_BAD_PARAMS;
    // Mode 1 insists on a new session. Mode 2 also accepts an existing one and then changes only
    // its level: the files named in the init block are not read again.
    if (mode == 1 && user->session)
        return ST_GC_ALREADY;
    if (!user->session) {
        if (int st = start_session(init, user); st != ST_OK)
            return st;
    }
    Session& s = *session_of(user);
    s.level = init->level;
    // Needed for the path that skips start_session, where the field would keep the caller's old
    // value.
    init->failedRuleFile = GC_NO_FAILED_FILE;
    user->ruleFileDescs[0] = &s.fileDesc;
    return ST_OK;
}

int32_t GCS(const char* text, int32_t size, int32_t mode, int32_t offset, int32_t* length,
            GcUser* user) {
    Session* s = session_of(user);
    // The first-sentence and re-check bits are stripped before the base is compared: 64 + 128 + 4
    // leaves 4, spelling, while 1 + 4 matches neither base and is refused.
    const int base = mode & ~(GC_MODE_FIRST | GC_MODE_RECHECK);
    if (!s || !text || !length || size < 1 || offset < 0 ||
        (base != GC_MODE_GRAMMAR && base != GC_MODE_SPELLING))
        return ST_GC_BAD_PARAMS;
    // Must come before the text is indexed at the offset; a start exactly on the closing NUL is
    // still accepted and gives an empty rest.
    if (strnlen(text, size_t(offset)) < size_t(offset))
        return ST_GC_BAD_PARAMS;  // the offset lies beyond the text's end
    // `size` counts the bytes from the offset on, the NUL included.
    const std::string_view rest(text + offset, strnlen(text + offset, size_t(size)));
    // Done before the early returns below, so a passed sentence or a failed load does not leave
    // the previous sentence's errors in the block.
    clear_sentence(*s, user);
    user->sentenceState = 0;
    *length = sentence_length(rest, 0);
    const std::string_view sentence = rest.substr(0, size_t(*length));
    // A sentence without letters, such as "123.", passes without loading any resources; its length
    // is already set, so the client can step over it.
    if (std::none_of(sentence.begin(), sentence.end(),
                     [](char c) { return std::isalpha((unsigned char)c); }))
        return ST_GC_PASS;

    if (int st = load_resources(*s); st != ST_OK)
        return st;
    std::vector<FindingGroup> groups;
    CheckRequest request{sentence, s->level, base == GC_MODE_GRAMMAR,
                         [s](const Rule& r) { return s->Enabled(r); }};
    s->analyser->Check(request, s->tokens, groups);
    fill_words(s->tokens, user);
    for (const FindingGroup& group : groups) {
        for (size_t k = 0; k < group.size(); ++k) {
            // The list takes 24 errors and keeps its last entry null as the end mark. A 25th
            // finding empties the words and errors altogether, so no cut-off list or link to an
            // absent record is returned.
            if (s->errors.size() == GC_MAX_ERRORS - 1) {
                clear_sentence(*s, user);
                return ST_GC_TOO_MANY;
            }
            auto slot = std::make_unique<ErrorSlot>();
            slot->finding = group[k];
            fill_record(*slot, int(s->errors.size()), k + 1 < group.size());
            user->errors[s->errors.size()] = &slot->record;
            s->errors.push_back(std::move(slot));
        }
    }
    return ST_OK;
}

int32_t Gmessage(int32_t op, GcErrorRecord* error, GcMessageRecord* message, GcUser* user) {
    Session* s = session_of(user);
    ErrorSlot* slot = s ? slot_of(*s, error) : nullptr;
    if (!slot || !message || (op != GC_OP_FETCH && op != GC_OP_RELEASE))
        return ST_GC_BAD_PARAMS;
    if (op == GC_OP_RELEASE) {
        // Only the client's pointers are cleared. The texts stay in the slot until the next fetch
        // for that error or until the sentence is cleared.
        message->shortMessage = message->longMessage = message->explanation = nullptr;
        return ST_OK;
    }
    const Rule& rule = *slot->finding.rule;
    // The texts are stored in the slot because the message record only borrows them; pointers to
    // local strings would die with this call.
    slot->shortText = format_message(rule.shortMessage, slot->finding);
    slot->longText = format_message(rule.longMessage, slot->finding);
    slot->explanation = format_message(rule.explanation, slot->finding);
    if (message->request & GC_MSG_SHORT)
        message->shortMessage = slot->shortText.c_str();
    // An empty long message or explanation is reported as null, and fields that were not requested
    // keep their former value.
    if (message->request & GC_MSG_LONG)
        message->longMessage = slot->longText.empty() ? nullptr : slot->longText.c_str();
    if (message->request & GC_MSG_EXPLAIN)
        message->explanation = slot->explanation.empty() ? nullptr : slot->explanation.c_str();
    return ST_OK;
}

int32_t Gterm(uint8_t, uint8_t, char* out, GcUser* user) {
    if (out)
        std::memset(out, 0, 52);
    Session* s = session_of(user);
    // Ending a block that has no session counts as success, so a second Gterm does no harm.
    if (!s)
        return user ? ST_OK : ST_GC_BAD_PARAMS;
    // The block's pointers into the session are removed before the session is deleted.
    clear_sentence(*s, user);
    user->ruleFileDescs[0] = nullptr;
    user->session = nullptr;
    delete s;
    return ST_OK;
}

int32_t Gprofile(uint8_t type, uint8_t number, int32_t op, uint8_t* status, uint8_t ruleFile,
                 GcUser* user) {
    Session* s = session_of(user);
    if (!s || !status || ruleFile != 0 || !s->catalogue.Find(type, number))
        return ST_GC_BAD_PARAMS;
    const uint16_t key = rule_key(type, number);
    switch (op) {
        // Reports only the lasting status, with 0 for a rule the profile does not list; a
        // temporary status does not show here.
        case GC_PROFILE_QUERY: {
            auto it = s->lasting.find(key);
            *status = it == s->lasting.end() ? 0 : it->second;
            return ST_OK;
        }
        case GC_PROFILE_TEMPORARY:
            s->temporary[key] = *status;
            return ST_OK;
        case GC_PROFILE_LASTING:
            s->lasting[key] = *status;
            return ST_OK;
        default:
            return ST_GC_BAD_PARAMS;
    }
}

int32_t Gdesc(int32_t op, uint8_t type, uint8_t number, int32_t scope, GcRuleDesc** table,
              int32_t* count, uint8_t ruleFile, GcUser* user) {
    Session* s = session_of(user);
    if (!s || ruleFile != 0)
        return ST_GC_BAD_PARAMS;
    if (op == GC_OP_RELEASE)
        return ST_OK;
    if (op != GC_OP_FETCH || !table || !count)
        return ST_GC_BAD_PARAMS;
    if (scope == 0) {
        // The table is rebuilt at each such call, which ends the life of the one returned before.
        // The names point into the catalogue and live as long as the session.
        s->typeTable.clear();
        for (const auto& [code, name] : s->catalogue.types)
            s->typeTable.push_back(GcRuleDesc{code, 0, {}, name.c_str()});
        // The closing entry has code 0 and is left out of the count.
        s->typeTable.push_back(GcRuleDesc{});
        *table = s->typeTable.data();
        *count = int32_t(s->typeTable.size() - 1);
        return ST_OK;
    }
    const Rule* rule = s->catalogue.Find(type, number);
    if (scope != 1 || !rule)
        return ST_GC_BAD_PARAMS;
    s->ruleDesc =
        GcRuleDesc{rule->type, rule->number, {rule->code[0], rule->code[1]}, rule->name.c_str()};
    *table = &s->ruleDesc;
    *count = 1;
    return ST_OK;
}

int32_t Gstats(int32_t op, GcUser* user) {
    return session_of(user) && op == 1 ? ST_OK : ST_GC_BAD_PARAMS;
}

int32_t Galternatives(const char* word, const char** texts, const uint16_t** offsets,
                      uint16_t* count, int32_t source, int32_t, GcUser* user) {
    Session* s = session_of(user);
    if (!s || !texts || !offsets || !count || !valid_word(word, kMaxWordBytes))
        return ST_GC_BAD_PARAMS;
    // The list grows over several calls for the same word, one per source; a different word starts
    // it afresh.
    if (s->altWord != word) {
        s->altWord = word;
        s->altTexts.clear();
        s->altOffsets.clear();
        s->altMainDone = false;
    }
    int32_t st = ST_GC_ALTERNATIVES_DONE;
    if (source == GC_ALT_MAIN && !s->altMainDone) {
        if (int st = load_resources(*s); st != ST_OK)
            return st;
        add_alternatives(*s, s->resources.speller->Suggest(word), false);
        // Set only after the load succeeded, so a failed request can be repeated. The next
        // main-list request for this word reports that it is done and still returns the collected
        // list.
        s->altMainDone = true;
        st = ST_GC_MORE_ALTERNATIVES;
    } else if (source == GC_ALT_PERSONAL) {
        // Changes only the status, and matches the exact spelling, whereas the common misspellings
        // are looked up in lower case.
        if (s->personal.count(word))
            st = ST_GC_MORE_ALTERNATIVES;
    } else if (source == GC_ALT_COMMON) {
        std::string lower(word);
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        auto it = s->catalogue.misspellings.find(lower);
        if (it != s->catalogue.misspellings.end()) {
            // The known correction goes in front of the speller's proposals.
            add_alternatives(*s, {it->second}, true);
            st = ST_GC_MORE_ALTERNATIVES;
        }
    } else if (source != GC_ALT_MAIN) {
        return ST_GC_BAD_PARAMS;
    }
    s->altOffsets.push_back(GC_ALT_END);
    if (s->altTexts.empty())
        s->altTexts.push_back('\0');
    *texts = s->altTexts.c_str();
    *offsets = s->altOffsets.data();
    *count = uint16_t(s->altOffsets.size() - 1);
    // The mark must not stay: add_alternatives would take 1000 for the start of a text.
    s->altOffsets.pop_back();
    return st;
}

int32_t Gpdict(int32_t op, GcPersonalDict* dict, GcUser* user) {
    Session* s = session_of(user);
    if (!s || !dict)
        return ST_GC_BAD_PARAMS;
    if (op == GC_PDICT_OPEN) {
        if (personal_list_path(&s->personalPath) != ST_OK)
            return ST_GC_NOT_AVAILABLE;
        s->personalOpen = true;
        return ST_OK;
    }
    // Adding needs an earlier open in the same session, which also sets the path to save to.
    if (op != GC_PDICT_ADD || !s->personalOpen || !valid_word(dict->word, GC_PDICT_WORD - 1))
        return ST_GC_BAD_PARAMS;
    std::string word(dict->word);
    // A word already listed is a success and causes no write.
    if (!s->personal.insert(word).second)
        return ST_OK;
    std::vector<std::string> sorted(s->personal.begin(), s->personal.end());
    std::sort(sorted.begin(), sorted.end());
    // The whole list is written anew, in byte order, rather than the word appended.
    int st = safe_save(s->personalPath, [&](std::FILE* f) {
        for (const std::string& w : sorted)
            std::fprintf(f, "%s\n", w.c_str());
        return ST_OK;
    });
    if (st != ST_OK) {
        // Takes the word back, so that the list in memory does not hold a word that was not saved
        // and a repeated add tries the write again.
        s->personal.erase(word);
        return ST_GC_NOT_AVAILABLE;
    }
    return ST_OK;
}

}  // extern "C"

const GcLibrary& gc_library() {
    // The entries are matched to GcLibrary by position. The nine signatures all differ, so a wrong
    // order does not compile.
    static const GcLibrary library{Ginit, GCS,    Gmessage,      Gterm, Gprofile,
                                   Gdesc, Gstats, Galternatives, Gpdict};
    return library;
}
