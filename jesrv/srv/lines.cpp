#include "jesrv/srv/lines.h"

#include <istream>
#include <ostream>

#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

const char* reason(int st) {
    switch (st) {
        case ST_BAD_ARG:
            return "not valid text or a character Shift-JIS cannot hold";
        case ST_CAPACITY:
            return "longer than 1024 bytes";
        default:
            return "cannot be translated";
    }
}

}  // namespace

int je_run_lines(const JeTranslator& tr, std::istream& in, std::ostream& out, std::ostream& err) {
    int failed = 0, number = 0;
    std::string line;
    JeSentence s;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string sjis, english;
        int st = line.empty() ? ST_OK : text_to_sjis(line, sjis);
        if (st == ST_OK && !sjis.empty())
            st = tr.Translate(sjis, s);
        if (st == ST_OK && !sjis.empty())
            st = text_to_utf8(s.translation, english);
        if (st != ST_OK) {
            ++failed;
            english.clear();
            err << "jedesk.srv: line " << number << ": " << reason(st) << " (status " << st
                << ")\n";
        }
        out << english << '\n';
    }
    out.flush();
    return failed;
}
