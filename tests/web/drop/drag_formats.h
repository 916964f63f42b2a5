// The formats of synthesized drags: a registered format's text, plain text,
// and a link (a URL format followed by its plain text).
#pragma once

#include <string>
#include <vector>

#include "platform/mfc/oledrop.h"

namespace drop_test {

inline constexpr char kIe[] = "UniformResourceLocator";
inline constexpr char kNs[] = "Netscape Bookmark";

inline DragFormat Named(const char* name, const std::string& text) {
    return {static_cast<CLIPFORMAT>(RegisterClipboardFormat(name)), text + '\0'};
}
inline DragFormat Text(const std::string& text) {
    return {static_cast<CLIPFORMAT>(CF_TEXT), text + '\0'};
}
inline std::vector<DragFormat> Link(const char* format, const std::string& url,
                                    const std::string& text) {
    return {Named(format, url), Text(text)};
}

}  // namespace drop_test
