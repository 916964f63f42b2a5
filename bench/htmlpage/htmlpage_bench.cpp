// An installed HTML manual page translated by the page translator through
// the real morvsrv (the hooks bound to a Transrv client, as the editor's
// view binds them), beside the same sentences translated two other ways in
// the same run: sent one by one through the same client without the page
// walk, and as plain lines through the command-line translator (engine in
// its own process, no server). The ratios are what the page walk and tag
// lifting cost, and what the server adds. Figures are medians of rounds,
// wall time and processor time (the bench's thread plus the server, or the
// translator's process less its start-up).
//
// The default page is libxslt's manual (Debian package libxslt1-dev,
// /usr/share/doc/libxslt1-dev/html/xslt.html); an argument names another.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/bench_clock.h"
#include "platform/text/convert.h"
#include "tests/support/page_server.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trn_client.h"

namespace htmlpage_bench {

constexpr const char* kDefaultPage = "/usr/share/doc/libxslt1-dev/html/xslt.html";
constexpr int kRounds = 3;
// The options of the browser's page road with its Link setting off: text
// goes to the blocks, formatting tags are kept.
constexpr unsigned kOptions = 5;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Processor seconds a process has used (utime + stime from /proc).
double process_cpu_seconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::vector<std::string> fields;
    size_t pos = close + 2;
    while (pos < text.size()) {
        const size_t end = text.find(' ', pos);
        fields.push_back(text.substr(pos, end - pos));
        if (end == std::string::npos)
            break;
        pos = end + 1;
    }
    if (fields.size() < 13)
        return 0;
    return double(std::stol(fields[11]) + std::stol(fields[12])) / double(sysconf(_SC_CLK_TCK));
}

struct Timing {
    double wall = 0, cpu = 0;
};

// The translator over `lines` (a file, one sentence a line): its wall and
// processor seconds; false when it failed.
bool run_translator(const std::string& lines, const std::string& out, Timing* t) {
    const int in = open(lines.c_str(), O_RDONLY | O_CLOEXEC);
    const int to = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const double start = bench_now_seconds();
    const pid_t pid = spawn_program(TRANSLATE_TOOL, {"--no-terms"}, in, to);
    close(in);
    close(to);
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return false;
    t->wall = bench_now_seconds() - start;
    t->cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
             double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    return WIFEXITED(status) && WEXITSTATUS(status) <= 1;
}

// One page translation: its timing (the bench's thread and the server), and
// the translator's result in *result.
Timing translate_page(const std::string& page, const std::string& out, const char* base,
                      pid_t server, int* result) {
    SplitSettings settings;
    split_settings_init(&settings);
    const double cpu0 = bench_cpu_seconds() + process_cpu_seconds(server);
    const double start = bench_now_seconds();
    *result =
        html_translate_page(page.c_str(), out.c_str(), base, &settings, nullptr, nullptr, kOptions);
    Timing t;
    t.wall = bench_now_seconds() - start;
    t.cpu = bench_cpu_seconds() + process_cpu_seconds(server) - cpu0;
    return t;
}

// The sentences one by one through the client, as the hooks send them.
Timing translate_sentences(Transrv& client, const std::vector<std::string>& sentences,
                           pid_t server) {
    const double cpu0 = bench_cpu_seconds() + process_cpu_seconds(server);
    const double start = bench_now_seconds();
    std::vector<char> out(1024);
    for (const std::string& s : sentences) {
        long length = long(out.size());
        client.TranslateSimple(0, s.c_str(), &length, out.data(), nullptr, 0);
    }
    Timing t;
    t.wall = bench_now_seconds() - start;
    t.cpu = bench_cpu_seconds() + process_cpu_seconds(server) - cpu0;
    return t;
}

// Whether a Shift-JIS line holds Japanese: a character whose lead byte is
// that of kana or kanji (0x82-0x9F).
bool has_japanese(const std::string& sjis) {
    for (size_t i = 0; i < sjis.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(sjis[i]);
        if (c >= 0x82 && c <= 0x9F)
            return true;
        if (c == 0x81 || c >= 0xE0)
            ++i;  // the trail byte of another two-byte character
    }
    return false;
}

void print_line(const char* name, size_t n, const std::vector<Timing>& t) {
    std::vector<double> wall, cpu;
    for (const Timing& x : t) {
        wall.push_back(x.wall);
        cpu.push_back(x.cpu);
    }
    std::printf("%-46s %8.1f sentences/s wall  %8.1f sentences/s of processor time\n", name,
                double(n) / median(wall), double(n) / median(cpu));
}

int run(const std::string& page) {
    TempDir dir;
    if (access(page.c_str(), R_OK) != 0) {
        std::fprintf(stderr, "htmlpage_bench: %s cannot be read (install libxslt1-dev)\n",
                     page.c_str());
        return 1;
    }
    PageServer server(dir.path());
    if (!server.Ready()) {
        std::fprintf(stderr, "htmlpage_bench: morvsrv does not serve from %s\n", SUITE_STAGE_DIR);
        return 1;
    }
    const pid_t pid = trn_server_pid();
    const std::string out = dir.file("page.html"), lines = dir.file("lines.txt");
    const std::string base = "file://" + page;
    int result = 0;
    translate_page(page, out, base.c_str(), pid, &result);  // loads the engine's data
    const std::vector<std::string> sentences = server.Sentences();
    if (result != 1 || sentences.empty()) {
        std::fprintf(stderr, "htmlpage_bench: the page translator answered %d\n", result);
        return 1;
    }
    const int failures = server.Failures();
    // The same sentences as plain UTF-8 lines for the command-line translator,
    // and an empty input for its start-up alone.
    std::ofstream text(lines, std::ios::binary);
    for (const std::string& s : sentences) {
        std::string utf8;
        text_to_utf8(s, utf8);
        text << utf8 << '\n';
    }
    text.close();
    std::ofstream(dir.file("empty.txt")).close();
    std::vector<Timing> pageRuns, clientRuns, toolRuns;
    for (int round = 0; round < kRounds; ++round) {
        server.Clear();
        pageRuns.push_back(translate_page(page, out, base.c_str(), pid, &result));
        clientRuns.push_back(translate_sentences(server.Client(), sentences, pid));
        Timing all, startUp;
        if (!run_translator(lines, dir.file("lines.out"), &all) ||
            !run_translator(dir.file("empty.txt"), dir.file("empty.out"), &startUp)) {
            std::fprintf(stderr, "htmlpage_bench: the command-line translator failed\n");
            return 1;
        }
        toolRuns.push_back({all.wall - startUp.wall, all.cpu - startUp.cpu});
    }
    std::ifstream written(out, std::ios::binary);
    const std::string output((std::istreambuf_iterator<char>(written)), {});
    size_t japanese = 0;
    for (size_t from = 0, end; from < output.size(); from = end + 1) {
        end = output.find('\n', from);
        if (end == std::string::npos)
            end = output.size();
        japanese += has_japanese(output.substr(from, end - from));
    }
    std::printf("page %s: %zu sentences sent, %d refused, %zu output lines with Japanese\n",
                page.c_str(), sentences.size(), failures, japanese);
    std::printf("medians of %d rounds; processor time counts the server's too\n", kRounds);
    print_line("page translator through morvsrv", sentences.size(), pageRuns);
    print_line("the same sentences one by one through morvsrv", sentences.size(), clientRuns);
    print_line("the same sentences through tools/translate", sentences.size(), toolRuns);
    const auto ratio = [](const std::vector<Timing>& a, const std::vector<Timing>& b, bool cpu) {
        std::vector<double> x, y;
        for (const Timing& t : a)
            x.push_back(cpu ? t.cpu : t.wall);
        for (const Timing& t : b)
            y.push_back(cpu ? t.cpu : t.wall);
        return median(x) / median(y);
    };
    std::printf("page / command-line translator: %.2f wall, %.2f processor time\n",
                ratio(pageRuns, toolRuns, false), ratio(pageRuns, toolRuns, true));
    std::printf("page / sentences through morvsrv: %.2f wall, %.2f processor time\n",
                ratio(pageRuns, clientRuns, false), ratio(pageRuns, clientRuns, true));
    return 0;
}

}  // namespace htmlpage_bench

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: htmlpage_bench [PAGE.html]\n");
        return 2;
    }
    return htmlpage_bench::run(argc == 2 ? argv[1] : htmlpage_bench::kDefaultPage);
}
