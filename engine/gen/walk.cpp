// The generation walk: each node writes its prologue, its children, the group
// it stands for, its word, its trailing children and its epilogue. Every
// piece goes through gen_write into a bounded buffer; a piece that would pass
// the buffer marks the sentence too long and the walk writes nothing more.
#include "engine/gen/walk.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "dict/entry/codes.h"
#include "dict/udset/udset.h"
#include "engine/gen/chars.h"
#include "engine/gen/conjugate.h"
#include "engine/gen/format.h"
#include "engine/gen/particles.h"
#include "engine/gen/subst.h"
#include "engine/gen/walk_internal.h"
#include "engine/stages/services.h"
#include "engine/xfr/flags.h"
#include "engine/xfr/xfr.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

// A technical document writes the loanwords of a compound joined
// (ログレベル); a name keeps the dot the unit's style asks for between its
// katakana words (ジョン・スミス). Sets the style for one name's pieces.
class NameStyle {
public:
    NameStyle(bool name, uint32_t unitStyle) : saved_(gen_style()) {
        if (name)
            gen_set_style(saved_ | (unitStyle & GEN_STYLE_KATAKANA_DOT));
    }
    ~NameStyle() { gen_set_style(saved_); }
    NameStyle(const NameStyle&) = delete;
    NameStyle& operator=(const NameStyle&) = delete;

private:
    uint32_t saved_;
};

constexpr int MAIN_SIZE = 1025;
constexpr int JOIN_MAX = 63;
constexpr uint8_t DICT_INSERTED = 4;
constexpr uint8_t DICT_LEARNED = 0x20;
constexpr uint16_t MARK_ARTICLE_SEEN = 0x800;
constexpr int FORM_CONTINUATIVE = 4;
constexpr int FORM_ATTRIBUTIVE = 8;
constexpr uint8_t WORD_CLASS_VERB = 0;
constexpr uint8_t WORD_CLASS_MODIFIER = 2;  // adjectives, articles, determiners, possessives

bool is_clause(int c) {
    return c >= '1' && c <= '3';
}
bool in(int c, const char* set) {
    return c != 0 && std::strchr(set, c) != nullptr;
}
bool is_control(const char* join) {
    return in(join[0], "-+*");
}
bool trailing_category(int c) {
    return in(c, "WY`@");
}
// A child written after its parent's word: the trailing categories, and a
// parenthesis on a noun (アルコール（または飲み物）を), also on a noun that
// modifies another (ファイル（またはディレクトリ）名), which follows the word
// it stood after in English rather than modifying it from before.
bool trailing_child(const TransferNode& parent, const TransferNode& child) {
    if (trailing_category(child.category))
        return true;
    if (child.category != '$' || parent.word < 0)
        return false;
    if (in(parent.category, "SOQCNPK"))
        return true;
    const ExportWord* e = parent.category == 'A' ? xfr_export_word(parent.word) : nullptr;
    return e && std::strncmp(e->posName, "no", 2) == 0;
}
// An alternative in brackets on an adjective (a passage the parent read as
// an adjective), written after the adjective's own form
// (汚い（またはシラミだらけである）トリック, 退屈である（または遅い）).
bool after_form_child(const TransferNode& parent, const TransferNode& child) {
    const ExportWord* e = child.word >= 0 ? xfr_export_word(child.word) : nullptr;
    return child.category == '$' && parent.word >= 0 && e &&
           std::strncmp(e->posName, "adj", 3) == 0;
}

// True when the text ends with a polite predicate (します, ません, です,
// ました), before any notes in brackets that close it.
bool ends_in_polite_predicate(std::string_view text) {
    while (gen_ends_with(text, ")") || gen_ends_with(text, "）")) {
        const bool single = gen_ends_with(text, ")");
        const size_t open = text.rfind(single ? "(" : "（");
        if (open == std::string_view::npos || !gen_is_boundary(text, open))
            return false;
        text = text.substr(0, open);
    }
    for (std::string_view ending : {"ます", "ません", "です", "ました", "でした"})
        if (gen_ends_with(text, ending))
            return true;
    return false;
}

// The work record of a node's word.
struct Work {
    char main[MAIN_SIZE] = {};
    char second[GEN_TEXT_SIZE] = {};
    char join[GEN_TEXT_SIZE] = {};
    uint8_t kept = 0;
    int type = 0;
    int form = GEN_FORM_TERMINAL;
    int chosen = GEN_FORM_TERMINAL;
    int piece = GEN_FORM_TERMINAL;
    uint32_t flags = 0;
    bool control = false;
};

class Walker {
public:
    Walker(SentenceResult* result, char* buffer, int endWord, uint32_t unitStyle)
        : r_(result),
          out_{buffer, 0, RESULT_OUTPUT_SIZE},
          endWord_(endWord),
          unitStyle_(unitStyle) {
        buffer[0] = '\0';
    }

    bool too_long() const { return tooLong_ || out_.length > GEN_SENTENCE_MAX; }

    // A line of a technical document in the polite style ends with its stop
    // though the English has none: help lines and option descriptions are
    // sentences to the translator of such a page (異なるバイトを表示します。).
    // Only a line whose last predicate is polite, before any note in
    // brackets, takes it: a heading or a term stays as it is.
    void polite_stop() {
        const uint32_t both = GEN_STYLE_POLITE | GEN_STYLE_TECHNICAL;
        if ((gen_style() & both) == both && !eng_state().nestedUnit &&
            ends_in_polite_predicate(std::string_view(out_.text, size_t(out_.length))))
            put("。", -1);
    }
    int length() const { return out_.length; }

    void walk(int n, int d) {
        const TransferNode* node = xfr_node(n);
        if (!node || levels_ >= XFR_NODE_MAX)  // a malformed tree does not loop
            return;
        ++levels_;
        int childDepth = child_depth(n, d);
        int began = out_.length;
        if (node->role2 == '%') {
            put("と", -1);
            put("、", -1);
        }
        if (out_.length > 0 && is_clause(node->category) && !piece_needs_no_comma(n))
            put("、", -1);
        put(xbuf_text(node->preText), -1);
        int trailSpan = -1;
        if (const char* trail = xbuf_text(node->trailText); trail && *trail)
            trailSpan = put(trail, -1);
        xfr_node(n)->trailSpan = int16_t(trailSpan);
        bool trailing = false;
        for (int c = node->firstChild; xfr_node(c); c = xfr_node(c)->nextSibling)
            if (!trailing_child(*node, *xfr_node(c)) && !after_form_child(*node, *xfr_node(c)))
                walk(c, childDepth);
        walk(node->refNode, d);
        Work work;
        bool hasWord = node->word >= 0 && xfr_export_word(node->word);
        if (hasWord)
            write_word(n, work);
        for (int c = node->firstChild; xfr_node(c); c = xfr_node(c)->nextSibling)
            if (trailing_child(*node, *xfr_node(c))) {
                const bool bracketed = xfr_node(c)->category == '$';
                put(bracketed ? "（" : nullptr, -1);
                walk(c, childDepth);
                put(bracketed ? "）" : nullptr, -1);
                trailing = true;
            }
        epilogue(n, d, began, hasWord ? &work : nullptr, trailing, trailSpan);
        for (int c = node->firstChild; xfr_node(c); c = xfr_node(c)->nextSibling)
            if (after_form_child(*node, *xfr_node(c))) {
                put("（", -1);
                walk(c, childDepth);
                put("）", -1);
            }
        --levels_;
    }

private:
    // --- Pieces and spans ------------------------------------------------
    int add_span(int start, int length, int word) {
        if (!r_->spans || r_->spanCount >= r_->spanCapacity)
            return -1;
        r_->spans[r_->spanCount] = ResultSpan{int16_t(start), int16_t(length), int16_t(word), 0};
        return r_->spanCount++;
    }

    // Writes a piece with its span: the span's index, -1 for none. Spans
    // over punctuation the seam took off the output's end are cut back to
    // what is left, so that every span stays inside the output.
    int put(const char* piece, int word, int noBlank = 0) {
        if (!piece || !*piece || tooLong_)
            return -1;
        const int before = out_.length;
        int kept = before;
        int written = gen_write(out_, piece, noBlank, &kept);
        if (written < 0) {
            tooLong_ = true;
            return -1;
        }
        for (int i = 0; kept < before && r_->spans && i < r_->spanCount; ++i) {
            ResultSpan& sp = r_->spans[i];
            sp.start = int16_t(std::min<int>(sp.start, kept));
            sp.length = int16_t(std::min<int>(sp.length, kept - sp.start));
        }
        return add_span(out_.length - written, written, word);
    }

    int empty_span(int word) { return tooLong_ ? -1 : add_span(out_.length, 0, word); }

    ResultWord* result_word(int w) {
        return r_->words && w >= 0 && w < r_->wordCount ? &r_->words[w] : nullptr;
    }

    void set_word_span(int w, int span) {
        if (ResultWord* rw = result_word(w))
            rw->span = int16_t(span);
    }

    // --- Depth and neighbours ---------------------------------------------
    static int category(int n) {
        const TransferNode* node = xfr_node(n);
        return node ? node->category : 0;
    }

    static bool has_child_of(int n, const char* set) {
        for (int c = xfr_node(n)->firstChild; xfr_node(c); c = xfr_node(c)->nextSibling)
            if (in(xfr_node(c)->category, set))
                return true;
        return false;
    }

    static int child_depth(int n, int d) {
        const TransferNode& node = *xfr_node(n);
        int c = node.category;
        if (c >= '4' && c <= '9')
            return d + 2;
        if (n == 0) {
            int clauses = 0;
            for (int k = node.firstChild; xfr_node(k); k = xfr_node(k)->nextSibling)
                clauses += is_clause(xfr_node(k)->category);
            return clauses >= 2 ? d + 2 : d;
        }
        if (is_clause(c))
            return has_child_of(n, "12389") ? d + 2 : d;
        if (c == 'V') {
            int next = node.nextSibling;
            if (in(category(next), ",&+"))
                next = xfr_node(next)->nextSibling;
            return category(next) == 'V' ? d + 2 : d + 1;
        }
        return d;
    }

    // A fallback piece takes no "、" before it when it is punctuation alone or
    // writes nothing (a word without text, a bare preposition or copula), when
    // the piece before it modifies it, or after a piece that ended in sentence
    // punctuation (an abbreviation's period, a question mark). Nor do the
    // conjuncts of a piece, which took its category.
    bool piece_needs_no_comma(int n) const {
        const TransferNode& node = *xfr_node(n);
        if (!xfr_pieces())
            return false;
        const TransferNode* parent = xfr_node(node.parent);
        const TransferNode* piece = parent ? xfr_node(parent->parent) : nullptr;
        if (parent && parent->category == '$' && piece && piece->parent == 0)
            return true;
        if (node.parent != 0)
            return false;
        const ExportWord* e = node.word >= 0 ? xfr_export_word(node.word) : nullptr;
        bool empty = e && !xfr_node(node.firstChild) && (!e->equivText || !*e->equivText) &&
                     e->conjType == 0;  // an article alone
        if ((e && (empty || bare_piece(n, pos_name(*e)) || is_punctuation(pos_name(*e)))) ||
            modifier_piece(previous_sibling(n)))
            return true;
        std::string_view text(out_.text, size_t(out_.length));
        return gen_ends_with(text, "。") || gen_ends_with(text, "？") || gen_ends_with(text, "！");
    }

    static int previous_sibling(int n) {
        const TransferNode* parent = xfr_node(xfr_node(n)->parent);
        int before = -1;
        for (int c = parent ? parent->firstChild : -1; xfr_node(c) && c != n;
             c = xfr_node(c)->nextSibling)
            before = c;
        return before;
    }

    // A fallback piece that is an adjective, determiner or possessive alone
    // before a piece that is no verb, punctuation or bare word: it modifies
    // that piece, in the attributive form.
    static bool modifier_piece(int n) {
        const TransferNode* node = xfr_node(n);
        const ExportWord* e = node && node->word >= 0 ? xfr_export_word(node->word) : nullptr;
        if (!xfr_pieces() || !e || node->parent != 0 || e->wordClass != WORD_CLASS_MODIFIER ||
            xfr_node(node->firstChild))
            return false;
        const TransferNode* next = xfr_node(node->nextSibling);
        const ExportWord* ne = next && next->word >= 0 ? xfr_export_word(next->word) : nullptr;
        if (!next ||
            (ne && (ne->wordClass == WORD_CLASS_VERB ||
                    bare_piece(node->nextSibling, pos_name(*ne)) || is_punctuation(pos_name(*ne)))))
            return false;
        return true;
    }

    static const char* parent_join(int n) {
        const TransferNode* p = xfr_node(xfr_node(n)->parent);
        const ExportWord* pw = p && p->word >= 0 ? xfr_export_word(p->word) : nullptr;
        return pw && pw->joinText ? pw->joinText : "";
    }

    // --- The node's word ---------------------------------------------------
    bool article_left_out(int n, const ExportWord& e) {
        const TransferNode& node = *xfr_node(n);
        const char* join = parent_join(n);
        if (std::strncmp(e.posName, "ar4", 3) == 0)
            return std::strcmp(join, "*") == 0;
        if (!e.textBase || std::strcmp(e.textBase, "the") != 0)
            return false;
        if (is_control(join))
            return true;
        if (e.dictKind == DICT_LEARNED)
            return false;
        const TransferNode* p = xfr_node(node.parent);
        if (!p || p->firstChild != n || xfr_node(node.firstChild) || r_->kind == 1 ||
            xfr_node(node.nextSibling))
            return true;
        const ExportWord* pw = p->word >= 0 ? xfr_export_word(p->word) : nullptr;
        if (p->category == 'A' || !pw)
            return p->category == 'A';
        std::string_view pos(pw->posName, strnlen(pw->posName, sizeof pw->posName));
        if (pos == "no5" || pos == "no6" || pos == "no7" || pos == "noq" || pos == "nam")
            return true;
        const char* src = r_->sourceText && pw->sourceStart != 0xFFFF
                              ? r_->sourceText + pw->sourceStart
                              : nullptr;
        return pos.starts_with("n") && src &&
               ((*src >= 'A' && *src <= 'Z') || (*src >= '0' && *src <= '9'));
    }

    static bool substitutes(const ExportWord& e) {
        std::string_view pos(e.posName, strnlen(e.posName, sizeof e.posName));
        if (pos == "nam" || pos == "unt")
            return false;
        if ((e.dictKind & 0x10) && uds_slot_kind(e.dictKind) == 2)
            return false;
        return !(e.dictKind != DICT_LEARNED && !(e.dictKind & 0x10) && (e.dictKind & 0x6));
    }

    void main_text(const ExportWord& e, Work& work) {
        gen_add_comparison(e.wordClass, e.posClass, work.main, MAIN_SIZE);
        size_t used = std::strlen(work.main);
        if (e.equivText)
            text_copy(work.main + used, MAIN_SIZE - used, e.equivText);
        if (e.dictKind != DICT_INSERTED)
            gen_format_word(work.main, MAIN_SIZE, e.marks);
        if (substitutes(e) && e.textBase)
            gen_apply_subst(work.main, e.textBase);
    }

    // The particle builder's view of node n.
    static GenParticleNode particle_node(int n, const ExportWord& e, const char** minus) {
        const TransferNode& node = *xfr_node(n);
        GenParticleNode p{};
        p.conjType = e.conjType;
        p.flags = e.equivFlags;
        // The export copy is read-only here: the article mark the walk set
        // on the working copy is read from there.
        const TransferWord* working = xfr_word(node.word);
        p.marks = e.marks | (working ? working->marks & MARK_ARTICLE_SEEN : 0);
        p.equalText = e.equalText ? e.equalText + 1 : nullptr;
        int count = 0;
        for (int c = node.firstChild; xfr_node(c) && count < 32; c = xfr_node(c)->nextSibling) {
            const ExportWord* cw =
                xfr_node(c)->word >= 0 ? xfr_export_word(xfr_node(c)->word) : nullptr;
            if (cw && cw->minusText)
                minus[count++] = cw->minusText + 1;
        }
        p.childMinusTexts = count ? minus : nullptr;
        p.childCount = count;
        p.category = char(node.category);
        p.role = char(node.role);
        const TransferNode* parent = xfr_node(node.parent);
        p.parentCategory = parent ? char(parent->category) : 0;
        p.parentRole2 = parent ? char(parent->role2) : 0;
        p.parentJoin = parent_join(n);
        const TransferNode* marker = xfr_node(node.marker);
        const ExportWord* mw =
            marker && marker->word >= 0 ? xfr_export_word(marker->word) : nullptr;
        p.markerIsOf = mw && mw->textBase && std::strcmp(mw->textBase, "of") == 0;
        const TransferNode* above =
            parent && parent->marker == n ? xfr_node(parent->parent) : parent;
        for (int c = above ? above->firstChild : -1; xfr_node(c); c = xfr_node(c)->nextSibling) {
            int k = xfr_node(c)->category;
            if (k == '&' || k == '+')
                break;
            if (k == ',' && (xfr_node(c)->formFlags & 0x10)) {
                p.listedNegation = true;
                break;
            }
        }
        return p;
    }

    void apply_form_bits(int w, int form) {
        ResultWord* rw = result_word(w);
        if (rw && form >= 0 && form < REC_CONJ_FORM_COUNT)
            rw->formFlags =
                (rw->formFlags | REC_CONJ_FORMS[form].setMask) & ~REC_CONJ_FORMS[form].clearMask;
    }

    // A fallback piece that is a preposition or a form of be alone: without
    // its object or complement its equivalent is a bare particle or copula.
    // A unit that is nothing but that piece (a set phrase looked up alone:
    // "in line with") keeps its equivalent, or it would translate to nothing.
    static bool bare_piece(int n, std::string_view pos) {
        const TransferNode& node = *xfr_node(n);
        return xfr_pieces() && node.parent == 0 && !xfr_node(node.firstChild) &&
               (is_preposition(pos) || pos.starts_with("be")) && has_other_piece(n);
    }

    static bool has_other_piece(int n) {
        for (const TransferNode* c = xfr_node(xfr_node(0)->firstChild); c;
             c = xfr_node(c->nextSibling)) {
            const ExportWord* e = xfr_export_word(c->word);
            if (c != xfr_node(n) && !(e && is_punctuation(pos_name(*e))))
                return true;
        }
        return false;
    }

    static std::string_view pos_name(const ExportWord& e) {
        return std::string_view(e.posName, strnlen(e.posName, sizeof e.posName));
    }

    // Final punctuation (whose equivalent may be a word: ? is か。) or a comma.
    static bool is_punctuation(std::string_view pos) { return pos == "prd" || pos == "cma"; }

    static bool is_preposition(std::string_view pos) {
        return pos == "pre" || pos == "npr" || pos == "btw";
    }

    void write_word(int n, Work& work) {
        const TransferNode& node = *xfr_node(n);
        int w = node.word;
        const ExportWord& e = *xfr_export_word(w);
        std::string_view pos = pos_name(e);
        if (node.category == 'B' || node.category == 'X' ||
            (!xfr_node(node.firstChild) && node.role == 'P' && is_preposition(pos)) ||
            bare_piece(n, pos)) {
            if (node.category == 'B' || bare_piece(n, pos))
                set_word_span(w, empty_span(w));
            return;
        }
        if (pos == "ar4")
            if (TransferWord* tw = xfr_word(w))
                tw->marks |= MARK_ARTICLE_SEEN;
        if (article_left_out(n, e)) {
            set_word_span(w, empty_span(w));
            return;
        }
        put(e.marks & 4 ? "「" : e.marks & 1 ? "『" : nullptr, -1);
        NameStyle style(pos.starts_with("nam"), unitStyle_);
        main_text(e, work);
        const char quote = quoted_sign(e, work.main);
        const char opening[2] = {quote, '\0'};
        put(opening, -1);
        // An alternative on an adjective is its own unit's text, already in
        // its final form.
        if (const TransferNode* p = xfr_node(node.parent); p && after_form_child(*p, node)) {
            int span = put(work.main, w);
            set_word_span(w, span < 0 ? empty_span(w) : span);
            return;
        }
        // The last predicate of a fallback ends the sentence: nothing follows
        // that a connective of its own could join.
        bool dangling = w == endWord_ && xfr_pieces();
        text_copy(work.join, JOIN_MAX + 1, e.joinText && !dangling ? e.joinText : "");
        work.control = is_control(work.join);
        const char* minus[32];
        int formCode = modifier_piece(n) ? FORM_ATTRIBUTIVE
                       : w == endWord_   ? r_->endForm
                                         : e.formCode;
        work.chosen =
            gen_particle_form(particle_node(n, e, minus), work.join, JOIN_MAX + 1, formCode);
        if (work.chosen < 0)
            work.chosen = formCode;
        work.type = e.conjType;
        work.form = work.chosen;
        if (work.type > 0 && work.form == FORM_ATTRIBUTIVE && std::strcmp(parent_join(n), "-") == 0)
            work.form = FORM_CONTINUATIVE;
        work.flags = e.equivFlags;
        // A verb that the dictionary gives denied (区別しない) keeps its
        // meaning when the predicate is itself denied or polite.
        if (e.wordClass == 0 && gen_denied_verb(work.main, &work.type))
            work.flags ^= EQUIV_NEGATION;
        int column = gen_conjugate(work.type, &work.form, &work.kept, work.flags, e.equivValue,
                                   work.main, work.second, work.join);
        work.piece = column >= 0 ? column : work.form;
        if (w == endWord_ && !*work.join && xfr_asked(n))
            drop_copula_before_ka(work);
        write_pieces(n, w, work,
                     quote || (pos.starts_with("unt") && after_number()) || solid_marker(e));
        put(quote ? "'" : nullptr, -1, 1);
        put(e.marks & 8 ? "」" : e.marks & 2 ? "』" : nullptr, -1);
    }

    // A sign alone that its source quotes ('/', `*', '..') keeps the quotes
    // in a technical document, as manual pages write it, when it is written
    // as it stands (a stop that became 。 is not): the opening quote, or 0.
    char quoted_sign(const ExportWord& e, std::string_view text) const {
        if (!(gen_style() & GEN_STYLE_TECHNICAL) || (e.marks & 0xF) || !r_->sourceText ||
            e.sourceStart == 0xFFFF || e.sourceStart == 0 || e.sourceLength == 0 || text.empty())
            return 0;
        for (char c : text)
            if (static_cast<unsigned char>(c) >= 0x80)
                return 0;
        const char* src = r_->sourceText + e.sourceStart;
        const size_t length = strnlen(src, e.sourceLength);
        const bool opened =
            (src[-1] == '\'' || src[-1] == '`') &&
            gen_is_boundary(std::string_view(r_->sourceText, e.sourceStart), e.sourceStart - 1u);
        if (length != e.sourceLength || src[length] != '\'' || !opened)
            return 0;
        for (size_t i = 0; i < length; ++i)
            if (static_cast<unsigned char>(src[i]) >= 0x80 ||
                std::isalnum(static_cast<unsigned char>(src[i])) || src[i] == ' ')
                return 0;
        return src[-1];
    }

    // A footnote marker that the source writes solid after a word
    // (documentation[1]) stays solid after its translation or name.
    bool solid_marker(const ExportWord& e) const {
        if (!r_->sourceText || e.sourceStart == 0xFFFF || e.sourceStart == 0)
            return false;
        const char* src = r_->sourceText + e.sourceStart;
        return src[0] == '[' && std::isdigit(static_cast<unsigned char>(src[1])) &&
               std::isalnum(static_cast<unsigned char>(src[-1]));
    }

    // A unit joins the number before it (10km); a short word read as a unit
    // after anything else is a name and keeps its blank (dpkg ls).
    bool after_number() const {
        std::string_view out(out_.text, size_t(out_.length));
        if (out.empty())
            return false;
        size_t last = gen_last_char(out);
        unsigned c = gen_code(out, last);
        return (c >= '0' && c <= '9') || (c >= 0x824F && c <= 0x8258);  // 0-9, full-width too
    }

    // The plain copula drops before the question's か (学生か, 好きか), where a
    // statement keeps である; the polite ですか stays.
    static void drop_copula_before_ka(Work& work) {
        constexpr std::string_view copula = "である";
        if ((gen_style() & GEN_STYLE_POLITE) || work.form != GEN_FORM_TERMINAL)
            return;
        char* text = *work.second ? work.second : work.main;
        std::string_view s(text);
        if (gen_ends_with(s, copula))
            text[s.size() - copula.size()] = '\0';
    }

    void write_pieces(int n, int w, Work& work, bool noBlank) {
        const TransferNode& node = *xfr_node(n);
        const TransferNode* partner = xfr_node(node.partner);
        int pw = partner ? partner->word : -1;
        ResultWord* rw = result_word(w);
        if (work.control) {
            set_word_span(w, empty_span(w));
        } else if (pw < 0) {
            char whole[MAIN_SIZE + GEN_TEXT_SIZE];
            size_t used = text_copy(whole, sizeof whole, work.main);
            text_copy(whole + used, sizeof whole - used, work.second);
            int span = put(whole, w, noBlank);
            set_word_span(w, span < 0 ? empty_span(w) : span);
            if (rw)
                rw->formCode = uint8_t(work.form);
            apply_form_bits(w, work.chosen);
        } else {
            int span = put(work.main, w, noBlank);
            set_word_span(w, span < 0 ? empty_span(w) : span);
            int second = put(work.second, pw);
            set_word_span(pw, second < 0 ? empty_span(pw) : second);
            if (rw) {
                rw->owner = uint16_t(node.partner);
                rw->formCode = uint8_t(work.piece);
            }
            if (ResultWord* prw = result_word(pw))
                prw->formCode = uint8_t(work.form);
            apply_form_bits(w, work.form);
        }
        if (rw)
            rw->keptForm = work.kept;
    }

    // --- Epilogue --------------------------------------------------------------
    void store_link_span(int link, int span) {
        if (link >= 0 && r_->links && link < r_->linkCount && span >= 0)
            r_->links[link].span = uint16_t(span);
    }

    int write_join(int n, const Work& work) {
        const TransferNode& node = *xfr_node(n);
        const TransferNode* marker = xfr_node(node.marker);
        int mw = marker && marker->word >= 0 ? marker->word : -1;
        if (work.control)
            return empty_span(mw);
        const ExportWord* me = mw >= 0 ? xfr_export_word(mw) : nullptr;
        const char* at =
            me && me->equivText && *me->equivText ? std::strstr(work.join, me->equivText) : nullptr;
        if (!at)
            return put(work.join, mw);
        std::string before(work.join, size_t(at - work.join));
        put(before.c_str(), -1);
        int span = put(me->equivText, mw);
        put(at + std::strlen(me->equivText), -1);
        return span;
    }

    void epilogue(int n, int d, int began, const Work* work, bool trailing, int trailSpan) {
        const TransferNode& node = *xfr_node(n);
        put(xbuf_text(node.closeText), -1);
        if (work && (work->main[0] || work->type > 0) &&
            !(trailing && std::strcmp(work->join, "の") == 0 &&
              gen_ends_with(std::string_view(out_.text, size_t(out_.length)), "る"))) {
            int span = write_join(n, *work);
            const ExportWord& e = *xfr_export_word(node.word);
            store_link_span(node.slotLink, span);
            store_link_span(e.equalLink, span);
            store_link_span(e.minusLink, span);
            if (span >= 0 && trailSpan >= 0) {
                r_->spans[span].tag = uint16_t(trailSpan | SPAN_TRAILING);
                r_->spans[trailSpan].tag = uint16_t(span | SPAN_STANDS_FOR);
            } else if (span >= 0) {
                r_->spans[span].tag = uint16_t(node.spanTag);
            }
        }
        put(gen_comma(n, d, began, work ? work->join : "",
                      std::string_view(out_.text, size_t(out_.length))),
            -1);
        const TransferNode* parent = xfr_node(node.parent);
        if (node.role2 == 'z' && n != 0 &&
            (xfr_node(node.nextSibling) || !parent || parent->role2 != 'z'))
            put("∥", -1);
    }

    SentenceResult* r_;
    GenText out_;
    int endWord_;
    uint32_t unitStyle_;  // the style the unit asked for, before the document's
    bool tooLong_ = false;
    int levels_ = 0;
};

// The sentence-final predicate word, or -1.
int final_predicate() {
    const TransferNode* root = xfr_node(0);
    int level = root ? root->firstChild : -1;
    for (int guard = 0; xfr_node(level) && guard < XFR_NODE_MAX; ++guard) {
        int n = level;
        while (xfr_node(xfr_node(n)->nextSibling))
            n = xfr_node(n)->nextSibling;
        if (const TransferNode* group = xfr_node(xfr_node(n)->refNode)) {
            int last = -1;
            for (int c = group->firstChild; xfr_node(c); c = xfr_node(c)->nextSibling)
                if (xfr_node(c)->category == xfr_node(n)->category)
                    last = c;
            if (last >= 0)
                n = last;
        }
        const TransferNode& node = *xfr_node(n);
        // A clause whose node holds a noun is that noun with its modifiers
        // (hex encoding): a modifier is no predicate (16進の, not 16進である).
        if (is_clause(node.category) && node.word >= 0 && node.category != 'z')
            return -1;
        if (is_clause(node.category) || (node.category == 'z' && node.word < 0)) {
            level = node.firstChild;
            continue;
        }
        if (node.word >= 0 && (in(node.category, "ACJ") || in(node.role, "VMG")))
            return node.word;
        return -1;
    }
    return -1;
}

// True when the text ends with a double-byte character other than a
// closing bracket: the predicate's form is then the sentence's last.
bool ends_in_predicate(std::string_view text) {
    if (text.empty())
        return false;
    size_t last = gen_last_char(text);
    if (text.size() - last != 2)
        return false;
    std::string_view c = text.substr(last);
    for (std::string_view close : {"」", "）", "》", "】", "］", "〕"})
        if (c == close)
            return false;
    return true;
}

}  // namespace

int gen_generate(SentenceResult* result, int unitFlags) {
    if (!result || !xfr_node(0))
        return ST_BAD_ARG;
    int e = final_predicate();
    uint32_t style = uint32_t(unitFlags);
    gen_set_style(eng_state().technicalDocument
                      ? (style & ~uint32_t(GEN_STYLE_KATAKANA_DOT)) | GEN_STYLE_TECHNICAL
                      : style);
    static char buffer[RESULT_OUTPUT_SIZE];
    result->endWord = int16_t(e);
    Walker walker(result, buffer, e, style);
    walker.walk(0, 0);
    walker.polite_stop();
    gen_complete_links(result, 0, e);
    for (int i = 0; result->spans && i < result->spanCount; ++i)
        result->spans[i].tag &= uint16_t(~SPAN_WORKING);
    if (walker.too_long())
        return ST_SENTENCE_TOO_LONG;
    if (result->outputText)
        std::memcpy(result->outputText, buffer, size_t(walker.length()) + 1);
    std::string_view text(buffer, size_t(walker.length()));
    const ResultWord* rw =
        e >= 0 && result->words && e < result->wordCount ? &result->words[e] : nullptr;
    if (rw && ends_in_predicate(text)) {
        result->endConj = uint8_t(rw->conjType | (rw->keptForm ? 0x80 : 0));
        result->endForm = rw->formCode;
        result->endFlags = rw->equivFlags;
        result->endValue = rw->equivValue;
    } else {
        result->endFlags = 0;
        result->endConj = 0;
        result->endForm = GEN_FORM_TERMINAL;
        result->endValue = 0;
    }
    return 0;
}
