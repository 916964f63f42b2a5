// The category tree lives in one static area of nodes, the root first; the
// links in 64 static entries over one shared array of item codes. Both are
// refilled by the next load.
#include "engine/sem/sem.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dict/pos/cname.h"
#include "platform/fs/path.h"
#include "platform/status.h"

namespace {

struct Link {
    uint16_t code;
    uint16_t count;
    const uint16_t* items;
};

struct Tables {
    CategoryNode nodes[SEM_NODE_ENTRIES];
    int used;  // nodes[0] is the root
    Link links[SEM_LINK_MAX];
    int linkCount;
    uint16_t items[SEM_LINK_ITEM_MAX];
    int itemCount;
    SemCodes codes;
};
Tables g{{}, 1, {}, 0, {}, 0, {}};

// The lines of a file of the programs, each without its line end (LF, or CR
// LF). ST_FILE_OPEN, or ST_FILE_FORMAT for a line over SEM_LINE_MAX bytes.
int readLines(const std::string& path, std::vector<std::string>& lines) {
    std::string native;
    if (path_resolve(path, native) != ST_OK)
        return ST_FILE_OPEN;
    std::ifstream in(native, std::ios::binary);
    if (!in)
        return ST_FILE_OPEN;
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return ST_FILE_OPEN;
    for (size_t pos = 0; pos < all.size();) {
        size_t nl = all.find('\n', pos);
        size_t end = nl == std::string::npos ? all.size() : nl + 1;
        if (end - pos > size_t(SEM_LINE_MAX))
            return ST_FILE_FORMAT;
        size_t cut = nl == std::string::npos ? end : nl;
        if (cut > pos && nl != std::string::npos && all[cut - 1] == '\r')
            --cut;
        lines.push_back(all.substr(pos, cut - pos));
        pos = end;
    }
    return ST_OK;
}

// A line "NAME" + separator + "ITEM/ITEM...": the name is letters and digits;
// a line without a separator is passed over, as are empty items.
int loadLinks(const std::string& path) {
    std::vector<std::string> lines;
    if (int st = readLines(path, lines); st != ST_OK)
        return st;
    for (const std::string& line : lines) {
        size_t sep = 0;
        while (sep < line.size() && std::isalnum(static_cast<unsigned char>(line[sep])))
            ++sep;
        if (sep == line.size())
            continue;
        if (g.linkCount == SEM_LINK_MAX)
            return ST_BAD_ARG;
        Link& link = g.links[g.linkCount++];
        link.code = uint16_t(cname_code(line.substr(0, sep).c_str()));
        link.items = g.items + g.itemCount;
        link.count = 0;
        for (size_t p = sep + 1; p < line.size();) {
            size_t slash = std::min(line.find('/', p), line.size());
            if (slash > p) {
                if (g.itemCount == SEM_LINK_ITEM_MAX)
                    return ST_BAD_ARG;
                g.items[g.itemCount++] = uint16_t(cname_code(line.substr(p, slash - p).c_str()));
                ++link.count;
            }
            p = slash + 1;
        }
    }
    return ST_OK;
}

int bitsFor(long n) {
    int b = 0;
    while (n >> b)
        ++b;
    return b;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A line: one character not read, the hexadecimal path from the root, a
// blank, the decimal number of the node's children; lines whose number is
// not positive are passed over.
int loadTree(const std::string& path) {
    std::vector<std::string> lines;
    if (int st = readLines(path, lines); st != ST_OK)
        return st;
    for (const std::string& line : lines) {
        size_t blank = 1;
        while (blank < line.size() && !std::isspace(static_cast<unsigned char>(line[blank])))
            ++blank;
        if (blank >= line.size())
            continue;
        long n = std::strtol(line.c_str() + blank + 1, nullptr, 10);
        if (n <= 0)
            continue;
        CategoryNode* node = &g.nodes[0];
        int fieldShift = 15;  // the lowest bit of the field the node's own number sits in
        for (size_t i = 1; i < blank; ++i) {
            int d = hexValue(line[i]);
            if (d < 1 || d > node->count)
                return ST_FILE_FORMAT;
            fieldShift = node->shift;
            node = &node->children[d - 1];
        }
        if (node->children)
            return ST_FILE_FORMAT;
        if (n > SEM_NODE_MAX - g.used)
            return ST_BAD_ARG;
        int shift = fieldShift - bitsFor(n);
        if (shift < 0)
            return ST_BAD_ARG;
        node->children = &g.nodes[g.used];
        node->count = uint16_t(n);
        node->shift = int16_t(shift);
        node->mask = uint16_t(((1u << bitsFor(n)) - 1) << shift);
        g.used += int(n);
    }
    return ST_OK;
}

// Steps 1 and 2 of a match: code 0 against a category loosely, then the tree.
bool matchesDirectly(uint16_t a, uint16_t b, int* score) {
    auto loose = [](uint16_t c) {
        return sem_is_category(c) && c != g.codes.human && c != g.codes.animate;
    };
    if ((a == 0 && loose(b)) || (b == 0 && loose(a))) {
        *score = -1;
        return true;
    }
    return sem_is_below(a, b, score) != 0;
}

}  // namespace

int sem_load(const char* ftPath) {
    sem_free();
    std::string base = ftPath ? ftPath : "";
    int st = loadLinks(base + "a");
    if (st == ST_OK)
        st = loadTree(base + "m");
    if (st != ST_OK) {
        sem_free();
        return st;
    }
    g.codes = SemCodes{uint16_t(cname_code("MATTER")), uint16_t(cname_code("HUMAN")),
                       uint16_t(cname_code("ANIMATE"))};
    return ST_OK;
}

void sem_free() {
    g = Tables{{}, 1, {}, 0, {}, 0, {}};
}

const CategoryNode* sem_tree_root() {
    return &g.nodes[0];
}

const SemCodes& sem_codes() {
    return g.codes;
}

int sem_is_below(uint16_t a, uint16_t b, int* score) {
    if (a == b) {
        *score = a < 256 ? -6 : sem_is_category(a) ? -3 : -5;
        return 1;
    }
    // A node without children has no field left for a's further bits: a is
    // then no code of the tree.
    for (const CategoryNode* node = &g.nodes[0]; node->count > 0;) {
        if ((a & node->mask) != (b & node->mask))
            return 0;
        if ((a & ((1u << node->shift) - 1)) == 0) {
            *score = -3;
            return 1;
        }
        int k = (a & node->mask) >> node->shift;
        if (k < 1 || k > node->count)
            return 0;
        node = &node->children[k - 1];
    }
    return 0;
}

int sem_matches(uint16_t a, uint16_t b, int* score) {
    if (matchesDirectly(a, b, score))
        return 1;
    if (!(a & SEM_LINK_BIT))
        return 0;
    // The links at or below a, then those at or below each of their items that
    // has the link bit: any item that accepts b directly accepts it for a.
    uint64_t seen = 0;
    uint16_t pending[SEM_LINK_ITEM_MAX + 1] = {a};  // each item is pushed at most once
    for (int top = 1; top > 0;) {
        uint16_t code = pending[--top];
        for (int e = 0; e < g.linkCount; ++e) {
            int ignored;
            if ((seen >> e & 1) || !sem_is_below(code, g.links[e].code, &ignored))
                continue;
            seen |= uint64_t(1) << e;
            for (int i = 0; i < g.links[e].count; ++i) {
                uint16_t item = g.links[e].items[i];
                if (matchesDirectly(item, b, &ignored)) {
                    *score = -2;
                    return 1;
                }
                if (item & SEM_LINK_BIT)
                    pending[top++] = item;
            }
        }
    }
    return 0;
}

int sem_slot_match(int count, const int16_t* restrictions, const char* textBase, int featureCount,
                   const int16_t* features, const char* fillerText, int loose) {
    for (int i = 0; i < count; ++i) {
        int r = restrictions[i];
        if (r < 0) {
            if (textBase && fillerText && std::strcmp(textBase - r, fillerText) == 0)
                return -6;
            continue;
        }
        for (int j = 0; j < featureCount; ++j) {
            int score;
            if (features[j] < 0 || !sem_matches(uint16_t(r), uint16_t(features[j]), &score))
                continue;
            return !loose && sem_is_category(uint16_t(features[j])) ? -1 : score;
        }
    }
    return 0;
}
