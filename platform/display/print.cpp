// Printing a recorded document: a PDF file, or the printer's queue through
// the print spooler's own client (lp), started with an argument vector.
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/pdf.h"
#include "platform/status.h"
#include "platform/win/printer.h"

extern char** environ;

namespace {

int write_document(const PrintedDocument& doc, const std::string& path) {
    const int pages = static_cast<int>(doc.pages.size());
    const Region page(RECT{0, 0, doc.page.cx, doc.page.cy});
    return write_pdf(path, doc.page, doc.dpi, pages, [&](Surface* surface, int number) {
        // Page numbers start at 1 and the vector at 0.
        ReplayOps(doc.pages[number - 1], surface, page);
    });
}

// Runs the spooler's client on `pdf`; ST_NO_FORK when there is none.
int submit(const std::string& pdf, const std::string& printer, const std::string& title) {
    std::vector<std::string> args{"lp"};
    if (!printer.empty())
        args.insert(args.end(), {"-d", printer});
    if (!title.empty())
        args.insert(args.end(), {"-t", title});
    args.insert(args.end(), {"--", pdf});
    // These pointers lead into the strings of `args`, so that list must be complete first: a later
    // insert could move them. The null entry ends the vector.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, "lp", nullptr, nullptr, argv.data(), environ) != 0)
        return ST_NO_FORK;
    int status = 0;
    // A signal can interrupt the wait, which is then taken up again.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return ST_NO_FORK;
    // A client that exits with a code other than 0, or is killed by a signal, counts as a failed
    // write.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ST_OK : ST_FILE_WRITE;
}

}  // namespace

int display_print(const PrintedDocument& doc, const PRINTDLG& setup) {
    if (!setup.outputFile.empty())
        return write_document(doc, setup.outputFile);
    const char* dir = getenv("TMPDIR");
    std::string path =
        std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/print-XXXXXX.pdf";
    // The 4 spares the ".pdf" suffix while the X's before it are filled in. The call also creates
    // the file, which reserves the name; the descriptor is closed because the PDF writer opens the
    // file by its path.
    const int fd = mkstemps(path.data(), 4);
    if (fd < 0)
        return ST_FILE_WRITE;
    close(fd);
    int status = write_document(doc, path);
    if (status == ST_OK)
        status = submit(path, setup.printer, doc.name);
    // submit has waited for lp to exit, so the file can go, whether or not printing worked.
    unlink(path.c_str());
    return status;
}
