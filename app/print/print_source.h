// What printing needs of a document: its title, its sentences (numbered from
// 1, each side without tags), its paragraphs of one side, the editor's font
// and the selection. jedesk's view provides it over its editor pane.
#pragma once

#include <cstdint>
#include <string>

#include "editor/textmodel/sentence_info.h"
#include "platform/win/surface.h"

// Sides of the print: the source only, the translation only, both.
constexpr int PRINT_SOURCE = 0;
constexpr int PRINT_TRANSLATION = 1;
constexpr int PRINT_BOTH = 2;

class PrintSource {
public:
    virtual ~PrintSource() = default;
    virtual std::string Title() const = 0;
    virtual uint32_t SentenceCount() const = 0;
    // One side (0 source, 1 translation) of a sentence, without tags.
    virtual std::string SentenceText(uint32_t sentence, int side) const = 0;
    // The paragraph of `side` that starts at `*sentence` (not beyond
    // `last`), its sentences joined with blanks, with the flags of its
    // first sentence (SI_PARAGRAPH, SI_HEADING, SI_LIST_ITEM of the sentence
    // information); `*sentence` becomes the paragraph's last sentence. A
    // status.
    virtual int ParagraphText(int side, uint32_t* sentence, uint32_t last, std::string* text,
                              uint16_t* flags) const = 0;
    // The selected sentences and which sides the selection covers
    // (PRINT_...); false without a selection.
    virtual bool Selection(uint32_t* first, uint32_t* last, int* side) const = 0;
    // The editor's font; false when it has none of its own.
    virtual bool EditorFont(LOGFONT* font) const = 0;
};
