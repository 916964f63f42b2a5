// The translation drivers, the sentence state and the words of the current
// sentence.
#include <cstring>
#include <string>
#include <vector>

#include "engine/stages/services.h"
#include "platform/status.h"
#include "server/engctl/internal.h"
#include "server/segment/segment.h"
#include "server/units/units.h"
#include "server/wordcorr/wordcorr.h"

namespace {

// The current sentence's segments and working copy.
struct Sentence {
    std::string copy;
    SegmentTable segments;
};
Sentence g_sentence;
int g_timeOut = ENG_TIME_OUT_DEFAULT;

bool has_translation() {
    return unit_root() >= 0;
}

// Translates the root unit of the current sentence under the request's
// deadline.
int translate_root(int maxAlternatives) {
    eng_set_deadline(g_timeOut > 0 ? eng_clock_ms() + g_timeOut : 0);
    int st = unit_translate(unit_root(), maxAlternatives, g_sentence.copy.c_str(),
                            g_sentence.segments.seg, g_sentence.segments.count);
    eng_set_deadline(0);
    return st;
}

}  // namespace

void eng_set_time_out(int milliseconds) {
    g_timeOut = milliseconds;
}

int eng_time_out() {
    return g_timeOut;
}

void eng_forget_sentence() {
    g_sentence.copy.clear();
    g_sentence.segments.count = 0;
    unit_reset();
    eng_forget_search();
}

int eng_translate_text(const char* text, int kind, int maxAlternatives, unsigned char* info) {
    if (!eng_control().loaded)
        return ST_NO_MEMORY;
    if (info == nullptr || text == nullptr)
        return ST_BAD_ARG;
    const EngControlValues& c = eng_control();
    const uint32_t analysis =
        c.unitFlags | (kind == ENG_KIND_SENTENCE || kind == ENG_KIND_ITEM ? 2u : 0u);
    unit_reset();
    int st = seg_segment(text, kind, info, g_sentence.segments, g_sentence.copy);
    if (st < 0)
        return st;
    eqv_chosen_reset();
    st = unit_build_from_segments(g_sentence.copy.c_str(), g_sentence.segments.seg,
                                  g_sentence.segments.count, int(c.unitOptions), analysis);
    if (st < 0)
        return st;
    EngineState& state = eng_state();
    state.claimText = kind == ENG_KIND_CLAIM;
    st = translate_root(maxAlternatives);
    state.claimText = false;
    return st;
}

int eng_translate_simple(int kind, const char* text, int room, char* out, unsigned char* info,
                         unsigned char* info2) {
    unsigned char none[ENG_INFO_BYTES] = {};
    if (out != nullptr && room > 0)
        out[0] = '\0';
    int st = eng_translate_text(text, kind, 1, info != nullptr ? info : none);
    if (!has_translation())
        return st;
    eng_phrase_positions(info, info2);
    if (out == nullptr || room <= 0)
        return ST_SENTENCE_TOO_LONG;
    int written = unit_output(unit_root(), out, room);
    return st < 0 ? st : written < 0 ? written : 0;
}

int eng_translate(int kind, int maxAlternatives, const char* text, int* room, char* out,
                  unsigned char* info) {
    unsigned char none[ENG_INFO_BYTES] = {};
    if (room == nullptr || out == nullptr || *room < 0)
        return ST_BAD_ARG;
    int st = eng_translate_text(text, kind, maxAlternatives, info != nullptr ? info : none);
    if (st < 0) {
        *room = 0;
        return st;
    }
    return unit_copy_alternatives(st, out, room);
}

void eng_phrase_positions(unsigned char* info, unsigned char* info2) {
    unit_phrase_positions(g_sentence.segments.seg, g_sentence.segments.count, info, info2);
}

int eng_retranslate() {
    const int root = unit_root();
    const TranslationUnit* u = unit_at(root);
    SentenceResult r{};
    if (u == nullptr || unit_result(root, &r) < 0)
        return ST_NOT_TRANSLATED;
    eqv_chosen_collect(&r, u->start);
    // The user's choices are kept at positions of the whole text and the
    // root's words are read from its start. A child unit reads its own text
    // from 0, where the root's offset would misplace them, so the choices
    // steer the look-up only of a sentence without child units.
    eqv_set_current_unit(u->childCount == 0 ? u->start : -1);
    int st = translate_root(1);
    eqv_set_current_unit(-1);
    return st < 0 ? st : 0;
}

namespace {

// Carries the words of the rebuilt sentence over to the client's source and
// translation, which differ from the engine's: each side is aligned on its
// own and every word's spans are mapped; a word without counterpart keeps
// an empty span. 0 or a status (-1012 when the words cannot be mapped).
int correspond(const char* source, const char* translation, unsigned char* info,
               unsigned char* info2) {
    const char* engineSource = nullptr;
    const char* engineTranslation = nullptr;
    std::vector<UnitWordSpan> words(UNIT_WORD_SPAN_MAX), targets(UNIT_WORD_SPAN_MAX);
    const int count =
        eng_source_text(&engineSource, &engineTranslation, words.data(), targets.data());
    if (count < 0)
        return count;
    const std::string ours = engineSource, ourTranslation = engineTranslation;
    std::vector<CorrSpan> spans[2];
    std::vector<CorrEntry> entries[2];
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < count; ++i) {
            const UnitWordSpan& w = (side == 0 ? words : targets)[size_t(i)];
            spans[side].push_back({w.start, w.length});
        }
        entries[side].resize(size_t(count));
        const std::string& engine = side == 0 ? ours : ourTranslation;
        if (corr_align_side(engine.c_str(), side == 0 ? source : translation, side == 1,
                            spans[side].data(), count, entries[side].data()) < 0)
            return ST_NO_CORRESPONDENCE;
    }
    for (int i = 0; i < count; ++i) {
        const CorrEntry& a = entries[0][size_t(i)];
        const CorrEntry& b = entries[1][size_t(i)];
        words[size_t(i)] = {a.clientStart, a.clientLength};
        targets[size_t(i)] = {b.clientStart, b.clientLength};
    }
    return eng_target_text(count, source, translation, words.data(), targets.data(), info, info2);
}

}  // namespace

int eng_set_tran(int index) {
    if (!has_translation())
        return ST_NOT_TRANSLATED;
    return unit_set_tran(index);
}

int eng_get_trn_txt(int room, char* out) {
    if (!has_translation())
        return ST_NOT_TRANSLATED;
    if (out == nullptr || room <= 0)
        return ST_SENTENCE_TOO_LONG;
    int st = unit_output(unit_root(), out, room);
    return st < 0 ? st : 0;
}

int eng_get_info(unsigned char* state, int room, unsigned char* info, unsigned char* info2) {
    if (!has_translation())
        return ST_NOT_TRANSLATED;
    if (state == nullptr || room <= 0)
        return ST_CAPACITY;
    int length = unit_write_state(state, room);
    if (length < 0)
        return length;
    eng_phrase_positions(info, info2);
    return length;
}

int eng_set_info(const char* source, const char* translation, const unsigned char* state,
                 int stateLength, unsigned char* info, unsigned char* info2) {
    if (!eng_control().loaded)
        return ST_NO_MEMORY;
    if (source == nullptr || translation == nullptr || state == nullptr || stateLength <= 0)
        return ST_BAD_ARG;
    unsigned char none[ENG_INFO_BYTES] = {};
    unsigned char* phrases = info != nullptr ? info : none;
    // The segments of the source stand beside the rebuilt units: its working
    // copy is the text the image's units refer to. The image does not keep the
    // request kind, and an item sentence's label is left out of the blanking,
    // so a copy that differs as plain text is segmented as an item sentence.
    int st = unit_read_state(state, stateLength);
    if (st >= 0)
        st = seg_segment(source, ENG_KIND_PLAIN, phrases, g_sentence.segments, g_sentence.copy);
    if (st >= 0 && g_sentence.copy != unit_text())
        st = seg_segment(source, ENG_KIND_ITEM, phrases, g_sentence.segments, g_sentence.copy);
    if (st < 0) {
        eng_forget_sentence();
        return st;
    }
    std::string output(2 * UNIT_AFFIX_SIZE + RESULT_OUTPUT_SIZE, '\0');
    int length = unit_output(unit_root(), output.data(), int(output.size()));
    if (length < 0 || g_sentence.copy != unit_text()) {
        eng_forget_sentence();
        return length < 0 ? length : ST_INFO_MISMATCH;
    }
    unit_assign_segments(g_sentence.segments.seg, g_sentence.segments.count);
    if (std::strcmp(output.c_str(), translation) == 0) {
        eng_phrase_positions(info, info2);
        return 0;
    }
    return correspond(source, translation, info, info2);
}
