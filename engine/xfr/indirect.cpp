// Questions inside a sentence: an interrogative with a to-infinitive (何を
// すればよいか, 使う方法), an indirect question (何を欲しいか, かによる) and
// a whether-clause as an object (来るかどうか). Each entry point returns
// whether it set the clause's particle and join form.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "dict/entry/entry.h"
#include "dict/entry/layout.h"
#include "engine/xfr/passes.h"

namespace {

// Whether the verb group n or a word hung on it asks (what, where, how much).
bool asked_in(int n) {
    bool asked = xfr_asks(n);
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        asked = asked || xfr_asks(c);
    return asked;
}

// The text the sense chosen for w gives its object (depend on: に), or null.
const char* object_slot_text(const TransferWord* w) {
    if (!w || !w->equivRecord || !w->frameSlots || !w->textBase)
        return nullptr;
    SenseRecord sense;
    ent_get_sense(w->equivRecord, &sense);
    for (int k = 0; k < sense.caseCount; ++k) {
        CaseSlot slot;
        ent_get_case(w->frameSlots + ENT_CASE_SIZE * (sense.firstCase + k), &slot);
        if (slot.label == 'O' && slot.okurigana != CASE_NO_OKURIGANA)
            return w->textBase + slot.okurigana;
    }
    return nullptr;
}

// how alone with a to-infinitive, after a verb or a preposition, asks for a
// way: the clause in its attributive form before 方法, with the phrase's own
// particle (ファイルを保存する方法を学ぶ); on or about it on a noun is the
// way's topic (連絡する方法についての情報), and a way one does not grasp
// (わからない) takes が.
bool asked_way(int n, int p) {
    int how = xfr_at(n).firstChild;
    while (xfr_valid(how) &&
           !(xfr_head_is(xfr_word_at(how), "how") && !xfr_valid(xfr_at(how).firstChild)))
        how = xfr_at(how).nextSibling;
    if (!xfr_valid(how))
        return false;
    node_unlink(how);
    if (xfr_at(p).word < 0)
        node_set_word(p, "方法", 0);
    xfr_set_particle(n, "");
    xfr_at(n).joinForm = 'T';
    TransferWord* on = xfr_word_at(xfr_at(p).marker);
    const TransferWord* head = xfr_word_at(xfr_at(p).parent);
    if (xfr_at(p).role == 'K' && head && head->wordClass == 4 &&
        (xfr_head_is(on, "on") || xfr_head_is(on, "about")))
        on->equivText = "についての";
    else if (xfr_is(p, "O") && head && head->equivText && std::strcmp(head->equivText, "わか") == 0)
        xfr_set_particle(p, "!が");
    return true;
}

// A clause of what or where as be's complement (this is what I want, what
// happened; home is where the heart is) names a thing, an event or a place,
// not a question: the clause in its attributive form before もの, こと for
// what is said or done or what happens, or ところ, and the wh-word writes
// nothing (私が欲しいものである, 土曜日に起こったことである, 心臓があるところで
// ある). Any other asks (the question is how he did it: どのようにしたかである).
// After a verb of frame 2 the thing is what the subject becomes, with に
// (今あるものになった).
bool be_complement_clause(int n, int p) {
    // The verb of frame 2 whose complement node p holds the clause.
    const TransferWord* linking = xfr_is(p, "C") ? xfr_word_at(xfr_at(p).parent) : nullptr;
    if (linking &&
        (std::strlen(linking->posName) < 3 || std::strncmp(linking->posName + 1, "i2", 2) != 0))
        linking = nullptr;
    if (!xfr_is(n, "V") || !((xfr_is(p, "V") && (xfr_at(p).formFlags & XFR_COPULA)) || linking) ||
        !asked_in(n))
        return false;
    const TransferWord* verb = xfr_word_at(n);
    int wh = XFR_NONE;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "DOS") && !xfr_valid(xfr_at(c).firstChild) &&
            (xfr_head_is(xfr_word_at(c), "what") || xfr_head_is(xfr_word_at(c), "where")))
            wh = c;
    if ((wh == XFR_NONE || !verb || (xfr_at(n).formFlags & XFR_COPULA)) && linking)
        return false;
    if (wh == XFR_NONE || !verb || (xfr_at(n).formFlags & XFR_COPULA)) {
        xfr_set_particle(n, "!か");
        xfr_at(n).joinForm = 'S';
        return true;
    }
    bool event = xfr_is(wh, "S") || xfr_sense_has(verb, {"AFFAIRS"});
    const char* head = xfr_head_is(xfr_word_at(wh), "where") ? "ところ" : event ? "こと" : "もの";
    node_unlink(wh);
    xfr_set_particle(n, linking ? (std::string(head) + "に").c_str() : head);
    xfr_at(n).joinForm = 'T';
    return true;
}

}  // namespace

// An interrogative with a to-infinitive (what to do, how to use it) is a
// question of what would do well: the infinitive's verb takes its conditional
// form and ばよいか, and the phrase no case particle (何をすればよいか知らない),
// but は as the subject (どうすればよいかは、…による) and the particle of
// its preposition (連絡すればよいかについて); how alone is a way (above).
bool xfr_interrogative_infinitive(int n, int p) {
    if (!xfr_is(n, "M") || !xfr_is(p, "OSC") || !asked_in(n))
        return false;
    bool subject = xfr_is(p, "S");
    if (!subject && asked_way(n, p))
        return true;
    xfr_set_particle(n, subject ? "ばよいかは" : "ばよいか");
    xfr_at(n).joinForm = 'K';
    if (subject || xfr_is(xfr_at(p).parent, "V"))
        xfr_set_particle(p, "!");
    return true;
}

// A whether-clause before a verb that has no subject and is no command (a
// form of be with it, or the verb agreeing with a third person) is that
// subject (Whether the file exists is not checked): the topic, かどうかは.
static bool whether_subject(int c, int verb, const TransferWord* w) {
    std::size_t n = std::strlen(w->posName);
    bool stated = node_child(verb, 'X') != XFR_NONE || (n > 3 && w->posName[n - 1] == 's');
    return stated && node_child(verb, 'S') == XFR_NONE && node_first_word_start(c) < w->sourceStart;
}

// A whether-clause after a transitive verb without an object (know whether
// he will come, check whether it exists) is that object, not a condition
// set before the clause: it joins the verb as an object clause.
void xfr_whether_objects(int n) {
    xfr_post_order(n, [](int c) {
        const TransferWord* whether = xfr_word_at(node_child(c, '&'));
        int up = xfr_at(c).parent;
        int verb = xfr_is(up, "V") ? up : xfr_is(up, "1") ? node_child(up, 'V') : XFR_NONE;
        const TransferWord* w = xfr_word_at(verb);
        if (!xfr_is(c, "3") || !xfr_head_is(whether, "whether") || !w || !w->posName[0] ||
            w->sourceStart == 0xFFFF)
            return;
        if (whether_subject(c, verb, w)) {
            xfr_move(c, verb, XFR_NONE);
            xfr_at(c).category = xfr_at(c).role2 = '5';
            return;
        }
        // depending on and then the clause: what the verb depends on
        // (ファイルが存在するかどうかによって異なる).
        for (int g = xfr_at(verb).firstChild; xfr_valid(g); g = xfr_at(g).nextSibling) {
            const TransferWord* on = xfr_is(g, "G") ? xfr_word_at(g) : nullptr;
            if (xfr_head_in(on, {"depend on", "depending on"}) && node_child(g, 'O') == XFR_NONE &&
                on->sourceStart != 0xFFFF && node_first_word_start(c) > on->sourceStart) {
                xfr_move(c, g, XFR_LAST);
                xfr_at(c).category = xfr_at(c).role2 = '5';
                return;
            }
        }
        if (w->posName[1] != 't' || node_child(verb, 'O') != XFR_NONE ||
            node_first_word_start(c) < w->sourceStart)
            return;
        xfr_move(c, verb, XFR_LAST);
        xfr_at(c).category = xfr_at(c).role2 = '5';
    });
}

// An indirect question as an object (know what he wants, ask where she lives)
// ends in its terminal form and か, with no case particle after it
// (彼が何を欲しいか知っている); a whether-clause in かどうか.
bool xfr_indirect_question(int n, int p) {
    if (be_complement_clause(n, p))
        return true;
    TransferWord* whether = xfr_word_at(node_child(p, '&'));
    if (xfr_is(n, "V") && xfr_is(p, "5") && xfr_head_is(whether, "whether")) {
        whether->equivText = "";
        const TransferWord* verb = xfr_word_at(xfr_at(p).parent);
        bool subject = verb && node_first_word_start(p) < verb->sourceStart;
        // depend on whether: the object's に follows (かどうかによる).
        const char* slot = subject ? nullptr : object_slot_text(verb);
        bool on = slot && std::strcmp(slot, "に") == 0 &&
                  xfr_head_in(verb, {"depend on", "depending on"});
        xfr_set_particle(n, subject ? "!かどうかは" : on ? "!かどうかに" : "!かどうか");
        xfr_at(n).joinForm = 'S';
        return true;
    }
    if (!xfr_is(n, "V") || !xfr_is(p, "5") || !asked_in(n))
        return false;
    // over a slot text of the verb (説明する: と); a postposition of the
    // object follows the か (どれだけかかるかによる).
    const char* slot = object_slot_text(xfr_word_at(xfr_at(p).parent));
    static constexpr const char* AFTER_KA[] = {"に", "で", "から", "について"};
    bool kept = slot && std::any_of(std::begin(AFTER_KA), std::end(AFTER_KA),
                                    [&](const char* t) { return std::strcmp(slot, t) == 0; });
    // As a preposition's object the clause takes the preposition's text after
    // the か (どのオプションが指定されるかにかかわらず).
    const TransferWord* prep = xfr_word_at(xfr_at(p).marker);
    std::string after = kept ? slot : prep && prep->equivText ? prep->equivText : "";
    xfr_set_particle(n, ("!か" + after).c_str());
    xfr_at(n).joinForm = 'S';
    return true;
}
