// The document: open by file kind with the name it takes and the recent-file
// list, the refused kinds, save with the ".jtw" extension, and saves and
// reads that fail without costing a file.
#include <filesystem>

#include "tests/app/docview/docview_env.h"

namespace {

// Tests how the document opens and saves files through the real view and pane. The fixture builds
// on the shared environment: SetUp makes the document, and the helpers write files into the test's
// temporary folder, open them through the view and read the recent-file list. Tests script the
// answers to file dialogs and message boxes before the call that raises them, then compare names,
// the modified flag, boxes and the bytes on disk. A recurring rule is that a document whose ".jtw"
// name would clash with an existing file, or whose file was read only in part, stays unnamed, so a
// plain save has to ask.
class DocTest : public DocviewTest {
protected:
    void SetUp() override {
        // The base SetUp must come first: MakeDocument needs the strings, resources and main
        // window it loads.
        DocviewTest::SetUp();
        MakeDocument();
    }
    CDocument* Open(const std::string& path, int kind = 0) {
        view->OpenFile(path.c_str(), kind);
        // Runs whatever the opening posted, so callers see the settled state.
        Pump();
        return doc;
    }
    std::string Recent(int index) { return (*app.GetRecentFileList())[index]; }
    // Writes the file straight from the pane, so the document takes no name from it. It replaces
    // the pane's content with its one sentence as a side effect.
    std::string SavedTranslationFile(const std::string& name) {
        Fill({{"保存した文。", "A saved sentence."}});
        const std::string path = dir.file(name);
        EXPECT_EQ(pane->WriteTranslationFile(path.c_str(), 0, 9999), 0);
        return path;
    }
};

TEST_F(DocTest, EachKindOfFileOpensThroughItsReaderAndTheDocumentTakesTheJtwName) {
    const std::string jtw = SavedTranslationFile("saved.jtw");
    // The same bytes under another extension: the kind, and with it the lock, follows from the
    // name alone.
    std::filesystem::copy_file(jtw, dir.file("saved.jto"));
    write_file(dir.file("text.txt"), "本を読む。\r\n");
    write_file(dir.file("pairs.out"), "--\r\n本を読む。\r\nI read a book.\r\n");
    write_file(dir.file("page.html"), "<html><body><p>本を読む。</p></body></html>");
    write_file(dir.file("old.jtv"), "VerbantJE\r\n1 0\r\n本を読む。\r\nI read.\r\n");
    write_file(dir.file("form.tpl"), "--\r\n本を読む。\r\nI read a book.\r\n");
    write_file(dir.file("noext"), "本を読む。\r\n");
    // Imported translations come locked.
    struct Case {
        const char* file;
        int kind;
        const char* source;
        const char* translation;
        bool locked;
    };
    // The order matters: the check after the loop expects form.tpl just before the last entry.
    const Case cases[] = {
        {"saved.jtw", FK_TRANSLATION, "保存した文。", "A saved sentence.", false},
        {"saved.jto", FK_OLD_TRANSLATION, "保存した文。", "A saved sentence.", true},
        {"text.txt", FK_TEXT, "本を読む。", "", false},
        {"pairs.out", FK_PARALLEL, "本を読む。", "I read a book.", true},
        {"page.html", FK_HTML, "本を読む。", "", false},
        {"old.jtv", FK_OLDEST_TRANSLATION, "本を読む。", "I read.", false},
        {"form.tpl", FK_TEMPLATE, "本を読む。", "I read a book.", true},
        {"noext", FK_TEXT, "本を読む。", "", false},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file(c.file);
        ASSERT_NE(Open(path), nullptr) << c.file;
        EXPECT_EQ(g_settings.lastFileKind, c.kind) << c.file;
        EXPECT_EQ(Text(1, 0), c.source) << c.file;
        EXPECT_EQ(Text(1, 1), c.translation) << c.file;
        EXPECT_EQ((pane->GetSentenceInfo(1) & SI_LOCK) != 0, c.locked) << c.file;
        EXPECT_EQ(Recent(0), path) << c.file;
        EXPECT_FALSE(doc->IsModified()) << c.file;
        // Without a dot, find gives npos and substr keeps the whole name, so "noext" becomes
        // "noext.jtw".
        const std::string stem = std::string(c.file).substr(0, std::string(c.file).find('.'));
        // saved.jto would take the name of saved.jtw, which exists: no name.
        const std::string named = std::string(c.file) == "saved.jto" ? "" : dir.file(stem + ".jtw");
        EXPECT_EQ(doc->GetPathName(), named) << c.file;
        // A forced kind would otherwise carry over and override the next file's extension.
        g_settings.forcedFileKind = 0;
    }
    // The newest file is first, so opening noext pushed form.tpl from index 0 to 1.
    EXPECT_EQ(Recent(1), dir.file("form.tpl"));
}

TEST_F(DocTest, AKindItCannotReadOrAMissingFileIsRefusedAfterThePaneWasEmptied) {
    write_file(dir.file("any.txt"), "本。\r\n");
    Fill({{"前の文。", "Before."}});
    const size_t boxes = Boxes().size();
    EXPECT_EQ(app.OpenDocumentFile(dir.file("missing.txt").c_str()), nullptr);
    // Guards the index below: the old count is the position of the first new box, and more may
    // follow it.
    ASSERT_GT(Boxes().size(), boxes);
    EXPECT_EQ(Boxes()[boxes], Message(40220));
    for (int kind : {6, 7, 8, 11}) {
        // The previous refusal emptied the pane, so it is filled again; otherwise the IsEmpty
        // check would prove nothing for this kind.
        Fill({{"前の文。", "Before."}});
        const size_t before = Boxes().size();
        // Stays at 11 after the loop; the fixture's SetUp sets it back to 0 for the next test.
        g_settings.forcedFileKind = kind;
        EXPECT_EQ(app.OpenDocumentFile(dir.file("any.txt").c_str()), nullptr) << kind;
        ASSERT_GT(Boxes().size(), before);
        EXPECT_EQ(Boxes()[before], Message(40221)) << kind;
        EXPECT_TRUE(pane->IsEmpty()) << kind;
    }
}

TEST_F(DocTest, SaveAsGivesTheNameTheJtwExtensionAndSaysSo) {
    Fill({{"一。", "One."}});
    responder.ScriptFile(dir.file("b.out"));
    // A null path makes the save ask for a name, which the scripted file dialog answers with
    // b.out.
    doc->DoSave(nullptr);
    const std::string named = dir.file("b.jtw");
    ASSERT_FALSE(Boxes().empty());
    char expected[512];
    std::snprintf(expected, sizeof expected, Message(40471).c_str(), named.c_str());
    EXPECT_EQ(Boxes().back(), expected);
    EXPECT_TRUE(std::filesystem::exists(named));
    EXPECT_FALSE(std::filesystem::exists(dir.file("b.out")));
    EXPECT_EQ(doc->GetPathName(), named);
    EXPECT_FALSE(doc->IsModified());

    // A name that already ends in .jtw, in any case, is kept.
    responder.ScriptFile(dir.file("c.JTW"));
    doc->DoSave(nullptr);
    EXPECT_TRUE(std::filesystem::exists(dir.file("c.JTW")));
}

TEST_F(DocTest, SaveAsOntoAnExistingJtwOfTheNewNameAsksFirst) {
    const std::string existing = SavedTranslationFile("b.jtw");
    const std::string before = read_file(existing);
    Fill({{"別の文。", "Another."}});
    pane->SetModified(1);
    responder.ScriptFile(dir.file("b.out"));
    // IDOK answers the notice about the changed name, IDNO the question about replacing b.jtw.
    responder.Script({IDOK, IDNO});
    EXPECT_FALSE(doc->DoSave(nullptr));
    EXPECT_EQ(read_file(existing), before);

    responder.ScriptFile(dir.file("b.out"));
    responder.Script({IDOK, IDYES});
    EXPECT_TRUE(doc->DoSave(nullptr));
    EXPECT_NE(read_file(existing), before);
}

// a.txt would become a.jtw, which is taken, so the document keeps only the title "a" and no path.
TEST_F(DocTest, OpeningATextBesideAnUnrelatedJtwNeverOverwritesIt) {
    const std::string unrelated = SavedTranslationFile("a.jtw");
    const std::string before = read_file(unrelated);
    write_file(dir.file("a.txt"), "本を読む。\r\n");
    ASSERT_NE(Open(dir.file("a.txt")), nullptr);
    EXPECT_EQ(doc->GetPathName(), "");
    EXPECT_EQ(doc->GetTitle(), "a");
    pane->SetModified(1);
    // Save asks for a name (the dialog is cancelled here).
    const size_t dialogs = responder.fileDialogs().size();
    responder.ScriptFile("");
    EXPECT_FALSE(doc->DoFileSave());
    // Exactly one more dialog shows that the save asked for a name instead of choosing a.jtw
    // itself.
    EXPECT_EQ(responder.fileDialogs().size(), dialogs + 1);
    EXPECT_EQ(read_file(unrelated), before);
}

TEST_F(DocTest, AFileReadOnlyInPartIsNotReplacedByTheNextSave) {
    Fill({{"一。", "One."}, {"二。", "Two."}, {"三。", "Three."}});
    const std::string path = dir.file("cut.jtw");
    ASSERT_EQ(pane->WriteTranslationFile(path.c_str(), 0, 9999), 0);
    const std::string whole = read_file(path);
    // Dropping the last four bytes damages only the third sentence, so the first two can still be
    // read.
    write_file(path, whole.substr(0, whole.size() - 4));
    const std::string cut = read_file(path);

    ASSERT_NE(Open(path), nullptr);
    EXPECT_EQ(pane->GetSentenceCount(), 2u);
    EXPECT_EQ(doc->GetPathName(), "");
    // A complete open leaves the document unmodified; a partial one marks it modified, since its
    // content no longer matches the file.
    EXPECT_TRUE(doc->IsModified());
    responder.ScriptFile("");
    EXPECT_FALSE(doc->DoFileSave());
    EXPECT_EQ(read_file(path), cut);
}

TEST_F(DocTest, ASaveThatFailsKeepsTheDocumentModifiedAndNamedAsBefore) {
    const std::string path = SavedTranslationFile("doc.jtw");
    ASSERT_NE(Open(path), nullptr);
    pane->SetModified(1);
    const std::string blocked = dir.file("blocked.jtw");
    // A directory that is not empty can be neither opened for writing nor removed or replaced by a
    // file, so the save must fail.
    std::filesystem::create_directories(blocked + "/inside");
    EXPECT_FALSE(doc->DoSave(blocked.c_str()));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_TRUE(std::filesystem::is_directory(blocked + "/inside"));
    // Works without a scripted dialog because the failed save left the earlier name, doc.jtw, in
    // place.
    EXPECT_TRUE(doc->DoFileSave());
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(DocTest, OnlyAReadableFileJoinsTheRecentFiles) {
    const std::string path = SavedTranslationFile("r.jtw");
    // TRUE asks for the path to be added to the recent files; gone.jtw was never created, so it
    // must not appear at the top.
    doc->SetPathName(dir.file("gone.jtw").c_str(), TRUE);
    EXPECT_NE(Recent(0), dir.file("gone.jtw"));
    doc->SetPathName(path.c_str(), TRUE);
    EXPECT_EQ(Recent(0), path);
}

}  // namespace
