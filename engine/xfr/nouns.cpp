// Noun phrases that Japanese words differently from English: the possessor
// of the speaker's family, measures and bounds of numbers, some, known groups
// of people (たち), both and all of a subject, everything with a relative
// clause (ことはすべて), many and much in a denial, little and few (ほとんど…ない),
// days and seasons in their week or year, hours, years and lengths of time
// after a preposition, ordinals counted, phrases after the subject, ages and
// sizes, and the その of a known thing.
#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "dict/entry/codes.h"
#include "dict/entry/entry.h"
#include "dict/entry/layout.h"
#include "dict/pos/cname.h"
#include "engine/sem/sem.h"
#include "engine/xfr/passes.h"

namespace {

constexpr uint16_t POSSESSIVE = 0x0600;  // token flags: a possessive ('s)
constexpr uint16_t SEGMENT = 0x3000;     // token flags: a nested (quoted) segment

// The of-phrase child of n (the cars of my father, a cup of coffee), or
// XFR_NONE.
int of_phrase(int n) {
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_at(c).role == 'K' && xfr_valid(xfr_at(c).marker) &&
            xfr_text_is(xfr_word_at(xfr_at(c).marker), "of"))
            return c;
    return XFR_NONE;
}

bool of_phrase_of(int n) {
    int p = xfr_at(n).parent;
    return xfr_valid(p) && of_phrase(p) == n;
}

// A first-person possessive before a noun of the close family writes
// nothing: the speaker's own family is 父, 母, 兄 (父は毎朝新聞を読む);
// another possessor stays (彼の父親), and so does "my" before other
// relatives (私のいとこ), which Japanese says either way. The parse hangs
// "my" of "my brother's car" beside the possessive noun, on the car: it
// goes with the family noun after it. An of-phrase (the cars of my father)
// names its possessor on purpose and keeps it: 私の父の車.
void family_possessor(int n) {
    int a = node_child(n, 'A');
    TransferWord* w = xfr_word_at(a);
    if (of_phrase_of(n) || !w || std::strncmp(w->posName, "pad", 3) != 0 ||
        !(xfr_text_is(w, "my") || xfr_text_is(w, "our")))
        return;
    auto close = [](int node) {
        return xfr_word_is_kind(xfr_word_at(node),
                                {cname_code("PARENT"), cname_code("SPOUSE"), cname_code("SIBLING"),
                                 cname_code("OFFSPRING")});
    };
    int next = xfr_at(a).nextSibling;
    if (close(n) || (xfr_is(next, "A") && close(next)))
        w->equivText = "";
}

// Whether the sense chosen for w has a prepositional slot: the counter
// sense of a measure noun asks for its of-phrase.
bool has_phrase_slot(const TransferWord* w) {
    if (!w || !w->equivRecord || !w->frameSlots)
        return false;
    SenseRecord sense;
    ent_get_sense(w->equivRecord, &sense);
    for (int k = 0; k < sense.caseCount; ++k) {
        CaseSlot slot;
        ent_get_case(w->frameSlots + ENT_CASE_SIZE * (sense.firstCase + k), &slot);
        if (slot.label == 'P')
            return true;
    }
    return false;
}

// A measure of a substance (a cup of coffee, two sheets of paper) is the
// substance followed by its count, without の: コーヒー1杯, 紙2枚. The
// measure's counter is a UNIT sense that asks for the of-phrase (a percentage
// of the students stays 学生の30パーセント); "a" before it counts one.
void measure(int n) {
    int of = of_phrase(n);
    const TransferWord* w = xfr_word_at(n);
    if (of == XFR_NONE || !xfr_word_is_kind(w, {cname_code("UNIT")}) || !has_phrase_slot(w))
        return;
    xfr_word_at(xfr_at(of).marker)->equivText = "";
    TransferWord* article = xfr_word_at(node_child(n, 'A'));
    if (article && (xfr_text_is(article, "a") || xfr_text_is(article, "an")))
        article->equivText = "1";
}

// A quantity given by a bare number (a population of 350,000, a value of 0)
// is the noun with its figure after it, as Japanese writes a reading: 人口35万,
// 値0; 35万の人口 reads as the population of 350,000 places. Only "a" and the
// number go with the noun: with a modifier or "the" the number is what the
// quantity is of (the second power of 3: 3の, an aliquot part of 12), and a
// number with a counter or a unit (a speed of 100 km) keeps its の.
void quantity_figure(int n) {
    int of = of_phrase(n);
    int article = node_child(n, 'A');
    TransferWord* noun = xfr_word_at(n);
    TransferWord* number = xfr_word_at(of);
    TransferWord* a = xfr_word_at(article);
    if (of == XFR_NONE || xfr_valid(xfr_at(of).firstChild) || !noun || !noun->equivText ||
        std::strncmp(noun->posName, "no", 2) != 0 || !xfr_pos_is(number, "num") ||
        !number->equivText || !(xfr_text_is(a, "a") || xfr_text_is(a, "an")) ||
        !xfr_word_is_kind(noun, {cname_code("QUANTITY")}))
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (c != of && c != article)
            return;
    const char* rest = number->equivText + std::strspn(number->equivText, "0123456789,.");
    if (rest == number->equivText ||
        !(*rest == '\0' || std::strcmp(rest, "万") == 0 || std::strcmp(rest, "億") == 0))
        return;
    int at = xbuf_add((std::string(noun->equivText) + number->equivText).c_str());
    if (at < 0)
        return;
    noun->equivText = xbuf_text(at);
    number->equivText = "";
    xfr_word_at(xfr_at(of).marker)->equivText = "";
}

// A number with a to-phrase whose number has a unit or a counter (10 to 30%
// of them, 10 to 20 people) is a range of that unit: 10から30%, 10から20人.
// A bare number after to (add 5 to 10) is no range, and a from-phrase is the
// ranges pass's.
void number_range(int n) {
    TransferWord* low = xfr_word_at(n);
    if (!xfr_pos_is(low, "num") || !low->equivText || xfr_valid(xfr_at(n).marker))
        return;
    int to = XFR_NONE;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_at(c).role == 'K' && xfr_text_is(xfr_word_at(xfr_at(c).marker), "to"))
            to = c;
    TransferWord* high = xfr_word_at(to);
    if (!high || !high->equivText)
        return;
    // The number of the upper end: the word itself, or the count before its
    // noun.
    int count = xfr_pos_is(high, "num") ? to : node_child(to, 'A');
    TransferWord* number = xfr_word_at(count);
    if (!xfr_pos_is(number, "num") || !number->equivText ||
        (count == to && number->equivText[std::strspn(number->equivText, "0123456789,.")] == 0))
        return;
    const size_t digits = std::strspn(low->equivText, "0123456789,.");
    if (digits == 0)
        return;
    int at = xbuf_add((std::string(low->equivText, digits) + "から" + number->equivText).c_str());
    if (at < 0)
        return;
    number->equivText = xbuf_text(at);
    low->equivText = count == to ? number->equivText : high->equivText;
    high->equivText = "";
    node_dissolve(to);
}

// "a" or "an" alone before a unit of time that is an object (for an hour,
// within a week) counts one of it: 1時間待った, 1週間で.
void one_unit_of_time(int n) {
    const TransferWord* w = xfr_word_at(n);
    int a = node_child(n, 'A');
    TransferWord* article = xfr_word_at(a);
    if (!xfr_is(n, "O") || !article || xfr_at(a).nextSibling != XFR_NONE ||
        node_prev_sibling(a) != XFR_NONE ||
        !(xfr_text_is(article, "a") || xfr_text_is(article, "an")) ||
        !xfr_word_is_kind(w, {cname_code("UNIT")}) ||
        !xfr_word_is_kind(w, {cname_code("TIME_UNIT")}))
        return;
    article->equivText = "1";
}

// "some" counts (いくつかの本) but says nothing before a mass noun: 牛乳を
// 買う, お茶.
void some_before_mass(int n) {
    const TransferWord* w = xfr_word_at(n);
    TransferWord* some = xfr_word_at(node_child(n, 'A'));
    if (w && std::strcmp(w->posName, "nouc") == 0 && xfr_text_is(some, "some") &&
        std::strncmp(some->posName, "det", 3) == 0)
        some->equivText = "";
}

// "some of" people counts them in 人: 学生の何人か, not 学生のいくつか.
void some_of_people(int n) {
    TransferWord* some = xfr_word_at(n);
    int of = of_phrase(n);
    if (of != XFR_NONE && xfr_text_is(some, "some") && std::strncmp(some->posName, "pn", 2) == 0 &&
        xfr_word_is_kind(xfr_word_at(of), {cname_code("HUMAN")}))
        some->equivText = "何人か";
}

// A known group of people (the children, the students) takes たち:
// 子供たちは公園で遊ぶ. A plural without the is people in general
// (子供の手の届かない所) or one's own (her children: 子供), a counted one is
// counted (子供が3人), one after "of" is part of a whole (生徒の何人か); a
// collective word (人々, 両親) is plural already, and a people (the Germans)
// is its nationality (ドイツ人).
void known_people(int n) {
    TransferWord* w = xfr_word_at(n);
    if (!w || w->wordClass != 4 || w->posClass != 2 || !w->equivText || !*w->equivText ||
        of_phrase_of(n) || !xfr_word_is_kind(w, {cname_code("HUMAN")}) ||
        xfr_word_is_kind(w, {cname_code("PARENT"), cname_code("CITIZEN")}))
        return;
    std::string text = w->equivText;
    if (text.ends_with("々") || text.ends_with("たち") || text.ends_with("達"))
        return;
    // A possessive noun (the children's toys) hangs beside the article,
    // on the noun it owns.
    bool possessive = xfr_is(n, "A");
    int p = xfr_at(n).parent;
    bool known = false;
    for (int c = possessive ? xfr_at(p).firstChild : xfr_at(n).firstChild; xfr_valid(c) && c != n;
         c = xfr_at(c).nextSibling) {
        const TransferWord* a = xfr_word_at(c);
        if (!xfr_is(c, "A") || !a)
            continue;
        if (xfr_text_is(a, "the"))
            known = true;
        else if (a->wordClass != 2 || std::strncmp(a->posName, "adj", 3) != 0)
            return;  // a number, a quantity or another determiner
    }
    int at = known ? xbuf_add((text + "たち").c_str()) : -1;
    if (at >= 0)
        w->equivText = xbuf_text(at);
}

// "both of" and "all of" a subject float after it, as Japanese says the
// whole: 両親は、どちらも教師である; 学生はみな合格した (not 両親の両方は). The
// of-phrase becomes the subject and the quantity an adverb of its verb.
void whole_subject(int n) {
    TransferWord* w = xfr_word_at(n);
    int of = of_phrase(n);
    int p = xfr_at(n).parent;
    if (of == XFR_NONE || !xfr_is(n, "S") || !xfr_is(p, "V") || !xfr_pos_is(w, "pn") ||
        !(xfr_text_is(w, "both") || xfr_text_is(w, "all")))
        return;
    bool people = xfr_word_is_kind(xfr_word_at(of), {cname_code("HUMAN")});
    w->equivText = xfr_text_is(w, "both") ? "どちらも" : people ? "みな" : "すべて";
    xfr_word_at(xfr_at(of).marker)->equivText = "";
    xfr_at(of).marker = XFR_NONE;  // no longer an of-phrase: it takes the subject's particle
    int before = XFR_NONE;
    for (int c = xfr_at(p).firstChild; xfr_valid(c) && c != n; c = xfr_at(c).nextSibling)
        before = c;
    xfr_move(of, p, before);
    xfr_at(of).category = xfr_at(of).role = 'S';
    xfr_at(n).category = xfr_at(n).role = 'D';
}

// everything, anything and something with a relative clause as the subject
// are what the clause names, and the pronoun's own word floats after it as an
// adverb of the verb: 彼が言ったことはすべて本当だった; できることが何かあるか;
// 彼が買ったものはすべて高かった. What one does, says, knows or hears is a
// こと, anything else a もの. An object is left: the verb's adverbs go before it.
void pronoun_with_clause(int n) {
    static constexpr const char* WHOLE[] = {"everything", "anything", "something"};
    TransferWord* w = xfr_word_at(n);
    int p = xfr_at(n).parent;
    const TransferWord* verb = xfr_word_at(node_child(node_child(n, 'R'), 'V'));
    if (!xfr_is(n, "S") || !xfr_is(p, "V") || node_child(n, 'R') == XFR_NONE ||
        !xfr_pos_is(w, "pn") || !w->equivText || !*w->equivText ||
        std::none_of(std::begin(WHOLE), std::end(WHOLE),
                     [&](const char* e) { return xfr_text_is(w, e); }))
        return;
    int adverb = node_new('D');
    if (adverb == XFR_NONE || node_set_word(adverb, w->equivText, 0) == XFR_NONE)
        return;
    xfr_at(adverb).role = 'D';
    node_insert(adverb, p, n);
    w->equivText = xfr_sense_has(verb, {"AFFAIRS"}) ? "こと" : "もの";
}

// many and much in a denied clause are あまり, an adverb of degree before
// the noun: あまり時間がない (not 多くの時間がない, which denies that the
// time is much rather than saying that there is little).
void much_denied(int n) {
    TransferWord* w = xfr_word_at(node_child(n, 'A'));
    if (!w || !xfr_pos_is(w, "det") || !(xfr_text_is(w, "much") || xfr_text_is(w, "many")))
        return;
    int v = xfr_at(n).parent;
    while (xfr_valid(v) && !xfr_is(v, "V"))
        v = xfr_at(v).parent;
    // Many of the subject are outside the denial (Many people did not
    // come: 多くの人が来なかった), but for there-be's.
    if (xfr_is(n, "S") && xfr_at(n).parent == v && !xfr_there_be(v))
        return;
    const TransferWord* verb = xfr_word_at(v);
    if (verb && ((verb->equivFlags & EQUIV_NEGATION) || (xfr_at(v).formFlags & NODE_NEGATION)))
        w->equivText = "あまり";
}

// little before a mass noun and few before a plural say that there is
// hardly any: ほとんど and the verb denied (ほとんど電気を使わない, ほとんど友達が
// いない), very little too. Only of an object or of what there is: few people
// came says that they were few. With an article (the little money, a few) the
// phrase keeps its own words.
void scant_amount(int n) {
    int a = node_child(n, 'A');
    TransferWord* w = xfr_word_at(a);
    const TransferWord* noun = xfr_word_at(n);
    bool little = xfr_text_is(w, "little") && xfr_pos_is(noun, "nouc");
    bool few = xfr_text_is(w, "few") && xfr_pos_is(w, "det") && xfr_pos_is(noun, "noup");
    int v = xfr_at(n).parent;
    TransferWord* verb = xfr_word_at(v);
    if ((!little && !few) || !xfr_is(v, "V") || !verb || verb->conjType == 0 ||
        !(xfr_is(n, "O") || (xfr_is(n, "S") && xfr_there_be(v))) ||
        ((verb->equivFlags & EQUIV_NEGATION) || (xfr_at(v).formFlags & NODE_NEGATION)))
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (c != a && xfr_is(c, "A") && xfr_pos_is(xfr_word_at(c), "ar"))
            return;
    w->equivText = "ほとんど";
    w->conjType = 0;  // the adjective's reading is an adverb now
    for (int d = xfr_at(a).firstChild; xfr_valid(d); d = xfr_at(d).nextSibling)
        if (TransferWord* degree = xfr_is(d, "D") ? xfr_word_at(d) : nullptr)
            degree->equivText = "";
    verb->equivFlags |= EQUIV_NEGATION;
}

// Dozens, hundreds, thousands or millions of people are counted in 人:
// 何千人もの人々, 何百人もの学生 (何千もの stays before anything else).
void many_people(int n) {
    TransferWord* w = xfr_word_at(node_child(n, 'A'));
    const size_t mono = std::strlen("もの");
    if (!w || !xfr_pos_is(w, "det") || !w->equivText ||
        !xfr_word_is_kind(xfr_word_at(n), {sem_codes().human}))
        return;
    std::string text = w->equivText;
    if (std::strncmp(text.c_str(), "何", std::strlen("何")) != 0 || !text.ends_with("もの"))
        return;
    text.insert(text.size() - mono, "人");
    int at = xbuf_add(text.c_str());
    if (at >= 0)
        w->equivText = xbuf_text(at);
}

// A bound of a number follows it in Japanese (more than 1,000 employees:
// 1,000人以上の従業員; version 2 or later: バージョン2以降), while
// approximations go before (約2時間): the bound's text moves behind the
// number, before its の, or behind the unit that the number counts (10ドル未満).
void bound_after_number(int n) {
    const TransferWord* number = xfr_word_at(n);
    if (!number || (std::strncmp(number->posName, "num", 3) != 0 &&
                    std::strncmp(number->posName, "nad", 3) != 0))
        return;
    static constexpr std::string_view kBounds[] = {"以上", "未満", "以下", "以降", "以前"};
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        TransferWord* w = xfr_word_at(c);
        if (!xfr_is(c, "A") || !w || !w->equivText ||
            std::find(std::begin(kBounds), std::end(kBounds), std::string_view(w->equivText)) ==
                std::end(kBounds))
            continue;
        int p = xfr_at(n).parent;
        bool unit = xfr_valid(p) && xfr_word_is_kind(xfr_word_at(p), {cname_code("UNIT")});
        // more than one is two or more (more than one file: 2つ以上のファイル,
        // not 1つ以上, which says at least one); other numbers keep the usual
        // loose 以上 (more than 3 dogs: 3匹以上).
        TransferWord* figure = xfr_word_at(n);
        if (xfr_head_is(w, "more than") && figure->equivText && figure->equivText[0] == '1' &&
            !std::strchr("0123456789,.", figure->equivText[1] ? figure->equivText[1] : '0') &&
            !std::string_view(figure->equivText + 1).starts_with("万") &&
            !std::string_view(figure->equivText + 1).starts_with("億") &&
            (!unit || xfr_word_is_kind(xfr_word_at(p), {cname_code("HUMAN")}))) {
            std::string two(figure->equivText);
            two[0] = '2';
            if (int at = xbuf_add(two.c_str()); at >= 0)
                figure->equivText = xbuf_text(at);
        }
        // The complement of be is the predicate: the bound joins its word,
        // before the copula and whatever follows it (3以上でなければならない).
        const int bounded = unit ? p : n;
        TransferWord* predicate = xfr_is(bounded, "V") ? xfr_word_at(bounded) : nullptr;
        if (predicate && predicate->equivText) {
            const int at = xbuf_add((std::string(predicate->equivText) + w->equivText).c_str());
            if (at >= 0)
                predicate->equivText = xbuf_text(at);
        } else {
            xfr_at(bounded).closeText = int16_t(xbuf_add(w->equivText));
        }
        w->equivText = "";
        return;
    }
}

// A day of the week, a season or a month after this, next, last or every is
// placed in its week or year: 来週の月曜日, 去年の夏, 毎週日曜日. A point in
// time takes に (来週の月曜日に来る); a repeated one none (毎週日曜日泳ぐ).
void calendar_time(int n) {
    struct Span {
        const char* english;
        const char* week;
        const char* year;
    };
    static constexpr Span SPANS[] = {{"this", "今週の", "今年の"},
                                     {"next", "来週の", "来年の"},
                                     {"last", "先週の", "去年の"},
                                     {"every", "毎週", "毎年"}};
    TransferWord* w = xfr_word_at(node_child(n, 'A'));
    const TransferWord* noun = xfr_word_at(n);
    if (!w || !noun)
        return;
    bool week = xfr_word_is_kind(noun, {cname_code("WEEKDAY")});
    if (!week && !xfr_word_is_kind(noun, {cname_code("SEASON"), cname_code("MONTH")}))
        return;
    for (const Span& s : SPANS)
        if (xfr_text_is(w, s.english)) {
            w->equivText = week ? s.week : s.year;
            w->conjType = 0;  // the text as it stands: an adjective (next) adds no の
            bool point = std::strcmp(s.english, "every") != 0;
            if (xfr_is(n, "T") && xfr_at(n).particle < 0)
                xfr_at(n).particle = int16_t(pool_add(point ? "に" : ""));
            return;
        }
}

// A season before a number that may name a year (summer 1994) is that year's
// season: 1994年の夏, also as an end of a range (1994年の夏から).
void season_of_year(int n) {
    TransferWord* number = xfr_word_at(n);
    std::string year = number && number->equivText ? number->equivText : "";
    const bool marked = year.size() > 2 && year.compare(year.size() - 2, 2, "年") == 0;
    const std::string digits = marked ? year.substr(0, year.size() - 2) : year;
    if (digits.size() != 4 || digits.find_first_not_of("0123456789") != std::string::npos ||
        std::atoi(digits.c_str()) < 1000 || std::atoi(digits.c_str()) > 2100)
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        TransferWord* season = xfr_is(c, "A") ? xfr_word_at(c) : nullptr;
        if (!season || !season->equivText || !xfr_word_is_kind(season, {cname_code("SEASON")}))
            continue;
        int at = xbuf_add((digits + "年の" + season->equivText).c_str());
        if (at < 0)
            return;
        number->equivText = xbuf_text(at);
        season->equivText = "";
        return;
    }
}

// A span read whole (summer 1994 to summer 1995: 1994年の夏から1995年の夏まで)
// after from says its から itself: the preposition writes nothing.
void span_after_from(int n) {
    TransferWord* marker = xfr_valid(xfr_at(n).marker) ? xfr_word_at(xfr_at(n).marker) : nullptr;
    const TransferWord* span = xfr_word_at(n);
    if (xfr_text_is(marker, "from") && span && span->equivText &&
        std::string_view(span->equivText).ends_with("まで"))
        marker->equivText = "";
}

// About right before a count of times (about once a year, about three times a
// week) is ほど after it: 年に1回ほど, 週に3回ほど.
void about_count_of_times(int n) {
    TransferWord* about = nullptr;
    TransferWord* count = nullptr;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        TransferWord* w = xfr_is(c, "D") ? xfr_word_at(c) : nullptr;
        if (xfr_text_is(w, "about") || xfr_text_is(w, "around"))
            about = w;
        else if (w && w->equivText && xfr_frequency_adverb(w) &&
                 std::string_view(w->equivText).ends_with("回"))
            count = w;
    }
    if (!about || !count || about->sourceStart == 0xFFFF ||
        about->sourceStart + about->sourceLength + 1 != count->sourceStart)
        return;
    int at = xbuf_add((std::string(count->equivText) + "ほど").c_str());
    if (at < 0)
        return;
    count->equivText = xbuf_text(at);
    about->equivText = "";
}

// Whether node n is a bare four-digit number that may name a year.
bool year_number(int n) {
    return xfr_at(n).firstChild == XFR_NONE && xfr_year_number(xfr_word_at(n));
}

bool append_unit(TransferWord* number, const char* unit) {
    int at = xbuf_add((std::string(number->equivText) + unit).c_str());
    if (at >= 0)
        number->equivText = xbuf_text(at);
    return at >= 0;
}

// A bare number after a preposition of time names a point in time: up to 24
// after at, by, until or till an hour of the clock (6時までに着く, 5時まで待つ),
// a four-digit number from 1000 to 2100 after in, during, since, until, till,
// by, before or after a year (2010年以来, 2030年までに; the ranges pass gives both ends of
// from ... to their unit). by before
// either is the deadline (までに), no agent. Any other number, or one with a
// unit, stays as it is. After a verb of rising, falling, increasing or
// cutting, by a number is the amount of the change and writes nothing
// (5上がった), as by with a measure does.
void time_number(int n) {
    static constexpr const char* HOUR_AFTER[] = {"at", "by", "until", "till"};
    static constexpr const char* YEAR_AFTER[] = {"in",   "during", "since",  "until",
                                                 "till", "by",     "before", "after"};
    TransferWord* marker = xfr_valid(xfr_at(n).marker) ? xfr_word_at(xfr_at(n).marker) : nullptr;
    TransferWord* number = xfr_word_at(n);
    auto after = [&](const auto& words) {
        return std::any_of(std::begin(words), std::end(words),
                           [&](const char* e) { return xfr_text_is(marker, e); });
    };
    const TransferWord* verb =
        xfr_is(xfr_at(n).parent, "VMG") ? xfr_word_at(xfr_at(n).parent) : nullptr;
    if (xfr_text_is(marker, "by") && xfr_pos_is(number, "num") &&
        xfr_sense_has(verb, {"AMOUNT_CHANGE"})) {
        marker->equivText = "";
        return;
    }
    const char* unit = xfr_clock_hour(n) && after(HOUR_AFTER) ? "時"
                       : year_number(n) && after(YEAR_AFTER)  ? "年"
                                                              : nullptr;
    if (!unit || !append_unit(number, unit))
        return;
    if (xfr_text_is(marker, "by"))
        marker->equivText = "までに";
}

// A length of time after for, counted in years or days, takes 間: 10年間
// 住んでいる, 3日間滞在した (10年, 3日 alone would also read as a year or a
// date); other units (時間, 週間, か月, 晩) say a length alone.
void length_of_time(int n) {
    TransferWord* unit = xfr_word_at(n);
    const TransferWord* marker =
        xfr_valid(xfr_at(n).marker) ? xfr_word_at(xfr_at(n).marker) : nullptr;
    if (!xfr_text_is(marker, "for") || !unit || !unit->equivText ||
        (std::strcmp(unit->equivText, "年") != 0 && std::strcmp(unit->equivText, "日") != 0) ||
        !xfr_word_is_kind(unit, {cname_code("TIME_UNIT")}))
        return;
    bool counted = false;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* a = xfr_is(c, "A") ? xfr_word_at(c) : nullptr;
        counted = counted || (a && a->equivText && *a->equivText >= '0' && *a->equivText <= '9');
    }
    int at = counted ? xbuf_add((std::string(unit->equivText) + "間").c_str()) : -1;
    if (at >= 0)
        unit->equivText = xbuf_text(at);
}

// "out of" a count is the whole a part is taken from (100人のうち, 10のうちの9,
// a population of 350,000: 人口35万のうち); out of a place, a material or
// reach stays から.
void whole_of_part(int n) {
    TransferWord* marker = xfr_valid(xfr_at(n).marker) ? xfr_word_at(xfr_at(n).marker) : nullptr;
    const TransferWord* whole = xfr_word_at(n);
    if (!xfr_text_is(marker, "out of") || !whole)
        return;
    int of = of_phrase(n);
    bool counted =
        xfr_pos_is(whole, "num") || (xfr_valid(of) && xfr_pos_is(xfr_word_at(of), "num"));
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        counted = counted || (xfr_is(c, "A") && xfr_pos_is(xfr_word_at(c), "num"));
    if (counted)
        marker->equivText = "のうち";
}

// part of a whole, with nothing that picks out which part, is some of it:
// 一部 (part of the util-linux package: util-linux パッケージの一部, the part
// of the line used); a part a word describes or picks out stays 部分 (the
// first part of the file, any part of the name: 名前のどの部分).
void part_of_whole(int n) {
    TransferWord* part = xfr_word_at(n);
    if (!xfr_head_is(part, "part") || !xfr_pos_is(part, "nous") || !part->equivText ||
        std::strcmp(part->equivText, "部分") != 0 || !xfr_valid(of_phrase(n)))
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "A") && !xfr_pos_is(xfr_word_at(c), "ar"))
            return;
    part->equivText = "一部";
}

// Prepositions that describe a noun by what it is: on after a noun the
// lexicon marks `TOPICAL` (what is known, said or written), with an abstract
// object, is its topic (a book on history: 歴史についての本; the book on the
// table stays 机の上の本); for after a noun marked `DIRECTED` (help, a
// feeling) goes to its object (support for Unicode: ユニコードへの支持,
// respect for elders: 年長者への尊敬); over after a noun marked `AGAINST_OTHER`
// names the other side (an advantage over rivals: ライバルに対する利点). Null
// for any other.
const char* describing_text(int n, const TransferWord* head, const TransferWord* w) {
    const TransferWord* object = xfr_word_at(n);
    if (xfr_text_is(w, "on") && xfr_word_is_kind(object, {cname_code("ABSTRACT")}) &&
        xfr_sense_has(head, {"TOPICAL"}))
        return "について";
    if (xfr_text_is(w, "for") && !xfr_word_is_kind(object, {cname_code("TIME")}) &&
        xfr_sense_has(head, {"DIRECTED"}))
        return "への";
    if (xfr_text_is(w, "over") && xfr_sense_has(head, {"AGAINST_OTHER"}))
        return "に対する";
    return nullptr;
}

// A prepositional phrase after the subject modifies it as Japanese modifies
// a noun, with の after the postposition: 机の上の本, 東京からの手紙, 村への
// 道, 歴史についての本, 赤いコートの女性. The postposition's own ending
// changes: に and で become の (to: への), によって is による, ように is ような
// (editors like vi: viのようなエディタ). After an object
// the parse also hangs phrases that go with the verb (reads a book in the
// library), and a subject after its verb is there-be's (a cat on the table):
// both keep the postposition as it is. A place on the noun of another
// prepositional phrase is where that noun is (in a hotel in the city center:
// 市の中心部のホテルで), as nothing else there goes with the verb; so does
// any phrase on a noun under a noun or in a parenthesis (ウガンダの小さい町). A
// preposition whose sense describes a thing (`DESCRIBING`: about, such as)
// modifies any noun it hangs on but a person's or a group's (a book about
// cats: 猫についての本を読んだ; told him about it stays the verb's), unless its
// object is a number (about 100: an amount).
void noun_modifier_phrase(int n) {
    int p = xfr_at(n).parent;
    const TransferWord* head = xfr_word_at(p);
    TransferWord* w = xfr_valid(xfr_at(n).marker) ? xfr_word_at(xfr_at(n).marker) : nullptr;
    if (xfr_at(n).role != 'K' || !head || head->wordClass != 4 || !w || !w->equivText ||
        !*w->equivText || w->conjType != 0 || xfr_text_is(w, "of"))
        return;
    bool placeOnPhrase =
        xfr_is(p, "N$") ||
        (xfr_at(p).role == 'K' && xfr_valid(xfr_at(p).marker) &&
         xfr_word_is_kind(xfr_word_at(n), {cname_code("LOCATION"), cname_code("BUILDING")}));
    const char* described =
        !xfr_pos_is(xfr_word_at(n), "num") ? describing_text(n, head, w) : nullptr;
    if (described)
        w->equivText = described;
    bool describing = (described || xfr_sense_has(w, {"DESCRIBING"})) && !xfr_pos_is(head, "pn") &&
                      !xfr_pos_is(xfr_word_at(n), "num") && !xfr_word_is_party(head);
    if (!placeOnPhrase && !describing && !xfr_is(p, "S"))
        return;
    const TransferWord* verb = xfr_word_at(xfr_at(p).parent);
    if (!placeOnPhrase && !describing &&
        (!verb || verb->sourceStart == 0xFFFF || head->sourceStart == 0xFFFF ||
         head->sourceStart > verb->sourceStart))
        return;
    struct Ending {
        const char* english;  // null: any
        const char* text;
        const char* attributive;
    };
    static constexpr Ending WHOLE[] = {{"to", "に", "への"},
                                       {nullptr, "に", "の"},
                                       {nullptr, "で", "の"},
                                       {nullptr, "によって", "による"}};
    for (const Ending& e : WHOLE)
        if ((!e.english || xfr_text_is(w, e.english)) && std::strcmp(w->equivText, e.text) == 0) {
            w->equivText = e.attributive;
            return;
        }
    std::string text = w->equivText;
    if (text.ends_with("の") || text.ends_with("のような") || text.ends_with("する"))
        return;
    if (text.ends_with("ように"))
        text.replace(text.size() - 2, 2, "な");
    else if (text.ends_with("に") || text.ends_with("で"))
        text.replace(text.size() - 2, 2, "の");
    else
        text += "の";
    int at = xbuf_add(text.c_str());
    if (at >= 0)
        w->equivText = xbuf_text(at);
}

// "with" and a thing on a subject or a predicate noun that names a person, a
// thing, a place, a group or a work says what the noun has: 眺めのある部屋,
// 多くの機能のあるプログラムである, 障害のある人々. After a relation or an
// event it names the other side (a problem with the printer, relations with
// a country: との); on an object the parse also hangs the verb's instrument
// (cut the bread with a knife), and with a person or an animal it is company:
// these keep their particle.
void possessed_with(int n) {
    int p = xfr_at(n).parent;
    const TransferWord* head = xfr_word_at(p);
    const TransferWord* object = xfr_phrase_object(n);
    TransferWord* w = xfr_valid(xfr_at(n).marker) ? xfr_word_at(xfr_at(n).marker) : nullptr;
    if (xfr_at(n).role != 'K' || !xfr_text_is(w, "with") || !head || head->wordClass != 4 ||
        !object || object->wordClass != 4 || xfr_pos_is(object, "pn") ||
        xfr_word_is_kind(object, {cname_code("ANIMATE")}) ||
        !xfr_word_is_kind(head,
                          {cname_code("ANIMATE"), cname_code("MATTER"), cname_code("LOCATION"),
                           cname_code("ORGANIZATION"), cname_code("WORK")}) ||
        !(xfr_is(p, "S") || (xfr_is(p, "V") && (xfr_at(p).formFlags & XFR_COPULA))))
        return;
    w->equivText = "のある";
}

// A counted length of time after a superlative is the span up to now that
// it is the most of: the lowest level in ten years, 過去10年で一番低い水準.
void span_of_superlative(int n) {
    int p = xfr_at(n).parent;
    const TransferWord* w = xfr_valid(xfr_at(n).marker) ? xfr_word_at(xfr_at(n).marker) : nullptr;
    if (xfr_at(n).role != 'K' || !xfr_text_is(w, "in") || !xfr_word_at(p) ||
        !xfr_word_is_kind(xfr_word_at(n), {cname_code("TIME_UNIT")}))
        return;
    bool counted = false, superlative = false;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        counted = counted || (xfr_is(c, "A") && xfr_pos_is(xfr_word_at(c), "num"));
    for (int c = xfr_at(p).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        superlative = superlative || (xfr_is(c, "A") && (xfr_pos_is(xfr_word_at(c), "adz") ||
                                                         xfr_pos_is(xfr_word_at(c), "az")));
    if (counted && superlative)
        xfr_at(n).preText = int16_t(xbuf_add("過去"));
}

// A small count of an object, or of what there is, follows its noun and
// particle as Japanese counts (子供が3人いる, りんごを3個買った, 庭に猫が3匹
// いる): the number with its counter becomes a word of the verb right after
// the noun, and the number in the noun phrase writes nothing. A noun with
// anything else before it (the, an adjective, a possessor), a bound (3匹以上
// の犬), a unit (20分) and a count of 100 or more (500人の生徒, 3万人の乗客)
// stay as they are, and so does a subject, whose count makes it new (が).
// A relative clause or an infinitive after the noun stays with it (これをす
// る方法が2つある, 彼が書いた本を2冊買った).
// What one owns (持つ) is said whole, its count before it (2匹の猫を持って
// いる).
// The pass runs after the order passes, which would put the count back where
// English has it.
void floated_count(int n) {
    int v = xfr_at(n).parent;
    const TransferWord* noun = xfr_word_at(n);
    const TransferWord* verb = xfr_word_at(v);
    bool had = verb && verb->equivText && std::strcmp(verb->equivText, "持") == 0;
    bool object = xfr_is(n, "O") && xfr_at(n).role != 'K' && !had;
    if (!xfr_is(v, "V") || !noun || noun->wordClass != 4 ||
        !(object || (xfr_is(n, "S") && xfr_there_be(v))) ||
        xfr_word_is_kind(noun, {cname_code("UNIT")}))
        return;
    int count = XFR_NONE;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        if (xfr_at(c).role == 'K' || xfr_is(c, "R"))
            continue;
        const TransferWord* w = xfr_word_at(c);
        if (!xfr_is(c, "A") || !xfr_pos_is(w, "num") || count != XFR_NONE ||
            xfr_valid(xfr_at(c).firstChild) || xfr_at(c).closeText >= 0 || !w->equivText)
            return;
        count = c;
    }
    TransferWord* number = xfr_word_at(count);
    const char* text = number ? number->equivText : "";
    size_t digits = std::strspn(text, "0123456789");
    const char* counter = text + digits;
    if (digits == 0 || digits > 2 || (counter[0] & 0x80) == 0 ||
        std::strncmp(counter, "万", std::strlen("万")) == 0 ||
        std::strncmp(counter, "億", std::strlen("億")) == 0)
        return;
    int d = node_new('D');
    if (d == XFR_NONE || node_set_word(d, text, 0) == XFR_NONE)
        return;
    xfr_at(d).role = xfr_at(d).role2 = 'D';
    node_insert(d, v, n);
    // The count still stands for the number in the source (two: 2匹).
    xfr_word_at(d)->sourceStart = number->sourceStart;
    xfr_word_at(d)->sourceLength = number->sourceLength;
    number->equivText = "";
}

// The age of a person or an animal is counted in 歳 and is the predicate
// itself: 彼女は、30歳である (old with a measure in years, not 30年年をとって
// いる). A thing's age (a building 100 years old) is no 歳.
void age(int n) {
    TransferWord* old = xfr_word_at(n);
    TransferWord* years = xfr_word_at(node_child(n, 'A'));
    if (!xfr_is(n, "V") || !xfr_text_is(old, "old") || !years ||
        !(xfr_text_is(years, "year") || xfr_text_is(years, "years")) ||
        !xfr_word_is_kind(xfr_word_at(node_child(n, 'S')),
                          {cname_code("HUMAN"), cname_code("ANIMAL")}))
        return;
    years->equivText = "歳";
    old->equivText = "";
    old->conjType = uint8_t(rec_conj_type_of_letter('U'));
    old->equivFlags &= ~EQUIV_PROGRESSIVE;
}

// The number of an ordinal (第3の, first): "" for any other word.
std::string ordinal_number(const TransferWord* w) {
    std::string number;
    if (!w || !w->equivText || std::strncmp(w->posName, "ad", 2) != 0)
        return number;
    if (xfr_text_is(w, "first"))
        return "1";
    if (std::strncmp(w->equivText, "第", std::strlen("第")) == 0)
        for (const char* d = w->equivText + std::strlen("第"); *d >= '0' && *d <= '9'; ++d)
            number += *d;
    return number;
}

// An ordinal before a noun that Japanese counts in order is the number with
// the noun's counter: the second floor 2階, the third day 3日目, the first
// chapter 第1章. Other nouns keep 第2の, 最初の.
void ordinal_counter(int n) {
    struct Counted {
        const char* english;
        const char* before;
        const char* after;
    };
    static constexpr Counted COUNTED[] = {{"floor", "", "階"},     {"day", "", "日目"},
                                          {"week", "", "週目"},    {"year", "", "年目"},
                                          {"time", "", "回目"},    {"century", "", "世紀"},
                                          {"chapter", "第", "章"}, {"lesson", "第", "課"},
                                          {"edition", "第", "版"}, {"anniversary", "", "周年"}};
    TransferWord* noun = xfr_word_at(n);
    const Counted* counted = nullptr;
    for (const Counted& c : COUNTED)
        if (xfr_text_is(noun, c.english))
            counted = &c;
    if (!counted)
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        TransferWord* ordinal = xfr_is(c, "A") ? xfr_word_at(c) : nullptr;
        std::string number = ordinal_number(ordinal);
        if (number.empty())
            continue;
        int at = xbuf_add((counted->before + number + counted->after).c_str());
        if (at < 0)
            return;
        noun->equivText = xbuf_text(at);
        ordinal->equivText = "";
        ordinal->conjType = 0;
        return;
    }
}

// A measure before an adjective of size gives the size, which Japanese names
// by its noun and has: 5メートルの幅がある (5 meters wide), 300メートルの高さが
// ある (300 meters tall).
void dimension(int n) {
    static constexpr const char* SIZES[][2] = {{"wide", "幅があ"},   {"long", "長さがあ"},
                                               {"tall", "高さがあ"}, {"high", "高さがあ"},
                                               {"deep", "深さがあ"}, {"thick", "厚さがあ"}};
    TransferWord* adjective = xfr_word_at(n);
    int m = node_child(n, 'A');
    if (!xfr_is(n, "V") || !xfr_word_is_kind(xfr_word_at(m), {cname_code("UNIT")}))
        return;
    for (const auto& size : SIZES)
        if (xfr_text_is(adjective, size[0])) {
            adjective->equivText = size[1];
            adjective->conjType = uint8_t(rec_conj_type_of_letter('R'));
            adjective->equivFlags &= ~EQUIV_PROGRESSIVE;
            xfr_at(m).closeText = int16_t(xbuf_add("の"));
            return;
        }
}

// Whether the noun phrase n is "the" and its noun alone: no adjective,
// possessor, relative clause or phrase after it (an of-phrase aside), which
// would tell the thing apart by themselves; answers the article's node.
int bare_the(int n) {
    int article = XFR_NONE;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        if (xfr_is(c, "A") && xfr_text_is(xfr_word_at(c), "the") && article == XFR_NONE)
            article = c;
        else if (xfr_at(c).role != 'K' || c != of_phrase(n))
            return XFR_NONE;
    }
    return article;
}

// A thing that a statement (not a question: where is the station) opens with "the", one the reader
// is to pick out from what came before, is pointed back to with その: a product, a piece of
// furniture, a shop or building, a document or a work, a firm or a team, a
// trip or a road (その店は9時に開く, その会社は1990年に設立された). Japanese
// leaves bare what a setting makes known anyway: the vehicles one rides, the
// parts of a building, machines, events, public bodies, nature, substances
// and information (列車は, ドアは, 会議は, 政府は, 空は, 水は); and what the
// noun phrase tells apart by itself (新しい空港は, 壁の絵は) or names as a
// compound (会議室は). Before an of-phrase the owner takes it: その切符の値段.
void known_thing(int n) {
    int v = xfr_at(n).parent;
    if (!xfr_is(n, "S") || !xfr_is(v, "V") || !xfr_is(xfr_at(v).parent, "1") || xfr_asked(v) ||
        bare_the(n) == XFR_NONE)
        return;
    int of = of_phrase(n);
    int thing = of != XFR_NONE ? of : n;
    int article = bare_the(thing);
    const TransferWord* w = xfr_word_at(thing);
    if (article == XFR_NONE || !w || w->wordClass != 4 || !w->textBase ||
        std::strchr(w->textBase, ' ') || xfr_word_is_kind(w, {cname_code("FIXTURE")}) ||
        !xfr_word_is_kind(w, {cname_code("OBJECT"), cname_code("BOOK"), cname_code("CLOTHING"),
                              cname_code("FOOD"), cname_code("DOCUMENT"), cname_code("BUILDING"),
                              cname_code("APPLIANCE"), cname_code("CLOCK"), cname_code("WORK"),
                              cname_code("COMPANY"), cname_code("TEAM"), cname_code("TRAVEL"),
                              cname_code("ROUTE")}))
        return;
    xfr_at(article).preText = int16_t(xbuf_add("その"));
}

// Whether Shift-JIS text holds a hiragana character (lead byte 0x82, trail
// 0x9F-0xF1).
bool has_hiragana(const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        bool lead = (*p >= 0x81 && *p <= 0x9F) || (*p >= 0xE0 && *p <= 0xFC);
        if (lead && p[1] && *p == 0x82 && p[1] >= 0x9F && p[1] <= 0xF1)
            return true;
        if (lead && p[1])
            ++p;
    }
    return false;
}

// A noun before a head that Japanese writes as a native word, with kana in it
// (length: 長さ, handle: 取っ手) or marked `NATIVE` in the lexicon (名前,
// 部屋), makes no compound with it: it takes の (file name length: ファイル名の
// 長さ, a hotel room: ホテルの部屋). Heads in kanji or katakana join the
// noun before them as a compound (版管理システム, 教員研修), and so does a
// quotation the noun names (the sentence "...": 文「…」).
void native_head(int n) {
    TransferWord* w = xfr_word_at(n);
    const TransferWord* head = xfr_word_at(xfr_at(n).parent);
    if (xfr_at(n).role != 'A' || !w || !head || w->wordClass != 4 || head->wordClass != 4 ||
        std::strncmp(w->posName, "no", 2) != 0 || std::strncmp(head->posName, "no", 2) != 0 ||
        (w->marks & POSSESSIVE) || !w->equivText || !*w->equivText || !head->equivText ||
        (head->marks & SEGMENT) ||
        !(has_hiragana(head->equivText) || xfr_sense_has(head, {"NATIVE"})))
        return;
    std::string text = w->equivText;
    if (text.ends_with("の"))
        return;
    // A note in brackets on the noun (the file (or directory) name) stays
    // with it, before the の: ファイル（またはディレクトリ）の名前.
    if (node_child(n, '$') != XFR_NONE) {
        xfr_at(n).closeText = int16_t(xbuf_add("の"));
        return;
    }
    int at = xbuf_add((text + "の").c_str());
    if (at >= 0)
        w->equivText = xbuf_text(at);
}

// A participle before a noun that the lexicon gives as a state, in its
// ている form (broken: 壊れている, limited: 限られている), says the state as
// its result, in the past: 壊れた窓, 限られた対応. An -ing adjective says
// what goes on (a running engine: 動いているエンジン), a denied one
// (準備ができていない) keeps its form, and so does a voiced でいる (死んでいる),
// as its past is no stem with た.
void resulting_state(int n) {
    TransferWord* w = xfr_word_at(n);
    const TransferWord* head = xfr_word_at(xfr_at(n).parent);
    if (xfr_at(n).role != 'A' || !w || !head || head->wordClass != 4 || w->conjType == 0 ||
        !w->equivText || !std::string_view(w->equivText).ends_with("てい") ||
        !xfr_pos_is(w, "adj") || (w->equivFlags & EQUIV_NEGATION) || !w->textBase ||
        std::string_view(w->textBase).ends_with("ing"))
        return;
    std::string text(w->equivText, std::strlen(w->equivText) - std::strlen("てい"));
    int at = xbuf_add(text.c_str());
    if (at < 0)
        return;
    w->equivText = xbuf_text(at);
    w->equivFlags |= EQUIV_PAST;
}

// The source position of node n's own word, -1 when it has none or the
// word is not before end.
int start_before(int n, int end) {
    const TransferWord* w = xfr_word_at(n);
    return w && int(w->sourceStart) < end ? int(w->sourceStart) : -1;
}

// The node under n whose word is the last one before the source position
// end, XFR_NONE when none is.
int last_word_before(int n, int end, int depth = 0) {
    int last = start_before(n, end) >= 0 ? n : XFR_NONE;
    for (int c = xfr_at(n).firstChild; xfr_valid(c) && depth < XFR_NODE_MAX;
         c = xfr_at(c).nextSibling) {
        int found = last_word_before(c, end, depth + 1);
        if (start_before(found, end) > start_before(last, end))
            last = found;
    }
    return last;
}

// An apposition ending the sentence (he lives in Kibaale, a small town in
// Uganda) is hung on the clause by the parser: it goes on the noun before
// its comma, and the comma goes. Before a bare noun it is a modifier, as
// Japanese names a thing (ウガンダの小さい町Kibaaleに); after a noun with
// modifiers of its own, a parenthesis (彼の愛人（AlbaのDuchess）). A
// question's choices stay (Which do you like, dogs or cats?).
void closing_apposition(int n) {
    int clause = xfr_valid(n) ? xfr_at(n).parent : XFR_NONE;
    if (!xfr_is(n, "$") || !xfr_valid(clause) || xfr_word_at(clause) || xfr_asked(n))
        return;
    int comma = node_prev_sibling(n);
    if (!xfr_is(comma, ","))
        return;
    int noun = last_word_before(clause, node_first_word_start(comma));
    const TransferWord* w = xfr_word_at(noun);
    if (!w || !(xfr_pos_is(w, "no") || xfr_pos_is(w, "na")))
        return;
    node_unlink(comma);
    if (xfr_valid(xfr_at(noun).firstChild)) {
        xfr_move(n, noun, XFR_LAST);
        return;
    }
    xfr_at(n).category = 'N';
    xfr_move(n, noun, XFR_NONE);
}

}  // namespace

bool xfr_clock_hour(int n) {
    return xfr_clock_number(xfr_word_at(n)) && xfr_at(n).firstChild == XFR_NONE;
}

bool xfr_year_number(const TransferWord* number) {
    const char* digits = number && xfr_pos_is(number, "num") ? number->equivText : nullptr;
    return digits && std::strlen(digits) == 4 && std::strspn(digits, "0123456789") == 4 &&
           std::atoi(digits) >= 1000 && std::atoi(digits) <= 2100;
}

bool xfr_clock_number(const TransferWord* number) {
    if (!number || !xfr_pos_is(number, "num") || !number->equivText)
        return false;
    const char* digits = number->equivText;
    size_t length = std::strlen(digits);
    return length > 0 && length <= 2 && std::strspn(digits, "0123456789") == length &&
           std::atoi(digits) >= 1 && std::atoi(digits) <= 24;
}

void xfr_time_range(int from, int to) {
    const char* unit = xfr_clock_hour(from) && xfr_clock_hour(to) ? "時"
                       : year_number(from) && year_number(to)     ? "年"
                                                                  : nullptr;
    if (unit && append_unit(xfr_word_at(from), unit))
        append_unit(xfr_word_at(to), unit);
}

void xfr_floated_counts(int n) {
    xfr_post_order(n, floated_count);
}

void xfr_closing_appositions(int n) {
    xfr_post_order(n, closing_apposition);
}

void xfr_noun_phrases(int n) {
    xfr_post_order(n, [](int k) {
        family_possessor(k);
        measure(k);
        quantity_figure(k);
        number_range(k);
        one_unit_of_time(k);
        some_before_mass(k);
        some_of_people(k);
        known_people(k);
        whole_subject(k);
        pronoun_with_clause(k);
        much_denied(k);
        scant_amount(k);
        many_people(k);
        bound_after_number(k);
        calendar_time(k);
        season_of_year(k);
        span_after_from(k);
        about_count_of_times(k);
        time_number(k);
        length_of_time(k);
        whole_of_part(k);
        part_of_whole(k);
        ordinal_counter(k);
        xfr_for_and_with(k);
        noun_modifier_phrase(k);
        possessed_with(k);
        span_of_superlative(k);
        age(k);
        dimension(k);
        known_thing(k);
        native_head(k);
        resulting_state(k);
    });
}
