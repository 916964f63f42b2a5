// Printing what a printer context recorded: to a PDF file, or to the
// printer's queue through the spooler's client, whose arguments outside
// text cannot steer.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/status.h"
#include "platform/win/printer.h"
#include "support/run.h"
#include "support/temp_dir.h"

namespace {

// Two pages of text at 300 dots an inch.
PrintedDocument two_pages(const std::string& name) {
    HDC dc = CreatePrinterDC(SIZE{1240, 1754}, 300);
    const DOCINFO info{name};
    StartDoc(dc, &info);
    for (const char* text : {"first page", "second page"}) {
        StartPage(dc);
        TextOut(dc, 100, 100, text, static_cast<int>(std::string(text).size()));
        EndPage(dc);
    }
    EndDoc(dc);
    // Fetched while dc is still a valid handle, before DeleteDC ends it.
    PrintedDocument doc = GetPrintedDocument(dc);
    DeleteDC(dc);
    return doc;
}

// A file that cannot be opened reads as an empty string, not as an error.
std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The text of a PDF file, pages ending in form feeds.
std::string pdf_text(const std::string& pdf) {
    TempDir out;
    std::string errors;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return no value and so cannot be
    // used in a function that returns a string.
    EXPECT_EQ(run({"pdftotext", pdf, out.file("text")}, &errors), 0) << errors;
    return read(out.file("text"));
}

TEST(DisplayPrint, ToAFile) {
    TempDir dir;
    PRINTDLG setup;
    setup.outputFile = dir.file("out.pdf");
    ASSERT_EQ(display_print(two_pages("doc"), setup), ST_OK);
    const std::string text = pdf_text(setup.outputFile);
    ASSERT_EQ(std::count(text.begin(), text.end(), '\f'), 2) << text;
    // The first form feed closes page one, so a smaller offset means page one and a larger one
    // page two.
    EXPECT_LT(text.find("first page"), text.find('\f'));
    EXPECT_GT(text.find("second page"), text.find('\f'));
    // Nothing creates the directory "missing", so the file cannot be opened for writing.
    setup.outputFile = dir.file("missing/out.pdf");
    EXPECT_EQ(display_print(two_pages("doc"), setup), ST_FILE_WRITE);
}

// A spooler client of the test's own: it keeps its arguments and the file
// it was given, and exits with `exitCode`.
class FakeSpooler {
public:
    explicit FakeSpooler(int exitCode) {
        std::filesystem::create_directories(dir.file("bin"));
        const std::string lp = dir.file("bin/lp");
        // The script writes one argument per line, then copies the file named by its last argument
        // before it exits, since the caller removes that file afterwards. The temporary stream
        // closes at the end of the statement, so the script is complete before it is made
        // executable.
        std::ofstream(lp) << "#!/bin/sh\n"
                             "printf '%s\\n' \"$@\" > \"$LP_TEST_DIR/args\"\n"
                             "for a; do last=$a; done\n"
                             "cp \"$last\" \"$LP_TEST_DIR/job.pdf\"\n"
                             "exit "
                          << exitCode << "\n";
        chmod(lp.c_str(), 0700);
        const char* path = getenv("PATH");
        savedPath = path != nullptr ? path : "";
        // The script's directory goes first so that "lp" finds it; the old path stays behind it
        // because the script needs cp and pdf_text needs pdftotext.
        setenv("PATH", (dir.file("bin") + ":" + savedPath).c_str(), 1);
        setenv("LP_TEST_DIR", dir.path().c_str(), 1);
    }
    ~FakeSpooler() {
        setenv("PATH", savedPath.c_str(), 1);
        unsetenv("LP_TEST_DIR");
    }
    // Splits at line ends, so it holds only for arguments without a newline. An empty argument
    // gives an empty entry, and no recorded call gives an empty vector.
    std::vector<std::string> Args() const {
        std::vector<std::string> args;
        std::ifstream in(dir.file("args"));
        for (std::string line; std::getline(in, line);)
            args.push_back(line);
        return args;
    }

    TempDir dir;
    std::string savedPath;
};

TEST(DisplayPrint, ToTheQueueWithAnArgumentVector) {
    // Both strings hold spaces and shell syntax, so each arrives as a single unchanged argument
    // only if no shell parses them.
    const std::string printer = "office; touch injected", title = "$(touch injected) -o x";
    {
        FakeSpooler lp(0);
        PRINTDLG setup;
        setup.printer = printer;
        ASSERT_EQ(display_print(two_pages(title), setup), ST_OK);
        const std::vector<std::string> args = lp.Args();
        // Stops the test here on a wrong count, as the lines below index up to args[5].
        ASSERT_EQ(args.size(), 6u);
        EXPECT_EQ(args[0], "-d");
        EXPECT_EQ(args[1], printer);
        EXPECT_EQ(args[2], "-t");
        EXPECT_EQ(args[3], title);
        EXPECT_EQ(args[4], "--");
        EXPECT_FALSE(std::filesystem::exists(args[5]));  // the spooled copy is removed
        EXPECT_FALSE(std::filesystem::exists(lp.dir.file("injected")));
        EXPECT_NE(pdf_text(lp.dir.file("job.pdf")).find("second page"), std::string::npos);
        // No printer named: the user's default queue.
        ASSERT_EQ(display_print(two_pages(""), PRINTDLG{}), ST_OK);
        // Without a printer and a title the two option pairs fall away: 6 - 4 = 2.
        EXPECT_EQ(lp.Args().size(), 2u);
    }
    {
        FakeSpooler lp(1);
        EXPECT_EQ(display_print(two_pages("doc"), PRINTDLG{}), ST_FILE_WRITE);
    }
    // With PATH naming only an empty directory no spooler client can be found, which gives a
    // different status from a client that runs and fails.
    TempDir empty;
    const char* path = getenv("PATH");
    // Copied into a string because the setenv below may invalidate the pointer from getenv.
    const std::string saved = path != nullptr ? path : "";
    setenv("PATH", empty.path().c_str(), 1);
    EXPECT_EQ(display_print(two_pages("doc"), PRINTDLG{}), ST_NO_FORK);
    setenv("PATH", saved.c_str(), 1);
}

}  // namespace
