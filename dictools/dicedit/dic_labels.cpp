/*
 * Holds the constant tables that turn code names into Japanese display text, and the tree of
 * semantic categories. The label functions search their table from the start for the exact name
 * and hand out pointers to string literals, which nobody has to free. Null means that the name has
 * no label, and the look-up display relies on this to leave a code out, to end a run of labels or
 * to show the particle itself.
 */
#include "dictools/dicedit/dic_labels.h"

#include <iterator>

namespace {

// Tables are searched in order, so if a name stood twice in one of them the first row would win.
struct Label {
    const char* name;
    const char* label;
};

// The labels of the parts of speech open a 【 without closing it, because the head formatter
// appends the class and the 】 itself: V with K5 becomes 【動:カ五】. AOO and ADOO are a part of speech
// and the class OO written together. The label of DEF begins with a space since it is appended
// directly to the text before it.
constexpr Label kGeneral[] = {
    {"that", "that…"},      {"to", "to…"},        {"ing", "…ing"},       {"oneself", "oneself"},
    {"C", "数えられる"},    {"PL", "複数扱い"},   {"N", "【名"},         {"V", "【動"},
    {"AOO", "【形"},        {"ADOO", "【形動"},   {"D", "【副"},         {"JSKAK", "【ユ格助"},
    {"JSTAI", "【ユ体助"},  {"UL", "一段"},       {"K5", "カ五"},        {"G5", "ガ五"},
    {"S5", "サ五"},         {"T5", "タ五"},       {"N5", "ナ五"},        {"B5", "バ五"},
    {"M5", "マ五"},         {"R5", "ラ五"},       {"W5", "ワ五"},        {"K1", "行く型"},
    {"K2", "来る型"},       {"K3", "くる型"},     {"S1", "サ変"},        {"S2", "サ変"},
    {"Z1", "ザ変"},         {"A1", "形容詞"},     {"D1", "形動な"},      {"D2", "形動な"},
    {"DN", "形動の"},       {"D3", "形動たる"},   {"REL_NEG", "～ない"}, {"DNOTNOT", "～ない"},
    {"DEF", " the"},        {"it", "it"},         {"be", "be"},          {"there", "there"},
    {"singular", "単数形"}, {"plural", "複数形"}, {"sentbeg", "文頭"},   {"sentend", "文末"},
    {"_", "原形"},          {"p", "[前]～"},      {"PREDM", "a～"},
};
static_assert(std::size(kGeneral) == 47);

// Names outside these six get null, which callers use to filter a mixed feature list down to the
// basic categories.
constexpr Label kBasic[] = {{"HUM", "人"}, {"ORG", "組織"}, {"CON", "物"},
                            {"ABS", "事"}, {"LOC", "場所"}, {"TIM", "時間"}};

// These labels take the place of the English word, so they bring their own leading space.
constexpr Label kComparison[] = {{"SUP", " the most(最上級)"},
                                 {"CPA", " more(比較級)"},
                                 {"CPACPA", " more(比較級) and more(比較級)"}};

// Glosses that merge the particle with the clause before it. A particle not listed here gets the
// plain …こと from label_particle.
constexpr Label kParticleS[] = {{"と", "…と"},     {"を", "…ことを"},
                                {"に", "…ことに"}, {"ように", "…するように"},
                                {"で", "…して"},   {"が", "…ことが"}};
constexpr Label kParticleV[] = {{"に", "…しに"}, {"うと", "…しようと"}};

// A name may be hidden here and still have a label elsewhere, as to, ing and SUP do; this list
// affects only the places that ask label_hidden.
constexpr const char* kHidden[] = {"JAAT", "STAT",   "A",    "AN",    "PREDM",  "to",
                                   "ing",  "_",      "that", "of-to", "for-to", "SUP",
                                   "CPA",  "CPACPA", "GPL",  "comma"};

// The array size is deduced, so a table can grow without a count being passed along.
template <std::size_t N>
const char* find(const Label (&table)[N], std::string_view name) {
    for (const auto& l : table)
        if (name == l.name)
            return l.label;
    return nullptr;
}

}  // namespace

// Parents and first children are row numbers, so inserting or moving a row means renumbering the
// links. Children of a node stand in consecutive rows from firstChild on, and the run ends where
// the parent number changes. Following parents from HUM goes 0, 9, 19, 37, 92, 108 and ends at -1:
// 人間, 動物, 生物, 自然物, 具体物, 物・事.
const SemCategory g_semCategoryTable[111] = {
    {"HUM", "人間", 9, -1},
    {"QAD", "四足獣", 9, -1},
    {"BIR", "鳥", 9, -1},
    {"ISC", "昆虫", 9, -1},
    {"FIS", "魚", 9, -1},
    {"XANI", "動物", 9, -1},
    {"TRE", "樹木", 10, -1},
    {"FLO", "草花", 10, -1},
    {"XPLA", "植物", 10, -1},
    {"ANI", "動物", 19, 0},
    {"PLA", "植物", 19, 6},
    {"XLIF", "生物", 19, -1},
    {"SOL", "固体", 17, -1},
    {"LIQ", "液体", 17, -1},
    {"GAS", "気体", 17, -1},
    {"XSUB", "物質", 17, -1},
    {"GEO", "地勢", 20, -1},
    {"SUB", "物質", 20, 12},
    {"XIAN", "無生物", 20, -1},
    {"LIF", "生物", 37, 9},
    {"IAN", "無生物", 37, 16},
    {"XNAT", "自然物", 37, -1},
    {"GON", "バス・電車", 28, -1},
    {"GIN", "乗用車・タクシー", 28, -1},
    {"RID", "二輪車・馬", 28, -1},
    {"BOA", "船・飛行機", 28, -1},
    {"TAK", "公共の乗物等", 28, -1},
    {"XVEH", "乗り物", 28, -1},
    {"VEH", "乗り物", 30, 22},
    {"XAUT", "自動物", 30, -1},
    {"AUT", "自動物", 38, 28},
    {"INS", "道具", 38, -1},
    {"USB", "非物理的生産物", 38, -1},
    {"XART", "人工物", 38, -1},
    {"NTN", "国家", 39, -1},
    {"CMP", "会社・企業", 39, -1},
    {"XORG", "組織", 39, -1},
    {"NAT", "自然物", 92, 19},
    {"ART", "人工物", 92, 30},
    {"ORG", "組織", 92, 34},
    {"XCON", "具体物", 92, -1},
    {"LIN", "言語活動", 54, -1},
    {"XCOM", "情報伝達", 54, -1},
    {"RTN", "理性", 55, -1},
    {"EMO", "感情", 55, -1},
    {"SEN", "感覚", 55, -1},
    {"XMEN", "精神活動", 55, -1},
    {"PPH", "生理現象", 50, -1},
    {"XNPH", "自然現象", 50, -1},
    {"GPH", "一般事象", 57, -1},
    {"NPH", "自然現象", 57, 47},
    {"SPH", "社会現象", 57, -1},
    {"XPHE", "現象", 57, -1},
    {"PHY", "物理的動作", 92, -1},
    {"COM", "情報伝達", 92, 41},
    {"MEN", "精神活動", 92, 43},
    {"PHE", "現象", 92, 49},
    {"XACT", "動き", 92, -1},
    {"EXI", "存在", 88, -1},
    {"XREL", "関係", 88, -1},
    {"INT", "知的生産物", 89, -1},
    {"MET", "方法・手段", 89, -1},
    {"CUS", "制度・習慣", 89, -1},
    {"XAPR", "抽象物", 89, -1},
    {"COL", "色", 82, -1},
    {"FOR", "形", 82, -1},
    {"MOA", "動作の様態", 82, -1},
    {"XMAN", "様態", 82, -1},
    {"FRE", "頻度", 84, -1},
    {"XDEG", "程度", 84, -1},
    {"DIS", "距離", 80, -1},
    {"WEI", "重量", 80, -1},
    {"CAP", "容積", 80, -1},
    {"ARE", "面積", 80, -1},
    {"MON", "貨幣", 80, -1},
    {"AGE", "年齢", 80, -1},
    {"ANG", "角度", 80, -1},
    {"RAT", "比率", 80, -1},
    {"XUNI", "単位", 80, -1},
    {"NUM", "数", 85, -1},
    {"UNI", "単位", 85, 70},
    {"XQUA", "数量", 85, -1},
    {"MAN", "様態", 90, 64},
    {"CHA", "性質", 90, -1},
    {"DEG", "程度", 90, 68},
    {"QUA", "数量", 90, 79},
    {"XATT", "属性", 90, -1},
    {"ACT", "動き", 93, 53},
    {"REL", "関係", 93, 58},
    {"APR", "抽象物", 93, 60},
    {"ATT", "属性", 93, 82},
    {"XABS", "抽象事", 93, -1},
    {"CON", "具体物", 108, 37},
    {"ABS", "抽象事", 108, 87},
    {"XDIV", "物・事", 108, -1},
    {"TAT", "時刻", 99, -1},
    {"TON", "日にち", 99, -1},
    {"TIN", "年月", 99, -1},
    {"XPUN", "時点", 99, -1},
    {"PUN", "時点", 109, 95},
    {"DUR", "期間", 109, -1},
    {"XTIM", "時間", 109, -1},
    {"POI", "点", 110, -1},
    {"SPA", "範囲", 110, -1},
    {"DIR", "方向", 110, -1},
    {"ORG", "組織", 110, 34},
    {"GEO", "地勢", 110, -1},
    {"XLOC", "場所", 110, -1},
    {"DIV", "物・事", -1, 92},
    {"TIM", "時", -1, 99},
    {"LOC", "場所", -1, 102},
};

// Returns a row number, not a label. ORG and GEO occur twice, under 具体物 or its descendants and
// again under 場所; the lower row is found, 39 for ORG and 16 for GEO.
int sem_label_by_code(std::string_view code) {
    for (int i = 0; i < 111; ++i)
        if (code == g_semCategoryTable[i].code)
            return i;
    return -1;
}

// Many labels belong to two nodes, and the lower row wins: 動物 gives row 5 (XANI), not its parent
// in row 9 (ANI).
int sem_code_by_label(std::string_view label) {
    for (int i = 0; i < 111; ++i)
        if (label == g_semCategoryTable[i].label)
            return i;
    return -1;
}

const char* label_general(std::string_view name) {
    return find(kGeneral, name);
}

const char* label_basic(std::string_view name) {
    return find(kBasic, name);
}

const char* label_comparison(std::string_view name) {
    return find(kComparison, name);
}

// With S, the particle を gives …ことを, and から, which is not listed, gives …こと. For A the particle
// plays no part. Null for other kinds tells the caller to write the particle itself.
const char* label_particle(char kind, std::string_view particle) {
    if (kind == 'S') {
        const char* l = find(kParticleS, particle);
        return l ? l : "…こと";
    }
    if (kind == 'V') {
        const char* l = find(kParticleV, particle);
        return l ? l : "…こと";
    }
    return kind == 'A' ? "(形容詞)" : nullptr;
}

// Compares whole names with case, so A is hidden but A1 is not.
bool label_hidden(std::string_view name) {
    for (const char* h : kHidden)
        if (name == h)
            return true;
    return false;
}
