// The registration dialog run headless: the part of speech and class from
// the headword, the English forms from the server, the lines it builds, its
// refusals and the deletion.
#include "dictools/dialogs/dic_regist_dlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dictools/diccode/real_codes.h"
#include "dictools/dicedit/dic_entry_editor.h"
#include "dictools/dicedit/fake_dic_server.h"
#include "dictools/dicentry/dic_entry.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/test_responder.h"
#include "platform/win/window.h"
#include "support/entry_lines.h"

namespace {

// The buffer starts out zeroed, so if no text is written, as with nothing selected, the result is
// an empty string.
std::string item_text(HWND d, int id, LRESULT index) {
    char buf[256] = {};
    SendDlgItemMessage(d, id, CB_GETLBTEXT, static_cast<WPARAM>(index),
                       reinterpret_cast<LPARAM>(buf));
    return buf;
}

std::vector<std::string> items(HWND d, int id) {
    std::vector<std::string> out;
    for (LRESULT i = 0; i < SendDlgItemMessage(d, id, CB_GETCOUNT, 0, 0); ++i)
        out.push_back(item_text(d, id, i));
    return out;
}

std::string selected(HWND d, int id) {
    return item_text(d, id, SendDlgItemMessage(d, id, CB_GETCURSEL, 0, 0));
}

// Sends the dialog the notice an edit field gives when it loses the focus. The dialog fills the
// dependent fields on this notice, so a test that types a headword or translation and wants those
// fields has to call it next.
void leave(HWND d, int id) {
    SendMessage(d, WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS),
                reinterpret_cast<LPARAM>(GetDlgItem(d, id)));
}

void type(HWND d, int id, const char* text) {
    ControlType(GetDlgItem(d, id), text);
}

class DicRegist : public ::testing::Test {
protected:
    void SetUp() override {
        load_real_codes();
        // Receives the line of a resource error, which the failure message prints.
        int line = 0;
        ASSERT_EQ(app_.resources().Load(SUITE_SOURCE_DIR "/jedesk/res/jedesk.rct", &line), ST_OK)
            << line;
        ASSERT_EQ(app_.strings().Load(SUITE_SOURCE_DIR "/jedesk/res/jedesk.str"), ST_OK);
    }
    void TearDown() override { FreeDicCodes(); }

    // Runs the dialog with `drive` as the person in front of it.
    INT_PTR run(CDicRegistDlg& dlg, std::function<void(HWND)> drive) {
        responder_.ScriptDialog([drive](HWND d, UINT) { drive(d); });
        return dlg.DoModal();
    }

    CWinApp app_{"dicregist"};
    TestResponder responder_;
    FakeDicServer server_;
};

// The ending of the headword selects the part of speech, fills the class list and picks one class.
// 食べる could be either of two verb classes and 一段 is preselected; 静かな is taken as an adjectival
// noun.
TEST_F(DicRegist, HeadwordChoosesPartOfSpeechAndClass) {
    struct Case {
        const char* headword;
        std::string pos, conjClass;
        std::vector<std::string> classes;
    } cases[] = {
        {"食べる", "動詞", "一段", {"一段", "ラ行五段"}},
        {"静かな", "形容動詞", "形動な", {"無活用", "形動な"}},
    };
    for (const auto& c : cases) {
        CDicRegistDlg dlg(&server_);
        EXPECT_EQ(run(dlg,
                      [&](HWND d) {
                          // Typing alone doesn't start the analysis; leaving the field does.
                          type(d, 1027, c.headword);
                          leave(d, 1027);
                          EXPECT_EQ(selected(d, 1080), c.pos) << c.headword;
                          EXPECT_EQ(items(d, 1130), c.classes) << c.headword;
                          EXPECT_EQ(selected(d, 1130), c.conjClass) << c.headword;
                          ControlClick(GetDlgItem(d, IDCANCEL));
                      }),
                  IDCANCEL);
    }
    EXPECT_TRUE(responder_.boxes().empty());
}

// A caller may cut a headword by bytes. The lone lead byte 0x82 at the end is dropped when the
// field is filled, leaving two whole characters.
TEST_F(DicRegist, HeadwordCutInACharacterLosesTheLoneByte) {
    CDicRegistDlg dlg(&server_);
    dlg.headword = std::string("食べ") + "\x82";
    run(dlg, [](HWND d) {
        EXPECT_EQ(GetDlgItemString(d, 1027), "食べ");
        ControlClick(GetDlgItem(d, IDCANCEL));
    });
}

TEST_F(DicRegist, VerbWithComplementIsRegistered) {
    // The server's list of English forms, separated by NULs. The length is spelled out because a
    // plain C string would end after "give"; the status below is the number of forms.
    server_.conjList = std::string("give\0 gave \0 given \0 giving \0 gives \0", 38);
    server_.conjStatus = 5;
    CDicRegistDlg dlg(&server_);
    dlg.headword = "諦める";
    dlg.posIndex = 1;
    std::string text;
    EXPECT_EQ(run(dlg,
                  [&](HWND d) {
                      // The server supplies the forms of "give" alone. The dialog puts the rest of
                      // the phrase back, so the past form reads "gave up".
                      type(d, 1023, "give up");
                      leave(d, 1023);
                      EXPECT_EQ(GetDlgItemString(d, 1030), "gave up");
                      EXPECT_EQ(GetDlgItemString(d, 1043), "gives up");
                      ControlChoose(GetDlgItem(d, 1131), 1);  // ～が ～を
                      ControlClick(GetDlgItem(d, 1001));      // slot 1: 人
                      // Taken before OK, while the dialog's fields still exist.
                      text = dlg.BuildEntryText();
                      ControlClick(GetDlgItem(d, IDOK));
                  }),
              IDOK);
    // The choice of pattern sets the particles が and を, and the click adds HUM to the first slot.
    // In the translation just the first word gets /V/, since "up" isn't inflected.
    EXPECT_EQ(text,
              "*\"諦める\"/V/UL/\r\n  + 1/HUM/が 2/CON/ABS/を\r\n    = 1 \"give\"/V/ \"up\" 2\r\n");
    DicEntry* e = dentry_new();
    // Reads back what OK stored, to show that the text above was accepted as an entry. The quotes
    // of the built text are gone in this form.
    ASSERT_EQ(dentry_load_image(e, server_.entries["諦める"].data(), dentry::kImageSize), ST_OK);
    std::string line;
    ASSERT_EQ(dentry_format_translation(e, 0, 0, 0, line), 1);
    EXPECT_EQ(line, "= 1 give/V/ up 2");
    dentry_free(e);
}

TEST_F(DicRegist, NounWithChangedPlural) {
    // Two forms this time, the word and the regular plural that the test then replaces.
    server_.conjList = std::string("child\0 childs \0", 15);
    server_.conjStatus = 2;
    CDicRegistDlg dlg(&server_);
    dlg.headword = "子供";
    dlg.posIndex = 0;
    std::string text;
    run(dlg, [&](HWND d) {
        type(d, 1023, "child");
        leave(d, 1023);
        // The plural is filled in even though its field can't be edited yet.
        EXPECT_EQ(GetDlgItemString(d, 1030), "childs");
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 1030)));  // uncountable at first
        // Marks the noun as countable, which opens the plural field and accounts for the /C/ in
        // the text below.
        ControlClick(GetDlgItem(d, 1009));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 1030)));
        type(d, 1030, "children");
        text = dlg.BuildEntryText();
        ControlClick(GetDlgItem(d, IDCANCEL));
    });
    // Because the typed plural differs from the server's "childs", it is written out as
    // IT="children".
    EXPECT_EQ(text, "*\"子供\"/N/\r\n  + $/HUM/\r\n    = \"child\"/N/IT=\"children\"/C/\r\n");
}

TEST_F(DicRegist, RefusedTranslationsAndPatterns) {
    // An entry whose verb head already holds 99 patterns.
    std::vector<std::string> lines = {"*食べる/V/UL/"};
    // Fills up to 100 lines: the head and 99 equal patterns, the most an entry may hold.
    lines.resize(100, "+ 1/が");
    server_.entries["食べる"] = entry_image(lines);
    // Kept to show at the end that no refusal changed the stored entry.
    const std::string before = server_.entries["食べる"];
    // The first three translations fail on their own text: full-width characters, half-width
    // katakana, nothing at all. "eat" is acceptable and gets as far as the limit of 99 patterns.
    struct Case {
        const char* translation;
        std::string message;
    } cases[] = {
        {"食べ",
         "訳語に全角文字が含まれています。\n訳語は半角文字(カナ以外)のみで記述してください。"},
        {"ｱ", "半角カナが使われています。\n辞書登録では半角カナは使えません。"},
        {"", "訳語が入力されていません。"},
        {"eat", "構文パターンは１つの日本語の見出し語につき、最大 99 個までしか登録できません。"},
    };
    for (const auto& c : cases) {
        CDicRegistDlg dlg(&server_);
        dlg.headword = "食べる";
        dlg.posIndex = 1;
        // Boxes add up over the cases, so each counts from where the one before left off.
        const std::size_t shown = responder_.boxes().size();
        EXPECT_EQ(run(dlg,
                      [&](HWND d) {
                          type(d, 1023, c.translation);
                          ControlClick(GetDlgItem(d, IDOK));
                          ASSERT_EQ(responder_.boxes().size(), shown + 1) << c.translation;
                          EXPECT_EQ(responder_.boxes().back().text, c.message);
                          ControlClick(GetDlgItem(d, IDCANCEL));  // the dialog stayed open
                      }),
                  IDCANCEL);
    }
    EXPECT_EQ(server_.entries["食べる"], before);
}

TEST_F(DicRegist, DeletionAsksFirst) {
    server_.entries["猫"] = "image";
    CDicRegistDlg dlg(&server_);
    dlg.headword = "猫";
    // Answers are used in order: the first question gets No, the second Yes.
    responder_.Script({IDNO, IDYES});
    EXPECT_EQ(run(dlg,
                  [&](HWND d) {
                      // After No the entry is still there and the dialog stays open for another
                      // try.
                      ControlClick(GetDlgItem(d, 1135));
                      EXPECT_EQ(server_.entries.count("猫"), 1u);
                      // Yes deletes the entry and closes the dialog by itself with IDOK, so the
                      // script needs no further click.
                      ControlClick(GetDlgItem(d, 1135));
                  }),
              IDOK);
    EXPECT_EQ(server_.entries.count("猫"), 0u);
    ASSERT_EQ(responder_.boxes().size(), 2u);
    EXPECT_EQ(responder_.boxes()[0].text,
              "見出し語 猫 をユーザ辞書より削除します\nよろしいですか？");
}

}  // namespace
