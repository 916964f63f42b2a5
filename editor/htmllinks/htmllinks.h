// The link module: lists the link targets of an HTML page, and copies a page
// with its link targets rewritten. A link is the double-quoted value of a
// link attribute (A HREF, BASE HREF, FRAME SRC, IMG SRC, BODY BACKGROUND);
// the caller's wanted mask picks the tags and the kinds of link it means.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Kinds of link: a page, or an image or other resource.
constexpr unsigned LINK_KIND_PAGE = 1;
constexpr unsigned LINK_KIND_RESOURCE = 2;
// Link tags with their attribute.
constexpr unsigned LINK_IMG_SRC = 0x10;
constexpr unsigned LINK_BASE_HREF = 0x20;
constexpr unsigned LINK_A_HREF = 0x40;
constexpr unsigned LINK_FRAME_SRC = 0x80;
constexpr unsigned LINK_BODY_BACKGROUND = 0x100;

// Fills `links` with the distinct wanted link values of the page at `path`
// (Shift-JIS, without their quotes), the newest first; returns their count.
// 0 and no links when the file cannot be read.
int html_collect_links(const char* path, unsigned wanted, std::vector<std::string>& links);

// Gives the new value of a link (its old value without quotes, and the link
// tag's mask); a copying function leaves the page unchanged.
using LinkRewrite = std::function<std::string(std::string_view value, unsigned tagMask)>;

// Copies the page at `inPath` (in Shift-JIS) to `outPath`, every wanted link
// value replaced by what `rewrite` gives, in double quotes; a double quote
// in the new value is written as "&quot;". Returns 1, or 0 when a file cannot
// be opened (an output it opened is closed). Both paths must be named.
int html_rewrite_links(const char* inPath, unsigned wanted, const char* outPath,
                       const LinkRewrite& rewrite);
