// The transfer areas, the text stores, and the word, node and flag
// utilities every pass uses.
#include <cstring>

#include "dict/entry/codes.h"
#include "engine/stages/arena.h"
#include "engine/stages/services.h"
#include "engine/xfr/xfr_internal.h"
#include "platform/status.h"

// Keeps a tree of nodes as index links in fixed arrays, beside a table of the words the nodes
// point at and append-only text stores. All state sits in this one object, and nodes and words are
// handed out by counting up, so an unlinked node keeps its slot. Until xfr_init succeeds the
// counts are zero and the creating functions return XFR_NONE or -1. A new node hangs nowhere until
// node_insert places it. Flag and position lookups go down from a node and may jump through a word
// field of -m into another group, so they carry a depth.
XfrState xfr_state_storage;

namespace {

XfrState& g = xfr_state_storage;

// The two masks are exact complements, so push_down loses no bit when it splits a value between
// them. With bits 0x18, each conjunct gets 0x08 and the last one gets 0x10 as well.
constexpr uint32_t GROUP_MASK_EARLY = 0xB7CFFFE8;  // bits every conjunct receives
constexpr uint32_t GROUP_MASK_LAST = 0x48300017;   // bits only the last conjunct receives
constexpr int DEPTH_MAX = XFR_NODE_MAX;            // bounds the walks over -m references

// Links start as XFR_NONE and text offsets as -1, because zero would name node 0 or the text at
// offset 0. The node's own index goes into spanTag.
TransferNode empty_node(int category, int index) {
    TransferNode n{};
    n.parent = n.nextSibling = n.firstChild = n.word = XFR_NONE;
    n.category = uint8_t(category);
    n.role = n.role2 = '?';
    n.particle = n.slotText = n.slotText2 = n.slotLink = n.slotLink2 = n.refNode = -1;
    n.marker = n.partner = XFR_NONE;
    n.preText = n.closeText = n.trailText = n.trailSpan = -1;
    n.spanTag = int16_t(index);
    return n;
}

// Calls f on every child of m whose category is category; the last such child.
template <class F>
int each_child_of(int m, int category, F f) {
    int last = XFR_NONE;
    for (int c = g.nodes[m].firstChild; xfr_valid(c); c = g.nodes[c].nextSibling)
        if (g.nodes[c].category == category) {
            // The sibling link is read after f returns, so f must not unlink or move c.
            f(c);
            last = c;
        }
    return last;
}

int last_child_of(int m, int category) {
    return each_child_of(m, category, [](int) {});
}

// Recurses until it reaches nodes with a real word and merges the bits there; group nodes on the
// way keep their own formFlags unchanged.
void push_down(int n, uint32_t bits, int depth) {
    if (!xfr_valid(n) || depth > DEPTH_MAX)
        return;
    TransferNode& node = g.nodes[n];
    if (node.word >= 0) {
        if (TransferWord* w = xfr_word(node.word))
            w->equivFlags = rec_merge_flags(w->equivFlags, bits);
        return;
    }
    // A node without a word is itself the group and its conjuncts are its '*' children. A node
    // with word -7 and category 'S' uses the 'S' children of node 7 instead of its own.
    int m = node.word == XFR_NONE ? n : -node.word;
    int category = node.word == XFR_NONE ? '*' : node.category;
    if (!xfr_valid(m))
        return;
    // The last conjunct is visited here too, so together with the call below it ends up with the
    // full set of bits.
    int last = each_child_of(m, category,
                             [&](int c) { push_down(c, bits & GROUP_MASK_EARLY, depth + 1); });
    if (xfr_valid(last))
        push_down(last, bits & GROUP_MASK_LAST, depth + 1);
}

// Takes the same route as push_down but without the masks: the bits are removed from every
// conjunct, not just from the last.
void clear_down(int n, uint32_t bits, int depth) {
    if (!xfr_valid(n) || depth > DEPTH_MAX)
        return;
    TransferNode& node = g.nodes[n];
    if (node.word >= 0) {
        if (TransferWord* w = xfr_word(node.word))
            w->equivFlags &= ~bits;
        return;
    }
    int m = node.word == XFR_NONE ? n : -node.word;
    if (xfr_valid(m))
        each_child_of(m, node.word == XFR_NONE ? '*' : node.category,
                      [&](int c) { clear_down(c, bits, depth + 1); });
}

uint32_t flags_at(int n, int depth) {
    if (!xfr_valid(n) || depth > DEPTH_MAX)
        return 0;
    const TransferNode& node = g.nodes[n];
    if (node.word >= 0) {
        const TransferWord* w = xfr_word(node.word);
        return w ? w->equivFlags : 0;
    }
    int m = node.word == XFR_NONE ? n : -node.word;
    if (!xfr_valid(m))
        return 0;
    // The last conjunct answers for the group, since it is the one to which push_down gives both
    // halves of the bits.
    int last = last_child_of(m, node.word == XFR_NONE ? '*' : node.category);
    return xfr_valid(last) ? flags_at(last, depth + 1) : 0;
}

void merge_node(int n, uint32_t bits, int depth) {
    if (!xfr_valid(n) || depth > DEPTH_MAX)
        return;
    TransferNode& node = g.nodes[n];
    // For a reference, the matching children of the group are merged as nodes, so their formFlags
    // change too. A node with no word instead sends the bits to the words of its '*' children.
    int m = node_ref(n);
    if (m != XFR_NONE)
        each_child_of(m, node.category, [&](int c) { merge_node(c, bits, depth + 1); });
    else if (node.word == XFR_NONE)
        push_down(n, bits, depth + 1);
    node.formFlags = rec_merge_flags2(node.formFlags, bits);
}

int first_start(int n, int depth) {
    if (!xfr_valid(n) || depth > DEPTH_MAX)
        return 0xFFFF;
    const TransferNode& node = g.nodes[n];
    // 0xFFFF means no position and is also the sourceStart of inserted words, so these never lower
    // the minimum. A subtree with starts 0xFFFF, 12 and 5 gives 5.
    int best = 0xFFFF;
    if (const TransferWord* w = node.word >= 0 ? xfr_word(node.word) : nullptr)
        best = w->sourceStart;
    else if (node_ref(n) != XFR_NONE)
        best = first_start(node_ref(n), depth + 1);
    for (int c = node.firstChild; xfr_valid(c); c = g.nodes[c].nextSibling) {
        int s = first_start(c, depth + 1);
        if (s < best)
            best = s;
    }
    return best;
}

int append_text(char* store, int* fill, int capacity, const char* text) {
    size_t length = std::strlen(text);
    // The extra byte is the NUL. On overflow neither the store nor the fill changes, so a shorter
    // text may still fit later.
    if (size_t(*fill) + length + 1 > size_t(capacity))
        return -1;
    int offset = *fill;
    std::memcpy(store + offset, text, length + 1);
    *fill += int(length) + 1;
    return offset;
}

}  // namespace

int xfr_init() {
    // The parser's set-up resets arena 1 and carves its areas first; the
    // transfer areas follow them.
    WorkArena* arena = tag_arena(1);
    g.nodes = arena ? arena_alloc_array<TransferNode>(arena, XFR_NODE_MAX) : nullptr;
    g.words = arena ? arena_alloc_array<TransferWord>(arena, XFR_WORD_MAX) : nullptr;
    g.copy = arena ? arena_alloc_array<ExportWord>(arena, XFR_WORD_MAX) : nullptr;
    g.buffer = arena ? arena_alloc_array<char>(arena, XFR_BUFFER_SIZE) : nullptr;
    g.nodeCount = g.wordCount = g.bufferFill = g.poolFill = 0;
    // One failed area drops all four. With the counts at zero, xfr_valid and xfr_word then reject
    // every index, so the null arrays are not read through them.
    if (!g.nodes || !g.words || !g.copy || !g.buffer) {
        g.nodes = nullptr;
        g.words = nullptr;
        g.copy = nullptr;
        g.buffer = nullptr;
        g.bufferCapacity = 0;
        return ST_NO_MEMORY;
    }
    g.bufferCapacity = XFR_BUFFER_SIZE;
    g.buffer[0] = 0;
    return 0;
}

TransferNode* xfr_node(int n) {
    return xfr_valid(n) ? &g.nodes[n] : nullptr;
}
TransferWord* xfr_word(int w) {
    return w >= 0 && w < g.wordCount ? &g.words[w] : nullptr;
}
const ExportWord* xfr_export_word(int w) {
    return w >= 0 && w < g.wordCount ? &g.copy[w] : nullptr;
}
int xfr_node_count() {
    return g.nodeCount;
}
int xfr_word_count() {
    return g.wordCount;
}
int xfr_unit_flags() {
    return g.unitFlags;
}
bool xfr_pieces() {
    return g.pieces;
}
ParseArgument* xfr_arguments(int* count) {
    *count = g.argCount;
    return g.args;
}

// --- Texts -------------------------------------------------------------------
int pool_add(const char* text) {
    return append_text(g.pool, &g.poolFill, XFR_POOL_SIZE, text ? text : "");
}
// An offset of -1 from a failed pool_add gives null here.
const char* pool_text(int offset) {
    return offset >= 0 && offset < g.poolFill ? g.pool + offset : nullptr;
}
// Only the fill is reset, so offsets still held by nodes give null until new texts grow past them,
// and then read the new contents.
void pool_reset() {
    g.poolFill = 0;
}
// With a capacity of 4098 the limit passed on is 4097, so an empty buffer takes at most 4096
// characters plus the NUL.
int xbuf_add(const char* text) {
    if (!g.buffer)
        return -1;
    // The text and its NUL must stay below the capacity.
    return append_text(g.buffer, &g.bufferFill, g.bufferCapacity - 1, text ? text : "");
}
const char* xbuf_text(int offset) {
    return g.buffer && offset >= 0 && offset < g.bufferFill ? g.buffer + offset : nullptr;
}
int extra_add(SentenceResult* result, const char* text) {
    if (!result->extra)
        return -1;
    int fill = result->extraCount;
    int offset = append_text(result->extra, &fill, result->extraCapacity - 1, text ? text : "");
    if (offset >= 0)
        result->extraCount = uint16_t(fill);
    return offset;
}

// --- Words -------------------------------------------------------------------
int word_new(const char* text, int typeLetter) {
    if (!g.words || g.wordCount >= XFR_WORD_MAX)
        return XFR_NONE;
    TransferWord w{};
    if (text) {
        int offset = xbuf_add(text);
        // If the buffer is full the word is still created, with a null text, so the returned index
        // does not prove that the text was stored.
        w.equivText = offset >= 0 ? g.buffer + offset : nullptr;
    }
    int type = rec_conj_type_of_letter(typeLetter);
    w.conjType = uint8_t(type > 0 ? type : 0);
    w.dictKind = XFR_INSERTED_KIND;
    w.sourceStart = w.sourceLength = w.argList = w.owner = 0xFFFF;
    g.words[g.wordCount] = w;
    return g.wordCount++;
}

// The copy is shallow: it shares the text and record pointers with the original and keeps its
// owner and argList. Its flags can then change independently.
int word_copy(int w) {
    if (!xfr_word(w) || g.wordCount >= XFR_WORD_MAX)
        return XFR_NONE;
    g.words[g.wordCount] = g.words[w];
    return g.wordCount++;
}

int node_set_word(int n, const char* text, int typeLetter) {
    if (!xfr_valid(n))
        return XFR_NONE;
    int w = word_new(text, typeLetter);
    // When the table is full the node keeps its old word. A replaced word stays in the table.
    if (w != XFR_NONE)
        g.nodes[n].word = int16_t(w);
    return w;
}

void word_merge_flags(int to, int from) {
    TransferWord* t = xfr_word(to);
    const TransferWord* f = xfr_word(from);
    if (!t || !f)
        return;
    t->equivFlags = rec_merge_flags(t->equivFlags, f->equivFlags);
    // equivValue belongs to the flag field, so it is taken over only when the source sets that
    // field; otherwise the target's value stays.
    if (f->equivFlags & REC_FLAG_FIELD)
        t->equivValue = f->equivValue;
    t->marks |= f->marks;
}

// --- Nodes -------------------------------------------------------------------
int node_new(int category) {
    if (!g.nodes || g.nodeCount >= XFR_NODE_MAX)
        return XFR_NONE;
    g.nodes[g.nodeCount] = empty_node(category, g.nodeCount);
    return g.nodeCount++;
}

// Children are not cloned, and the clone comes out unlinked. It shares the word index, so flags
// pushed to one show on both; word_copy gives it a separate word.
int node_clone(int n) {
    if (!xfr_valid(n))
        return XFR_NONE;
    int c = node_new(g.nodes[n].category);
    if (c == XFR_NONE)
        return c;
    g.nodes[c] = g.nodes[n];
    g.nodes[c].parent = g.nodes[c].nextSibling = g.nodes[c].firstChild = XFR_NONE;
    g.nodes[c].spanTag = int16_t(c);
    return c;
}

int node_child(int n, int category) {
    return xfr_valid(n) ? node_next_of(g.nodes[n].firstChild, category) : XFR_NONE;
}

int node_last_child(int n) {
    if (!xfr_valid(n))
        return XFR_NONE;
    int last = XFR_NONE;
    for (int c = g.nodes[n].firstChild; xfr_valid(c); c = g.nodes[c].nextSibling)
        last = c;
    return last;
}

// Siblings are linked forward only, so this walks from the parent's first child. A first child or
// a node without a parent gives XFR_NONE.
int node_prev_sibling(int n) {
    if (!xfr_valid(n) || !xfr_valid(g.nodes[n].parent))
        return XFR_NONE;
    int prev = XFR_NONE;
    for (int c = g.nodes[g.nodes[n].parent].firstChild; xfr_valid(c) && c != n;
         c = g.nodes[c].nextSibling)
        prev = c;
    return prev;
}

// The search starts at n itself; to find a later match, pass the nextSibling of the last hit.
int node_next_of(int n, int category) {
    for (int c = n; xfr_valid(c); c = g.nodes[c].nextSibling)
        if (g.nodes[c].category == category)
            return c;
    return XFR_NONE;
}

// Skips '*' and '$' ancestors, so a node under '*' under 'O' gets the 'O' node.
int node_governor(int n) {
    int depth = 0;
    for (int a = xfr_valid(n) ? g.nodes[n].parent : XFR_NONE; xfr_valid(a) && depth <= DEPTH_MAX;
         a = g.nodes[a].parent, ++depth)
        if (g.nodes[a].category != '*' && g.nodes[a].category != '$')
            return a;
    return XFR_NONE;
}

int node_first_word_start(int n) {
    return first_start(n, 0);
}

int node_ref(int n) {
    if (!xfr_valid(n))
        return XFR_NONE;
    int word = g.nodes[n].word;
    // Word 0 is a word index, so node 0 can never be the group referred to.
    return word < 0 && word != XFR_NONE && xfr_valid(-word) ? -word : XFR_NONE;
}

// The node must be unlinked first: only its new links are written, and a former parent's chain
// would still lead to it. Its children move along with it.
void node_insert(int n, int parent, int after) {
    if (!xfr_valid(n) || !xfr_valid(parent) || n == parent)
        return;
    TransferNode& p = g.nodes[parent];
    // XFR_LAST is 512, one above the highest node index, so it cannot be mistaken for a sibling.
    // Without children this yields XFR_NONE and the node becomes the first child.
    if (after == XFR_LAST)
        after = node_last_child(parent);
    else if (after != XFR_NONE && (!xfr_valid(after) || g.nodes[after].parent != parent))
        return;
    g.nodes[n].parent = int16_t(parent);
    if (after == XFR_NONE) {
        g.nodes[n].nextSibling = p.firstChild;
        p.firstChild = int16_t(n);
    } else {
        g.nodes[n].nextSibling = g.nodes[after].nextSibling;
        g.nodes[after].nextSibling = int16_t(n);
    }
}

void node_unlink(int n) {
    if (!xfr_valid(n))
        return;
    TransferNode& node = g.nodes[n];
    if (xfr_valid(node.parent)) {
        TransferNode& p = g.nodes[node.parent];
        if (p.firstChild == n) {
            p.firstChild = node.nextSibling;
        } else {
            // The previous sibling is found through node.parent, so the parent link may be cleared
            // only after the chain is closed.
            int prev = node_prev_sibling(n);
            if (xfr_valid(prev))
                g.nodes[prev].nextSibling = node.nextSibling;
        }
    }
    node.parent = node.nextSibling = XFR_NONE;
}

// Puts the children where n stood, in their order: P(A n(x y) B) becomes P(A x y B). A node
// without a parent is left as it is.
void node_dissolve(int n) {
    if (!xfr_valid(n) || !xfr_valid(g.nodes[n].parent))
        return;
    int parent = g.nodes[n].parent;
    int after = node_prev_sibling(n);
    node_unlink(n);
    int c = g.nodes[n].firstChild;
    g.nodes[n].firstChild = XFR_NONE;
    while (xfr_valid(c)) {
        // node_insert overwrites nextSibling, so the next child must be read first.
        int next = g.nodes[c].nextSibling;
        node_insert(c, parent, after);
        after = c;
        c = next;
    }
}

void node_merge_into(int n, int target) {
    if (!xfr_valid(n) || !xfr_valid(target) || n == target)
        return;
    // Argument entries name nodes by index, so those filled by n must be moved to the target
    // before n leaves the tree.
    for (int i = 0; i < g.argCount; ++i)
        if (g.args[i].filler == n)
            g.args[i].filler = uint16_t(target);
    g.nodes[target].formFlags = rec_merge_flags2(g.nodes[target].formFlags, g.nodes[n].formFlags);
    // The children of n go to n's parent, not under the target.
    node_dissolve(n);
}

int node_well_formed(int n) {
    if (!xfr_valid(n))
        return -1;
    // Each node may be met once: a second meeting is a cycle or a shared child.
    bool seen[XFR_NODE_MAX] = {};
    // Each node is pushed at most once, so XFR_NODE_MAX entries are enough.
    int stack[XFR_NODE_MAX];
    int top = 0;
    stack[top++] = n;
    seen[n] = true;
    while (top > 0) {
        int p = stack[--top];
        // A chain ends with the empty link of the tree or of the exported tree.
        for (int c = g.nodes[p].firstChild; c != XFR_NONE && c != -1; c = g.nodes[c].nextSibling) {
            // The range test comes first because c then indexes seen and the node array.
            if (!xfr_valid(c) || seen[c] || g.nodes[c].parent != p)
                return -1;
            seen[c] = true;
            stack[top++] = c;
        }
    }
    return 0;
}

// --- Flags -------------------------------------------------------------------
void flags_push_down(int n, uint32_t bits) {
    push_down(n, bits, 0);
}
void flags_clear_down(int n, uint32_t bits) {
    clear_down(n, bits, 0);
}
uint32_t flags_of(int n) {
    return flags_at(n, 0);
}
// Unlike flags_push_down, this leaves the word of a plain node alone and changes only the node's
// formFlags.
void flags_merge_node(int n, uint32_t bits) {
    merge_node(n, bits, 0);
}
