// The table compiler: readable UTF-8 sources of the engine's vocabulary
// tables in, the binary or text files the engine loads out, and back.
//
//   part-of-speech inventory (pos.def)  -> rules.gtb
//   phrase grammar (grammar.rul)        -> rules.rtb (needs rules.gtb)
//   semantic features (features.def)    -> sys.ft, sys.ftm, sys.fta
//   counters (counters.def)             -> sys.ftn (needs sys.ft)
//   output substitution (subst.def)     -> chdb.tbl
//   cardinals (cardinals.def, counters) -> the core lexicon's number words
//
// The formats are described in docs/engine-data.md. A malformed source is
// refused with messages "file:line: message"; nothing is written then.
#pragma once

#include <string>
#include <vector>

#include "dict/pos/pos.h"

// Messages of one compiler run.
struct TcDiag {
    std::vector<std::string> errors;
    void error(const std::string& file, int line, const std::string& message);
    bool ok() const { return errors.empty(); }
};

// One code-name entry; the name is Shift-JIS.
struct TcCodeName {
    std::string name;
    int code;
};

// A name with a list: a tree node and its children in child-number order
// (the root is ""), or a linked category and the names it also matches.
struct TcNamed {
    std::string name;
    std::vector<std::string> items;
};

// The semantic tables as the source states them. Word codes are numbered
// from 1 and plain features from 256 in this order; category codes follow
// from the tree, whose nodes come parents first.
struct TcFeatures {
    std::vector<std::string> words;
    std::vector<std::string> plain;
    std::vector<TcNamed> tree;
    std::vector<TcNamed> links;
};

// The texts of sys.ft, sys.ftm and sys.fta.
struct TcFeatureFiles {
    std::string ft, ftm, fta;
};

// A counter (Shift-JIS) and the comma-separated features of what it counts.
struct TcCounter {
    std::string counter;
    std::string restriction;
};

// A number word, its figures as the translation writes them (Shift-JIS) and
// the inflection code of its plural ("" for none).
struct TcCardinal {
    std::string word;
    std::string figure;
    std::string codes;
};

// An English ending and a katakana ending (Shift-JIS) ending in the long-vowel
// mark that output leaves out.
struct TcSubst {
    std::string english;
    std::string japanese;
};

// Sources to tables. Each returns true when the source was accepted.
bool tc_parse_pos(const std::string& path, PosGroupTables& out, TcDiag& diag);
bool tc_parse_grammar(const std::string& path, const PosGroupTables& pos, PosRuleTables& out,
                      TcDiag& diag);
bool tc_parse_features(const std::string& path, TcFeatures& out, TcDiag& diag);
// Counter restrictions must name features of names (a loaded sys.ft).
bool tc_parse_counters(const std::string& path, const std::vector<TcCodeName>& names,
                       std::vector<TcCounter>& out, TcDiag& diag);
bool tc_parse_subst(const std::string& path, std::vector<TcSubst>& out, TcDiag& diag);
bool tc_parse_cardinals(const std::string& path, std::vector<TcCardinal>& out, TcDiag& diag);

// Tables to the files' bytes (sys.ft and the others are text). The feature
// tables must be ones the parser or the reader accepted.
std::string tc_code_names_text(const std::vector<TcCodeName>& names);
void tc_sort_code_names(std::vector<TcCodeName>& names);
TcFeatureFiles tc_feature_files(const TcFeatures& features);
std::string tc_counters_text(const std::vector<TcCounter>& counters);
std::string tc_subst_text(const std::vector<TcSubst>& pairs);
// The lexicon source (UTF-8) of the cardinals: each reads as its figures and
// with every counter, as recognised numbers do.
bool tc_cardinals_lex(const std::vector<TcCardinal>& cardinals,
                      const std::vector<TcCounter>& counters, std::string& out, TcDiag& diag);
// The items of a comma-separated list.
std::vector<std::string> tc_split_list(const std::string& list);

// Tables back to source text (UTF-8). The grammar needs the part-of-speech
// tables to name its targets; false with a message when it cannot.
std::string tc_dump_pos(const PosGroupTables& tables);
bool tc_dump_grammar(const PosRuleTables& rules, const PosGroupTables& pos, std::string& out,
                     TcDiag& diag);
std::string tc_dump_features(const TcFeatures& features);
std::string tc_dump_counters(const std::vector<TcCounter>& counters);
std::string tc_dump_subst(const std::vector<TcSubst>& pairs);

// Files. Writing goes through a temporary file beside the target.
bool tc_write_file(const std::string& path, const std::string& bytes, TcDiag& diag);
bool tc_read_gtb(const std::string& path, PosGroupTables& out, TcDiag& diag);
bool tc_read_rtb(const std::string& path, PosRuleTables& out, TcDiag& diag);
// Reads sys.ft entries in file order, as the engine reads them.
bool tc_read_code_names(const std::string& path, std::vector<TcCodeName>& out, TcDiag& diag);
// Writes ftPath and, beside it, ftPath + "m" and ftPath + "a".
bool tc_write_features(const std::string& ftPath, const TcFeatures& features, TcDiag& diag);
// Reads the three feature files back into their source; refuses files this
// compiler would not write (codes out of sequence, nameless nodes, cycles).
bool tc_read_features(const std::string& ftPath, TcFeatures& out, TcDiag& diag);
bool tc_read_counters(const std::string& path, std::vector<TcCounter>& out, TcDiag& diag);
bool tc_read_subst(const std::string& path, std::vector<TcSubst>& out, TcDiag& diag);
