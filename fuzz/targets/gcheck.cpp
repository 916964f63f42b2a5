// The grammar checker on a translation's text: every sentence of it through
// GCS as the check loop takes them, each error's messages and, for a
// misspelt word, the alternatives of each source; and the checker's
// catalogue and profile readers.
#include <stdlib.h>

#include <map>
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "fuzz/target.h"
#include "gcheck/catalogue.h"
#include "gcheck/gcheck.h"
#include "platform/status.h"

namespace {

// The checker started once on the staged files.
GcUser& checker() {
    static std::string data = SUITE_STAGE_DIR "/common/sys/gen3mjpa.dat";
    static std::string profile = SUITE_STAGE_DIR "/common/sys/genpfjpa.dat";
    static GcRuleFile file;
    static GcInitBlock init;
    static GcUser user;
    if (!user.session) {
        setenv("SUITE_PROFILE", fuzz_dir().c_str(), 1);
        file.path = data.data();
        init.profilePath = profile.data();
        init.ruleFiles[0] = &file;
        user.version = GC_USER_VERSION;
        Ginit(1, &init, &user);
    }
    return user;
}

// The errors of the last sentence lie inside it and answer the dialog's calls.
bool check_errors(GcUser& user, const std::string& sentence) {
    const int32_t length = int32_t(sentence.size());
    bool ok = true;
    for (int i = 0; i < GC_MAX_ERRORS && user.errors[i]; ++i) {
        GcErrorRecord& e = *user.errors[i];
        ok = ok && e.spanStart >= 0 && e.spanStart + e.spanLength <= length &&
             e.orLink < GC_MAX_ERRORS && e.andLink < GC_MAX_ERRORS;
        GcMessageRecord m;
        m.request = GC_MSG_SHORT | GC_MSG_LONG | GC_MSG_EXPLAIN;
        ok = ok && Gmessage(GC_OP_FETCH, &e, &m, &user) == ST_OK && m.shortMessage;
        Gmessage(GC_OP_RELEASE, &e, &m, &user);
        if (!(e.flags & GC_ERR_SPELLING) || e.spanLength > 32)
            continue;
        const std::string word = sentence.substr(size_t(e.spanStart), size_t(e.spanLength));
        const char* texts = nullptr;
        const uint16_t* offsets = nullptr;
        uint16_t count = 0;
        for (int source : {GC_ALT_MAIN, GC_ALT_MAIN, GC_ALT_PERSONAL, GC_ALT_COMMON})
            Galternatives(word.c_str(), &texts, &offsets, &count, source, 0, &user);
    }
    return ok;
}

}  // namespace

// Input: a mode byte (bit 0 spelling only), the text, a catalogue, a profile.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 4);
    gcheck::Catalogue catalogue;
    std::map<uint16_t, uint8_t> statuses;
    gcheck::catalogue_load(fuzz_put("gen3mjpa.dat", parts[2]), catalogue);
    gcheck::profile_load(fuzz_put("genpfjpa.dat", parts[3]), statuses);

    GcUser& user = checker();
    const int mode = !parts[0].empty() && (parts[0][0] & 1) ? GC_MODE_SPELLING : GC_MODE_GRAMMAR;
    const std::string text = fuzz_text(parts[1]);
    bool ok = true;
    for (int32_t offset = 0; ok && offset < int32_t(text.size());) {
        int32_t length = 0;
        const int32_t st =
            GCS(text.c_str(), int32_t(text.size()) + 1 - offset, mode, offset, &length, &user);
        ok = st >= 0 && length > 0 && offset + length <= int32_t(text.size()) &&
             check_errors(user, text.substr(size_t(offset), size_t(length)));
        offset += length;
    }
    return ok;
}

// Sentences with the faults the rules find, in both modes, with the shipped
// catalogue and profile.
std::vector<FuzzSeed> fuzz_seeds() {
    const std::vector<uint8_t> catalogue = fuzz_get(SUITE_STAGE_DIR "/common/sys/gen3mjpa.dat");
    const std::vector<uint8_t> profile = fuzz_get(SUITE_STAGE_DIR "/common/sys/genpfjpa.dat");
    const std::string texts[] = {
        "I recieve it. He are happy.  the the cat sat on a apple\r\nShe could of come , I think",
        "Mr. Smith came.\nIts a day. He go home. i said so;yes. It is a cat",
    };
    std::vector<FuzzSeed> seeds;
    for (uint8_t mode : {0, 1}) {
        for (const std::string& t : texts) {
            seeds.push_back({"text" + std::to_string(seeds.size()),
                             fuzz_join({{mode}, {t.begin(), t.end()}, catalogue, profile})});
        }
    }
    return seeds;
}
