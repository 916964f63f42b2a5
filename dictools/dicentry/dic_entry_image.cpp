// Loading an image from a file or the server: every slot, list and string
// that the entry links is checked before the workspace takes it, so that a
// malformed image can neither send a walk outside a pool nor loop.
#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "dictools/diccode/dic_codes.h"
#include "dictools/dicentry/dic_entry_store.h"
#include "platform/status.h"

using namespace dentry;

namespace {

// Decides whether a byte image may replace an entry, working on a private copy so that a refused
// image leaves the entry as it was. The check first walks the free lists and marks what they hold,
// then goes down from the heads through patterns, translations and their elements, marking the
// slots and strings it meets. Since a second mark is refused, a loop, a shared record or a used
// slot that is also free ends the check. The order matters: the free lists have to be marked
// before the used lists are walked.
class ImageCheck {
public:
    explicit ImageCheck(const DicEntry& e) : e_(e), strings_(kSlotCount) {}

    bool run() {
        if (e_.word(kStrCapacity) != kTextSize || e_.word(kStrSlotCount) != kSlotCount)
            return false;
        const int gs = e_.word(kGapStart), gz = e_.word(kGapSize);
        if (gs < 1 || gz < 0 || gs + gz > kTextSize)
            return false;
        // Links of free slots are negative, -5 for slot 5, and 0 ends the list; these five pools
        // keep the list head in the word at their base.
        for (const DicPool* p : {&kPatterns, &kPatElems, &kTranslations, &kTrnElems, &kFeatures})
            if (!freeList(*p, p->base, 0))
                return false;
        // The cell pool differs: its first word repeats the pool's count, the free head follows at
        // byte 2, and a cell's link is its second word.
        if (e_.word(kCells.base) != kCells.count || !freeList(kCells, kCells.base + 2, 2) ||
            !freeStrings())
            return false;
        const int heads = e_.word(kHeadCount);
        if (heads < 0 || heads > kMaxHeads || !string(e_.word(kHeadword)))
            return false;
        for (int h = 0; h < heads; ++h)
            if (!head(kHeads + h * kHeadSize))
                return false;
        // Deleting a string moves the text after it, so no two may share bytes.
        std::sort(texts_.begin(), texts_.end());
        // After sorting by start it is enough to compare neighbours. Texts at [10,15) and [15,20)
        // pass, while [10,15) and [14,20) fail.
        for (std::size_t i = 1; i < texts_.size(); ++i)
            if (texts_[i].first < texts_[i - 1].second)
                return false;
        return true;
    }

private:
    // Claims a slot for one owner. A pool's bitmap is made on first use. Slot 0 and slots from
    // count up are refused, so a caller may follow a slot's link only after this has returned
    // true.
    bool mark(const DicPool& p, int slot) {
        auto& seen = seen_[p.base];
        if (seen.empty())
            seen.resize(static_cast<std::size_t>(p.count));
        if (slot <= 0 || slot >= p.count || seen[static_cast<std::size_t>(slot)])
            return false;
        seen[static_cast<std::size_t>(slot)] = true;
        return true;
    }

    bool freeList(const DicPool& p, int head, int linkOffset) {
        for (int link = e_.word(head); link != 0; link = e_.word(p.at(-link) + linkOffset))
            if (link > 0 || !mark(p, -link))
                return false;
        return true;
    }

    // String slots are one word each and are tracked in strings_. A free slot holds a negative
    // link, a used one a positive text offset.
    bool freeStrings() {
        for (int link = e_.word(kStrSlots); link != 0; link = e_.word(kStrSlots - 2 * link)) {
            if (link > 0 || -link >= kSlotCount || strings_[static_cast<std::size_t>(-link)])
                return false;
            strings_[static_cast<std::size_t>(-link)] = true;
        }
        return true;
    }

    // A string id (0 for none) naming a used slot whose text lies wholly
    // outside the gap.
    bool string(int id) {
        if (id == 0)
            return true;
        if (id < 0 || id >= kSlotCount || strings_[static_cast<std::size_t>(id)])
            return false;
        strings_[static_cast<std::size_t>(id)] = true;
        const int at = e_.word(kStrSlots + 2 * id);
        // A text below the gap must end before the gap, one above it before the end of the text
        // area. With a gap at 100 of size 50, a text at 90 needs its NUL by 99, one at 120 is
        // refused, and one at 150 may run to the end.
        const int gs = e_.word(kGapStart), end = at < gs ? gs : kTextSize;
        if (at <= 0 || (at >= gs && at < gs + e_.word(kGapSize)) || at >= kTextSize)
            return false;
        const void* nul =
            std::memchr(e_.bytes + kStrText + at, 0, static_cast<std::size_t>(end - at));
        if (!nul)
            return false;
        texts_.emplace_back(at, static_cast<const unsigned char*>(nul) - (e_.bytes + kStrText) + 1);
        return true;
    }

    bool codes(int list) {
        const int count = e_.word(list);
        int cell = e_.word(list + 2);
        if (count < 0)
            return false;
        // The count ends the walk, not a zero link, so the link in the last cell is read but not
        // judged.
        for (int i = 0; i < count; ++i, cell = e_.word(kCells.at(cell) + 2))
            if (!mark(kCells, cell))
                return false;
        return true;
    }

    // Walks a list of records, checking each with `item`.
    template <class Item>
    bool records(int list, const DicPool& p, Item item) {
        const int count = e_.word(list);
        int slot = e_.word(list + 2);
        if (count < 0)
            return false;
        // The slot is marked before item runs, so item is not given a record outside the pool.
        for (int i = 0; i < count; ++i, slot = e_.word(p.at(slot)))
            if (!mark(p, slot) || !item(p.at(slot)))
                return false;
        return true;
    }

    // Feature and unit links are followed for nouns only; under another part of speech the block
    // passes unread, whatever its words hold.
    bool extras(int at, int pos) {
        if (!is_pos(pos, g_dicCodeBindings.N))
            return true;
        return codes(at + kXFeat) && string(e_.word(at + kXUnit1)) && string(e_.word(at + kXUnit2));
    }

    bool head(int at) {
        // The head's word is compared with the entry's headword instead of going through string,
        // which has marked that id already and would refuse it a second time.
        if (e_.word(at + kHWord) != e_.word(kHeadword) || !string(e_.word(at + kHText2)) ||
            !string(e_.word(at + kHText3)) || !extras(at + kHExtras, e_.word(at + kHPos)))
            return false;
        return records(at + kHPatterns, kPatterns, [this](int p) { return pattern(p); });
    }

    bool pattern(int at) {
        return codes(at + kPRinfo) && extras(at + kPExtras, e_.word(at + kPPos)) &&
               records(at + kPElems, kPatElems, [this](int el) { return patElem(el); }) &&
               records(at + kPTranslations, kTranslations, [this](int t) {
                   return records(t + kTElems, kTrnElems, [this](int w) { return trnElem(w); });
               });
    }

    bool patElem(int at) {
        // The kind byte says whether kESem is a code list or a string id, so an unknown kind is
        // refused before that word is used.
        const int kind = e_.bytes[at + kESemKind];
        if (!string(e_.word(at + kEParticle)) || !codes(at + kERinfo) || kind > kSemText)
            return false;
        return kind == kSemCodes  ? codes(at + kESem)
               : kind == kSemText ? string(e_.word(at + kESem))
                                  : true;
    }

    bool trnElem(int at) {
        if (!string(e_.word(at + kWWord)) || !codes(at + kWGinfo))
            return false;
        const int f = e_.word(at + kWFeature);
        if (f == 0)
            return true;
        if (!mark(kFeatures, f))
            return false;
        // The part of speech sets how many leading words of the feature record are string ids; the
        // words after them are not checked.
        for (int i = 0; i < feature_strings(e_.word(at + kWEpos)); ++i)
            if (!string(e_.word(kFeatures.at(f) + 2 * i)))
                return false;
        return true;
    }

    const DicEntry& e_;
    std::vector<bool> strings_;
    std::vector<std::pair<long, long>> texts_;  // the bytes of each string, NUL included
    std::map<int, std::vector<bool>> seen_;     // by pool
};

}  // namespace

int dentry_load_image(DicEntry* e, const void* image, std::size_t size) {
    // A longer image is accepted, and its bytes past the text area are ignored.
    if (size < kStrText + kTextSize)
        return ST_FILE_FORMAT;
    auto* copy = new (std::nothrow) DicEntry;
    if (!copy)
        return ST_NO_MEMORY;
    std::memset(copy->bytes, 0, sizeof copy->bytes);
    std::memcpy(copy->bytes, image, static_cast<std::size_t>(kStrText + kTextSize));
    const bool ok = ImageCheck(*copy).run();
    if (ok) {
        // The parser's scratch slots and the text address mean nothing here.
        copy->setWord(kLastPattern, 0);
        // The check follows neither this word nor the one above, and the next dentry_parse_line
        // would free the records they name.
        copy->setWord(kLastTranslation, 0);
        le_put32(copy->bytes + kStrings, 0);
        std::memcpy(e->bytes, copy->bytes, sizeof e->bytes);
    }
    delete copy;
    return ok ? ST_OK : ST_FILE_FORMAT;
}
