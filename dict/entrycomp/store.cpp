#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>

#include "dict/entrycomp/entrycomp.h"
#include "dict/infl/infl.h"
#include "dict/ixf/ixf.h"
#include "dict/pos/pos.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// Room for a key copied back from a file (a block of the largest size).
constexpr int kKeyRoom = 16384;
// Room for a stored record when it is read.
constexpr int kRecordRoom = 32768;
// Items of one key build, and bytes of the items of a stored key.
constexpr size_t kMaxBuildItems = 512;
constexpr size_t kMaxStoredItemBytes = 3324;
constexpr uint16_t kMarkerGroup = 0xFFFF;
constexpr int32_t kMarkerRef = -2;

// Sense code of a key item: part-of-speech code * 16 + weight index.
uint16_t sense_code(const char* pos, int weight, int slot = -1) {
    char name[5] = {};
    std::memcpy(name, pos, strnlen(pos, 4));
    int code = pos_code(name);
    if (slot >= 0)
        code = (code & ~7) | slot;
    const int index = pos_prefix_index(weight);
    return static_cast<uint16_t>(code * 16 + (index < 0 ? POS_PREFIX_NONE : index));
}

// The key of a headword as the file holds it: found (with its record length
// and reference), and its items.
struct StoredKey {
    bool found = false;
    int length = 0;
    int32_t ref = 0;
    std::vector<EntKeyItem> items;
};

int find_key(int file, const std::string& headword, StoredKey& out) {
    std::vector<char> key = ent_key_make(headword, {});
    key.resize(kKeyRoom);
    out = StoredKey{};
    int length = INT_MAX;
    const int r = ixf_find(file, key.data(), &length, &out.ref);
    if (r < 0)
        return r;
    out.found = r == 1;
    out.length = length;
    std::string stored;
    if (out.found && ent_key_parse(key.data(), kKeyRoom, stored, out.items))
        return ST_OK;
    out.items.clear();
    return ST_OK;
}

// The items a rebuilt key keeps of the stored ones, the marker first when
// the headword is marked, then the new items.
int rebuild_items(const std::string& headword, const std::vector<EntKeyItem>& stored,
                  std::optional<int32_t> replaced, const EntMark* marks, int markCount,
                  const std::vector<EntKeyItem>& added, std::vector<EntKeyItem>& items) {
    const EntMark* mark = nullptr;
    for (int i = 0; i < markCount; ++i) {
        if (headword == marks[i].headword)
            mark = &marks[i];
    }
    items.clear();
    if (mark != nullptr)
        items.push_back({mark->code, kMarkerGroup, kMarkerRef});
    for (const EntKeyItem& item : stored) {
        if ((replaced && item.ref == *replaced) || (mark != nullptr && item.ref < 0))
            continue;
        items.push_back(item);
    }
    items.insert(items.end(), added.begin(), added.end());
    return items.size() * 8 > kMaxStoredItemBytes ? ST_CAPACITY : ST_OK;
}

// Key items of the record's senses: the first of each form item and of each
// variant group; an intransitive or transitive verb sense also under its
// "v..p" part of speech.
int record_items(const EntEntry& e, int32_t ref, std::vector<EntKeyItem>& items) {
    items.clear();
    for (const EntForm& f : e.forms) {
        const bool verb = f.wordClass >= INFL_VERB && f.wordClass <= INFL_VERB_TRANSITIVE;
        for (size_t i = 0; i < f.senses.size(); ++i) {
            const EntSense& s = f.senses[i];
            if (i > 0 && s.group == f.senses[i - 1].group)
                continue;
            items.push_back({sense_code(s.pos, s.weight), s.group, ref});
            if (verb && s.pos[0] == 'i') {
                char present[5] = {'v', s.pos[1], s.pos[2], 'p', '\0'};
                items.push_back({sense_code(present, s.weight), s.group, ref});
            }
        }
    }
    return items.size() > kMaxBuildItems ? ST_CAPACITY : ST_OK;
}

// The form slots (low three bits of the part-of-speech code) of the keys of
// a form in registration row `row`; empty for a row without keys.
std::vector<int> row_slots(int row) {
    switch (row) {
        case 0:
        case 3:
        case 6:
        case 9:
        case 10:
        case 11:
        case 21:
        case 27:
        case 28:
        case 29:
        case 30:
        case 31:
            return {0};
        case 1:
        case 4:
        case 7:
        case 12:
        case 32:
            return {2};
        case 2:
        case 5:
        case 8:
        case 33:
            return {3};
        case 15:
            return {5};
        case 18:
            return {4};
        case 24:
            return {6, 7};
        default:
            return {};
    }
}

struct Target {
    int file;
    int recordLength;
    int32_t ref;
    std::optional<int32_t> replaced;
    const EntMark* marks;
    int markCount;
};

// Adds (or extends) the key of one inflected form.
int add_form_key(const Target& t, const std::string& form, int row, const EntForm& f) {
    const std::vector<int> slots = row_slots(row);
    if (slots.empty())
        return ST_ENTRY_POS;
    std::vector<EntKeyItem> added;
    for (const EntSense& s : f.senses) {
        for (int slot : slots)
            added.push_back({sense_code(s.pos, s.weight, slot), s.group, t.ref});
    }
    if (added.size() > kMaxBuildItems)
        return ST_CAPACITY;
    StoredKey stored;
    int status = find_key(t.file, form, stored);
    std::vector<EntKeyItem> items;
    if (status == ST_OK)
        status = rebuild_items(form, stored.items, t.replaced, t.marks, t.markCount, added, items);
    if (status != ST_OK)
        return status;
    const std::vector<char> key = ent_key_make(form, items);
    return stored.found ? ixf_add_key(t.file, key.data(), stored.length, stored.ref)
                        : ixf_add_key(t.file, key.data(), t.recordLength, t.ref);
}

// Keys of the inflected forms of every form item: form 1, then the further
// forms of its row.
int add_inflected_keys(const Target& t, const EntEntry& e) {
    for (const EntForm& f : e.forms) {
        std::string irregulars;
        for (const std::string& s : f.irregulars)
            irregulars += (irregulars.empty() ? "" : ",") + s;
        char codes[ENT_IRREGULAR_MAX * 2];
        int status = infl_join_codes(f.codes.c_str(), irregulars.c_str(), codes, sizeof codes);
        if (status != ST_OK)
            return status;
        const char* cursor = codes;
        int forms = 1;
        for (int form = 1; form <= forms; ++form) {
            char word[ENT_IRREGULAR_MAX * 2];
            if (e.headword.size() >= sizeof word)
                return ST_CAPACITY;
            text_copy(word, sizeof word, e.headword);
            const int row = infl_form(word, sizeof word, f.wordClass, form, &cursor);
            if (row < 0)
                return row;
            if (form == 1) {
                if (row >= INFL_NO_FORM)
                    break;
                if (row >= 3 && row <= 8)
                    forms = 2;
                else if (row == 9 || row == 12 || row == 15 || row == 18 || row == 21 || row == 24)
                    forms = 4;
                else if (row > 2 && row < 31)
                    return ST_ENTRY_POS;
            }
            if (row >= INFL_NO_FORM)
                continue;
            status = add_form_key(t, word, row, f);
            if (status != ST_OK)
                return status;
        }
    }
    return ST_OK;
}

// Stores a laid-out record under its headword's key and adds the keys of
// its inflected forms. `replaced` is the reference of the record it replaces.
int store(int file, const EntEntry& e, const std::vector<char>& record,
          std::optional<int32_t> replaced, const EntMark* marks, int markCount) {
    int32_t ref = 0;
    int status = ixf_next_position(file, &ref);
    std::vector<EntKeyItem> added;
    if (status == ST_OK)
        status = record_items(e, ref, added);
    StoredKey stored;
    if (status == ST_OK)
        status = find_key(file, e.headword, stored);
    std::vector<EntKeyItem> items;
    if (status == ST_OK)
        status = rebuild_items(e.headword, stored.items, replaced, marks, markCount, added, items);
    if (status != ST_OK)
        return status;
    const std::vector<char> key = ent_key_make(e.headword, items);
    int32_t position = 0;
    status = ixf_write(file, key.data(), static_cast<int>(record.size()), record.data(), &position);
    if (status != ST_OK)
        return status;
    const Target t{file, static_cast<int>(record.size()), position, replaced, marks, markCount};
    return add_inflected_keys(t, e);
}

bool same_form_item(const EntForm& a, const EntForm& b) {
    if (!ent_same_form(a, b))
        return false;
    return !a.explicitPos || (!a.senses.empty() && !b.senses.empty() &&
                              std::memcmp(a.senses[0].pos, b.senses[0].pos, 5) == 0);
}

// Lays out the senses of the stored record and the pending one: the stored
// form items first, then the pending ones that match none; within a form
// item, the senses grouped by the first three letters of their part of
// speech, stored before pending, equal senses once.
EntEntry merge(const EntEntry* stored, const EntEntry& pending) {
    struct Item {
        const EntForm* head;
        std::vector<const EntSense*> senses;  // in the order they came
    };
    std::vector<Item> items;
    if (stored != nullptr) {
        for (const EntForm& f : stored->forms) {
            items.push_back({&f, {}});
            for (const EntSense& s : f.senses)
                items.back().senses.push_back(&s);
        }
    }
    for (const EntForm& f : pending.forms) {
        Item* match = nullptr;
        for (Item& item : items) {
            if (match == nullptr && same_form_item(*item.head, f))
                match = &item;
        }
        if (match == nullptr) {
            items.push_back({&f, {}});
            match = &items.back();
        }
        for (const EntSense& s : f.senses)
            match->senses.push_back(&s);
    }
    EntEntry out;
    out.headword = pending.headword;
    for (const Item& item : items) {
        EntForm form = *item.head;
        form.senses.clear();
        std::vector<std::string> names;
        for (const EntSense* s : item.senses) {
            std::string name(s->pos, strnlen(s->pos, 3));
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
        for (const std::string& name : names) {
            for (const EntSense* s : item.senses) {
                if (std::string(s->pos, strnlen(s->pos, 3)) != name)
                    continue;
                bool placed = false;
                for (const EntSense& p : form.senses)
                    placed = placed || ent_same_sense(p, *s, true);
                if (!placed)
                    form.senses.push_back(*s);
            }
        }
        out.forms.push_back(std::move(form));
    }
    return out;
}

}  // namespace

int ent_flush_pending(EntState& state, int file) {
    if (!state.hasPending)
        return ST_OK;
    const EntEntry pending = std::move(state.pending);
    ent_clear_pending(state);

    std::vector<char> key = ent_key_make(pending.headword, {});
    key.resize(kKeyRoom);
    std::vector<char> buffer(kRecordRoom);
    int length = kRecordRoom;
    int32_t position = 0;
    int status = ixf_read(file, key.data(), &length, buffer.data(), &position);
    if (status < 0)
        return status;
    std::optional<EntEntry> stored;
    std::optional<int32_t> replaced;
    if (status == 1) {
        EntEntry e;
        status = ent_record_read(buffer.data(), length, e);
        if (status != ST_OK)
            return status;
        if (e.headword == pending.headword) {
            stored = std::move(e);
            replaced = position;
        }
    }
    EntEntry merged = merge(stored ? &*stored : nullptr, pending);
    std::vector<char> record;
    status = ent_record_write(merged, record);
    if (status != ST_OK)
        return status;
    return store(file, merged, record, replaced, nullptr, 0);
}

int ent_store_record(int file, const char* record, int length, const EntMark* marks,
                     int markCount) {
    EntEntry e;
    const int status = ent_record_read(record, length, e);
    if (status != ST_OK)
        return status;
    return store(file, e, std::vector<char>(record, record + length), std::nullopt, marks,
                 markCount);
}
