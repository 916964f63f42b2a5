// A client of morvsrv in a process of its own, for the process tests. The
// tests start it with exec rather than forking themselves: a fork of a
// process with threads (the cross-process layer's) copies their locks in
// whatever state they were, and the child can wait on one for ever.
//
//   trn_child soak INDEX LOG   four translations of the corpus, logged as
//                              "n<TAB>status<TAB>text" lines, then End
//   trn_child hold-lock        takes the lock, says "L" on standard output
//   trn_child async-job        starts an asynchronous job, says "J"
// The last two then wait to be killed. Exit code 0 when every call went through.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win/window.h"
#include "support/corpus.h"
#include "support/trn_client.h"
#include "trn_child.h"

namespace {

bool say(char mark) {
    return write(STDOUT_FILENO, &mark, 1) == 1;
}

int soak(int index, const char* logPath) {
    std::vector<std::string> sentences = corpus_english(SUITE_SOURCE_DIR);
    if (sentences.size() < 64)
        return 2;
    sentences.resize(64);
    TrnClient c;
    if (!c.Attach() || c.Init() != 0 || c.Prepare() != 0)
        return 1;
    std::ofstream log(logPath, std::ios::binary);
    for (int k = 0; k < 4; ++k) {
        const size_t n = size_t(index * 4 + k) % sentences.size();
        std::string out;
        const long status = c.Translate(sentences[n], &out);
        log << n << '\t' << status << '\t' << out << '\n' << std::flush;
    }
    return c.Call(TRN_END, c.handle) == 0 ? 0 : 1;
}

int hold_lock() {
    TrnClient c;
    if (!c.Attach() || c.Init() != 0 || c.Call(TRN_LOCK, c.handle) != 0 || !say('L'))
        return 1;
    pause();
    return 0;
}

LRESULT ignore_proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

int async_job() {
    WNDCLASS wc;
    wc.lpfnWndProc = ignore_proc;
    wc.lpszClassName = "Completions";
    RegisterClass(&wc);
    HWND window = CreateWindowEx(0, "Completions", "", 0, 0, 0, 0, 0, nullptr, 0, nullptr);
    TrnClient c;
    if (!c.Attach() || c.Init(long(reinterpret_cast<uintptr_t>(window))) != 0 || c.Prepare() != 0)
        return 1;
    BSTR result = SysAllocStringLen(nullptr, 16);
    BSTR info = SysAllocStringLen(nullptr, kInfoBlockBytes / 2);
    long length = TrnClient::kRoom;
    if (c.Call(TRN_TRANSLATE_SIMPLE, c.handle, 1L, kAsyncJobText, &length, &result, &info, 5L) !=
            0 ||
        !say('J'))
        return 1;
    pause();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    AfxOleGetMessageFilter()->SetMessagePendingDelay(60000);
    try {
        if (argc == 4 && std::strcmp(argv[1], "soak") == 0)
            return soak(std::atoi(argv[2]), argv[3]);
        if (argc == 2 && std::strcmp(argv[1], "hold-lock") == 0)
            return hold_lock();
        if (argc == 2 && std::strcmp(argv[1], "async-job") == 0)
            return async_job();
    } catch (const COleDispatchException&) {
        return 3;  // the transport failed
    }
    return 2;
}
