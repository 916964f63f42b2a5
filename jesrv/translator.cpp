/*
 * Turns a Japanese sentence in Shift-JIS into English and lets its words be changed afterwards.
 * Translate analyses the text into units, picks an equivalent for each, then orders and joins
 * them. Later edits alter only the units and call Regenerate, which rebuilds the English without a
 * new analysis. Restore translates again and lays saved choices over the result. An Open must
 * succeed first; the lexicon, the learning store and the user dictionary are shared by all
 * sentences.
 */
#include "jesrv/translator.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "jesrv/order.h"
#include "platform/status.h"

int JeTranslator::Open(const std::string& stageDir, const std::string& mecabDic) {
    // Loaded into a local, so a failed load leaves the present lexicon in place.
    JeLexicon lex;
    int st = lex.Load(stageDir + "/sys");
    if (st != ST_OK)
        return st;
    return Open(std::move(lex), mecabDic);
}

int JeTranslator::Open(JeLexicon lexicon, const std::string& mecabDic) {
    lex_ = std::move(lexicon);
    int st = morph_.Open(mecabDic);
    // Translate refuses to work while this is false, as after a failed analyser start, when the
    // lexicon has already been replaced.
    open_ = st == ST_OK;
    return st;
}

namespace {

// The learned choices, then the user dictionary's.
class JeChoices : public JeLearned {
public:
    JeChoices(const JeLearned* learned, const JeLearned* userDict)
        : learned_(learned), userDict_(userDict) {}
    // A learned choice hides the user dictionary's for the same headword. Either source may be
    // null and is then skipped.
    const std::string* Find(const std::string& headword) const override {
        const std::string* found = learned_ ? learned_->Find(headword) : nullptr;
        return found || !userDict_ ? found : userDict_->Find(headword);
    }

private:
    // Borrowed pointers: both sources must outlive this object, which Translate builds for a
    // single call.
    const JeLearned* learned_;
    const JeLearned* userDict_;
};

// Joins the units each kept range touches into one name that stands for
// itself. A range is widened to the words it cuts.
void keepUntranslated(std::string_view sjis, std::vector<JeUnit>& units, const JeKeep& keep) {
    for (const auto& [first, last] : keep) {
        auto touches = [&](const JeUnit& u) {
            // `last` is inclusive and a unit's end is not. With units at bytes 0-3 and 4-7, the
            // range 3 to 4 touches both and yields one unit of start 0 and length 8.
            return u.start <= last && u.start + u.length > first;
        };
        const auto from = std::find_if(units.begin(), units.end(), touches);
        if (from == units.end())
            continue;
        // Units stand in source order, so those touched form one run. It holds at least `from`,
        // which makes std::prev(to) valid.
        const auto to = std::find_if_not(from, units.end(), touches);
        JeUnit kept;
        kept.kind = JeKind::Name;
        kept.kept = true;
        kept.first = from->first;
        kept.last = std::prev(to)->last;
        kept.start = from->start;
        kept.length = std::prev(to)->start + std::prev(to)->length - kept.start;
        kept.surface = std::string(sjis.substr(kept.start, kept.length));
        kept.base = kept.surface;
        kept.posName = "名詞";
        units.insert(units.erase(from, to), std::move(kept));
    }
}

}  // namespace

// `out` is reset first, so a failure never leaves an earlier sentence in it. The probe is asked
// before the analysis, after it and after the units are built; a status other than ST_OK stops the
// work and is returned.
int JeTranslator::Translate(std::string_view sjis, JeSentence& out, const JeProbe& probe,
                            const JeKeep& keep, JeDiscourse* discourse) const {
    out = JeSentence();
    if (!open_)
        return ST_NOT_INITIALISED;
    if (sjis.size() > 1024)
        return ST_CAPACITY;
    const auto poll = [&probe] { return probe ? probe() : ST_OK; };
    int st = poll();
    std::vector<JeToken> tokens;
    if (st == ST_OK)
        st = morph_.Analyse(sjis, tokens);
    if (st == ST_OK)
        st = poll();
    if (st != ST_OK)
        return st;
    out.source = sjis;
    // With learning switched off, stored choices are neither consulted here nor added to in
    // SetWord.
    const JeChoices choices(learning_.enabled ? &learning_ : nullptr, userDict_);
    out.units = je_units(tokens, lex_, &choices);
    keepUntranslated(sjis, out.units, keep);
    if ((st = poll()) != ST_OK) {
        out = JeSentence();
        return st;
    }
    // A snapshot of the discourse before this sentence. Regenerate orders from it, so a later edit
    // sees the same context and leaves the running discourse alone.
    if (discourse)
        out.discourse = *discourse;
    out.translation =
        je_join(je_order(out.units, lex_, &out.discourse, discourse), out.units.size(), &out.spans);
    return ST_OK;
}

// Must follow each change to a unit's choice or kind, since the translation and the spans are both
// derived from the units.
void JeTranslator::Regenerate(JeSentence& s) const {
    s.translation = je_join(je_order(s.units, lex_, &s.discourse), s.units.size(), &s.spans);
}

namespace {

// Reads a number that must be followed by `end`, and consumes both: "12,3;" with ',' gives 12 and
// leaves "3;". On failure the text is not advanced.
bool readInt(std::string_view& s, char end, int& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p == s.data() + s.size() || *p != end)
        return false;
    s.remove_prefix(p - s.data() + 1);
    return true;
}

}  // namespace

// The state stores positions and choices, not words, so it fits only a text that splits into the
// same units. On an error `out` may be partly restored and should be dropped.
int JeTranslator::Restore(std::string_view sjis, std::string_view state, JeSentence& out,
                          const JeKeep& keep) const {
    int st = Translate(sjis, out, {}, keep);
    if (st != ST_OK)
        return st;
    if (!state.starts_with("JE1;"))
        return ST_BAD_DATA_HEADER;
    state.remove_prefix(4);
    while (!state.empty()) {
        if (state[0] == 'D') {
            // what the sentences before told it (SaveState), the last item
            const std::size_t end = state.find(';');
            // "D10she;" means notice set, topicPerson clear and topic "she". The test end < 3
            // comes before the flags are read, so a short item is not read past its end.
            if (end == std::string_view::npos || end + 1 != state.size() || end < 3 ||
                (state[1] != '0' && state[1] != '1') || (state[2] != '0' && state[2] != '1'))
                return ST_BAD_DATA_HEADER;
            out.discourse.notice = state[1] == '1';
            out.discourse.topicPerson = state[2] == '1';
            out.discourse.topic = std::string(state.substr(3, end - 3));
            // a pronoun or a name: letters and blanks
            for (char c : out.discourse.topic)
                if (!std::isalpha(static_cast<unsigned char>(c)) && c != ' ')
                    return ST_BAD_DATA_HEADER;
            break;
        }
        int start = 0, length = 0, choice = 0;
        if (!readInt(state, ',', start) || !readInt(state, ',', length) ||
            !readInt(state, ';', choice))
            return ST_BAD_DATA_HEADER;
        // An item is start, length, choice: "0,4,1;" picks the second equivalent of the unit at
        // byte 0 with length 4. One that matches no content unit, or has a choice out of range,
        // rejects the state.
        bool applied = false;
        for (auto& u : out.units)
            if (u.IsContent() && u.start == start && u.length == length && choice >= 0 &&
                choice < static_cast<int>(u.equivs.size())) {
                u.chosen = choice;
                applied = true;
            }
        if (!applied)
            return ST_BAD_DATA_HEADER;
    }
    // Done once at the end, when the choices and the discourse are in place.
    Regenerate(out);
    return ST_OK;
}

int JeTranslator::SetWord(JeSentence& s, int handle, int index) {
    if (!s.IsWord(handle) || index < 0 || index >= static_cast<int>(s.units[handle].equivs.size()))
        return ST_BAD_ARG;
    JeUnit& u = s.units[handle];
    u.chosen = index;
    if (learning_.enabled) {
        // Stored under the headword, so later translations find it through JeChoices for any form
        // of the word.
        int st = learning_.Learn(u.base, u.equivs[index]);
        if (st != ST_OK)
            return st;
    }
    Regenerate(s);
    return ST_OK;
}

int JeTranslator::PartsOfSpeech(const JeSentence& s, int handle,
                                std::vector<std::string>& out) const {
    out.clear();
    if (!s.IsWord(handle))
        return ST_BAD_ARG;
    const JeUnit& u = s.units[handle];
    // The present part of speech comes first and is left out below, so index 0 stands for no
    // change in SetPartOfSpeech.
    out.push_back(u.posName);
    for (auto& name : je_parts_of_speech(lex_, u.base))
        if (name != u.posName)
            out.push_back(name);
    return ST_OK;
}

int JeTranslator::SetPartOfSpeech(JeSentence& s, int handle, int index) {
    std::vector<std::string> names;
    int st = PartsOfSpeech(s, handle, names);
    if (st != ST_OK || index < 0 || index >= static_cast<int>(names.size()))
        return ST_BAD_ARG;
    JeUnit& u = s.units[handle];
    JeKind kind = je_kind_of_name(names[index]);
    // Choosing the present entry, or a name that maps to no specific kind, succeeds without
    // touching the sentence.
    if (index == 0 || kind == JeKind::Other)
        return ST_OK;
    // Looked up before anything is changed, so a kind without equivalents leaves the unit as it
    // was.
    std::vector<std::string> equivs = je_equivalents(lex_, u.base, "", kind);
    if (equivs.empty())
        return ST_BAD_ARG;
    u.kind = kind;
    u.posName = names[index];
    u.equivs = std::move(equivs);
    // The old index belonged to the replaced list and could lie past the end of the new one.
    u.chosen = 0;
    Regenerate(s);
    return ST_OK;
}
