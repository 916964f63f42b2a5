// String and data handles of the DDE layer: counted process-wide tables.
#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "platform/net/dde_handles.h"
#include "platform/net/ddeml.h"

namespace {

// One entry for each folded name. refs counts the creates and keeps not yet freed.
struct Atom {
    std::string text;  // as first written
    int refs = 0;
};

struct Data {
    std::string bytes;
    UINT format = 0;
};

// Guards the tables and counters below. It is not recursive, so code that holds it must not call a
// function here that locks it again; dde_fold takes no lock and may be called under it.
std::mutex g_handlesMu;
std::map<std::string, uintptr_t> g_byName;  // folded name to handle
std::map<uintptr_t, Atom> g_atoms;
// The counter only goes up, so a freed handle is not found later instead of naming a newer string.
// It starts above 0, which leaves null to mean no handle.
uintptr_t g_nextAtom = 0x100;
std::map<uintptr_t, Data> g_data;
uintptr_t g_nextData = 0x10000;  // above TRUE, which a poke's answer uses

}  // namespace

std::string dde_fold(std::string_view text) {
    std::string folded(text);
    // The unsigned char parameter keeps bytes of 0x80 and up from turning negative, so that they
    // fail the comparison and skip tolower.
    std::transform(folded.begin(), folded.end(), folded.begin(), [](unsigned char c) {
        return static_cast<char>(c < 0x80 ? std::tolower(c) : c);
    });
    return folded;
}

bool dde_string_of(HSZ hsz, std::string* out) {
    std::lock_guard lock(g_handlesMu);
    auto it = g_atoms.find(reinterpret_cast<uintptr_t>(hsz));
    if (it == g_atoms.end())
        return false;
    *out = it->second.text;
    return true;
}

HSZ dde_make_string(std::string_view text) {
    if (text.empty() || text.size() > 255)
        return nullptr;
    std::lock_guard lock(g_handlesMu);
    const std::string folded = dde_fold(text);
    auto found = g_byName.find(folded);
    uintptr_t id;
    // The first spelling wins: after Prices, asking for PRICES gives the same handle with one more
    // count, and DdeQueryString still reports Prices.
    if (found != g_byName.end()) {
        id = found->second;
    } else {
        id = g_nextAtom++;
        g_byName[folded] = id;
        g_atoms[id].text = std::string(text);
    }
    ++g_atoms[id].refs;
    return reinterpret_cast<HSZ>(id);
}

HSZ DdeCreateStringHandle(DWORD, const char* text, int) {
    return text != nullptr ? dde_make_string(text) : nullptr;
}

BOOL DdeKeepStringHandle(DWORD, HSZ hsz) {
    std::lock_guard lock(g_handlesMu);
    auto it = g_atoms.find(reinterpret_cast<uintptr_t>(hsz));
    if (it == g_atoms.end())
        return FALSE;
    ++it->second.refs;
    return TRUE;
}

BOOL DdeFreeStringHandle(DWORD, HSZ hsz) {
    std::lock_guard lock(g_handlesMu);
    auto it = g_atoms.find(reinterpret_cast<uintptr_t>(hsz));
    if (it == g_atoms.end())
        return FALSE;
    // The last free removes both entries. The name goes first, because its key is rebuilt from the
    // text that erasing the atom destroys.
    if (--it->second.refs == 0) {
        g_byName.erase(dde_fold(it->second.text));
        g_atoms.erase(it);
    }
    return TRUE;
}

// Returns a length without the terminator. A null buffer asks for the full length; otherwise the
// text is cut to fit, so five bytes into a size of 4 give three bytes and a zero, and the result
// is 3.
DWORD DdeQueryString(DWORD, HSZ hsz, char* buffer, DWORD size, int) {
    std::string text;
    if (!dde_string_of(hsz, &text))
        return 0;
    if (buffer == nullptr)
        return static_cast<DWORD>(text.size());
    if (size == 0)
        return 0;
    const size_t n = std::min<size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}

// Compares the folded texts, so names that differ only in ASCII case are equal. An unknown or null
// handle compares as an empty text and sorts before every known name.
int DdeCmpStringHandles(HSZ a, HSZ b) {
    std::string x, y;
    dde_string_of(a, &x);
    dde_string_of(b, &y);
    const int c = dde_fold(x).compare(dde_fold(y));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Data handles carry no count: a single DdeFreeDataHandle ends one.
HDDEDATA dde_make_data(std::string bytes, UINT format) {
    std::lock_guard lock(g_handlesMu);
    const uintptr_t id = g_nextData++;
    g_data[id] = Data{std::move(bytes), format};
    return reinterpret_cast<HDDEDATA>(id);
}

bool dde_data_of(HDDEDATA data, std::string* bytes, UINT* format) {
    std::lock_guard lock(g_handlesMu);
    auto it = g_data.find(reinterpret_cast<uintptr_t>(data));
    if (it == g_data.end())
        return false;
    *bytes = it->second.bytes;
    if (format != nullptr)
        *format = it->second.format;
    return true;
}

HDDEDATA DdeCreateDataHandle(DWORD, const BYTE* source, DWORD size, DWORD offset, HSZ, UINT format,
                             UINT) {
    if (size > kDdeMaxDataHandle || (source == nullptr && size != 0))
        return nullptr;
    // The bytes before offset are zero: size 3 at offset 2 gives five bytes, two zeros and then
    // the three from source.
    std::string bytes(offset + static_cast<size_t>(size), '\0');
    if (size != 0)
        std::memcpy(bytes.data() + offset, source, size);
    return dde_make_data(std::move(bytes), format);
}

// The pointer leads into the stored string and outlives the lock, but not the handle. Adding or
// freeing other handles does not move it, since map entries stay in place.
BYTE* DdeAccessData(HDDEDATA data, DWORD* size) {
    std::lock_guard lock(g_handlesMu);
    auto it = g_data.find(reinterpret_cast<uintptr_t>(data));
    if (it == g_data.end())
        return nullptr;
    if (size != nullptr)
        *size = static_cast<DWORD>(it->second.bytes.size());
    return reinterpret_cast<BYTE*>(it->second.bytes.data());
}

// Only tells whether the handle exists, as DdeAccessData leaves nothing to undo.
BOOL DdeUnaccessData(HDDEDATA data) {
    std::lock_guard lock(g_handlesMu);
    return g_data.count(reinterpret_cast<uintptr_t>(data)) != 0 ? TRUE : FALSE;
}

DWORD DdeGetData(HDDEDATA data, BYTE* buffer, DWORD size, DWORD offset) {
    std::lock_guard lock(g_handlesMu);
    auto it = g_data.find(reinterpret_cast<uintptr_t>(data));
    if (it == g_data.end() || offset > it->second.bytes.size())
        return 0;
    // offset is at most the size here, so this cannot wrap. With ten bytes stored, offset 4 and
    // size 20 copy six; offset 10 copies none.
    const size_t left = it->second.bytes.size() - offset;
    if (buffer == nullptr)
        return static_cast<DWORD>(left);
    const size_t n = std::min<size_t>(left, size);
    std::memcpy(buffer, it->second.bytes.data() + offset, n);
    return static_cast<DWORD>(n);
}

BOOL DdeFreeDataHandle(HDDEDATA data) {
    std::lock_guard lock(g_handlesMu);
    return g_data.erase(reinterpret_cast<uintptr_t>(data)) != 0 ? TRUE : FALSE;
}
