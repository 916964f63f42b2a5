// The particle or connective that follows each constituent and the form in
// which it joins what follows, by a table matched on the roles of the node
// and of its parent.
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "dict/entry/codes.h"
#include "dict/pos/cname.h"
#include "engine/gen/chars.h"
#include "engine/stages/services.h"
#include "engine/xfr/passes.h"
#include "platform/text/convert.h"

namespace {

// Parent role and role2, node role and role2 ('*' any), ':' or the role the
// next sibling must have, the join form (' ' none), the particle text. An
// infinitive on a noun modifies it in the attributive (維持する闘争).
constexpr const char* PARTICLE_ROWS[] = {
    "*VS*: は",     "*4V*:Sことは", "*5V*:Sことを", "*6V*:Sということで",
    "*VO*: を",     "*VQ*: に",     "*VN*: に",     "*VC*:Y",
    "*VP*:Y",       "*VD*: ",       "*VK*: ",       "*VV*:Oて",
    "*VM*:Oて",     "*RM*:T",       "**M*:Oて",     "*V4V:Sことは",
    "*V5V:Sことを", "*V6V:Sことで", "VNV*:S",       "*NV*:T",
    "*NA*:T",       "*NP*:T",       "*%V*:S",       "*1V*:S",
    "*1M*:Oて",     "*2V*:S",       "*3V*:S",       "*7C*:T",
    "*7M*:T",       "*9V*:Sという", "*N9*:Sという", "ADV*:T",
    "*DV*:Sために", "*DG*:Tこと",   "*V4A:Tものは", "*V5A:Tものを",
    "*V6A:Tもので", "*DJ*:Tもの",   "*@A*:T",       "*@V*:T",
    "*@M*:T",       "*@P*:T",       "*`A*:T",       "*`V*:T",
    "*`M*:T",       "*`P*:T",       "*$V*&Oて",     "*$V*,Oて",
    "**V*:S",       "**A*:T",       "**C*:Y",       "**U*:T",
    "**S*:T",       "**O*:T",       "**Q*:T",       "**N*:T",
    "**4A:Sもの",   "**5A:Sもの",   "**6A:Sもの",   "**4*:Sこと",
    "**5*:Sこと",   "**6*:Sこと",   "**P*:Y",
};
constexpr int ROW_SUBJECT = 0;
constexpr int ROW_TOPIC = 1;               // ことは
constexpr int ROW_OBJECT = 2;              // ことを
constexpr int ROW_SAYING = 3;              // ということで
constexpr int ROW_VERB_OBJECT = 4;         // を
constexpr uint32_t NODE_ABOUT = 0x800000;  // the node is what the clause is about

bool matches(char pattern, uint8_t value) {
    return pattern == '*' || uint8_t(pattern) == value;
}

int find_row(int n, int p) {
    const TransferNode& node = xfr_at(n);
    const TransferNode& parent = xfr_at(p);
    int next = node.nextSibling;
    for (int i = 0; i < int(std::size(PARTICLE_ROWS)); ++i) {
        const char* row = PARTICLE_ROWS[i];
        if (!matches(row[0], parent.role) || !matches(row[1], parent.role2) ||
            !matches(row[2], node.role) || !matches(row[3], node.role2))
            continue;
        if (row[4] == ':' || (xfr_valid(next) && xfr_at(next).role == uint8_t(row[4])))
            return i;
    }
    return -1;
}

bool subtree_has_flag(int n, uint32_t flag, int depth = 0) {
    if (!xfr_valid(n) || depth > XFR_NODE_MAX)
        return false;
    if (xfr_at(n).formFlags & flag)
        return true;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (subtree_has_flag(c, flag, depth + 1))
            return true;
    return subtree_has_flag(node_ref(n), flag, depth + 1);
}

// The subject of a there-be sentence: 猫がいる (but あなたは、家にいるか).
bool existence_subject(int p) {
    return !(xfr_at(p).formFlags & XFR_COPULA) && xfr_there_be(p);
}

// A determiner that counts as a number does (many, a few, some).
bool quantity(const TransferWord* w) {
    static const char* const WORDS[] = {"many",        "several",      "few",         "a few",
                                        "some",        "a lot of",     "lots of",     "dozens of",
                                        "hundreds of", "thousands of", "millions of", "more"};
    if (std::strncmp(w->posName, "det", 3) != 0 || !w->textBase || !w->equivText || !*w->equivText)
        return false;  // some before a mass noun says nothing: お茶は、どうか
    for (const char* word : WORDS)
        if (strcasecmp(w->textBase, word) == 0)
            return true;
    return false;
}

// A subject that the text brings in, with "a" or a bare number (A dog ran
// in, Two men came) or a quantity (Many students came), is new and no
// topic: 犬が, 2人の男が, 多くの学生が. With be it says
// what a kind is and stays the topic (犬は、動物である); a determiner, a
// demonstrative or a possessor beside the number makes it known (これらの
// 2台の車は).
bool new_subject(int receiver, int p) {
    if (xfr_at(p).formFlags & XFR_COPULA)
        return false;
    bool counted = false;
    for (int c = xfr_at(receiver).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* w =
            xfr_is(c, "A") && xfr_at(c).word >= 0 ? xfr_word(xfr_at(c).word) : nullptr;
        if (!w)
            continue;
        if (std::strncmp(w->posName, "ar4", 3) == 0)
            return true;
        if (std::strncmp(w->posName, "num", 3) == 0 || quantity(w))
            counted = true;
        else if (w->wordClass == 4 || std::strncmp(w->posName, "ar", 2) == 0 ||
                 std::strncmp(w->posName, "det", 3) == 0 || std::strncmp(w->posName, "pad", 3) == 0)
            return false;
    }
    return counted;
}

// Whether clause node c is an adverbial clause that its conjunction joins by
// the concessive が or けれど (although, though): such a clause states a fact
// of its own beside the main clause and keeps a topic (人々は貧しいが).
bool concessive_clause(int c) {
    const TransferWord* w = xfr_is(c, "3") ? xfr_word_at(node_child(c, '&')) : nullptr;
    if (!w || !w->equivText || !(xfr_conjunction_class(w) & XFR_AFTER_TERMINAL))
        return false;
    for (const char* e : {"が", "けれど", "けれども"})
        if (std::strcmp(w->equivText, e) == 0)
            return true;
    return false;
}

// A subject takes が instead of は inside a subordinate clause (adverbial
// clauses included, but for a concessive one), when it is in focus, new, an
// interrogative or the subject of there-be, or under a negated verb that asks
// for が.
bool subject_takes_ga(int receiver, int p) {
    int grandparent = xfr_at(p).parent;
    if (xfr_valid(grandparent) && !xfr_is(grandparent, "12") && !concessive_clause(grandparent))
        return true;
    // What asks is never the topic (誰が, どのバスが).
    if (xfr_asks(receiver))
        return true;
    // A yes-no question about what there is asks about it as the topic:
    // この辺りに郵便局はあるか, 何か質問はあるか; an indefinite pronoun
    // stays new (何かがあるか).
    const TransferWord* s = xfr_word_at(receiver);
    bool indefinite =
        s && s->textBase &&
        (strncasecmp(s->textBase, "any", 3) == 0 || strncasecmp(s->textBase, "some", 4) == 0) &&
        xfr_pos_is(s, "pn");
    if (existence_subject(p) && xfr_asked(p) && !indefinite)
        return false;
    if (existence_subject(p) || new_subject(receiver, p))
        return true;
    if (xfr_partially_denied(p))  // not all of a kind: すべての鳥が飛べるわけではない
        return true;
    if (subtree_has_flag(receiver, NODE_FOCUSED))
        return true;
    const TransferNode& parent = xfr_at(p);
    const TransferWord* w = parent.word >= 0 ? xfr_word(parent.word) : nullptr;
    return w && (w->equivFlags & 0x8200) == 0x8200;
}

// Predicates joined by "and" join in their て form (幸せで健康である): the
// conjunction itself writes nothing.
void silence_and(int conjunction) {
    TransferWord* w = xfr_valid(conjunction) && xfr_at(conjunction).word >= 0
                          ? xfr_word(xfr_at(conjunction).word)
                          : nullptr;
    if (w && w->textBase && std::strcmp(w->textBase, "and") == 0)
        w->equivText = "";
}

// not only ... but (also) over predicates joined by but: the first ends in
// だけでなく, and not and only write nothing (歌うだけでなくピアノも弾く).
bool not_only(int group) {
    int not_ = XFR_NONE, only = XFR_NONE;
    // Joined complements of be (not only smart but also kind) keep only
    // with them and not on be.
    int be = xfr_is(group, "$") ? xfr_at(group).parent : XFR_NONE;
    for (int n : {group, be})
        for (int c = xfr_valid(n) ? xfr_at(n).firstChild : XFR_NONE; xfr_valid(c);
             c = xfr_at(c).nextSibling) {
            const TransferWord* w = xfr_word_at(c);
            if (xfr_is(c, "D") && xfr_head_is(w, "not"))
                not_ = c;
            else if (xfr_is(c, "D") && xfr_head_is(w, "only"))
                only = c;
        }
    if (not_ == XFR_NONE || only == XFR_NONE)
        return false;
    if (xfr_at(not_).parent == be) {  // be's not denies nothing: 賢いだけでなく親切でもある
        flags_clear_down(be, XFR_NEGATION);
        flags_clear_down(group, XFR_NEGATION);
    }
    xfr_word_at(not_)->equivText = "";
    xfr_word_at(only)->equivText = "";
    return true;
}

// Whether the English sets the conjunction off by a comma before it (check
// the files, but do not change them).
bool comma_before(int conjunction) {
    const TransferWord* link = xfr_word_at(conjunction);
    if (!link || link->sourceStart == 0xFFFF)
        return false;
    for (int i = 0; i < xfr_word_count(); ++i) {
        const TransferWord* w = xfr_word(i);
        if (w && w->textBase && std::strcmp(w->textBase, ",") == 0 && w->sourceStart != 0xFFFF &&
            w->sourceStart < link->sourceStart && w->sourceStart + 2 >= link->sourceStart)
            return true;
    }
    return false;
}

// A predicate joined to the next by "but" or "so" (small but comfortable,
// tried but failed) ends as a clause before that conjunction does:
// 小さいが快適である, 試みたが失敗した; a comma before but stays after が
// (ファイルを確認するが、変更しない). The conjunction writes nothing.
bool contrasted_predicate(int n) {
    int conjunction = xfr_at(n).nextSibling;
    const XfrClauseLink* link = xfr_clause_link(conjunction);
    if (!link || link->form == 'O')
        return false;
    bool notOnly = link->form == 0 && not_only(xfr_at(n).parent);
    if ((link->form == 'T' || notOnly) && xfr_at(n).word >= 0)
        xfr_word(xfr_at(n).word)->equivFlags &= ~EQUIV_POLITE;
    const bool set_off = link->form == 0 && !notOnly && comma_before(conjunction);
    xfr_set_particle(n, notOnly ? "だけでなく" : set_off ? "が、" : link->particle);
    // Set off by its comma, the first ends as a clause in the style of the
    // predicate after it (確認しますが、変更しません).
    const TransferWord* after = xfr_word_at(xfr_at(conjunction).nextSibling);
    if (set_off && after && (after->equivFlags & EQUIV_POLITE) && xfr_at(n).word >= 0)
        xfr_word(xfr_at(n).word)->equivFlags |= EQUIV_POLITE;
    xfr_at(n).joinForm = uint8_t(link->form);
    xfr_word(xfr_at(conjunction).word)->equivText = "";
    return true;
}

// Adjectives listed with commas before a noun (a cool, dry place) describe
// it together: each but the last joins the next in its て form and the comma
// writes nothing (涼しくて乾いた場所). So does an adjective whose comma the
// parse hangs on it, before the participle or adjective that begins the rest
// of the nominal (a fast, distributed system: 速くて分散したシステム).
// Adjectives joined by and are left alone: colours so joined name different
// things (red and blue cars).
bool adjective_list(int n, int p) {
    int last = xfr_at(n).firstChild;
    while (xfr_valid(last) && xfr_valid(xfr_at(last).nextSibling))
        last = xfr_at(last).nextSibling;
    bool own = xfr_is(last, ",") && xfr_word_at(p) && xfr_word_at(p)->wordClass == 4;
    int comma = own ? last : xfr_at(n).nextSibling;
    int next = own                ? xfr_at(n).nextSibling
               : xfr_valid(comma) ? xfr_at(comma).nextSibling
                                  : XFR_NONE;
    TransferWord* separator = xfr_is(comma, ",") ? xfr_word_at(comma) : nullptr;
    if (xfr_at(n).role != 'A' || !(own || xfr_at(p).role2 == '$') || !separator ||
        !xfr_word_at(n) || xfr_word_at(n)->conjType == 0 || !xfr_valid(next) ||
        xfr_at(next).role != 'A' ||
        (own && (!xfr_word_at(next) || xfr_word_at(next)->conjType == 0)))
        return false;
    separator->equivText = "";
    xfr_set_particle(n, "て");
    xfr_at(n).joinForm = 'O';
    return true;
}

// The predicate of a main clause that a conjunction joins to the next ends
// in the conjunction's particle: "and" takes the て form, tense and politeness
// ending the last clause (私は来て、彼女は去った); "so" and "but" keep the
// tense (雨が降っていたので、…; 小さいが、…). The conjunction writes nothing.
// Of joined verbs the last ends so (検出されて無視され、…). A clause before
// a lone comma and the rest of a list of clauses (A, B and C) joins as and
// does.
bool first_coordinated_clause(int n, int p) {
    static const XfrClauseLink listed = {"and", "て", 'O'};
    int conjunction = xfr_at(n).nextSibling;
    bool comma = xfr_is(conjunction, ",");
    if (comma)
        conjunction = xfr_at(conjunction).nextSibling;
    int last = n;
    for (int c = xfr_at(n).word < 0 ? xfr_at(n).firstChild : XFR_NONE; xfr_valid(c);
         c = xfr_at(c).nextSibling)
        if (xfr_is(c, "V"))
            last = c;
    TransferWord* verb = xfr_word_at(last);
    bool list = comma && xfr_is(conjunction, "2") &&
                xfr_head_is(xfr_word_at(node_child(conjunction, '&')), "and");
    const XfrClauseLink* link = list ? &listed : xfr_clause_link(conjunction);
    if (!verb || !xfr_is(n, "V") || !xfr_is(p, "12") || !link ||
        !(list || xfr_is(xfr_at(conjunction).nextSibling, "2")))
        return false;
    // ので follows the plain form, as after because (雨が降っていたので、…);
    // が keeps the style (電話しましたが、…).
    if (link->form == 'O')
        verb->equivFlags &= ~(EQUIV_PAST_ANY | EQUIV_POLITE);
    else if (link->form == 'T')
        verb->equivFlags &= ~EQUIV_POLITE;
    xfr_set_particle(n, link->particle);
    xfr_at(n).joinForm = uint8_t(link->form);
    // Before a comma a verb joins the next clause in its continuative stem
    // (皿を洗い、妹は…; 無視され、警告が…), as written prose does; a verb in
    // progress or denied keeps て (住んでいて、, 洗わなくて、), and so does one
    // before a relative pronoun (車を買って、それは…).
    if ((list || xfr_head_is(xfr_word_at(conjunction), "and")) && comma && verb->wordClass == 0 &&
        verb->conjType >= XFR_TYPE_FIRST_VERB && verb->conjType <= XFR_TYPE_LAST_VERB &&
        !(verb->equivFlags & (EQUIV_PROGRESSIVE | XFR_NEGATION)) &&
        !(xfr_at(last).formFlags & XFR_COPULA)) {
        xfr_set_particle(n, "、");
        xfr_at(n).joinForm = 'Y';
    }
    if (list)
        return true;
    // A relative pronoun that links the clauses is the second one's subject,
    // said again at its start as それ (or その人, for a person), as the clause
    // cannot take the first one's subject.
    TransferWord* linker = xfr_word(xfr_at(conjunction).word);
    if (std::strncmp(linker->posName, "rp1", 3) == 0)
        xfr_at(xfr_at(conjunction).nextSibling).preText = int16_t(
            xbuf_add(xfr_word_is_kind(linker, {cname_code("HUMAN")}) ? "その人は" : "それは"));
    linker->equivText = "";
    return true;
}

// Whether the word's equivalent ends in the focus particle も (誰も, 何も):
// such a pronoun takes no case particle (誰も答えを知らない).
bool ends_in_mo(int n) {
    const TransferWord* w = xfr_at(n).word >= 0 ? xfr_word(xfr_at(n).word) : nullptr;
    if (!w || !w->equivText)
        return false;
    const char* last = nullptr;
    for (const char* c = w->equivText; *c; c += text_char_bytes(c))
        last = c;
    return last && std::strcmp(last, "も") == 0;
}

// The predicates of weather, temperature, light and the time of day or of
// the clock (the feature AMBIENT), said with the copula of an empty "it"
// (it is cold, it is late, what time is it).
bool said_of_the_weather(int p) {
    const TransferWord* w = xfr_at(p).word >= 0 ? xfr_word(xfr_at(p).word) : nullptr;
    return w && (xfr_at(p).formFlags & XFR_COPULA) && xfr_sense_has(w, {"AMBIENT"});
}

// A day or a part of it named by an adverb (today, tomorrow, tonight, this
// afternoon, next week), or outside: where or when the weather or the time is
// said of, the topic of a clause whose "it" writes nothing (今日は寒くない,
// 明日は雨が降る, 外は雨が降っている).
bool setting_of_weather(int n) {
    static constexpr const char* DAYS[] = {"today", "tomorrow", "yesterday", "tonight", "outside"};
    static constexpr const char* BEFORE[] = {"this ", "next ", "last ", "tomorrow ", "yesterday "};
    const TransferWord* w = xfr_at(n).word >= 0 ? xfr_word(xfr_at(n).word) : nullptr;
    if (!w || !w->textBase)
        return false;
    auto is = [&](const char* day) { return strcasecmp(w->textBase, day) == 0; };
    auto starts = [&](const char* b) { return strncasecmp(w->textBase, b, std::strlen(b)) == 0; };
    return std::any_of(std::begin(DAYS), std::end(DAYS), is) ||
           std::any_of(std::begin(BEFORE), std::end(BEFORE), starts);
}

// "it" is no subject of a verb whose equivalent holds its own (it rains:
// 雨が降る) nor of a predicate of the weather or the time (今日は、寒い; 今何時
// か): it writes nothing.
// The adverbs that set it become the clause's topic.
bool empty_it(int n, int p) {
    TransferWord* it = xfr_at(n).word >= 0 ? xfr_word(xfr_at(n).word) : nullptr;
    const TransferWord* verb = xfr_at(p).word >= 0 ? xfr_word(xfr_at(p).word) : nullptr;
    if (!it || !verb || !it->textBase || !verb->equivText || std::strcmp(it->textBase, "it") != 0 ||
        !(xfr_holds_ga(verb->equivText) || said_of_the_weather(p)))
        return false;
    it->equivText = "";
    xfr_set_particle(n, "");
    for (int c = xfr_at(p).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "D") && setting_of_weather(c)) {
            xfr_set_particle(c, "は");
            // A place takes は in place of its で (外は, not 外では).
            TransferWord* place = xfr_word(xfr_at(c).word);
            std::string text = place->equivText ? place->equivText : "";
            if (gen_ends_with(text, "で")) {
                text.resize(text.size() - std::strlen("で"));
                if (int at = xbuf_add(text.c_str()); at >= 0)
                    place->equivText = xbuf_text(at);
            }
        }
    return true;
}

// A pronoun (it, he, she) after a noun subject of the clause above stands
// for that noun (A child is lucky if it gets food): 子供は、食べ物を得れば.
// he and she stand for a person only, and none of them for a plural (the
// girls hated it when he tried).
bool pronoun_for_noun(const TransferWord* own, const TransferWord* outer) {
    if (!own || !outer || !own->textBase || outer->wordClass != 4 || xfr_pos_is(outer, "pn") ||
        outer->posName[3] == 'p' || outer->sourceStart == 0xFFFF || own->sourceStart == 0xFFFF ||
        own->sourceStart < outer->sourceStart)
        return false;
    if (strcasecmp(own->textBase, "it") == 0)
        return true;
    bool he = strcasecmp(own->textBase, "he") == 0;
    if (!(he || strcasecmp(own->textBase, "she") == 0) ||
        !xfr_word_is_kind(outer, {cname_code("HUMAN")}))
        return false;
    // Another person in the sentence (another noun of a person, a pronoun of
    // the other sex) could be the one meant: John called Mary's bluff when
    // she claimed ...; the teacher passed the student although he was weak.
    static constexpr const char* HE[] = {"he", "him", "his", "himself"};
    static constexpr const char* SHE[] = {"she", "her", "hers", "herself"};
    for (int i = 0; i < xfr_word_count(); ++i) {
        const TransferWord* w = xfr_word(i);
        if (!w || w == own || w == outer || !w->textBase || w->sourceStart == 0xFFFF)
            continue;
        auto is = [&](const char* word) { return strcasecmp(w->textBase, word) == 0; };
        if ((w->wordClass == 4 && !xfr_pos_is(w, "pn") &&
             xfr_word_is_kind(w, {cname_code("HUMAN")})) ||
            std::any_of(std::begin(he ? SHE : HE), std::end(he ? SHE : HE), is))
            return false;
    }
    return true;
}

// it or they for what the clause above names before it, as its subject or
// object (Create the directories if they do not exist; hold the key down
// until it repeats): Japanese leaves it unsaid (存在しなければ).
bool thing_named_before(int above, const TransferWord* own) {
    bool they = own && own->textBase && strcasecmp(own->textBase, "they") == 0;
    if (!own || !own->textBase || own->sourceStart == 0xFFFF ||
        !(they || strcasecmp(own->textBase, "it") == 0))
        return false;
    for (int c = xfr_at(above).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* w = xfr_is(c, "SO") ? xfr_word_at(c) : nullptr;
        if (w && w->wordClass == 4 && !xfr_pos_is(w, "pn") && w->sourceStart != 0xFFFF &&
            w->sourceStart < own->sourceStart && (they || w->posName[3] != 'p'))
            return true;
    }
    return false;
}

// The subject of a that-clause, an adverbial clause or a conjunct clause that
// repeats the personal pronoun of the clause above (she said that she was tired) is left
// out: 彼女は、疲れたと言った.
bool repeated_subject(int n, int p) {
    static constexpr const char* PERSONAL[] = {"I", "you", "he", "she", "we", "they"};
    int clause = xfr_at(p).parent;
    int above = xfr_valid(clause) ? xfr_at(clause).parent : XFR_NONE;
    TransferWord* own = xfr_at(n).word >= 0 ? xfr_word(xfr_at(n).word) : nullptr;
    // A command addresses the hearer, who is also the subject of "you" in its
    // adverbial clause: 空腹であれば、これを食べてください.
    if (xfr_is(clause, "3") && xfr_is(above, "V") && (flags_of(above) & EQUIV_IMPERATIVE) && own &&
        own->textBase && strcasecmp(own->textBase, "you") == 0) {
        own->equivText = "";
        xfr_set_particle(n, "");
        return true;
    }
    // An adverbial clause hangs beside the predicate of its main clause, and
    // a clause joined by a conjunction (I wanted to go, but I was busy) beside
    // the predicate of the first clause: 私は行きたかったが、忙しかった; so
    // inside an adverbial clause (if you open it and you read it).
    if (xfr_is(clause, "23") &&
        (xfr_is(above, "12") || (xfr_is(clause, "2") && xfr_is(above, "3"))))
        above = node_child(above, 'V');
    else if (!xfr_is(clause, "3456") || !xfr_is(above, "V"))
        return false;
    if (above == p || !xfr_valid(above))
        return false;
    // A command's subject is the hearer (If you need help, call me).
    int s = node_child(above, 'S');
    const TransferWord* outer =
        xfr_valid(s) && xfr_at(s).word >= 0 ? xfr_word(xfr_at(s).word) : nullptr;
    const TransferWord* verb = xfr_at(above).word >= 0 ? xfr_word(xfr_at(above).word) : nullptr;
    const char* outerBase = outer ? outer->textBase
                            : !xfr_valid(s) && verb && (verb->equivFlags & EQUIV_IMPERATIVE)
                                ? "you"
                                : nullptr;
    if (xfr_is(clause, "3") && (pronoun_for_noun(own, outer) || thing_named_before(above, own))) {
        own->equivText = "";
        xfr_set_particle(n, "");
        return true;
    }
    if (!own || !outerBase || !own->textBase || strcasecmp(own->textBase, outerBase) != 0)
        return false;
    // A clause that makes its subject another person (if I were you) keeps
    // it: 私があなたなら.
    const TransferWord* predicate = xfr_word_at(p);
    if (predicate && predicate != own && xfr_pos_is(predicate, "pn") && predicate->textBase &&
        strcasecmp(predicate->textBase, own->textBase) != 0)
        return false;
    for (const char* pronoun : PERSONAL)
        if (strcasecmp(own->textBase, pronoun) == 0) {
            own->equivText = "";
            xfr_set_particle(n, "");
            return true;
        }
    return false;
}

// The subject of the nearest clause above the clause that has one: whose
// view a that-clause gives, and who speaks of the hearer in a clause that
// hangs on a noun or on the main clause.
const TransferWord* outer_subject(int clause) {
    for (int up = xfr_at(clause).parent, depth = 0; xfr_valid(up) && depth < XFR_NODE_MAX;
         up = xfr_at(up).parent, ++depth) {
        int verb = xfr_is(up, "12") ? node_child(up, 'V') : up;
        if (const TransferWord* s =
                xfr_is(verb, "V") ? xfr_word_at(node_child(verb, 'S')) : nullptr)
            return s;
    }
    return nullptr;
}

// Whether the unit is software's documentation: a technical unit or a unit
// of a technical document.
bool documentation() {
    return eng_state().technicalUnit || eng_state().technicalDocument;
}

// Whether a modal auxiliary (may, must, will) stands between the subject and
// its verb in the source.
bool modal_between(const TransferWord* subject, const TransferWord* verb) {
    if (subject->sourceStart == 0xFFFF || verb->sourceStart == 0xFFFF)
        return false;
    for (int i = 0; i < xfr_word_count(); ++i) {
        const TransferWord* w = xfr_word(i);
        if (w && xfr_pos_is(w, "aux") && w->sourceStart != 0xFFFF &&
            w->sourceStart > subject->sourceStart && w->sourceStart < verb->sourceStart)
            return true;
    }
    return false;
}

// "you" said of anyone (the reader of a manual, a buyer) is no one a
// Japanese sentence names, so it is left out as the subject of an adverbial,
// a relative or a that-clause that no person above says (Escを押せば, 入力した
// 文字, これは、挿入モードにいることを示す), and of a statement of what one can
// do (現金で支払える); in documentation, where "you" is the reader, also of
// a statement of what one may, must or will do or needs (このファイルを使っ
// てはならない, 保存する方法を学ぶ). The hearer asked or spoken of by a person stays:
// あなたは泳げるか, あなたが忙しければ、私は明日来る.
bool generic_hearer(int n, int p) {
    constexpr uint32_t POTENTIAL = 0x4000;
    constexpr uint8_t ABILITY = 1;
    TransferWord* own = xfr_word_at(n);
    const TransferWord* verb = xfr_word_at(p);
    int clause = xfr_at(p).parent;
    if (!own || !verb || !xfr_hearer(own) || !xfr_pos_is(own, "pn") || !xfr_valid(clause))
        return false;
    bool generic = false;
    if (xfr_is(clause, "3R56")) {
        // "you" above (If you are unsure about something you typed) is the
        // same anyone.
        const TransferWord* outer = outer_subject(clause);
        generic = xfr_hearer(outer) || !xfr_word_is_kind(outer, {cname_code("HUMAN")});
    } else if (xfr_is(clause, "12")) {
        generic = !xfr_asked(p) &&
                  ((verb->equivFlags & POTENTIAL) ||
                   ((verb->equivFlags & REC_FLAG_FIELD) && verb->equivValue == ABILITY) ||
                   (documentation() && (modal_between(own, verb) || xfr_head_is(verb, "need"))));
    }
    if (!generic)
        return false;
    own->equivText = "";
    xfr_set_particle(n, "");
    return true;
}

// "it" as the subject of a main clause names what the text speaks of
// already, which Japanese does not repeat: 既定では、ディレクトリを取り除かな
// い. Saying what it is (それは悪い考えである) and inside a clause that hangs on
// a word (それがいくらかかるか) it stays. "it" or "they" as the subject of a
// joined or an adverbial clause whose clause above speaks of a thing by its
// noun repeats that thing and goes too (オプションは似ているが、同一でない);
// people stay (彼らは).
bool known_it(int n, int p) {
    TransferWord* it = xfr_word_at(n);
    bool named = (xfr_at(p).formFlags & XFR_COPULA) && xfr_pos_is(xfr_word_at(p), "nou");
    if (!xfr_pos_is(it, "pn") || !it->equivText || !*it->equivText || named)
        return false;
    int clause = xfr_at(p).parent;
    const TransferWord* outer = xfr_is(clause, "23") ? outer_subject(clause) : nullptr;
    bool thing =
        outer && !xfr_pos_is(outer, "pn") && !xfr_word_is_kind(outer, {cname_code("HUMAN")});
    bool main = xfr_head_is(it, "it") && xfr_is(clause, "12");
    if (!main && !(thing && (xfr_head_is(it, "it") || xfr_head_is(it, "they"))))
        return false;
    it->equivText = "";
    xfr_set_particle(n, "");
    return true;
}

// In a passive relative clause opened by whose (the woman whose bag was
// stolen) the head noun is the one the action befalls and the possessed
// subject its object: かばんを盗まれた女性.
bool possessor_passive(int n, int p) {
    if (!xfr_is(xfr_at(p).parent, "R") || !(xfr_at(p).formFlags & NODE_PASSIVE))
        return false;
    int a = node_child(n, 'A');
    const TransferWord* w =
        xfr_valid(a) && xfr_at(a).word >= 0 ? xfr_word(xfr_at(a).word) : nullptr;
    return w && w->textBase && strcasecmp(w->textBase, "whose") == 0;
}

// "where" asking after the place of an action takes で (どこで買ったか); of
// being, living, staying, arriving and going it takes に (どこに住んでいるか),
// as the place of be does. With the copula it is the predicate (駅はどこか).
bool where_particle(int n, int p) {
    const TransferWord* w = xfr_at(n).word >= 0 ? xfr_word(xfr_at(n).word) : nullptr;
    const TransferWord* verb = xfr_at(p).word >= 0 ? xfr_word(xfr_at(p).word) : nullptr;
    if (!xfr_is(n, "D") || !xfr_is(p, "V") || !w || !w->textBase || !verb || !verb->equivText ||
        strcasecmp(w->textBase, "where") != 0 || (xfr_at(p).formFlags & XFR_COPULA))
        return false;
    xfr_set_particle(n, xfr_verb_of_place(verb) ? "に" : "で");
    return true;
}

// An interrogative pronoun that the question fronted and the parse hung on
// the verb as an adverb is its object: 彼女は、何を買ったか。 A phrase of a
// preposition (at the store) is no object: 何を店で買ったか. So is a noun
// that which or what determines (which book he bought: どの本を買ったか),
// but for a passive verb, which has no object left.
bool asked_object(int n, int p) {
    const TransferWord* w = xfr_at(n).word >= 0 ? xfr_word(xfr_at(n).word) : nullptr;
    if (!xfr_is(n, "D") || !xfr_is(p, "V") || !w || !w->textBase ||
        (xfr_at(p).formFlags & XFR_COPULA))
        return false;
    for (int c = xfr_at(p).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "O") && !xfr_valid(xfr_at(c).marker))
            return false;
    const TransferWord* determiner = w->wordClass == 4 && !(xfr_at(p).formFlags & NODE_PASSIVE)
                                         ? xfr_word_at(node_child(n, 'A'))
                                         : nullptr;
    const TransferWord* asker = std::strncmp(w->posName, "wh", 2) == 0 ? w : determiner;
    bool asked =
        asker && asker->textBase && std::strncmp(asker->posName, "wh", 2) == 0 &&
        (strcasecmp(asker->textBase, "what") == 0 || strcasecmp(asker->textBase, "which") == 0);
    if (asked)
        xfr_set_particle(n, "を");
    return asked;
}

// The predicate of one of that-clauses joined by and or or, each with its
// that (it checks that the file exists and that it is readable): each ends
// in こと, the nouns the conjunction joins, and the last takes the particle
// the clauses take together (存在することと可読であることを確認する).
bool joined_that_clause(int n, int p) {
    int group = xfr_valid(p) ? xfr_at(p).parent : XFR_NONE;
    int owner = xfr_is(group, "$") ? xfr_at(group).parent : XFR_NONE;
    if (!xfr_is(n, "V") || !xfr_is(p, "456") || !xfr_valid(owner) ||
        xfr_at(owner).category != xfr_at(p).category)
        return false;
    int row = find_row(n, owner);
    if (row < 0 || PARTICLE_ROWS[row][6] == 0)
        return false;
    bool last = true;
    for (int c = xfr_at(p).nextSibling; xfr_valid(c); c = xfr_at(c).nextSibling)
        last = last && xfr_at(c).category != xfr_at(p).category;
    // ことと joins them with no comma of the English before and.
    int comma = xfr_at(p).nextSibling;
    TransferWord* w = xfr_is(comma, ",") ? xfr_word_at(comma) : nullptr;
    if (w && xfr_is(xfr_at(comma).nextSibling, "&"))
        w->equivText = "";
    xfr_at(n).joinForm = uint8_t(PARTICLE_ROWS[row][5]);
    xfr_set_particle(n, last ? PARTICLE_ROWS[row] + 6 : "こと");
    return true;
}

void particle(int n) {
    TransferNode& node = xfr_at(n);
    int p = node.parent;
    if (n == 0 || !xfr_valid(p) || xfr_bare_infinitive(n, p) || xfr_likened_phrase(n, p))
        return;
    if (joined_that_clause(n, p))
        return;
    int row = find_row(n, p);
    if (row < 0)
        return;
    const char* text = PARTICLE_ROWS[row] + 6;
    node.joinForm = uint8_t(PARTICLE_ROWS[row][5]);
    xfr_duty_before_noun(n, p);
    xfr_recalled_gerund(n, p);
    if (xfr_adverbial_clause_end(n, p) || xfr_gerund_clause(n, p) || xfr_hindered_act(n, p) ||
        where_particle(n, p) || asked_object(n, p) || xfr_belief_clause(n, p) ||
        xfr_activity_gone_to(n, p) || xfr_that_clause_of_be(n, p))
        return;
    if (first_coordinated_clause(n, p) || adjective_list(n, p) || xfr_enough_to(n, p) ||
        xfr_infinitive_clause(n, p) || xfr_infinitive_of_noun(n, p) ||
        xfr_appositive_clause(n, p) || xfr_extraposed_clause(n, p) ||
        xfr_interrogative_infinitive(n, p) || xfr_indirect_question(n, p) ||
        (xfr_is(n, "V") && xfr_is(p, "V") && contrasted_predicate(n)))
        return;
    if (PARTICLE_ROWS[row][4] == '&' && !contrasted_predicate(n))
        silence_and(node.nextSibling);
    int grandparent = xfr_at(p).parent;
    if (row == ROW_OBJECT && xfr_is(grandparent, "$"))
        xfr_set_particle(n, "");
    int receiver = n;
    if (row >= ROW_TOPIC && row <= ROW_SAYING && (node.formFlags & NODE_ABOUT)) {
        receiver = xfr_at(p).word >= 0 ? p : n;
        if (row == ROW_TOPIC) {
            xfr_set_particle(receiver, "は");
            return;
        }
        if (row == ROW_OBJECT) {
            int up = xfr_at(receiver).parent;
            int upper = xfr_valid(up) ? xfr_at(up).parent : XFR_NONE;
            if (xfr_at(receiver).particle < 0 && xfr_valid(upper) && xfr_at(upper).role != 0 &&
                std::strchr("VMG", xfr_at(upper).role))
                xfr_set_particle(receiver, "について");
            return;
        }
    }
    TransferNode& r = xfr_at(receiver);
    if ((row == ROW_SUBJECT || row == ROW_VERB_OBJECT) && ends_in_mo(receiver)) {
        xfr_set_particle(receiver, "!");  // over the verb's slot text as well
        return;
    }
    if (*text == 0) {
        if (PARTICLE_ROWS[row][5] != ' ' && r.particle < 0)
            xfr_set_particle(receiver, "");
        return;
    }
    if (row == ROW_SUBJECT && (empty_it(receiver, p) || repeated_subject(receiver, p) ||
                               generic_hearer(receiver, p) || known_it(receiver, p)))
        return;
    if (row == ROW_SUBJECT && possessor_passive(receiver, p)) {
        xfr_set_particle(receiver, "を");
        return;
    }
    if (row == ROW_SUBJECT && subject_takes_ga(receiver, p)) {
        xfr_set_particle(receiver, "が");
        return;
    }
    if (r.particle < 0)
        xfr_set_particle(receiver, text);
}

// The last of verbs or gerunds joined by and, but, so or or under a node
// without a word of its own (reads and writes; the infinitive of decided to
// stay and work; fixing bugs and adding features as a subject) joins what
// follows as the node does; the earlier ones keep their own link.
void last_coordinated_verb(int n) {
    if (!xfr_is(n, "VMGSOQ") || xfr_at(n).word >= 0)
        return;
    int last = XFR_NONE;
    bool joined = false;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        joined = joined || xfr_clause_link(c);
        if (xfr_is(c, "VG"))
            last = c;
    }
    if (!joined || last == XFR_NONE)
        return;
    xfr_at(last).joinForm = xfr_at(n).joinForm;
    xfr_at(last).particle = xfr_at(n).particle;
}

}  // namespace

bool xfr_holds_ga(const char* text) {
    const size_t ga = std::strlen("が");
    for (const char* c = text; *c; c += text_char_bytes(c))
        if (std::strncmp(c, "が", ga) == 0)
            return true;
    return false;
}

// where after a comma ends the sentence before it and opens one that says
// what a name there stands for (..., where N is the count: 。ここで、Nは…).
const XfrClauseLink* xfr_clause_link(int conjunction) {
    static const XfrClauseLink links[] = {
        {"and", "て", 'O'}, {"so", "ので", 'T'},   {"but", "が", 0},          {"nor", "も", 'Y'},
        {"or", "か", 'S'},  {"and/or", "か", 'S'}, {"where", "。ここで、", 0}};
    const TransferWord* w = xfr_is(conjunction, "&") && xfr_at(conjunction).word >= 0
                                ? xfr_word(xfr_at(conjunction).word)
                                : nullptr;
    // A relative pronoun that links a clause to the sentence before it
    // (..., which is free) joins it as and does (診療所があって、...).
    const bool relative = w && std::strncmp(w->posName, "rp1", 3) == 0;
    const char* english = w && xfr_denied_or(conjunction) ? "nor"
                          : relative                      ? "and"
                          : w                             ? w->textBase
                                                          : nullptr;
    for (const XfrClauseLink& link : links)
        if (english && strcasecmp(english, link.english) == 0)
            return &link;
    return nullptr;
}

bool xfr_denied_or(int conjunction) {
    if (!xfr_is(conjunction, "&") || !xfr_head_is(xfr_word_at(conjunction), "or"))
        return false;
    int group = xfr_at(conjunction).parent, verbs = 0;
    bool denied = false, none = false, plain = true;
    for (int c = xfr_at(group).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* w = xfr_word_at(c);
        verbs += xfr_is(c, "V");
        denied = denied || (xfr_is(c, "D") && (xfr_head_is(w, "not") || xfr_head_is(w, "n't")));
        none = none || (xfr_is(c, "S") && xfr_none_subject(c));
        // A subject's no reaches plain verbs, under will or can (どのユーザーも
        // 読みも書きもできない), not be or a modal of need or duty.
        plain = plain && !(xfr_is(c, "V") && (!w || w->wordClass != 0 || xfr_head_is(w, "be"))) &&
                !(xfr_is(c, "X") && xfr_pos_is(w, "aux") && !xfr_head_is(w, "will") &&
                  !xfr_head_is(w, "can") && !xfr_head_is(w, "could"));
    }
    return (denied || (none && plain)) && verbs == 2 && xfr_at(group).word < 0;
}

// A subject that no stands before (No files are created), or nobody,
// nothing, no one: what is said of it is denied.
bool xfr_none_subject(int s) {
    const TransferWord* w = xfr_word_at(s);
    if (xfr_head_is(w, "nobody") || xfr_head_is(w, "nothing") || xfr_head_is(w, "no one"))
        return true;
    for (int c = xfr_at(s).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "A") && xfr_pos_is(xfr_word_at(c), "det") &&
            xfr_head_is(xfr_word_at(c), "no"))
            return true;
    return false;
}

TransferWord* word_named(int n, const char* english) {
    TransferWord* w = xfr_valid(n) && xfr_at(n).word >= 0 ? xfr_word(xfr_at(n).word) : nullptr;
    return w && w->textBase && strcasecmp(w->textBase, english) == 0 ? w : nullptr;
}

// Paired conjunctions over the nouns of a subject or object. both ... and
// and neither ... nor: every conjunct takes も and the whole no case
// particle of its own (母も父も働く); neither ... nor denies the verb
// (トムもメアリーも来なかった). either ... or offers a choice: か between the
// choices and のどちらか after the last, before the group's particle (現金か
// カードのどちらかで), a subject with が. The paired words write nothing. The group is node n's
// own or the one n stands for.
struct Pair {
    const char* first;
    const char* second;
    bool denies;
};
constexpr Pair kPairs[] = {
    {"both", "and", false}, {"neither", "nor", true}, {"either", "or", false}};

// The child of the group (or the determiner of its first conjunct) that is
// the word english, else XFR_NONE.
int pair_word(int group, int first, char category, const char* english) {
    for (int c = xfr_at(group).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_at(c).category == category && word_named(c, english))
            return c;
    int a = node_child(first, 'A');
    return category == 'A' && word_named(a, english) ? a : XFR_NONE;
}

// Prepositional phrases offered as a choice (either in cash or by card) take
// the first one's case after the last: 現金かカードのどちらかで.
void either_places(int first, int last) {
    int marker = xfr_at(first).marker, lastMarker = xfr_at(last).marker;
    TransferWord* m = xfr_word_at(marker);
    TransferWord* lastWord = xfr_word_at(lastMarker);
    if (!m || !lastWord)
        return;
    lastWord->equivText = m->equivText;
    for (int c = first; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (c != last && xfr_word_at(xfr_at(c).marker))
            xfr_word_at(xfr_at(c).marker)->equivText = "";
}

void paired_conjunction(int n) {
    // The conjuncts of a group's own are *; those of a group another node
    // stands for keep the role (S, O, K).
    bool own = node_child(n, '*') != XFR_NONE;
    int group = own ? n : node_ref(n);
    int first = xfr_valid(group) ? xfr_at(group).firstChild : XFR_NONE;
    while (xfr_is(first, "A&"))
        first = xfr_at(first).nextSibling;
    if (!xfr_is(n, "SOQNKP") || !xfr_valid(first) || node_child(group, ',') != XFR_NONE)
        return;
    for (const Pair& pair : kPairs) {
        int lead = pair_word(group, first, 'A', pair.first);
        if (lead == XFR_NONE)
            lead = pair_word(group, first, '&', pair.first);
        int link = pair_word(group, first, '&', pair.second);
        if (lead == XFR_NONE || link == XFR_NONE)
            continue;
        xfr_word_at(lead)->equivText = "";
        int last = XFR_NONE;
        for (int c = first; xfr_valid(c); c = xfr_at(c).nextSibling)
            if (!xfr_is(c, "&")) {
                last = c;
                if (pair.first[0] != 'e')
                    xfr_set_particle(c, "も");
            }
        if (pair.first[0] == 'e') {
            xfr_word_at(link)->equivText = "か";
            xfr_at(last).closeText = int16_t(xbuf_add("のどちらか"));
            if (xfr_is(n, "S"))
                xfr_set_particle(n, "が");  // an open choice is no topic
            if (xfr_is(n, "P"))
                either_places(first, last);
            return;
        }
        if (xfr_is(n, "P"))
            return;
        xfr_word_at(link)->equivText = "";
        // The last conjunct of a group that n stands for takes n's particle:
        // a subject's も, and an object's も closes it over the verb's slot
        // text ("!").
        bool subject = xfr_is(n, "S");
        xfr_set_particle(n, own ? "" : subject ? "も" : "!");
        if (!own && !subject)
            xfr_at(last).closeText = int16_t(xbuf_add("も"));
        if (group != n)
            xfr_set_particle(group, "");
        if (pair.denies && xfr_is(xfr_at(n).parent, "V"))
            flags_push_down(xfr_at(n).parent, XFR_NEGATION);
        return;
    }
}

// either before predicates joined by or (is either small or large, must be
// either true or false): the か between them offers the choice, and either
// writes nothing (小さいか大きい), where before nouns it is のどちらか. The
// predicates are a group that a verb node stands for, apart from the tree.
void either_predicates() {
    for (int n = 0; n < xfr_state().nodeCount; ++n) {
        TransferWord* either = xfr_is(n, "&") ? xfr_word_at(n) : nullptr;
        const int group = xfr_at(n).parent;
        if (!either || !word_named(n, "either") || !xfr_valid(group))
            continue;
        for (int c = xfr_at(group).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
            const TransferWord* w = xfr_is(c, "V") ? xfr_word_at(c) : nullptr;
            if (w && w->conjType != 0) {
                either->equivText = "";
                break;
            }
        }
    }
}

// Prepositional phrases joined by and or or: phrases of one preposition
// share its particle after the last noun, the nouns joined as nouns are
// (リストとIRCで); else and is a comma, the phrases side by side (各ファイルに、
// 標準出力に; 緑を横切って、バンカーに), as と after a particle joins no
// phrases (ファイルに、と標準出力に).
void joined_places(int n) {
    int group = node_child(n, '*') != XFR_NONE ? n : node_ref(n);
    int link = xfr_is(n, "P") ? node_child(group, '&') : XFR_NONE;
    TransferWord* w = xfr_word_at(link);
    bool and_ = xfr_head_is(w, "and");
    if (!w || !(and_ || xfr_head_is(w, "or")) || node_child(group, 'A') != XFR_NONE)
        return;
    bool comma = node_child(group, ',') != XFR_NONE;
    int last = XFR_NONE;
    const char* shared = nullptr;
    for (int c = xfr_at(group).firstChild; xfr_valid(c) && !comma; c = xfr_at(c).nextSibling) {
        const TransferWord* m = xfr_word_at(xfr_at(c).marker);
        if (c == link)
            continue;
        if (!m || !m->equivText || (shared && std::strcmp(shared, m->equivText) != 0)) {
            if (and_)
                w->equivText = "、";
            return;
        }
        shared = m->equivText;
        last = c;
    }
    if (comma) {
        if (and_)
            w->equivText = "";
        return;
    }
    for (int c = xfr_at(group).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (c != last && c != link)
            xfr_word_at(xfr_at(c).marker)->equivText = "";
    w->equivText = and_ ? "と" : "か";
}

// A noun or adjective predicate of an infinitive or gerund of be before こと
// takes its terminal form, である: 医者であること (to be a doctor, being a
// doctor), where the attributive form before a noun writes nothing (医者こと).
void copula_before_koto(int n) {
    const char* text = pool_text(xfr_at(n).particle);
    if (xfr_is(n, "GM") && (xfr_at(n).formFlags & XFR_COPULA) && xfr_at(n).joinForm == 'T' &&
        text && std::strncmp(text, "こと", std::strlen("こと")) == 0)
        xfr_at(n).joinForm = 'S';
}

// The span of how often (once a year, twice a day) is a noun on the adverb:
// with に, first, before about (年に約一度, 日に二度).
void span_of_frequency(int n) {
    int span = xfr_is(n, "D") ? node_child(n, 'A') : XFR_NONE;
    const TransferWord* w = xfr_word_at(span);
    if (!w || std::strncmp(w->posName, "no", 2) != 0)
        return;
    xfr_set_particle(span, "に");
    node_unlink(span);
    node_insert(span, n, XFR_NONE);
}

// Predicate nouns joined by and (a singer and an actress) are both: the
// earlier ones in the continuative であり, the last with でもある
// (歌手であり女優でもある). After a plural subject they list its members
// (The supported formats are gzip, bzip2 and xz): one list, the last noun
// taking the copula (gzip、bzip2、xzである; 0と1である).
void joined_predicate_nouns(int n) {
    bool members = false;
    for (int v = n; xfr_valid(v) && !xfr_is(v, "1"); v = xfr_at(v).parent)
        members = members || xfr_pos_is(xfr_word_at(node_child(v, 'S')), "noup");
    const int noun = rec_conj_type_of_letter('U');
    int last = XFR_NONE, count = 0;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const XfrClauseLink* link = xfr_clause_link(c);
        if (xfr_is(c, "&") && (!link || link->form != 'O'))
            return;
        const TransferWord* w = xfr_word_at(c);
        if (xfr_is(c, "V") && !(w && w->conjType == noun && w->equivText))
            return;
        if (xfr_is(c, "V"))
            last = c, ++count;
    }
    if (xfr_at(n).word >= 0 || count < 2)
        return;
    const char* const between = members ? (count == 2 ? "と" : "、") : "であり";
    // A list left open (gzip, bzip2, etc.) takes など right after its last
    // member: gzip、bzip2などである.
    const TransferWord* lastWord = xfr_word_at(last);
    const bool open = members && std::strcmp(lastWord->equivText, "など") == 0;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        TransferWord* w = xfr_is(c, "V") ? xfr_word_at(c) : nullptr;
        if (members && c == last)
            continue;
        const bool beforeEtc =
            open && xfr_valid(xfr_at(c).nextSibling) &&
            (xfr_at(c).nextSibling == last || (xfr_is(xfr_at(c).nextSibling, ",") &&
                                               xfr_at(xfr_at(c).nextSibling).nextSibling == last));
        int at = w ? xbuf_add((std::string(w->equivText) + (c == last   ? "でもあ"
                                                            : beforeEtc ? ""
                                                                        : between))
                                  .c_str())
                   : -1;
        if (at < 0)
            continue;
        w->equivText = xbuf_text(at);
        w->conjType = uint8_t(c == last ? rec_conj_type_of_letter('R') : 0);  // ある
        if (c != last)
            xfr_set_particle(c, "");
    }
}

// Adverbs joined by and (quickly and quietly, culturally and linguistically)
// stand side by side, parted by a comma: 速く、静かに走った (と joins nouns
// only); but keeps its comma too: すき間なく、しかしはっきりと.
void joined_adverbs(int n) {
    int group = node_child(n, '*') != XFR_NONE ? n : node_ref(n);
    if (!xfr_is(n, "D") || !xfr_valid(group))
        return;
    for (int c = xfr_at(group).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        TransferWord* w = xfr_is(c, "&") ? xfr_word_at(c) : nullptr;
        if (xfr_head_is(w, "and"))
            w->equivText = "、";
        else if (xfr_head_is(w, "but"))
            w->equivText = "、しかし";
    }
}

// A place or a field that opens the sentence ahead of its clause (In UNIX,
// In Normal mode) sets where the whole statement holds and is its topic:
// UNIXでは、…; ノーマルモードでは、…. A time keeps its に (1991年に). So does a
// thing that opens it with "with", the case in which the statement holds
// (with large input files: 大きな入力ファイルでは、…), where a companion keeps
// its と (with his friends: 友達と、…). Without a thing, opening it, is the
// case it lacks (without options: オプションなしでは、…).
void opening_setting(int n) {
    int p = xfr_at(n).parent;
    // A command has no clause node: the phrase hangs on its verb, set off by
    // a comma (With the -v option, print ...).
    bool opens = xfr_is(p, "12") || (xfr_is(p, "V") && xfr_is(xfr_at(p).parent, "12") &&
                                     node_child(p, ',') != XFR_NONE);
    if (!xfr_is(n, "O") || xfr_at(n).role != 'K' || !opens || !xfr_valid(xfr_at(n).marker))
        return;
    TransferWord* in = xfr_word_at(xfr_at(n).marker);
    bool first = in && in->sourceStart <= node_first_word_start(xfr_at(n).parent);
    if (!first || !in->equivText)
        return;
    // A case is the topic itself: その場合は, not その場合では.
    bool circumstance = xfr_word_is_kind(xfr_word_at(n), {cname_code("CIRCUMSTANCE")});
    if (xfr_head_is(in, "in") && std::strcmp(in->equivText, "で") == 0)
        in->equivText = circumstance ? "は" : "では";
    if (std::strcmp(in->equivText, "なしで") == 0)
        in->equivText = "なしでは";
    if (xfr_head_is(in, "with") &&
        (std::strcmp(in->equivText, "と") == 0 || std::strcmp(in->equivText, "で") == 0) &&
        !xfr_word_is_kind(xfr_word_at(n), {cname_code("HUMAN"), cname_code("ANIMAL")}))
        in->equivText = "では";
}

// An adverbial clause after its main clause whose subject repeats the main
// clause's or is left unsaid (I took a bath before I went to bed, before
// eating) follows that subject, which both clauses share, and takes no comma
// of its own: 私は、寝る前に風呂に入った.
// One that opens the sentence keeps its place before the main clause's
// written topic: オランダに戻ったとき、私は….
void shared_subject(int clause) {
    int verb = node_child(clause, 'V');
    int subject = node_child(verb, 'S');
    const TransferWord* outer = xfr_word_at(subject);
    if (!xfr_is(clause, "12") || !outer || !outer->textBase)
        return;
    for (int c = xfr_at(clause).firstChild; xfr_valid(c) && c != verb;) {
        int next = xfr_at(c).nextSibling;
        int ownVerb = node_child(c, 'V');
        const TransferWord* own = xfr_word_at(node_child(ownVerb, 'S'));
        int start = node_first_word_start(c);
        bool repeated =
            own && own->textBase && own->equivText && !*own->equivText &&
            (strcasecmp(own->textBase, outer->textBase) == 0 || pronoun_for_noun(own, outer));
        // A participle clause (before starting, while waiting) after the
        // main clause's subject, said first, is that subject's too.
        const TransferWord* main = xfr_word_at(verb);
        bool subjectless =
            xfr_pos_is(xfr_word_at(ownVerb), "r") && node_child(ownVerb, 'S') == XFR_NONE &&
            xfr_at(verb).firstChild == subject && main && outer->sourceStart < main->sourceStart &&
            start != 0xFFFF && start > outer->sourceStart;
        if (xfr_is(c, "3") && (repeated || subjectless) &&
            !(start < outer->sourceStart && outer->equivText && *outer->equivText)) {
            if (xfr_is(next, ",")) {
                int after = xfr_at(next).nextSibling;
                node_unlink(next);
                next = after;
            }
            xfr_move(c, verb, subject);
        } else if (xfr_is(c, "3") && xfr_pos_is(own, "pn") && own->textBase && own->equivText &&
                   *own->equivText && own->sourceStart < outer->sourceStart &&
                   strcasecmp(own->textBase, outer->textBase) == 0) {
            // The opening clause says the subject; the main clause does not
            // repeat it: 私があなたなら、申し出を受け入れるだろう.
            xfr_word_at(subject)->equivText = "";
            xfr_set_particle(subject, "");
        }
        c = next;
    }
}

// Nouns joined by but after not only or not just on their verb (checks not
// only the syntax but also the semantics): the first is no more than a part,
// だけでなく (構文だけでなく意味論も確認する).
void added_conjunct(int n) {
    TransferWord* but = xfr_is(n, "&") ? xfr_word_at(n) : nullptr;
    if (!xfr_head_is(but, "but"))
        return;
    int verb = xfr_at(n).parent;
    while (xfr_valid(verb) && !xfr_is(verb, "VMG12"))
        verb = xfr_at(verb).parent;
    if (!xfr_is(verb, "VMG"))
        return;
    for (int c = xfr_at(verb).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        const TransferWord* w = xfr_is(c, "D") ? xfr_word_at(c) : nullptr;
        if (xfr_text_is(w, "not only") || xfr_text_is(w, "not just")) {
            but->equivText = "だけでなく";
            return;
        }
    }
}

// The relative which as the determiner of a phrase that opens the clause
// after a comma (..., in which case ...; ..., at which point ...) points back
// to what the clause before it says: その場合, その時点.
void pointing_back(int n) {
    TransferWord* w = xfr_is(n, "A") ? xfr_word_at(n) : nullptr;
    if (w && std::strncmp(w->posName, "rp1", 3) == 0 && xfr_head_is(w, "which"))
        w->equivText = "その";
}

void xfr_particles(int n) {
    xfr_post_order(n, [](int k) {
        particle(k);
        last_coordinated_verb(k);
    });
    xfr_post_order(n, paired_conjunction);
    either_predicates();
    xfr_post_order(n, joined_places);
    xfr_post_order(n, copula_before_koto);
    xfr_post_order(n, span_of_frequency);
    xfr_post_order(n, joined_predicate_nouns);
    xfr_post_order(n, joined_adverbs);
    xfr_post_order(n, added_conjunct);
    xfr_post_order(n, shared_subject);
    xfr_post_order(n, opening_setting);
    xfr_post_order(n, pointing_back);
}
