// Building the transfer tree from a parse record, and the transfer call.
#include <cstring>

#include "dict/entry/entry.h"
#include "dict/entry/layout.h"
#include "dict/pos/cname.h"
#include "dict/pos/pos.h"
#include "dict/records/record.h"
#include "engine/stages/arena.h"
#include "engine/stages/services.h"
#include "engine/xfr/passes.h"
#include "engine/xfr/xfr_internal.h"

namespace {

// A link of the parse that reaches past the nodes kept is cut; other links
// are kept as they are for the well-formedness check.
int16_t node_link(uint16_t link, int kept, int given) {
    if (link == PARSE_NONE || (link >= kept && link < given))
        return XFR_NONE;
    return int16_t(link);
}

// The word field of a parse node: a word index, -m for a node standing for
// node m, or none.
int16_t node_word(const ParseNode& p, int wordCount, int nodeCount) {
    if (!p.hasWord || p.word == PARSE_NONE)
        return XFR_NONE;
    int16_t w = int16_t(p.word);
    if (w >= 0)
        return w < wordCount ? w : XFR_NONE;
    return -w < nodeCount ? w : XFR_NONE;
}

int case_mode_for(const SentenceResult* result, uint16_t marks) {
    if (result->unitValue & 2)
        return 2;
    return (result->unitValue & 1) || (marks & TOKEN_SENTENCE_START) ? 1 : 0;
}

// The chosen equivalent of a word: the learned one when the learning
// dictionary has one for the head word, else the record's own.
void choose_equivalent(const SentenceResult* result, TransferWord* w, uint32_t parseFlags) {
    SenseRecord sense;
    ent_get_sense(w->equivRecord, &sense);
    uint32_t flags = sense.flags;
    int field = 0, conj = 0;
    int saved = dic_case_mode();
    dic_set_case_mode(case_mode_for(result, w->marks));
    const char* learned =
        lrn_learned_equivalent(w->dictKind, w->textBase, sense.pos, &flags, &field, &conj);
    dic_set_case_mode(saved);
    if (learned) {
        w->equivText = learned;
        w->equivValue = uint8_t(field);
        w->conjType = uint8_t(conj);
        w->equivFlags = flags;
        w->dictKind = ' ';
    } else {
        w->equivText = w->textBase + sense.equivalent;
        w->equivValue = sense.field;
        w->conjType = sense.conj;
        w->equivFlags = sense.flags;
    }
    w->recordFlags = (sense.restriction & 0xFFFFFF) | parseFlags;
}

// Under the polite style a sentence-word or another word whose equivalent does
// not conjugate takes the sense of its run that carries the plain feature
// POLITE when it has one (おはよう, then おはようございます; thank you for:
// ありがとう, then ありがとうございます).
void choose_polite(const ReadingEntry& r, const ParseWord& p, TransferWord* w) {
    if (!(xfr_state().unitFlags & UNIT_POLITE) || r.equivCount == READING_NOT_LOADED ||
        w->dictKind == ' ' || (std::strcmp(w->posName, "prv") != 0 && w->conjType != 0))
        return;
    int polite = cname_code("POLITE");
    for (int i = p.equivalent + 1; polite > 0 && i < r.token->field + r.equivCount; ++i) {
        SenseRecord sense;
        ent_get_sense(r.record + ENT_SENSE_SIZE * i, &sense);
        for (int k = 0; k < sense.featureCount; ++k)
            if (rec_get_list(w->frameValues, sense.firstFeature + k) == polite) {
                w->equivText = w->textBase + sense.equivalent;
                return;
            }
    }
}

// The sense of a verb's record that names its activity with a noun and する
// (read: 読書をする, eat: 食事をする): it carries the plain feature ACTIVITY and
// follows a sense with the chosen equivalent (読む, 食べる), whatever the run
// the parse read the word in. Null when there is none.
const uint8_t* activity_sense(const ReadingEntry& r, const TransferWord& w) {
    int activity = cname_code("ACTIVITY");
    if (activity <= 0 || w.conjType == 0 || w.dictKind == ' ')
        return nullptr;
    // The senses lie before the case slots; the list entries before the text.
    int senses = r.slotOffset / ENT_SENSE_SIZE, lists = (r.headOffset - r.valueOffset) / 2;
    for (int i = 1; i < senses; ++i) {
        SenseRecord sense, before;
        ent_get_sense(r.record + ENT_SENSE_SIZE * i, &sense);
        bool marked = false;
        for (int k = 0; k < sense.featureCount && sense.firstFeature + k < lists; ++k)
            marked = marked || rec_get_list(w.frameValues, sense.firstFeature + k) == activity;
        if (!marked)
            continue;
        ent_get_sense(r.record + ENT_SENSE_SIZE * (i - 1), &before);
        if (before.conj == w.conjType &&
            std::strcmp(w.textBase + before.equivalent, w.equivText) == 0)
            return r.record + ENT_SENSE_SIZE * i;
    }
    return nullptr;
}

TransferWord build_word(const SentenceResult* result, const ParseWord& p) {
    TransferWord w{};
    w.sourceStart = w.sourceLength = w.argList = w.owner = 0xFFFF;
    const ReadingEntry* reading =
        p.reading < READING_MAX && tag_reading_table() ? &tag_reading_table()[p.reading] : nullptr;
    if (!reading || !reading->token || !reading->record || p.equivalent == PARSE_NO_INDEX)
        return w;
    const TokenRecord& token = *reading->token;
    // The token's code is the part-of-speech code x 16 + the prefix index.
    w.posClass = uint8_t((token.code >> 4) & 7);
    int wordClass = (token.code >> 13) & 7;
    w.wordClass = uint8_t(wordClass < 2 ? 0 : wordClass);
    w.marks = token.flags;
    w.dictKind = token.kind;
    pos_name(token.code >> 4, w.posName);
    w.sourceStart = token.start;
    w.sourceLength = token.length;
    w.equivRecord = reading->record + 24 * p.equivalent;
    w.frameSlots = reading->record + reading->slotOffset;
    w.frameValues = reading->record + reading->valueOffset;
    w.textBase = reinterpret_cast<const char*>(reading->record + reading->headOffset);
    w.argList = p.firstArg == PARSE_NONE ? 0xFFFF : p.firstArg;
    choose_equivalent(result, &w, p.flags);
    choose_polite(*reading, p, &w);
    w.activity = activity_sense(*reading, w);
    return w;
}

}  // namespace

int xfr_build(const SentenceResult* result, ParseHeader* parse) {
    XfrState& g = xfr_state();
    if (!g.nodes || !parse)
        return -1;
    int given = parse->nodeCount;
    int nodeCount = given > XFR_NODE_MAX ? XFR_NODE_MAX : given;
    int wordCount = parse->wordCount > XFR_WORD_MAX ? XFR_WORD_MAX : parse->wordCount;
    const ParseNode* nodes = parse_nodes(parse);
    const ParseWord* words = parse_words(parse);
    g.args = parse_arguments(parse);
    g.argCount = parse->argCount;
    g.pieces = parse->pieces != 0;
    // The unit as the parser found it, and whether this parse's command is a
    // help line (another parse may read the words as a noun phrase).
    const uint8_t unit = nodeCount > 0 ? nodes[0].spare[0] : 0;
    eng_state().technicalUnit = unit & PARSE_UNIT_TECHNICAL;
    eng_state().helpLine =
        eng_state().technicalUnit && (unit & PARSE_UNIT_COMMAND) && (unit & PARSE_OPENS_WITH_VERB);
    g.nodeCount = nodeCount;
    g.wordCount = wordCount;
    for (int i = 0; i < nodeCount; ++i) {
        const ParseNode& p = nodes[i];
        TransferNode n{};
        n.parent = node_link(p.parent, nodeCount, given);
        n.nextSibling = node_link(p.nextSibling, nodeCount, given);
        n.firstChild = node_link(p.firstChild, nodeCount, given);
        n.word = node_word(p, wordCount, nodeCount);
        n.formFlags = p.formFlags;
        n.category = p.category;
        n.role = n.role2 = '?';
        n.particle = n.slotText = n.slotText2 = n.slotLink = n.slotLink2 = n.refNode = -1;
        n.marker = n.partner = XFR_NONE;
        n.preText = n.closeText = n.trailText = n.trailSpan = -1;
        n.spanTag = int16_t(i);
        g.nodes[i] = n;
    }
    for (int i = 0; i < wordCount; ++i)
        g.words[i] = build_word(result, words[i]);
    if (nodeCount == 0 || node_well_formed(0) != 0)
        return -1;
    for (int i = 0; i < nodeCount; ++i) {
        TransferNode& n = g.nodes[i];
        if (n.word >= 0 && g.words[n.word].equivRecord)
            n.formFlags |= g.words[n.word].recordFlags;
    }
    return 0;
}

int xfr_transfer(SentenceResult* result, ParseHeader* parse, int unitFlags) {
    XfrState& g = xfr_state();
    g.unitFlags = unitFlags;
    if (!result || xfr_build(result, parse) != 0)
        return -1;
    g.bufferFill = 0;
    g.buffer[0] = 0;
    pool_reset();
    xfr_run_passes(unitFlags);
    result->wordCount = result->spanCount = result->linkCount = 0;
    xfr_export(result);
    result->score = parse->score;
    result->sentenceCode = parse->sentenceCode;
    result->sentenceClass = parse->sentenceClass;
    return int(parse_record_size(*parse));
}

void xfr_set_dict_number(XfrDictNumber source) {
    xfr_state().dictNumber = source;
}
