// The semantic tables: the feature source, the files sys.ft, sys.ftm and
// sys.fta made from it, and the way back.
//
// Codes are derived, never written: word codes count from 1, plain features
// from 256, and a category's code holds, in each field of its path, its child
// number, each field just below its parent's and as wide as the parent's
// number of children needs (the root's field ends at bit 14).
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "dict/pos/cname.h"
#include "tools/tablec/source.h"

namespace {

// The code ranges do not overlap: words take 1 to 255, plain features 256 to 4095, and the
// categories of the tree start at 0x1000 or above. A reader can therefore tell the kind of a name
// from its code alone.
constexpr int kFirstWord = 1, kLastWord = 255;
constexpr int kFirstPlain = 0x100, kLastPlain = 0xFFF;
// Seven children need 3 bits, so the field starts at bit 12 and the lowest code is 0x1000. Eight
// would need 4 bits and give the first child 0x800, which is a plain code.
constexpr int kMaxRootChildren = 7;  // a root field wider than bits 12-14 would make plain codes
constexpr int kMaxChildren = 15;     // a path digit is one hexadecimal child number
// With 810 categories the sum is 811 x 8 = 6488; one more would reach 6496.
constexpr int kMaxNodes = 810;       // (root + nodes) x 8 bytes must stay below 6496
constexpr int kMaxLinks = 64, kMaxLinkItems = 128;
constexpr int kMaxLine = 255;     // the readers keep lines of up to 256 bytes with the NUL
// Bit 14 is the top bit of the root's field. With seven root children, numbers 4 to 7 and all
// below them carry it.
constexpr int kLinkBit = 0x4000;  // restrictions with this bit consult the links

bool isFeatureChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$';
}
// Narrower than isFeatureChar because a links line ends its name at the first character that is
// not a letter or digit, so '_' or '$' would cut the name short.
bool isAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The smallest width that holds the numbers 0 to n. Children count from 1, and 0 is left to mean
// the parent itself: 3 children need 2 bits, 4 need 3.
int bitsFor(int n) {
    int b = 0;
    while ((1 << b) <= n)
        ++b;
    return b;
}

std::string joined(const std::vector<std::string>& v, char sep) {
    std::string s;
    for (const auto& x : v)
        s += (s.empty() ? "" : std::string(1, sep)) + x;
    return s;
}

// Holds for 0 to 15 only; callers keep to it through kMaxChildren.
char hexDigit(int k) {
    return "0123456789abcdef"[k];
}

// Builds the tables declaration by declaration, checking each against what
// the readers can hold. Every step answers "" or the reason for refusing.
class FeatureBuilder {
public:
    // Clears the caller's tables and then fills them through the reference, so f must outlive the
    // builder.
    explicit FeatureBuilder(TcFeatures& f) : f_(f) { f_ = TcFeatures{}; }

    std::string word(const std::string& name) {
        if (f_.words.size() == kLastWord)
            return "more than 255 word codes";
        // The code follows from the number of words accepted so far. As a refused name is not
        // stored, the codes stay without gaps.
        std::string e = declare(name, kFirstWord + static_cast<int>(f_.words.size()));
        if (e.empty())
            f_.words.push_back(name);
        return e;
    }

    std::string plain(const std::string& name) {
        if (f_.plain.size() == kLastPlain - kFirstPlain + 1)
            return "more than 3840 plain features";
        std::string e = declare(name, kFirstPlain + static_cast<int>(f_.plain.size()));
        if (e.empty())
            f_.plain.push_back(name);
        return e;
    }

    // The children of parent ("" the root), numbered from 1 in this order.
    std::string node(const std::string& parent, const std::vector<std::string>& children) {
        bool root = parent.empty();
        auto p = nodes_.find(parent);
        if (!root && p == nodes_.end())
            return "'" + parent + "' is not a category of the tree declared before";
        // The reference remains valid while children are added to nodes_ below, because inserting
        // into a std::map does not move its elements.
        Node& up = root ? root_ : p->second;
        if (up.shift >= 0)
            return "the children of '" + (root ? std::string("the root") : parent) +
                   "' are declared twice";
        int n = static_cast<int>(children.size());
        if (n == 0)
            return "a node needs at least one child";
        if (n > (root ? kMaxRootChildren : kMaxChildren))
            return root ? "the root has at most 7 children" : "a category has at most 15 children";
        if (count_ + n > kMaxNodes)
            return "more than 810 categories";
        // The children's field lies directly below the node's own. Under a root with 7 children
        // the shift is 15 - 3 = 12, and child 2 has the code 0x2000. If that child has 5 children,
        // their shift is 12 - 3 = 9, and the third gets 0x2000 | 3 << 9 = 0x2600 and the path
        // "23".
        int shift = up.fieldShift - bitsFor(n);
        if (shift < 0)
            return "no bits are left below '" + parent + "' for its children";
        up.shift = shift;
        for (int k = 1; k <= n; ++k) {
            Node child{up.code | k << shift, shift, -1, up.path + hexDigit(k)};
            std::string e = declare(children[k - 1], child.code);
            // A refusal here leaves the earlier children declared but the node absent from the
            // tree, so the tables are not to be used after it.
            if (!e.empty())
                return e;
            nodes_[children[k - 1]] = child;
        }
        count_ += n;
        // A parent must be known before its children can be declared, so the tree lists parents
        // ahead of their descendants. tc_feature_files and tc_dump_features depend on that order.
        f_.tree.push_back(TcNamed{parent, children});
        return "";
    }

    std::string link(const std::string& name, const std::vector<std::string>& items) {
        auto n = nodes_.find(name);
        if (n == nodes_.end())
            return "'" + name + "' is not a category of the tree declared before";
        if (!(n->second.code & kLinkBit))
            return "'" + name +
                   "' lies outside the linked half of the tree (bit 0x4000) and would never be "
                   "used";
        if (!std::all_of(name.begin(), name.end(), isAlnum))
            return "a linked category's name must be letters and digits only";
        if (linked_.count(name))
            return "'" + name + "' is linked twice";
        if (items.empty())
            return "a link needs at least one item";
        // Items may be words and plain features as well as categories.
        for (const auto& i : items)
            if (!codes_.count(i))
                return "'" + i + "' is not a name declared before";
        // The same text that tc_feature_files writes, line feed included, so the length check
        // below measures the real line.
        std::string line = name + ":" + joined(items, '/') + "\n";
        if (f_.links.size() == kMaxLinks)
            return "more than 64 links";
        // This limit is on the items of all links together, not of one link.
        if (items_ + items.size() > kMaxLinkItems)
            return "more than 128 link items";
        if (line.size() > kMaxLine)
            return "the link's line is longer than 255 bytes";
        items_ += items.size();
        linked_.insert(name);
        f_.links.push_back(TcNamed{name, items});
        return "";
    }

    // A link item that is a linked category leads, when matched, to the links
    // of every category at or below it; such chains must end.
    std::string finish(int& badLink) {
        // One state per link: 0 not visited, 1 on the chain being followed, 2 finished without a
        // cycle.
        std::vector<int> state(f_.links.size(), 0);
        for (std::size_t i = 0; i < f_.links.size(); ++i)
            if (cycleFrom(static_cast<int>(i), state)) {
                badLink = static_cast<int>(i);
                return "the links of '" + f_.links[i].name + "' lead back to it";
            }
        return "";
    }

    int code(const std::string& name) const { return codes_.at(name); }

private:
    struct Node {
        int code = 0;
        int fieldShift = 15;  // lowest bit of the field that holds the node's own number
        int shift = -1;       // lowest bit of its children's field, -1 without children
        std::string path;     // child numbers from the root, one hexadecimal digit each
    };

    // Words, plain features and categories share one set of names, so a name can be declared in
    // only one of these kinds.
    std::string declare(const std::string& name, int code) {
        if (name.empty() || !std::all_of(name.begin(), name.end(), isFeatureChar))
            return "'" + name + "' is not a name of letters, digits, '_' and '$'";
        if (codes_.count(name))
            return "'" + name + "' is declared twice";
        if (codes_.size() == static_cast<std::size_t>(CNAME_MAX_ENTRIES))
            return "more than 1200 names";
        codes_[name] = code;
        return "";
    }

    bool atOrBelow(const std::string& lower, const std::string& upper) const {
        const std::string& a = nodes_.at(lower).path;
        const std::string& b = nodes_.at(upper).path;
        // Each level adds one digit to the path, so a category lies at or below another exactly
        // when its path begins with the other's: "23" is below "2", and "2" counts as at itself.
        return a.compare(0, b.size(), b) == 0;
    }

    // Depth-first search from link i. Meeting a link still on the chain means a cycle; a finished
    // link need not be searched again.
    bool cycleFrom(int i, std::vector<int>& state) {
        if (state[i] == 2)
            return false;
        if (state[i] == 1)
            return true;
        state[i] = 1;
        for (const auto& item : f_.links[i].items) {
            if (!nodes_.count(item) || !(nodes_.at(item).code & kLinkBit))
                continue;
            // An item reaches the links of its whole subtree. A link whose item is its own
            // category, or one above it in the linked half, therefore counts as a cycle.
            for (std::size_t j = 0; j < f_.links.size(); ++j)
                if (atOrBelow(f_.links[j].name, item) && cycleFrom(static_cast<int>(j), state))
                    return true;
        }
        state[i] = 2;
        return false;
    }

    TcFeatures& f_;
    Node root_;
    std::map<std::string, Node> nodes_;
    std::map<std::string, int> codes_;
    std::set<std::string> linked_;
    int count_ = 0;
    std::size_t items_ = 0;
};

}  // namespace

// Goes on after a refused line so that one run reports the errors of all lines. The search for
// cycles waits until every line was accepted.
bool tc_parse_features(const std::string& path, TcFeatures& out, TcDiag& diag) {
    std::vector<TcLine> lines;
    if (!tc_read_source(path, lines, diag))
        return false;
    TcSource src{path, diag};
    FeatureBuilder b(out);
    std::vector<int> linkLines;
    bool ok = true;
    for (const auto& l : lines) {
        // Relies on tc_read_source giving only lines with at least one token.
        const std::string& kw = l.tokens[0];
        std::vector<std::string> args(l.tokens.begin() + 1, l.tokens.end());
        std::string e;
        if (kw == "word" || kw == "plain") {
            if (args.empty())
                e = "'" + kw + "' takes at least one name";
            for (std::size_t i = 0; e.empty() && i < args.size(); ++i)
                e = kw == "word" ? b.word(args[i]) : b.plain(args[i]);
        } else if (kw == "root") {
            e = b.node("", args);
        } else if (kw == "node" || kw == "link") {
            if (args.size() < 2)
                e = "'" + kw + "' takes a category and at least one name";
            else if (kw == "node")
                e = b.node(args[0], {args.begin() + 1, args.end()});
            else
                e = b.link(args[0], {args.begin() + 1, args.end()});
            // Only accepted links are noted, so the entries match those of out.links one to one
            // and the index from finish leads to the source line.
            if (e.empty() && kw == "link")
                linkLines.push_back(l.number);
        } else {
            e = "unknown directive '" + kw + "'";
        }
        if (!e.empty())
            ok = src.fail(l, e);
    }
    int bad = -1;
    std::string e = ok ? b.finish(bad) : "";
    if (!e.empty())
        ok = src.fail(TcLine{linkLines[bad], {}}, e);
    return ok;
}

// The tables hold no codes, so the declarations are replayed through a second builder in the same
// order, which yields the same numbers. The replies are not looked at: f must already have been
// accepted by tc_parse_features or tc_read_features.
TcFeatureFiles tc_feature_files(const TcFeatures& f) {
    TcFeatures copy;
    FeatureBuilder b(copy);
    std::vector<TcCodeName> names;
    for (const auto& w : f.words)
        b.word(w);
    for (const auto& p : f.plain)
        b.plain(p);
    TcFeatureFiles out;
    std::map<std::string, std::string> paths{{"", ""}};
    for (const auto& n : f.tree) {
        b.node(n.name, n.items);
        const std::string& path = paths[n.name];
        // The leading 0 is the character the reader skips. A root with 7 children gives "0 7", and
        // the node at path "23" with 5 children gives "023 5".
        out.ftm += "0" + path + " " + std::to_string(n.items.size()) + "\n";
        for (std::size_t k = 0; k < n.items.size(); ++k)
            paths[n.items[k]] = path + hexDigit(static_cast<int>(k) + 1);
    }
    for (const auto& l : f.links)
        out.fta += l.name + ":" + joined(l.items, '/') + "\n";
    for (const auto& w : f.words)
        names.push_back(TcCodeName{w, b.code(w)});
    for (const auto& p : f.plain)
        names.push_back(TcCodeName{p, b.code(p)});
    for (const auto& n : f.tree)
        for (const auto& c : n.items)
            names.push_back(TcCodeName{c, b.code(c)});
    tc_sort_code_names(names);
    out.ft = tc_code_names_text(names);
    return out;
}

bool tc_write_features(const std::string& ftPath, const TcFeatures& f, TcDiag& diag) {
    TcFeatureFiles files = tc_feature_files(f);
    // The writing stops at the first failure, and files written before it remain.
    return tc_write_file(ftPath + "m", files.ftm, diag) &&
           tc_write_file(ftPath + "a", files.fta, diag) && tc_write_file(ftPath, files.ft, diag);
}

// The tree file is read as the engine reads it: the first character of a line
// is skipped, hexadecimal child numbers lead from the root to the node, and a
// line whose child count is not positive is ignored. The links file: a name
// of letters and digits, one separator, items divided by '/'.
bool tc_read_features(const std::string& ftPath, TcFeatures& out, TcDiag& diag) {
    std::vector<TcCodeName> names;
    std::vector<std::string> ftm, fta;
    if (!tc_read_code_names(ftPath, names, diag) || !tc_read_lines(ftPath + "m", ftm, diag) ||
        !tc_read_lines(ftPath + "a", fta, diag))
        return false;
    std::map<int, std::string> byCode;
    // If two names share a code, the later one replaces the earlier here; the comparison of totals
    // after the tree then refuses the file.
    for (const auto& n : names)
        byCode[n.code] = n.name;
    FeatureBuilder b(out);
    auto fail = [&](const std::string& file, const std::string& e) {
        diag.error(file, 0, e);
        return false;
    };
    int next = kFirstWord;
    for (auto it = byCode.begin(); it != byCode.end() && it->first <= kLastWord; ++it, ++next) {
        // A gap must be refused because the builder numbers words by position and would give the
        // names after it different codes.
        if (it->first != next)
            return fail(ftPath, "the word codes are not numbered 1, 2, ...");
        if (std::string e = b.word(it->second); !e.empty())
            return fail(ftPath, e);
    }
    next = kFirstPlain;
    for (auto it = byCode.lower_bound(kFirstPlain); it != byCode.end() && it->first <= kLastPlain;
         ++it, ++next) {
        if (it->first != next)
            return fail(ftPath, "the plain features are not numbered 256, 257, ...");
        if (std::string e = b.plain(it->second); !e.empty())
            return fail(ftPath, e);
    }
    // Walk the tree lines; a node's code comes from its path and the shifts.
    struct Node {
        // The same arithmetic as in FeatureBuilder::node, repeated because the file gives only
        // paths and counts: the codes must be worked out first to find the children's names that
        // the builder asks for.
        int code, fieldShift, shift;
    };
    std::map<std::string, Node> nodes{{"", Node{0, 15, -1}}};
    std::size_t inTree = 0;
    for (const auto& line : ftm) {
        std::size_t blank = line.find_first_of(" \t", 1);
        if (line.empty() || blank == std::string::npos)
            continue;
        int n = std::atoi(line.c_str() + blank);
        if (n <= 0)
            continue;
        // For "023 5" the blank is at 3, so the path is "23" and the count 5. The root's line has
        // an empty path, which is its key in nodes.
        std::string path = line.substr(1, blank - 1);
        auto at = nodes.find(path);
        if (at == nodes.end())
            return fail(ftPath + "m", "the path " + path + " leads through an undeclared node");
        Node& up = at->second;
        if (up.shift >= 0)
            return fail(ftPath + "m", "the node " + path + " is declared twice");
        up.shift = up.fieldShift - bitsFor(n);
        // This has to come before the loop, since hexDigit has no digit above 15.
        if (up.shift < 0 || n > kMaxChildren)
            return fail(ftPath + "m", "the node " + path + " has too many children");
        std::vector<std::string> children;
        for (int k = 1; k <= n; ++k) {
            int code = up.code | k << up.shift;
            auto name = byCode.find(code);
            if (name == byCode.end())
                return fail(ftPath, "no name has the code " + std::to_string(code));
            children.push_back(name->second);
            nodes[path + hexDigit(k)] = Node{code, up.shift, -1};
        }
        // The builder knows the root by the empty name, and every other node by the name its code
        // has in sys.ft.
        std::string parent = path.empty() ? "" : byCode[up.code];
        if (std::string e = b.node(parent, children); !e.empty())
            return fail(ftPath + "m", e);
        inTree += children.size();
    }
    // Each name must have been used once. A name left over has a code outside both numbered ranges
    // that no tree line leads to, or shares its code with another.
    if (inTree + out.words.size() + out.plain.size() != names.size())
        return fail(ftPath,
                    "some names are neither word codes, plain features nor categories of the tree");
    for (const auto& line : fta) {
        std::size_t sep = 0;
        while (sep < line.size() && isAlnum(line[sep]))
            ++sep;
        // A line without a separator is no link and is passed over.
        if (sep == line.size())
            continue;
        std::string items = line.substr(sep + 1);
        std::vector<std::string> list;
        // Empty items are dropped, so "a//b" gives a and b. At the last item slash equals the
        // size, and p then moves past it and ends the loop.
        for (std::size_t p = 0; p <= items.size();) {
            std::size_t slash = std::min(items.find('/', p), items.size());
            if (slash > p)
                list.push_back(items.substr(p, slash - p));
            p = slash + 1;
        }
        if (std::string e = b.link(line.substr(0, sep), list); !e.empty())
            return fail(ftPath + "a", e);
    }
    int bad = -1;
    if (std::string e = b.finish(bad); !e.empty())
        return fail(ftPath + "a", e);
    return true;
}

// Writes the directives that tc_parse_features reads, in an order where each name is declared
// before a node or link uses it.
std::string tc_dump_features(const TcFeatures& f) {
    std::string s = "# semantic features\n";
    if (!f.words.empty())
        s += "word " + joined(f.words, ' ') + "\n";
    if (!f.plain.empty())
        s += "plain " + joined(f.plain, ' ') + "\n";
    for (const auto& n : f.tree)
        s += (n.name.empty() ? "root " : "node " + n.name + " ") + joined(n.items, ' ') + "\n";
    for (const auto& l : f.links)
        s += "link " + l.name + " " + joined(l.items, ' ') + "\n";
    return s;
}
