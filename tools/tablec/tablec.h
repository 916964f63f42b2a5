// The table compiler: readable UTF-8 sources of the engine's vocabulary
// tables in, the binary or text files the engine loads out, and back.
//
//   part-of-speech inventory (pos.def)  -> rules.gtb
//   phrase grammar (grammar.rul)        -> rules.rtb (needs rules.gtb)
//   code names (codenames.def)          -> sys.ft
//
// The formats are described in docs/engine-data.md. A malformed source is
// refused with messages "file:line: message"; nothing is written then.
#pragma once

#include <string>
#include <vector>

#include "engine/pos/pos.h"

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

// Sources to tables. Each returns true when the source was accepted.
bool tc_parse_pos(const std::string& path, PosGroupTables& out, TcDiag& diag);
bool tc_parse_grammar(const std::string& path, const PosGroupTables& pos, PosRuleTables& out,
                      TcDiag& diag);
bool tc_parse_code_names(const std::string& path, std::vector<TcCodeName>& out, TcDiag& diag);

// Tables to the files' bytes (sys.ft is text).
std::string tc_code_names_text(const std::vector<TcCodeName>& names);

// Tables back to source text (UTF-8). The grammar needs the part-of-speech
// tables to name its targets; false with a message when it cannot.
std::string tc_dump_pos(const PosGroupTables& tables);
bool tc_dump_grammar(const PosRuleTables& rules, const PosGroupTables& pos, std::string& out,
                     TcDiag& diag);
std::string tc_dump_code_names(const std::vector<TcCodeName>& names);

// Files. Writing goes through a temporary file beside the target.
bool tc_write_file(const std::string& path, const std::string& bytes, TcDiag& diag);
bool tc_read_gtb(const std::string& path, PosGroupTables& out, TcDiag& diag);
bool tc_read_rtb(const std::string& path, PosRuleTables& out, TcDiag& diag);
// Reads sys.ft entries in file order, as the engine reads them.
bool tc_read_code_names(const std::string& path, std::vector<TcCodeName>& out, TcDiag& diag);
