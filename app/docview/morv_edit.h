// CMorvEdit: the editor pane of jedesk, the one child window of the view.
// It adds to ZEdit the translation file with its settings blocks and gap
// blocks, the older line-form file, the text export by paragraph, the
// server client that names the work file, and the tie to the view: while a
// translation run is active it refuses editing input, and its context menu
// and some clicks start view commands.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "editor/zedit/zedit.h"

class CMorvView;

// The pane's editing style: border, wrapped rows, Tab between sides, paired
// sentences, number column, lock marks, sides side by side.
constexpr uint16_t kMorvEditStyle = 0x12FE;

// Whether a Shift-JIS text ends in a double-byte character (its last
// character, counted from the last byte below 0x40).
bool EndsWithDoubleByte(const char* text);

class CMorvEdit : public ZEdit {
public:
    explicit CMorvEdit(CMorvView* view);
    ~CMorvEdit() override;
    // The view gives the phrase table its server's phrase codes.
    using ZEdit::Phrases;

    void OnSentenceNumberClick(uint32_t first, uint32_t last) override;
    ZEditServerClient* GetServerClient() override;
    int ImportConverted(const char* path, uint32_t after) override;
    int ReadOldTranslationFile(const char* path, uint32_t after) override;
    int ExportText(const char* path, int side, uint32_t first, uint32_t last) override;
    int WriteTranslationFile(const char* path, uint32_t first, uint32_t last) override;

    // Writes the whole document as a translation file without a word to
    // the person (no cursor, status or box): the copy kept against a crash.
    // 0, or the failure's status.
    int WriteCopy(const char* path);
    // Reads a copy WriteCopy wrote, leaving the settings in force as they
    // are (they were the program's own when it was written).
    int ReadCopy(const char* path);
    // Reads a translation file after sentence `after`; `lockTranslated`
    // locks every sentence that has a translation and keeps no translation
    // information. The number of sentences read.
    int ReadTranslationFile(const char* path, uint32_t after, int lockTranslated);
    // The text of the paragraph that starts at *sentence (at most up to
    // `last`) into `text`; *sentence becomes its last sentence. *flags gets
    // 0x20 when the paragraph ends a block and 0x40 for a list item.
    // `blankJoin` joins sentences with a blank instead of a tab where the
    // source marks a separator. 0, or -1.
    int GetParagraphText(int side, uint32_t* sentence, uint32_t last, std::string* text,
                         uint16_t* flags, int blankJoin);

    int ImportTextFile(const char* path, uint32_t after) { return ImportText(-1, path, after, 0); }
    int ImportParallelTextFile(const char* path, uint32_t after) {
        return ImportParallelText(-1, path, after, 1);
    }

    CMorvView* View() const { return view_; }
    // The span block of the sentence's phrases for a translation request: 0,
    // or a negative status when it has more phrases than a block holds.
    int GetPhraseSpans(uint32_t sentence, unsigned char* spanBlock);
    // The server's codes of the phrase kinds in those blocks; nothing before
    // the pane was created.
    void UsePhraseCodes(uint16_t (*codes)(uint16_t kind, bool isTag));
    // Whether tag `number` of the sentence stands for a placeholder (a tag
    // without text of its own); such a phrase keeps kind 1.
    bool PhraseTagIsPlaceholder(uint32_t sentence, int number);
    // How the last translation-file read ended: 0, or the status of the
    // failure that stopped it part-way.
    int LastReadStatus() const { return lastReadStatus_; }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra) override;

private:
    // Whether the view runs a translation.
    bool Busy() const;
    void OnDoubleClick(int x, int y);
    // A click while the correspondence highlight is shown: on one of its
    // spans it changes that word's equivalent. TRUE when the highlight took
    // the click.
    bool ClickOnHighlight(int x, int y);
    void OnLeftDown(UINT msg, WPARAM wParam, LPARAM lParam);
    // The phrase under the caret on the status bar; `control` shows the
    // outer level of a nested phrase.
    void ShowPhraseStatus(bool control);
    void OnRightDown(int x, int y);
    void OnContextMenu(int x, int y);
    // Readers and the writer (morv_edit_file.cpp).
    int ReadFile(const char* path, uint32_t after, bool oldForm, int lockTranslated,
                 bool takeSettings = true);
    int ReadFileSettings(struct TranslationFile* file, bool take);
    int ReadOldBody(struct TranslationFile* file, ImportState& state);
    int ReadTranslationBody(struct TranslationFile* file, ImportState& state, int lockTranslated);
    int WriteTranslationBody(struct TranslationFile* file, uint32_t first, uint32_t last,
                             bool* phraseError);

    CMorvView* view_;
    int lastReadStatus_ = 0;
    // Set while the crash copy is written: its failures are not told.
    bool quietWrite_ = false;
    // The server's document handle names the work file.
    std::unique_ptr<ZEditServerClient> serverNumber_;
};
