/*
 * Keeps the one entry being edited together with the selection the dialogs work on, and passes
 * each change to the dentry functions. An addition runs in fixed steps: parse the line, insert the
 * parsed item behind the selected one, format it back into the caller's string, then move the
 * selection and set the modified flag. A refused step leaves selection and flag as they were. The
 * dictionary look-up loads its entries into this same object.
 */
#include "dictools/dicedit/dic_entry_editor.h"

#include <cstring>

#include "dictools/host/host.h"
#include "platform/status.h"
#include "platform/text/convert.h"

DicEntryEditor g_dicEntryEditor;

namespace {

// Lines reach the parser as the dialogs' 255-byte fields, cut at a
// character boundary.
constexpr std::size_t kLineBytes = 255;

std::string_view cut_line(std::string_view line) {
    return line.substr(0, text_fit(line, kLineBytes));
}

}  // namespace

DicEntryEditor::DicEntryEditor() : entry_(dentry_new()) {}

DicEntryEditor::~DicEntryEditor() {
    dentry_free(entry_);
}

// The entry is emptied before the headword is set, because a headword can only be set while there
// are no heads.
void DicEntryEditor::Reset() {
    head = pattern = translation = -1;
    dentry_init(entry_);
    dentry_set_headword(entry_, "見出し語");
    modified = 0;
}

void DicEntryEditor::Clear() {
    dentry_init(entry_);
    modified = 0;
}

// A successful load counts as a modification, and the selection is not adjusted, so the caller has
// to select a head of the new entry itself.
int DicEntryEditor::LoadImage(std::string_view image) {
    const int st = dentry_load_image(entry_, image.data(), image.size());
    if (st == ST_OK)
        modified = 1;
    return st;
}

// A call with null tells the caller how many bytes the buffer must hold; the copy has always that
// fixed size.
int DicEntryEditor::SaveImage(void* buffer) const {
    if (buffer)
        std::memcpy(buffer, entry_->bytes, dentry::kImageSize);
    return static_cast<int>(dentry::kImageSize);
}

// Slot 0 means no pattern, so looking at position 0 of each head is enough.
bool DicEntryEditor::HasPatterns() const {
    for (int h = 0; h < entry_->word(dentry::kHeadCount); ++h)
        if (dentry_pattern_slot(entry_, h, 0) != 0)
            return true;
    return false;
}

std::string_view DicEntryEditor::GetHeadword() const {
    return dentry_headword(entry_);
}

bool DicEntryEditor::SetHeadword(std::string_view headword) {
    return dentry_set_headword(entry_, headword);
}

// Does not check the selection; the callers make sure first that dentry_head_at finds the selected
// head.
int DicEntryEditor::HeadPos() const {
    return entry_->word(dentry_head_at(entry_, head) + dentry::kHPos);
}

// Takes the first head with that part of speech. When there is none the head selection is lost,
// while the pattern and translation indexes stay as they are in both cases.
bool DicEntryEditor::SelectHeadByPos(int pos) {
    for (int h = 0; h < entry_->word(dentry::kHeadCount); ++h) {
        if (entry_->word(dentry_head_at(entry_, h) + dentry::kHPos) == pos) {
            head = h;
            return true;
        }
    }
    head = -1;
    return false;
}

// The text goes through %s so that a percent sign in it is not read as a format.
void DicEntryEditor::ShowError() const {
    if (const char* text = dentry_error_text())
        NotifyText(dictools_notices(), Notice::Info, "%s", text);
}

bool DicEntryEditor::AddHead(int pos) {
    const int h = dentry_add_head_inferred(entry_, pos);
    if (h < 0) {
        ShowError();
        return false;
    }
    head = h;
    modified = 1;
    return true;
}

void DicEntryEditor::SetHeadConj(int conjClass) {
    if (const int at = dentry_head_at(entry_, head)) {
        entry_->setWord(at + dentry::kHClass, conjClass);
        modified = 1;
    }
}

int DicEntryEditor::GetPatternCount() const {
    const int at = dentry_head_at(entry_, head);
    return at ? entry_->word(at + dentry::kHPatterns) : 0;
}

bool DicEntryEditor::AddPattern(std::string& line) {
    if (!dentry_head_at(entry_, head))
        return false;
    // The add call below gets no text, only positions; it stores what this parse left behind, so
    // nothing may be parsed in between. A result of 2 means a pattern line, 3 a translation line
    // and 0 an error with a text to show; another kind of line is refused silently.
    const int r = dentry_parse_line(entry_, cut_line(line), HeadPos());
    if (r != 2) {
        if (r == 0)
            ShowError();
        return false;
    }
    const int pos = dentry_add_pattern(entry_, head, pattern);
    if (pos < 0) {
        ShowError();
        return false;
    }
    dentry_format_pattern(entry_, head, pos, line);
    pattern = pos;
    modified = 1;
    return true;
}

bool DicEntryEditor::AddTranslation(std::string& line) {
    if (!dentry_head_at(entry_, head) || pattern < 0)
        return false;
    const int r = dentry_parse_line(entry_, cut_line(line), HeadPos());
    if (r != 3) {
        if (r == 0)
            ShowError();
        return false;
    }
    const int pos = dentry_add_translation(entry_, head, pattern, translation);
    if (pos < 0) {
        ShowError();
        return false;
    }
    // Duplicates are found by their canonical text, which exists only once the item is stored. So
    // the new translation is added first, compared with the others of the pattern and taken out
    // again if one is equal.
    std::string added, other;
    dentry_format_translation(entry_, head, pattern, pos, added);
    for (int t = 0; dentry_format_translation(entry_, head, pattern, t, other); ++t) {
        if (t != pos && other == added) {
            NotifyText(dictools_notices(), Notice::Info, "%s", "すでに同じ訳語が存在します。");
            dentry_delete_translation(entry_, head, pattern, pos);
            return false;
        }
    }
    line = added;
    translation = pos;
    modified = 1;
    return true;
}

bool DicEntryEditor::DeletePattern() {
    if (!dentry_pattern_slot(entry_, head, pattern))
        return false;
    dentry_delete_pattern(entry_, head, pattern);
    // The selection moves to the pattern before the deleted one, or to -1 when the first was
    // deleted.
    --pattern;
    modified = 1;
    return true;
}
