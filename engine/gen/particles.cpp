// The particle builder: a focus text is gathered from the word's frame
// texts and flags, then joined to the particle text by the operator tables.
#include "engine/gen/particles.h"

#include <cstring>
#include <string>
#include <string_view>

#include "engine/gen/chars.h"
#include "platform/status.h"

namespace {

constexpr const char* CASE_PARTICLES[] = {"は", "が", "を", "に", "の"};
constexpr const char* FOCUS_PARTICLES[] = {"でも", "も",   "しか",       "か",
                                           "とも", "だけ", "だけでなく", "さえ"};
constexpr int NO_FOCUS = 8;
constexpr const char* KEPT_PARTICLES[] = {"も", "と", "か"};

struct FocusFlag {
    uint32_t bits;
    int focus;
};
constexpr FocusFlag FOCUS_FLAGS[] = {
    {0x2000200, 6}, {0x10200, 6}, {0x2000000, 5}, {0x4000000, 1}, {0x8, 7}};

// Operators: '=' replaces the stretch by the new text, '+' inserts it right
// after the stretch, '-' right before it, '|' at the start, '*' not at all.
// Focus after focus: row the new focus (8 none), column the focus the focus
// text ends with (8 none).
constexpr const char* FOCUS_AFTER_FOCUS[] = {
    "===+++*++", "*==+*+*++", "**=+++*-+", "---=--*--", "-=-+=-*--",
    "---++=*-+", "=========", "--++++*=+", "---++-*-+",
};
// Focus text joined to the particle text: row the focus the focus text ends
// with; column the case particle (0-4), none (5) or kept particle (6-8).
constexpr const char* FOCUS_WITH_PARTICLE[] = {
    "===+-+=--", "===+-+=--", "===+-+=--", "=||||||||",
    "===|||=||", "|||||----", "========-", "===+-+---",
};
constexpr int COLUMN_NONE = 5;

int focus_of(std::string_view text) {
    for (int i = 0; i < NO_FOCUS; ++i) {
        if (text == FOCUS_PARTICLES[i])
            return i;
    }
    return NO_FOCUS;
}

bool is_case_particle(std::string_view text) {
    for (const char* p : CASE_PARTICLES) {
        if (text == p)
            return true;
    }
    return false;
}

// The text with `piece` placed by the operator around the stretch [at, at + n).
void apply(char op, std::string& text, size_t at, size_t n, std::string_view piece) {
    switch (op) {
        case '=':
            text.replace(at, n, piece);
            break;
        case '+':
            text.insert(at + n, piece);
            break;
        case '-':
            text.insert(at, piece);
            break;
        case '|':
            text.insert(0, piece);
            break;
        default:
            break;
    }
}

// The focus text and the focus it ends with.
struct Focus {
    std::string text;
    int current = NO_FOCUS;

    // The focus particle the text ends with is the stretch; with none, the
    // empty stretch at the end.
    void join(std::string_view piece) {
        int next = focus_of(piece);
        size_t n = current == NO_FOCUS ? 0 : std::strlen(FOCUS_PARTICLES[current]);
        apply(FOCUS_AFTER_FOCUS[next][current], text, text.size() - n, n, piece);
        if (gen_ends_with(text, piece))
            current = next;
    }
};

// The particle found in the join text: its column and stretch.
struct Found {
    int column;
    size_t at, length;
};

Found find_particle(const std::string& j, bool kept) {
    for (int i = 0; i < 5; ++i) {
        size_t n = std::strlen(CASE_PARTICLES[i]);
        if (gen_ends_with(j, CASE_PARTICLES[i]))
            return {i, j.size() - n, n};
    }
    for (int i = 0; i < 4; ++i) {
        size_t n = std::strlen(CASE_PARTICLES[i]);
        if (j.starts_with(CASE_PARTICLES[i]))
            return {i, 0, n};
    }
    if (kept) {
        for (int i = 0; i < 3; ++i) {
            if (j == KEPT_PARTICLES[i])
                return {6 + i, 0, j.size()};
        }
    }
    return {COLUMN_NONE, j.size(), 0};
}

void negate(std::string& j) {
    struct Row {
        const char* tail;
        const char* by;
    };
    constexpr Row ROWS[] = {{"にして", "にしないで"}, {"して", "さないで"}, {"な", "でない"},
                            {"の", "でない"},         {"する", "しない"},   {"である", "でない"}};
    for (const Row& r : ROWS) {
        if (gen_ends_with(j, r.tail)) {
            j.replace(j.size() - std::strlen(r.tail), std::strlen(r.tail), r.by);
            return;
        }
    }
    for (size_t at = j.find("である"); at != std::string::npos; at = j.find("である", at + 1)) {
        if (gen_is_boundary(j, at)) {
            j.replace(at, 6, "でない");
            return;
        }
    }
    if (j.empty())
        j = "でない";
    else
        j.insert(0, "以外");
}

bool is_parent_clause(const GenParticleNode& n, const char* categories) {
    return n.parentCategory && std::strchr(categories, n.parentCategory) && n.parentRole2 == 'V';
}

// The text the word's '=' frame text and marks give.
std::string frame_text(const GenParticleNode& n) {
    bool dashParent = n.parentJoin && std::strcmp(n.parentJoin, "-") == 0;
    std::string equal = n.equalText ? n.equalText : "";
    if (n.marks & 0x800) {
        if (n.category == 'T' && dashParent)
            return "に";
        if (n.role == 'S' && is_parent_clause(n, "SNOQG"))
            return "";
        return equal;
    }
    if (n.marks & 0x600) {
        if (n.category == 'T' || n.category == 'A')
            return dashParent ? "に" : "の";
        if ((n.role == 'S' && is_parent_clause(n, "OG")) || n.markerIsOf)
            return equal;
        return "のもの";
    }
    return equal;
}

}  // namespace

int gen_particle_form(const GenParticleNode& n, char* join, int size, int form) {
    std::string j = join;
    std::string kept;
    for (const char* p : KEPT_PARTICLES) {
        if (j == p)
            kept = p;
    }
    if (!kept.empty())
        j.clear();
    Focus f;
    if (n.conjType == 0) {
        for (int i = 0; i < n.childCount; ++i) {
            const char* minus = n.childMinusTexts[i];
            if (minus && focus_of(minus) != NO_FOCUS)
                f.join(minus);
        }
        if (n.equalText || (n.marks & 0x600)) {
            std::string t = frame_text(n);
            if (is_case_particle(t))
                j = t;
            else if (!t.empty())
                f.join(t);
        }
        for (const FocusFlag& row : FOCUS_FLAGS) {
            if ((n.flags & row.bits) == row.bits) {
                f.join(FOCUS_PARTICLES[row.focus]);
                break;
            }
        }
    }
    if (!kept.empty())
        j = kept;
    if (!f.text.empty()) {
        Found p = find_particle(j, !kept.empty());
        char op = f.current == NO_FOCUS ? '-' : FOCUS_WITH_PARTICLE[f.current][p.column];
        apply(op, j, p.at, p.length, f.text);
        if (op != '*' && j.starts_with(f.text))
            form = 0;
    }
    if (n.flags == 0x200 && n.conjType == 0) {
        if (n.listedNegation)
            j += "でなく";
        else
            negate(j);
    }
    if (int(j.size()) >= size)
        return ST_CAPACITY;
    std::memcpy(join, j.c_str(), j.size() + 1);
    return form;
}
