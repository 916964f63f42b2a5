// translate [--polite] [--technical] [--no-terms] [--stage DIR] [FILE...]
//
// Starts the engine from a program folder (the build's stage folder unless
// --stage names another), opens its technical-term dictionary before the
// system dictionary (unless --no-terms) and translates standard input, or the files named,
// line by line: each line is cut into sentences, each sentence translated,
// and the line's Japanese written as one line. --technical translates the
// text as a technical document (commands with their stop say what is done). Text is UTF-8 on both
// sides. Statuses go to standard error with their message; the exit code is 1 when a line could not
// be translated, 2 when the engine could not start or a file could not be read.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/fs/path.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "server/engctl/engctl.h"
#include "server/sepa/sep_separate.h"

namespace {

constexpr int kOutputRoom = 2049;

const char* status_message(int status) {
    switch (status) {
        case ST_NO_MEMORY:
            return "out of memory, or the engine is not started";
        case ST_BAD_ARG:
            return "bad argument";
        case ST_CAPACITY:
            return "the sentence is too complex: a table of the engine is full";
        case ST_SYNTAX:
            return "the sentence could not be analysed";
        case ST_FILE_OPEN:
            return "a data file cannot be opened";
        case ST_FILE_READ:
            return "a data file cannot be read or has a bad header";
        case ST_FILE_FORMAT:
            return "a data file is not in the expected format";
        case ST_BAD_DATA_HEADER:
            return "a data file has a malformed header or record";
        case ST_BAD_DATA_VERSION:
            return "a data file has the wrong version";
        case ST_FEATURE_FILE:
            return "the semantic-feature file cannot be loaded";
        case ST_RULE_FILE:
            return "the rule file cannot be loaded";
        case ST_TIMEOUT:
            return "the translation took too long";
        case ST_STOPPED:
            return "the translation was stopped";
        case ST_SENTENCE_TOO_LONG:
            return "the translation is too long";
        case ST_BAD_PARTIAL_RANGE:
            return "a nested passage crosses another";
        case ST_FOREST_FULL:
            return "the sentence is too long or too ambiguous for the phrase arrays";
        case ST_TOO_MANY_POSITIONS:
            return "the sentence has 256 or more words";
        default:
            return "the engine reported a failure";
    }
}

void report(const std::string& where, int status) {
    std::fprintf(stderr, "translate: %s: status %d: %s\n", where.c_str(), status,
                 status_message(status));
}

// Cuts a Shift-JIS line into the separator's units: (kind letter, text).
std::vector<std::pair<char, std::string>> sentences_of(const std::string& line) {
    std::vector<char> buf(3 * line.size() + 64);
    std::string in = "0" + line + "\n";
    std::memcpy(buf.data(), in.data(), in.size());
    int length = 0;
    std::vector<std::pair<char, std::string>> out;
    if (sep_separate(buf.data(), int(buf.size()), &length) < 0) {
        out.emplace_back(' ', line);
        return out;
    }
    std::string all(buf.data());
    for (size_t pos = 0; pos < all.size();) {
        size_t nl = all.find('\n', pos);
        std::string unit = all.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? all.size() : nl + 1;
        if (unit.size() > 2)
            out.emplace_back(unit[0], unit.substr(2));
    }
    return out;
}

// Translates one UTF-8 line into *japanese: true when every sentence of it
// was translated.
bool translate_line(const std::string& utf8, const std::string& where, std::string* japanese) {
    std::string sjis;
    if (text_to_sjis(utf8, sjis) != ST_OK) {
        std::fprintf(stderr, "translate: %s: not UTF-8, or a character Shift-JIS lacks\n",
                     where.c_str());
        return false;
    }
    int st = 0;
    bool ok = true;
    std::string out;
    for (const auto& [kind, text] : sentences_of(sjis)) {
        if (kind == 't' || kind == 'l') {  // left as it stands by the separator
            out += text;
            continue;
        }
        // A normal translation, the request the editors send for a sentence
        // of their own kind 0.
        char buffer[kOutputRoom];
        st = eng_translate_simple(ENG_KIND_PLAIN, text.c_str(), sizeof buffer, buffer, nullptr,
                                  nullptr);
        if (st < 0) {
            report(where, st);
            ok = false;
        }
        out += buffer;
    }
    if (text_to_utf8(out, *japanese) != ST_OK) {
        report(where, ST_BAD_ARG);
        return false;
    }
    return ok;
}

bool translate_stream(std::istream& in, const std::string& name) {
    bool ok = true;
    std::string line, japanese;
    for (long number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        japanese.clear();
        if (!translate_line(line, name + ":" + std::to_string(number), &japanese))
            ok = false;
        std::cout << japanese << '\n';
    }
    return ok;
}

int usage() {
    std::fprintf(
        stderr, "usage: translate [--polite] [--technical] [--no-terms] [--stage DIR] [FILE...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string stage = SUITE_STAGE_DIR;
    bool polite = false, technical = false, terms = true;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--polite") == 0)
            polite = true;
        else if (std::strcmp(argv[i], "--technical") == 0)
            technical = true;
        else if (std::strcmp(argv[i], "--no-terms") == 0)
            terms = false;
        else if (std::strcmp(argv[i], "--stage") == 0 && i + 1 < argc)
            stage = argv[++i];
        else if (argv[i][0] == '-' && argv[i][1] != '\0')
            return usage();
        else
            files.emplace_back(argv[i]);
    }
    std::string root;
    int st = path_from_native(stage, root);
    if (st == ST_OK)
        st = eng_init(root.c_str());
    if (st != 0) {
        report("cannot start the engine from " + stage, st);
        return 2;
    }
    if (terms && (st = eng_use_terms()) != 0)
        report("the technical-term dictionary is not used", st);
    eng_set_mode((std::string(polite ? "KD" : "K") + (technical ? "T" : "")).c_str());
    sep_reset();
    bool ok = true, readable = true;
    if (files.empty())
        ok = translate_stream(std::cin, "stdin");
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "translate: %s: cannot be read\n", file.c_str());
            readable = false;
            continue;
        }
        ok = translate_stream(in, file) && ok;
    }
    std::cout.flush();
    eng_term();
    return !readable ? 2 : ok ? 0 : 1;
}
