// The batch with jedesk's translation run against the scriptable server:
// the outputs hold the server's translations, and nothing is written for a
// file whose run cannot lock the engine or ends with an error, while the
// batch goes on with the next file.
#include <filesystem>

#include "app/docview/batch_dlg.h"
#include "app/res/resource.h"
#include "tests/app/docview/docview_env.h"

namespace {

class BatchRunTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        StartServer();
        app.SetRegistryKey("Zenk");
        MakeDocument();
        ASSERT_EQ(client->SetClientWnd(app.m_pMainWnd->m_hWnd), 0);
        write_file(dir.file("a.txt"), "一。\r\n二。\r\n");
        write_file(dir.file("b.txt"), "三。\r\n");
    }
    void Batch() {
        responder.ScriptFileDialog([this](OPENFILENAME& ofn) {
            SendMessage(GetDlgItem(ofn.hwndCustom, IDC_BATCH_TEXT), BM_SETCHECK, 1, 0);
            ofn.files = {dir.file("b.txt"), dir.file("a.txt")};
            return TRUE;
        });
        view->SendMessage(WM_COMMAND, ID_BATCH_TRANSLATE, 0);
        Pump();
    }
    // The outputs written, with their contents.
    std::map<std::string, std::string> Outputs() {
        std::map<std::string, std::string> outputs;
        for (const char* name : {"a_e.txt", "a.jtw", "b_e.txt", "b.jtw"})
            if (std::filesystem::exists(dir.file(name)))
                outputs[name] = name[1] == '_' ? read_file(dir.file(name)) : "";
        return outputs;
    }
};

TEST_F(BatchRunTest, OnlyARunThatWentThroughWritesItsOutputs) {
    using Outputs_ = std::map<std::string, std::string>;
    struct Case {
        const char* name;
        std::function<void(CFakeTrnSrv&)> script;
        Outputs_ outputs;
    };
    const Case cases[] = {
        {"translated", [](CFakeTrnSrv&) {},
         Outputs_{{"a.jtw", ""},
                  {"a_e.txt", "[一。]\r\n[二。]\r\n\r\n"},
                  {"b.jtw", ""},
                  {"b_e.txt", "[三。]\r\n\r\n"}}},
        {"lock refused", [](CFakeTrnSrv& f) { f.statuses[TRN_LOCK] = -104; }, Outputs_{}},
        {"an error ends the run",
         [](CFakeTrnSrv& f) {
             f.sentences["二。"] = {-1002, ""};
         },
         Outputs_{{"b.jtw", ""}, {"b_e.txt", "[三。]\r\n\r\n"}}},
    };
    for (const Case& c : cases) {
        for (const auto& [name, content] : Outputs())
            std::filesystem::remove(dir.file(name));
        {
            std::lock_guard guard(fake.lock());
            fake.statuses.clear();
            fake.sentences.clear();
            c.script(fake);
        }
        responder.Script({});
        Batch();
        EXPECT_EQ(Outputs(), c.outputs) << c.name;
        EXPECT_EQ(view->runMode, RUN_IDLE) << c.name;
        EXPECT_EQ(view->batchBusy, 0) << c.name;
    }
}

}  // namespace
