// Key dictionary writer: serialises the sorted key records and derives the
// page table from where each record starts.
#include "dict/records/keydict_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dict/records/keycmp.h"
#include "dict/records/keydict.h"
#include "platform/bytes.h"
#include "platform/fs/safe_save.h"
#include "platform/status.h"

namespace {

using Bytes = std::vector<uint8_t>;

bool entry_ok(const DkyEntry& e) {
    if (e.headword.empty() || e.headword.find('\0') != std::string::npos)
        return false;
    if (e.records.size() > size_t(DKY_MAX_RECORDS) || e.items.size() > size_t(DKY_MAX_ITEMS))
        return false;
    for (const DkyItem& it : e.items)
        if (it.record >= e.records.size())
            return false;
    size_t size = 4 + 4 * e.records.size() + 4 * e.items.size() + e.headword.size() + 1;
    return size <= size_t(DKY_WINDOW_SIZE);
}

void put_record(Bytes& b, const DkyEntry& e) {
    size_t size = 4 + 4 * e.records.size() + 4 * e.items.size() + e.headword.size() + 1;
    le_append16(b, unsigned(size));
    b.push_back(uint8_t(e.records.size() | (e.marked ? 0x80 : 0)));
    b.push_back(uint8_t(e.items.size()));
    for (int32_t r : e.records)
        le_append32(b, uint32_t(r));
    for (const DkyItem& it : e.items) {
        le_append16(b, it.code);
        b.push_back(it.record);
        b.push_back(it.last);
    }
    b.insert(b.end(), e.headword.begin(), e.headword.end());
    b.push_back(0);
}

void put_prefix(Bytes& b, const std::string& headword) {
    for (int i = 0; i < DKY_PREFIX_SIZE; ++i)
        b.push_back(size_t(i) < headword.size() ? uint8_t(headword[size_t(i)]) : 0);
}

int write_file(const std::string& path, const Bytes& data) {
    return safe_save(path, [&](std::FILE* f) {
        return std::fwrite(data.data(), 1, data.size(), f) == data.size() ? 0 : ST_FILE_WRITE;
    });
}

}  // namespace

int dky_write(const char* stem, std::vector<DkyEntry> entries) {
    if (!stem || !*stem)
        return ST_BAD_ARG;
    for (const DkyEntry& e : entries)
        if (!entry_ok(e))
            return ST_BAD_ARG;
    std::stable_sort(entries.begin(), entries.end(), [](const DkyEntry& a, const DkyEntry& b) {
        return dic_key_order(a.headword.c_str(), b.headword.c_str()) < 0;
    });
    for (size_t i = 1; i < entries.size(); ++i)
        if (entries[i].headword == entries[i - 1].headword)
            return ST_BAD_ARG;

    // The head is ours: a tag and the number of keys.
    Bytes dky = {'D', 'K', 'Y', '1'};
    le_append32(dky, uint32_t(entries.size()));
    std::vector<size_t> starts;
    for (const DkyEntry& e : entries) {
        starts.push_back(dky.size());
        put_record(dky, e);
    }

    // One page entry per 512 bytes of the key file. A page in which no record
    // starts carries the prefix of the record running through it, so that the
    // prefixes stay in key order for the bisection.
    size_t pageCount = (dky.size() + DKY_PAGE_SIZE - 1) / DKY_PAGE_SIZE;
    Bytes dkp;
    le_append32(dkp, uint32_t(pageCount));
    size_t next = 0;  // first record not yet placed on a page
    for (size_t page = 0; page < pageCount; ++page) {
        size_t begin = page * DKY_PAGE_SIZE, end = begin + DKY_PAGE_SIZE;
        if (next < starts.size() && starts[next] < end) {
            le_append16(dkp, unsigned(starts[next] - begin));
            put_prefix(dkp, entries[next].headword);
            while (next < starts.size() && starts[next] < end)
                ++next;
        } else {
            le_append16(dkp, 0xFFFF);
            put_prefix(dkp, next > 0 ? entries[next - 1].headword : std::string());
        }
    }

    std::string base = stem;
    int st = write_file(base + ".dky", dky);
    if (st == 0)
        st = write_file(base + ".dkp", dkp);
    return st;
}
