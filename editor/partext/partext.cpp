/*
 * Indexes the source lines of a parallel text file by hash and answers exact matches by reading
 * the lines back. par_load picks a loader by the first line, and the loader chains the offset of
 * each complete pair into a bucket. par_lookup walks one bucket, rereads each candidate and
 * compares normalised text, so a hash collision costs a read but gives no wrong pair. Loading and
 * lookup share one file handle and its position, and both must use the same par_normalise and
 * par_hash.
 */
#include "editor/partext/partext.h"

#include <cstring>
#include <new>
#include <string>

#include "platform/fs/path.h"
#include "platform/status.h"

namespace {

// In Shift-JIS the bytes 0xA0 to 0xDF between the two ranges stand alone, as half-width katakana.
bool lead_byte(unsigned char c) {
    return (c >= 0x80 && c <= 0x9F) || c >= 0xE0;
}

bool ascii_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Reads one line without its line end (LF, CR LF or a lone CR at the end of
// the file), cut at PAR_LINE_BYTES on a character boundary; the rest of a
// longer line is skipped, so the lines after it keep their places. False at
// the end of the file or on a read error.
bool read_line(std::FILE* f, std::string& line) {
    line.clear();
    int c = std::fgetc(f);
    if (c == EOF)
        return false;
    bool full = false;
    for (; c != EOF && c != '\n'; c = std::fgetc(f)) {
        // A full line is still read to its LF, or the rest would be taken for the next line and
        // shift the source and translation order.
        if (full)
            continue;
        line += static_cast<char>(c);
        if (line.size() >= PAR_LINE_BYTES)
            full = true;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // Walks from the start because a trail byte can look like a lead byte. With 1023 bytes of
    // double-byte text, 511 characters fill 1022 bytes and the lone lead byte at index 1022 is
    // dropped.
    if (full) {  // never keep half of a double-byte character
        size_t keep = 0;
        for (size_t i = 0; i < line.size();) {
            const size_t n = lead_byte(static_cast<unsigned char>(line[i])) ? 2 : 1;
            if (i + n > line.size())
                break;
            i += n;
            keep = i;
        }
        line.resize(keep);
    }
    return true;
}

// Appends a pair to the end of its bucket's chain; `tails` holds the last
// entry of each bucket while the file is loaded.
void chain(ParallelExampleTable* t, std::vector<int32_t>& tails, const std::string& source,
           uint32_t offset) {
    std::vector<char> norm;
    par_normalise(source.c_str(), norm);
    const int bucket = par_hash(norm);
    const auto index = static_cast<int32_t>(t->entries.size());
    t->entries.push_back({-1, offset});
    // An empty bucket gets its head set; otherwise the last entry is linked on. If entries 0 and 5
    // share a bucket, the head is 0, entry 0 points to 5 and the tail becomes 5. Chains thus keep
    // file order, and the first of several equal sources is found first.
    int32_t& tail = tails[size_t(bucket)];
    (tail < 0 ? t->buckets[bucket] : t->entries[size_t(tail)].next) = index;
    tail = index;
    ++t->count;
}

// Pairs are chained only when they are complete, so a broken pattern never
// leaves an entry behind.
void load_tagged(ParallelExampleTable* t) {
    std::vector<int32_t> tails(PAR_BUCKETS, -1);
    std::string line, source;
    enum { kWantL, kWantSource, kWantR, kWantTranslation } state = kWantL;
    uint32_t sourceAt = 0;
    while (t->count < PAR_MAX_PAIRS) {
        // Taken before the read, so it is the offset of the line's first byte, which par_lookup
        // seeks to.
        const long at = std::ftell(t->file);
        if (!read_line(t->file, line))
            break;
        switch (state) {
            case kWantL:
                if (line == "#L")
                    state = kWantSource;
                break;
            case kWantSource:
                sourceAt = uint32_t(at);
                source = line;
                state = kWantR;
                break;
            case kWantR:
                // "#R" must follow the source directly. A "#L" here drops the unfinished pair and
                // starts a new one; any other line sends the search back to the next "#L".
                state = line == "#R" ? kWantTranslation : line == "#L" ? kWantSource : kWantL;
                break;
            case kWantTranslation:
                // The translation itself is not kept. Reading it only proves that the pair is
                // complete.
                chain(t, tails, source, sourceAt);
                state = kWantL;
                break;
        }
    }
}

void load_blocks(ParallelExampleTable* t) {
    std::vector<int32_t> tails(PAR_BUCKETS, -1);
    std::string line, source;
    int step = 0;  // 0 looking for "--", 1 source, 2 translation
    uint32_t sourceAt = 0;
    // par_load has already consumed the first "--", which is also the opening line of the first
    // pair, so reading starts over.
    std::rewind(t->file);
    while (t->count < PAR_MAX_PAIRS) {
        const long at = std::ftell(t->file);
        if (!read_line(t->file, line))
            break;
        if (step == 1) {
            sourceAt = uint32_t(at);
            source = line;
            step = 2;
        } else if (step == 2) {
            // Whatever stands in the translation's place completes the pair, even a line beginning
            // with "--".
            chain(t, tails, source, sourceAt);
            step = 0;
        } else if (line.compare(0, 2, "--") == 0) {
            step = 1;
        }
    }
}

}  // namespace

void par_normalise(const char* text, std::vector<char>& out) {
    out.clear();
    for (size_t i = 0; text[i];) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Double-byte characters are handled as a unit, and 0x81 0x40 is the full-width space. A
        // lead byte right before the terminator is kept as a single byte, so the loop does not
        // step past the end.
        if (lead_byte(c) && text[i + 1]) {
            if (!(c == 0x81 && static_cast<unsigned char>(text[i + 1]) == 0x40))
                out.insert(out.end(), text + i, text + i + 2);
            i += 2;
        } else {
            if (!ascii_space(text[i]))
                out.push_back(text[i]);
            ++i;
        }
    }
}

// XORs big-endian groups of four bytes, the last padded with zeros. "ab" gives 0x61620000, which
// is bucket 665; empty text gives 0. Swapping whole groups leaves the bucket unchanged, so equal
// buckets do not mean equal text.
int par_hash(const std::vector<char>& normalised) {
    uint32_t h = 0;
    for (size_t i = 0; i < normalised.size(); i += 4) {
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const auto b = i + k < normalised.size() ? static_cast<uint8_t>(normalised[i + k]) : 0;
            group = group << 8 | b;
        }
        h ^= group;
    }
    return int(h % PAR_BUCKETS);
}

ParallelExampleTable* par_create() {
    auto* t = new (std::nothrow) ParallelExampleTable{};
    // Bytes of 0xFF make every bucket -1, the mark of an empty chain; zero would point to entry 0.
    if (t)
        std::memset(t->buckets, 0xFF, sizeof t->buckets);
    return t;
}

void par_free(ParallelExampleTable* table) {
    if (!table)
        return;
    par_close(table);
    delete table;
}

int par_load(ParallelExampleTable* t, const char* path) {
    par_close(t);
    t->count = 0;
    t->tagged = 0;
    t->entries.clear();
    std::memset(t->buckets, 0xFF, sizeof t->buckets);
    std::string native;
    // par_close has left `file` null, so a path that does not resolve also leaves the table
    // without a file, and lookups then return 0.
    if (!path || path_resolve(path, native) != ST_OK ||
        !(t->file = std::fopen(native.c_str(), "rb"))) {
        t->error = ST_FILE_OPEN;
        return 0;
    }
    std::string first;
    if (!read_line(t->file, first))
        return 0;
    if (first.compare(0, 2, "#S") == 0) {
        t->tagged = 1;
        load_tagged(t);
    } else if (first.compare(0, 2, "--") == 0) {
        load_blocks(t);
    }
    t->entries.shrink_to_fit();
    return t->count;
}

int par_lookup(ParallelExampleTable* t, const char* sentence, char* translation) {
    translation[0] = 0;
    if (!t->file || !sentence)
        return 0;
    std::vector<char> wanted, norm;
    par_normalise(sentence, wanted);
    std::string line;
    for (int32_t e = t->buckets[par_hash(wanted)]; e >= 0; e = t->entries[size_t(e)].next) {
        if (std::fseek(t->file, long(t->entries[size_t(e)].offset), SEEK_SET) != 0) {
            t->error = ST_FILE_SEEK;
            return 0;
        }
        if (!read_line(t->file, line)) {
            t->error = ST_FILE_READ;
            return 0;
        }
        par_normalise(line.c_str(), norm);
        if (norm != wanted)
            continue;
        // After the match the file stands just behind the source line. The tagged form has one
        // more line before the translation.
        if (t->tagged && !read_line(t->file, line)) {  // the "#R" line
            t->error = ST_FILE_READ;
            return 0;
        }
        if (!read_line(t->file, line)) {
            t->error = ST_FILE_READ;
            return 0;
        }
        // read_line keeps at most 1023 bytes, so the text and its terminator fit the 1024-byte
        // buffer. An empty translation returns 0, the same as no match.
        std::memcpy(translation, line.c_str(), line.size() + 1);
        return int(line.size());
    }
    return 0;
}

void par_close(ParallelExampleTable* table) {
    if (table && table->file) {
        std::fclose(table->file);
        table->file = nullptr;
    }
}
