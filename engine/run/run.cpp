/*
 * Starts and stops the translation engine and drives one unit of text through its stages. The load
 * goes in a fixed order, stops at the first failure and notes its progress in one static Loaded,
 * from which the unload knows what to release. Analysis fills the token and parse buffers held
 * there, transfer picks a parse out of them by index, and generation completes the result. Each
 * analysis discards the previous one's parses, so they must be transferred before the next.
 */
#include "engine/run/run.h"

#include <string>
#include <vector>

#include "dict/lookup/lookup.h"
#include "dict/records/recstore.h"
#include "engine/gen/subst.h"
#include "engine/gen/walk.h"
#include "engine/prs/cues.h"
#include "engine/prs/prs.h"
#include "engine/stages/records.h"
#include "engine/tag/tag.h"
#include "engine/tok/tok.h"
#include "engine/xfr/xfr.h"
#include "platform/status.h"

namespace {

struct Loaded {
    bool lexical = false, tags = false, records = false, parser = false;
    bool ready = false;  // every part loaded
    // Work areas of a unit's analysis, made at the first unit.
    std::vector<TokenRecord> tokens;
    std::vector<uint8_t> parseArea;
    const char* text = nullptr;  // the analysed text and its parses in parseArea
    int parses = 0;
};
Loaded g_engine;

}  // namespace

int eng_load(const char* dataDir) {
    eng_unload();
    std::string dir(dataDir);
    std::string stem = dir + "sys", features = dir + "sys.ft";
    int st = dic_lexical_init(stem.c_str(), nullptr, features.c_str(), (dir + "rules.gtb").c_str());
    g_engine.lexical = true;  // its parts may be loaded even when a later one failed
    if (st == 0) {
        st = tag_init((dir + "rules.rtb").c_str());
        g_engine.tags = st == 0;
    }
    if (st == 0) {
        st = rec_open(stem.c_str(), nullptr, nullptr, 0);
        g_engine.records = st == 0;
    }
    if (st == 0) {
        st = prs_init(features.c_str());
        g_engine.parser = st == 0;
    }
    if (st == 0)
        st = xfr_init();
    if (st != 0) {
        eng_unload();
        // A positive failure code becomes ST_NO_MEMORY, because the interface promises a negative
        // status.
        return st < 0 ? st : ST_NO_MEMORY;
    }
    gen_init_subst((dir + "chdb.tbl").c_str());
    tok_init_loans((dir + "loans.txt").c_str());
    tok_init_suffixes((dir + "suffixes.txt").c_str());
    tok_init_units((dir + "units.txt").c_str());
    tok_init_abbreviations((dir + "abbreviations.txt").c_str());
    prs_load_cues((dir + "cues.txt").c_str());
    dic_init_caches();
    g_engine.ready = true;
    return 0;
}

void eng_unload() {
    if (g_engine.lexical)
        dic_lexical_term();
    if (g_engine.tags)
        tag_term();
    if (g_engine.records)
        rec_close();
    // The tables below are loaded after the parser, so its flag covers them too. When xfr_init
    // fails the flag is already set, and these calls then run without their tables having been
    // loaded.
    if (g_engine.parser) {
        prs_free();
        gen_free_subst();
        tok_free_loans();
        tok_free_suffixes();
        tok_free_units();
        tok_free_abbreviations();
        prs_free_cues();
        dic_free_caches();
    }
    g_engine = Loaded{};
}

int eng_analyse_unit(const char* text, uint32_t options, int kind, int flags, int maxParses) {
    // Cleared first, so that after any early return eng_transfer_parse rejects every index instead
    // of reading stale records.
    g_engine.parses = 0;
    g_engine.text = text;
    if (!g_engine.ready)
        return ST_NO_MEMORY;
    // Later units reuse the buffers as they are, without clearing.
    if (g_engine.tokens.empty()) {
        g_engine.tokens.assign(TOKEN_MAX, TokenRecord{});
        g_engine.parseArea.assign(PARSE_AREA_SIZE, 0);
    }
    TokenRecord* tokens = g_engine.tokens.data();
    int from = 0, to = int(std::char_traits<char>::length(text));
    int count = tok_analyse(text, tokens, int(TOKEN_BUFFER_SIZE), &from, &to, options, 1);
    if (count <= 0)
        return count == 0 ? ST_SYNTAX : count;
    int st = tag_disambiguate(kind, tokens, count, text, (flags & 2) != 0);
    if (st < 0)
        return st;
    int parses = prs_parse(maxParses, tokens, count, g_engine.parseArea.data(), PARSE_AREA_SIZE);
    if (parses <= 0)
        return parses == 0 ? ST_SYNTAX : parses;
    g_engine.parses = parses;
    return parses;
}

int eng_transfer_parse(int index, SentenceResult* result, int unitFlags) {
    if (index < 0 || index >= g_engine.parses)
        return ST_BAD_ARG;
    // Records vary in size and lie end to end, so index 2 is reached by stepping over records 0
    // and 1.
    uint8_t* at = g_engine.parseArea.data();
    for (int i = 0; i < index; ++i)
        at += parse_record_size(*reinterpret_cast<ParseHeader*>(at));
    result->sourceText = g_engine.text;
    result->unitFlags = uint16_t(unitFlags);
    return xfr_transfer(result, reinterpret_cast<ParseHeader*>(at), unitFlags) < 0 ? -1 : 0;
}

int eng_translate_unit(const char* text, uint32_t options, int unitFlags, SentenceResult* result) {
    int parses = eng_analyse_unit(text, options, 0, 0, 1);
    if (parses < 0)
        return parses;
    // Parse 0 exists here, since eng_analyse_unit turns a count of 0 into ST_SYNTAX.
    int st = eng_transfer_parse(0, result, unitFlags);
    return st < 0 ? st : gen_generate(result, unitFlags);
}
