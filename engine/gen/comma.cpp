// The comma rule of the generation walk: which constituents a "、" (or, between
// two main clauses, "。そして、") follows. The pieces of a unit that no phrase
// spanned stand side by side like main clauses but are fragments of one
// sentence: no "。そして、" joins them (the walk's "、" before each piece
// does).
#include <cstring>

#include "engine/gen/chars.h"
#include "engine/gen/walk_internal.h"
#include "engine/xfr/xfr.h"

namespace {

const char* const COMMA = "、";

int category(int n) {
    const TransferNode* node = xfr_node(n);
    return node ? node->category : 0;
}

bool in_set(int c, const char* set) {
    return c != 0 && std::strchr(set, c) != nullptr;
}

bool is_clause_kind(int c) {
    return c >= '1' && c <= '3';
}

bool has_child(int n, bool (*test)(const TransferNode&)) {
    for (int c = xfr_node(n)->firstChild; xfr_node(c); c = xfr_node(c)->nextSibling)
        if (test(*xfr_node(c)))
            return true;
    return false;
}

int words_under(int n, int limit) {
    const TransferNode* node = xfr_node(n);
    if (!node || limit <= 0)
        return 0;
    int count = node->word >= 0;
    for (int c = node->firstChild; xfr_node(c) && count <= limit; c = xfr_node(c)->nextSibling)
        count += words_under(c, limit - count);
    return count;
}

// The next sibling starts a clause-like constituent.
bool clause_follows(int next, const char* more) {
    int c = category(next);
    return is_clause_kind(c) || in_set(c, more);
}

// An adverb or a place that followed the subject in English and now stands
// before it (There was an earthquake last year: 去年大きい地震があった) was not
// set off.
// Their own words are compared: a walk of the subtrees could meet shared
// nodes again and again.
bool moved_before_subject(int n, int next) {
    const TransferWord* adverb = xfr_word(xfr_node(n)->word);
    const TransferWord* subject = category(next) == 'S' ? xfr_word(xfr_node(next)->word) : nullptr;
    return adverb && subject && adverb->sourceStart != 0xFFFF && subject->sourceStart != 0xFFFF &&
           adverb->sourceStart > subject->sourceStart;
}

const char* adverbial(int n) {
    const TransferNode& node = *xfr_node(n);
    if (clause_follows(node.nextSibling, "S5V8") && !moved_before_subject(n, node.nextSibling))
        return COMMA;
    const TransferNode* parent = xfr_node(node.parent);
    if (xfr_node(node.firstChild) && parent && parent->category == 'V' && parent->firstChild == n &&
        category(parent->parent) == '3')
        return COMMA;
    return nullptr;
}

const char* modifier_clause(int n) {
    const TransferNode& node = *xfr_node(n);
    const TransferNode* parent = xfr_node(node.parent);
    if (parent && parent->category == '$')
        parent = xfr_node(parent->parent);
    if (parent && parent->role2 == 'N' && !(parent->category >= '1' && parent->category <= '9'))
        return nullptr;
    if (!has_child(n,
                   [](const TransferNode& c) { return c.role == 'V' || in_set(c.category, "RC"); }))
        return nullptr;
    const ExportWord* w = node.word >= 0 ? xfr_export_word(node.word) : nullptr;
    if (w && ((w->textBase && std::strcmp(w->textBase, "such") == 0) ||
              std::strncmp(w->posName, "avt", 3) == 0))
        return nullptr;
    return COMMA;
}

// Conjuncts that each take も (both ... and: 母も父も).
bool focused_conjuncts(int n) {
    for (int c = xfr_node(n)->firstChild; xfr_node(c); c = xfr_node(c)->nextSibling) {
        const char* particle = xfr_node(c)->particle >= 0 ? pool_text(xfr_node(c)->particle) : "";
        if (xfr_node(c)->category == '*' && particle && std::strcmp(particle, "も") == 0)
            return true;
    }
    return false;
}

// The join of a node that stands for a group: its last conjunct took it
// over (ジョンとメアリーのどちらが).
const char* group_join(const TransferNode& node) {
    const TransferNode* group = xfr_node(node.refNode);
    const char* join = "";
    for (int c = group ? group->firstChild : -1; xfr_node(c); c = xfr_node(c)->nextSibling) {
        const TransferNode& k = *xfr_node(c);
        const ExportWord* w = k.word >= 0 ? xfr_export_word(k.word) : nullptr;
        if (w && !in_set(k.category, "&,"))
            join = w->joinText ? w->joinText : "";
    }
    return join;
}

// A topic takes its comma where a translator sets it off: when it is long
// itself, when the rest of its clause is long, or when that rest holds a
// clause of its own and is not short (私は、KCCの援助が役に立っていることを
// 知った). A short sentence keeps its topic bare: 私は学生である, 彼は駅まで
// 歩いた. Lengths count the words of the transfer tree below each node (a
// phrase read as one word counts once).
bool weighty_topic(int n, int p) {
    const int kLongTopic = 6, kLongRest = 9, kRestWithClause = 5;
    int topic = words_under(n, kLongTopic);
    int rest = words_under(p, kLongRest + kLongTopic) - topic;
    if (topic >= kLongTopic || rest >= kLongRest)
        return true;
    for (int c = xfr_node(p)->firstChild; xfr_node(c); c = xfr_node(c)->nextSibling)
        if (c != n && in_set(xfr_node(c)->category, "3456") && rest >= kRestWithClause)
            return true;
    return false;
}

// The topic of a main clause; a subject with が (誰がこの本を書いたか) is no
// topic, nor is one with the focus も (彼も来た), one that ends in its own も
// without a particle (誰も答えを) or conjuncts that take it (母も父も働く).
const char* subject(int n, int d, int began, const char* join, std::string_view output) {
    const TransferNode& node = *xfr_node(n);
    const TransferNode* parent = xfr_node(node.parent);
    if (!*join && node.word < 0)
        join = group_join(node);
    if (d != 1 || !parent || parent->category != 'V' || in_set(category(parent->parent), "%D") ||
        std::strncmp(join, "が", std::strlen("が")) == 0 || std::strcmp(join, "も") == 0)
        return nullptr;
    const ExportWord* w = node.word >= 0 ? xfr_export_word(node.word) : nullptr;
    if (!*join &&
        ((w && w->equivText && gen_ends_with(w->equivText, "も")) || focused_conjuncts(n)))
        return nullptr;
    bool wanted = (began == 0 || parent->firstChild == n || xfr_node(node.firstChild)) &&
                  weighty_topic(n, node.parent);
    bool afterComma = began >= 2 && output.size() >= size_t(began) &&
                      output.substr(size_t(began) - 2, 2) == COMMA;
    return wanted && !afterComma ? COMMA : nullptr;
}

}  // namespace

const char* gen_comma(int n, int d, int began, const char* join, std::string_view output) {
    const TransferNode* np = xfr_node(n);
    if (!np)
        return nullptr;
    const TransferNode& node = *np;
    const TransferNode* parent = xfr_node(node.parent);
    bool children = xfr_node(node.firstChild) != nullptr;
    bool next = xfr_node(node.nextSibling) != nullptr;
    switch (node.category) {
        case '1':
            return category(node.nextSibling) == '1' && !xfr_pieces() ? "。そして、" : nullptr;
        case '3':  // an adverbial clause before the main clause: 雨が降れば、
            return next && category(node.nextSibling) != ',' ? COMMA : nullptr;
        case '4':
            return d == 1 ? COMMA : nullptr;
        case '5':
            return next && children && (node.formFlags & 0x4) ? COMMA : nullptr;
        case '8':
            return modifier_clause(n);
        case '?':
            return node.role2 == 'I' ? COMMA : nullptr;
        case 'E':
            if (d == 1 && !*join && node.role2 == 'N' && parent && parent->role == 'V')
                return COMMA;
            return adverbial(n);
        case 'D':
        case 'H':
        case 'I':
            return adverbial(n);
        case 'M':
            return !parent || (parent->role != 'C' && children && next) ? COMMA : nullptr;
        case 'O':
            if (node.role != 'K' || !xfr_node(node.marker) || !next || !parent ||
                !(in_set(parent->category, "VMG") || is_clause_kind(parent->category)))
                return nullptr;
            if (moved_before_subject(n, node.nextSibling))
                return nullptr;
            return clause_follows(node.nextSibling, "S5V") || words_under(n, 5) > 4 ? COMMA
                                                                                    : nullptr;
        case 'S':
            return subject(n, d, began, join, output);
        case 'V':
            return is_clause_kind(category(node.nextSibling)) ? COMMA : nullptr;
        default:
            return nullptr;
    }
}
