#include "editor/htmllinks/htmllinks.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "editor/htmllinks/link_tokens.h"
#include "editor/htmltags/htmltags.h"

namespace htmllinks {

struct LinkTag {
    unsigned mask;
    unsigned kind;
    const char* tag;
    const char* attribute;
};

// The first entry whose tag name begins a tag's name is that tag's entry.
constexpr LinkTag kLinkTags[] = {
    {LINK_A_HREF, LINK_KIND_PAGE, "A", "HREF"},
    {LINK_BODY_BACKGROUND, LINK_KIND_RESOURCE, "BODY", "BACKGROUND"},
    {LINK_BASE_HREF, LINK_KIND_PAGE, "BASE", "HREF"},
    {LINK_FRAME_SRC, LINK_KIND_PAGE, "FRAME", "SRC"},
    {LINK_IMG_SRC, LINK_KIND_RESOURCE, "IMG", "SRC"},
};

const LinkTag* entry_of(std::string_view name) {
    int isEnd = 0;
    if (html_tag_lookup(name.data(), int(name.size()), &isEnd) < 0)
        return nullptr;
    const std::string word(name);
    for (const LinkTag& t : kLinkTags)
        if (starts_with_nocase(word.c_str(), t.tag))
            return &t;
    return nullptr;
}

bool same_nocase(std::string_view word, const char* name) {
    return std::string_view(name).size() == word.size() &&
           starts_with_nocase(std::string(word).c_str(), name);
}

enum State { kOutside, kTagName, kLinkTag, kOtherTag, kComment };

// Walks the tokens of the page: `link` is called with each wanted quoted
// value (quotes included) and the tag's mask, and may replace the token's
// text; every token then goes to `out` when there is one. False when the
// page could not be read to its end.
bool walk(FILE* in, unsigned wanted, FILE* out,
          const std::function<void(std::string& token, unsigned mask)>& link) {
    LinkTokenizer tokens(in);
    State state = kOutside;
    const LinkTag* tag = nullptr;
    bool marked = false;  // a link attribute was named: its quoted value is a link
    std::string_view text;
    for (int t;
         (t = tokens.Next(text, state != kOutside && state != kComment)) != LINK_TOKEN_END;) {
        std::string replaced;
        bool replace = false;
        if (state == kComment) {
            if (t == LINK_TOKEN_COMMENT_END)
                state = kOutside;
        } else if (t == LINK_TOKEN_CLOSE) {
            state = kOutside;
            marked = false;
        } else if (state == kOutside) {
            if (t == LINK_TOKEN_OPEN || t == LINK_TOKEN_END_TAG)
                state = kTagName;
            else if (t == LINK_TOKEN_COMMENT)
                state = kComment;
        } else if (state == kTagName) {  // a name must follow at once
            tag = t == LINK_TOKEN_WORD ? entry_of(text) : nullptr;
            state = tag && (tag->mask & wanted) ? kLinkTag : kOtherTag;
        } else if (state == kLinkTag && t == LINK_TOKEN_WORD && (tag->kind & wanted) &&
                   same_nocase(text, tag->attribute)) {
            marked = true;
            state = kOtherTag;
        } else if (marked && t == LINK_TOKEN_QUOTED) {
            replaced.assign(text);
            link(replaced, tag->mask);
            replace = true;
            marked = false;
        } else if (marked && t != LINK_TOKEN_BLANKS && t != '=') {
            marked = false;  // an unquoted or cut value: no link
        }
        if (out)
            std::fwrite(replace ? replaced.data() : text.data(), 1,
                        replace ? replaced.size() : text.size(), out);
    }
    return !std::ferror(in);
}

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

}  // namespace htmllinks

int html_collect_links(const char* path, unsigned wanted, std::vector<std::string>& links) {
    links.clear();
    htmllinks::File in(path && *path ? std::fopen(path, "rb") : nullptr);
    if (!in)
        return 0;
    htmllinks::walk(in.get(), wanted, nullptr, [&](std::string& token, unsigned) {
        const std::string value = token.substr(1, token.size() - 2);
        if (std::find(links.begin(), links.end(), value) == links.end())
            links.push_back(value);
    });
    std::reverse(links.begin(), links.end());
    return int(links.size());
}

int html_rewrite_links(const char* inPath, unsigned wanted, const char* outPath,
                       const LinkRewrite& rewrite) {
    htmllinks::File in(inPath && *inPath ? std::fopen(inPath, "rb") : nullptr);
    if (!in)
        return 0;
    FILE* out = outPath && *outPath ? std::fopen(outPath, "wb") : nullptr;
    if (!out)
        return 0;
    const bool read =
        htmllinks::walk(in.get(), wanted, out, [&](std::string& token, unsigned mask) {
            const std::string value =
                rewrite(std::string_view(token).substr(1, token.size() - 2), mask);
            token = "\"";
            for (char c : value)
                token += c == '"' ? std::string("&quot;") : std::string(1, c);
            token += '"';
        });
    // A copy that could not be read or written whole is a failure.
    const bool written = !std::ferror(out);
    return std::fclose(out) == 0 && written && read ? 1 : 0;
}
