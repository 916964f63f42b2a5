// tablec: compiles the engine's vocabulary tables and prints them back.
//
//   tablec pos SOURCE OUT.gtb
//   tablec rules SOURCE TABLE.gtb OUT.rtb
//   tablec features SOURCE OUT.ft     (also writes OUT.ftm and OUT.fta)
//   tablec counters SOURCE FEATURES.ft OUT.ftn
//   tablec subst SOURCE OUT.tbl
//   tablec cardinals SOURCE COUNTERS FEATURES.ft OUT.lex
//   tablec dump FILE.gtb | FILE.ft | FILE.ftn | FILE.tbl
//   tablec dump FILE.rtb TABLE.gtb
#include <cstdio>
#include <string>

#include "dict/pos/pos_format.h"
#include "platform/status.h"
#include "tools/tablec/tablec.h"

namespace {

// Turns vocabulary sources into table files, or prints a table file as text, from the command
// line. main checks the argument count and hands over to run, which picks the command and chains
// its steps. Errors gather in a TcDiag and go to stderr at the end, while dump text comes back in
// a string and reaches stdout only on success. The exit code is 0 for success, 1 for a reported
// error and 2 for usage.
int usage() {
    std::fputs(
        "usage: tablec pos SOURCE OUT.gtb\n"
        "       tablec rules SOURCE TABLE.gtb OUT.rtb\n"
        "       tablec features SOURCE OUT.ft\n"
        "       tablec counters SOURCE FEATURES.ft OUT.ftn\n"
        "       tablec subst SOURCE OUT.tbl\n"
        "       tablec cardinals SOURCE COUNTERS FEATURES.ft OUT.lex\n"
        "       tablec dump FILE.gtb|FILE.ft|FILE.ftn|FILE.tbl\n"
        "       tablec dump FILE.rtb TABLE.gtb\n",
        stderr);
    return 2;
}

// The length test comes first so that the unsigned subtraction can't wrap when the name is shorter
// than the ending.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Turns an encoder status into a bool so that it can sit in the && chains of run.
bool encoded(int status, const std::string& path, TcDiag& diag) {
    if (status != ST_OK)
        diag.error(path, 0, "a table is too large for its header field");
    return status == ST_OK;
}

bool run(int argc, char** argv, TcDiag& diag, std::string& text) {
    std::string cmd = argv[1];
    std::string bytes;
    if (cmd == "pos" && argc == 4) {
        PosGroupTables t;
        // && runs left to right and stops at the first failure, so bytes is filled before it is
        // written, and a source that doesn't parse or encode never gets as far as the output file.
        return tc_parse_pos(argv[2], t, diag) && encoded(pos_gtb_encode(t, bytes), argv[2], diag) &&
               tc_write_file(argv[3], bytes, diag);
    }
    if (cmd == "rules" && argc == 5) {
        PosGroupTables pos;
        PosRuleTables t;
        // The .gtb is read first, though it follows SOURCE on the command line, because the
        // grammar's names are looked up in it.
        return tc_read_gtb(argv[3], pos, diag) && tc_parse_grammar(argv[2], pos, t, diag) &&
               encoded(pos_rtb_encode(t, bytes), argv[2], diag) &&
               tc_write_file(argv[4], bytes, diag);
    }
    if (cmd == "features" && argc == 4) {
        TcFeatures f;
        return tc_parse_features(argv[2], f, diag) && tc_write_features(argv[3], f, diag);
    }
    if (cmd == "counters" && argc == 5) {
        std::vector<TcCodeName> names;
        std::vector<TcCounter> counters;
        return tc_read_code_names(argv[3], names, diag) &&
               tc_parse_counters(argv[2], names, counters, diag) &&
               tc_write_file(argv[4], tc_counters_text(counters), diag);
    }
    if (cmd == "subst" && argc == 4) {
        std::vector<TcSubst> pairs;
        return tc_parse_subst(argv[2], pairs, diag) &&
               tc_write_file(argv[3], tc_subst_text(pairs), diag);
    }
    if (cmd == "cardinals" && argc == 6) {
        std::vector<TcCodeName> names;
        std::vector<TcCounter> counters;
        std::vector<TcCardinal> cardinals;
        // The order follows need: code names for the counters, then counters and cardinals for the
        // lexicon text.
        return tc_read_code_names(argv[4], names, diag) &&
               tc_parse_counters(argv[3], names, counters, diag) &&
               tc_parse_cardinals(argv[2], cardinals, diag) &&
               tc_cardinals_lex(cardinals, counters, bytes, diag) &&
               tc_write_file(argv[5], bytes, diag);
    }
    std::string file = argc > 2 ? argv[2] : "";
    if (cmd == "dump" && argc == 3 && endsWith(file, ".gtb")) {
        PosGroupTables t;
        if (!tc_read_gtb(file, t, diag))
            return false;
        text = tc_dump_pos(t);
        return true;
    }
    // Only the very end of the name counts, so x.ftn doesn't match .ft and these tests could stand
    // in any order.
    if (cmd == "dump" && argc == 3 && endsWith(file, ".ft")) {
        TcFeatures f;
        if (!tc_read_features(file, f, diag))
            return false;
        text = tc_dump_features(f);
        return true;
    }
    if (cmd == "dump" && argc == 3 && endsWith(file, ".ftn")) {
        std::vector<TcCounter> counters;
        if (!tc_read_counters(file, counters, diag))
            return false;
        text = tc_dump_counters(counters);
        return true;
    }
    if (cmd == "dump" && argc == 3 && endsWith(file, ".tbl")) {
        std::vector<TcSubst> pairs;
        if (!tc_read_subst(file, pairs, diag))
            return false;
        text = tc_dump_subst(pairs);
        return true;
    }
    // A rule table holds only indexes, so printing it takes the part-of-speech table for the
    // letters.
    if (cmd == "dump" && argc == 4 && endsWith(file, ".rtb")) {
        PosGroupTables pos;
        PosRuleTables t;
        return tc_read_rtb(file, t, diag) && tc_read_gtb(argv[3], pos, diag) &&
               tc_dump_grammar(t, pos, text, diag);
    }
    // A known command with the wrong number of arguments falls through to here as well.
    diag.error("tablec", 0, "unknown command or wrong arguments");
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return usage();
    TcDiag diag;
    std::string text;
    bool ok = run(argc, argv, diag, text);
    for (const auto& e : diag.errors)
        std::fprintf(stderr, "%s\n", e.c_str());
    // A failure that left no message falls back to the usage text and its exit code.
    if (!ok)
        return diag.errors.empty() ? usage() : 1;
    std::fputs(text.c_str(), stdout);
    return 0;
}
