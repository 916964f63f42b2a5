/*
 * Keeps the records, code lists and strings of a dictionary entry inside one fixed byte block, so
 * links are slot numbers and byte offsets instead of pointers. Free slots are chained through
 * negated numbers, links in use are positive, and 0 ends either kind of chain. dentry_init has to
 * lay out the chains before anything is taken. While the journal is on, whatever is taken is
 * noted, and journal_undo gives it back newest first. The error code, the journal and the last
 * pattern position belong to the process, not to an entry.
 */
#include "dictools/dicentry/dic_entry_store.h"

#include <cstring>
#include <new>
#include <vector>

#include "dictools/diccode/dic_codes.h"

namespace dentry {
namespace {

// Holds the code of the latest failure. The functions here set it only when they fail, so a
// success leaves an older code standing.
int g_error = 0;
int g_lastPatternPos = 0;

enum class Taken { Slot, Cell, String, Headword };
// A note does not say which entry it belongs to, so journal_undo must be given the entry the
// things were taken from. The pool is kept as a pointer and has to outlive the journal.
struct Note {
    Taken kind;
    const DicPool* pool;
    int id;
};
bool g_journalOn = false;
std::vector<Note> g_journal;

void note(Taken kind, const DicPool* pool, int id) {
    if (g_journalOn)
        g_journal.push_back({kind, pool, id});
}

int str_slot(const DicEntry* e, int id) {
    return e->word(kStrSlots + 2 * id);
}

}  // namespace

void set_error(int code) {
    g_error = code;
}

int take(DicEntry* e, const DicPool& pool) {
    // The pool's first word holds the negated number of the first free slot: -3 means slot 3 is
    // next, 0 means the pool is empty. Slot 0 is never handed out, so 0 can mean none.
    const int slot = -e->word(pool.base);
    if (slot <= 0 || slot >= pool.count) {
        set_error(1);
        return 0;
    }
    const int at = pool.at(slot);
    // The free record's first word is already the negated next number, so it becomes the new head
    // unchanged. It has to be read before the record is zeroed.
    e->setWord(pool.base, e->word(at));
    std::memset(e->bytes + at, 0, static_cast<std::size_t>(pool.size));
    note(Taken::Slot, &pool, slot);
    return slot;
}

// Puts the record at the front of the free chain, so the next take gets it again. Take it off its
// list first, because its link word is overwritten here. Strings and code lists it refers to are
// not released; free_pattern and free_translation do that.
void give(DicEntry* e, const DicPool& pool, int slot) {
    if (slot <= 0 || slot >= pool.count)
        return;
    const int at = pool.at(slot);
    std::memset(e->bytes + at, 0, static_cast<std::size_t>(pool.size));
    e->setWord(at, e->word(pool.base));
    e->setWord(pool.base, -slot);
}

// A cell is a code followed by the number of the next cell. The cell pool keeps its free chain
// head in its second word, unlike the record pools, which is why take and give are not used for
// cells.
bool codes_append(DicEntry* e, int list, int code) {
    const int cell = -e->word(kCells.base + 2);
    if (cell <= 0 || cell >= kCells.count) {
        set_error(5);
        return false;
    }
    const int at = kCells.at(cell);
    e->setWord(kCells.base + 2, e->word(at + 2));
    e->setWord(at, code);
    e->setWord(at + 2, 0);
    note(Taken::Cell, &kCells, cell);
    const int count = e->word(list);
    if (count <= 0) {
        e->setWord(list + 2, cell);
    } else {
        // Follows count - 1 links to reach the last cell, so codes keep the order in which they
        // were appended.
        int last = e->word(list + 2);
        for (int i = 1; i < count; ++i)
            last = e->word(kCells.at(last) + 2);
        e->setWord(kCells.at(last) + 2, cell);
    }
    e->setWord(list, (count > 0 ? count : 0) + 1);
    return true;
}

int codes_count(const DicEntry* e, int list) {
    return e->word(list) > 0 ? e->word(list) : 0;
}

int code_at(const DicEntry* e, int list, int index) {
    if (index < 0 || index >= codes_count(e, list))
        return 0;
    int cell = e->word(list + 2);
    for (int i = 0; i < index; ++i)
        cell = e->word(kCells.at(cell) + 2);
    return e->word(kCells.at(cell));
}

void codes_free(DicEntry* e, int list) {
    int cell = e->word(list + 2);
    // Both the count and the cell number bound the walk, so a chain that ends early stops it. The
    // next number is saved first because the link word is reused for the free chain.
    for (int i = codes_count(e, list); i > 0 && cell > 0 && cell < kCells.count; --i) {
        const int at = kCells.at(cell);
        const int next = e->word(at + 2);
        e->setWord(at, 0);
        e->setWord(at + 2, e->word(kCells.base + 2));
        e->setWord(kCells.base + 2, -cell);
        cell = next;
    }
    e->setWord(list, 0);
    e->setWord(list + 2, 0);
}

int string_add(DicEntry* e, std::string_view s) {
    // String slot 0 holds no string; it is the head of the chain of free string slots. A used slot
    // holds the positive offset of its text.
    const int id = -str_slot(e, 0);
    const int gapStart = e->word(kGapStart), gapSize = e->word(kGapSize);
    const auto need = static_cast<int>(s.size()) + 1;
    // A string that would fill the gap exactly is refused too, so the gap keeps at least one byte.
    if (id <= 0 || id >= kSlotCount || s.size() >= kTextSize || need >= gapSize) {
        set_error(4);
        return 0;
    }
    e->setWord(kStrSlots, str_slot(e, id));
    char* text = reinterpret_cast<char*>(e->bytes + kStrText);
    s.copy(text + gapStart, s.size());
    text[gapStart + need - 1] = '\0';
    e->setWord(kStrSlots + 2 * id, gapStart);
    e->setWord(kGapStart, gapStart + need);
    e->setWord(kGapSize, gapSize - need);
    note(Taken::String, nullptr, id);
    return id;
}

// Moves the gap to where the string began, so that it absorbs the string.
void string_delete(DicEntry* e, int id) {
    // A slot value of 0 or below is a free link, so deleting a string twice, or deleting id 0,
    // does nothing.
    if (id < 1 || id >= kSlotCount || str_slot(e, id) <= 0)
        return;
    unsigned char* text = e->bytes + kStrText;
    const int s = str_slot(e, id);
    const int n = static_cast<int>(e->text(id).size()) + 1;
    const int gs = e->word(kGapStart), gz = e->word(kGapSize);
    int lo, hi, shift;  // slots pointing into [lo, hi) move by shift
    if (s + n > kTextSize || (s < gs && s + n > gs) || (s >= gs && s < gs + gz))
        return;  // a string across the gap or the end: nothing is moved
    // Example for a string before the gap: offset 5, 4 bytes with its NUL, gap at 20 of size 100.
    // Bytes 9 to 19 move up by 100 to 109 to 119, and the gap becomes 5 to 108, size 104.
    if (gs >= s + n) {
        lo = s + n, hi = gs, shift = gz;
        std::memmove(text + lo + gz, text + lo, static_cast<std::size_t>(hi - lo));
        e->setWord(kGapStart, s);
    } else {
        lo = gs + gz, hi = s, shift = -gz;
        std::memmove(text + gs, text + lo, static_cast<std::size_t>(hi - lo));
        e->setWord(kGapStart, s - gz);
    }
    e->setWord(kGapSize, gz + n);
    e->setWord(kStrSlots + 2 * id, str_slot(e, 0));
    e->setWord(kStrSlots, -id);
    // Strings that were moved need their slots corrected. Free slots, the one just released
    // included, hold values below lo and are passed over.
    for (int i = 1; i < kSlotCount; ++i) {
        const int at = str_slot(e, i);
        if (at >= lo && at < hi)
            e->setWord(kStrSlots + 2 * i, at + shift);
    }
}

int list_count(const DicEntry* e, int list) {
    return e->word(list) > 0 ? e->word(list) : 0;
}

int list_slot(const DicEntry* e, int list, const DicPool& pool, int pos) {
    if (pos < 0 || pos >= list_count(e, list))
        return 0;
    int slot = e->word(list + 2);
    for (int i = 0; i < pos; ++i)
        slot = e->word(pool.at(slot));
    return slot;
}

// Returns the position the record ends up at. With 3 records, after = 9 is brought down to 2, the
// record is linked behind the last one, and 3 is returned.
int list_insert(DicEntry* e, int list, const DicPool& pool, int slot, int after) {
    const int count = list_count(e, list);
    int pos = 0;
    if (after < 0 || count == 0) {
        e->setWord(pool.at(slot), count == 0 ? 0 : e->word(list + 2));
        e->setWord(list + 2, slot);
    } else {
        pos = after < count ? after : count - 1;
        const int prev = list_slot(e, list, pool, pos);
        e->setWord(pool.at(slot), e->word(pool.at(prev)));
        e->setWord(pool.at(prev), slot);
        ++pos;
    }
    e->setWord(list, count + 1);
    return pos;
}

// Only unlinks the record; the caller still has to give it back. A slot that is not in the list
// changes nothing.
void list_remove(DicEntry* e, int list, const DicPool& pool, int slot) {
    const int count = list_count(e, list);
    int prev = 0, cur = e->word(list + 2);
    for (int i = 0; i < count; ++i, prev = cur, cur = e->word(pool.at(cur))) {
        if (cur != slot)
            continue;
        if (prev == 0)
            e->setWord(list + 2, e->word(pool.at(cur)));
        else
            e->setWord(pool.at(prev), e->word(pool.at(cur)));
        e->setWord(list, count - 1);
        return;
    }
}

void journal_start(DicEntry*) {
    g_journal.clear();
    g_journalOn = true;
}

void journal_stop() {
    g_journalOn = false;
    g_journal.clear();
}

void journal_headword(DicEntry* e) {
    note(Taken::Headword, nullptr, e->word(kHeadword));
}

void journal_undo(DicEntry* e) {
    // Turned off first, so that nothing done while giving back is noted.
    g_journalOn = false;
    // Newest first rebuilds the free chain in its old order: after taking 1 and 2 the head is -3;
    // giving back 2 and then 1 leaves 1, 2, 3 again. List counts and links are not restored here.
    for (auto it = g_journal.rbegin(); it != g_journal.rend(); ++it) {
        switch (it->kind) {
            case Taken::Slot:
                give(e, *it->pool, it->id);
                break;
            case Taken::Cell:
                e->setWord(kCells.at(it->id), 0);
                e->setWord(kCells.at(it->id) + 2, e->word(kCells.base + 2));
                e->setWord(kCells.base + 2, -it->id);
                break;
            case Taken::String:
                string_delete(e, it->id);
                break;
            case Taken::Headword:
                e->setWord(kHeadword, 0);
                break;
        }
    }
    g_journal.clear();
}

int last_pattern_pos() {
    return g_lastPatternPos;
}

void set_last_pattern_pos(int pos) {
    g_lastPatternPos = pos;
}

// A code of 0 matches nothing, so a part of speech of 0 is not mistaken for a binding that is 0.
bool is_pos(int pos, int code) {
    return code != 0 && pos == code;
}

int feature_strings(int epos) {
    const DicCodeBindings& b = g_dicCodeBindings;
    if (is_pos(epos, b.E_N))
        return 3;
    if (is_pos(epos, b.E_V))
        return 4;
    if (is_pos(epos, b.E_A) || is_pos(epos, b.E_DM) || is_pos(epos, b.E_QA) ||
        is_pos(epos, b.E_D) || is_pos(epos, b.E_QD))
        return 2;
    return 0;
}

// A translation still in a pattern's list must be removed from it first, as free_pattern does,
// because give overwrites the link.
void free_translation(DicEntry* e, int slot) {
    const int list = kTranslations.at(slot) + kTElems;
    while (const int el = list_slot(e, list, kTrnElems, 0)) {
        const int at = kTrnElems.at(el);
        string_delete(e, e->word(at + kWWord));
        // The element's part of speech decides how many of the feature record's words are string
        // ids, so both must still be intact here.
        if (const int f = e->word(at + kWFeature)) {
            for (int i = 0; i < feature_strings(e->word(at + kWEpos)); ++i)
                string_delete(e, e->word(kFeatures.at(f) + 2 * i));
            give(e, kFeatures, f);
        }
        codes_free(e, at + kWGinfo);
        list_remove(e, list, kTrnElems, el);
        give(e, kTrnElems, el);
    }
    give(e, kTranslations, slot);
}

void free_pattern(DicEntry* e, int slot) {
    const int at = kPatterns.at(slot);
    const int elems = at + kPElems, trans = at + kPTranslations;
    while (const int el = list_slot(e, elems, kPatElems, 0)) {
        const int ea = kPatElems.at(el);
        string_delete(e, e->word(ea + kEParticle));
        // The same field holds either a code list or a string id, and the kind byte tells which
        // one to release.
        if (e->bytes[ea + kESemKind] == kSemCodes)
            codes_free(e, ea + kESem);
        else if (e->bytes[ea + kESemKind] == kSemText)
            string_delete(e, e->word(ea + kESem));
        codes_free(e, ea + kERinfo);
        list_remove(e, elems, kPatElems, el);
        give(e, kPatElems, el);
    }
    while (const int t = list_slot(e, trans, kTranslations, 0)) {
        list_remove(e, trans, kTranslations, t);
        free_translation(e, t);
    }
    codes_free(e, at + kPRinfo);
    // Only a noun's extras own a code list and strings; for other parts of speech these bytes must
    // not be read as such.
    if (is_pos(e->word(at + kPPos), g_dicCodeBindings.N)) {
        codes_free(e, at + kPExtras + kXFeat);
        string_delete(e, e->word(at + kPExtras + kXUnit1));
        string_delete(e, e->word(at + kPExtras + kXUnit2));
    }
    give(e, kPatterns, slot);
}

}  // namespace dentry

using namespace dentry;

// The view points into the entry's own bytes. A later string_delete may move them, so copy the
// text if it has to last longer.
std::string_view DicEntry::text(int id) const {
    if (id < 1 || id >= kSlotCount)
        return {};
    const int at = word(kStrSlots + 2 * id);
    if (at <= 0 || at >= kTextSize)
        return {};
    const char* p = reinterpret_cast<const char*>(bytes + kStrText + at);
    return {p, strnlen(p, static_cast<std::size_t>(kTextSize - at))};
}

DicEntry* dentry_new() {
    auto* e = new (std::nothrow) DicEntry;
    if (e)
        dentry_init(e);
    return e;
}

void dentry_init(DicEntry* e) {
    std::memset(e->bytes, 0, sizeof e->bytes);
    // With a count of 4 the head is -1, slots 1 and 2 hold -2 and -3, and slot 3 holds 0, which
    // ends the chain.
    for (const DicPool* p : {&kPatterns, &kPatElems, &kTranslations, &kTrnElems, &kFeatures}) {
        e->setWord(p->base, -1);
        for (int s = 1; s < p->count; ++s)
            e->setWord(p->at(s), s + 1 < p->count ? -(s + 1) : 0);
    }
    e->setWord(kCells.base, kCells.count);
    e->setWord(kCells.base + 2, -1);
    for (int c = 1; c < kCells.count; ++c)
        e->setWord(kCells.at(c) + 2, c + 1 < kCells.count ? -(c + 1) : 0);
    e->setWord(kStrCapacity, kTextSize);
    // Text starts at offset 1, because an offset of 0 would read as a free slot.
    e->setWord(kGapStart, 1);
    e->setWord(kGapSize, kTextSize - 1);
    e->setWord(kStrSlotCount, kSlotCount);
    e->setWord(kStrSlots, -1);
    for (int s = 1; s < kSlotCount; ++s)
        e->setWord(kStrSlots + 2 * s, s + 1 < kSlotCount ? -(s + 1) : 0);
}

void dentry_free(DicEntry* e) {
    delete e;
}

int dentry_last_error() {
    return g_error;
}
