// The word-level methods: the state of the current sentence, the word links,
// the equivalents and parts of speech, and learning.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "jesrv/srv/doc.h"
#include "platform/bytes.h"
#include "platform/status.h"

namespace {

// Whether two English words are the same but for letter case (a word that
// opens the translation is shown capitalised).
bool same_word(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal takes its length from `a` alone and would
    // read past a shorter `b`.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast keeps bytes above 0x7F from reaching tolower as negative values, for
               // which its result is undefined.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Texts one after another, each with its NUL.
std::string nul_list(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts)
        out.append(t).push_back('\0');
    return out;
}

// A list answer: ST_SRV_ARG_MISMATCH (nothing found) for an empty list,
// ST_SENTENCE_TOO_LONG when it does not fit, else 0 with count and length.
long put_list(const std::vector<std::string>& texts, long* count, long* length, BSTR* out) {
    // The texts {"run", "go"} go out as run, NUL, go, NUL, with count 2 and length 7. When the
    // list is empty or does not fit, count and length keep the caller's values.
    if (texts.empty())
        return ST_SRV_ARG_MISMATCH;
    const std::string list = nul_list(texts);
    if (!je_put(out, list.data(), list.size()))
        return ST_SENTENCE_TOO_LONG;
    *count = static_cast<long>(texts.size());
    *length = static_cast<long>(list.size());
    return ST_OK;
}

// The translation-side block: for each tagged span of the source, the
// English span of the words inside it (0xFFFF when none has one).
InfoBlock translation_phrases(const JeSentence& s, const InfoBlock& source) {
    InfoBlock out;
    out.count = source.count;
    for (int i = 0; i < source.count; ++i) {
        const InfoEntry& e = source.entries[i];
        out.entries[i].code = e.code;
        int first = -1, last = -1;
        for (size_t k = 0; k < s.units.size(); ++k) {
            const JeUnit& u = s.units[k];
            // Only words lying wholly inside the source span count; `last` is inclusive, hence the
            // -1. Words without an English span are passed over.
            if (e.first == kInfoNone || u.start < e.first || u.start + u.length - 1 > e.last ||
                s.spans[k].first < 0 || s.spans[k].second <= 0)
                continue;
            // Spans hold a start and a length, while entries hold inclusive ends. Words at (8, 4)
            // and (0, 3) give first 0 and last 11, so whatever English stands between them is
            // covered too.
            const int end = s.spans[k].first + s.spans[k].second - 1;
            first = first < 0 ? s.spans[k].first : std::min(first, s.spans[k].first);
            last = std::max(last, end);
        }
        if (first >= 0) {
            out.entries[i].first = static_cast<uint16_t>(first);
            out.entries[i].last = static_cast<uint16_t>(last);
        }
    }
    return out;
}

}  // namespace

// A missing or short block, or one whose count exceeds the entry table, is answered with a default
// block. The loops in je_kept and translation_phrases index entries by count without a check of
// their own, so they rely on this limit.
InfoBlock je_phrases(const BSTR* info) {
    InfoBlock block;
    if (info != nullptr && *info != nullptr && SysStringLen(*info) >= kInfoBlockBytes) {
        block = info_block_read(*info);
        if (block.count > kInfoBlockEntries)
            block = InfoBlock();
    }
    return block;
}

// Picks the ranges to leave untranslated. Both ends are inclusive byte positions, as
// keepUntranslated expects, and unset or reversed ranges are dropped.
JeKeep je_kept(const InfoBlock& phrases) {
    JeKeep keep;
    for (int i = 0; i < phrases.count; ++i) {
        const InfoEntry& e = phrases.entries[i];
        if (e.code == kPhraseKeep && e.first != kInfoNone && e.last != kInfoNone &&
            e.first <= e.last)
            keep.emplace_back(e.first, e.last);
    }
    return keep;
}

// Makes the client active and finds its slot. *slot is set even when the answer is
// ST_NOT_TRANSLATED but not when the switch fails, so callers test the status before using it.
long CJeSrvDoc::Current(long client, JeSlot** slot) {
    const long st = Switch(client);
    if (st != ST_OK)
        return st;
    *slot = Own(client);
    return (*slot)->translated ? ST_OK : ST_NOT_TRANSLATED;
}

// Rebuilds a sentence from its source and a state string such as GetInfo hands out. The work is
// done in a local sentence and moved into the slot only on success, so a rejected state leaves the
// slot's sentence as it was.
long CJeSrvDoc::SetInfo(long client, const char* source, const char*, long stateLength, BSTR* state,
                        BSTR* sourceInfo, BSTR*) {
    long st = Switch(client);
    if (st != ST_OK)
        return st;
    if (stateLength < 0 || state == nullptr || *state == nullptr ||
        static_cast<size_t>(stateLength) > SysStringLen(*state))
        return ST_BAD_ARG;
    // The state ends at its first NUL or at stateLength, whichever comes first. GetInfo counts the
    // NUL in its length, and Restore would reject that byte as a malformed item.
    const char* bytes = reinterpret_cast<const char*>(*state);
    const InfoBlock phrases = je_phrases(sourceInfo);
    JeSentence out;
    st = tr_.Restore(source, std::string_view(bytes, strnlen(bytes, stateLength)), out,
                     je_kept(phrases));
    if (st != ST_OK)
        return Done(st);
    JeSlot& s = *Own(client);
    s.sentence = std::move(out);
    s.translated = true;
    // Kept so that GetInfo can later map the same source phrases onto the English.
    s.phrases = phrases;
    return Done(ST_OK);
}

// Goes through Own rather than Switch, so asking does not change the active client. `info` must
// arrive as a full-sized block with a valid count, although its contents are only overwritten.
long CJeSrvDoc::GetInfo(long client, long* length, BSTR* state, BSTR* info) {
    if (info == nullptr || *info == nullptr || SysStringLen(*info) < kInfoBlockBytes ||
        le_get16(*info) > kInfoBlockEntries)
        return ST_SRV_ARG_MISMATCH;
    JeSlot* s = Own(client);
    if (s == nullptr)
        return ST_BAD_ARG;
    if (!s->translated)
        return ST_NOT_TRANSLATED;
    // The length is set before the copy, so it tells the needed room, NUL included, even when
    // nothing could be copied. The phrase block is written only once the state has fitted.
    const std::string text = s->sentence.SaveState();
    *length = static_cast<long>(text.size() + 1);
    if (!je_put(state, text.c_str(), text.size() + 1))
        return ST_OK;  // nothing copied: the client asks again with room enough
    info_block_write(translation_phrases(s->sentence, s->phrases), *info);
    return ST_OK;
}

// Finds the word at a position on the chosen side and copies out its link record. *count carries
// the word's number, not a quantity.
long CJeSrvDoc::GetEquiv(long client, long side, long offset, long* count, long* size,
                         BSTR* result) {
    JeSlot* s = nullptr;
    const long st = Current(client, &s);
    if (st != ST_OK)
        return st;
    const int word = s->sentence.WordAt(static_cast<int>(side), static_cast<int>(offset));
    if (word < 0)
        return ST_SRV_ARG_MISMATCH;
    std::array<unsigned char, JE_LINK_SIZE> link;
    s->sentence.Link(word, link);
    if (!je_put(result, reinterpret_cast<const char*>(link.data()), link.size()))
        return ST_SENTENCE_TOO_LONG;
    *count = word;
    *size = kTrnLinkRecordBytes;
    return ST_OK;
}

long CJeSrvDoc::GetWord(long client, long word, long* count, long* length, BSTR* list) {
    JeSlot* s = nullptr;
    const long st = Current(client, &s);
    if (st != ST_OK)
        return st;
    // Cleared before the word is checked, so that CanLearn answers 0 after a call with a bad word.
    s->canLearn = false;
    if (!s->sentence.IsWord(static_cast<int>(word)))
        return ST_BAD_ARG;
    const JeUnit& u = s->sentence.units[static_cast<size_t>(word)];
    // A copy, because the mark below is for display only: appended to the unit's own list it would
    // get into the translation and the learning file.
    std::vector<std::string> texts = u.equivs;
    if (u.learned)
        texts[static_cast<size_t>(u.chosen)] += "<< 学習 ";
    // Set before the list is delivered, so it holds even if the list is empty or too long for the
    // caller. A word without a headword has no key to learn under.
    s->canLearn = !u.base.empty();
    return put_list(texts, count, length, list);
}

// The choice always goes to the current sentence; it is also learned only if this client asked for
// learning and the learning file is open. The translator is shared by the clients, so its switch
// is set for this one call and then put back.
long CJeSrvDoc::SetWord(long client, long word, long choice) {
    JeSlot* s = nullptr;
    long st = Current(client, &s);
    if (st != ST_OK)
        return st;
    JeLearning& learning = tr_.Learning();
    const bool was = learning.enabled;
    learning.enabled = s->learn && learningOpen_;
    st = tr_.SetWord(s->sentence, static_cast<int>(word), static_cast<int>(choice));
    learning.enabled = was;
    return Done(st);
}

long CJeSrvDoc::GetHinShi(long client, long word, long* count, long* length, BSTR* list) {
    JeSlot* s = nullptr;
    long st = Current(client, &s);
    if (st != ST_OK)
        return st;
    std::vector<std::string> names;
    st = tr_.PartsOfSpeech(s->sentence, static_cast<int>(word), names);
    return st != ST_OK ? st : put_list(names, count, length, list);
}

// `choice` counts in the list GetHinShi gives, where 0 is the present part of speech. A successful
// change puts the new one first, so positions from an earlier list no longer apply.
long CJeSrvDoc::SetHinShi(long client, long word, long choice) {
    JeSlot* s = nullptr;
    const long st = Current(client, &s);
    if (st != ST_OK)
        return st;
    return Done(tr_.SetPartOfSpeech(s->sentence, static_cast<int>(word), static_cast<int>(choice)));
}

long CJeSrvDoc::GetTrnTxt(long client, long* length, BSTR* result) {
    JeSlot* s = nullptr;
    const long st = Current(client, &s);
    if (st != ST_OK)
        return st;
    // *length is the room on entry and the size with the NUL on return. If the text does not fit,
    // it stays unchanged.
    const std::string& text = s->sentence.translation;
    if (!je_put(result, text.c_str(), text.size() + 1, *length))
        return ST_SENTENCE_TOO_LONG;
    *length = static_cast<long>(text.size() + 1);
    return ST_OK;
}

// Reports what the client's latest GetWord found, so it speaks of that word and not of the
// sentence.
long CJeSrvDoc::CanLearn(long client, long* flag) {
    const long st = Switch(client);
    if (st == ST_OK)
        *flag = Own(client)->canLearn ? 1 : 0;
    return st;
}

long CJeSrvDoc::SetLearn(long client, long flag) {
    const long st = Switch(client);
    // Only the lowest bit counts: 3 turns learning on and 2 turns it off. SetWord reads the
    // setting.
    if (st == ST_OK)
        Own(client)->learn = (flag & 1) != 0;
    return st;
}

long CJeSrvDoc::DelLearn(long client, const char* word) {
    const long st = Switch(client);
    if (st != ST_OK)
        return st;
    JeLearning& learning = tr_.Learning();
    int forgot = learning.Forget(word);
    // Choices are learned by headword, but the view sends the word as the
    // sentence shows it: an inflected form in the source, or the English in
    // the translation. The current sentence's units and spans name the
    // headword.
    JeSlot* s = nullptr;
    // The sentence is searched only when the word itself is not a learned headword; any other
    // result is final. Without a current translation the missing-record status stands.
    if (forgot == ST_MISSING_RECORD && Current(client, &s) == ST_OK) {
        const JeSentence& sentence = s->sentence;
        for (size_t i = 0; i < sentence.units.size(); ++i) {
            const JeUnit& u = sentence.units[i];
            // A unit beyond the end of spans is treated as having no English, but can still match
            // by its source form.
            const auto [first, length] =
                i < sentence.spans.size() ? sentence.spans[i] : std::pair<int, int>(-1, 0);
            // The bounds are tested before substr, which throws when the start lies past the end
            // of the text.
            const bool english =
                first >= 0 &&
                static_cast<size_t>(first) + static_cast<size_t>(length) <=
                    sentence.translation.size() &&
                same_word(std::string_view(sentence.translation).substr(first, length), word);
            // The search goes on after a match whose headword was not learned, since another unit
            // may show the same word under a different headword. It stops at the first one
            // forgotten.
            if (!u.base.empty() && (u.surface == word || english) &&
                (forgot = learning.Forget(u.base)) == ST_OK)
                break;
        }
    }
    return Done(forgot);
}

long CJeSrvDoc::LearnDicReady(long client, long* flag) {
    const long st = Switch(client);
    if (st == ST_OK)
        *flag = learningOpen_ ? 1 : 0;
    return st;
}

long CJeSrvDoc::GetInfl(long client, long, long*, long*, BSTR*) {
    const long st = Switch(client);
    // The status put_list gives for an empty list.
    return st != ST_OK ? st : ST_SRV_ARG_MISMATCH;
}

long CJeSrvDoc::SetInfl(long client, long, long) {
    return Switch(client);
}
