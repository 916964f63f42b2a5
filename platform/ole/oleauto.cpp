/*
 * Allocates, measures and frees length-prefixed strings, and converts class ids to and from their
 * text form. The allocators all end in SysAllocStringByteLen, which returns a pointer just past
 * the stored length. The length and free functions step back from that pointer, so they accept
 * only null or a pointer these allocators returned.
 */
#include "platform/ole/oleauto.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/copy.h"

namespace {

// The byte length in front of the characters, as the system keeps it.
constexpr size_t kPrefix = sizeof(uint32_t);

}  // namespace

BSTR SysAllocStringByteLen(const char* src, UINT len) {
    const size_t chars = (static_cast<size_t>(len) + 1) / 2;
    // A len of 5 gives 3 characters and 4 + 6 + 2 = 12 bytes; the stored length is then 6, not 5.
    const size_t size = kPrefix + chars * 2 + 2;
    // Copied or zeroed once: a copy zeroes only the rounding byte and the NUL.
    auto* block = static_cast<char*>(src != nullptr ? std::malloc(size) : std::calloc(1, size));
    if (block == nullptr)
        return nullptr;
    const uint32_t bytes = static_cast<uint32_t>(chars * 2);
    std::memcpy(block, &bytes, kPrefix);
    if (src != nullptr) {
        copy_bytes(block + kPrefix, src, len);
        std::memset(block + kPrefix + len, 0, size - kPrefix - len);
    }
    return reinterpret_cast<BSTR>(block + kPrefix);
}

BSTR SysAllocStringLen(const OLECHAR* src, UINT len) {
    return SysAllocStringByteLen(reinterpret_cast<const char*>(src), len * 2);
}

BSTR SysAllocString(const OLECHAR* src) {
    if (src == nullptr)
        return nullptr;
    UINT len = 0;
    while (src[len] != 0)
        ++len;
    return SysAllocStringLen(src, len);
}

void SysFreeString(BSTR bstr) {
    // The heap block starts at the prefix, so free must get that address and not the BSTR itself.
    if (bstr != nullptr)
        std::free(reinterpret_cast<char*>(bstr) - kPrefix);
}

UINT SysStringByteLen(BSTR bstr) {
    if (bstr == nullptr)
        return 0;
    uint32_t bytes;
    std::memcpy(&bytes, reinterpret_cast<char*>(bstr) - kPrefix, kPrefix);
    return bytes;
}

UINT SysStringLen(BSTR bstr) {
    return SysStringByteLen(bstr) / 2;
}

HRESULT CLSIDFromString(const char* text, CLSID* clsid) {
    unsigned d1, d2, d3, b[8];
    int used = 0;
    // %n is not counted in the 11 conversions; used == 38 shows that the closing brace matched
    // too.
    if (text == nullptr || std::strlen(text) != 38 ||
        std::sscanf(text, "{%8x-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x}%n", &d1, &d2, &d3, &b[0], &b[1],
                    &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &used) != 11 ||
        used != 38)
        return CO_E_CLASSSTRING;
    for (int i : {9, 14, 19, 24})
        if (text[i] != '-')
            return CO_E_CLASSSTRING;
    // sscanf skips blanks before a number and accepts a 0x prefix, so such text can get this far
    // and is refused here. *clsid is written only after every check, so a failure leaves it
    // unchanged.
    for (int i = 1; i < 37; ++i)
        if (text[i] != '-' && !std::isxdigit(static_cast<unsigned char>(text[i])))
            return CO_E_CLASSSTRING;
    clsid->Data1 = d1;
    clsid->Data2 = static_cast<uint16_t>(d2);
    clsid->Data3 = static_cast<uint16_t>(d3);
    for (int i = 0; i < 8; ++i)
        clsid->Data4[i] = static_cast<uint8_t>(b[i]);
    return S_OK;
}

std::string StringFromCLSID(REFCLSID c) {
    // The text takes 38 characters and a NUL.
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", c.Data1,
                  c.Data2, c.Data3, c.Data4[0], c.Data4[1], c.Data4[2], c.Data4[3], c.Data4[4],
                  c.Data4[5], c.Data4[6], c.Data4[7]);
    return text;
}
