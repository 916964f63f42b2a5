// lexc: compiles lexicon sources (UTF-8 text) into the system dictionary.
//   lexc rules.gtb sys.ft output-stem source...
// writes output-stem.Dbs, .dky and .dkp. SOURCE_DATE_EPOCH, when set, gives
// the build date and time written into the record file.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "dict/pos/cname.h"
#include "dict/pos/pos.h"
#include "platform/text/convert.h"
#include "tools/lexc/lexicon.h"

namespace {

// Turns UTF-8 sources into one dictionary. The part-of-speech tables are loaded first because
// compiling needs them; then each source is converted to Shift-JIS and parsed into the same
// Lexicon, and only the complete lexicon is compiled and written. Errors come back as Shift-JIS
// text and are converted for the terminal here.
int fail(const std::string& sjisMessage) {
    std::string text;
    // Text that does not convert is printed as it is, so the message is not lost.
    if (text_to_utf8(sjisMessage, text) != 0)
        text = sjisMessage;
    std::fprintf(stderr, "lexc: %s\n", text.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: lexc rules.gtb sys.ft output-stem source...\n");
        return 2;
    }
    if (pos_load_groups(argv[1]) != 0)
        return fail(std::string("cannot load ") + argv[1]);
    if (cname_load(argv[2]) != 0)
        return fail(std::string("cannot load ") + argv[2]);
    Lexicon lexicon;
    std::string error;
    // Sources are read in argument order; one with "+headword" lines must follow the one that
    // gives the headword.
    for (int i = 4; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in)
            return fail(std::string("cannot read ") + argv[i]);
        std::stringstream utf8;
        utf8 << in.rdbuf();
        std::string sjis;
        if (text_to_sjis(utf8.str(), sjis) != 0)
            return fail(std::string(argv[i]) + ": not UTF-8 for code page 932");
        if (lex_parse(sjis, argv[i], &lexicon, &error) != 0)
            return fail(error);
    }
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    std::time_t now = epoch ? std::time_t(std::strtoll(epoch, nullptr, 10)) : std::time(nullptr);
    // UTC makes the same epoch give the same stamp in every time zone.
    std::tm tm = *std::gmtime(&now);
    // Eight characters and the terminator: epoch 0 gives 70-01-01 and 00:00:00.
    char date[9], time[9];
    std::strftime(date, sizeof date, "%y-%m-%d", &tm);
    std::strftime(time, sizeof time, "%H:%M:%S", &tm);
    if (lex_compile(lexicon, argv[3], date, time, &error) != 0)
        return fail(error);
    pos_free_groups();
    cname_free();
    return 0;
}
