// PhraseTable: the phrases of one sentence at a time, read from and written
// to the phrase marks of its characters, and the forms they travel in: the
// span block of a translation request, the phrase block of work records and
// translation files, and the document-wide pool of lifted HTML tag texts.
//
// Phrase marks on a character (either side):
//   attribute 0x0400 level-1 phrase, 0x0800 level-2 phrase (with 0x0400),
//             0x1000 / 0x2000 the level-1 / level-2 phrase has kind 1,
//             0x4000 / 0x8000 the level-1 / level-2 phrase carries a tag;
//   user word bits 0-2 level-1 kind, 3-7 level-1 number, 8-10 level-2 kind,
//             11-15 level-2 number. On the source side the number is the tag
//             number (0 for a phrase the user marked); on the translation
//             side the ordinal of the source phrase.
//
// Phrase block (little-endian): total size (2), phrase count (2), tag item
// number (2), the entries (12 bytes each: kind, number, sourceFirst,
// sourceLast, translationFirst, translationLast), then the tag item when its
// number is not 0. A sentence without phrases and tag item has none.
//
// Span block (the translation request's form): count (2), then per phrase
// server code, first byte, last byte (0-based offsets into the side's
// Shift-JIS string, 0xFFFF 0xFFFF for no run); held in kSpanBlockBytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/phrase/tag_pool.h"
#include "editor/sentbuf/sentence_buffer.h"
#include "editor/textmodel/text_model.h"

constexpr int kMaxPhrases = 31;
constexpr int kSpanBlockBytes = 200;
constexpr uint16_t kNoPosition = 0xFFFF;
constexpr int kPhraseBlockHeader = 6;
constexpr int kPhraseEntryBytes = 12;

// Attribute bits of the phrase marks.
constexpr uint16_t PH_LEVEL1 = 0x0400;
constexpr uint16_t PH_LEVEL2 = 0x0800;
constexpr uint16_t PH_LEVELS = PH_LEVEL1 | PH_LEVEL2;
constexpr uint16_t PH_KIND1_L1 = 0x1000;
constexpr uint16_t PH_KIND1_L2 = 0x2000;
constexpr uint16_t PH_TAG_L1 = 0x4000;
constexpr uint16_t PH_TAG_L2 = 0x8000;
constexpr uint16_t PH_TAGS = PH_TAG_L1 | PH_TAG_L2;

struct PhraseEntry {
    uint16_t kind;
    uint16_t number;
    uint16_t sourceFirst, sourceLast;            // character positions from 1, inclusive
    uint16_t translationFirst, translationLast;  // 0xFFFF unset, 0 when the translation has no run
};

// The server's code of a phrase kind (0 automatic, 1 do not translate,
// 2 noun, 3 verb, 4 adverb, 5 adjective, 6 postpositive adjective,
// 7 prepositional phrase).
uint16_t PhraseServerCode(uint16_t kind, bool isTag);
// The English-to-Japanese server's code of a phrase kind (its low three
// bits: 0 do not translate, 1 noun, 2 verb, 3 adverb, 4 adjective,
// 5 postpositive adjective, 6 prepositional phrase, 7 automatic).
uint16_t EjPhraseServerCode(uint16_t kind, bool isTag);
using PhraseCodeFn = uint16_t (*)(uint16_t kind, bool isTag);

class PhraseTable : public TagItemMerger {
public:
    explicit PhraseTable(TextModel& model);
    void Reset();

    // The operations taking k answer -1 when k is not `sentence` where the
    // table must already hold sentence k.
    int Collect(uint32_t k);  // the count, or -999 beyond 31 phrases (31 kept)
    int MatchTranslation(uint32_t k);
    int ApplyPhrases(uint32_t k);

    int GetSpans(uint32_t k, unsigned char* spanBlock);  // 0 or -999
    int SetTranslationSpans(uint32_t k, const unsigned char* spanBlock);
    int StoreTranslationSpans(uint32_t k, const unsigned char* spanBlock,
                              std::vector<unsigned char>& phraseBlock);

    // 0, or -999 when phrases beyond 31 were dropped; an empty block when
    // the sentence has no phrases and no tag item.
    int Pack(uint32_t k, std::vector<unsigned char>& phraseBlock);
    int PackBlock(uint32_t k, std::vector<unsigned char>& phraseBlock) const;
    // The count of phrases loaded, or -1 for a malformed block (a tag item
    // that is not well formed included), or ST_NO_MEMORY when the pool is full.
    int LoadBlock(uint32_t k, int size, const unsigned char* phraseBlock);
    int Load(uint32_t k, int size, const unsigned char* phraseBlock);
    int LoadWorkBlock(uint32_t k, int size, const unsigned char* phraseBlock,
                      unsigned char* sourceSpans, unsigned char* translationSpans);

    // HTML tags.
    int PackTags(uint32_t k, std::vector<unsigned char>& phraseBlock);
    int LiftTags(const char* text, SentenceBuffer& buffer);
    int RestoreTags(uint32_t k, SentenceBuffer& buffer, int side);
    int MergeTagItems(int itemA, int itemB, SentenceBuffer& bufferB) override;
    int GetTagText(uint32_t k, int n, std::string& startTag, std::string& endTag);
    int GetPhraseNumberAt(uint32_t k, int n);

    // The pool's item `number`, or null.
    const unsigned char* GetTagItem(int number, int* size) const;

    TextModel& textModel;
    uint32_t sentence = 0;
    int16_t count = 0;
    uint16_t tagItem = 0;
    PhraseEntry entries[kMaxPhrases + 1] = {};
    std::unique_ptr<TagTextPool> tagPool;
    // The codes the span block gives the phrase kinds: the server's.
    PhraseCodeFn serverCode = PhraseServerCode;

private:
    TagTextPool& Pool();
    uint16_t SentenceTagItem(uint32_t k) const;
    void BuildSpans(const SentenceBuffer& text, bool translation, unsigned char* spanBlock) const;
    // A side of sentence k read into reading_ (empty when it cannot be
    // read): the buffer is kept from call to call, so reading the sentence
    // being edited copies its text, not arrays of the largest capacity.
    int ReadSide(uint32_t k, int side);

    SentenceBuffer reading_{SB_READ_START, SB_FLAGS};
};
