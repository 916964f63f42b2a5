// The registry's root files.
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/target.h"
#include "platform/reg/hive.h"
#include "platform/reg/registry.h"
#include "platform/status.h"

bool fuzz_read(const uint8_t* data, size_t size) {
    RegNode root;
    if (reg_parse({reinterpret_cast<const char*>(data), size}, &root) != ST_OK)
        return false;
    // What was accepted is written back as it was read.
    return reg_format(root) == std::string_view(reinterpret_cast<const char*>(data), size);
}

// A root as the registry writes it: nested keys, escaped Shift-JIS names,
// each type of value and the default value.
std::vector<FuzzSeed> fuzz_seeds() {
    RegNode root;
    RegNode& software = root.children["software"];
    software.name = "Software";
    software.values.push_back({"", REG_SZ, std::string("C:\\表示\0", 8)});
    RegNode& profile = software.children[reg_fold("CompaVerbant/je")];
    profile.name = "CompaVerbant/je";
    profile.values.push_back({"Count", REG_DWORD, std::string("\x0a\0\0\0", 4)});
    profile.values.push_back({"Blob %", REG_BINARY, std::string("\0\xff\n", 3)});
    const std::string text = reg_format(root);
    return {{"profile.reg", {text.begin(), text.end()}}};
}
