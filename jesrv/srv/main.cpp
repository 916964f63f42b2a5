// jedesk.srv: the Japanese-to-English server.
//
//   jedesk.srv [-Embedding | -Automation] [--stage DIR]
//   jedesk.srv --lines [--stage DIR]
//
// Automation mode (the default): the server object "ZazUzuRO.Document.k"
// for the editors; started for automation by its clients ("-Embedding"),
// it ends after its last client. Line mode: Japanese lines on standard input, one English line on
// standard output for each (UTF-8), statuses on standard error. DIR is the program folder (default:
// the folder above this program's bin/). The exit code is 0 when every line was translated, 1 when
// a line was not, 2 for a bad command line or a program folder without the translator's data.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <iostream>
#include <string>

#include "jesrv/srv/lines.h"
#include "jesrv/srv/serve.h"
#include "platform/ole/server.h"
#include "platform/status.h"

namespace {

int usage(const std::string& what) {
    std::fprintf(
        stderr,
        "jedesk.srv: %s\nusage: jedesk.srv [-Embedding | -Automation | --lines] [--stage DIR]\n",
        what.c_str());
    return 2;
}

// The program folder: the parent of the folder this program runs from.
std::string defaultStage() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    std::string exe(buf, static_cast<std::size_t>(n));
    std::string bin = exe.substr(0, exe.rfind('/'));
    return bin.substr(0, bin.rfind('/'));
}

}  // namespace

int main(int argc, char** argv) {
    bool lines = false;
    std::string stage;
    for (int k = 1; k < argc; ++k) {
        std::string a = argv[k];
        if (a == "--lines")
            lines = true;
        else if (a == "-Embedding" || a == "-Automation")
            AfxOleSetUserCtrl(FALSE);
        else if (a == "--stage" && k + 1 < argc)
            stage = argv[++k];
        else if (a == "--stage")
            return usage("--stage needs a folder");
        else
            return usage("unknown option " + a);
    }
    if (stage.empty())
        stage = defaultStage();
    if (!lines)
        return je_serve(stage);
    JeTranslator tr;
    int st = tr.Open(stage);
    if (st != ST_OK) {
        std::fprintf(stderr,
                     "jedesk.srv: cannot open the translator's data in %s/sys (status %d)\n",
                     stage.c_str(), st);
        return 2;
    }
    std::ios::sync_with_stdio(false);
    return je_run_lines(tr, std::cin, std::cout, std::cerr) == 0 ? 0 : 1;
}
