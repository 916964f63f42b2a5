// refdicc: builds the bundled published dictionaries and the key
// segmentation of example searches from Debian's dictionaries.
//
//   refdicc eiwa OUT FREEDICT WORDNET-DIR   English-Japanese (OUT.ewx, OUT.ewd)
//   refdicc waei OUT EDICT                  Japanese-English (OUT.wex, OUT.wed)
//   refdicc eseg OUT WORDNET-DIR AFF DIC    key segmentation (OUT.skx, OUT.skd)
//   refdicc corpus OUT ESEG CORPUS...       system example dictionary (OUT.cbx, OUT.cdt)
//   refdicc epl OUT SOURCE                  example collection in Shift-JIS
//
// FREEDICT is the base path of FreeDict's English-Japanese dictionary
// (.index, .dict.dz); AFF and DIC are Hunspell's English dictionary, which
// attests the regular forms of WordNet's lemmas.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/refdicc/refdicc.h"

namespace {

int usage() {
    std::fputs(
        "usage: refdicc eiwa OUT FREEDICT WORDNET-DIR\n"
        "       refdicc waei OUT EDICT\n"
        "       refdicc eseg OUT WORDNET-DIR AFF DIC\n"
        "       refdicc corpus OUT ESEG CORPUS...\n"
        "       refdicc epl OUT SOURCE\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return usage();
    const std::string what = argv[1], out = argv[2];
    std::filesystem::create_directories(std::filesystem::path(out).parent_path());
    RdcReport report;
    int r;
    if (what == "eiwa" && argc == 5)
        r = rdc_build_eiwa(out, argv[3], argv[4], report);
    else if (what == "waei" && argc == 4)
        r = rdc_build_waei(out, argv[3], report);
    else if (what == "eseg" && argc == 6)
        r = rdc_build_eseg(out, argv[3], argv[4], argv[5], report);
    else if (what == "corpus" && argc >= 5)
        r = rdc_build_corpus(out, argv[3], std::vector<std::string>(argv + 4, argv + argc), report);
    else if (what == "epl" && argc == 4)
        r = rdc_build_collection(out, argv[3], report);
    else
        return usage();
    std::printf("refdicc %s: %d entries, %d left out (not in code page 932)\n", what.c_str(),
                report.entries, report.outside932);
    if (r < 0)
        std::fprintf(stderr, "refdicc %s: %s (status %d)\n", what.c_str(), report.error.c_str(), r);
    return r < 0 ? 1 : 0;
}
