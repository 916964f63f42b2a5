// A one-line text dump of a transfer subtree, for tests and diagnosis.
#include <cstdio>
#include <cstring>

#include "engine/xfr/xfr_internal.h"

namespace {

struct Writer {
    char* out;
    int size;
    int used = 0;

    void put(const char* text) {
        // One byte stays reserved for the terminator: with size 4, "abcdef" is stored as "abc",
        // used stops at 3 and later calls add nothing.
        for (; *text && used + 1 < size; ++text)
            out[used++] = *text;
        out[used] = 0;
    }
    void put_char(char c) {
        // A zero character makes an empty string, so it adds nothing to the dump.
        char text[2] = {c, 0};
        put(text);
    }
};

void dump(Writer& w, int n, int depth) {
    XfrState& g = xfr_state();
    // The depth limit ends the recursion even if child links form a cycle.
    if (!xfr_valid(n) || depth > XFR_NODE_MAX)
        return;
    const TransferNode& node = g.nodes[n];
    w.put_char(char(node.category));
    // One set role prints both, so the other may show as '?'.
    if (node.role != '?' || node.role2 != '?') {
        w.put_char('/');
        w.put_char(char(node.role));
        w.put_char(char(node.role2));
    }
    // The reference is printed only when no word is found.
    if (const TransferWord* word = node.word >= 0 ? xfr_word(node.word) : nullptr) {
        w.put("=");
        w.put(word->equivText ? word->equivText : "");
    } else if (node_ref(n) != XFR_NONE) {
        char ref[8];
        std::snprintf(ref, sizeof ref, "@%d", node_ref(n));
        w.put(ref);
    }
    if (const char* pre = xbuf_text(node.preText)) {
        w.put("<");
        w.put(pre);
        w.put(">");
    }
    if (const char* close = xbuf_text(node.closeText)) {
        w.put("</");
        w.put(close);
        w.put(">");
    }
    if (const char* particle = pool_text(node.particle)) {
        w.put("+");
        w.put(particle);
    }
    if (!xfr_valid(node.firstChild))
        return;
    w.put("(");
    int shown = 0;
    // The shown count ends the loop even if sibling links form a cycle.
    for (int c = node.firstChild; xfr_valid(c) && shown < XFR_NODE_MAX;
         c = g.nodes[c].nextSibling) {
        if (shown++ > 0)
            w.put(" ");
        dump(w, c, depth + 1);
    }
    w.put(")");
}

}  // namespace

void xfr_dump(int n, char* out, int size) {
    if (!out || size <= 0)
        return;
    Writer w{out, size};
    // An invalid n therefore leaves an empty string.
    out[0] = 0;
    dump(w, n, 0);
}
