/*
 * Parses a text of one-letter line types into tables of values, keys and aliases, and answers
 * lookups by name or by code. LoadDicCodes reads the text line by line, then bind_all looks up a
 * fixed set of names and stores their codes in g_dicCodeBindings, which dcode_pos_class compares
 * against. A code is a row's position in its table, and 0 doubles as "not found". Lookups hand out
 * pointers and views into g_tables, so they hold only until FreeDicCodes.
 */
#include "dictools/diccode/dic_codes.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/status.h"

DicCodeBindings g_dicCodeBindings{};

namespace {

struct Tables {
    bool loaded = false;
    std::vector<DicCodeValue> values;
    std::vector<DicCodeKey> keys;
    std::vector<DicCodeAlias> aliases;
    // Rows beyond these caps are dropped. They start at 0, so a table takes no rows until its size
    // line has been read.
    std::size_t valueCap = 0, keyCap = 0, aliasCap = 0;
    std::vector<char> pool;  // allocated once, never grown: names point into it
    std::size_t poolUsed = 0;
};

Tables g_tables;

struct Binding {
    const char* name;
    uint16_t DicCodeBindings::*member;
};

// The member's own name is also the string looked up, so renaming a member changes which entry it
// binds to.
#define DCODE_BIND(n) \
    { #n, &DicCodeBindings::n }
constexpr Binding kKeyBindings[] = {
    DCODE_BIND(ALOC),   DCODE_BIND(AN),       DCODE_BIND(ARTICLE),    DCODE_BIND(COUNT),
    DCODE_BIND(DE),     DCODE_BIND(DEFINITE), DCODE_BIND(INDEFINITE), DCODE_BIND(DLOC),
    DCODE_BIND(EPOS),   DCODE_BIND(FEAT),     DCODE_BIND(FNEG),       DCODE_BIND(GINFO),
    DCODE_BIND(IT),     DCODE_BIND(MPOS),     DCODE_BIND(NI),         DCODE_BIND(NOUN_TYPE),
    DCODE_BIND(NUMBER), DCODE_BIND(PERSON),   DCODE_BIND(POS),        DCODE_BIND(RINFO),
    DCODE_BIND(SEX),    DCODE_BIND(TENSE),    DCODE_BIND(UNIT),       DCODE_BIND(USAGE)};
constexpr Binding kValueBindings[] = {
    DCODE_BIND(A),   DCODE_BIND(A1),   DCODE_BIND(B5),    DCODE_BIND(AD),    DCODE_BIND(C),
    DCODE_BIND(D),   DCODE_BIND(D1),   DCODE_BIND(D3),    DCODE_BIND(DN),    DCODE_BIND(E_A),
    DCODE_BIND(E_D), DCODE_BIND(E_DM), DCODE_BIND(E_N),   DCODE_BIND(E_QA),  DCODE_BIND(E_QD),
    DCODE_BIND(E_V), DCODE_BIND(G5),   DCODE_BIND(JSKAK), DCODE_BIND(JSTAI), DCODE_BIND(K1),
    DCODE_BIND(K2),  DCODE_BIND(K3),   DCODE_BIND(K5),    DCODE_BIND(M5),    DCODE_BIND(N),
    DCODE_BIND(N5),  DCODE_BIND(OO),   DCODE_BIND(R5),    DCODE_BIND(S1),    DCODE_BIND(S2),
    DCODE_BIND(S5),  DCODE_BIND(T5),   DCODE_BIND(UL),    DCODE_BIND(V),     DCODE_BIND(W5),
    DCODE_BIND(Z1)};
#undef DCODE_BIND

// Splits a line after its first letter into fields at single blanks.
std::vector<std::string_view> fields_of(std::string_view line) {
    // Two blanks in a row, or one at the end, give an empty field, so later fields keep their
    // numbers: "Vab  7" splits into "ab", "" and "7".
    std::vector<std::string_view> out;
    std::size_t at = 1;
    while (at <= line.size()) {
        std::size_t end = line.find(' ', at);
        if (end == std::string_view::npos)
            end = line.size();
        out.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// A missing field or one without digits counts as 0. The copy is needed because strtol wants a
// NUL, which a view into the line lacks.
int32_t number_of(const std::vector<std::string_view>& f, std::size_t i) {
    if (i >= f.size())
        return 0;
    std::string digits(f[i]);
    return static_cast<int32_t>(std::strtol(digits.c_str(), nullptr, 10));
}

std::string_view field(const std::vector<std::string_view>& f, std::size_t i) {
    return i < f.size() ? f[i] : std::string_view();
}

// Copies a name into the pool; a name that no longer fits is empty.
std::string_view pool_name(std::string_view name) {
    Tables& t = g_tables;
    // The NUL counts too: in a pool of 6 bytes "abc" takes 4, and "de", needing 3 more, comes back
    // empty.
    if (t.pool.empty() || t.poolUsed + name.size() + 1 > t.pool.size())
        return {};
    char* at = t.pool.data() + t.poolUsed;
    name.copy(at, name.size());
    at[name.size()] = '\0';
    t.poolUsed += name.size() + 1;
    return {at, name.size()};
}

// The most a size line may claim of a text of `lines` lines and `bytes`
// bytes: a table has at most one entry a line, and the pool holds only names
// taken from the text, each with its NUL (at most two a line).
struct Room {
    std::size_t lines = 0, bytes = 0;
};

// Reserves what a size line claims; false when it claims more than the
// text can hold.
bool size_line(std::string_view line, const Room& room) {
    Tables& t = g_tables;
    if (line.size() < 2)
        return true;
    std::string digits(line.substr(2));
    errno = 0;
    const long long n = std::strtoll(digits.c_str(), nullptr, 10);
    // A zero, negative or unreadable size is no error; the cap just stays as it was.
    if (n <= 0 && errno == 0)
        return true;
    // For a text of 3 lines and 40 bytes the pool may claim 46 bytes and a table 3 rows. Checking
    // before the reserve keeps a bad number from asking for huge memory.
    const std::size_t limit = line[1] == 'S' ? room.bytes + 2 * room.lines : room.lines;
    if (errno != 0 || static_cast<unsigned long long>(n) > limit)
        return false;
    const auto count = static_cast<std::size_t>(n);
    switch (line[1]) {
        case 'V':
            t.values.reserve(count), t.valueCap = count;
            break;
        case 'K':
            t.keys.reserve(count), t.keyCap = count;
            break;
        case 'A':
            t.aliases.reserve(count), t.aliasCap = count;
            break;
        case 'S':
            // This line has to come before the rows that carry names: a row read earlier gets
            // empty names, and a second one would overwrite names already in use.
            t.pool.assign(count, '\0'), t.poolUsed = 0;
            break;
        default:
            break;
    }
    return true;
}

bool table_line(std::string_view line, const Room& room) {
    Tables& t = g_tables;
    const auto f = fields_of(line);
    switch (line[0]) {
        case 'N':
            return size_line(line, room);
        case 'V': {
            // A value whose code is not its position could not be found by code.
            if (t.values.size() >= t.valueCap ||
                number_of(f, 2) != static_cast<int32_t>(t.values.size()))
                return true;
            // A row out of turn is skipped, not fatal: with codes 0, 1, 3, 2 the 3 is dropped and
            // the 2 is then taken as the third row.
            DicCodeValue v;
            v.name = pool_name(field(f, 0));
            v.printed = pool_name(field(f, 1));
            v.code = number_of(f, 2);
            v.extra1 = number_of(f, 3);
            v.extra2 = number_of(f, 4);
            v.key = number_of(f, 5);
            v.nameHidden = static_cast<uint16_t>(number_of(f, 6));
            v.printedHidden = static_cast<uint16_t>(number_of(f, 7));
            t.values.push_back(v);
            break;
        }
        case 'K': {
            if (t.keys.size() >= t.keyCap)
                return true;
            DicCodeKey k;
            k.name = pool_name(field(f, 0));
            k.printed = pool_name(field(f, 1));
            // The code comes from the position; field 2 of the line is not read.
            k.code = static_cast<int32_t>(t.keys.size());
            k.extra1 = number_of(f, 3);
            k.extra2 = number_of(f, 4);
            t.keys.push_back(k);
            break;
        }
        case 'A':
            if (t.aliases.size() < t.aliasCap)
                t.aliases.push_back({pool_name(field(f, 0)), number_of(f, 1)});
            break;
        default:
            break;
    }
    return true;
}

// Checked at lookup rather than while reading, since a value line may come before the line of its
// key. ref_of relies on this check having passed.
bool key_ok(const DicCodeValue& v) {
    return v.key >= 0 && static_cast<std::size_t>(v.key) < g_tables.keys.size();
}

DicCodeRef ref_of(const DicCodeValue& v) {
    return {&g_tables.keys[static_cast<std::size_t>(v.key)], &v};
}

// Needs the complete tables, so it runs after the last line. A name that isn't found binds to 0.
void bind_all() {
    for (const auto& b : kValueBindings) {
        const DicCodeRef r = dcode_find_value(b.name);
        g_dicCodeBindings.*b.member = r ? static_cast<uint16_t>(r.value->code) : 0;
    }
    for (const auto& b : kKeyBindings) {
        const DicCodeKey* k = dcode_find_key(b.name);
        g_dicCodeBindings.*b.member = k ? static_cast<uint16_t>(k->code) : 0;
    }
}

}  // namespace

// Once tables are loaded, a further call returns ST_OK without looking at its text; FreeDicCodes
// must come first to load another. The text ends at the first NUL or empty line. Only a size line
// can fail the load, and then everything read so far is dropped.
int LoadDicCodes(const char* text, std::size_t length) {
    if (g_tables.loaded)
        return ST_OK;
    std::string_view all(text, length);
    all = all.substr(0, all.find('\0'));
    const Room room{static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) + 1,
                    all.size()};
    g_tables.loaded = true;
    std::size_t at = 0;
    while (at < all.size()) {
        std::size_t end = all.find('\n', at);
        if (end == std::string_view::npos)
            end = all.size();
        const std::string_view line = all.substr(at, end - at);
        if (line.empty())
            break;
        if (!table_line(line, room)) {
            FreeDicCodes();
            return ST_FILE_FORMAT;
        }
        at = end + 1;
    }
    bind_all();
    return ST_OK;
}

void FreeDicCodes() {
    g_tables = Tables{};
    g_dicCodeBindings = DicCodeBindings{};
}

bool dcode_loaded() {
    return g_tables.loaded;
}

// The first match in table order wins, and values' own names go before aliases. A nonzero hidden
// flag takes that spelling out of the search. An alias with a bad index, a hidden target name or a
// bad key is passed over, and the search goes on.
DicCodeRef dcode_find_value(std::string_view name) {
    for (const auto& v : g_tables.values) {
        if (key_ok(v) &&
            ((v.nameHidden == 0 && v.name == name) || (v.printedHidden == 0 && v.printed == name)))
            return ref_of(v);
    }
    for (const auto& a : g_tables.aliases) {
        if (a.name != name || a.value < 0 ||
            static_cast<std::size_t>(a.value) >= g_tables.values.size())
            continue;
        const DicCodeValue& v = g_tables.values[static_cast<std::size_t>(a.value)];
        if (v.nameHidden == 0 && key_ok(v))
            return ref_of(v);
    }
    return {};
}

const DicCodeKey* dcode_find_key(std::string_view name) {
    for (const auto& k : g_tables.keys) {
        if (k.name == name || k.printed == name)
            return &k;
    }
    return nullptr;
}

DicCodeRef dcode_value_by_code(int code) {
    // Row 0 can be found by name but not by code, because code 0 stands for none.
    if (code < 1 || static_cast<std::size_t>(code) >= g_tables.values.size())
        return {};
    const DicCodeValue& v = g_tables.values[static_cast<std::size_t>(code)];
    return key_ok(v) ? ref_of(v) : DicCodeRef{};
}

std::string_view dcode_value_name(int code) {
    const DicCodeRef r = dcode_value_by_code(code);
    return r ? r.value->printed : std::string_view();
}

const DicCodeKey* dcode_key_by_code(int code) {
    if (code < 1 || static_cast<std::size_t>(code) >= g_tables.keys.size())
        return nullptr;
    return &g_tables.keys[static_cast<std::size_t>(code)];
}

// Returns the key's code and puts the value's code in *value: a value at position 5 with key 2
// gives 2 and 5. Both are 0 if the name isn't found; value may be null.
int dcode_lookup_value(std::string_view name, int* value) {
    const DicCodeRef r = dcode_find_value(name);
    if (value)
        *value = r ? r.value->code : 0;
    return r ? r.key->code : 0;
}

int dcode_lookup_key(std::string_view name) {
    const DicCodeKey* k = dcode_find_key(name);
    return k ? k->code : 0;
}

int dcode_pos_class(int pos) {
    const DicCodeBindings& b = g_dicCodeBindings;
    // Unbound members are 0 as well, so without this test a pos of 0 would match one of them.
    if (pos == 0)
        return 0;
    if (pos == b.N)
        return b.E_N;
    if (pos == b.V)
        return b.E_V;
    if (pos == b.A)
        return b.E_A;
    if (pos == b.D)
        return b.E_D;
    return 0;
}
