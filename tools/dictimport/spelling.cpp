// Choosing the spelling of inflected forms by the word list, and writing the
// codes that make them with the engine's inflection.
#include "tools/dictimport/spelling.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "dict/infl/infl.h"

namespace {

// Changes ASCII capitals only, so the result does not depend on the locale and bytes of other
// characters pass unchanged.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The codes of the candidates after the automatic form, in order of
// preference: the plain suffix (opened, photos), the doubled last letter
// (admitted, quizzes), and by the word's ending the e-dropping suffix of a
// word ending in "e" (hoping) or "es" after "o" (volcanoes). None spells a
// word with another word's ending: no "s" forms of words ending in "s"
// (faux pas: passes), no "es" after "o" when the word with "e" is a word
// (sho: shoes), nothing but the automatic "'s" for a single letter.
const char* candidateCodes(const std::string& word, int inflClass, int form,
                           const ImpWords& words) {
    const bool sForm = inflClass == INFL_NOUN || inflClass == INFL_UNIT ||
                       ((inflClass == INFL_VERB || inflClass == INFL_VERB_INTRANSITIVE ||
                         inflClass == INFL_VERB_TRANSITIVE) &&
                        form == 3);
    const char last = word.empty() ? '\0' : lower(word.back());
    // An empty list makes imp_choose_form stay with the automatic form.
    if (word.size() < 2)
        return "";
    if (!sForm)
        return last == 'e' ? "142" : "14";
    if (last == 's')
        return "";
    // Code 1 is tried for an "s" form only after "o" and only if the word with "e" is not
    // attested: volcano gets 2, 1 and 4, but sho, with shoe in the word list, gets 2 and 4.
    return last == 'o' && !words.attested(word + "e") ? "214" : "24";
}

// Codes that may write a form without spelling it out.
constexpr const char* kSuffixCodes = "12345678";

std::string lowered(std::string s) {
    for (char& c : s)
        c = lower(c);
    return s;
}

// WordNet's forms of a word in the exception list of its class.
const std::vector<std::string>* listedForms(const std::string& word, int inflClass,
                                            const ImpWordNet& wn) {
    // Units share the nouns' list and adverbs the adjectives'; any other class is looked up among
    // the verbs. forms refers to the map inside wn, so the pointer returned is valid only as long
    // as wn lives.
    const auto& forms = inflClass == INFL_NOUN || inflClass == INFL_UNIT          ? wn.nounForms
                        : inflClass == INFL_ADJECTIVE || inflClass == INFL_ADVERB ? wn.adjForms
                                                                                  : wn.verbForms;
    auto it = forms.find(word);
    return it == forms.end() ? nullptr : &it->second;
}

}  // namespace

// Looks up only what follows the last blank or hyphen, as written and then in lower case: "ice
// creams" is attested by "creams". Empty text, or text ending in a blank or hyphen, is not
// attested.
bool ImpWords::attested(const std::string& text) const {
    std::size_t cut = text.find_last_of(" -");
    std::string last = cut == std::string::npos ? text : text.substr(cut + 1);
    return !last.empty() && (words.count(last) || words.count(lowered(last)));
}

ImpWords imp_read_words(const std::string& text) {
    ImpWords out;
    std::istringstream in(text);
    for (std::string w; std::getline(in, w);) {
        if (!w.empty() && w.back() == '\r')
            w.pop_back();
        if (!w.empty())
            out.words.insert(w);
    }
    return out;
}

// infl_form works in the buffer it is given, so it gets a copy of the word with eight bytes to
// spare for the ending and the closing zero. An empty result means that the code yields no form.
std::string imp_form_by_code(const std::string& word, int inflClass, int form, char code) {
    std::vector<char> buffer(word.size() + 8);
    std::memcpy(buffer.data(), word.c_str(), word.size() + 1);
    const char codes[2] = {code, '\0'};
    const char* cursor = codes;
    int row = infl_form(buffer.data(), buffer.size(), inflClass, form, &cursor);
    return row >= 0 && row < INFL_NO_FORM ? std::string(buffer.data()) : "";
}

// The first attested spelling wins, with the automatic one tried before the candidates. If none is
// attested the automatic one comes back all the same, so a caller who must know has to ask
// attested again, as imp_check_source does.
std::string imp_choose_form(const std::string& word, int inflClass, int form,
                            const ImpWords& words) {
    std::string automatic = imp_form_by_code(word, inflClass, form, '0');
    if (words.attested(automatic))
        return automatic;
    for (const char* c = candidateCodes(word, inflClass, form, words); *c; ++c) {
        std::string candidate = imp_form_by_code(word, inflClass, form, *c);
        if (!candidate.empty() && words.attested(candidate))
            return candidate;
    }
    return automatic;
}

// Reverses imp_form_by_code by trying the codes and comparing. Where several give the same
// spelling, 0 is preferred, then the lowest digit; 9 says that the form has to be spelled out.
char imp_code_for(const std::string& word, int inflClass, int form, const std::string& spelling) {
    if (imp_form_by_code(word, inflClass, form, '0') == spelling)
        return '0';
    for (const char* c = kSuffixCodes; *c; ++c)
        if (imp_form_by_code(word, inflClass, form, *c) == spelling)
            return *c;
    return '9';
}

std::string imp_class_line(const std::string& cls, const std::string& word,
                           const std::vector<std::string>& spellings) {
    std::string codes, irregulars;
    // Forms count from 1, so spellings[0] is form 1. For class n with an automatic first form and
    // a second form abc that no code makes, the line becomes "(n,09,abc)". The spelled-out forms
    // must stand in the order of their 9s.
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        char code =
            imp_code_for(word, infl_class_code(cls.c_str()), static_cast<int>(i) + 1, spellings[i]);
        codes += code;
        if (code == '9')
            irregulars += "," + spellings[i];
    }
    return "(" + cls + (codes.empty() ? "" : "," + codes + irregulars) + ")";
}

// False means that the codes do not suit the class or that a form failed; forms may then be partly
// filled and must not be used.
bool imp_group_forms(const std::string& word, const std::string& cls, const std::string& codes,
                     const std::vector<std::string>& irregulars, std::vector<std::string>* forms) {
    std::string list;
    for (const auto& f : irregulars)
        list += (list.empty() ? "" : ",") + f;
    // The two extra bytes leave room for a separator and the closing zero.
    std::vector<char> joined(codes.size() + list.size() + 2);
    if (infl_check_class_block(cls.c_str(), codes.c_str(), list.c_str()) != 0 ||
        infl_join_codes(codes.c_str(), list.c_str(), joined.data(), joined.size()) != 0)
        return false;
    int inflClass = infl_class_code(cls.c_str());
    std::vector<char> buffer(word.size() + joined.size() + 8);
    const char* cursor = joined.data();
    forms->clear();
    // cursor runs on from one form to the next through the joined codes, so the forms must be made
    // in order and none left out. The buffer is filled afresh each time because infl_form
    // overwrites it.
    for (int form = 1; form <= infl_form_count(inflClass); ++form) {
        std::memcpy(buffer.data(), word.c_str(), word.size() + 1);
        int row = infl_form(buffer.data(), buffer.size(), inflClass, form, &cursor);
        if (row < 0)
            return false;
        // A form that does not exist is kept as an empty string, so that element i stays form i +
        // 1.
        forms->push_back(row < INFL_NO_FORM ? buffer.data() : "");
    }
    return true;
}

std::vector<std::string> imp_check_source(const std::string& source, const std::string& name,
                                          const ImpWords& words, const ImpWordNet& wn) {
    std::vector<std::string> out;
    for (const ImpSourceGroup& g : imp_source_groups(source)) {
        std::vector<std::string> forms;
        if (!imp_group_forms(g.headword, g.wordClass, g.codes, g.irregulars, &forms)) {
            out.push_back(name + ":" + std::to_string(g.line) + ": " + g.headword +
                          ": codes that do not suit the class");
            continue;
        }
        int inflClass = infl_class_code(g.wordClass.c_str());
        const bool verb = inflClass != INFL_NOUN && inflClass != INFL_UNIT &&
                          inflClass != INFL_ADJECTIVE && inflClass != INFL_ADVERB;
        const std::vector<std::string>* listed = listedForms(g.headword, inflClass, wn);
        for (std::size_t i = 0; i < forms.size(); ++i) {
            const std::string& f = forms[i];
            // WordNet's exception list settles a spelling, however irregular; forms that do not
            // exist have nothing to check.
            if (f.empty() ||
                (listed && std::find(listed->begin(), listed->end(), f) != listed->end()))
                continue;
            int form = static_cast<int>(i) + 1;
            std::string regular = imp_choose_form(g.headword, inflClass, form, words);
            std::string where =
                name + ":" + std::to_string(g.line) + ": " + g.headword + ": \"" + f;
            const bool spelledOut =
                f == g.headword || imp_code_for(g.headword, inflClass, form, f) == '9';
            // An unattested form is reported when the regular one is attested: "photoes" against
            // "photos". An attested form that differs is reported only if it is spelled out and no
            // verb's, since verbs may well have irregular forms.
            if (words.attested(regular) && f != regular &&
                (!words.attested(f) || (!verb && spelledOut)))
                out.push_back(where + "\" is not " +
                              (words.attested(f) ? "its regular form" : "in the word list") +
                              "; \"" + regular + "\" (code " +
                              imp_code_for(g.headword, inflClass, form, regular) + ") is");
            else if (!words.attested(regular) &&
                     (inflClass == INFL_ADJECTIVE || inflClass == INFL_ADVERB))
                out.push_back(where + "\" is not a comparison the word list has: write no codes");
        }
    }
    return out;
}
