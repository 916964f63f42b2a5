// The code-name source, the sys.ft text and its dump.
#include <algorithm>
#include <map>

#include "engine/pos/cname.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "tools/tablec/source.h"

bool tc_parse_code_names(const std::string& path, std::vector<TcCodeName>& out, TcDiag& diag) {
  std::vector<TcLine> lines;
  if (!tc_read_source(path, lines, diag)) return false;
  TcSource src{path, diag};
  std::map<std::string, int> seen;
  out.clear();
  bool ok = true;
  for (const auto& l : lines) {
    int64_t code;
    std::string name;
    if (l.tokens.size() != 2) {
      ok = src.fail(l, "a code name is 'NAME CODE'");
    } else if (text_to_sjis(l.tokens[0], name) != ST_OK) {
      ok = src.fail(l, "the name is not valid UTF-8 or not in code page 932");
    } else if (name[0] == '|') {
      ok = src.fail(l, "a name cannot begin with '|'");
    } else if (!tc_number(l.tokens[1], INT32_MIN, INT32_MAX, code) || code == 0) {
      ok = src.fail(l, "'" + l.tokens[1] + "' is not a nonzero 32-bit number");
    } else if (seen.count(name)) {
      ok = src.fail(l, "'" + l.tokens[0] + "' is declared twice (first on line " +
                           std::to_string(seen[name]) + ")");
    } else if (out.size() == static_cast<std::size_t>(CNAME_MAX_ENTRIES)) {
      ok = src.fail(l, "more than 1200 code names");
    } else {
      seen[name] = l.number;
      out.push_back(TcCodeName{name, static_cast<int>(code)});
    }
  }
  // The engine finds names by binary search over unsigned bytes.
  std::sort(out.begin(), out.end(), [](const TcCodeName& a, const TcCodeName& b) {
    return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                        [](char x, char y) {
                                          return static_cast<unsigned char>(x) <
                                                 static_cast<unsigned char>(y);
                                        });
  });
  return ok;
}

std::string tc_code_names_text(const std::vector<TcCodeName>& names) {
  std::string s = "| code names\r\n";
  for (const auto& n : names) s += n.name + " " + std::to_string(n.code) + "\r\n";
  return s;
}

std::string tc_dump_code_names(const std::vector<TcCodeName>& names) {
  std::string s = "# code names\n";
  for (const auto& n : names) {
    std::string name;
    if (text_to_utf8(n.name, name) != ST_OK) name = n.name;
    s += name + " " + std::to_string(n.code) + "\n";
  }
  return s;
}

bool tc_read_code_names(const std::string& path, std::vector<TcCodeName>& out, TcDiag& diag) {
  cname_free();
  int st = cname_load(path.c_str());
  if (st != ST_OK) {
    diag.error(path, 0, st == ST_FILE_OPEN ? "cannot open" : "not a valid code-name table");
    return false;
  }
  out.clear();
  int code;
  for (int i = 0; const char* name = cname_entry(i, &code); ++i) out.push_back(TcCodeName{name, code});
  cname_free();
  return true;
}
