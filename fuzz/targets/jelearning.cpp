// jedesk.srv's learning file: headword TAB equivalent a line, UTF-8.
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "fuzz/target.h"
#include "jesrv/learning.h"
#include "platform/status.h"

bool fuzz_read(const uint8_t* data, size_t size) {
    JeLearning learning;
    const bool ok = learning.Open(fuzz_put("learn.txt", {data, size})) == ST_OK;
    // What was read is found, and a learned equivalent is plain text.
    for (const char* headword : {"猫", "本", ""})
        if (const std::string* english = learning.Find(headword))
            for (char c : *english)
                if (static_cast<unsigned char>(c) < 0x20)
                    __builtin_trap();
    return ok;
}

// A file of two choices, with LF and with CR LF line ends.
std::vector<FuzzSeed> fuzz_seeds() {
    const std::u8string_view lf = u8"猫\tshamisen\n本\tvolume\n";
    const std::u8string_view crlf = u8"猫\tshamisen\r\n本\tvolume\r\n";
    return {{"learn.txt", {lf.begin(), lf.end()}}, {"learn-crlf.txt", {crlf.begin(), crlf.end()}}};
}
