// ejdesk end to end with the real morvsrv in its own process: started on an
// English text, translated whole, an equivalent changed through the server's
// word calls, saved as a translation file, quit, started again on the file
// with the same sentences, sides and options; the clipboard switches
// translating three lines and ending the program.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/docview/candidate_dlg.h"
#include "app/docview/candidate_dlg_ej.h"
#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "app/trnsrv/transrv.h"
#include "editor/textmodel/sentence_info.h"
#include "ejdesk/ejdesk_app.h"
#include "platform/mfc/app.h"
#include "platform/ole/driver.h"
#include "platform/reg/registry.h"
#include "platform/status.h"
#include "platform/win/clipboard.h"
#include "platform/win/input.h"
#include "platform/win/queue.h"
#include "platform/win/test_responder.h"
#include "server/trnproto/trnproto.h"
#include "support/staged_editor_test.h"
#include "support/temp_dir.h"

namespace {

constexpr char kSample[] = SUITE_SOURCE_DIR "/data/samples/readme.txt";

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Whether `text` (Shift-JIS) holds a double-byte character.
bool has_japanese(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    });
}

// Whether `text` holds a Latin letter outside double-byte characters.
bool has_latin(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC))
            ++i;
        else if (std::isalpha(b))
            return true;
    }
    return false;
}

// Writes a number of ejdesk's MODE group for the next start to read.
void set_mode_flag(const char* name, DWORD value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Zenk\\CompaVerbant/ej\\MODE", 0, nullptr,
                             0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
    RegCloseKey(key);
}

class EjdeskAccept : public StagedEditorTest<CEjdeskApp> {
protected:
    EjdeskAccept() : StagedEditorTest(kEjdeskUnderTest) {}

    // The translate-all command from the first sentence.
    bool TranslateAll() {
        pane->ClearSelection();
        pane->SetCaretPos(1, 1, 0);
        view->OnTranslateAll();
        return Loop([this] { return !view->RunActive(); });
    }
    Pairs Sentences() {
        Pairs out;
        for (uint32_t k = 1; k <= pane->GetSentenceCount(); ++k)
            out.emplace_back(Text(k, 0), Text(k, 1));
        return out;
    }
    // The equivalents the server offers for the word at `position` of the
    // sentence's source side (empty when it links none).
    std::vector<std::string> Equivalents(uint32_t sentence, int position) {
        pane->SetCaretPos(sentence, position, 0);
        view->OnWordCorrespond();
        if (view->words.wordHandle < 0)
            return {};
        std::vector<char> list(10240);
        long length = long(list.size());
        const long count =
            app->GetServerClient()->GetWord(view->words.wordHandle, &length, list.data());
        return SplitServerList(list.data(), length, count);
    }
    // The message boxes shown, one a line.
    std::string Boxes() const {
        std::string texts;
        for (const MessageBoxRequest& b : responder.boxes())
            texts += b.text + "\n";
        return texts;
    }
    static void PutClipboard(const std::string& text) {
        OpenClipboard(nullptr);
        EmptyClipboard();
        SetClipboardData(CF_TEXT, text.c_str(), text.size() + 1);
        CloseClipboard();
    }
    static std::string ClipboardText() {
        std::string data;
        OpenClipboard(nullptr);
        GetClipboardData(CF_TEXT, &data);
        CloseClipboard();
        return data.substr(0, data.find('\0'));
    }
};

TEST_F(EjdeskAccept, TranslateChangeAnEquivalentSaveQuitAndReopen) {
    const std::string text = dir.file("readme.txt");
    std::filesystem::copy_file(kSample, text);
    // The polite style, which the translation file keeps in its options.
    set_mode_flag(kEjModeFlags[EjTranslationMode::DESUMASU].name, 1);
    Start({"/NO", text});
    // The start may say that the user's dictionaries are not there yet;
    // nothing after it shows a box.
    const size_t startBoxes = responder.boxes().size();
    const std::string mode = g_settings.BuildModeString();
    EXPECT_NE(mode.substr(0, mode.find('/')).find('D'), std::string::npos) << mode;
    // Nine English sentences over two paragraphs, wrapped lines joined.
    std::vector<std::string> sources;
    for (const auto& [source, translation] : Sentences())
        if (!source.empty())
            sources.push_back(source);
    ASSERT_EQ(sources.size(), 9u);
    EXPECT_EQ(sources[0], "This program translates English text.");
    EXPECT_EQ(sources[5], "The program checks the spelling of each word.");

    ASSERT_TRUE(TranslateAll());
    bool polite = false;
    for (const auto& [source, translation] : Sentences()) {
        if (source.empty())
            continue;
        EXPECT_TRUE(has_japanese(translation)) << source << " -> " << translation;
        polite = polite || translation.find("ます") != std::string::npos;
    }
    EXPECT_TRUE(polite);
    EXPECT_EQ(responder.boxes().size(), startBoxes) << Boxes();

    // An equivalent changed from the candidate popup: the first source word
    // of a sentence with two equivalents or more.
    uint32_t sentence = 0;
    int position = 0;
    std::vector<std::string> equivalents;
    for (uint32_t k = 1; k <= pane->GetSentenceCount() && equivalents.size() < 2; ++k) {
        const int length = int(Text(k, 0).size());
        for (int p = 1; p <= length && equivalents.size() < 2; ++p) {
            equivalents = Equivalents(k, p);
            sentence = k;
            position = p;
        }
    }
    ASSERT_GE(equivalents.size(), 2u) << "no word with two equivalents";
    const std::string before = Text(sentence, 1);
    pane->SetCaretPos(sentence, position, 0);
    responder.ScriptDialog([](HWND d, UINT) {
        auto* list = dynamic_cast<CCandidateDlgEj*>(CWnd::FromHandlePermanent(d));
        ASSERT_NE(list, nullptr);
        // Not learned (the server's learning stays as the program folder
        // has it): the sentence is locked instead.
        list->learn = 0;
        list->chosen = 1;
        list->extraCode = 0;
        list->EndDialog(IDOK);
    });
    view->SendMessage(WM_COMMAND, ID_WORD_CHANGE, 0);
    Pump();
    const std::string after = Text(sentence, 1);
    EXPECT_NE(after, before);
    EXPECT_NE(after.find(equivalents[1]), std::string::npos) << after;
    EXPECT_EQ(pane->GetSentenceInfo(sentence) & SI_LOCK, SI_LOCK);

    // A plain save writes the translation file beside the text, with
    // ejdesk's extension.
    const std::string saved = dir.file("readme.etw");
    ASSERT_EQ(app->GetDocument()->GetPathName(), saved);
    ASSERT_TRUE(app->GetDocument()->DoFileSave());
    ASSERT_TRUE(std::filesystem::exists(saved));
    const Pairs first = Sentences();
    Quit();

    // The options the user has now are not those the file was saved with.
    set_mode_flag(kEjModeFlags[EjTranslationMode::DESUMASU].name, 0);
    Start({"/NO", saved});
    EXPECT_EQ(Sentences(), first);
    EXPECT_EQ(g_settings.BuildModeString(), mode);
    // The file's dictionary list is applied too, with the same boxes.
    for (const MessageBoxRequest& b : responder.boxes())
        EXPECT_NE(b.text.find("辞書"), std::string::npos) << b.text;
}

TEST_F(EjdeskAccept, TheClipboardSwitchesTranslateThreeLinesAndEnd) {
    PutClipboard("The file was saved.\r\nOpen the window.\r\nThe program checks each word.\r\n");
    Start({"/NO", "/C", "/MC"});
    // The program ends by itself once the clipboard holds the translation.
    ASSERT_TRUE(Loop([] { return false; }, 120000)) << Boxes();
    const std::string result = ClipboardText();
    std::vector<std::string> lines;
    for (size_t at = 0; at < result.size();) {
        const size_t end = result.find("\r\n", at);
        lines.push_back(result.substr(at, end - at));
        at = end == std::string::npos ? result.size() : end + 2;
    }
    ASSERT_EQ(lines.size(), 3u) << result;
    for (const std::string& line : lines) {
        EXPECT_TRUE(has_japanese(line)) << line;
        EXPECT_FALSE(has_latin(line)) << line;
    }
}

}  // namespace
