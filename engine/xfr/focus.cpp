// Focus adverbs placed on what they stress: only and even on the phrase after
// them, a clause-final too as also.
#include "engine/xfr/passes.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

constexpr uint32_t ONLY = 0x2000000;  // だけ

// Whether the focus stays off the phrase n: a count that floats out of it
// (there were only 17 votes: 17回だけ), a coordination (the particle would go
// on each part), a particle the focus cannot precede (困難とだけ).
bool keeps_focus_off(int n) {
    static constexpr const char* KEPT[] = {"と", "も", "か"};
    const TransferWord* w = xfr_word_at(n);
    if (xfr_is(n, "P"))
        return !w || !w->equivText ||
               std::any_of(std::begin(KEPT), std::end(KEPT),
                           [&](const char* k) { return std::strcmp(w->equivText, k) == 0; });
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "*") || (xfr_is(c, "A") && xfr_pos_is(xfr_word_at(c), "num")))
            return true;
    return node_ref(n) != XFR_NONE;
}

// Whether no word follows w after a space: w ends its clause or stands
// before a comma (on Linux too., they, too, ...).
bool ends_phrase(const TransferWord* w) {
    const XfrState& g = xfr_state();
    int after = w->sourceStart + w->sourceLength + 1;
    for (int i = 0; i < g.wordCount; ++i)
        if (g.words[i].sourceStart == after)
            return false;
    return true;
}

// The first source position after from at which a word starts.
int next_word_start(int from) {
    const XfrState& g = xfr_state();
    int next = 0xFFFF;
    for (int i = 0; i < g.wordCount; ++i)
        if (g.words[i].sourceStart > from && g.words[i].sourceStart < next)
            next = g.words[i].sourceStart;
    return next;
}

// The child of n that comes first after the source position from, leaving
// out auxiliaries and the final stop; none when n is none (an infinitive
// clause without its verb).
int first_child_after(int n, int from) {
    int first = XFR_NONE, firstStart = 0xFFFF;
    for (int c = xfr_valid(n) ? xfr_at(n).firstChild : XFR_NONE; xfr_valid(c);
         c = xfr_at(c).nextSibling) {
        int start = node_first_word_start(c);
        if (!xfr_is(c, "XY") && start > from && start < firstStart) {
            first = c;
            firstStart = start;
        }
    }
    return first;
}

// The child of n other than skip that comes last before the source position
// to, leaving out auxiliaries and the final stop.
int last_child_before(int n, int to, int skip) {
    int last = XFR_NONE, lastStart = -1;
    for (int c = xfr_is(n, "VMG") ? xfr_at(n).firstChild : XFR_NONE; xfr_valid(c);
         c = xfr_at(c).nextSibling) {
        int start = node_first_word_start(c);
        if (c != skip && !xfr_is(c, "XY") && start < to && start > lastStart) {
            last = c;
            lastStart = start;
        }
    }
    return last;
}

// The complement of verb n that a focus word at source position from stresses:
// the first child after it, unless that is an adverb (only recently) or
// keeps the focus off; in an infinitive clause (will only attempt to compress
// files) its verb's. XFR_NONE when none, as in a clause that holds no
// infinitive (report only when files differ).
int complement_after(int n, int from) {
    if (!xfr_valid(n))
        return XFR_NONE;
    int first = first_child_after(n, from);
    if (xfr_is(first, "5"))
        return complement_after(node_child(first, 'M'), from);
    if (!xfr_is(first, "SONKQEP") || keeps_focus_off(first))
        return XFR_NONE;
    if (xfr_is(first, "P") && node_child(first, 'O') != XFR_NONE)
        return node_child(first, 'O');  // the phrase's noun shows the focus
    return first;
}

// only, even and also before a complement of their verb (will only compress
// regular files, works only on Sundays, there is even support, see also
// git-log(1)) stress it: their focus particle goes onto the first complement
// after them (通常のファイルだけを圧縮する, 日曜日だけに働く, 対応さえある,
// git-log(1)も参照する); before a verb with nothing after it, onto the verb
// (動くだけである).
void stressed_complement(int n) {
    static constexpr std::pair<const char*, uint32_t> PARTICLES[] = {
        {"だけ", ONLY}, {"さえ", 0x8}, {"も", EQUIV_FOCUS_ALSO}};
    TransferWord* w = xfr_is(n, "D") ? xfr_word_at(n) : nullptr;
    int verb = xfr_at(n).parent;
    // Before the second of two joined nouns (but also the semantics): that
    // noun (意味論も).
    if (w && w->equivText && xfr_is(verb, "*")) {
        for (const auto& [text, flag] : PARTICLES)
            if (std::strcmp(w->equivText, text) == 0) {
                w->equivText = "";
                flags_push_down(verb, flag);
            }
        return;
    }
    bool clause = xfr_is(verb, "12");  // before the clause: its subject (彼だけが)
    if (clause)
        verb = node_child(verb, 'V');
    const TransferWord* v = xfr_word_at(verb);
    if (!w || !w->equivText || !xfr_is(verb, "VMG") || !v || v->sourceStart == 0xFFFF ||
        w->sourceStart == 0xFFFF)
        return;
    uint32_t bits = 0;
    for (const auto& [text, flag] : PARTICLES)
        if (std::strcmp(w->equivText, text) == 0)
            bits = flag;
    int from = node_first_word_start(n);
    // only before a predicate noun says that it is no more: ただの子供である;
    // before a count, the count: 10匹の魚だけだった.
    int first = first_child_after(verb, from);
    const TransferWord* noun = xfr_is(first, "C") ? xfr_word_at(first) : nullptr;
    if (bits == ONLY && noun && noun->wordClass == 4) {
        bool counted = keeps_focus_off(first) || xfr_pos_is(noun, "num");
        w->equivText = counted ? "" : "ただの";
        if (counted)
            flags_push_down(first, bits);
        return;
    }
    // only before joined nouns (print only name, line, and time) stresses
    // them all: だけ after the last, before the case particle of the whole
    // (名前、行、時間だけを表示する).
    const int group = !xfr_is(first, "OS")                 ? XFR_NONE
                      : node_ref(first) != XFR_NONE        ? node_ref(first)
                      : node_child(first, '*') != XFR_NONE ? first
                                                           : XFR_NONE;
    if (bits == ONLY && group != XFR_NONE) {
        int lastNoun = XFR_NONE;
        for (int c = xfr_at(group).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
            if (xfr_is(c, "*"))
                lastNoun = c;
        if (lastNoun != XFR_NONE && xfr_at(lastNoun).closeText < 0) {
            xfr_at(lastNoun).closeText = int16_t(xbuf_add("だけ"));
            w->equivText = "";
            if (xfr_is(first, "S"))
                xfr_at(first).formFlags |= NODE_FOCUSED;
            return;
        }
    }
    int target = bits ? complement_after(verb, from) : XFR_NONE;
    bool last = bits && first_child_after(verb, from) == XFR_NONE;
    if (last && v->sourceStart > from)
        target = verb;
    // Last in its clause (makes one substance only): the object before it.
    int before = last && ends_phrase(w) ? last_child_before(verb, from, n) : XFR_NONE;
    if (v->sourceStart < from && xfr_is(before, "O") && !keeps_focus_off(before))
        target = before;
    // Before a clause, only what follows it at once: its subject, or a phrase
    // of the clause (even in winter: 冬にさえ), not a clause (even when ...).
    int phrase = clause && bits ? first_child_after(xfr_at(n).parent, from) : XFR_NONE;
    if (xfr_is(phrase, "P") && node_child(phrase, 'O') != XFR_NONE && !keeps_focus_off(phrase) &&
        node_first_word_start(phrase) == next_word_start(from))
        target = node_child(phrase, 'O');
    else if (clause && node_first_word_start(target) != next_word_start(from))
        return;
    if (target == XFR_NONE)
        return;
    w->equivText = "";
    flags_push_down(target, bits);
    if (xfr_is(target, "S"))
        xfr_at(target).formFlags |= NODE_FOCUSED;  // a subject in focus is no topic
}

// "too" at the end of its clause or set off by a comma (I like it too., on
// Linux too., they, too, ...) is "also": it writes nothing and puts も on its
// scope. With a word after it (too long, too fast, too many, too involved)
// it is a degree and stays.
void additive_too(int n) {
    TransferWord* w = xfr_is(n, "D") ? xfr_word_at(n) : nullptr;
    if (!xfr_head_is(w, "too") || w->sourceStart == 0xFFFF || (w->equivFlags & EQUIV_FOCUS_ALSO) ||
        !ends_phrase(w))
        return;
    w->equivText = "";
    for (int c : {node_prev_sibling(n), int(xfr_at(n).nextSibling)})
        if (xfr_is(c, ",") && xfr_word_at(c))
            xfr_word_at(c)->equivText = "";  // nor does the comma that set it off
    // Right after a prepositional phrase of its verb, that phrase is the one
    // added (for short options too: 短いオプションでも).
    int last = last_child_before(xfr_at(n).parent, w->sourceStart, n);
    if (xfr_is(last, "P") && node_child(last, 'O') != XFR_NONE && !keeps_focus_off(last))
        flags_push_down(node_child(last, 'O'), EQUIV_FOCUS_ALSO);
    else
        w->equivFlags |= EQUIV_FOCUS_ALSO;
}

// only before a verb with a condition or time after it (is only removed if
// it is empty) stresses that condition: the one case it holds in, 場合に限り
// (空の場合に限り削除される), not the verb's だけ.
bool stressed_condition(int n) {
    TransferWord* w = xfr_is(n, "D") ? xfr_word_at(n) : nullptr;
    int verb = xfr_valid(n) ? xfr_at(n).parent : XFR_NONE;
    if (!xfr_head_is(w, "only") || !xfr_is(verb, "V"))
        return false;
    for (int scope : {verb, int(xfr_at(verb).parent)})
        for (int c = xfr_valid(scope) ? xfr_at(scope).firstChild : XFR_NONE; xfr_valid(c);
             c = xfr_at(c).nextSibling) {
            TransferWord* when = xfr_is(c, "3") ? xfr_word_at(node_child(c, '&')) : nullptr;
            if (!when || !(xfr_pos_is(when, "cif") || xfr_head_is(when, "when")) ||
                when->sourceStart == 0xFFFF || when->sourceStart < w->sourceStart)
                continue;
            when->equivText = "場合に限り";
            std::strncpy(when->posName, "csb", sizeof when->posName);
            w->equivText = "";
            return true;
        }
    return false;
}

}  // namespace

void xfr_focus_adverb(int n) {
    if (stressed_condition(n))
        return;
    stressed_complement(n);
    additive_too(n);
}
