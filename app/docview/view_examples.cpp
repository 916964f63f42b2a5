// CMorvView: translation examples. Parallel texts the user picks give their
// translations to the unlocked sentences whose source they hold; those
// sentences are locked so that a later translation run keeps them.
#include <memory>

#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/filedlg/filedlg.h"
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "editor/partext/partext.h"
#include "editor/sentbuf/sentence_buffer.h"
#include "editor/textmodel/sentence_info.h"

namespace {

constexpr int kTranslationRoom = 1024;  // what par_lookup may write
constexpr uint16_t kSelectHighlight = 0x20;

constexpr const char* kExamplesFilter = "対訳ﾌｧｲﾙ (*.out)|*.out|すべてのﾌｧｲﾙ (*.*)|*.*||";

// Closes the table before freeing it. As the deleter of a unique_ptr it also runs when loading
// fails, and it is skipped when par_create gave null.
struct TableDeleter {
    void operator()(ParallelExampleTable* table) const {
        par_close(table);
        par_free(table);
    }
};

}  // namespace

void CMorvView::OnApplyExamples() {
    // Set before the dialog opens, so the flag also covers the time the user spends choosing; both
    // ways out clear it.
    examplesBusy = 1;
    DlgFile dialog("YAKUREI", TRUE, nullptr, nullptr,
                   OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kExamplesFilter,
                   this);
    dialog.m_ofn.title = "訳例反映用の対訳ﾌｧｲﾙを開く";
    if (dialog.DoModal() != IDOK || !pane_) {
        examplesBusy = 0;
        return;
    }
    // Every file works on the same range: a selection of sentences is put
    // back after each, as the caret is.
    uint32_t first, last;
    const uint16_t kind = pane_->GetSelectedSentences(&first, &last);
    // A highlight does not count as a selection of sentences, so in that case only the caret is
    // restored.
    const bool selected = kind != 0 && (kind & kSelectHighlight) == 0;
    int total = 0;
    for (const std::string& path : dialog.GetPathNames()) {
        uint32_t sentence;
        int position, side;
        pane_->GetCaretPos(&sentence, &position, &side);
        ShowStatusMessage(IDS_APPLYING_FILE, path.c_str());
        ApplyExamplesFromFile(path.c_str(), &total);
        pane_->SetCaretPos(sentence, position, side);
        if (selected)
            pane_->SelectSentences(first, last);
    }
    if (total == 0)
        ShowInfoMessage(IDS_NO_EXAMPLE_MATCHED);
    else
        ShowInfoMessage(IDS_EXAMPLES_APPLIED, total);
    ShowStatusMessage(IDS_EXAMPLES_DONE);
    examplesBusy = 0;
}

// Adds its matches to *total without resetting it, so the caller's one zero start gives a sum over
// all files. A file that cannot be loaded or holds nothing adds 0 and shows no message here.
void CMorvView::ApplyExamplesFromFile(const char* path, int* total) {
    std::unique_ptr<ParallelExampleTable, TableDeleter> table(par_create());
    if (!table || !pane_ || par_load(table.get(), path) <= 0)
        return;
    const uint32_t count = pane_->GetSentenceCount();
    uint32_t first, last;
    const uint16_t kind = pane_->GetSelectedSentences(&first, &last);
    // Without selected sentences the range runs from the caret's sentence to the end: with the
    // caret in sentence 4 of 10, sentences 4 to 10 are tried.
    if (kind == 0 || (kind & kSelectHighlight) != 0) {
        int position, side;
        pane_->GetCaretPos(&first, &position, &side);
        last = count;
    }
    std::string source(SB_WORK_MAX, '\0');
    char translation[kTranslationRoom];
    for (uint32_t k = std::max<uint32_t>(first, 1); k <= last && k <= count; ++k) {
        const uint16_t flags = pane_->GetSentenceInfo(k);
        // Sentences matched by an earlier file are locked by now, so the first file with a match
        // wins.
        if ((flags & SI_LOCK) != 0)
            continue;
        if (pane_->GetSentenceText(k, source.data(), SB_WORK_MAX, 0, 0) < 0 ||
            par_lookup(table.get(), source.c_str(), translation) <= 0)
            continue;
        pane_->SetSentenceText(k, translation, 1);
        pane_->UpdateWorkRecord(k, 0, nullptr, nullptr);
        // Built from the flags read before the text was set: the state bits are kept, the lock is
        // added and the other bits are dropped.
        pane_->SetSentenceInfoBits(k, static_cast<uint16_t>((flags & SI_STATE_BITS) | SI_LOCK));
        pane_->SetCurrentMarker(k);
        pane_->RefreshSentence(k, 0, 1);
        ++*total;
    }
    pane_->Repaint(0);
}
