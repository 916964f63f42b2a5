/*
 * Translates text line by line, keeping one output line for each input line. A line is converted
 * to Shift-JIS, cut into sentences, translated in order and converted back to UTF-8. One discourse
 * runs through the whole input, so what a sentence establishes can affect later ones, and the
 * order of calls matters. A failure is reported and counted, but the run goes on.
 */
#include "jesrv/srv/lines.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

const char* reason(int st) {
    switch (st) {
        case ST_BAD_ARG:
            // This text is used for every ST_BAD_ARG, whichever step returned it.
            return "not valid text or a character Shift-JIS cannot hold";
        case ST_CAPACITY:
            // Translate applies this limit to each Shift-JIS sentence, so a longer line can still
            // pass if its sentences are short enough.
            return "longer than 1024 bytes";
        default:
            return "cannot be translated";
    }
}

// The sentences of a line: each ends after 。, ！ or ？ (and the closing
// brackets that follow it).
std::vector<std::string> sentences(const std::string& sjis) {
    std::vector<std::string> out;
    std::string cur;
    bool ended = false;
    for (std::size_t i = 0; i < sjis.size();) {
        // Steps by whole characters, because the second byte of a Shift-JIS character can equal an
        // ASCII one.
        std::size_t n = text_char_bytes(sjis, i);
        std::string c = sjis.substr(i, n);
        bool closing = c == "」" || c == "』" || c == "）" || c == ")";
        // The cut waits for the first character that is neither a closing bracket nor a blank:
        // 「はい。」次だ。 gives 「はい。」 and 次だ。
        if (ended && !closing && c != " " && c != "　") {
            out.push_back(cur);
            cur.clear();
            ended = false;
        }
        // Blanks after a sentence end are dropped; those inside a sentence stay.
        if (!(ended && (c == " " || c == "　")))
            cur += c;
        ended = ended || c == "。" || c == "！" || c == "？";
        i += n;
    }
    // Text without a closing mark still counts as a sentence.
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

// A line's English: its sentences translated one by one, in the run's
// document.
int translateLine(const JeTranslator& tr, const std::string& sjis, JeDiscourse& discourse,
                  std::string& english) {
    JeSentence s;
    english.clear();
    for (const auto& sentence : sentences(sjis)) {
        if (int st = tr.Translate(sentence, s, {}, {}, &discourse); st != ST_OK)
            return st;
        english += (english.empty() ? "" : " ") + s.translation;
    }
    return ST_OK;
}

}  // namespace

int je_run_lines(const JeTranslator& tr, std::istream& in, std::ostream& out, std::ostream& err) {
    int failed = 0, number = 0;
    std::string line;
    JeDiscourse discourse;  // the run is one document; an empty line ends a paragraph
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string sjis, translation, english;
        int st = line.empty() ? ST_OK : text_to_sjis(line, sjis);
        if (sjis.empty())
            discourse.Paragraph();
        if (st == ST_OK && !sjis.empty())
            st = translateLine(tr, sjis, discourse, translation);
        if (st == ST_OK && !sjis.empty())
            st = text_to_utf8(translation, english);
        if (st != ST_OK) {
            ++failed;
            english.clear();
            err << "jedesk.srv: line " << number << ": " << reason(st) << " (status " << st
                << ")\n";
        }
        // Written on failure too, so output line n answers input line n.
        out << english << '\n';
    }
    out.flush();
    return failed;
}
