// ejdesk's client against the real morvsrv, started from the stage's bin/
// as ejdesk.srv: the mode strings the settings store builds are taken, and
// the polite-style letter reaches the engine.
#include <unistd.h>

#include <string>
#include <vector>

#include "app/trnsrv/transrv.h"
#include "tests/app/trnsrv/trnsrv_env.h"

namespace {

class MorvsrvModeTest : public TrnSrvEnv {
protected:
    void SetUp() override {
        TrnSrvEnv::SetUp();
        setenv("SUITE_STAGE_DIR", SUITE_STAGE_DIR, 1);
    }
    std::string Translate(Transrv& trn, const char* text) {
        char out[4096] = {};
        long length = sizeof out - 1;
        const long status = trn.TranslateSimple(0, text, &length, out, nullptr, 0);
        return status < 0 ? "status " + std::to_string(status) : std::string(out);
    }
};

TEST_F(MorvsrvModeTest, ModeStringsAreTakenAndPoliteStyleReachesTheEngine) {
    Transrv trn(kEjdeskServer);
    ASSERT_TRUE(trn.Attached());
    ASSERT_EQ(trn.Init((std::string(SUITE_STAGE_DIR) + "/").c_str(), 30000), 0);
    const std::string zeros(14, '0');
    for (const std::string& mode :
         {"WPKN/" + zeros, "WPCOIDKSN/" + zeros, "N/ff" + std::string(12, '0') + "ffffffff"})
        EXPECT_EQ(trn.SetMode(mode.c_str()), 0) << mode;
    ASSERT_EQ(trn.SetMode(("WPKN/" + zeros).c_str()), 0);
    const std::string plain = Translate(trn, "This is a pen.");
    ASSERT_EQ(trn.SetMode(("WPDKN/" + zeros).c_str()), 0);
    const std::string polite = Translate(trn, "This is a pen.");
    EXPECT_EQ(plain.find("です"), std::string::npos) << plain;
    EXPECT_NE(polite.find("です"), std::string::npos) << polite;
}

// A sentence whose state outgrows the first 1024-character string: the
// caller's room goes to the server, which reports the length, and the
// state comes back through the transfer string.
TEST_F(MorvsrvModeTest, TheStateOfALongSentenceComesBackWhole) {
    Transrv trn(kEjdeskServer);
    ASSERT_TRUE(trn.Attached());
    ASSERT_EQ(trn.Init((std::string(SUITE_STAGE_DIR) + "/").c_str(), 30000), 0);
    const std::string translation =
        Translate(trn,
                  "If you need help with the language itself, here are a number of useful "
                  "resources that the people who wrote the library keep for you.");
    ASSERT_EQ(translation.rfind("status", 0), std::string::npos) << translation;
    std::vector<char> state(10240);
    unsigned char info[kInfoBlockBytes] = {};
    long length = long(state.size());
    EXPECT_GE(trn.GetInfo(&length, state.data(), info), 0);
    EXPECT_GT(length, 1024);
}

}  // namespace
