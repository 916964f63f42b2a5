/*
 * Builds the small test lexicon from EDICT text. The ordinary entries and then one name are parsed
 * into the same list, which is written out as a sorted dictionary text. That text and the English
 * forms fill a JeLexicon, or can be written to files for a program under test.
 */
#include "jesrv/fixture.h"

#include <vector>

namespace {

const char kEdict[] =
    "猫 [ねこ] /(n) (1) cat/(n) (2) shamisen/(P)/\n"
    "庭 [にわ] /(n) garden/yard/(P)/\n"
    "寝る [ねる] /(v1,vi) (1) to sleep/(v1,vi) (2) to go to bed/(P)/\n"
    "私 [わたし] /(pn) I/me/(P)/\n"
    "本 [ほん] /(n) (1) book/volume/(P)/\n"
    "読む [よむ] /(v5m,vt) (1) to read/(P)/\n"
    "話す [はなす] /(v5s,vt) (1) to talk/to speak/(P)/\n"
    "東京 [とうきょう] /(n) Tokyo/(P)/\n"
    "駅 [えき] /(n) station/(P)/\n"
    "東京駅 [とうきょうえき] /(n) Tokyo Station/\n"
    "名前 [なまえ] /(n) name/(P)/\n"
    "接続 [せつぞく] /(n,vs) connection/attachment/(P)/\n"
    "有る [ある] /(v5r-i,vi) (uk) to be/to exist/(P)/\n"
    "古語 [こご] /(n) (arch) archaic word/\n"
    "行く [いく] /(v5k-s,vi) (1) to go/(P)/\n"
    "見る [みる] /(v1,vt) to see/to watch/(P)/\n";
// v lists a verb with its past and participle, n a noun with its plural, b a base verb.
const char kForms[] =
    "v\tgo\twent\tgone\n"
    "v\tsee\tsaw\tseen\n"
    "n\tchild\tchildren\n"
    "b\tconnect\nb\tread\nb\tsleep\nb\tgo\nb\tsee\nb\ttalk\nb\tspeak\n";

}  // namespace

std::string fixture_dict() {
    std::vector<JeLexLine> lines;
    je_lex_parse_edict(kEdict, 'E', lines);
    je_lex_parse_edict("花子 [はなこ] /(f) Hanako/\n", 'N', lines);
    return je_lex_write(lines);
}

std::string fixture_forms() {
    return kForms;
}

JeLexicon fixture_lexicon() {
    JeLexicon lex;
    lex.Assign(fixture_dict(), fixture_forms());
    return lex;
}
