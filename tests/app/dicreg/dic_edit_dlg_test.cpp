// ejdesk's dictionary edit dialog run headless against the scriptable
// server: the line check, the opening text, the keyword list, the refusals
// shown on the status line with the caret at the faulty line, and what is
// sent.
#include "app/dicreg/dic_edit_dlg_ej.h"

#include <string>
#include <vector>

#include "tests/app/dicreg/dicreg_fixture.h"

namespace {

// The headword runs up to the first "(", ":" or "|" that has no backslash before it, without the
// blanks around it. Backslashes stay in the answer, so "a\\(b" is returned as typed. Comment
// lines, blank lines and lines that begin with "(" are no error: they give ST_OK and an empty
// headword. The longest one allowed is 119 bytes; at 120 the status is ST_DM_HEADWORD_TOO_LONG,
// whichever character ends it.
TEST(EjEditLine, HeadwordOfALine) {
    struct Case {
        std::string line;
        int status;
        std::string headword;
    } cases[] = {
        {"book(n,*):本", ST_OK, "book"},
        {"  give up (v,*):諦める", ST_OK, "give up"},
        {"book:本", ST_OK, "book"},
        {"book", ST_OK, "book"},
        {"|book(n):本", ST_OK, ""},
        {"   | a comment", ST_OK, ""},
        {"", ST_OK, ""},
        {"(n):本", ST_OK, ""},
        {"a\\(b(n):x", ST_OK, "a\\(b"},
        {"a\\:b:x", ST_OK, "a\\:b"},
        {"book|(n):本", ST_OK, "book"},
        {"bo\\|ok(n):本", ST_OK, "bo\\|ok"},
        // The trail byte of 表 is a backslash's byte: it escapes nothing.
        {"表(n):table", ST_OK, "表"},
        {std::string(119, 'a') + "(n):x", ST_OK, std::string(119, 'a')},
        {std::string(120, 'a') + "(n):x", ST_DM_HEADWORD_TOO_LONG, ""},
        {std::string(130, 'a') + "(n):x", ST_DM_HEADWORD_TOO_LONG, ""},
        {std::string(130, 'a') + "|(n):x", ST_DM_HEADWORD_TOO_LONG, ""},
    };
    for (const Case& c : cases) {
        // A value that no case expects, so a line without a headword passes only if the function
        // really writes the empty string.
        std::string head = "unchanged";
        EXPECT_EQ(ej_edit_line_headword(c.line, &head), c.status) << c.line;
        // After an error nothing is checked about the output, so callers must not use it.
        if (c.status == ST_OK) {
            EXPECT_EQ(head, c.headword) << c.line;
        }
    }
}

// Tabs become one blank and a full-width blank becomes two, which keeps the byte count; half-width
// kana become full-width. Blanks at both ends go, full-width ones included, so a line made of them
// alone comes out empty.
TEST(EjEditLine, Normalised) {
    EXPECT_EQ(ej_edit_normalise_line("\t book(n):ﾎﾝ\t "), "book(n):ホン");
    EXPECT_EQ(ej_edit_normalise_line("a　b\tc"), "a  b c");
    EXPECT_EQ(ej_edit_normalise_line("　　"), "");
}

class EditDlgEj : public RegistDlgEj {
protected:
    // By default the dialog opens without an entry from the server. A test that wants one has to
    // set the status back to 0 besides giving the text.
    void SetUp() override {
        RegistDlgEj::SetUp();
        std::lock_guard guard(fake_.lock());
        fake_.statuses[TRN_GET_DICT] = ST_RESERVED_MISSING;  // nothing registered
    }
    // Runs the edit dialog for `headword` (no owner) with `drive`.
    INT_PTR RunEdit(const std::string& headword, std::function<void(HWND)> drive) {
        CDicEditDlgEj dlg(headword, nullptr, trn_.get());
        responder_.ScriptDialog([drive](HWND d, UINT) { drive(d); });
        return dlg.DoModal();
    }
    static void Type(HWND d, const std::string& text) {
        ControlType(GetDlgItem(d, 1034), text.c_str());
    }
    static bool OkEnabled(HWND d) { return IsWindowEnabled(GetDlgItem(d, IDOK)); }
    // Gives the start of the selection, which is the caret as long as nothing is selected.
    static DWORD Caret(HWND d) {
        DWORD start = 0;
        SendDlgItemMessage(d, 1034, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
        return start;
    }
};

TEST_F(EditDlgEj, AMissingEntryAnswersItsOwnStatus) {
    // The room the dialog offers is more than the transfer string holds; a
    // failed call copies nothing and keeps its status.
    std::vector<char> out(131072, 'x');
    // Goes in as the room in the buffer, so it must match the size of `out`.
    long length = long(out.size());
    EXPECT_EQ(trn_->GetDict("book", &length, out.data()), ST_RESERVED_MISSING);
    EXPECT_EQ(out[0], 'x');
}

// The faulty line stands between two good ones, so the caret position shows which line was found.
// "books" is refused because every line must keep the headword the dialog was opened for. The
// 130-byte headword differs as well but is reported as too long, so the length is checked first.
// The third line has 8 + 250 = 258 bytes.
TEST_F(EditDlgEj, LineErrorsStayOnTheStatusLineAndSendNothing) {
    const std::string first = "book(n,*):本\r\n";
    struct Case {
        std::string second;
        const char* status;
    } cases[] = {
        {"books(n,*):本", "見出し語を変えることはできません。"},
        {std::string(130, 'b') + "(n):本", "見出し語が長すぎます。"},
        {"book(n):" + std::string(250, 'x'), "辞書ソース行が長過ぎます。"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunEdit("book",
                          [&](HWND d) {
                              Type(d, first + c.second + "\r\nbook(n):書物");
                              ControlClick(GetDlgItem(d, IDOK));
                              EXPECT_TRUE(IsWindowVisible(d));
                              EXPECT_EQ(GetDlgItemString(d, 1032), c.status);
                              EXPECT_EQ(Caret(d), first.size());  // the second line's start
                              ControlClick(GetDlgItem(d, IDCANCEL));
                          }),
                  IDCANCEL);
    }
    EXPECT_TRUE(SetDicts().empty());
    // These refusals use the status line only; no message box opens.
    EXPECT_TRUE(responder_.boxes().empty());
}

// Each line is normalised, blank lines are dropped, comment lines are kept, and every "\r\n"
// becomes a single "\n". The headword goes separately from the text, with its backslashes.
TEST_F(EditDlgEj, WhatIsSent) {
    struct Case {
        std::string text;
        std::string headword, sent;
    } cases[] = {
        {"book(n,*):本\r\n\r\n| plural too\r\n\tbook(n):ﾎﾝ\r\n", "book",
         "book(n,*):本\n| plural too\nbook(n):ホン\n"},
        // Comment lines only: the dialog's headword, not a stale one.
        {"| nothing but a comment\r\n", "book", "| nothing but a comment\n"},
        {"a\\(b(n):x\r\n", "a\\(b", "a\\(b(n):x\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunEdit(c.headword,
                          [&](HWND d) {
                              Type(d, c.text);
                              ControlClick(GetDlgItem(d, IDOK));
                          }),
                  IDOK)
            << c.sent;
        const FakeCall call = SetDicts().back();
        // Read as a C string, so the comparison ends at the first zero byte, whatever the recorded
        // buffer holds behind it.
        EXPECT_EQ(call.args[1].bytes.c_str(), c.headword);
        EXPECT_EQ(call.args[2].bytes.c_str(), c.sent);
        EXPECT_EQ(call.args[3].number, 1);  // the lines replace the entry
    }
}

// Only text other than blanks, tabs, line ends and full-width blanks enables OK. The click in
// between must do nothing: the dialog is still there to take " x".
TEST_F(EditDlgEj, BlankTextKeepsRegistrationDisabled) {
    RunEdit("book", [&](HWND d) {
        EXPECT_FALSE(OkEnabled(d));
        Type(d, " \t\r\n　 ");
        EXPECT_FALSE(OkEnabled(d));
        ControlClick(GetDlgItem(d, IDOK));
        Type(d, " x");
        EXPECT_TRUE(OkEnabled(d));
        ControlClick(GetDlgItem(d, IDCANCEL));
    });
    EXPECT_TRUE(SetDicts().empty());
}

TEST_F(EditDlgEj, KeywordIsInsertedAtTheCaret) {
    RunEdit("book", [&](HWND d) {
        Type(d, "book(n,):本");
        // Position 7 lies between the comma and the closing bracket of "book(n,):本". Start and end
        // are equal, so nothing is selected that the keyword could replace.
        SendDlgItemMessage(d, 1034, EM_SETSEL, 7, 7);
        const HWND list = GetDlgItem(d, 1035);
        EXPECT_EQ(GetDlgItemString(d, 1035), "<<意味素性>>");
        ControlChoose(list, 16);
        EXPECT_EQ(GetDlgItemString(d, 1035), "物質");
        // Choosing an item only changes what the box shows; the insertion hangs on the list
        // closing. The message is sent by hand after the choice.
        SendMessage(d, WM_COMMAND, MAKEWPARAM(1035, CBN_CLOSEUP), reinterpret_cast<LPARAM>(list));
        // What goes into the text is the keyword MATTER, not the label 物質 shown in the list.
        // Afterwards the box shows its heading again.
        EXPECT_EQ(GetDlgItemString(d, 1034), "book(n,MATTER):本");
        EXPECT_EQ(GetDlgItemString(d, 1035), "<<意味素性>>");
        ControlClick(GetDlgItem(d, IDCANCEL));
    });
}

TEST_F(EditDlgEj, OpeningTextAndAnEntryThatCannotBeReadWhole) {
    {
        std::lock_guard guard(fake_.lock());
        fake_.texts[TRN_GET_DICT] = "book(n):書物\nbook(v,*):予約する\n";
        // Replaces the ST_RESERVED_MISSING of SetUp, without which the text above would not count
        // as an entry.
        fake_.statuses[TRN_GET_DICT] = 0;
    }
    // Opened from the registration dialog: its entry line, then the entry.
    Run("book", 0, [&](HWND reg) {
        ControlType(GetDlgItem(reg, 1001), "本");
        CDicRegistDlgEj* owner = static_cast<CDicRegistDlgEj*>(CWnd::FromHandle(reg));
        CDicEditDlgEj edit("book", owner, trn_.get());
        // Queued from inside the running registration dialog, for the edit dialog nested in it.
        // Capturing by reference works because DoModal returns before `reg` and `edit` go out of
        // scope.
        responder_.ScriptDialog([&](HWND d, UINT) {
            EXPECT_FALSE(IsWindowVisible(reg));
            EXPECT_EQ(GetDlgItemString(d, 1037), "book");
            // The first line is built from the registration dialog's fields, the other two are the
            // server's entry with "\n" turned into "\r\n" for the edit control.
            EXPECT_EQ(GetDlgItemString(d, 1034),
                      "book(n,*):本\r\nbook(n):書物\r\nbook(v,*):予約する\r\n");
            EXPECT_TRUE(OkEnabled(d));
            ControlClick(GetDlgItem(d, IDCANCEL));
        });
        EXPECT_EQ(edit.DoModal(), IDCANCEL);
        EXPECT_TRUE(IsWindowVisible(reg));
        ControlClick(GetDlgItem(reg, IDCANCEL));
    });
    // An entry the client could not take whole is not offered for replacing.
    {
        std::lock_guard guard(fake_.lock());
        // More than the client can take, while the status stays 0. Since OK replaces the whole
        // entry, sending text typed here would lose the part that was not read, so OK stays
        // disabled even with a valid line.
        fake_.texts[TRN_GET_DICT] = std::string(70000, 'x');
    }
    RunEdit("book", [&](HWND d) {
        Type(d, "book(n):本");
        EXPECT_FALSE(OkEnabled(d));
        ControlClick(GetDlgItem(d, IDOK));
        ControlClick(GetDlgItem(d, IDCANCEL));
    });
    EXPECT_TRUE(SetDicts().empty());
    ASSERT_EQ(responder_.boxes().size(), 1u);
    EXPECT_EQ(responder_.boxes()[0].text,
              "辞書ソースデータ大きすぎます。\n辞書ユーティリティで編集を行って下さい。");
}

}  // namespace
