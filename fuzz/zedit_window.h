// The editing window as the window targets drive it: a frame of five rows
// drawn on a recording surface holding a ZEdit of the editor pane's style,
// with a work file in this process's folder, the programs' message texts
// loaded and message boxes taking their default answers.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

#include "editor/variant/program_variant.h"
#include "editor/zedit/zedit.h"
#include "fuzz/support.h"
#include "platform/mfc/app.h"
#include "platform/win/gdi.h"
#include "platform/win/surface.h"

constexpr uint16_t kFuzzPaneStyle = 0x12FE;

class FuzzEditor : public ZEdit, private ZEditServerClient {
public:
    // `withWorkFile` gives the window a document, so that imports record
    // their gaps and tags in its work file.
    explicit FuzzEditor(bool withWorkFile, uint16_t style = kFuzzPaneStyle)
        : ZEdit(nullptr, 0, 0, 0, 0, 0), withWorkFile_(withWorkFile) {
        Setup();
        frame_.CreateEx(0, nullptr, "frame", WS_VISIBLE, RECT{0, 0, 237, 86}, nullptr, 0);
        SetWindowSurface(frame_.m_hWnd, &surface_);
        Create(&frame_, style, 0, 0, 0, 0);
    }
    ~FuzzEditor() override { DestroyWindow(); }

    ZEditServerClient* GetServerClient() override { return withWorkFile_ ? this : nullptr; }

    // The sides of the first sentences read back whole with their tags, as
    // the exports read them (a few: each read makes buffers of the longest
    // sentence), and the length of the whole text.
    void ReadBack() {
        char text[2048];
        for (uint32_t k = 1; k <= std::min<uint32_t>(GetSentenceCount(), 8); ++k)
            for (int side = 0; side < 2; ++side)
                GetSentenceText(k, text, sizeof text, side, 1);
        GetTextLength(0);
    }

private:
    int32_t DocumentNumber() const override { return 1; }

    // The application and the program folder, made once per process.
    static void Setup() {
        static CWinApp* app = [] {
            auto* made = new CWinApp("fuzz");
            made->SetMainWindow(true);
            made->strings().Load(std::string(SUITE_STAGE_DIR) + "/bin/jedesk.str");
            std::filesystem::create_directories(fuzz_dir() + "/work");
            editor_set_program_folder(fuzz_dir());
            set_program_variant(kJedeskVariant);
            return made;
        }();
        (void)app;
    }

    bool withWorkFile_;
    RecordingSurface surface_;
    CWnd frame_;
};
