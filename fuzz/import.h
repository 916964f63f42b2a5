// The editor's text import as the import targets drive it: the input fed to
// a splitter in pieces, each paragraph or HTML block taken, separated into
// units and read back unit by unit.
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "editor/sepa/sepaword.h"
#include "editor/textimport/textimport.h"
#include "fuzz/support.h"

// split_take_sentences or html_take_block.
using FuzzTake = int (*)(TextSplitter*, SentenceReader*);

namespace fuzz_import_detail {

// Separates the reader's lines and reads their units, as the editor does
// (a work area of three times the text, so no unit is cut off). -1 when the
// separator refused.
inline int take_units(SentenceReader* reader) {
    strbuf_clear(&reader->gapText);
    const int length = reader->lines.length;
    std::vector<char> work(size_t(std::max(3 * length + 1, 0x10000)), 0);
    if (length > 0)
        std::memcpy(work.data(), reader->lines.data, size_t(length));
    int units = 0;
    if (sepaword_format(work.data(), int(work.size()), &units) != 0)
        return -1;
    strbuf_clear(&reader->lines);
    if (units > 1)
        strbuf_append(&reader->lines, work.data(), units - 1);
    reader->cursor = 0;
    reader->state = 0;
    char unit[1025];
    SentenceKind kind{};
    while (sentreader_next(reader, unit, sizeof unit, &kind) == 1) {
    }
    return 0;
}

inline int drain(TextSplitter* splitter, SentenceReader* reader, FuzzTake take) {
    int taken;
    while ((taken = take(splitter, reader)) > 0)
        if (take_units(reader) < 0)
            return -1;
    return taken;
}

}  // namespace fuzz_import_detail

// Imports `text` in pieces of `piece` bytes (at least 1); `setup` is applied
// to the splitter before feeding (the HTML options). True when every step
// succeeded.
template <typename Setup>
bool fuzz_import(FuzzBytes text, const SplitSettings& settings, size_t piece, FuzzTake take,
                 Setup setup) {
    using fuzz_import_detail::drain;
    sepaword_reset();
    TextSplitter* splitter = split_create(&settings);
    SentenceReader* reader = splitter != nullptr ? sentreader_create(splitter) : nullptr;
    bool ok = reader != nullptr;
    if (ok)
        setup(splitter);
    const char* bytes = reinterpret_cast<const char*>(text.data());
    for (size_t at = 0; ok && at < text.size(); at += piece) {
        const size_t n = std::min(piece, text.size() - at);
        ok = split_feed(splitter, bytes + at, int(n)) >= 0 && drain(splitter, reader, take) >= 0;
    }
    ok = ok && split_feed(splitter, nullptr, 0) >= 0 && drain(splitter, reader, take) >= 0;
    if (reader != nullptr)
        sentreader_free(reader);
    if (splitter != nullptr)
        split_free(splitter);
    return ok;
}
