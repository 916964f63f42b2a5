/*
 * Holds the constant tables of both editors and looks file kinds up in them, from a path's
 * extension to its kind and from a kind back to its extension. Both lookups scan the variant's
 * table from the front and take the first match.
 */
#include "app/settings/variant.h"

#include <strings.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/fs/path.h"

namespace {

constexpr FileKindOfExtension kJedeskKinds[] = {
    {".jtw", FK_TRANSLATION},        {".jto", FK_OLD_TRANSLATION}, {".out", FK_PARALLEL},
    {".jtv", FK_OLDEST_TRANSLATION}, {".tpl", FK_TEMPLATE},
};
// There is no FK_TEMPLATE entry here, so for ejdesk a ".tpl" file is plain text and KindExtension
// gives "" for templates.
constexpr FileKindOfExtension kEjdeskKinds[] = {
    {".etw", FK_TRANSLATION},
    {".eto", FK_OLD_TRANSLATION},
    {".out", FK_PARALLEL},
    {".edt", FK_OLDEST_TRANSLATION},
};

}  // namespace

const AppVariant kJedesk = {
    "CompaVerbant/je",
    "Zenk",
    "jedesk.str",
    kJedeskKinds,
    std::size(kJedeskKinds),
    ".JDC",
    "_e",
    "_j",
    104,
    {128, 133, 136},
    true,
    true,
    false,
};

const AppVariant kEjdesk = {
    "CompaVerbant/ej",
    "Zenk",
    "ejdesk.str",
    kEjdeskKinds,
    std::size(kEjdeskKinds),
    ".UDC",
    "_j",
    "_e",
    109,
    {128, 133, 136},
    false,
    false,
    true,
};

int FileKindFromPath(const AppVariant& variant, const char* path) {
    if (path == nullptr)
        return FK_TEXT;
    std::vector<std::string> parts = path_split(path);
    if (parts.empty())
        return FK_TEXT;
    // Only the last part is searched, so a dot in a folder name does not count as an extension.
    const std::string& name = parts.back();
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return FK_TEXT;
    const char* ext = name.c_str() + dot;
    for (int i = 0; i < variant.fileKindCount; ++i)
        if (strcasecmp(ext, variant.fileKinds[i].extension) == 0)
            return variant.fileKinds[i].kind;
    // Three characters are compared, so ".htm" and ".HTML" both match.
    return strncasecmp(ext, ".ht", 3) == 0 ? FK_HTML : FK_TEXT;
}

const char* KindExtension(const AppVariant& variant, int kind) {
    for (int i = 0; i < variant.fileKindCount; ++i)
        if (variant.fileKinds[i].kind == kind)
            return variant.fileKinds[i].extension;
    return "";
}
