// ejdesk's look-up dialogs with the real morvsrv: a word registered in a
// writable user dictionary through the server client's dictionary call is
// shown by the look-up dialog; a common word is shown by the published
// dictionary dialog from the bundled dictionaries.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/docview/morv_doc.h"
#include "app/docview/morv_view.h"
#include "app/docview/view_dicts.h"
#include "app/trnsrv/transrv.h"
#include "ejdesk/ejdesk_app.h"
#include "platform/win/dialog.h"
#include "support/staged_editor_test.h"

namespace {

constexpr UINT kDictLookupCommand = 32799;
constexpr int kLookupResult = 1004;

class EjdeskLookup : public StagedEditorTest<CEjdeskApp> {
protected:
    EjdeskLookup() : StagedEditorTest(kEjdeskUnderTest) {}

    // The look-up dialog's answer for `word` as the view's command shows it.
    std::string LookUp(const std::string& word) {
        g_dictLookupWord = word;
        view->SendMessage(WM_COMMAND, kDictLookupCommand, 0);
        CViewDictTools* tools = view->DictTools();
        if (tools == nullptr || !tools->lookup || tools->lookup->GetSafeHwnd() == nullptr)
            return "(no dialog)";
        return GetDlgItemString(tools->lookup->GetSafeHwnd(), kLookupResult);
    }
};

TEST_F(EjdeskLookup, ShowsUserAndPublishedDictionaryWords) {
    Start({});
    const std::size_t startBoxes = responder.boxes().size();
    Transrv* server = app->GetServerClient();
    ASSERT_NE(server, nullptr);
    // A writable user dictionary of the test's own, inside the program
    // folder (the only place the server lets a client name).
    const std::filesystem::path folder = std::filesystem::path(SUITE_STAGE_DIR) / "work" /
                                         ("lookup-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    struct Remove {
        std::filesystem::path path;
        ~Remove() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } remove{folder};
    const std::string user = (folder / "userdic").string();
    ASSERT_EQ(server->SetDictName(("\tS\tW" + user).c_str(), 1), 0);

    const std::string word = "glorbix";
    // morvsrv answers an unknown word with text, shown as it comes.
    EXPECT_EQ(LookUp(word), "この単語は登録されていません。");

    const std::string entry = "glorbix(n):グロービクス";
    long mode = 1;
    ASSERT_GE(
        server->SetDict(word.c_str(), static_cast<long>(entry.size() + 1), entry.c_str(), &mode),
        0);
    const std::string after = LookUp(word);
    EXPECT_NE(after.find("グロービクス"), std::string::npos) << after;

    // A half-width katakana headword is refused before the server.
    EXPECT_EQ(LookUp("ｸﾞﾛｰﾋﾞｸｽ"), "半角カナは見出し語に使用できません。");

    view->ShowRefDic("dog");
    CViewDictTools* tools = view->DictTools();
    ASSERT_NE(tools, nullptr);
    ASSERT_NE(tools->refDic, nullptr);
    const std::string published = GetDlgItemString(tools->refDic->GetSafeHwnd(), 1047);
    EXPECT_NE(published.find("◆ dog"), std::string::npos) << published;
    EXPECT_NE(published.find("犬"), std::string::npos) << published;
    // None of it asked anything of the user (the start may have, about the
    // stage's dictionaries).
    EXPECT_EQ(responder.boxes().size(), startBoxes);
}

}  // namespace
