// The page translator's two server hooks bound to a Transrv client of the
// real morvsrv, started from the stage's bin/ as ejdesk.srv in a desktop of
// its own, the editor's code under ejdesk's variant (English sources): for
// the page tests and the page bench. The hooks call the
// client as the editor's view does (a synchronous TranslateSimple, then
// GetInfo), count the calls and keep every plain sentence sent, so that a
// run can be set beside the same sentences translated another way.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/trnsrv/transrv.h"
#include "editor/pagetrans/page_translate.h"
#include "editor/variant/program_variant.h"
#include "platform/mfc/app.h"
#include "platform/win/test_responder.h"
#include "server/trnproto/trnproto.h"

class PageServer {
public:
    // `desktop`: an empty folder for the server's desktop and profile. The
    // server uses the system dictionary alone and the plain style, as the
    // benches' other clients do.
    explicit PageServer(const std::string& desktop) {
        setenv("SUITE_DESKTOP", (desktop + "/desk").c_str(), 1);
        setenv("SUITE_PROFILE", (desktop + "/profile").c_str(), 1);
        const std::string stage = std::getenv("SUITE_STAGE_DIR") != nullptr
                                      ? std::getenv("SUITE_STAGE_DIR")
                                      : SUITE_STAGE_DIR;
        setenv("SUITE_STAGE_DIR", stage.c_str(), 1);
        set_program_variant(kEjdeskVariant);
        client_ = std::make_unique<Transrv>(kEjdeskServer);
        ready_ = client_->Attached() && client_->Init((stage + "/").c_str(), 60000) == 0 &&
                 client_->SetDictName("S", 0) >= 0 && client_->SetMode("K") >= 0;
        Current() = this;
        page_set_hooks(&Translate, &Info);
    }
    ~PageServer() {
        page_set_hooks(nullptr, nullptr);
        Current() = nullptr;
        set_program_variant(kJedeskVariant);
    }
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    // Attached, a document handle taken and the dictionary and mode set.
    bool Ready() const { return ready_; }
    Transrv& Client() { return *client_; }
    // The plain sentences the translator sent (Shift-JIS), in order.
    const std::vector<std::string>& Sentences() const { return sentences_; }
    // The translations the server refused (a non-zero status of either call).
    int Failures() const { return failures_; }
    void Clear() {
        sentences_.clear();
        failures_ = 0;
    }
    // The message boxes shown (a failed start names its reason there).
    const TestBoxResponder& Boxes() const { return boxes_; }

private:
    static PageServer*& Current() {
        static PageServer* current = nullptr;
        return current;
    }
    static long Translate(long kind, const char* text, long* length, char* out,
                          unsigned char* info) {
        PageServer* s = Current();
        s->sentences_.emplace_back(text);
        const long st = s->client_->TranslateSimple(kind, text, length, out, info, 0);
        s->failures_ += st != 0;
        return st;
    }
    static long Info(long* length, char* out, unsigned char* info) {
        PageServer* s = Current();
        const long st = s->client_->GetInfo(length, out, info);
        s->failures_ += st != 0;
        return st;
    }

    CWinApp app_{"CompaVerbant/ej"};
    TestBoxResponder boxes_;
    std::unique_ptr<Transrv> client_;
    bool ready_ = false;
    std::vector<std::string> sentences_;
    int failures_ = 0;
};
