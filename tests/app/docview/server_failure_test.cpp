// A translation server that fails on its way, or goes, leaves the document
// usable and closable: files still open and save, and text goes in and out.
#include <filesystem>

#include "platform/ole/oleauto.h"
#include "tests/app/docview/docview_env.h"

namespace {

// The file is saved in SetUp, before any failure is scripted or the server goes. Both tests then
// take the document through the same round of work.
class ServerFailureTest : public DocviewTest {
protected:
    void SetUp() override {
        DocviewTest::SetUp();
        StartServer();
        MakeDocument();
        Fill({{"一。", "One."}, {"二。", "Two."}});
        saved = dir.file("saved.jtw");
        ASSERT_EQ(pane->WriteTranslationFile(saved.c_str(), 0, 9999), 0);
    }
    // Opens, edits, saves, exports and starts a new document.
    void UseTheDocument(const char* name) {
        ASSERT_NE(app.OpenDocumentFile(saved.c_str()), nullptr) << name;
        EXPECT_EQ(Text(2, 1), "Two.") << name;
        pane->SetSentenceText(1, "Uno.", 1);
        const std::string copy = dir.file(std::string(name) + ".jtw");
        EXPECT_TRUE(doc->DoSave(copy.c_str())) << name;
        EXPECT_FALSE(doc->IsModified()) << name;
        ASSERT_EQ(doc->TranOpen(1, 0, "client"), TRAN_OK);
        long status = 99;
        BSTR text = doc->TranGet(0, &status, "");
        // The BSTR carries plain bytes here and not wide characters, hence the cast.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(text)), "Uno.\r\nTwo.\r\n") << name;
        SysFreeString(text);
        doc->TranClose();
        ASSERT_NE(app.OpenDocumentFile(nullptr), nullptr) << name;
        EXPECT_TRUE(pane->IsEmpty()) << name;
        // A file kind left forced would carry over to the next round's opening.
        g_settings.forcedFileKind = 0;
    }
    std::string saved;
};

TEST_F(ServerFailureTest, CallsThatFailOnTheirWayLeaveTheDocumentWorking) {
    for (HRESULT failure : {RPC_E_TIMEOUT, RPC_E_DISCONNECTED, RPC_E_INVALID_DATA}) {
        {
            std::lock_guard guard(fake.lock());
            fake.failures = {{TRN_SET_MODE, failure}, {TRN_SET_DICT_NAME, failure}};
        }
        // The low 16 bits give each round its own file name: RPC_E_TIMEOUT, 0x8001011F, makes
        // "failure287".
        UseTheDocument(("failure" + std::to_string(failure & 0xFFFF)).c_str());
    }
    // One call for each of the three failures shows that the failing call was really made.
    EXPECT_EQ(fake.Calls(TRN_SET_MODE).size(), 3u);
}

TEST_F(ServerFailureTest, AServerThatHasGoneLeavesTheDocumentWorkingAndClosable) {
    server.reset();
    UseTheDocument("gone");
    doc->OnCloseDocument();
    // The closed document is destroyed, so the teardown must not find the old pointer.
    doc = nullptr;
}

}  // namespace
