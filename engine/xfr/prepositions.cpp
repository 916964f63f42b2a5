// The prepositions for and with by the word that governs them and the kind
// of their object: with as a means (で), as company or the other side of a
// relation (と), as what a person seen holds (を持った); for after a verb of
// searching as what is sought (を求めて), after a verb of using as what the
// thing goes to (に), for a person after an adjective as whom it holds for
// (にとって), after too and an adjective as what it is measured against
// (には), on a predicate noun as what it is for (のための), for each as one
// by one (について).
#include <strings.h>

#include <cstring>
#include <initializer_list>
#include <string_view>

#include "dict/pos/cname.h"
#include "engine/stages/services.h"
#include "engine/xfr/passes.h"

namespace {

// The preposition of prepositional phrase n when it is english, else null.
TransferWord* marker_of(int n, const char* english) {
    TransferWord* w = xfr_valid(xfr_at(n).marker) ? xfr_word_at(xfr_at(n).marker) : nullptr;
    return xfr_at(n).role == 'K' && xfr_text_is(w, english) && w->equivText ? w : nullptr;
}

// The "for" of phrase n while it keeps its general sense, のために, else null.
TransferWord* plain_for(int n) {
    TransferWord* w = marker_of(n, "for");
    return w && std::strcmp(w->equivText, "のために") == 0 ? w : nullptr;
}

// "with" and a thing is the means or the manner, で (守る with two steps:
// 2つの段階で; annotated with content: 内容で; with great care), unless a
// word of joining or matching governs it (compare, combine, agree,
// compatible), whose other side is と as a person's company is. A thing on
// a person that one sees or meets is what the person holds (saw the man
// with the telescope: 望遠鏡を持った男を見た); after another verb the parse
// also hangs the verb's instrument there (covered the child with a blanket).
void means_with(int n) {
    int p = xfr_at(n).parent;
    TransferWord* w = marker_of(n, "with");
    const TransferWord* object = xfr_phrase_object(n);
    if (!w || !object || object->wordClass != 4 || xfr_pos_is(object, "pn") ||
        xfr_word_is_kind(object, {cname_code("ANIMATE"), cname_code("ORGANIZATION")}))
        return;
    const TransferWord* head = xfr_word_at(p);
    if (xfr_at(p).role == 'O' && xfr_word_is_kind(head, {cname_code("HUMAN")}) &&
        !xfr_pos_is(head, "pn") &&
        xfr_head_in(xfr_word_at(xfr_at(p).parent),
                    {"see", "watch", "notice", "meet", "know", "recognize", "remember"}) &&
        !xfr_word_is_kind(object, {cname_code("ABSTRACT"), cname_code("TIME"),
                                   cname_code("LOCATION"), cname_code("BODY")})) {
        w->equivText = "を持った";
        return;
    }
    if (std::strcmp(w->equivText, "と") != 0)
        return;
    for (int g : {p, int(xfr_at(p).parent)})
        if (xfr_valid(g) &&
            xfr_head_in(
                xfr_word_at(g),
                {"agree",      "associate", "coincide",  "combine",   "communicate", "compare",
                 "compatible", "compete",   "conflict",  "connect",   "consistent",  "cooperate",
                 "correspond", "familiar",  "identical", "interfere", "link",        "match",
                 "merge",      "mix",       "share",     "equal",     "acquainted",  "comparable",
                 "fight",      "negotiate", "align"}))
            return;
    w->equivText = "で";
}

// "with" after a noun of a relation, an agreement, a fight or a trade names
// the other side, whatever it is (its connection with big business: 大企業
// との関係), not a means. On an object the phrase may be the verb's means
// (opened the meeting with a speech).
void partner_with(int n) {
    int p = xfr_at(n).parent;
    TransferWord* w = marker_of(n, "with");
    const TransferWord* head = xfr_word_at(p);
    if (w && head && head->wordClass == 4 && xfr_at(p).role != 'O' &&
        xfr_word_is_kind(head, {cname_code("RELATION"), cname_code("CONTRACT"), cname_code("WAR"),
                                cname_code("FIGHT"), cname_code("TRADE"), cname_code("MEETING")}))
        w->equivText = "と";
}

// "for" after a verb, on the verb or on its object: after a verb of
// searching or checking it is what is looked for, を求めて (searched the
// wreckage for survivors: 生存者を求めて残骸を探した; check the site for the
// latest information); after a verb of using or charging, what the thing
// goes to, に (used for administration: 管理に使われる; charge a fee for the
// package: パッケージに料金を請求する).
void for_after_verb(int n) {
    TransferWord* w = plain_for(n);
    if (!w || xfr_word_is_kind(xfr_word_at(n), {cname_code("TIME")}))
        return;
    int verb = xfr_at(n).parent;
    while (xfr_valid(verb) && (xfr_at(verb).role == 'O' || xfr_at(verb).role == 'K'))
        verb = xfr_at(verb).parent;
    const TransferWord* head = xfr_is(verb, "V") ? xfr_word_at(verb) : nullptr;
    if (xfr_head_in(head, {"search", "scour", "comb", "hunt", "look", "look around", "look about",
                           "check", "scan", "examine", "inspect", "explore", "browse", "screen"}))
        w->equivText = "を求めて";
    else if (xfr_head_in(head, {"use", "employ", "charge"}))
        w->equivText = "に";
}

// "for" a person after an adjective, or opening a sentence of be or of an
// adjective, is whom it holds for: にとって (子供にとって難しすぎる; for him,
// life is fun: 彼にとって、…). After another verb (works for him) and before
// there-be (for beginners there is a tutor) it stays のために; on a predicate
// noun the person may be whom it is meant for (a present for my mother).
void person_for(int n) {
    int p = xfr_at(n).parent;
    TransferWord* w = plain_for(n);
    const TransferWord* person = xfr_word_at(n);
    if (!w || !person ||
        !(xfr_word_is_kind(person, {cname_code("HUMAN")}) ||
          (xfr_pos_is(person, "pn") && !xfr_head_in(person, {"it", "this", "that"}))))
        return;
    // A possessive pronoun stands for a thing (famous for his reading).
    if (xfr_head_in(person, {"mine", "yours", "his", "hers", "ours", "theirs"}))
        return;
    int verb = xfr_is(p, "V") ? p : xfr_is(p, "12") ? node_child(p, 'V') : XFR_NONE;
    if (!xfr_valid(verb) || !((verb != p && (xfr_at(verb).formFlags & XFR_COPULA)) ||
                              xfr_pos_is(xfr_word_at(verb), "adj")))
        return;
    w->equivText = "にとって";
}

// "for" a thing after too or enough and an adjective is what the measure is
// taken against: には (箱には大きすぎる, the name is too long for the file
// system: ファイルシステムには長すぎる).
void measure_for(int n) {
    int p = xfr_at(n).parent;
    TransferWord* w = plain_for(n);
    const TransferWord* adjective = xfr_is(p, "V") ? xfr_word_at(p) : nullptr;
    if (!w || !adjective || !adjective->equivText || !xfr_pos_is(adjective, "adj") ||
        xfr_word_is_kind(xfr_word_at(n), {cname_code("TIME")}))
        return;
    bool measured = std::string_view(adjective->equivText).ends_with("すぎ");
    for (int c = xfr_at(p).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        measured = measured || (xfr_is(c, "D") && xfr_head_is(xfr_word_at(c), "enough"));
    if (measured)
        w->equivText = "には";
}

// "for each" goes through the things one by one: について (for each file,
// it prints its name: 各ファイルについて、…; for each of those files). Each
// other is one another.
void each_for(int n) {
    TransferWord* w = plain_for(n);
    if (!w || xfr_text_is(xfr_word_at(n), "other"))
        return;
    bool each = xfr_text_is(xfr_word_at(n), "each");
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        each = each || (xfr_is(c, "A") && xfr_text_is(xfr_word_at(c), "each"));
    if (each)
        w->equivText = "について";
}

// "for" a thing after a predicate noun (a package manager for Debian, a
// tool for text) says what the noun is for, as on any noun: のための before
// it (Debianのためのパッケージマネージャである, 母のための贈り物である). A
// time (it's time for bed) and a length of time are left.
void predicate_noun_for(int n) {
    int p = xfr_at(n).parent;
    TransferWord* w = plain_for(n);
    const TransferWord* noun = xfr_word_at(p);
    if (w && xfr_is(p, "V") && (xfr_at(p).formFlags & XFR_COPULA) && noun && noun->wordClass == 4 &&
        !xfr_pos_is(noun, "pn") && !xfr_word_is_kind(noun, {cname_code("TIME")}) &&
        !xfr_word_is_kind(xfr_word_at(n), {cname_code("TIME")}))
        w->equivText = "のための";
}

// Whether the word names what a text gives a reader: details, a
// description, a list.
bool information_noun(const TransferWord* w) {
    return xfr_head_in(
        w, {"detail", "information", "description", "explanation", "discussion", "example",
            "overview", "documentation", "definition", "list", "summary", "instruction", "info"});
}

// More (further, additional) information or details that a text gives are
// its 詳細, and what they are about is the 詳細's (for more information about
// the format, for details on the format: フォーマットの詳細については).
void more_information(int n) {
    TransferWord* object = xfr_word_at(n);
    int more = XFR_NONE;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "A") && xfr_head_in(xfr_word_at(c), {"more", "further", "additional"}))
            more = c;
    bool detail = xfr_head_is(object, "detail");
    if (!detail && (more == XFR_NONE || !xfr_head_is(object, "information")))
        return;
    if (more != XFR_NONE)
        node_unlink(more);
    object->equivText = "詳細";
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (TransferWord* about = marker_of(c, "about"))
            about->equivText = "の";
        else if (TransferWord* on = marker_of(c, "on"))
            on->equivText = "の";
}

// More information or details anywhere else are fuller ones: より詳しい情報
// (print more details: より詳しい情報を表示する).
void fuller_information(int n) {
    TransferWord* object = xfr_word_at(n);
    if (!xfr_head_in(object, {"information", "detail"}))
        return;
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (xfr_is(c, "A") && xfr_text_in(xfr_word_at(c), {"more", "much", "many"}) &&
            xfr_word_at(c)->equivText &&
            std::string_view(xfr_word_at(c)->equivText).starts_with("より") &&
            !xfr_valid(xfr_at(c).firstChild)) {
            node_unlink(c);
            object->equivText = "より詳しい情報";
            return;
        }
}

// "for" and what one reads for after a verb of referring the reader on (see
// ls(1) for details, consult the manual for a description of the format,
// for details, see below) is the topic the other text covers: については
// (詳細についてはls(1)を参照する), and see or consult is read as referring,
// 参照する.
void reference_for(int n) {
    TransferWord* w = plain_for(n);
    const TransferWord* object = xfr_phrase_object(n);
    if (!w || !information_noun(object))
        return;
    int verb = xfr_at(n).parent;
    while (xfr_valid(verb) && (xfr_at(verb).role == 'O' || xfr_at(verb).role == 'K'))
        verb = xfr_at(verb).parent;
    // A note in brackets is its verb alone (see ls(1) for details).
    TransferWord* head =
        xfr_is(verb, eng_state().noteUnit ? "V1" : "V") ? xfr_word_at(verb) : nullptr;
    if (!xfr_head_in(head, {"see", "consult", "refer", "refer to", "read"}))
        return;
    w->equivText = "については";
    xfr_take_sense(head, "READER");
    more_information(n);
}

// In software's documentation "for" and a thing on a noun names what the
// noun belongs to: の (the user password for the PDF file: PDFファイルのユーザー
// パスワード, the default for the series file, a search list for .m4
// files). A noun of a person or a group (a doctor for his cough) and a
// person, a group, a time, an act, a purpose or what a text gives it is for
// (a window for editing, opened for read access, for security reasons, the
// documentation for details) keep のために; so does any "for" in other
// prose, where on an object it is as often the verb's.
void owner_for(int n) {
    const EngineState& s = eng_state();
    int p = xfr_at(n).parent;
    TransferWord* w = plain_for(n);
    const TransferWord* head = xfr_word_at(p);
    const TransferWord* object = xfr_word_at(n);
    if (!w || !(s.technicalUnit || s.technicalDocument) || xfr_is(p, "V") || !head ||
        head->wordClass != 4 || xfr_pos_is(head, "pn") || xfr_word_is_party(head) || !object ||
        object->wordClass != 4 || xfr_pos_is(object, "pn") || xfr_pos_is(object, "num") ||
        xfr_word_is_party(object) || information_noun(object) ||
        xfr_word_is_kind(object, {cname_code("TIME"), cname_code("ACTION")}) ||
        xfr_head_in(object, {"reason", "purpose", "access", "use", "compatibility", "security",
                             "safety", "convenience", "performance", "example", "instance"}) ||
        std::string_view(object->textBase ? object->textBase : "").ends_with("ing"))
        return;
    w->equivText = "の";
}

// Whether the word is a reference to a manual page, a name and its section
// in brackets (ls(1), systemd.unit(5), pcap(3PCAP)).
bool manual_page(const TransferWord* w) {
    if (!w || !w->textBase)
        return false;
    std::string_view text(w->textBase);
    size_t open = text.rfind('(');
    return text.size() > 3 && text.back() == ')' && open != std::string_view::npos && open > 0 &&
           open + 1 < text.size() && text[open + 1] >= '1' && text[open + 1] <= '9';
}

// Whether what node n names is a text or a part of one that a reader is sent
// to: a manual page, a document, a section or option of one.
bool text_to_read(int n) {
    const TransferWord* w = xfr_phrase_object(n);
    return manual_page(w) || xfr_word_is_kind(w, {cname_code("DOCUMENT"), cname_code("BOOK")}) ||
           xfr_head_in(w, {"documentation", "section", "chapter", "option", "appendix",
                           "description", "example", "rfc", "faq", "note", "guide"});
}

// see with a text to read as its object sends the reader there: 参照する
// (see mount(8), blkid(8) or lsblk(8); see the -s option; see the
// documentation), as does see and a text it is in (see "Options" in ls(1))
// and see for more information (詳しくは…を参照する). In a note in brackets
// see and its object always send the reader on (see rcs(1), see -I).
void see_text(int n) {
    const bool note = eng_state().noteUnit;
    TransferWord* see = xfr_is(n, note ? "V1" : "V") ? xfr_word_at(n) : nullptr;
    if (!xfr_head_is(see, "see"))
        return;
    if (note && xfr_valid(node_child(n, 'O'))) {
        xfr_take_sense(see, "READER");
        return;
    }
    for (int c = xfr_at(n).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling) {
        bool text = xfr_head_is(xfr_word_at(c), "for more information");
        if (xfr_at(c).role == 'O' || marker_of(c, "in"))
            text = text_to_read(c);
        for (int g = xfr_at(c).firstChild; !text && xfr_valid(g); g = xfr_at(g).nextSibling)
            text = (xfr_at(c).role == 'O' && text_to_read(g)) ||
                   (marker_of(g, "in") && text_to_read(g));
        if (text) {
            xfr_take_sense(see, "READER");
            return;
        }
    }
}

}  // namespace

const TransferWord* xfr_phrase_object(int n) {
    if (xfr_word_at(n) || !xfr_valid(node_ref(n)))
        return xfr_word_at(n);
    for (int c = xfr_at(node_ref(n)).firstChild; xfr_valid(c); c = xfr_at(c).nextSibling)
        if (const TransferWord* w = xfr_word_at(c); w && w->wordClass == 4)
            return w;
    return nullptr;
}

void xfr_for_and_with(int n) {
    see_text(n);
    reference_for(n);
    each_for(n);
    person_for(n);
    measure_for(n);
    predicate_noun_for(n);
    for_after_verb(n);
    means_with(n);
    partner_with(n);
    owner_for(n);
    fuller_information(n);
}
