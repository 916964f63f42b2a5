/*
 * Reads a record file in two independent ways, so tests can check one against the other.
 * WalkForward goes through the database's own cursor calls and collects entries, while Decode
 * works on raw bytes and follows offsets from the header to the index and from there to the
 * blocks. SwapByteOrder takes the same path through the bytes, reversing fields as it goes. Both
 * byte routines need the complete contents of a file, as ReadBytes returns them.
 */
#include "recorddb_fixture.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

std::string StringDb::Key() const {
    char buffer[512];
    int length = sizeof buffer;
    if (GetKey(&length, buffer) != 1)
        return "";
    // The text ends at the first NUL, or after length bytes if there is none.
    return std::string(buffer, strnlen(buffer, std::size_t(length)));
}

int StringDb::Compare(const char* searchKey, const char* entryKey) {
    return std::strcmp(searchKey, entryKey);
}

void PrintTo(const Entry& e, std::ostream* os) {
    *os << "{" << e.key << "," << e.valueA << "," << e.valueB << "}";
}

std::vector<Entry> WalkForward(StringDb& db, int* status) {
    std::vector<Entry> out;
    int r = db.MoveFirst();
    while (r == 1) {
        Entry e{db.Key(), 0, 0};
        db.GetValues(&e.valueA, &e.valueB);
        out.push_back(e);
        r = db.MoveNext();
    }
    if (status != nullptr)
        *status = r;
    return out;
}

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::uint32_t Le32(const Bytes& b, std::size_t offset) {
    // Bytes are widened before the shift, so a top byte of 0x80 or more cannot overflow a signed
    // int. Bytes 78 56 34 12 give 0x12345678.
    return std::uint32_t(b.at(offset)) | std::uint32_t(b.at(offset + 1)) << 8 |
           std::uint32_t(b.at(offset + 2)) << 16 | std::uint32_t(b.at(offset + 3)) << 24;
}

void SetLe32(Bytes& b, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        b.at(offset + std::size_t(i)) = static_cast<unsigned char>(value >> (8 * i));
}

std::string Layout::IndexKey(std::size_t i, const Bytes& b) const {
    // Index keys lie directly behind the index, and keyOffset counts from there.
    std::size_t at = indexOffset + indexSize + blocks.at(i).keyOffset;
    return std::string(reinterpret_cast<const char*>(&b.at(at)),
                       strnlen(reinterpret_cast<const char*>(&b.at(at)), blocks[i].keyLength));
}

Layout Decode(const Bytes& b) {
    Layout l{};
    l.indexSize = Le32(b, 8);
    l.keyAreaSize = Le32(b, 12);
    l.blockSize = Le32(b, 16);
    l.keyCount = Le32(b, 20);
    l.maxValueA = Le32(b, 24);
    l.indexOffset = Le32(b, 32);
    // Without an index, capacity and blockCount keep their zeros and blocks stays empty.
    if (l.indexSize == 0)
        return l;
    l.capacity = Le32(b, l.indexOffset);
    l.blockCount = Le32(b, l.indexOffset + 4);
    for (std::uint32_t i = 0; i < l.blockCount; ++i) {
        // The index starts with two words, then has 16 bytes per block: block 2 is described at
        // indexOffset + 40.
        std::size_t e = l.indexOffset + 8 + 16 * i;
        Layout::Block block{Le32(b, e), Le32(b, e + 4), Le32(b, e + 8), Le32(b, e + 12), {}};
        std::uint32_t count = Le32(b, block.offset + 8);
        for (std::uint32_t k = 0; k < count; ++k) {
            // Entry records start 12 bytes into the block. For k = 1 the key's offset, relative to
            // the block, is read at byte 36 and its length at byte 40.
            std::size_t at = block.offset + Le32(b, block.offset + 12 + 16 * k + 8);
            const char* text = reinterpret_cast<const char*>(&b.at(at));
            block.keys.emplace_back(text, strnlen(text, Le32(b, block.offset + 12 + 16 * k + 12)));
        }
        l.blocks.push_back(block);
    }
    return l;
}

namespace {

std::uint32_t Get(const Bytes& b, std::size_t at, bool big) {
    std::uint32_t v = Le32(b, at);
    return big ? __builtin_bswap32(v) : v;
}

void Swap32(Bytes& b, std::size_t at) {
    std::swap(b.at(at), b.at(at + 3));
    std::swap(b.at(at + 1), b.at(at + 2));
}

}  // namespace

Bytes SwapByteOrder(const Bytes& in) {
    // Offsets and counts are read from in, which stays untouched; in b they may already be
    // reversed.
    Bytes b = in;
    bool big = std::memcmp(b.data(), "DBMM", 4) == 0;
    std::memcpy(b.data(), big ? "DBII" : "DBMM", 4);
    std::uint32_t indexSize = Get(in, 8, big), indexOffset = Get(in, 32, big);
    std::swap(b.at(4), b.at(5));
    std::swap(b.at(6), b.at(7));
    for (std::size_t at = 8; at < 36; at += 4)
        Swap32(b, at);
    if (indexSize == 0)
        return b;
    std::uint32_t count = Get(in, indexOffset + 4, big);
    Swap32(b, indexOffset);
    Swap32(b, indexOffset + 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::size_t e = indexOffset + 8 + 16 * i;
        std::uint32_t block = Get(in, e, big);
        for (std::size_t f = 0; f < 16; f += 4)
            Swap32(b, e + f);
        std::uint32_t entries = Get(in, block + 8, big);
        // Only the 12-byte head and the 16-byte records are swapped, 60 bytes for three entries.
        // The key text behind them is plain bytes and stays.
        for (std::size_t f = 0; f < 12 + 16 * std::size_t(entries); f += 4)
            Swap32(b, block + f);
    }
    return b;
}
