// Idioms of documentation lines that transfer gives their Japanese shape:
// Defaults to X and (default: X) (デフォルトはX), a note opening with e.g.
// (例：) or with or (またはX), instead of before a prepositional phrase
// (…からではなく), whether to V (…するかどうか), since and a release (以降),
// then after a condition, between commands (表示して終了する) and opening a
// step (次に), the stop of a sentence ending in etc., be free to V (自由に
// できる).
#include "engine/xfr/passes.h"

#include "dict/pos/cname.h"
#include "engine/stages/services.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

namespace {

int start_of(int n) {
    return node_first_word_start(n);
}

// A one-word value that is no noun or number (yes, off, none), or has no
// Japanese of its own (no): a setting, written as it stands.
bool bare_value(const TransferWord* said) {
    return said && said->equivText && said->textBase && !std::strchr(said->textBase, ' ') &&
           (!*said->equivText ||
            !(xfr_pos_is(said, "no") || xfr_pos_is(said, "num") || xfr_pos_is(said, "na")));
}

// The dictionary kind of a reading of the system dictionary: a word the
// technical-term or a user dictionary translates has another.
constexpr uint8_t kSystemDictionary = 0x80;

// A countable noun alone, singular, lower-case and no number (auto, root),
// where a setting's value stands: English would give a noun there its
// article, so the bare word is the value as typed. A technical term there
// is the thing it names (symlink, text).
bool setting_noun(const TransferWord* w) {
    return w && w->equivText && *w->equivText && w->textBase && w->dictKind == kSystemDictionary &&
           std::strcmp(w->posName, "nous") == 0 &&
           std::islower(static_cast<unsigned char>(w->textBase[0])) &&
           !std::strchr(w->textBase, ' ') && !xfr_word_is_kind(w, {cname_code("NUMBER")});
}

// Whether node c is one word with nothing under it but a note in brackets
// (auto (default)).
bool one_word(int c) {
    const TransferWord* w = xfr_word_at(c);
    if (!w || !w->textBase || std::strchr(w->textBase, ' '))
        return false;
    for (int k = xfr_at(c).firstChild; xfr_valid(k); k = xfr_at(k).nextSibling)
        if (!xfr_is(k, "$"))
            return false;
    return true;
}

void keep_as_written(int c) {
    TransferWord* w = xfr_word_at(c);
    w->equivText = w->textBase;
    w->conjType = 0;
    // A value denies nothing (never): its negation leaves the predicate.
    w->equivFlags &= ~EQUIV_NEGATION;
    xfr_at(c).formFlags &= ~NODE_NEGATION;
}

// The values a setting takes (always, auto and never; yes or no): a bare
// value alone, or a list of one-word items one of which is bare, whose
// items are then all settings (いつも、オート、決して would say nothing).
void keep_values(int v, bool alone = true) {
    if (one_word(v)) {
        if (alone && (bare_value(xfr_word_at(v)) || setting_noun(xfr_word_at(v))))
            keep_as_written(v);
        return;
    }
    if (!xfr_valid(v) || xfr_at(v).word >= 0)
        return;
    int items = 0;
    bool bare = false;
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        if (!xfr_is(c, "*"))
            continue;
        if (!one_word(c))
            return;
        ++items;
        bare = bare || bare_value(xfr_word_at(c));
    }
    if (items < 2 || !bare)
        return;
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "*"))
            keep_as_written(c);
}

// Whether the noun w, alone or last in a compound (default value), is the
// default or a value.
bool names_setting(const TransferWord* w) {
    if (!w || !w->textBase)
        return false;
    const char* space = std::strrchr(w->textBase, ' ');
    const char* last = space ? space + 1 : w->textBase;
    return std::strcmp(last, "default") == 0 || std::strcmp(last, "value") == 0;
}

// Whether the subject node s is a default: the noun default, or a singular
// noun it modifies (the default mode, the default format; the default
// settings are a state's subject).
bool default_subject(int s) {
    const TransferWord* head = xfr_word_at(s);
    if (xfr_head_is(head, "default"))
        return true;
    if (!head || std::strcmp(head->posName, "nous") != 0)
        return false;
    for (int c = xfr_valid(s) ? xfr_at(s).firstChild : XFR_NONE; xfr_valid(c);
         c = xfr_at(c).nextSibling)
        if (xfr_is(c, "A") && xfr_text_is(xfr_word_at(c), "default"))
            return true;
    return false;
}

// Whether no word but punctuation follows node c's word (The default is
// off., not The default is always on.).
bool last_word(int c) {
    const XfrState& g = xfr_state();
    const TransferWord* w = xfr_word_at(c);
    for (int i = 0; w && i < g.wordCount; ++i) {
        const TransferWord& o = g.words[i];
        if (o.sourceStart != 0xFFFF && o.sourceStart > w->sourceStart && o.textBase &&
            std::isalnum(static_cast<unsigned char>(o.textBase[0])))
            return false;
    }
    return w != nullptr;
}

// Whether the word right before w in the English is to.
bool to_before(const TransferWord* w) {
    const XfrState& g = xfr_state();
    const TransferWord* before = nullptr;
    for (int i = 0; w && i < g.wordCount; ++i) {
        const TransferWord& o = g.words[i];
        if (o.sourceStart != 0xFFFF && o.sourceStart < w->sourceStart &&
            (!before || o.sourceStart > before->sourceStart))
            before = &o;
    }
    return xfr_text_is(before, "to");
}

// Whether the word right after w in the English, if any, is punctuation.
bool ends_phrase(const TransferWord* w) {
    const XfrState& g = xfr_state();
    const TransferWord* after = nullptr;
    for (int i = 0; w && i < g.wordCount; ++i) {
        const TransferWord& o = g.words[i];
        if (o.sourceStart != 0xFFFF && o.sourceStart > w->sourceStart &&
            (!after || o.sourceStart < after->sourceStart))
            after = &o;
    }
    return w && (!after || !after->textBase ||
                 !std::isalnum(static_cast<unsigned char>(after->textBase[0])));
}

// A value word alone, ending its phrase: no noun or number, or a bare
// countable noun, of the system dictionary (a term keeps its Japanese:
// read-only, 読み取り専用).
bool value_word(int c) {
    const TransferWord* w = xfr_word_at(c);
    return one_word(c) && ends_phrase(w) && (bare_value(w) || setting_noun(w)) &&
           w->dictKind == kSystemDictionary;
}

// What set ... to names in documentation (set strictness to foreign, set the
// mode to auto, is set to never): a word alone after to is the setting's
// value, as written: the object of to, an adjective or an adverb the parse
// hung on the verb, which then says where the setting goes (に).
// A verb alone after to and set's object, which the parse read as the
// object's or the verb's infinitive (set the log level to debug, to
// ignore): the value, as
// written, where the setting goes (に). A verb with an object or anything
// after it stays the purpose.
bool verb_value(int verb, int c) {
    const int m = xfr_at(c).firstChild;
    if (!xfr_is(c, "R6") || !xfr_is(m, "M") || xfr_valid(xfr_at(m).nextSibling))
        return false;
    const int to = xfr_at(m).firstChild;
    const TransferWord* w = xfr_word_at(m);
    if (!xfr_is(to, "X") || xfr_valid(xfr_at(to).nextSibling) ||
        !xfr_text_is(xfr_word_at(to), "to") || !w || !w->textBase || !ends_phrase(w) ||
        std::strchr(w->textBase, ' '))
        return false;
    node_unlink(to);
    keep_as_written(m);
    xfr_at(m).category = 'C';
    xfr_set_particle(m, "に");
    xfr_move(m, verb, XFR_LAST);
    node_unlink(c);
    return true;
}

bool set_to_value_under(int verb, int n) {
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        if (node_child(verb, 'O') != XFR_NONE && verb_value(verb, c))
            return true;
        int value = XFR_NONE;
        if (xfr_is(c, "P") && xfr_head_is(xfr_word_at(c), "to"))
            value = node_child(c, 'O');
        else if (xfr_is(c, "O") && xfr_head_is(xfr_word_at(xfr_at(c).marker), "to"))
            value = c;
        else if (xfr_is(c, "CD") && to_before(xfr_word_at(c)))
            value = c;
        if (!xfr_valid(value) || !value_word(value))
            continue;
        if (value == c && xfr_is(c, "CD")) {
            xfr_at(c).category = 'C';
            xfr_set_particle(c, "に");
        }
        keep_as_written(value);
        return true;
    }
    return false;
}

void set_to_value(int n) {
    if (!(eng_state().technicalUnit || eng_state().technicalDocument) ||
        !xfr_text_is(xfr_word_at(n), "set"))
        return;
    // The phrase hangs on the verb or on its object (set strictness to gnu).
    if (!set_to_value_under(n, n) && xfr_valid(node_child(n, 'O')))
        set_to_value_under(n, node_child(n, 'O'));
}

// Whether "of" follows w with nothing after it but a colon (may be one of:).
bool stranded_of(const TransferWord* w) {
    const XfrState& g = xfr_state();
    const TransferWord* of = nullptr;
    const TransferWord* after = nullptr;
    for (int i = 0; i < g.wordCount; ++i) {
        if (g.words[i].sourceStart == w->sourceStart + w->sourceLength + 1)
            of = &g.words[i];
        else if (g.words[i].sourceStart > w->sourceStart + w->sourceLength + 1 &&
                 g.words[i].sourceStart != 0xFFFF &&
                 (!after || g.words[i].sourceStart < after->sourceStart))
            after = &g.words[i];
    }
    return of && xfr_head_is(of, "of") &&
           (!after || (after->textBase && after->textBase[0] == ':'));
}

// "one of" that opens a list (may be one of:, is one of the following:)
// names the choice, 以下のいずれか, not the number 1; before the things named
// (one of the following options) いずれか follows them (次のオプションの
// いずれか). True when it was such an opener.
bool list_opener(int n) {
    TransferWord* one = xfr_word_at(n);
    if (!xfr_head_is(one, "one"))
        return false;
    const int of = node_child(n, 'P');
    if (!xfr_valid(of) && stranded_of(one)) {
        one->equivText = "以下のいずれか";
        return true;
    }
    const int object = xfr_valid(of) ? node_child(of, 'O') : XFR_NONE;
    if (!xfr_head_is(xfr_word_at(of), "of") || !xfr_valid(object))
        return false;
    if (xfr_head_is(xfr_word_at(object), "following")) {
        one->equivText = "以下のいずれか";
        node_unlink(of);
        return true;
    }
    for (int c = xfr_at(object).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "A") && xfr_head_is(xfr_word_at(c), "following")) {
            xfr_word_at(of)->equivText = "の";
            one->equivText = "いずれか";
            return true;
        }
    return false;
}

// The complement of be after the noun default or value (The default is none.
// Possible values are always, auto and never.) and the object of one of
// (Takes one of none, reboot or exit; none of always, never or auto) name
// settings; a value's one word is
// its state (The value is too large.), a default's a setting.
void setting_values(int n) {
    if (list_opener(n))
        return;
    set_to_value(n);
    const TransferWord* w = xfr_word_at(n);
    // The meaning after a value and an equals sign (0 = off) is a setting
    // when it is no noun.
    const int value = xfr_at(n).firstChild;
    const int sign = xfr_valid(value) ? xfr_at(value).nextSibling : XFR_NONE;
    if (xfr_is(value, "A") && xfr_pos_is(xfr_word_at(value), "num") && xfr_is(sign, "A") &&
        xfr_text_is(xfr_word_at(sign), "=") && !xfr_valid(xfr_at(sign).nextSibling) &&
        bare_value(w)) {
        keep_as_written(n);
        return;
    }
    if (xfr_is(n, "P") && xfr_head_is(w, "of") &&
        xfr_text_in(xfr_word_at(xfr_at(n).parent), {"one", "none", "any", "either", "neither"})) {
        keep_values(node_child(n, 'O'), false);
        return;
    }
    const int subject = node_child(n, 'S');
    // An adverb last after the verb default to is the value it takes (This
    // option defaults to off.): its object, as written.
    const int taken = node_child(n, 'D');
    if (xfr_head_is(w, "default to") && node_child(n, 'O') == XFR_NONE && one_word(taken) &&
        last_word(taken) && bare_value(xfr_word_at(taken))) {
        xfr_at(taken).category = 'O';
        keep_as_written(taken);
        return;
    }
    // An adverb last after the default or a value and be is the value (The
    // default is off.): the complement of the copula, as written.
    const int adverb = node_child(n, 'D');
    const bool setting = names_setting(xfr_word_at(subject)) || default_subject(subject);
    if (xfr_is(subject, "S") && setting && xfr_head_is(xfr_word_at(n), "be") && one_word(adverb) &&
        last_word(adverb) && bare_value(xfr_word_at(adverb))) {
        xfr_at(adverb).category = 'C';
        xfr_at(n).formFlags |= XFR_COPULA;
        keep_as_written(adverb);
    }
    // An adverb on the copula says a degree or a time of a state (The
    // default is too large.): no value.
    if (!(xfr_at(n).formFlags & XFR_COPULA) || subject == XFR_NONE || !setting ||
        node_child(n, 'D') != XFR_NONE)
        return;
    const bool alone = default_subject(subject);
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "C"))
            keep_values(c, alone);
}

// A line that opens with the noun default and its to-phrase (Defaults to the
// current directory.) says what the default is: the noun as the topic and
// the value after it, before the stop (デフォルトは現在のディレクトリ。).
void default_value(int n) {
    TransferWord* w = xfr_word_at(n);
    if (!xfr_is(n, "1") || !xfr_is(xfr_at(n).parent, "z") || !w || w->wordClass != 4 ||
        !xfr_text_in(w, {"default", "defaults"}))
        return;
    int value = XFR_NONE, stop = XFR_NONE;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        if (xfr_is(c, "Y"))
            stop = c;
        else if (xfr_is(c, "O") && value == XFR_NONE &&
                 xfr_head_is(xfr_word_at(xfr_at(c).marker), "to"))
            value = c;
        else
            return;
    }
    if (value == XFR_NONE)
        return;
    w->equivText = "デフォルトは";
    keep_values(value);
    xfr_set_particle(value, "");
    xfr_word_at(xfr_at(value).marker)->equivText = "";
    xfr_move(value, xfr_at(n).parent, n);
    if (stop != XFR_NONE)
        xfr_move(stop, xfr_at(n).parent, value);
}

// A number after the noun default (default 76), and any value after it in a
// note in brackets (default aclocal.m4, default stderr), is the default's
// value: デフォルトは76, not デフォルト76. So is the value after a colon in
// such a note (default: 80).
void default_number(int n) {
    const TransferWord* number = xfr_word_at(n);
    const int a = xfr_valid(n) ? xfr_at(n).firstChild : XFR_NONE;
    TransferWord* noun = xfr_word_at(a);
    if (!xfr_is(n, "1") || !xfr_is(xfr_at(n).parent, "z") ||
        !(xfr_pos_is(number, "num") || eng_state().nestedUnit) || !xfr_is(a, "A") ||
        xfr_valid(xfr_at(a).nextSibling) || xfr_valid(xfr_at(a).firstChild) ||
        !xfr_text_is(noun, "default"))
        return;
    noun->equivText = "デフォルトは";
}

void default_after_colon(int n) {
    TransferWord* noun = xfr_word_at(n);
    if (!eng_state().nestedUnit || !xfr_is(n, "1") || !xfr_is(xfr_at(n).parent, "z") ||
        !xfr_text_is(noun, "default"))
        return;
    // The colon is the noun's own stop when the value is a piece of its own
    // or a unit of its own (the colon ends a unit), or stands between the
    // two.
    const int own = xfr_at(n).firstChild;
    const bool owned = xfr_is(own, "Y") && !xfr_valid(xfr_at(own).nextSibling);
    const int colon = owned ? own : xfr_at(n).nextSibling;
    const int value = owned              ? xfr_at(n).nextSibling
                      : xfr_valid(colon) ? xfr_at(colon).nextSibling
                                         : XFR_NONE;
    if ((!owned && xfr_valid(own)) || !xfr_text_is(xfr_word_at(colon), ":") ||
        (!owned && !xfr_is(value, "12")) || (xfr_valid(value) && !xfr_is(value, "12")) ||
        (xfr_valid(value) && xfr_valid(xfr_at(value).nextSibling)))
        return;
    noun->equivText = "デフォルトは";
    node_unlink(colon);
    // A value between the colon and the end of the note joins the noun, as
    // one piece with no comma between them. A one-word value that is no noun
    // or number (yes, off), or has no Japanese of its own (no), is the
    // setting as it is written, wherever it stands: デフォルトはno.
    const TransferWord* said = xfr_word_at(value);
    const bool bare = bare_value(said) || setting_noun(said);
    if (said && said->equivText && (!owned || bare) && !xfr_valid(xfr_at(value).firstChild)) {
        const char* text = bare ? said->textBase : said->equivText;
        const int at = pool_add((std::string("デフォルトは") + text).c_str());
        if (at >= 0) {
            noun->equivText = pool_text(at);
            node_unlink(value);
        }
    }
}

// The separator ends a unit at a colon and a blank, inside brackets too:
// (default: no) comes as "(default:" and "no)". A unit that is one value
// closing its bracket, a final stop or none after it, is that note's value:
// as written, as after the colon in one unit (デフォルトはno).
void value_closing_note(int n) {
    if (eng_state().nestedUnit || !xfr_is(n, "z"))
        return;
    const int value = xfr_at(n).firstChild;
    const TransferWord* w = xfr_word_at(value);
    if (!w || w->sourceStart != 0 || !one_word(value) || !(bare_value(w) || setting_noun(w)))
        return;
    int c = xfr_valid(value) ? xfr_at(value).nextSibling : XFR_NONE;
    if (!xfr_text_is(xfr_word_at(c), ")"))
        return;
    c = xfr_at(c).nextSibling;
    if (xfr_valid(c) &&
        (!xfr_text_in(xfr_word_at(c), {".", ","}) || xfr_valid(xfr_at(c).nextSibling)))
        return;
    keep_as_written(value);
}

// e.g. opening a note in brackets (e.g. foo or bar) introduces examples:
// 例： and the examples, as translators write it (例：1K 234M), not 例えば、.
void example_note(int n) {
    TransferWord* w = xfr_word_at(n);
    if (eng_state().nestedUnit && w && w->sourceStart == 0 && xfr_text_in(w, {"e.g.", "e.g.,"}))
        w->equivText = "例：";
}

// Whether a node holds word i.
bool held(int i) {
    const XfrState& g = xfr_state();
    for (int n = 0; n < g.nodeCount; ++n)
        if (g.nodes[n].word == i && g.nodes[n].category != 0)
            return true;
    return false;
}

// The preposition instead of before another prepositional phrase (read from
// the file instead of from standard input), which no node holds: its start in
// the English, or -1.
int instead_before_phrase(int v) {
    const XfrState& g = xfr_state();
    for (int i = 0; i < g.wordCount; ++i)
        if (xfr_text_is(&g.words[i], "instead of") && g.words[i].sourceStart != 0xFFFF &&
            !held(i) && xfr_last_start(v) > g.words[i].sourceStart &&
            start_of(v) < g.words[i].sourceStart)
            return g.words[i].sourceStart;
    return -1;
}

// The phrase after instead of is what is not so: its particle (but に) and ではなく,
// said before the phrase it gives way to (標準入力からではなくファイルから
// 読み込む).
void instead_of_phrase(int v) {
    const int instead = xfr_is(v, "V") ? instead_before_phrase(v) : -1;
    if (instead < 0)
        return;
    int before = XFR_NONE, after = XFR_NONE;
    for (int c = xfr_at(v).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const int start = start_of(c);
        if (!xfr_is(c, "O") || start == 0xFFFF)
            continue;
        if (start < instead && (before == XFR_NONE || start > start_of(before)))
            before = c;
        if (start > instead && (after == XFR_NONE || start < start_of(after)))
            after = c;
    }
    TransferWord* marker = xfr_word_at(xfr_valid(after) ? xfr_at(after).marker : XFR_NONE);
    if (before == XFR_NONE || !marker || !marker->equivText || !*marker->equivText)
        return;
    // The phrase fills no case slot of the verb, whose text would stand for
    // the preposition's: it takes the preposition's text as its particle.
    const int markerNode = xfr_at(after).marker;
    XfrState& g = xfr_state();
    for (int i = 0; i < g.argCount; ++i)
        if (g.args[i].filler == after || g.args[i].filler == markerNode)
            g.args[i].filler = uint16_t(XFR_NONE);
    // に goes before ではなく (端末ではなくファイルに); から and the others stay.
    const std::string_view particle = marker->equivText;
    xfr_set_particle(after, (std::string(particle == "に" ? "" : particle) + "ではなく").c_str());
    marker->equivText = "";
    xfr_at(after).marker = XFR_NONE;
    xfr_move(after, v, node_prev_sibling(before));
}

// whether and a to-infinitive that no phrase joined (Specifies whether to
// follow symbolic links, whether to colorize the output): the infinitive's
// verb and かどうか, the object of a verb alone before them
// (シンボリックリンクをたどるかどうかを指定する).
void whether_to_pieces(int n) {
    const TransferWord* whether = xfr_word_at(n);
    const int clause = xfr_valid(n) ? xfr_at(n).nextSibling : XFR_NONE;
    const int m = xfr_is(clause, "1") ? node_child(clause, 'M') : XFR_NONE;
    if (!xfr_pieces() || !xfr_is(n, "1") || xfr_at(n).parent != 0 ||
        !xfr_text_is(whether, "whether") || m == XFR_NONE ||
        !xfr_rewrite_in_form(xfr_word_at(m), 'S', 0, "かどうか", '0'))
        return;
    const int verb = node_prev_sibling(n);
    const TransferWord* v = xfr_word_at(verb);
    node_unlink(n);
    if (!xfr_is(verb, "1") || !v || v->conjType == 0 || xfr_valid(xfr_at(verb).firstChild))
        return;
    xfr_set_particle(m, "を");
    xfr_move(clause, verb, XFR_NONE);
    xfr_at(clause).category = 'O';
}

// Whether a word under n is a version: a number with its points (1.18.5,
// 2.62) or the noun version.
bool holds_version(int n) {
    const TransferWord* w = xfr_word_at(n);
    const std::string_view english = w && w->textBase ? w->textBase : "";
    for (std::size_t i = 1; i + 1 < english.size(); ++i)
        if (english[i] == '.' && std::isdigit(uint8_t(english[i - 1])) &&
            std::isdigit(uint8_t(english[i + 1])))
            return true;
    if (xfr_text_is(w, "version"))
        return true;
    for (int c = xfr_valid(n) ? xfr_at(n).firstChild : XFR_NONE; xfr_valid(c);
         c = xfr_at(c).nextSibling)
        if (holds_version(c))
            return true;
    return false;
}

// since and a version (since dpkg 1.18.5, Since GLib 2.62) is where a
// release line starts: 以降, not the 以来 of a time until now.
void since_version(int n) {
    // The preposition marks the phrase, or heads a note of its own (since
    // dpkg 1.18.5) with its object under it.
    TransferWord* marker = xfr_valid(n) ? xfr_word_at(xfr_at(n).marker) : nullptr;
    TransferWord* own = xfr_word_at(n);
    const int object = xfr_valid(n) ? node_child(n, 'O') : XFR_NONE;
    TransferWord* since = marker ? marker : object != XFR_NONE ? own : nullptr;
    if (since && xfr_text_is(since, "since") && since->equivText &&
        std::strcmp(since->equivText, "以来") == 0 && holds_version(marker ? n : object))
        since->equivText = "以降";
}

// Whether n is an adverbial clause of condition or occasion (if the file is
// missing, when it is set).
bool condition_clause(int n) {
    return xfr_is(n, "3") &&
           (xfr_conjunction_class(xfr_word_at(node_child(n, '&'))) & XFR_OCCASION);
}

// then after a condition (If the file is missing, then the default is
// used) only marks where the consequence starts, which the condition's
// ば or 場合 already does: it writes nothing (not それから).
void then_after_condition(int n) {
    TransferWord* then = xfr_is(n, "D") ? xfr_word_at(n) : nullptr;
    if (!xfr_text_is(then, "then") || !then->equivText || !*then->equivText)
        return;
    // The parse may close the condition with it (if CTX is specified then
    // set ...).
    const int v = xfr_at(n).parent;
    if (xfr_is(v, "V") && condition_clause(xfr_at(v).parent) &&
        xfr_last_start(xfr_at(v).parent) == start_of(n)) {
        then->equivText = "";
        return;
    }
    for (int c = xfr_at(xfr_at(n).parent).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        bool condition = condition_clause(c) && start_of(c) < start_of(n);
        for (int g = xfr_is(c, "V") ? xfr_at(c).firstChild : XFR_NONE; xfr_valid(g) && !condition;
             g = xfr_at(g).nextSibling)
            condition = condition_clause(g) && start_of(g) < start_of(n);
        if (condition) {
            then->equivText = "";
            return;
        }
    }
}

// be free to V says the subject may do it as it likes: the act with ことが
// and 自由にできる (あなたはそれを変更して再配布することが自由にできる), not
// the 暇 of free time.
void free_to(int n) {
    TransferWord* free = xfr_is(n, "V") ? xfr_word_at(n) : nullptr;
    const int clause = xfr_valid(n) ? node_child(n, '6') : XFR_NONE;
    const int act = clause != XFR_NONE ? node_child(clause, 'M') : XFR_NONE;
    if (!free || !xfr_text_is(free, "free") || !xfr_pos_is(free, "adj") || act == XFR_NONE ||
        !(xfr_at(n).formFlags & XFR_COPULA))
        return;
    // The act's verb, the last of verbs joined by and.
    int verb = xfr_word_at(act) ? act : XFR_NONE;
    for (int c = xfr_at(act).firstChild; verb == XFR_NONE && xfr_valid(c);
         c = xfr_at(c).nextSibling)
        if (xfr_is(c, "V") && xfr_word_at(c) &&
            !xfr_valid(node_next_of(xfr_at(c).nextSibling, 'V')))
            verb = c;
    if (verb == XFR_NONE || !xfr_rewrite_in_form(xfr_word_at(verb), 'S', 0, "ことが", '0'))
        return;
    xfr_set_particle(verb, "");
    if (verb != act)
        xfr_set_particle(act, "");
    free->equivText = "自由にでき";
    free->conjType = uint8_t(rec_conj_type_of_letter('I'));
    xfr_at(n).formFlags &= ~XFR_COPULA;
}

// only before a when-clause (report only when a change is made) limits the
// act to that case, which no question asks: the clause is a condition with
// 場合にのみ (変更が作られた場合にのみ報告する), not いつ…か.
void only_when(int n) {
    const int v = xfr_is(n, "5") ? node_child(n, 'V') : XFR_NONE;
    const int when = v != XFR_NONE ? node_child(v, 'D') : XFR_NONE;
    const int only = node_prev_sibling(n);
    TransferWord* w = xfr_word_at(when);
    TransferWord* o = xfr_is(only, "D") ? xfr_word_at(only) : nullptr;
    if (!xfr_text_is(w, "when") || !xfr_text_is(o, "only") || start_of(when) != start_of(n))
        return;
    o->equivText = "";
    w->equivText = "場合にのみ";
    xfr_move(when, n, XFR_LAST);
    xfr_at(when).category = '&';
    xfr_at(n).category = '3';
}

// A note in brackets that opens with or or and before a noun alone (the file
// (or directory) name) adds an alternative to the word before it: the
// conjunction leads the noun with no comma between (またはディレクトリ,
// およびディレクトリ), as the parse leaves them two pieces.
void conjunction_opening_note(int n) {
    const int first = xfr_is(n, "z") ? xfr_at(n).firstChild : XFR_NONE;
    const int next = xfr_valid(first) ? xfr_at(first).nextSibling : XFR_NONE;
    const TransferWord* link = xfr_word_at(first);
    if (!eng_state().nestedUnit || !xfr_is(first, "1") || !xfr_is(next, "1") ||
        xfr_valid(xfr_at(first).firstChild) || !link || !link->equivText ||
        !xfr_pos_is(link, "cco") || xfr_at(next).preText >= 0 ||
        xfr_valid(xfr_at(next).nextSibling) || !xfr_word_at(next) ||
        xfr_word_at(next)->wordClass != 4)
        return;
    // A noun and its adjectives only: a clause after the conjunction (or
    // program that you specified, or if ...) stays set off by its comma.
    for (int c = xfr_at(next).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (!xfr_is(c, "A"))
            return;
    // and, which joins nouns with a と after the first, leads as および.
    xfr_at(next).preText = int16_t(xbuf_add(xfr_text_is(link, "and") ? "および" : link->equivText));
    node_unlink(first);
}

// A note in brackets that is an adjective or a noun alone, with or without
// the conjunction that opens it (or oblique, SIGPROF), names or qualifies
// as a phrase does and takes no copula: （または斜め）, not （または斜めである）.
// A denied or past one keeps its form.
void phrase_note(int n) {
    TransferWord* w = xfr_word_at(n);
    if (!eng_state().nestedUnit || !xfr_is(n, "1") || !xfr_is(xfr_at(n).parent, "z") ||
        xfr_valid(xfr_at(n).nextSibling) || !w || w->conjType < XFR_TYPE_NO_ADJECTIVE ||
        w->conjType > XFR_TYPE_NA_ADJECTIVE + 1 ||
        (w->equivFlags & (EQUIV_NEGATION | EQUIV_PAST_ANY)))
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (!xfr_is(c, "&AY"))
            return;
    w->conjType = 0;
}

// even right before a clause of time or circumstance (even when the file is
// missing) stresses the clause: でも after its noun of time
// (ファイルがないときでも), not さえ on the main verb.
void even_before_clause(int n) {
    static constexpr std::string_view kTimes[] = {"とき", "後", "前", "場合", "間"};
    const TransferWord* even = xfr_is(n, "D") ? xfr_word_at(n) : nullptr;
    if (!xfr_head_is(even, "even") || even->sourceStart == 0xFFFF)
        return;
    // The clause hangs on the verb even is on, or on the clause of that verb
    // when even ends it (the lock is kept even after ...).
    const int p = xfr_at(n).parent;
    const int clauses[] = {xfr_at(p).firstChild, xfr_valid(xfr_at(p).parent)
                                                     ? xfr_at(xfr_at(p).parent).firstChild
                                                     : XFR_NONE};
    for (int first : clauses)
        for (int c = first; xfr_valid(c); c = xfr_at(c).nextSibling) {
            TransferWord* conj = xfr_is(c, "3") ? xfr_word_at(node_child(c, '&')) : nullptr;
            if (!conj || !conj->equivText || conj->sourceStart == 0xFFFF ||
                conj->sourceStart <= even->sourceStart || conj->sourceStart > even->sourceStart + 6)
                continue;
            // The noun of time without the particle it took (後で, 前に).
            std::string time = conj->equivText;
            for (std::string_view particle : {"で", "に"})
                if (std::string_view(time).ends_with(particle))
                    time.resize(time.size() - particle.size());
            if (std::none_of(std::begin(kTimes), std::end(kTimes), [&](std::string_view t) {
                    return std::string_view(time).ends_with(t);
                }))
                continue;
            const int at = xbuf_add((time + "でも").c_str());
            if (at < 0)
                return;
            conj->equivText = xbuf_text(at);
            node_unlink(n);
            return;
        }
}

// A sentence that ends in etc. (It reads files, pipes, etc.) has its stop in
// the abbreviation's point, which the parse reads as part of it: the sentence
// still ends in 。. A help line (list files, pipes, etc.) has no stop.
void stop_after_etc(int n) {
    if (!xfr_is(n, "1") || !xfr_is(xfr_at(n).parent, "z") || xfr_valid(xfr_at(n).nextSibling) ||
        node_child(n, 'Y') != XFR_NONE || xfr_at(n).closeText >= 0)
        return;
    const TransferWord* last = nullptr;
    for (int i = 0; i < xfr_word_count(); ++i) {
        const TransferWord* w = xfr_word(i);
        if (w && w->textBase && w->sourceStart != 0xFFFF &&
            (!last || w->sourceStart > last->sourceStart))
            last = w;
    }
    if (!eng_state().helpLine && !xfr_pieces() && last && strcasecmp(last->textBase, "etc.") == 0)
        xfr_at(n).closeText = int16_t(xbuf_add("。"));
}

// Whether a note in brackets, or a passage translated apart, hangs anywhere
// under node n.
bool holds_note(int n) {
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "$") || xfr_is(c, "`") || holds_note(c))
            return true;
    return false;
}

// A noun or adjective phrase alone that ends in a semicolon (quiet mode;
// diagnostics are not printed) is a label, and what follows says what it
// means: the label ends as a sentence (静かなモード。), not with the comma
// that joins two clauses. A note in brackets is written after the unit, so
// a label holding one keeps the comma, which generation drops before it.
void label_before_semicolon(int n) {
    if (!xfr_is(n, "1") || !xfr_is(xfr_at(n).parent, "z") || xfr_pieces() ||
        node_child(n, 'V') != XFR_NONE || holds_note(n))
        return;
    const TransferWord* head = xfr_word_at(n);
    TransferWord* mark = xfr_word_at(node_child(n, 'Y'));
    if (head && (head->wordClass == 4 || head->wordClass == 2) && xfr_text_is(mark, ";"))
        mark->equivText = "。";
}

// then set off by a comma opening a command (Then, restart the server.) is
// the next step of a procedure: 次に, as next is, not それから.
void then_opening_command(int n) {
    TransferWord* then = xfr_is(n, "D") ? xfr_word_at(n) : nullptr;
    const int v = xfr_valid(n) ? xfr_at(n).parent : XFR_NONE;
    if (!xfr_text_is(then, "then") || then->sourceStart != 0 || !then->equivText ||
        !*then->equivText || !xfr_is(v, "V") || !xfr_is(xfr_at(n).nextSibling, ",") ||
        node_child(v, 'S') != XFR_NONE || !(xfr_at(v).formFlags & NODE_IMPERATIVE))
        return;
    then->equivText = "次に";
}

// then opening the second of two commands joined by and (print the
// version and then exit), whose first already joins in its て form: it
// writes nothing (バージョンを表示して終了する).
bool then_after_and(TransferWord* then, int v) {
    const int link = xfr_is(v, "V") ? node_prev_sibling(v) : XFR_NONE;
    const int first = xfr_is(link, "&") ? node_prev_sibling(link) : XFR_NONE;
    const char* joined = xfr_is(first, "V") ? pool_text(xfr_at(first).particle) : nullptr;
    if (!xfr_text_is(then, "then") || !xfr_head_is(xfr_word_at(link), "and") || !joined ||
        std::strcmp(joined, "て") != 0 || node_child(v, 'S') != XFR_NONE ||
        node_child(first, 'S') != XFR_NONE || node_child(xfr_at(v).parent, 'S') != XFR_NONE)
        return false;
    then->equivText = "";
    return true;
}

// A whole sentence cut at its semicolon (The option is ignored; the default
// is used.) ends there as a sentence does: 無視される。, not the comma that
// joins a label to what follows it (quiet mode; ...: 静かなモード、). A
// question mark before it (must end in '.m4?';) has ended the sentence already.
void stop_at_semicolon(int n) {
    if (!xfr_is(n, "1") || !xfr_is(xfr_at(n).parent, "z") || node_child(n, 'V') == XFR_NONE)
        return;
    for (int i = 0; i < xfr_word_count(); ++i) {
        const TransferWord* w = xfr_word(i);
        if (w && w->textBase &&
            (std::strcmp(w->textBase, "?") == 0 || std::strcmp(w->textBase, "!") == 0))
            return;
    }
    TransferWord* mark = xfr_word_at(node_child(n, 'Y'));
    if (xfr_text_is(mark, ";"))
        mark->equivText = "。";
}

// then after a comma between two commands (print this help, then exit;
// open the file, then save it) only says the second follows the first: the
// first verb joins in its て form and the comma and then write nothing
// (このヘルプを表示して終了する), as help lines write their steps.
void then_after_command(int n) {
    TransferWord* then = xfr_is(n, "D") ? xfr_word_at(n) : nullptr;
    const int v = xfr_valid(n) ? xfr_at(n).parent : XFR_NONE;
    if (then_after_and(then, v))
        return;
    const int comma = node_prev_sibling(n);
    const int clause = xfr_valid(comma) ? node_prev_sibling(comma) : XFR_NONE;
    const int first = xfr_is(clause, "2") ? node_child(clause, 'V') : XFR_NONE;
    TransferWord* verb = xfr_word_at(first);
    if (!xfr_text_is(then, "then") || !xfr_is(v, "V") || !xfr_is(comma, ",") || !verb ||
        verb->wordClass != 0 || node_child(v, 'S') != XFR_NONE ||
        node_child(first, 'S') != XFR_NONE || start_of(n) > xfr_word_at(v)->sourceStart)
        return;
    verb->equivFlags &= ~(EQUIV_PAST_ANY | EQUIV_POLITE | EQUIV_IMPERATIVE);
    xfr_set_particle(first, "て");
    xfr_at(first).joinForm = 'O';
    then->equivText = "";
    xfr_word_at(comma)->equivText = "";
}

}  // namespace

// The latest start in the English of the words under n, the stop left out.
int xfr_last_start(int n) {
    const TransferWord* w = xfr_word_at(n);
    int last = w && w->sourceStart != 0xFFFF ? w->sourceStart : -1;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (!xfr_is(c, "Y"))
            last = std::max(last, xfr_last_start(c));
    return last;
}

void xfr_setting_values(int n) {
    xfr_post_order(n, setting_values);
}

void xfr_line_idioms(int n) {
    xfr_post_order(n, default_value);
    xfr_post_order(n, default_number);
    xfr_post_order(n, default_after_colon);
    value_closing_note(n);
    xfr_post_order(n, example_note);
    xfr_post_order(n, instead_of_phrase);
    xfr_post_order(n, whether_to_pieces);
    xfr_post_order(n, since_version);
    xfr_post_order(n, then_after_condition);
    xfr_post_order(n, then_opening_command);
    xfr_post_order(n, stop_after_etc);
    xfr_post_order(n, label_before_semicolon);
    xfr_post_order(n, stop_at_semicolon);
    xfr_post_order(n, conjunction_opening_note);
    xfr_post_order(n, phrase_note);
    xfr_post_order(n, even_before_clause);
    xfr_post_order(n, free_to);
    xfr_post_order(n, only_when);
}

void xfr_steps_after_then(int n) {
    xfr_post_order(n, then_after_command);
}
