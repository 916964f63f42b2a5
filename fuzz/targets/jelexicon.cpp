// jedesk.srv's lexicon as it is mapped from the program folder: the entries
// (jedict.txt), their line index (jedict.idx) and the English forms
// (jeforms.txt), any of them damaged; and EDICT's text as jelexc reads it.
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "fuzz/target.h"
#include "jesrv/lexicon.h"
#include "platform/status.h"

namespace {

// Every entry found lies in the text: its key is the one asked for.
bool look_up(const JeLexicon& lexicon, const std::string& key) {
    for (const JeLexLine& line : lexicon.Find(key))
        if (line.key != key && line.reading != key)
            return false;
    return true;
}

}  // namespace

// Input: jedict.txt, jedict.idx, jeforms.txt.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 3);
    fuzz_put("jedict.txt", parts[0]);
    fuzz_put("jedict.idx", parts[1]);
    fuzz_put("jeforms.txt", parts[2]);
    JeLexicon lexicon;
    if (lexicon.Load(fuzz_dir()) != ST_OK)
        return false;
    bool ok = true;
    for (const char* key : {"本", "読む", "ほん", "", "a"})
        ok = look_up(lexicon, key) && ok;
    for (const char* word : {"go", "read", "child", ""}) {
        lexicon.Past(word);
        lexicon.Participle(word);
        lexicon.Plural(word);
    }
    std::vector<JeLexLine> lines;
    je_lex_parse_edict(
        std::string_view(reinterpret_cast<const char*>(parts[0].data()), parts[0].size()), 'E',
        lines);
    return ok;
}

// A lexicon written by the project's writer, with and without its index.
std::vector<FuzzSeed> fuzz_seeds() {
    std::vector<JeLexLine> lines;
    je_lex_parse_edict("本 [ほん] /(n) book/volume/(P)/\n読む [よむ] /(v5m,vt) to read/(P)/\n", 'E',
                       lines);
    const std::string text = je_lex_write(lines);
    const std::string index = je_lex_index(text);
    const std::string forms = "v\tread\tread\tread\nn\tchild\tchildren\nb\tread\n";
    const auto bytes = [](const std::string& s) {
        return std::vector<uint8_t>(s.begin(), s.end());
    };
    return {{"indexed", fuzz_join({bytes(text), bytes(index), bytes(forms)})},
            {"unindexed", fuzz_join({bytes(text), {}, bytes(forms)})}};
}
