// A document in the editor pane's style with a phrase table and a work file,
// and a snapshot of everything an edit may change: both sides of every
// sentence with their marks, the sentence information and the work records.
#pragma once

#include <string>
#include <vector>

#include "editor/phrase/phrase_table.h"
#include "editor/textmodel/text_model.h"
#include "workfile_fixture.h"

struct SideSnapshot {
    std::vector<uint16_t> cells, attrs, users;
    bool operator==(const SideSnapshot&) const = default;
};

struct SentenceSnapshot {
    SideSnapshot source, translation;
    uint16_t flags, type, tagItem;
    int16_t gap;
    std::vector<unsigned char> partA, partB;
    bool operator==(const SentenceSnapshot&) const = default;
};

class EditDoc : public ProgramFolder {
protected:
    void SetUp() override;
    void TearDown() override;

    static SentenceBuffer Buffer(const std::string& s);
    // Appends a sentence with its information and work record.
    void Add(const std::string& source, const std::string& translation, uint16_t flags = 0,
             uint16_t type = 0, uint16_t tagItem = 0, int16_t gap = 0,
             const std::string& partA = "", const std::string& partB = "");
    // Appends a sentence lifted from HTML, with the same text on both sides.
    void AddHtml(const std::string& html);
    // The standard document of eight sentences (see the source).
    void Fill();
    // Empties the document and its work file and fills it again.
    void Refill();
    // Gives every character of every sentence a level-1 phrase mark.
    void MarkAll();
    // The number of characters of a side with a level-1 phrase mark.
    int Marked(uint32_t k, int side) const;

    std::string Text(uint32_t k, int side) const;
    std::vector<SentenceSnapshot> Snapshot();

    TextModel model{0x12FE};
    PhraseTable table{model};
    WorkFile* wf = nullptr;
};
