// The checker's personal word list (gcheck.dic in the user's profile
// folder): read when a checker starts, asked for alternatives and used by a
// spelling check.
#include <stdlib.h>

#include <string>
#include <vector>

#include "fuzz/support.h"
#include "fuzz/target.h"
#include "gcheck/gcheck.h"
#include "platform/status.h"

namespace {

// Whether the personal list holds `word`, as the correction dialog asks.
bool listed(GcUser& user, const std::string& word) {
    const char* texts = nullptr;
    const uint16_t* offsets = nullptr;
    uint16_t count = 0;
    return Galternatives(word.c_str(), &texts, &offsets, &count, GC_ALT_PERSONAL, 0, &user) ==
           ST_GC_MORE_ALTERNATIVES;
}

}  // namespace

bool fuzz_read(const uint8_t* data, size_t size) {
    setenv("SUITE_PROFILE", fuzz_dir().c_str(), 1);
    fuzz_put("gcheck.dic", {data, size});
    std::string catalogue = SUITE_STAGE_DIR "/common/sys/gen3mjpa.dat";
    std::string profile = SUITE_STAGE_DIR "/common/sys/genpfjpa.dat";
    GcRuleFile file;
    file.path = catalogue.data();
    GcInitBlock init;
    init.profilePath = profile.data();
    init.ruleFiles[0] = &file;
    GcUser user{};
    user.version = GC_USER_VERSION;
    if (Ginit(1, &init, &user) != ST_OK)
        __builtin_trap();
    // The list's first word is known to the checker; a spelling check of a
    // sentence of the list's words ends within the sentence.
    const std::string text = fuzz_text({data, size});
    const std::string first = text.substr(0, text.find_first_of("\r\n"));
    bool ok = true;
    if (!first.empty() && first.size() < 32 && first.find('\0') == std::string::npos)
        ok = listed(user, first);
    const std::string sentence = "The " + first.substr(0, 64) + " works.";
    int32_t length = 0;
    const int32_t st =
        GCS(sentence.c_str(), int32_t(sentence.size()) + 1, GC_MODE_SPELLING, 0, &length, &user);
    if (st >= 0 && (length < 0 || length > int32_t(sentence.size())))
        __builtin_trap();
    Gterm(1, 0, nullptr, &user);
    return ok;
}

// A list of a few words, LF and CR LF.
std::vector<FuzzSeed> fuzz_seeds() {
    const std::string lf = "frobnicate\nquux\n", crlf = "frobnicate\r\nquux\r\n";
    return {{"lf", {lf.begin(), lf.end()}}, {"crlf", {crlf.begin(), crlf.end()}}};
}
