// Lifting HTML anchors and images out of a sentence's text, and putting them
// back. The lifter removes the tags, leaves a placeholder where a tag had no
// text of its own ("<null>" for an empty anchor, "<IMG>" for an image) and
// records in a TagBlock which bytes of the tag-free text each tag covered.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr int kTagBlockEntries = 31;
constexpr int kTagBlockTextBytes = 1024;

struct TagBlockEntry {
    int16_t first;        // byte offset of the first byte the tag covers
    int16_t last;         // byte offset of the last byte it covers
    uint16_t textOffset;  // of its NUL-terminated tag text in the text area
};

// Entries made by the lifter are sorted by first offset, the longer span
// first among equal ones (an enclosing anchor before what it encloses).
struct TagBlock {
    TagBlockEntry entries[kTagBlockEntries];
    char text[kTagBlockTextBytes];
    uint16_t count;
    uint16_t textUsed;  // bytes of the text area in use
};

void tagblock_clear(TagBlock& block);
// Appends an entry (sorted when `sorted`) whose tag text is `text` plus a
// NUL. Returns 0; 1 when the block already holds 31 entries (nothing
// added); ST_CAPACITY when the text does not fit the text area.
int tagblock_add(TagBlock& block, int first, int last, std::string_view text, bool sorted);
// The tag text of entry i, without its NUL.
std::string_view tagblock_text(const TagBlock& block, int i);

// Whether the tag at byte `i` of `s` is one the lifter takes out: an anchor
// ("<A", "</A") or an image ("<IMG"), in either case.
bool tag_is_liftable(std::string_view s, size_t i);

// Lifts the anchors and images of `text` (Shift-JIS, NUL-terminated) into
// `block` and gives the tag-free text in `out`. A run in markers that starts
// with '&' or with a tag not lifted ("\[&amp;\]", "\[<em>\]") stays in the
// text as it is, markers included; other markers are dropped. Tags beyond
// the 31st are removed without an entry. Returns 0, or ST_CAPACITY when the
// tag texts exceed the 1024-byte text area or the text exceeds 32767 bytes.
int tags_lift(const char* text, std::string& out, TagBlock& block);

// Rebuilds `text` with the tags of `block` put back: at each byte offset the
// start tags of the entries that start there are written in block order,
// a placeholder under a '*' entry is skipped, and after the byte the end
// tags of the entries that end there are written, innermost first.
void tags_restore(std::string_view text, std::string& out, const TagBlock& block);

// The page translator's helpers around the lift and the restore.
// Copies `sentence` into `plain` unchanged and empties `block` (a sentence
// whose tags stay where they are); returns the length.
int tags_copy_unlifted(const char* sentence, std::string& plain, TagBlock& block);
// Writes the 200-byte phrase block of `block` (kSpanBlockBytes): the count,
// then per tag the code 5, its first and its last byte.
void info_from_tags(const TagBlock& block, unsigned char* info);
// Takes the two positions of each entry of `info` back into `block`:
// the number of tags updated, or -1 when the counts differ (nothing taken).
int tags_from_info(const unsigned char* info, TagBlock& block);
// Copies `text` into `target` (room for strlen(text) + 1 bytes) without the
// markers "\[" and "\]", double-byte characters kept whole; the length.
int strip_tag_markers(const char* text, char* target);
