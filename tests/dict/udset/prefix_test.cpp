// Prefix key search over one dictionary file, and tokens of entry lists.
#include "udset_fixture.h"

#include <strings.h>

#include <cstring>
#include <vector>

namespace {

class PrefixSearch : public DictFolder {
protected:
    void SetUp() override {
        DictFolder::SetUp();
        handle_ = udf_open(UDF_CREATE, path("keys").c_str());
        ASSERT_GE(handle_, 0);
        ASSERT_EQ(udf_register_lines(handle_,
                                     "take(v):取る\ntake off(v):離陸する\ntak(n):x\ntake o(n):y\n"
                                     "Take(n):テイク\ngo(v):行く\n,(n):読点\n"),
                  ST_OK);
    }
    void TearDown() override {
        dic_set_note_hook(nullptr);
        EXPECT_EQ(udf_close(handle_), ST_OK);
        DictFolder::TearDown();
    }
    // The lengths found by the first search and every next one.
    std::vector<int> lengths(const char* text, int first, int rest = -1) {
        if (rest < 0)
            rest = static_cast<int>(std::strlen(text));
        std::vector<int> out;
        int32_t id = -1;
        for (int n = dic_prefix_first(handle_, text, first, rest, buffer_.data(), &id); n != 0;
             n = dic_prefix_next(handle_, text, first, rest, buffer_.data(), &id)) {
            out.push_back(n);
            if (n < 0)
                break;
            const char* key = buffer_.data() + (static_cast<uint8_t>(buffer_[0]) | buffer_[1] << 8);
            EXPECT_EQ(strncasecmp(key, text, static_cast<size_t>(n)), 0) << key;
            EXPECT_EQ(std::strlen(key), static_cast<size_t>(n));
            EXPECT_GE(id, 4);
        }
        return out;
    }

    int handle_ = -1;
    std::vector<char> buffer_ = std::vector<char>(DIC_KEY_BUFFER);
};

TEST_F(PrefixSearch, AcceptedKeysByLength) {
    struct Case {
        const char* text;
        int first;
        int mode;
        std::vector<int> lengths;
    } cases[] = {
        // tak is shorter than the first word; "take o" goes on with a letter.
        {"take off the hat", 4, DIC_CASE_EXACT, {4, 8}},
        {"take off", 4, DIC_CASE_EXACT, {4, 8}},  // a key equal to the rest of the text
        {"take offer", 4, DIC_CASE_EXACT, {4}},
        {"takeover", 8, DIC_CASE_EXACT, {}},
        {"Take off", 4, DIC_CASE_EXACT, {4}},  // only the key Take
        {"Take off", 4, DIC_CASE_CAPITALISED, {4, 4, 8}},
        {"TAKE OFF", 4, DIC_CASE_FOLDED, {4, 4, 8}},
        {"TAKE OFF", 4, DIC_CASE_CAPITALISED, {}},
        {", then", 1, DIC_CASE_EXACT, {1}},  // a separator as a key of its own
        {"gone", 4, DIC_CASE_EXACT, {}},
    };
    for (const Case& c : cases) {
        dic_set_case_mode(c.mode);
        EXPECT_EQ(lengths(c.text, c.first), c.lengths) << c.text << " mode " << c.mode;
    }
    // A key longer than the bytes left is not accepted.
    EXPECT_EQ(lengths("take off", 4, 6), std::vector<int>{4});
}

// The walk over the keys that begin with the first word ends where no later
// key can be accepted. Keys order by their folded bytes, and some separators
// ({ | }) order after the letters: keys going on with a letter lie between
// the word and such a key.
TEST_F(PrefixSearch, AcceptedKeysBehindLongerWords) {
    ASSERT_EQ(udf_register_lines(handle_,
                                 "run(v):走る\nrun out(v):尽きる\nrun out of(v):使い果たす\n"
                                 "Run Out(n):x\nrun-up(n):助走\nrunner(n):走者\nrun{x(n):y\n"),
              ST_OK);
    struct Case {
        const char* text;
        int first, rest, mode;
        std::vector<int> lengths;
    } cases[] = {
        {"run out of time", 3, 15, DIC_CASE_EXACT, {3, 7, 10}},
        {"RUN OUT", 3, 7, DIC_CASE_FOLDED, {3, 7, 7}},  // run out of is longer than the text
        {"run out", 3, 5, DIC_CASE_EXACT, {3}},         // the bytes left end inside "out"
        {"run{x y", 3, 7, DIC_CASE_EXACT, {3, 5}},      // behind run-up and runner
        {"run|x", 3, 5, DIC_CASE_EXACT, {3}},
        {"runner up", 6, 9, DIC_CASE_EXACT, {6}},
        {"run", 3, 3, DIC_CASE_EXACT, {3}},
    };
    for (const Case& c : cases) {
        dic_set_case_mode(c.mode);
        EXPECT_EQ(lengths(c.text, c.first, c.rest), c.lengths) << c.text << " mode " << c.mode;
    }
}

TEST_F(PrefixSearch, FirstWordNotedOnce) {
    static std::vector<std::string> notes;
    notes.clear();
    dic_set_note_hook([](const char* key, int kind, int first, int length, const char* text) {
        notes.push_back(std::string(key) + "/" + std::to_string(kind) + "/" +
                        std::to_string(first) + "/" + std::to_string(length) + "/" + text);
    });
    int32_t id = -1;
    EXPECT_EQ(dic_prefix_first_noted(handle_, "take off", 4, 8, buffer_.data(), &id, 17, true), 4);
    EXPECT_EQ(dic_prefix_next(handle_, "take off", 4, 8, buffer_.data(), &id), 8);
    // Take sorts before take: it is the first key met, noted for the text looked up.
    EXPECT_EQ(notes, std::vector<std::string>{"Take/17/4/4/take off"});
    notes.clear();
    // Without a key of the whole first word nothing is noted.
    EXPECT_EQ(dic_prefix_first_noted(handle_, "tako", 4, 4, buffer_.data(), &id, 17, true), 0);
    EXPECT_EQ(dic_prefix_first_noted(handle_, "take", 4, 4, buffer_.data(), &id, 17, false), 4);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(dic_prefix_first_if(handle_, "take", 4, 4, 0, buffer_.data(), &id), 0);
}

// Entry lists: items {code, field, byte, id}.
class EntryTokens : public DictFolder {
protected:
    static uint16_t code(const char* pos, int prefix = '+') {
        return static_cast<uint16_t>(pos_code(pos) * 16 + pos_prefix_index(prefix));
    }
    int emit(const std::vector<EntKeyItem>& items, int filter, int capacity = 16 * 8,
             int flags = 0) {
        const std::vector<char> list = ent_key_make("word", items);
        records_.assign(static_cast<size_t>(capacity) / TOKEN_SIZE, TokenRecord{});
        tokens_ = {records_.data(), static_cast<uint32_t>(capacity), 0};
        return dic_emit_entry_tokens(&tokens_, 4, 2, flags, 16 + 3, 0, list.data(), filter);
    }
    TokenRecord token(int i) const { return records_[static_cast<size_t>(i)]; }

    std::vector<TokenRecord> records_;
    TokenBuffer tokens_{};
};

TEST_F(EntryTokens, OneTokenPerPartOfSpeech) {
    const std::vector<EntKeyItem> same = {
        {code("nous"), 0, 100}, {code("nous"), 1, 100}, {code("nous"), 2, 100}};
    EXPECT_EQ(emit(same, 0), 1);
    EXPECT_EQ(emit(same, 0x10), 3);
    EXPECT_EQ(token(2).field, 2);
    // No room for a token: the tokens that fit stay, and the look-up learns
    // that the buffer is full.
    EXPECT_EQ(emit(same, 0x10, 16 * 2), -1002);
    EXPECT_EQ(tokens_.used, 32);
}

TEST_F(EntryTokens, TokenFieldsAndFilters) {
    const uint16_t noun = code("nous"), verb = code("it1");
    const std::vector<EntKeyItem> items = {{noun, 0, 100}, {verb, 1, 200}};
    ASSERT_EQ(emit(items, 0, 16 * 8, 0x8), 2);
    const TokenRecord t = token(1);
    EXPECT_EQ(t.start, 2);
    EXPECT_EQ(t.length, 4);
    EXPECT_EQ(t.code, (verb & 0xFFF0) + pos_prefix_index('-'));  // after the system dictionary
    EXPECT_EQ(t.field, 1);
    EXPECT_EQ(t.kind, 16 + 3);
    EXPECT_EQ(t.id, 200);
    EXPECT_EQ(t.flags, 0x8);

    // The group filter keeps the verb and marks the token.
    const int group = pos_group(verb >> 4);
    ASSERT_EQ(emit(items, 0x200 | group << 12), 1);
    EXPECT_EQ(token(0).id, 200);
    EXPECT_EQ(token(0).flags, 0x4000);
    // The word-class filter, and the code-bits filter.
    ASSERT_EQ(emit(items, 0x100 | pos_word_class(noun >> 4) << 12), 1);
    EXPECT_EQ(token(0).id, 100);
    ASSERT_EQ(emit(items, 0x400 | ((noun >> 4) & 0xFF0) << 20), 1);
    EXPECT_EQ(token(0).id, 100);
}

TEST_F(EntryTokens, PrefixByPlaceInTheList) {
    struct Case {
        char prefix;
        char before;  // precedence 1
        char after;   // precedence 0
    } cases[] = {
        {' ', '!', '-'}, {'!', '!', '-'}, {'$', '!', '-'}, {'+', '!', '-'}, {'@', '!', '-'},
        {'X', '!', '-'}, {'%', '-', '-'}, {'&', '-', '-'}, {'-', '-', '-'},
    };
    const int base = pos_code("nous") * 16;
    for (const Case& c : cases) {
        const int code = base + pos_prefix_index(c.prefix);
        EXPECT_EQ(dic_adjust_pos_prefix(code, 1), base + pos_prefix_index(c.before)) << c.prefix;
        EXPECT_EQ(dic_adjust_pos_prefix(code, 0), base + pos_prefix_index(c.after)) << c.prefix;
    }
}

}  // namespace
