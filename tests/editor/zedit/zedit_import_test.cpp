// The editing window's imports, exports and the whole-text reader, and a
// scripted session over a document with a work file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "editor/phrase/phrase_table.h"
#include "editor/variant/program_variant.h"
#include "editor/workfile/workfile.h"
#include "platform/win/clipboard.h"
#include "platform/win/find_replace.h"
#include "tests/editor/zedit/zedit_fixture.h"

namespace {

// Exercises an editing window by feeding it text, parallel text, templates, lines and HTML, then
// comparing sentences, lock flags, message boxes, the status bar and exported files. Make builds a
// fresh window, and an import is given either a length with the text in memory, or length 0 with a
// path. The test folder serves as the program folder and holds "work", so it must be in place
// before a test hands `document` to Make to get a work file. Tests without that client run with no
// work file. The program variant and program folder are set through free functions and outlive the
// window, so SetUp sets them afresh.
class Document : public ZEditServerClient {
public:
    // The number is fixed, so two editors made one after the other over this client report the
    // same document. Make destroys the old editor before it creates the next, so the two never
    // exist together.
    int32_t DocumentNumber() const override { return 5; }
};

class ZEditImport : public ZEditFixture {
protected:
    void SetUp() override {
        ZEditFixture::SetUp();
        // mkdtemp writes the folder's real name over the six X characters, so this must be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/zeditXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        std::filesystem::create_directory(folder / "work");
        editor_set_program_folder(folder.string());
        // One test switches the variant, and the setting is not part of the window; setting it
        // here keeps the result of a test from depending on which one ran before.
        set_program_variant(kJedeskVariant);
    }
    // The base class goes first because it destroys the editor and its frame. Only then is the
    // program folder cleared and the tree removed, so no editor is still open over files that are
    // being deleted.
    void TearDown() override {
        ZEditFixture::TearDown();
        editor_set_program_folder("");
        std::filesystem::remove_all(folder);
    }
    // Binary mode keeps line ends and control bytes as given. The stream is a temporary that
    // closes at the end of the statement, so the file is complete when the path is returned. An
    // existing file of that name is overwritten, which the code-detection cases use.
    std::string Write(const std::string& name, const std::string& content) {
        std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // A file that cannot be opened reads as "" just like an empty one, so the tests check the
    // export's result before they compare the content.
    std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A length other than 0 tells ImportText that the pointer is the text itself. An empty `text`
    // would pass length 0 and be taken as a path, so callers must give at least one byte.
    int ImportMemory(const std::string& text, uint32_t after) {
        return edit->ImportText(static_cast<int>(text.size()), text.c_str(), after, 0);
    }
    // Collects the source side in document order; sentences are numbered from 1 up to and
    // including the count.
    std::vector<std::string> Sources() {
        std::vector<std::string> out;
        for (uint32_t k = 1; k <= edit->GetSentenceCount(); ++k)
            out.push_back(Text(k));
        return out;
    }

    std::filesystem::path folder;
    Document document;
};

// `after` is the sentence the import goes behind, 0 in an empty document. In the third case two
// sentences exist and two are read, yet three remain: the empty sentence 2 gives way, and undo
// brings it back as "".
TEST_F(ZEditImport, TextImportReplacesAnEmptyDocumentOnly) {
    struct Case {
        Pairs start;
        uint32_t after;
        std::vector<std::string> imported;
        bool undoable;
        std::vector<std::string> afterUndo;
    };
    const Case cases[] = {
        {{}, 0, {"これは文です。", "あれも文です。"}, false, {}},
        {{{"前", ""}}, 1, {"前", "これは文です。", "あれも文です。"}, true, {"前"}},
        // A sentence with both sides empty gives way to the import.
        {{{"前", ""}, {"", ""}}, 2, {"前", "これは文です。", "あれも文です。"}, true, {"前", ""}},
    };
    for (const Case& c : cases) {
        Make(c.start);
        EXPECT_EQ(ImportMemory("これは文です。あれも文です。\n", c.after), 2);
        EXPECT_EQ(app.GetStatusBar()->GetWindowText(), "2 文読み込みました。");
        EXPECT_EQ(Sources(), c.imported);
        EXPECT_EQ(edit->CanUndo(), c.undoable);
        // Filling an empty document leaves nothing to undo, so `afterUndo` is compared only in the
        // cases that expect an undo step.
        if (c.undoable) {
            edit->Undo();
            EXPECT_EQ(Sources(), c.afterUndo);
            // Undo writes its own message over the count left by the import, so this check must
            // follow the Undo call.
            EXPECT_EQ(app.GetStatusBar()->GetWindowText(), "元に戻す を実行しました。");
        }
    }
}

// The variant decides which language is the source. With the English source a single line break
// inside a sentence becomes a blank, and the Japanese line is copied to both sides and locked.
// With the Japanese source the roles swap: the English lines stay as lines, are copied and locked,
// and the Japanese one waits unlocked for a translation.
TEST_F(ZEditImport, EjdeskTranslatesEnglishAndKeepsJapaneseLines) {
    struct Case {
        const ProgramVariant* variant;
        Pairs sentences;  // each side as imported
        std::vector<bool> locked;
    };
    const std::string text =
        "Open a text file from the File menu. Each sentence appears\n"
        "on the left side.\n\n日本語の行です。\n";
    const Case cases[] = {
        {&kEjdeskVariant,
         {{"Open a text file from the File menu.", ""},
          {"Each sentence appears on the left side.", ""},
          {"日本語の行です。", "日本語の行です。"}},
         {false, false, true}},
        {&kJedeskVariant,
         {{"Open a text file from the File menu. Each sentence appears",
           "Open a text file from the File menu. Each sentence appears"},
          {"on the left side.", "on the left side."},
          {"日本語の行です。", ""}},
         {true, true, false}},
    };
    for (const Case& c : cases) {
        // Set before Make, so that the window is created and the import run under the same
        // variant.
        set_program_variant(*c.variant);
        Make({});
        EXPECT_EQ(ImportMemory(text, 0), int(c.sentences.size())) << c.variant->programName;
        Pairs sides;
        std::vector<bool> locked;
        for (uint32_t k = 1; k <= edit->GetSentenceCount(); ++k) {
            sides.emplace_back(Text(k, 0), Text(k, 1));
            locked.push_back((edit->GetSentenceInfo(k) & 1) != 0);
        }
        EXPECT_EQ(sides, c.sentences) << c.variant->programName;
        EXPECT_EQ(locked, c.locked) << c.variant->programName;
    }
}

// With null marks the default set applies and "> " is removed. With "#" as the only mark the ">"
// is ordinary text and stays.
TEST_F(ZEditImport, QuoteMarksAreStrippedWhenAskedFor) {
    struct Case {
        int enable;
        const char* marks;
        std::vector<std::string> sources;
    };
    const Case cases[] = {
        {0, nullptr, {"> これは文です。"}},
        {1, nullptr, {"これは文です。"}},
        {1, "#", {"> これは文です。"}},
    };
    for (const Case& c : cases) {
        Make({});
        // The setting belongs to the editor, and Make has just built a new one, so nothing carries
        // over from the case before. It must be made before the import that it governs.
        edit->SetQuoteMarks(c.enable, c.marks);
        ImportMemory("> これは文です。\n", 0);
        // Streaming a null character pointer is undefined, so the null marks of the first two
        // cases are printed as nothing.
        EXPECT_EQ(Sources(), c.sources) << c.enable << (c.marks ? c.marks : "");
    }
}

// The lock depends on form and mode. In mode 0 a "--" block comes in locked even with an empty
// translation, but not the one that holds tags; in mode 1 the block without a translation stays
// open. The #L/#R form is the other way about: open in mode 0, locked in mode 1. Plain alternating
// lines raise the format question in mode 0, while mode 2 states the form and asks nothing.
TEST_F(ZEditImport, ParallelTextFormsAndLocks) {
    struct Pair {
        std::string source;
        std::string translation;
        bool locked;
    };
    struct Case {
        const char* name;
        std::string text;
        int mode;
        int answer;  // to the format question, 0 when none is asked
        std::vector<Pair> expected;
    };
    const Case cases[] = {
        {"blocks, mode 0",
         "--\ns1\nt1\n--\ns2\n\n--\n<b>s</b>\n<i>t</i>\n",
         0,
         0,
         {{"s1", "t1", true}, {"s2", "", true}, {"<b>s</b>", "<i>t</i>", false}}},
        {"blocks, mode 1", "--\ns1\nt1\n--\ns2\n\n", 1, 0, {{"s1", "t1", true}, {"s2", "", false}}},
        {"marked, mode 0", "#head\n#L\ns1\n#R\nt1\n", 0, 0, {{"s1", "t1", false}}},
        {"marked, mode 1", "#head\n#L\ns1\n#R\nt1\n", 1, 0, {{"s1", "t1", true}}},
        {"alternating by answer",
         "s1\r\nt1\r\ns2\r\n\r\n",
         0,
         IDYES,
         {{"s1", "t1", true}, {"s2", "", false}}},
        {"refused", "s1\nt1\n", 0, IDNO, {}},
        {"alternating by mode", "s1\nt1\n", 2, 0, {{"s1", "t1", true}}},
    };
    for (const Case& c : cases) {
        // The one sentence made here must survive as sentence 1, since the import goes after it; a
        // refused import leaves a count of exactly 1.
        Make({{"x", "y"}});
        size_t boxes = responder.boxes().size();
        if (c.answer != 0)
            responder.Script({c.answer});
        int added =
            edit->ImportParallelText(static_cast<int>(c.text.size()), c.text.c_str(), 1, c.mode);
        EXPECT_EQ(added, static_cast<int>(c.expected.size())) << c.name;
        // An assertion that stops the test, because the loop below reads sentences up to this
        // count.
        ASSERT_EQ(edit->GetSentenceCount(), 1 + c.expected.size()) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            // Entry 0 of the expected pairs is sentence 2, behind the "x" that was there before.
            uint32_t k = static_cast<uint32_t>(i + 2);
            EXPECT_EQ(Text(k, 0), c.expected[i].source) << c.name;
            EXPECT_EQ(Text(k, 1), c.expected[i].translation) << c.name;
            EXPECT_EQ((edit->GetSentenceInfo(k) & SI_LOCK) != 0, c.expected[i].locked)
                << c.name << " " << k;
        }
        if (c.answer != 0) {
            ASSERT_GE(responder.boxes().size(), boxes + 1);
            // rfind with start 0 can match only at the beginning, so this tests that the question
            // opens with these words and leaves the rest of its text free.
            EXPECT_EQ(responder.boxes()[boxes].text.rfind("対訳テキストの形式が不明です。", 0), 0u);
        }
        // A "no" produces two boxes: the question at index `boxes`, then the notice of the
        // cancelled reading, which is the last one.
        if (c.answer == IDNO) {
            EXPECT_EQ(responder.boxes().back().text, "ファイルの読み込みを中止しました。");
        }
    }
}

// The file has the same #L/#R pairs as marked parallel text, which ImportParallelText locks in
// mode 1. As a template the pair arrives with its translation filled in but open to editing.
TEST_F(ZEditImport, TemplateNeverLocks) {
    Make({});
    std::string path = Write("a.tpl", "#template\r\n#L\r\nsource\r\n#R\r\ntranslation\r\n");
    EXPECT_EQ(edit->ImportTemplate(path.c_str(), 0), 1);
    EXPECT_EQ(Text(1, 1), "translation");
    EXPECT_EQ(edit->GetSentenceInfo(1) & SI_LOCK, 0);
}

TEST_F(ZEditImport, InputThatCannotBeReadIsRefusedWithItsMessage) {
    std::string empty = Write("empty.txt", "");
    std::string binary = Write("bin.txt", std::string(200, '\x01'));
    std::string missing = (folder / "none.txt").string();
    const std::string dir = folder.string();
    const std::string fifo = (folder / "fifo.txt").string();
    // Opening a FIFO for reading normally waits until a writer appears, and none does here. A
    // reader that opened it without looking at the file's type would hang the test instead of
    // failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = Write("huge.txt", "これは文です。\n");
    // 65 << 20 is 68,157,440 bytes. The file begins with a valid sentence, so the refusal has to
    // come from the size and not from the content.
    ASSERT_EQ(truncate(huge.c_str(), off_t{65} << 20), 0);  // sparse: no disk taken
    struct Case {
        const char* name;
        // The calls are stored and run later. The lambdas reach `edit` through the fixture, so
        // each works on the window that Make has built just before the call, not on one that
        // existed when the table was filled.
        std::function<int()> import;
        const char* message;
    };
    const Case cases[] = {
        {"text, missing", [&] { return edit->ImportText(0, missing.c_str(), 0, 0); },
         "テキスト読み込み中に異常がありました。"},
        {"text, empty", [&] { return edit->ImportText(0, empty.c_str(), 0, 0); },
         "文の読み込みはありませんでした。"},
        {"text, not text", [&] { return edit->ImportText(0, binary.c_str(), 0, 0); },
         "読み込み中にテキスト以外のデータを発見しました。\n読み込みを中止します。"},
        {"parallel, missing", [&] { return edit->ImportParallelText(0, missing.c_str(), 0, 0); },
         "ファイルのオープンに失敗しました。"},
        {"lines, empty", [&] { return edit->ImportLines(0, empty.c_str(), 0, 0); },
         "ファイルのオープンに失敗しました。"},
        {"lines, not text", [&] { return edit->ImportLines(0, binary.c_str(), 0, 0); },
         "文の読み込みはありませんでした。"},
        // Only regular files of a bounded size are read.
        {"text, folder", [&] { return edit->ImportText(0, dir.c_str(), 0, 0); },
         "テキスト読み込み中に異常がありました。"},
        {"text, endless device", [&] { return edit->ImportText(0, "/dev/zero", 0, 0); },
         "テキスト読み込み中に異常がありました。"},
        {"parallel, fifo", [&] { return edit->ImportParallelText(0, fifo.c_str(), 0, 0); },
         "ファイルのオープンに失敗しました。"},
        {"text, too large", [&] { return edit->ImportText(0, huge.c_str(), 0, 0); },
         "テキスト読み込み中に異常がありました。"},
    };
    for (const Case& c : cases) {
        Make({{"keep", ""}});
        // A refusal is more than a message: the result must be 0 and the sentence "keep" must
        // still be the whole document. Boxes pile up over the cases, so the last one is compared.
        EXPECT_EQ(c.import(), 0) << c.name;
        EXPECT_EQ(responder.boxes().back().text, c.message) << c.name;
        EXPECT_EQ(Sources(), std::vector<std::string>{"keep"}) << c.name;
    }
}

// A file is read in the code it is written in; what Shift-JIS cannot hold
// becomes 〓 and the person is told how many characters it was.
TEST_F(ZEditImport, TextFilesAreReadInTheirCode) {
    // The first case writes its Japanese literal unchanged, so it counts on the literals of this
    // program being Shift-JIS, the code the sentences are compared in too.
    struct Case {
        const char* name;
        std::string bytes;
        std::string sentence;
        const char* box;  // null: none
    };
    const char* replaced = "Shift-JIS にない文字 1 字を 〓 に置き換えました。";
    const Case cases[] = {
        {"Shift-JIS", "これは文です。", "これは文です。", nullptr},
        {"EUC-JP", "\xA4\xB3\xA4\xEC\xA4\xCF\xCA\xB8\xA4\xC7\xA4\xB9\xA1\xA3", "これは文です。",
         nullptr},
        {"ISO-2022-JP",
         "\x1B\x24\x42\x24\x33\x24\x6C\x24\x4F\x4A\x38\x24\x47\x24\x39\x21\x23\x1B\x28\x42",
         "これは文です。", nullptr},
        {"UTF-8",
         "\xE3\x81\x93\xE3\x82\x8C\xE3\x81\xAF\xE6\x96\x87\xE3\x81\xA7\xE3\x81\x99\xE3\x80\x82",
         "これは文です。", nullptr},
        {"UTF-8 with a Hangul syllable",
         "\xE3\x81\x93\xE3\x82\x8C\xE3\x81\xAF\xED\x95\x9C\xE6\x96\x87\xE3\x81\xA7\xE3\x81\x99\xE3"
         "\x80\x82",
         "これは〓文です。", replaced},
    };
    for (const Case& c : cases) {
        const std::string path = Write("coded.txt", c.bytes + "\r\n");
        Make({});
        // Counted after Make, so the difference shows just what the import opened.
        const size_t boxes = responder.boxes().size();
        EXPECT_EQ(edit->ImportText(0, path.c_str(), 0, 0), 1) << c.name;
        EXPECT_EQ(Sources(), std::vector<std::string>{c.sentence}) << c.name;
        // A file that converts without loss must not bother the person at all; one with a replaced
        // character opens exactly one box.
        if (c.box == nullptr) {
            EXPECT_EQ(responder.boxes().size(), boxes) << c.name;
        } else {
            ASSERT_EQ(responder.boxes().size(), boxes + 1) << c.name;
            EXPECT_EQ(responder.boxes().back().text, c.box) << c.name;
        }
    }
}

TEST_F(ZEditImport, TextImportStopsAt9999SentencesAndSaysSo) {
    std::string text;
    // Builds s0 to s9999, one more than the limit. The blank line after each keeps neighbours from
    // being read as one paragraph.
    for (int i = 0; i < 10000; ++i)
        text += "s" + std::to_string(i) + ".\r\n\r\n";
    const std::string path = Write("long.txt", text);
    Make({});
    EXPECT_EQ(edit->ImportText(0, path.c_str(), 0, 0), 9999);
    // Sentence k holds s(k-1), so the last one kept is s9998 and s9999 is the one dropped.
    EXPECT_EQ(Text(9999), "s9998.");
    EXPECT_EQ(responder.boxes().back().text, "テキスト読み込み中に最大文数 9999 文を超えました。");
}

TEST_F(ZEditImport, TextImportStopsAtThePieceThatIsNotText) {
    std::string text;
    while (text.size() < 4000)
        text += "これは文です。\n";
    // A line takes 15 bytes in Shift-JIS, so 267 lines make 4005 and are cut back to 4000. The
    // control bytes then begin exactly at offset 4000, after 266 full lines and ten bytes of the
    // next.
    text.resize(4000);
    std::string path = Write("mixed.txt", text + std::string(4000, '\x01'));
    Make({});
    // The exact count depends on where the pieces end, so the test asks just that something was
    // kept.
    EXPECT_GT(edit->ImportText(0, path.c_str(), 0, 0), 0);  // the first piece stays
    EXPECT_EQ(Text(1), "これは文です。");
    EXPECT_EQ(responder.boxes().back().text,
              "読み込み中にテキスト以外のデータを発見しました。\n読み込みを中止します。");
}

// The last argument of ImportLines is the side. With 1 the lines fill the translations and the
// sources stay empty; line l(k-1) lands in sentence k, so l9999 is left out.
TEST_F(ZEditImport, LineImportStopsAt9999Sentences) {
    std::string lines;
    for (int i = 0; i < 10000; ++i)
        lines += "l" + std::to_string(i) + "\r\n";
    std::string path = Write("lines.txt", lines);
    Make({});
    EXPECT_EQ(edit->ImportLines(0, path.c_str(), 0, 1), 9999);
    EXPECT_EQ(edit->GetSentenceCount(), 9999u);
    EXPECT_EQ(Text(9999, 1), "l9998");
    EXPECT_EQ(Text(9999, 0), "");
    EXPECT_EQ(responder.boxes().back().text, "テキスト読み込み中に最大文数 9999 文を超えました。");
}

TEST_F(ZEditImport, WholeTextOfASide) {
    Make({{"abc", "ab"}, {"defgh", "cde"}});
    char buffer[16];
    // Filled with x so that the terminator found at index 5 must have been written by GetText.
    std::memset(buffer, 'x', sizeof buffer);
    // "abc" and its line end take 5 bytes, and "defgh" would bring the total to 12, over the limit
    // of 10. The line is left out whole, not cut, and the result does not count the terminator.
    EXPECT_EQ(edit->GetText(10, buffer, 0), 5);
    EXPECT_EQ(std::string(buffer, 6), std::string("abc\r\n\0", 6));
    // Here the terminator is counted: 4 bytes for "ab" and 5 for "cde" with their line ends, plus
    // 1. An empty document still gives 0, as the last check shows.
    EXPECT_EQ(edit->GetTextLength(1), 10);
    std::string path = (folder / "all.txt").string();
    // Length 0 turns the buffer argument into a path, and the result is the bytes written, 5 + 7 =
    // 12.
    EXPECT_EQ(edit->GetText(0, path.data(), 0), 12);
    EXPECT_EQ(Read(path), "abc\r\ndefgh\r\n");
    EXPECT_EQ(edit->GetText(10, nullptr, 0), -1);
    Make({});
    EXPECT_EQ(edit->GetTextLength(0), 0);
}

// Unmarked sentences run on in one line with a blank between them. A list item begins its own line
// behind a tab and a star, and a heading is set apart by empty lines on both sides.
TEST_F(ZEditImport, TextExportLinesOfHeadingsAndListItems) {
    struct Case {
        uint16_t flags;  // of the middle sentence
        const char* expected;
    };
    const Case cases[] = {
        {0, "Intro. Item End.\r\n"},
        {SI_LIST_ITEM, "Intro.\t* Item\r\nEnd.\r\n"},
        {SI_HEADING, "Intro.\r\n\r\nItem\r\n\r\nEnd.\r\n"},
    };
    for (const Case& c : cases) {
        Make({{"Intro.", ""}, {"Item", ""}, {"End.", ""}});
        // Make inserts plain sentences, so this flag on sentence 2 is all that differs between the
        // cases. The table counts from 1 like the sentences.
        edit->Model()->infoTable->Get(2)->flags = c.flags;
        std::string path = (folder / "list.txt").string();
        EXPECT_EQ(edit->ExportText(path.c_str(), 0, 1, 3), 0);
        EXPECT_EQ(Read(path), c.expected) << c.flags;
    }
}

// Without a server client there are no work records. The text and parallel exports need none,
// while the HTML export reports success and writes an empty file. The end of the range, 99, may
// lie past the last sentence.
TEST_F(ZEditImport, ExportsWithoutAWorkFile) {
    Make({{"a<b", "x"}, {"c&d", "y"}});
    edit->Model()->infoTable->Get(1)->type = 1;
    std::string text = (folder / "o.txt").string();
    std::string html = (folder / "o.htm").string();
    std::string parallel = (folder / "o.out").string();
    EXPECT_EQ(edit->ExportText(text.c_str(), 0, 1, 99), 0);
    EXPECT_EQ(Read(text), "a<b c&d\r\n");
    EXPECT_EQ(edit->ExportHtml(html.c_str(), 1), 0);
    EXPECT_EQ(Read(html), "");  // no sentence has a work record
    EXPECT_EQ(edit->ExportParallelText(parallel.c_str(), 0, 99), 0);
    EXPECT_EQ(Read(parallel), "--\r\na<b\r\nx\r\n--\r\nc&d\r\ny\r\n");
    EXPECT_EQ(app.GetStatusBar()->GetWindowText(), "対訳テキストへ保存しました。");

    Make({});
    // The exported "--" blocks are read back into a new editor. The characters < and & were
    // written as they are, so they return unchanged.
    EXPECT_EQ(edit->ImportParallelText(0, parallel.c_str(), 0, 0), 2);
    EXPECT_EQ(Text(2, 0), "c&d");
    EXPECT_EQ(Text(2, 1), "y");
}

TEST_F(ZEditImport, HtmlExportEscapesPlainTextAndMarksHeadings) {
    Make({{"a<b", "x"}, {"c&d", "y"}}, kPaneStyle, 5, &document);
    // Without a work file the export would be empty, as in the test before, so going on would
    // prove nothing.
    ASSERT_NE(edit->GetWorkFile(), nullptr);
    // Type 1 is what puts sentence 1 between heading tags; sentence 2 keeps its type and comes out
    // as plain escaped text.
    edit->Model()->infoTable->Get(1)->type = 1;
    std::string html = (folder / "o.htm").string();
    EXPECT_EQ(edit->ExportHtml(html.c_str(), 0), 0);
    // The sentences' gap 0 holds nothing: a paragraph mark goes first.
    EXPECT_EQ(Read(html), "\r\n<P>\r\n\r\n<h4>a&lt;b</h4>\r\nc&amp;d\r\n");
}

// The title does not become a sentence, which is why three are counted, but it returns on export
// with the tags around the text. Inside sentence 2 the link comes back while the <b> pair does
// not, and the blank that the import put before the link stays.
TEST_F(ZEditImport, HtmlPageComesBackWithItsTagsOnExport) {
    const std::string page =
        "<html><head><title>案内</title></head>\n"
        "<body>\n"
        "<h1>ようこそ</h1>\n"
        "<p>この<b>ページ</b>では<a href=\"map.html\">地図</a>を見られます。"
        "料金は&yen;500です。</p>\n"
        "</body></html>\n";
    std::string path = Write("page.htm", page);
    Make({}, kPaneStyle, 5, &document);
    EXPECT_EQ(edit->ImportHtml(path.c_str(), 0), 3);
    EXPECT_EQ(edit->GetHtmlOrigin(), 1);
    EXPECT_EQ(Text(1), "ようこそ");
    EXPECT_EQ(Text(2), "このページでは 地図を見られます。");
    std::string out = (folder / "out.htm").string();
    // A document read from HTML goes out as HTML, even through the text export.
    EXPECT_EQ(edit->ExportText(out.c_str(), 0, 1, 9999), 0);
    EXPECT_EQ(Read(out),
              "<html>\r\n<head>\r\n<title>\r\n案内</title></head>\r\n<body>\r\n<h1>\r\n"
              "ようこそ\r\n"
              "</h1>\r\n<p>\r\n"
              "このページでは <a href=\"map.html\">地図</a>を見られます。\r\n"
              "料金は&yen;500です。\r\n"
              "</p>\r\n</body>\r\n</html>\r\n");
}

TEST_F(ZEditImport, WorkRecordKeepsTranslationInformationAndPhrases) {
    Make({{"abc def", "xyz"}}, kPaneStyle, 5, &document);
    // Characters 1 to 3 get the same phrase number and kind, so they form the single phrase that
    // the record is expected to list; " def" stays outside it.
    for (int p = 1; p <= 3; ++p)
        edit->SetPhraseKind(1, p, 1, 0, 2);  // "abc" a noun phrase
    ASSERT_TRUE(edit->HasPhrase(1, 0));
    ASSERT_EQ(edit->UpdateWorkRecord(1, 4, "INFO", nullptr), 1);
    char info[16] = {};
    int length = 0;
    int16_t gap = -2;
    // Zeroed beforehand, so the 1 and the 2 checked below can only come from the record.
    unsigned char source[kSpanBlockBytes] = {}, translation[kSpanBlockBytes] = {};
    EXPECT_EQ(edit->ReadWorkRecord(1, &gap, &length, info, sizeof info, source, translation), 1);
    EXPECT_EQ(std::string(info, static_cast<size_t>(length)), "INFO");
    EXPECT_EQ(source[0], 1);  // one phrase
    EXPECT_EQ(source[4], 0);  // from byte 0
    EXPECT_EQ(source[6], 2);  // to byte 2
    // Nothing clears the record.
    ASSERT_EQ(edit->UpdateWorkRecord(1, 0, nullptr, nullptr), 1);
    EXPECT_EQ(edit->ReadWorkRecord(1, &gap, &length, info, sizeof info, source, translation), 0);
    EXPECT_EQ(length, 0);
}

// One document goes through typing, cutting, pasting, undo, replacing, scrolling and export. Each
// step works on the numbering the step before left behind, so the expected sentence numbers below
// hold only in this order.
TEST_F(ZEditImport, ScriptedSessionOverTwoHundredSentences) {
    Make({}, kPaneStyle, 5, &document);
    ASSERT_NE(edit->GetWorkFile(), nullptr);
    std::string text;
    // Twenty paragraphs of ten sentences, numbered p * 10 + s: 1 for the first and 200 for the
    // last. The empty line closes a paragraph.
    for (int p = 0; p < 20; ++p) {
        for (int s = 1; s <= 10; ++s)
            text += "これは" + std::to_string(p * 10 + s) + "番の文です。";
        text += "\n\n";
    }
    ASSERT_EQ(ImportMemory(text, 0), 200);
    // DeliverText sends its characters to the window with the focus, so the editor must have it
    // before anything is typed.
    edit->SetFocus();

    // Type at the start of sentence 1.
    edit->SetCaretPos(1, 1, 0);
    DeliverText("追加");
    EXPECT_EQ(Text(1), "追加これは1番の文です。");

    // Select sentences 3 to 5 across both sides and cut them.
    edit->SetSelection(3, 1, 0, 5, 3, 1, 2);
    ASSERT_EQ(edit->GetSelection(nullptr), SELECT_ACROSS);
    ASSERT_EQ(edit->Cut(), 1);
    ASSERT_EQ(edit->GetSentenceCount(), 197u);
    EXPECT_EQ(Text(3), "これは6番の文です。");

    // Paste them after sentence 10, then undo the paste.
    edit->SetCaretPos(10, 1, 0);
    // Sentence 10 is now the original 13. The three pasted sentences become 11 to 13, and after
    // the undo sentence 11 is the original 14 again.
    EXPECT_EQ(edit->Paste(0, 0), 3);
    EXPECT_EQ(Text(11), "これは3番の文です。");
    ASSERT_EQ(edit->GetSentenceCount(), 200u);
    edit->Undo();
    ASSERT_EQ(edit->GetSentenceCount(), 197u);
    EXPECT_EQ(Text(11), "これは14番の文です。");

    // Replace all from the top.
    edit->SetCaretPos(1, 1, 0);
    HWND dialog = edit->ShowFindDialog(0);
    FindReplaceSetText(dialog, "番", "号");
    FindReplaceSetOptions(dialog, FR_DOWN);
    FindReplacePress(dialog, FR_REPLACEALL);
    FindReplacePress(dialog, FR_DIALOGTERM);
    for (uint32_t k = 1; k <= edit->GetSentenceCount(); ++k)
        ASSERT_EQ(Text(k).find("番"), std::string::npos) << k;
    // Three sentences are gone for good, so the original sentence 200 is number 197.
    EXPECT_EQ(Text(197), "これは200号の文です。");

    // Scroll to the end: the last sentence is drawn with its number.
    surface.Clear();
    edit->SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(TopSentence(), 197u);
    std::vector<DrawOp> top = TextsAt(row_y(1));
    ASSERT_GE(top.size(), 2u);
    EXPECT_EQ(top[0].text, " 197");
    // Three double-byte characters and three digits take 48 + 24 = 72 of the 80 pixels. The next
    // character needs 16 more, so the line breaks before it.
    EXPECT_EQ(top[1].text, "これは200");  // the first of its wrapped lines

    // The work file holds one record per sentence; the paragraphs keep their gaps.
    WorkFile* wf = edit->GetWorkFile();
    // The records follow the sentences through the edits: 200 from the import, less the 3 that
    // were cut, with the undone paste adding none.
    EXPECT_EQ(wf->recordCount, 197);
    int16_t gapFirst = -1, gapLast = -1;
    edit->Model()->ReadWorkRecord(1, &gapFirst, nullptr, 0, nullptr, nullptr, 0, nullptr);
    edit->Model()->ReadWorkRecord(197, &gapLast, nullptr, 0, nullptr, nullptr, 0, nullptr);
    // Sentence 1 and sentence 197 come from different paragraphs. The gap numbers themselves are
    // left open, and just their difference is required.
    EXPECT_NE(gapFirst, gapLast);

    // Export, then import into a new document: the same sentences.
    std::vector<std::string> before = Sources();
    std::string path = (folder / "session.txt").string();
    ASSERT_EQ(edit->ExportText(path.c_str(), 0, 1, 9999), 0);
    Make({}, kPaneStyle, 5, &document);
    EXPECT_EQ(edit->ImportText(0, path.c_str(), 0, 0), 197);
    EXPECT_EQ(Sources(), before);
}

// The window's messages go to its owner's sink: with one that records them
// the question and the refusal arrive as notices and no box opens; with
// none the question is answered "no".
TEST_F(ZEditImport, MessagesGoToTheOwnersSink) {
    struct Recorder : NoticeSink {
        // 0 is not a "yes", so the import must take it as a refusal and add nothing.
        int Show(Notice kind, UINT id, va_list*) override {
            seen.emplace_back(kind, id);
            return 0;
        }
        int ShowText(Notice kind, const char*, va_list) override {
            seen.emplace_back(kind, 0);
            return 0;
        }
        UINT StatusMessage(int, Notice*) override { return 0; }
        std::vector<std::pair<Notice, UINT>> seen;
    };
    const std::string text = "s1\nt1\n";  // alternating lines: the format is asked
    for (const bool owner : {true, false}) {
        Make({{"x", "y"}});
        Recorder recorder;
        // Make has already installed the application's sink, so this replaces it, with null in the
        // second round.
        edit->SetNoticeSink(owner ? &recorder : nullptr);
        const size_t boxes = responder.boxes().size();
        EXPECT_EQ(edit->ImportParallelText(static_cast<int>(text.size()), text.c_str(), 1, 0), 0);
        EXPECT_EQ(edit->GetSentenceCount(), 1u);
        EXPECT_EQ(responder.boxes().size(), boxes);
        if (owner) {
            ASSERT_FALSE(recorder.seen.empty());
            // The question has to come before the refusal, so the first notice recorded is the
            // yes/no one.
            EXPECT_EQ(recorder.seen.front().first, Notice::YesNo);
        }
    }
}

}  // namespace
