// The programs' resource files: dialog templates, menus, accelerators and
// toolbars.
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support.h"
#include "fuzz/target.h"
#include "platform/status.h"
#include "platform/win/resources.h"

bool fuzz_read(const uint8_t* data, size_t size) {
    ResourceSet set;
    int line = 0;
    std::string message;
    // A failed parse does not return early, so the lookups below also run on whatever the set
    // holds by then.
    const bool ok =
        set.Parse({reinterpret_cast<const char*>(data), size}, &line, &message) == ST_OK;
    // What the programs look up after a load.
    const ResourceSet* previous = SetResources(&set);
    // Ids 1 and 65535 match blocks of the "limits.rct" seed: its menu, accelerators and toolbar
    // use 1, its dialog 65535.
    for (UINT id : {1u, 128u, 146u, 65535u}) {
        set.FindDialog(id);
        set.FindToolBar(id);
        // The loaded menu belongs to the caller, so it is destroyed here rather than piling up
        // over many inputs.
        if (HMENU menu = LoadMenu(id))
            DestroyMenu(menu);
        FindAccelerator(id, 'T', true, false, false);
    }
    // `set` is a local, so the earlier pointer must go back before it is destroyed.
    SetResources(previous);
    return ok;
}

// The shipped resource file, and every kind of block with its limits.
std::vector<FuzzSeed> fuzz_seeds() {
    // Coordinates sit at the signed 16-bit ends, -32768 and 32767.
    const std::u8string_view limits =
        u8"# limits\n"
        u8"dialog 65535 \"\\\"見出し\\\" \\\\ \\t\" -32768 0 32767 0 WS_POPUP|0xFFFFFFFF\n"
        u8"  control -1 Static \"\" 0 0 0 0\n"
        u8"  control 1 SysListView32 \"x\" 1 2 3 4 LVS_REPORT|WS_TABSTOP\n"
        u8"end\n"
        u8"menu 1\n  popup \"p\"\n    popup \"q\"\n      item 2 \"r\" GRAYED DISABLED CHECKED\n"
        u8"    end\n    separator\n  end\nend\n"
        u8"accelerators 1\n  key F12 65535 CONTROL SHIFT ALT\n  key 0 1\n  key DELETE 2\nend\n"
        u8"toolbar 1 256 1\n  separator\n  button 65535\nend\n";
    return {{"jedesk.rct", fuzz_get(SUITE_SOURCE_DIR "/jedesk/res/jedesk.rct")},
            {"limits.rct", {limits.begin(), limits.end()}}};
}
