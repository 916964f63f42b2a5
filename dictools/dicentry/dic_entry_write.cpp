// Writing patterns and translations back as lines of entry text, and the
// texts of the entry model's errors.
#include <vector>

#include "dictools/diccode/dic_codes.h"
#include "dictools/dicentry/dic_entry_store.h"
#include "platform/text/convert.h"

using namespace dentry;

namespace {

// Whether a text needs quotes to parse back as one word: empty, or holding
// a blank, digit, quote or punctuation byte. English words are checked byte
// by byte; a headword skips the trail bytes of its double-byte characters.
bool needs_quotes(std::string_view s, bool skipTrailBytes) {
    if (s.empty())
        return true;
    // A trail byte can have the value of an ASCII punctuation mark, so stepping by whole
    // characters keeps it from forcing quotes on a headword.
    for (std::size_t i = 0; i < s.size(); i += skipTrailBytes ? text_char_bytes(s, i) : 1) {
        const auto u = static_cast<unsigned char>(s[i]);
        if (u < 0x80 && (u == ' ' || (u >= '0' && u <= '9') || std::ispunct(u)))
            return true;
    }
    return false;
}

void put_word(std::string& out, std::string_view s, bool skipTrailBytes = false) {
    if (!needs_quotes(s, skipTrailBytes)) {
        out += s;
        return;
    }
    // Double quotes are used unless the text holds one itself: 5" is written as '5"', while it's
    // becomes "it's".
    const char q = s.find('"') == std::string_view::npos ? '"' : '\'';
    out += q;
    out += s;
    out += q;
}

// A code as the printed name of its value and `/`; an English part of
// speech without its E_.
void put_code(std::string& out, int code) {
    // A code without a name adds nothing, not even the slash. Callers compare the length of the
    // output before and after to see whether anything was written.
    std::string_view name = dcode_value_name(code);
    if (name.empty())
        return;
    const DicCodeRef r = dcode_value_by_code(code);
    // The length test keeps a name of two bytes or fewer whole, so that cutting the prefix cannot
    // leave it empty.
    if (r.key->code == g_dicCodeBindings.EPOS && name.size() > 2)
        name.remove_prefix(2);
    out += name;
    out += '/';
}

void put_codes(std::string& out, const DicEntry* e, int list) {
    for (int i = 0; i < codes_count(e, list); ++i)
        put_code(out, code_at(e, list, i));
}

// An unknown key gives an empty name instead of failing.
std::string_view key_name(int key) {
    const DicCodeKey* k = dcode_key_by_code(key);
    return k ? k->printed : std::string_view();
}

// KEY=value,value/ for the strings of a feature record that are set.
void put_values(std::string& out, const DicEntry* e, int key, int at, int count) {
    bool any = false;
    // Once one string is set, the unset ones are written as "" so that the rest keep their places:
    // with the first and third of four set, the result is KEY=a,"",c,""/. With none set, the key
    // is left out altogether.
    for (int i = 0; i < count; ++i)
        any = any || e->word(at + 2 * i) != 0;
    if (!any)
        return;
    out += key_name(key);
    out += '=';
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += ',';
        put_word(out, e->text(e->word(at + 2 * i)));
    }
    out += '/';
}

// Heads and patterns store their extras in the same layout, so both pass the offset of theirs
// here. The part of speech decides how the bytes are read; for anything but the two cases below
// nothing is written.
void put_extras(std::string& out, const DicEntry* e, int at, int pos) {
    const DicCodeBindings& b = g_dicCodeBindings;
    if (is_pos(pos, b.N)) {
        put_codes(out, e, at + kXFeat);
        for (int f : {kXPerson, kXSex, kXNounType})
            put_code(out, e->word(at + f));
        // The first unit decides for both: when it is set, the second is written as well, even if
        // it is empty.
        if (e->word(at + kXUnit1) != 0) {
            out += key_name(b.UNIT);
            out += '=';
            out += e->text(e->word(at + kXUnit1));
            out += ',';
            out += e->text(e->word(at + kXUnit2));
            out += '/';
        }
    } else if (is_pos(pos, b.D)) {
        for (int f : {kXMpos, kXFneg, kXTense})
            put_code(out, e->word(at + f));
    }
}

// The layout of the feature record depends on the English part of speech. The number of leading
// string words used here must agree with feature_strings, which free_translation relies on to
// release them.
void put_features(std::string& out, const DicEntry* e, int epos, int f) {
    const DicCodeBindings& b = g_dicCodeBindings;
    const int at = kFeatures.at(f);
    if (is_pos(epos, b.E_N)) {
        put_values(out, e, b.IT, at, 1);
        // A noun's three strings each go under a key of their own, unlike a verb's four, which
        // share one. Words 3 to 6 are codes.
        put_values(out, e, b.DE, at + 2, 1);
        put_values(out, e, b.NI, at + 4, 1);
        for (int w = 3; w <= 6; ++w)
            put_code(out, e->word(at + 2 * w));
    } else if (is_pos(epos, b.E_V)) {
        put_values(out, e, b.IT, at, 4);
    } else if (feature_strings(epos) == 2) {
        put_values(out, e, b.IT, at, 2);
        put_code(out, e->word(at + 4));
        if (!is_pos(epos, b.E_D) && !is_pos(epos, b.E_QD))
            put_code(out, e->word(at + 6));
    }
}

}  // namespace

// Replaces the contents of out and returns 1, or returns 0 and leaves out alone when there is no
// such head. The formatters for patterns and translations do the same.
int dentry_format_head(const DicEntry* e, int head, std::string& out) {
    const int at = dentry_head_at(e, head);
    if (!at)
        return 0;
    out = "*";
    put_word(out, dentry_headword(e), true);
    out += '/';
    put_code(out, e->word(at + kHPos));
    // The class is left out when it equals the OO binding, so a reader of the line has to take its
    // absence to mean that class.
    if (e->word(at + kHClass) != g_dicCodeBindings.OO)
        put_code(out, e->word(at + kHClass));
    put_extras(out, e, at + kHExtras, e->word(at + kHPos));
    return 1;
}

int dentry_format_pattern(const DicEntry* e, int head, int pattern, std::string& out) {
    const int slot = dentry_pattern_slot(e, head, pattern);
    if (!slot)
        return 0;
    const int at = kPatterns.at(slot);
    out = "+";
    for (int i = 0; i < list_count(e, at + kPElems); ++i) {
        const int el = kPatElems.at(list_slot(e, at + kPElems, kPatElems, i));
        const bool paren = e->bytes[el + kEParen] != 0;
        out += paren ? " (" : " ";
        out += std::to_string(e->word(el + kECase));
        out += '/';
        // Remembers where the codes start. If none are written, the slash after the case number is
        // removed again, so case 1 with only a particle comes out as the number directly followed
        // by the particle.
        const std::size_t mark = out.size();
        // The kind byte says whether the field is a code list or a string id, the same test
        // free_pattern makes before releasing it.
        if (e->bytes[el + kESemKind] == kSemCodes) {
            put_codes(out, e, el + kESem);
        } else if (e->bytes[el + kESemKind] == kSemText) {
            out += e->text(e->word(el + kESem));
            out += '/';
        }
        put_codes(out, e, el + kERinfo);
        if (out.size() == mark)
            out.pop_back();
        out += e->text(e->word(el + kEParticle));
        if (paren)
            out += ')';
    }
    out += " $/";
    const std::size_t mark = out.size();
    put_codes(out, e, at + kPRinfo);
    put_extras(out, e, at + kPExtras, e->word(at + kPPos));
    if (out.size() == mark)
        out.resize(mark - 2);
    return 1;
}

int dentry_format_translation(const DicEntry* e, int head, int pattern, int translation,
                              std::string& out) {
    const int slot = dentry_translation_slot(e, head, pattern, translation);
    if (!slot)
        return 0;
    const int list = kTranslations.at(slot) + kTElems;
    // The record offsets are gathered first, because the parentheses depend on the case numbers of
    // the elements before and after.
    std::vector<int> els;
    for (int i = 0; i < list_count(e, list); ++i)
        els.push_back(kTrnElems.at(list_slot(e, list, kTrnElems, i)));
    // Past the last element the case number is 0, which belongs to no run, so a run that reaches
    // the end of the list is still closed.
    auto caseOf = [&](std::size_t i) { return i < els.size() ? e->word(els[i] + kWCase) : 0; };
    out = "=";
    for (std::size_t i = 0; i < els.size(); ++i) {
        const int at = els[i], caseNo = caseOf(i);
        // A run of elements of one group is written in parentheses, which the
        // parser reads back as that group.
        const bool inRun =
            caseNo >= 1 && ((i > 0 && caseOf(i - 1) == caseNo) || caseOf(i + 1) == caseNo);
        out += ' ';
        if (inRun && (i == 0 || caseOf(i - 1) != caseNo))
            out += '(';
        if (e->bytes[at + kWHat])
            out += '^';
        // An element without a word stands for its case number. Two elements of case 2, the word
        // the and one without a word, neither with codes, come out as = (the 2).
        if (e->word(at + kWWord) == 0) {
            out += std::to_string(caseNo);
        } else {
            if (e->bytes[at + kWAt])
                out += '@';
            put_word(out, e->text(e->word(at + kWWord)));
        }
        out += '/';
        const std::size_t mark = out.size();
        const int epos = e->word(at + kWEpos);
        put_code(out, epos);
        if (const int f = e->word(at + kWFeature))
            put_features(out, e, epos, f);
        put_codes(out, e, at + kWGinfo);
        put_code(out, e->word(at + kWAn));
        // Nothing followed the slash, so it is dropped and the word stands alone.
        if (out.size() == mark)
            out.pop_back();
        if (inRun && caseOf(i + 1) != caseNo)
            out += ')';
    }
    return 1;
}

const char* dentry_error_text() {
    static const char* const kTexts[] = {
        nullptr,
        "これ以上、訳語を追加できません",
        "品詞テーブルが一杯になりました",
        "パターンテーブルが一杯になりました",
        "テキストエリアが一杯になりました",
        "コードエリアが一杯になりました",
        "不明なコードがあります",
        "登録内容の記述に誤りがあります",
        "指定項目の組合せが間違っています",
        "格番号が順番に並んでいません",
        "サポートしていません",
        "先頭が *, +, = で始まっていません",
        "同じ種類のデータを２度以上記述しています",
        "活用形または単位のデータが足りません",
        "構文パターンにない格番号を記述しています",
        "品詞、活用型の推定ができませんでした。\nもう一度連体形で入力して下さい",
        "品詞と活用型の組合せが間違っています",
        "これ以上、訳語を追加できません",
        "訳語で記述されていない格番号があります",
    };
    // The error code is the index into the table, so texts must stay in code order, and the limit
    // of 18 has to grow with the table. Code 0 and codes outside the table give a null pointer.
    const int code = dentry_last_error();
    return code > 0 && code <= 18 ? kTexts[code] : nullptr;
}
