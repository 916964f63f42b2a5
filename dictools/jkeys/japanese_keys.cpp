// Compiled with UTF-8 literals: they are compared with MeCab's features.
#include "dictools/jkeys/japanese_keys.h"

#include <mecab.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// The fields of a MeCab feature string: part of speech, its subclass, ...,
// the dictionary form (7th).
std::vector<std::string> fields(const char* feature) {
    std::vector<std::string> out;
    std::istringstream in(feature);
    for (std::string f; std::getline(in, f, ',');)
        out.push_back(f);
    return out;
}

bool content_word(const std::vector<std::string>& f) {
    // A feature with a single field has no subclass, and the tests below read f[1].
    if (f.size() < 2)
        return false;
    if (f[0] == "名詞")
        return f[1] != "非自立" && f[1] != "代名詞" && f[1] != "数" && f[1] != "接尾" &&
               f[1] != "特殊";
    return (f[0] == "動詞" || f[0] == "形容詞") && f[1] == "自立";
}

MeCab::Tagger* tagger() {
    // Created on the first call and kept for the process. A failed creation is kept too, so later
    // calls return null again without another attempt.
    static std::unique_ptr<MeCab::Tagger> t(MeCab::createTagger("-d " SUITE_MECAB_DIC));
    return t.get();
}

}  // namespace

int ExtractJapaneseKeys(int, const std::string& text, std::vector<std::string>& keys) {
    keys.clear();
    MeCab::Tagger* t = tagger();
    if (!t)
        return ST_NOT_INITIALISED;
    std::string utf8;
    if (text_to_utf8(text, utf8) != ST_OK)
        return ST_BAD_ARG;
    for (const MeCab::Node* n = t->parseToNode(utf8.c_str()); n; n = n->next) {
        // Sentence start and end nodes are passed over, and so are words MeCab marks as unknown,
        // which therefore give no key.
        if (n->stat != MECAB_NOR_NODE)
            continue;
        const std::vector<std::string> f = fields(n->feature);
        if (!content_word(f))
            continue;
        // The surface points into the sentence and has no terminator of its own, so its length
        // must be given. It stands in when the dictionary form is absent or "*".
        const std::string word =
            f.size() > 6 && f[6] != "*" ? f[6] : std::string(n->surface, n->length);
        std::string sjis;
        // A word that cannot be written in Shift-JIS is dropped without failing the call.
        if (text_to_sjis(word, sjis) == ST_OK &&
            std::find(keys.begin(), keys.end(), sjis) == keys.end())
            keys.push_back(sjis);
    }
    return 0;
}
