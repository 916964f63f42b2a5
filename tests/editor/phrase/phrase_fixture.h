// A two-sided text model (the editor pane's style) with its phrase table.
#pragma once

#include <string>

#include "editor/phrase/phrase_table.h"
#include "editor/textmodel/text_model.h"

struct PhraseDoc {
    PhraseDoc() : table(model) { model.SetPhraseTable(&table); }

    static SentenceBuffer Buffer(const std::string& s) {
        SentenceBuffer b(2047, SB_FLAGS);
        b.SetString(s.c_str());
        return b;
    }
    void Add(const std::string& source, const std::string& translation, uint16_t tagItem = 0) {
        model.InsertPair(model.GetCount(), Buffer(source), Buffer(translation), nullptr, 0,
                         tagItem);
    }
    // Marks characters first..last of a side as a phrase of `level`.
    void Mark(uint32_t k, int side, int first, int last, uint16_t kind, int level) {
        for (int pos = first; pos <= last; ++pos)
            model.SetPhraseKind(k, pos, kind, side, level);
    }

    TextModel model{0x12FE};
    PhraseTable table;
};
