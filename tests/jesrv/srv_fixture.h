// jedesk.srv in its own process, started from the test's program folder
// and attached through Transrv with a handle and the test's window.
#pragma once

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "app/trnsrv/transrv.h"
#include "platform/status.h"
#include "tests/app/trnsrv/trnsrv_env.h"

class JeSrvTest : public TrnSrvEnv {
protected:
    void SetUp() override {
        TrnSrvEnv::SetUp();
        ASSERT_EQ(symlink(JEDESK_SRV, (bin_ + "/" + kJesrvProgram).c_str()), 0);
        trn_ = std::make_unique<Transrv>();
        ASSERT_TRUE(trn_->Attached());
        ASSERT_EQ(trn_->Init("/stage/", 30000), 0);
        ASSERT_EQ(trn_->SetClientWnd(window_), 0);
    }
    void TearDown() override {
        trn_.reset();
        TrnSrvEnv::TearDown();
    }
    std::string Sync(const char* text) {
        char out[2048] = {};
        long length = sizeof out;
        EXPECT_EQ(trn_->TranslateSimple(0, text, &length, out, nullptr, 0), 0) << text;
        return out;
    }
    std::string TrnTxt() {
        char out[2048] = {};
        long length = sizeof out;
        EXPECT_EQ(trn_->GetTrnTxt(&length, out), 0);
        return out;
    }
    // The state text of the current sentence.
    std::string State() {
        std::vector<char> out(kTrnStateRoom);
        unsigned char info[kInfoBlockBytes] = {};
        long length = kTrnStateRoom;
        EXPECT_EQ(trn_->GetInfo(&length, out.data(), info), 0);
        return std::string(out.data());
    }
    std::unique_ptr<Transrv> trn_;
};
