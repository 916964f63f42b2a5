// Adding heads, patterns and translations to an entry, and deleting them.
#include <climits>
#include <cstring>
#include <vector>

#include "dictools/diccode/dic_codes.h"
#include "dictools/diccode/endings.h"
#include "dictools/dicentry/dic_entry_store.h"

using namespace dentry;

namespace {

// Decides three things below: whether an empty pattern gets the particle が, whether a translation
// must hold the subject slot, and whether every case of the pattern must appear in it.
bool takes_subject(int pos) {
    const DicCodeBindings& b = g_dicCodeBindings;
    return is_pos(pos, b.V) || is_pos(pos, b.A) || is_pos(pos, b.AD);
}

// Patterns of these two parts of speech end up with exactly one element: complete_pattern refuses
// a second, and supplies one with case 1 but no particle when there is none.
bool fixed_head(int pos) {
    const DicCodeBindings& b = g_dicCodeBindings;
    return is_pos(pos, b.JSKAK) || is_pos(pos, b.JSTAI);
}

// Checks a pattern against its head part of speech and gives a verb or
// adjective pattern without elements its subject (case 1, が).
int complete_pattern(DicEntry* e, int slot) {
    const int at = kPatterns.at(slot);
    const int pos = e->word(at + kPPos);
    const int count = list_count(e, at + kPElems);
    if (fixed_head(pos) && count > 1)
        return 7;
    if (count > 0 || (!takes_subject(pos) && !fixed_head(pos)))
        return 0;
    const int el = take(e, kPatElems);
    if (!el)
        return 1;
    e->setWord(kPatElems.at(el) + kECase, 1);
    if (takes_subject(pos)) {
        const int id = string_add(e, "が");
        if (!id) {
            // The element is not linked to the pattern yet, so the caller's free_pattern would not
            // reach it; it has to go back to the pool here.
            give(e, kPatElems, el);
            return 4;
        }
        e->setWord(kPatElems.at(el) + kEParticle, id);
    }
    list_insert(e, at + kPElems, kPatElems, el, INT_MAX);
    return 0;
}

// Returns an element that is in no list yet; the caller must insert it. On 0 nothing stays taken
// and *err is 1 (no element) or 4 (no string); on success *err is left alone.
int new_word_element(DicEntry* e, std::string_view word, int epos, int* err) {
    const int el = take(e, kTrnElems);
    if (!el) {
        *err = 1;
        return 0;
    }
    const int id = string_add(e, word);
    if (!id) {
        give(e, kTrnElems, el);
        *err = 4;
        return 0;
    }
    e->setWord(kTrnElems.at(el) + kWWord, id);
    e->setWord(kTrnElems.at(el) + kWEpos, epos);
    return el;
}

// Checks a translation against its pattern and completes it: a word with
// the head's English part of speech, the subject slot, "be" for adjectives.
int check_translation(DicEntry* e, int trans, int pattern, int headPos) {
    const DicCodeBindings& b = g_dicCodeBindings;
    const int list = kTranslations.at(trans) + kTElems;
    const int cases = list_count(e, kPatterns.at(pattern) + kPElems);
    std::vector<int> words;
    bool subject = false, englishPos = false;
    for (int i = 0; i < list_count(e, list); ++i) {
        const int at = kTrnElems.at(list_slot(e, list, kTrnElems, i));
        const int caseNo = e->word(at + kWCase);
        if (e->word(at + kWWord) == 0) {
            // A slot may only name a case the pattern has: with two pattern elements, case 3 fails
            // with 14.
            if (caseNo > cases)
                return 14;
            // Any numbered slot in first place counts as the subject, so no slot 1 is added in
            // front of it. The loop at the end still demands case 1 somewhere.
            subject = subject || caseNo == 1 || (i == 0 && caseNo > 0);
        } else {
            words.push_back(at);
            englishPos = englishPos || e->word(at + kWEpos) != 0;
        }
    }
    const bool adjective = is_pos(headPos, b.A) || is_pos(headPos, b.AD);
    // Other parts of speech are done here: they may leave out cases of the pattern, though the
    // range check above applied to them too.
    if (!takes_subject(headPos) && !is_pos(headPos, b.D) && !is_pos(headPos, b.N))
        return 0;
    // One marked word is enough to leave the user's marking alone. Otherwise a verb head marks the
    // first word ("look" in "look after") and the others the last ("large" in "very large").
    if (!englishPos && !words.empty()) {
        const int target = is_pos(headPos, b.V) ? words.front() : words.back();
        e->setWord(target + kWEpos, is_pos(headPos, b.V)   ? b.E_V
                                    : is_pos(headPos, b.D) ? b.E_D
                                    : is_pos(headPos, b.N) ? b.E_N
                                                           : b.E_A);
    }
    // For an adjective head, "large" alone becomes slot 1, "be", "large". "be" is added only along
    // with the subject, so a translation that already has its subject slot is kept as written. If
    // a step fails, what is already linked goes when the caller frees the translation.
    if (takes_subject(headPos) && !subject) {
        const int slot = take(e, kTrnElems);
        if (!slot)
            return 1;
        e->setWord(kTrnElems.at(slot) + kWCase, 1);
        list_insert(e, list, kTrnElems, slot, -1);
        if (adjective) {
            int err = 0;
            const int be = new_word_element(e, "be", b.E_V, &err);
            if (!be)
                return err;
            list_insert(e, list, kTrnElems, be, 0);
        }
    }
    // A case may occur twice but not be missing. With a two-element pattern, "see" gets slot 1
    // above, then fails with 18 because case 2 has no slot.
    for (int c = 1; c <= cases; ++c) {
        bool found = false;
        for (int i = 0; i < list_count(e, list) && !found; ++i) {
            const int at = kTrnElems.at(list_slot(e, list, kTrnElems, i));
            found = e->word(at + kWWord) == 0 && e->word(at + kWCase) == c;
        }
        if (!found)
            return 18;
    }
    return 0;
}

int fail(int code) {
    set_error(code);
    return -1;
}

}  // namespace

// 0 can mean "absent" because the first head starts at byte 8; head 2 is at 8 + 2 * 28 = 64. A
// head that was parsed but not committed lies beyond the count and is not found.
int dentry_head_at(const DicEntry* e, int head) {
    return head >= 0 && head < e->word(kHeadCount) ? kHeads + head * kHeadSize : 0;
}

int dentry_pattern_slot(const DicEntry* e, int head, int pattern) {
    const int h = dentry_head_at(e, head);
    return h ? list_slot(e, h + kHPatterns, kPatterns, pattern) : 0;
}

int dentry_translation_slot(const DicEntry* e, int head, int pattern, int translation) {
    const int p = dentry_pattern_slot(e, head, pattern);
    return p ? list_slot(e, kPatterns.at(p) + kPTranslations, kTranslations, translation) : 0;
}

std::string_view dentry_headword(const DicEntry* e) {
    return e->text(e->word(kHeadword));
}

// Refused once heads exist, because head records hold the id of the headword string, which is
// deleted here.
bool dentry_set_headword(DicEntry* e, std::string_view headword) {
    if (e->word(kHeadCount) != 0)
        return false;
    const int id = string_add(e, headword);
    if (!id)
        return false;
    // The old string goes only after the new one is stored, so a failure keeps the old headword;
    // the pool must hold both for a moment.
    string_delete(e, e->word(kHeadword));
    e->setWord(kHeadword, id);
    return true;
}

// The parsed head already sits in the record just past the counted ones, so raising the count is
// all it takes. The limit is tested first because record 7 would start at 8 + 7 * 28 = 204, the
// first byte of the pattern pool.
int dentry_commit_head(DicEntry* e) {
    const int count = e->word(kHeadCount);
    if (count >= kMaxHeads)
        return fail(2);
    if (e->word(kHeads + count * kHeadSize + kHWord) == 0)
        return fail(7);  // no head line was parsed
    e->setWord(kHeadCount, count + 1);
    return count;
}

int dentry_add_head_inferred(DicEntry* e, int pos) {
    set_error(0);
    const int count = e->word(kHeadCount);
    if (count >= kMaxHeads)
        return fail(2);
    int conjClass = 0;
    // ending_infer gets pos by address, so the value stored below is the one it leaves there.
    if (e->word(kHeadword) == 0 || !ending_infer(dentry_headword(e), &pos, &conjClass))
        return fail(15);
    const int at = kHeads + count * kHeadSize;
    // Clears whatever the record held, so that the new head starts with no patterns and no extras.
    std::memset(e->bytes + at, 0, kHeadSize);
    e->setWord(at + kHWord, e->word(kHeadword));
    e->setWord(at + kHPos, pos);
    e->setWord(at + kHClass, conjClass);
    e->setWord(kHeadCount, count + 1);
    return count;
}

int dentry_add_pattern(DicEntry* e, int head, int after) {
    set_error(0);
    const int slot = e->word(kLastPattern);
    const int h = dentry_head_at(e, head);
    if (!slot || !h)
        return fail(7);
    // From here the pattern belongs to this call, which either links it to the head or frees it;
    // clearing the field keeps a second call from using the same slot.
    e->setWord(kLastPattern, 0);
    if (const int err = complete_pattern(e, slot)) {
        free_pattern(e, slot);
        return fail(err);
    }
    set_last_pattern_pos(e->word(kPatterns.at(slot) + kPPos));
    return list_insert(e, h + kHPatterns, kPatterns, slot, after);
}

// Without a pattern at the given position, one is made from the head's part of speech, so a
// translation can directly follow a verb head: the new pattern gets case 1 with が, and the
// translation is checked against it.
int dentry_add_translation(DicEntry* e, int head, int pattern, int after) {
    set_error(0);
    const int trans = e->word(kLastTranslation);
    const int h = dentry_head_at(e, head);
    if (!trans || !h)
        return fail(7);
    e->setWord(kLastTranslation, 0);
    const int headPos = e->word(h + kHPos);
    int p = list_slot(e, h + kHPatterns, kPatterns, pattern), created = 0, err = 0;
    if (!p) {
        created = p = take(e, kPatterns);
        if (created) {
            e->setWord(kPatterns.at(p) + kPPos, headPos);
            err = complete_pattern(e, p);
            if (!err)
                list_insert(e, h + kHPatterns, kPatterns, p, pattern);
            else
                free_pattern(e, p), created = 0;
        } else {
            err = 3;
        }
    }
    if (!err)
        err = check_translation(e, trans, p, headPos);
    if (err) {
        free_translation(e, trans);
        // Only a pattern made by this call is undone; one that was there before stays.
        if (created) {
            list_remove(e, h + kHPatterns, kPatterns, created);
            free_pattern(e, created);
        }
        return fail(err);
    }
    return list_insert(e, kPatterns.at(p) + kPTranslations, kTranslations, trans, after);
}

void dentry_delete_pattern(DicEntry* e, int head, int pattern) {
    const int slot = dentry_pattern_slot(e, head, pattern);
    if (!slot)
        return;
    // Unlinked before it is freed, so the head's list never names a free slot.
    list_remove(e, dentry_head_at(e, head) + kHPatterns, kPatterns, slot);
    free_pattern(e, slot);
}

void dentry_delete_translation(DicEntry* e, int head, int pattern, int translation) {
    // p needs no test of its own: without a pattern the translation slot is 0 too, and the
    // function returns before using p.
    const int p = dentry_pattern_slot(e, head, pattern);
    const int slot = dentry_translation_slot(e, head, pattern, translation);
    if (!slot)
        return;
    list_remove(e, kPatterns.at(p) + kPTranslations, kTranslations, slot);
    free_translation(e, slot);
}
