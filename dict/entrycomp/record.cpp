/*
 * Converts an EntEntry, a tree of forms, senses and slots, to the flat bytes of a stored record
 * and back. ent_record_write links the variants, lets Layout collect each kind of item in a buffer
 * of its own, and joins the buffers behind a head once their sizes are known. Parents refer to
 * children by first index and count, and to strings by pool offset, so the children of one parent
 * must be stored next to each other. ent_record_read checks the head and the section bounds first;
 * Reader then relies on those bounds and checks each index, count and string as it rebuilds the
 * tree.
 */
#include "dict/entrycomp/record.h"

#include <cstring>
#include <map>

#include "dict/entry/entry.h"
#include "platform/bytes.h"
#include "platform/status.h"

namespace {

void put8(std::vector<char>& b, int v) {
    b.push_back(static_cast<char>(v & 0xFF));
}

// Appends a record in its stored layout.
template <typename T>
void append(std::vector<char>& b, const T& value, int size, void (*put)(void*, const T&)) {
    // `size` is the stored size, which need not equal sizeof(T). The target address is taken after
    // the resize, since growing may move the buffer.
    const size_t at = b.size();
    b.resize(at + size);
    put(b.data() + at, value);
}

// Restriction word, field, features and case frames as variant twins
// compare them (form byte and okurigana left out).
bool same_variant(const EntSense& a, const EntSense& b) {
    if (a.restriction != b.restriction || a.field != b.field || a.features != b.features ||
        a.slots.size() != b.slots.size())
        return false;
    // Slots are compared by position, so the same frames in another order do not match.
    for (size_t i = 0; i < a.slots.size(); ++i) {
        const EntSlot& x = a.slots[i];
        const EntSlot& y = b.slots[i];
        if (x.label != y.label || x.category != y.category || x.wordFlags != y.wordFlags ||
            x.featureFlags != y.featureFlags || x.words != y.words || x.features != y.features)
            return false;
    }
    return true;
}

// Builds the sections of a record: the string pool (headword first, quoted
// strings stored once) and the list, case and sense arrays.
class Layout {
public:
    // The headword takes offset 0, where the reader looks for it. No quoted string can then have
    // offset 0, which leaves list value 0 free.
    explicit Layout(const std::string& headword) { add_string(headword); }

    int add_string(const std::string& s) {
        int at = static_cast<int>(pool.size());
        pool.insert(pool.end(), s.begin(), s.end());
        pool.push_back('\0');
        return at;
    }
    // Encodes an item in one signed value: a code as it is, a quoted string as its negated pool
    // offset. After headword "abc" (offsets 0 to 3) the first quoted string gets -4, and a repeat
    // gets -4 again. Codes must not be negative, or they would read back as offsets.
    int16_t entry(const EntItem& item) {
        if (item.code != 0 || item.text.empty())
            return item.code;
        auto found = quoted_.find(item.text);
        int at = found != quoted_.end() ? found->second : add_string(item.text);
        quoted_.emplace(item.text, at);
        // An offset too large for 16 bits becomes 0; by then the pool is over its limit, so
        // ent_record_write fails and the 0 is never stored.
        return static_cast<int16_t>(at > ENT_POOL_LIMIT ? 0 : -at);
    }
    int add_items(const std::vector<EntItem>& items) {
        // Narrowed to 8 bits by the callers, which holds because ent_record_write refuses lists of
        // more than 255 entries.
        int first = static_cast<int>(list.size());
        for (const EntItem& item : items)
            list.push_back(entry(item));
        return first;
    }
    void add_slot(const EntSlot& s) {
        CaseSlot c{};
        c.label = s.label;
        c.category = s.category;
        c.form = s.form;
        // Flags fill the upper four bits and the count the lower four: flags 0x20 with three words
        // give 0x23.
        c.word = static_cast<uint8_t>((s.wordFlags & 0xF0) | (s.words.size() & 15));
        c.feature = static_cast<uint8_t>((s.featureFlags & 0xF0) | (s.features.size() & 15));
        c.firstList = static_cast<uint8_t>(add_items(s.words));
        // Features have no index of their own; the reader finds them right after the words, so
        // these two calls must keep their order.
        add_items(s.features);
        // A marker value stands for no okurigana, so an empty string remains a different case.
        c.okurigana =
            s.hasOkurigana ? static_cast<uint16_t>(add_string(s.okurigana)) : CASE_NO_OKURIGANA;
        append(cases, c, ENT_CASE_SIZE, ent_put_case);
        ++caseCount;
    }
    void add_sense(const EntSense& s) {
        SenseRecord r{};
        std::memcpy(r.pos, s.pos, 5);
        r.group = s.group;
        r.twin = s.twin;
        r.weight = s.weight;
        r.restriction = s.restriction;
        r.flags = s.flags;
        r.field = s.field;
        r.conj = s.conj;
        r.equivalent = static_cast<uint16_t>(add_string(s.stem));
        r.featureCount = static_cast<uint8_t>(s.features.size());
        r.firstFeature = static_cast<uint8_t>(add_items(s.features));
        r.caseCount = static_cast<uint8_t>(s.slots.size());
        // Taken before the loop, because add_slot advances caseCount.
        r.firstCase = static_cast<uint8_t>(caseCount);
        for (const EntSlot& slot : s.slots)
            add_slot(slot);
        append(senses, r, ENT_SENSE_SIZE, ent_put_sense);
        ++senseCount;
    }

    std::vector<char> pool;
    std::vector<int16_t> list;
    std::vector<char> cases;
    std::vector<char> senses;
    int caseCount = 0;
    int senseCount = 0;

private:
    // Holds only strings added by entry(). Stems, okurigana and irregular forms are appended anew
    // each time.
    std::map<std::string, int> quoted_;
};

// A NUL-terminated string of the pool at `at`, or false when it does not fit.
bool pool_string(const char* pool, int poolLength, int at, std::string& out) {
    // The upper test also keeps the length given to memchr positive.
    if (at < 0 || at >= poolLength)
        return false;
    const void* nul = std::memchr(pool + at, '\0', poolLength - at);
    if (nul == nullptr)
        return false;
    out.assign(pool + at, static_cast<const char*>(nul));
    return true;
}

// Reads a stored record field by field, checking every length and offset.
class Reader {
public:
    Reader(const char* data, int size) : body(data), length(size) {}

    bool read(EntEntry& e);

    // The body after the head, with the section offsets and item counts that ent_record_read fills
    // in before calling read().
    const char* body;
    int length;
    int senseAt = 0, caseAt = 0, listAt = 0, poolAt = 0;
    int senses = 0, cases = 0, list = 0, forms = 0;

    bool items(int first, int count, std::vector<EntItem>& out) const {
        if (first + count > list)
            return false;
        for (int i = 0; i < count; ++i) {
            auto v = static_cast<int16_t>(le_get16(body + listAt + 2 * (first + i)));
            EntItem item;
            // A negative value is a pool offset; the negation is done in int, so even -32768 gives
            // a valid 32768 to test.
            if (v < 0 && !pool_string(body + poolAt, length - poolAt, -v, item.text))
                return false;
            item.code = v < 0 ? 0 : v;
            out.push_back(item);
        }
        return true;
    }
    // Undoes Layout::add_slot. The index is not tested here; sense() has already held it below
    // `cases`.
    bool slot(int index, EntSlot& s) const {
        CaseSlot c;
        ent_get_case(body + caseAt + ENT_CASE_SIZE * index, &c);
        s.label = c.label;
        s.category = c.category;
        s.form = c.form;
        s.wordFlags = c.word & 0xF0;
        s.featureFlags = c.feature & 0xF0;
        const int words = c.word & 15;
        if (!items(c.firstList, words, s.words) ||
            !items(c.firstList + words, c.feature & 15, s.features))
            return false;
        s.hasOkurigana = c.okurigana != CASE_NO_OKURIGANA;
        return !s.hasOkurigana ||
               pool_string(body + poolAt, length - poolAt, c.okurigana, s.okurigana);
    }
    bool sense(int index, EntSense& s) const {
        SenseRecord r;
        ent_get_sense(body + senseAt + ENT_SENSE_SIZE * index, &r);
        std::memcpy(s.pos, r.pos, 5);
        // The text is used as a C string, so one of its five bytes must be a NUL.
        if (std::memchr(s.pos, '\0', 5) == nullptr)
            return false;
        s.group = r.group;
        s.twin = r.twin;
        s.weight = r.weight;
        s.restriction = r.restriction;
        s.flags = r.flags;
        s.field = r.field;
        s.conj = r.conj;
        if (!pool_string(body + poolAt, length - poolAt, r.equivalent, s.stem))
            return false;
        if (!items(r.firstFeature, r.featureCount, s.features))
            return false;
        // Tested before the resize and the loop, so every slot index passed on lies inside the
        // case section.
        if (r.firstCase + r.caseCount > cases)
            return false;
        s.slots.resize(r.caseCount);
        for (int i = 0; i < r.caseCount; ++i) {
            if (!slot(r.firstCase + i, s.slots[i]))
                return false;
        }
        return true;
    }
    bool form(int index, EntForm& f) const {
        const char* p = body + ENT_FORM_SIZE * index;
        f.wordClass = static_cast<uint8_t>(p[0]);
        int irregular = static_cast<uint8_t>(p[1]);
        // The count byte carries the flag as an added 20: 23 means three irregular forms with an
        // explicit part of speech, 3 the same without it.
        f.explicitPos = irregular >= ENT_EXPLICIT_POS;
        if (f.explicitPos)
            irregular -= ENT_EXPLICIT_POS;
        int at = le_get16(p + 2);
        for (int i = 0; i < irregular; ++i) {
            std::string s;
            if (!pool_string(body + poolAt, length - poolAt, at, s))
                return false;
            // Only the first offset is stored; each further string starts one byte after the NUL
            // of the one before.
            at += static_cast<int>(s.size()) + 1;
            f.irregulars.push_back(s);
        }
        if (std::memchr(p + 4, '\0', 6) == nullptr)
            return false;
        f.codes = p + 4;
        const int count = static_cast<uint8_t>(p[10]), first = static_cast<uint8_t>(p[11]);
        if (first + count > senses)
            return false;
        f.senses.resize(count);
        for (int i = 0; i < count; ++i) {
            if (!sense(first + i, f.senses[i]))
                return false;
        }
        return true;
    }
};

bool Reader::read(EntEntry& e) {
    // The headword is the string at pool offset 0.
    if (!pool_string(body + poolAt, length - poolAt, 0, e.headword))
        return false;
    e.forms.resize(forms);
    for (int i = 0; i < forms; ++i) {
        if (!form(i, e.forms[i]))
            return false;
    }
    return true;
}

}  // namespace

bool ent_same_sense(const EntSense& a, const EntSense& b, bool restriction) {
    // All five bytes of pos count, including those after the NUL, so pos must be NUL-padded for
    // equal codes to match. Group and twin are left out, as they depend on the position in the
    // record.
    return std::memcmp(a.pos, b.pos, 5) == 0 && a.weight == b.weight && a.stem == b.stem &&
           a.conj == b.conj && a.flags == b.flags && a.field == b.field &&
           a.features == b.features && a.slots == b.slots &&
           (!restriction || a.restriction == b.restriction);
}

bool ent_same_form(const EntForm& a, const EntForm& b) {
    return a.wordClass == b.wordClass && a.explicitPos == b.explicitPos && a.codes == b.codes &&
           a.irregulars == b.irregulars;
}

void ent_link_variants(EntEntry& entry) {
    // Flattens the senses of all forms into one run, so indexes and groups continue across form
    // borders. The pointers stay valid because no sense vector changes size during linking.
    std::vector<EntSense*> all;
    for (EntForm& f : entry.forms) {
        for (EntSense& s : f.senses)
            all.push_back(&s);
    }
    for (size_t i = 0; i < all.size(); ++i)
        ent_link_variant(
            *all[i], static_cast<int>(i), [&](int j) -> const EntSense& { return *all[j]; },
            same_variant);
}

// Changes group and twin in `entry` even when it fails later, but leaves `record` alone until
// every limit has been checked.
int ent_record_write(EntEntry& entry, std::vector<char>& record) {
    if (entry.forms.size() > static_cast<size_t>(ENT_MAX_FORMS))
        return ST_CAPACITY;
    ent_link_variants(entry);
    Layout layout(entry.headword);
    std::vector<char> forms;
    for (const EntForm& f : entry.forms) {
        // Five code bytes leave room for the NUL in the 6-byte field, and fewer than 20 irregular
        // forms keep the count apart from the explicit mark.
        if (f.codes.size() > 5 || f.irregulars.size() >= ENT_EXPLICIT_POS)
            return ST_CAPACITY;
        // The offset must be read before the strings go in. They are added without sharing, so
        // they lie one after another as the reader expects.
        int irregular = f.irregulars.empty() ? 0 : static_cast<int>(layout.pool.size());
        for (const std::string& s : f.irregulars)
            layout.add_string(s);
        const int firstSense = layout.senseCount;
        for (const EntSense& s : f.senses)
            layout.add_sense(s);
        put8(forms, f.wordClass);
        put8(forms, static_cast<int>(f.irregulars.size()) + (f.explicitPos ? ENT_EXPLICIT_POS : 0));
        le_append16(forms, irregular);
        char codes[6] = {};
        std::memcpy(codes, f.codes.data(), f.codes.size());
        forms.insert(forms.end(), codes, codes + 6);
        put8(forms, static_cast<int>(f.senses.size()));
        put8(forms, firstSense);
        if (f.senses.size() > static_cast<size_t>(ENT_MAX_COUNT) || firstSense > ENT_MAX_COUNT)
            return ST_CAPACITY;
    }
    // The 8-bit and 16-bit casts made during layout are covered by these limits; a value that was
    // cut short never reaches a record.
    if (layout.senseCount > ENT_MAX_COUNT || layout.caseCount > ENT_MAX_COUNT ||
        layout.list.size() > static_cast<size_t>(ENT_MAX_COUNT) ||
        layout.pool.size() >= static_cast<size_t>(ENT_POOL_LIMIT))
        return ST_CAPACITY;
    // Offsets count from the start of the body. One form, one sense, no slots, two list entries
    // and a 10-byte pool give sense offset 12, case and list offset 36, pool offset 40 and body
    // length 50, or 66 bytes with the head.
    const int senseAt = static_cast<int>(forms.size());
    const int caseAt = senseAt + static_cast<int>(layout.senses.size());
    const int listAt = caseAt + static_cast<int>(layout.cases.size());
    const int poolAt = listAt + 2 * static_cast<int>(layout.list.size());
    const int body = poolAt + static_cast<int>(layout.pool.size());
    if (body >= ENT_BODY_LIMIT)
        return ST_CAPACITY;
    record.clear();
    le_append16(record, body);
    le_append16(record, senseAt);
    le_append16(record, caseAt);
    le_append16(record, listAt);
    le_append16(record, poolAt);
    put8(record, layout.senseCount);
    put8(record, layout.caseCount);
    put8(record, static_cast<int>(layout.list.size()));
    put8(record, static_cast<int>(entry.forms.size()));
    le_append16(record, 0);
    record.insert(record.end(), forms.begin(), forms.end());
    record.insert(record.end(), layout.senses.begin(), layout.senses.end());
    record.insert(record.end(), layout.cases.begin(), layout.cases.end());
    // Negative entries are stored in two's complement, -4 as 0xFFFC, and the reader's cast to
    // int16_t restores them.
    for (int16_t v : layout.list)
        le_append16(record, static_cast<uint16_t>(v));
    record.insert(record.end(), layout.pool.begin(), layout.pool.end());
    return ST_OK;
}

int ent_record_read(const char* data, int length, EntEntry& entry) {
    entry = EntEntry{};
    if (data == nullptr || length < ENT_RECORD_HEAD)
        return ST_BAD_DATA_HEADER;
    const int body = le_get16(data);
    // The buffer may be longer than the record; bytes after the body are ignored.
    if (body > length - ENT_RECORD_HEAD)
        return ST_BAD_DATA_HEADER;
    Reader r(data + ENT_RECORD_HEAD, body);
    r.senseAt = le_get16(data + 2);
    r.caseAt = le_get16(data + 4);
    r.listAt = le_get16(data + 6);
    r.poolAt = le_get16(data + 8);
    // Read as unsigned, because a plain char may be signed and would turn counts above 127
    // negative.
    r.senses = static_cast<uint8_t>(data[10]);
    r.cases = static_cast<uint8_t>(data[11]);
    r.list = static_cast<uint8_t>(data[12]);
    r.forms = static_cast<uint8_t>(data[13]);
    // Sections must come in this order without overlap, though gaps are accepted, and the pool
    // must hold at least one byte for the headword's NUL.
    const bool fits = r.forms * ENT_FORM_SIZE <= r.senseAt &&
                      r.senseAt + r.senses * ENT_SENSE_SIZE <= r.caseAt &&
                      r.caseAt + r.cases * ENT_CASE_SIZE <= r.listAt &&
                      r.listAt + 2 * r.list <= r.poolAt && r.poolAt < body;
    if (!fits || !r.read(entry)) {
        // A partly read entry is cleared, so a failed call leaves `entry` empty.
        entry = EntEntry{};
        return ST_BAD_DATA_HEADER;
    }
    return ST_OK;
}
