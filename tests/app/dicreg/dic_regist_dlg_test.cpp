// ejdesk's registration dialog run headless against the scriptable server:
// the rows of forms by part of speech, the entry lines it sends, its
// refusals (nothing sent), and the deletion's questions and answers.
#include "app/dicreg/dic_regist_dlg_ej.h"

#include <string>
#include <vector>

#include "tests/app/dicreg/dicreg_fixture.h"

namespace {

// Row r pairs the label 1019 + r with the edit 1002 + r, and the part of speech decides how many
// rows show: one for 0, four for 1, two for 2 and 3. The value -1 gives the same row as 0. For a
// phrase only the verb is inflected: "give up" becomes "gave up".
TEST_F(RegistDlgEj, RowsAndFormsFollowThePartOfSpeech) {
    struct Case {
        const char* headword;
        int pos;
        std::vector<std::string> labels;  // 1019-1022, empty for a hidden row
        std::vector<std::string> edits;   // 1002-1005
    } cases[] = {
        {"child", 0, {"複数形", "", "", ""}, {"children", "", "", ""}},
        {"book", -1, {"複数形", "", "", ""}, {"books", "", "", ""}},
        {"go", 1, {"過去形", "過去分詞形", "進行形", "三単現"}, {"went", "gone", "going", "goes"}},
        {"give up",
         1,
         {"過去形", "過去分詞形", "進行形", "三単現"},
         {"gave up", "given up", "giving up", "gives up"}},
        {"stop",
         1,
         {"過去形", "過去分詞形", "進行形", "三単現"},
         {"stopped", "stopped", "stopping", "stops"}},
        {"good", 2, {"比較級", "最上級", "", ""}, {"better", "best", "", ""}},
        {"happy", 3, {"比較級", "最上級", "", ""}, {"happier", "happiest", "", ""}},
    };
    for (const Case& c : cases) {
        Run(c.headword, c.pos, [&](HWND d) {
            for (int r = 0; r < 4; ++r) {
                EXPECT_EQ(Text(d, 1019 + r), c.labels[r]) << c.headword << r;
                EXPECT_EQ(Shown(d, 1019 + r), !c.labels[r].empty()) << c.headword << r;
                EXPECT_EQ(Shown(d, 1002 + r), !c.labels[r].empty()) << c.headword << r;
                // A hidden edit must be empty as well as invisible, or an old form could remain in
                // it.
                EXPECT_EQ(Text(d, 1002 + r), c.edits[r]) << c.headword << r;
            }
            EXPECT_FALSE(Shown(d, 1067));
            ControlClick(GetDlgItem(d, IDCANCEL));
        });
    }
    // Choosing another part of speech and leaving a changed headword
    // propose the forms again.
    Run("go", 0, [&](HWND d) {
        // The same headword gives other forms by part of speech: "goes" is the plural here, and
        // "went" takes its place once 1 is chosen.
        EXPECT_EQ(Text(d, 1002), "goes");
        ControlChoose(GetDlgItem(d, 1018), 1);
        EXPECT_EQ(Text(d, 1002), "went");
        ControlType(GetDlgItem(d, 1000), "child");
        // Typing the headword is followed by a kill-focus message sent by hand, as that is what
        // brings the new proposal. The part of speech is still 1, so "child" is inflected as a
        // regular verb and gives "childed".
        SendMessage(d, WM_COMMAND, MAKEWPARAM(1000, EN_KILLFOCUS),
                    reinterpret_cast<LPARAM>(GetDlgItem(d, 1000)));
        EXPECT_EQ(Text(d, 1002), "childed");
        ControlClick(GetDlgItem(d, IDCANCEL));
    });
    EXPECT_TRUE(SetDicts().empty());
}

// The line depends on the forms left in the edits. Regular ones as proposed are written as "*",
// and cleared ones leave only the part of speech, as in "book(n)". Irregular ones give a code with
// one digit for each row, and the forms where it has a 9: "go" has 9900, so "went" and "gone" are
// written and "going" and "goes" are not. Blanks around the headword are removed.
TEST_F(RegistDlgEj, RegistrationSendsTheEntryLine) {
    struct Case {
        const char* headword;
        int pos;
        std::vector<std::pair<int, const char*>> typed;  // edit, text
        const char* line;
    } cases[] = {
        {"book", 0, {{1001, "本"}}, "book(n,*):本"},
        {"book", 0, {{1001, "本"}, {1002, ""}}, "book(n):本"},
        {"child", 0, {{1001, "子供"}}, "child(n,9,children):子供"},
        {"go", 1, {{1001, "行く"}}, "go(v,9900,went,gone):行く"},
        {"walk", 1, {{1001, "歩く"}}, "walk(v,*):歩く"},
        {"good", 2, {{1001, "良い"}}, "good(a,99,better,best):良い"},
        {"big", 2, {{1001, "大きい"}, {1002, ""}, {1003, ""}}, "big(a):大きい"},
        {"  give up ", 1, {{1001, "諦める"}}, "give up(v,9900,gave up,given up):諦める"},
    };
    for (const Case& c : cases) {
        const std::size_t before = SetDicts().size();
        EXPECT_EQ(Run(c.headword, c.pos,
                      [&](HWND d) {
                          // Typed after the dialog has proposed its forms, so an empty text for
                          // 1002 or 1003 clears a proposal.
                          for (const auto& [id, text] : c.typed)
                              ControlType(GetDlgItem(d, id), text);
                          ControlClick(GetDlgItem(d, IDOK));
                      }),
                  IDOK)
            << c.line;
        ASSERT_EQ(SetDicts().size(), before + 1) << c.line;
        const FakeCall call = SetDicts().back();
        const std::string line(c.line);
        // The headword argument must equal the part of the line before the bracket.
        EXPECT_EQ(call.args[1].bytes.c_str(), line.substr(0, line.find('('))) << c.line;
        // The edit dialog passes 1 here, because its text replaces the entry.
        EXPECT_EQ(call.args[3].number, 0) << c.line;  // joins the headword's entry
        // The zeroed buffer: the line and nothing but zeros behind it.
        const std::string& sent = call.args[2].bytes;
        // The recorded argument is the whole buffer, longer than the line, so its front and its
        // tail are compared separately. The assertion makes sure that the line's length lies
        // within it.
        ASSERT_GE(sent.size(), line.size()) << c.line;
        EXPECT_EQ(sent.substr(0, line.size()), line);
        EXPECT_EQ(sent.find_first_not_of('\0', line.size()), std::string::npos) << c.line;
    }
    EXPECT_TRUE(responder_.boxes().empty());
}

// Each case gives exactly one box and leaves the dialog open. The first ones are caught before the
// server is asked; `jp61` is 61 characters but 122 bytes.
TEST_F(RegistDlgEj, RefusalsSendNothingAndKeepTheDialog) {
    const std::string jp61 = [] {
        std::string s;
        for (int i = 0; i < 61; ++i)
            s += "語";
        return s;
    }();
    struct Case {
        std::string headword, translation;
        bool control;
        long serverStatus;
        std::string box;
    } cases[] = {
        {"book", "", false, 0, "訳語が入力されていません。"},
        {"   ", "本", false, 0, "見出し語が入力されていません。"},
        {std::string(61, 'a'), "本", false, 0, "60文字以上は切り捨てられます。"},
        {"book", jp61, false, 0, "60文字以上は切り捨てられます。"},
        {"book", "ﾎﾝ", false, 0, "半角カナが使われています。\n辞書登録では半角カナは使えません。"},
        {"book", "本", true, 0, "book(n,*):本"},
        {"book", "本", false, ST_ENTRY_POS, "品詞の記述がまちがっています。"},
    };
    for (const Case& c : cases) {
        {
            std::lock_guard guard(fake_.lock());
            fake_.statuses[TRN_SET_DICT] = c.serverStatus;
        }
        const std::size_t boxes = responder_.boxes().size();
        const std::size_t sent = SetDicts().size();
        EXPECT_EQ(Run(c.headword, 0,
                      [&](HWND d) {
                          ControlType(GetDlgItem(d, 1001), c.translation.c_str());
                          // With Ctrl held, OK shows the entry line in a box instead of sending
                          // it. The key is released straight after the click so that it cannot
                          // affect the cases that follow.
                          SetKeyDown(VK_CONTROL, c.control);
                          ControlClick(GetDlgItem(d, IDOK));
                          SetKeyDown(VK_CONTROL, false);
                          EXPECT_TRUE(IsWindowVisible(d)) << c.box;
                          ControlClick(GetDlgItem(d, IDCANCEL));
                      }),
                  IDCANCEL)
            << c.box;
        ASSERT_EQ(responder_.boxes().size(), boxes + 1) << c.box;
        EXPECT_EQ(responder_.boxes().back().text, c.box);
        // Only the refusal by the server itself counts as a call; the dialog's own checks stop
        // before sending.
        EXPECT_EQ(SetDicts().size(), sent + (c.serverStatus != 0 ? 1 : 0)) << c.box;
    }
}

// An empty headword is refused before the question is asked. IDNO is answered with a notice and
// sends nothing. After IDYES the server's status chooses the last box, and the call is counted
// even when the entry was missing.
TEST_F(RegistDlgEj, Deletion) {
    struct Case {
        const char* headword;
        int answer;  // to the question
        long status;
        std::vector<std::string> boxes;
        bool sent;
    } cases[] = {
        {"", IDYES, 0, {"見出し語が入力されていません。"}, false},
        {"book",
         IDNO,
         0,
         {"見出し語 book をユーザ辞書より削除します\nよろしいですか？",
          "見出し語のユーザ辞書削除はキャンセルされました。"},
         false},
        {"book",
         IDYES,
         ST_RESERVED_MISSING,
         {"見出し語 book をユーザ辞書より削除します\nよろしいですか？",
          "book は登録されていません。"},
         true},
        {"book",
         IDYES,
         0,
         {"見出し語 book をユーザ辞書より削除します\nよろしいですか？",
          "見出し語 book をユーザ辞書より削除しました。"},
         true},
    };
    for (const Case& c : cases) {
        {
            std::lock_guard guard(fake_.lock());
            fake_.statuses[TRN_DEL_DICT] = c.status;
        }
        const std::size_t boxes = responder_.boxes().size();
        const std::size_t calls = fake_.Calls(TRN_DEL_DICT).size();
        responder_.Script({c.answer});
        EXPECT_EQ(Run(c.headword, 0,
                      [&](HWND d) {
                          ControlClick(GetDlgItem(d, 1068));
                          // The dialog stays open after a deletion too, successful or not, so
                          // Cancel has to end it.
                          EXPECT_TRUE(IsWindowVisible(d));
                          ControlClick(GetDlgItem(d, IDCANCEL));
                      }),
                  IDCANCEL);
        // Collects this case's boxes in the order shown, the question before its outcome.
        std::vector<std::string> shown;
        for (std::size_t i = boxes; i < responder_.boxes().size(); ++i)
            shown.push_back(responder_.boxes()[i].text);
        EXPECT_EQ(shown, c.boxes) << c.headword << c.status;
        const std::vector<FakeCall> dels = fake_.Calls(TRN_DEL_DICT);
        // Stops the test when no call was recorded, because back() on an empty list would be
        // undefined.
        ASSERT_EQ(dels.size(), calls + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(dels.back().args[1].bytes.c_str(), std::string(c.headword));
        }
        // Drops any answer left in the script, so that it cannot reply to a question of the next
        // case.
        responder_.Script({});
    }
}

// The limit is 60 bytes, but a double-byte character that starts at byte 60 is kept whole: 59
// letters and 語 are 61 bytes and count as uncut. With an "x" behind it only the "x" goes. A lead
// byte without its trail byte is removed even below the limit, and that counts as a cut.
TEST(RegistDlgEjHeadword, ASelectionIsCutAtACharacter) {
    struct Case {
        std::string in, out;
        bool cut;
    } cases[] = {
        {std::string(60, 'a'), std::string(60, 'a'), false},
        {std::string(61, 'a'), std::string(60, 'a'), true},
        {std::string(59, 'a') + "語x", std::string(59, 'a') + "語", true},
        {std::string(59, 'a') + "語", std::string(59, 'a') + "語", false},
        {std::string(58, 'a') + "\x8c", std::string(58, 'a'), true},  // a lone lead byte
    };
    // A copy for each case, because CutHeadword shortens its argument in place.
    for (Case c : cases) {
        EXPECT_EQ(CDicRegistDlgEj::CutHeadword(c.in), c.cut) << c.out;
        EXPECT_EQ(c.in, c.out);
    }
}

}  // namespace
