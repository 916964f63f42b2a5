// The table compiler: refusing malformed sources with file:line messages,
// and printing compiled tables back as sources that compile to the same bytes.
#include "tools/tablec/tablec.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include "dict/pos/pos_format.h"
#include "platform/status.h"
#include "tools/tablec/fixture.h"

namespace {

// Checks the table compiler first through its parse and dump functions and then through the built
// program. The refusal tests pair a bad source with the line and message fragment it must yield,
// and hand each pair to expectRefused with a callback that parses into throwaway tables. Grammar
// sources are read against part-of-speech tables, so those have to be compiled first, in process
// as on the command line. The round trips compile a source, dump it, compile the dump and compare
// the bytes of the two compiled results, not the two texts.
bool compilePosSource(const std::string& path, TcDiag& d) {
    PosGroupTables t;
    return tc_parse_pos(path, t, d);
}

TEST(TablecPos, MalformedSourcesAreRefused) {
    // Blank lines count towards the reported line, as the second row shows. The row with eight
    // kanji needs 24 bytes in UTF-8, so the limit of 15 is on bytes and not on characters. A value
    // out of range gets the same "not a number" message as a malformed one: 70000, 256 and 40000
    // are refused that way. An ordering fault is reported where the later line arrives, so a name
    // after POS is refused on its own line.
    const BadSource cases[] = {
        {"groop V x\n", 1, "unknown directive"},
        {"\ngroup VERBS x\n", 2, "1 to 4 letters"},
        {"group V x\ngroup V y\n", 2, "declared twice"},
        {utf8(u8"group V 動詞動詞動詞動詞\n"), 1, "longer than 15 bytes"},
        {"group V\n", 1, "takes 2 values"},
        {"prefix + 0\n", 1, "quoted character"},
        {"prefix '+' 70000\n", 1, "not a number"},
        {"prefix 'a' 0\nprefix 'a' 1\n", 2, "declared twice"},
        {"prefix 'a' 0\nprefix 'b' 0\nprefix 'c' 0\nprefix 'd' 0\nprefix 'e' 0\nprefix 'f' 0\n"
         "prefix 'g' 0\nprefix 'h' 0\nprefix 'i' 0\nprefix 'j' 0\nprefix 'k' 0\nprefix 'l' 0\n"
         "prefix 'm' 0\nprefix 'n' 0\nprefix 'o' 0\nprefix 'p' 0\n",
         16, "more than 15 prefixes"},
        {"cost 1 2\n", 1, "both parser bytes"},
        {"cost 40000\n", 1, "not a number"},
        {"phrase SCX 0\n", 1, "two letters"},
        {"phrase SC 256\n", 1, "not a number"},
        {"category 255 'z' 0\n", 1, "not a number"},
        {"category 3 'z' 0\ncategory 3 'y' 0\n", 2, "declared twice"},
        {"name nouns - 0\n", 1, "three letters"},
        {"name nou N 0\n", 1, "unknown group"},
        {"name nou - 0\nname nou - 0\n", 2, "declared twice"},
        {"name POS - 0\nname nou - 0\n", 2, "POS must be the last"},
        {"name nou - 0\nfamily 4 nous:0\n", 2, "CLASS.NUMBER"},
        {"name nou - 0\nfamily 8.1 nous:0\n", 2, "word class 0-7"},
        {"name nou - 0\nfamily 4.32 nous:0\n", 2, "word class 0-7"},
        {"name nou - 0\nfamily 4.1 nous:16\n", 2, "slot 0-15"},
        {"name nou - 0\nfamily 4.1 nous\n", 2, "name:slot"},
        {"name nou - 0\nfamily 4.1 abcs:0\n", 2, "not a declared name"},
        {"name nou - 0\nfamily 4.1 noul:0\n", 2, "suffix letter"},
        {"name nou - 0\nfamily 4.1 nous:0 nous:1\n", 2, "has a code already"},
        {"name nou - 0\nname adj - 0\nfamily 4.1 nous:0\nfamily 4.1 adj:0\n", 4, "is taken"},
        {"name nou - 0\nfamily 0.0 nous:0\n", 2, "reserved"},
        {"group N x\nname nou N 0\nfamily 3.1 nous:0\n", 3, "word class 4, not 3"},
    };
    TablesDir dir;
    for (const auto& c : cases)
        expectRefused(dir, c, compilePosSource);
}

// The grammar cases depend on what is declared here and on what is not. There are two cost lines,
// so cost=2 is refused although a cost of 2 is listed: the field is a position in the table. XP is
// no phrase, xyz no name, and category 22 has no row while 21 does.
const char kPos[] = R"(
cost 0
cost 2
phrase TP 0
phrase SC 0x80
phrase NP 0
category 0 'z' 7
category 1 '1' 7
category 21 'S' 4
name nou - 0
name prd - 0
family 4.1 nous:0
family 7.1 prd:0
)";

// The callback given to expectRefused takes just a path and a diagnostic, so the part-of-speech
// tables reach it through this global. It must be filled before the first grammar case runs.
PosGroupTables g_pos;

bool compileGrammarSource(const std::string& path, TcDiag& d) {
    PosRuleTables t;
    return tc_parse_grammar(path, g_pos, t, d);
}

TEST(TablecGrammar, MalformedSourcesAreRefused) {
    TablesDir dir;
    g_pos = compilePos(dir, kPos);
    // Many rows begin with a TP rule holding a lone "-". That is accepted in the first rule, while
    // the same line opening the second rule is refused. Faults of a rule as a whole, such as
    // having no elements or root=2 with two elements, are reported on the line of the rule; faults
    // in an element's fields are reported on the element's line.
    const BadSource cases[] = {
        {"rule NP\n  [nou]\n", 2, "no stamp"},
        {"stamp 1/2/3 4:5\nstamp 1/2/3 4:5\nrule NP\n  [nou]\n", 2, "second stamp"},
        {"stamp 2026/12/14 4:5\n", 1, "at most 8"},
        {"stamp 1/2/3 4:5\n", 1, "no rules"},
        {"stamp 1/2/3 4:5\n  [nou]\n", 2, "outside a rule"},
        {"stamp 1/2/3 4:5\nrule XP\n  [nou]\n", 2, "unknown phrase category"},
        {"stamp 1/2/3 4:5\nrule NP speed=1\n  [nou]\n", 2, "unknown rule field"},
        {"stamp 1/2/3 4:5\nrule NP cost=2\n  [nou]\n", 2, "outside the cost table"},
        {"stamp 1/2/3 4:5\nrule NP sent=70000\n  [nou]\n", 2, "not a number"},
        {"stamp 1/2/3 4:5\nrule NP\n  [xyz]\n", 3, "unknown part-of-speech name"},
        {"stamp 1/2/3 4:5\nrule NP\n  nou\n", 3, "unknown element target"},
        {"stamp 1/2/3 4:5\nrule NP\n  [nou] w=32\n", 3, "not a number"},
        {"stamp 1/2/3 4:5\nrule NP\n  [nou] role=8\n", 3, "not a number"},
        {"stamp 1/2/3 4:5\nrule NP\n  [nou] size=1\n", 3, "unknown element field"},
        {"stamp 1/2/3 4:5\nrule NP\n  [nou] tpl=1\n", 3, "PARENT:CATEGORY"},
        {"stamp 1/2/3 4:5\nrule NP\n  [nou] tpl=0:255\n", 3, "not a number"},
        {"stamp 1/2/3 4:5\nrule TP\n  -\nrule NP\n", 4, "without elements"},
        {"stamp 1/2/3 4:5\nrule TP\n  -\nrule NP\n  [nou] opt\n", 4, "first element"},
        {"stamp 1/2/3 4:5\nrule TP\n  -\nrule NP\n  -\n", 4, "first element"},
        {"stamp 1/2/3 4:5\nrule TP\n  -\nrule NP root=2\n  [nou]\n  [prd]\n", 4, "root position"},
        {"stamp 1/2/3 4:5\nrule TP\n  -\nrule NP\n  [nou]\n  [prd] opt cont=3\n", 6,
         "continuation"},
        {"stamp 1/2/3 4:5\nrule TP\n  -\nrule NP\n  [nou]\n  -\n", 6, "must be optional"},
        {"stamp 1/2/3 4:5\nrule TP\n  -\nrule NP\n  [nou] tpl=2:1\n", 5, "template parent"},
        {"stamp 1/2/3 4:5\nrule TP\n  -\nrule NP\n  [nou] tpl=0:22\n", 5, "no category-map row"},
        {"stamp 1/2/3 4:5\nrule TP\n  -\nrule NP root=1\n  [nou]\n  [nou] tpl=0:1\n", 6,
         "has no node"},
        {"stamp 1/2/3 4:5\nrule TP\n  -\nrule NP\n  [nou] attr=0x80\n", 5, "group"},
    };
    for (const auto& c : cases)
        expectRefused(dir, c, compileGrammarSource);
    // 254 elements fit a phrase's children; the 255th is refused on its line.
    std::string rule = "stamp 1/2/3 4:5\nrule TP\n  -\nrule NP\n";
    for (int i = 0; i < 254; ++i)
        rule += "  [nou]\n";
    PosRuleTables fits;
    TcDiag d;
    EXPECT_TRUE(tc_parse_grammar(dir.write("fits.rul", rule), g_pos, fits, d)) << diagText(d);
    // The case keeps a bare pointer into this string, so the string needs a name that outlives the
    // call.
    std::string longer = rule + "  [nou]\n";
    expectRefused(dir, {longer.c_str(), 259, "more than 254 elements"}, compileGrammarSource);
}

TEST(TablecRoundTrip, FixtureWithEveryField) {
    TablesDir dir;
    // The values stretch the syntax: a group with "-" for its text, a prefix above 255, a negative
    // cost, a category given as a number instead of a quoted character, and one family whose three
    // suffixed forms take slots 0, 1 and 9. Categories 5 and 9 are also needed by the grammar
    // below, since a tpl that names a category without a row is refused.
    const char* pos = utf8(
        u8R"(group V 動詞
group QQ -
prefix ' ' 2
prefix '#' 300
cost -5 1 2
phrase SC 0x80
phrase NP 0x10
category 0 'z' 0x07
category 5 7 0x01
category 9 0 0x00
name it1 V 0x0c
name nou QQ 0x04
name adj - 0xff
family 0.1 it1:0 it1p:1 it1w:9
family 4.1 nous:0 noup:2
family 4.2 adj:0
)");
    PosGroupTables t = compilePos(dir, pos);
    std::string gtb = gtbBytes(t);
    PosGroupTables back = compilePos(dir, tc_dump_pos(t));
    // On failure the dumped text is printed, as the bytes alone would not show which line came
    // back differently.
    EXPECT_EQ(gtbBytes(back), gtb) << tc_dump_pos(t);

    // SC has two rule blocks with NP between them, so the dump has to keep rules that share a
    // phrase apart and in order. The tpl fields cover a "-" on either side of the colon as well as
    // two numbers.
    const char grammar[] = R"(stamp 26/12/14 -
rule SC agree=7 cost=0 sent=124 cond=0x88 root=0 wflags=0x80000000
  -
rule NP
  [nou] w=3 role=6 attr=0x41 ctx=0x0c tpl=-:9
  [adj] opt cont=1 flags=0x81 tpl=0:5
  SC opt attr=0x80
  NP opt tpl=1:-
rule SC
  NP
)";
    PosRuleTables rules = compileGrammar(dir, t, grammar);
    std::string text;
    TcDiag d;
    // Dumping a grammar takes the part-of-speech tables too and can fail with a diagnostic. The
    // test stops here in that case, because the text would not be fit to compile.
    ASSERT_TRUE(tc_dump_grammar(rules, t, text, d)) << diagText(d);
    EXPECT_EQ(rtbBytes(compileGrammar(dir, t, text)), rtbBytes(rules)) << text;
}

// Returns the exit status, a colon and the output, so "0:" means success without a word printed.
// The redirection is appended at the end: for a command that already sends its output to a file,
// error messages go to that file too, and the status alone tells of the failure.
std::string run(const std::string& command) {
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    // The character is held in an int so that a 0xFF byte is not taken for EOF. Reading to the end
    // before pclose lets the program finish writing.
    for (int c; (c = std::fgetc(p)) != EOF;)
        out.push_back(static_cast<char>(c));
    int status = pclose(p);
    return std::to_string(WEXITSTATUS(status)) + ":" + out;
}

// The shipped sources through the program: compile, dump, compile again.
TEST(TablecProgram, ShippedSourcesRoundTrip) {
    TablesDir dir;
    std::string tablec = std::string(SUITE_TOOLS_DIR) + "/tablec";
    std::string data = std::string(SUITE_SOURCE_DIR) + "/data/";
    std::string gtb = dir.path("rules.gtb"), rtb = dir.path("rules.rtb"), ft = dir.path("sys.ft");
    // The steps build on each other: rules reads the gtb and counters reads the ft made before it.
    // Each is an ASSERT because a later step would otherwise fail for want of its input.
    ASSERT_EQ(run(tablec + " pos " + data + "pos/pos.def " + gtb), "0:");
    ASSERT_EQ(run(tablec + " rules " + data + "pos/grammar.rul " + gtb + " " + rtb), "0:");
    ASSERT_EQ(run(tablec + " features " + data + "features/features.def " + ft), "0:");
    ASSERT_EQ(run(tablec + " counters " + data + "counters/counters.def " + ft + " " +
                  dir.path("sys.ftn")),
              "0:");
    ASSERT_EQ(run(tablec + " subst " + data + "subst/subst.def " + dir.path("chdb.tbl")), "0:");
    ASSERT_EQ(run(tablec + " dump " + gtb + " > " + dir.path("pos.txt")), "0:");
    ASSERT_EQ(run(tablec + " dump " + rtb + " " + gtb + " > " + dir.path("grammar.txt")), "0:");
    ASSERT_EQ(run(tablec + " dump " + ft + " > " + dir.path("features.txt")), "0:");
    ASSERT_EQ(run(tablec + " dump " + dir.path("sys.ftn") + " > " + dir.path("counters.txt")),
              "0:");
    ASSERT_EQ(run(tablec + " dump " + dir.path("chdb.tbl") + " > " + dir.path("subst.txt")), "0:");
    ASSERT_EQ(run(tablec + " pos " + dir.path("pos.txt") + " " + dir.path("2.gtb")), "0:");
    // The dumped grammar is compiled against the first gtb, not 2.gtb, so a difference in the
    // rules cannot come from the part-of-speech round trip. The counters below use the first ft in
    // the same way.
    ASSERT_EQ(
        run(tablec + " rules " + dir.path("grammar.txt") + " " + gtb + " " + dir.path("2.rtb")),
        "0:");
    ASSERT_EQ(run(tablec + " features " + dir.path("features.txt") + " " + dir.path("2.ft")), "0:");
    ASSERT_EQ(
        run(tablec + " counters " + dir.path("counters.txt") + " " + ft + " " + dir.path("2.ftn")),
        "0:");
    ASSERT_EQ(run(tablec + " subst " + dir.path("subst.txt") + " " + dir.path("2.tbl")), "0:");
    // The ftm and fta files are named in none of the commands; they appear beside the ft under the
    // same stem, and are compared as well.
    const std::pair<const char*, const char*> again[] = {
        {"rules.gtb", "2.gtb"}, {"rules.rtb", "2.rtb"}, {"sys.ft", "2.ft"},   {"sys.ftm", "2.ftm"},
        {"sys.fta", "2.fta"},   {"sys.ftn", "2.ftn"},   {"chdb.tbl", "2.tbl"}};
    for (const auto& [first, second] : again)
        EXPECT_EQ(dir.read(second), dir.read(first)) << first;
}

TEST(TablecProgram, RefusedSourceWritesNothing) {
    TablesDir dir;
    std::string tablec = std::string(SUITE_TOOLS_DIR) + "/tablec";
    std::string src = dir.write("bad.def", "name nou - 0\nfamily 4.1 nouq:0\n");
    EXPECT_EQ(run(tablec + " pos " + src + " " + dir.path("out.gtb")),
              "1:" + src + ":2: 'nouq' has a suffix letter outside spcyxzw\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path("out.gtb")));
    // A text source is no compiled table, so dump must exit with 1. Only the status and the colon
    // are compared, which leaves the wording free.
    EXPECT_EQ(run(tablec + " dump " + src).substr(0, 2), "1:");
}

}  // namespace
