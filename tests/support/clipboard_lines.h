// The clipboard as a test compares it: each format it holds as
// "format:bytes", in ascending order of format; empty when it cannot be
// opened.
#pragma once

#include <string>
#include <vector>

#include "platform/win/clipboard.h"

inline std::vector<std::string> clipboard_lines(HWND owner = nullptr) {
    std::vector<std::string> out;
    if (!OpenClipboard(owner))
        return out;
    for (UINT f = EnumClipboardFormats(0); f != 0; f = EnumClipboardFormats(f)) {
        std::string bytes;
        GetClipboardData(f, &bytes);
        out.push_back(std::to_string(f) + ":" + bytes);
    }
    CloseClipboard();
    return out;
}
