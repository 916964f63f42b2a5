// The result of one translation alternative of one unit: the Japanese output
// text, the words with their source spans, the spans of the output and the
// links of the words' case frames. Stages 4 and 5 fill it; the server reads,
// packs and edits it (word-level retranslation).
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int RESULT_OUTPUT_SIZE = 2049;  // bytes of a unit's output buffer, NUL included

// Bits of ResultWord::origin: the case mode of the word's look-up in bits
// 0-1; the user fixed the word's part of speech (0x4) or chose its
// equivalent (0x8).
constexpr uint8_t WORD_CASE_MODE_BITS = 0x3;
constexpr uint8_t WORD_POS_CHOSEN = 0x4;
constexpr uint8_t WORD_EQUIV_CHOSEN = 0x8;

struct ResultWord {  // 36 bytes
    uint16_t sourceStart;
    uint16_t sourceLength;  // read as signed: a negative length has no source
    uint16_t posCode;
    uint8_t mark1, mark2;
    uint16_t dictNumber;
    uint8_t dictKind;
    uint8_t mark3;
    uint8_t keptForm;
    uint8_t conjType;
    uint8_t formCode;
    uint8_t equivValue;
    uint32_t equivFlags;
    uint32_t formFlags;
    int16_t head;
    uint16_t owner;
    int16_t span;  // the word's main span, -1 none
    uint16_t firstLink;
    uint8_t linkCount;
    uint8_t origin;
    int16_t headText;
};
static_assert(sizeof(ResultWord) == 36 && offsetof(ResultWord, dictNumber) == 8 &&
              offsetof(ResultWord, equivFlags) == 16 && offsetof(ResultWord, head) == 24 &&
              offsetof(ResultWord, firstLink) == 30 && offsetof(ResultWord, headText) == 34);

// Bits of ResultSpan::tag: the low 12 bits name the span that stands for
// this one when SPAN_STANDS_FOR is set.
constexpr uint16_t SPAN_STANDS_FOR = 0x8000;
constexpr uint16_t SPAN_TRAILING = 0x4000;
constexpr uint16_t SPAN_INDEX_BITS = 0x0FFF;

struct ResultSpan {  // 8 bytes
    int16_t start;   // byte offset in the output text
    int16_t length;
    int16_t word;  // -1: text without a word
    uint16_t tag;
};
static_assert(sizeof(ResultSpan) == 8 && offsetof(ResultSpan, tag) == 6);

constexpr uint8_t LINK_ARGUMENT = 0x04;  // set on every link
constexpr uint8_t LINK_HAS_TEXT = 0x40;

struct ResultLink {  // 12 bytes
    uint8_t role;
    uint8_t role2;
    uint8_t slotFlags;
    uint8_t linkFlags;
    int16_t value;
    int16_t text;
    int16_t node;
    uint16_t span;  // target span of the filler; 0xFFFF none
};
static_assert(sizeof(ResultLink) == 12 && offsetof(ResultLink, value) == 4 &&
              offsetof(ResultLink, span) == 10);

// The fields from kind to endFlags are the 20-byte result header that the
// server stores per unit and packs with each alternative; the rest is set
// afresh for each unit.
constexpr int RESULT_HEADER_SIZE = 20;

struct SentenceResult {
    uint16_t kind;
    uint16_t wordCount;
    uint16_t spanCount;
    uint16_t linkCount;
    uint16_t extraCount;
    uint8_t endConj;
    uint8_t endForm;
    uint16_t sentenceCode;
    uint8_t sentenceClass;
    uint8_t endValue;
    uint32_t endFlags;
    uint16_t score;
    uint16_t unitFlags;
    uint32_t unitValue;
    int16_t endWord;
    const char* sourceText;
    char* outputText;  // RESULT_OUTPUT_SIZE bytes
    ResultWord* words;
    ResultSpan* spans;
    ResultLink* links;
    char* extra;
    uint16_t wordCapacity;  // entries free behind the counts
    uint16_t spanCapacity;
    uint16_t linkCapacity;
    uint16_t extraCapacity;
};
static_assert(offsetof(SentenceResult, sentenceCode) == 12 &&
              offsetof(SentenceResult, endFlags) == 16 &&
              offsetof(SentenceResult, score) == RESULT_HEADER_SIZE);
