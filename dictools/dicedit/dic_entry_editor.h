// The one object through which the dictionary dialogs work on an entry: it
// owns the workspace, remembers the selected head, pattern and translation,
// adds them from lines of entry text and shows the entry model's errors.
#pragma once

#include <string>
#include <string_view>

#include "dictools/dicentry/dic_entry.h"

class DicEntryEditor {
public:
    DicEntryEditor();
    ~DicEntryEditor();
    DicEntryEditor(const DicEntryEditor&) = delete;
    DicEntryEditor& operator=(const DicEntryEditor&) = delete;

    // Empties the entry, headword "見出し語", nothing selected.
    void Reset();
    // Empties the entry; the selection stays.
    void Clear();
    DicEntry* GetEntry() { return entry_; }
    const DicEntry* GetEntry() const { return entry_; }
    // Takes an entry image from the server: ST_OK, or ST_FILE_FORMAT when
    // its slots do not hold together (the entry is then unchanged).
    int LoadImage(std::string_view image);
    // Copies the image into `buffer` when given; returns its size.
    int SaveImage(void* buffer) const;
    bool HasPatterns() const;
    std::string_view GetHeadword() const;
    // Sets the headword of an entry without heads.
    bool SetHeadword(std::string_view headword);

    bool SelectHeadByPos(int pos);
    bool AddHead(int pos);
    void SetHeadConj(int conjClass);
    int GetPatternCount() const;
    void SetPatternIndex(int pos) { pattern = pos; }
    void SetTranslationIndex(int pos) { translation = pos; }
    // Each parses `line`, adds the item behind the selected one, selects it
    // and replaces `line` with its canonical form; false (with the error
    // shown) when the line is refused.
    bool AddPattern(std::string& line);
    bool AddTranslation(std::string& line);
    bool DeletePattern();

    int head = -1;
    int pattern = -1;
    int translation = -1;
    int modified = 0;

private:
    void ShowError() const;
    int HeadPos() const;

    DicEntry* entry_;
};

extern DicEntryEditor g_dicEntryEditor;
