// CMorvView: printing and preview. The view hands its pane's document to the
// print commands as their PrintSource.
#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/print/print_command.h"
#include "editor/layout/edit_layout.h"
#include "platform/win/gdi.h"

namespace {

// Room for one side of a sentence without tags.
constexpr int kSentenceRoom = 4096;
constexpr uint16_t kParagraphFlags = SI_PARAGRAPH | SI_HEADING | SI_LIST_ITEM;

}  // namespace

std::string CMorvView::Title() const {
    CMorvDoc* document = GetDocument();
    return document != nullptr ? document->GetTitle() : std::string();
}

uint32_t CMorvView::SentenceCount() const {
    return pane_ ? pane_->GetSentenceCount() : 0;
}

std::string CMorvView::SentenceText(uint32_t sentence, int side) const {
    if (!pane_ || sentence < 1 || sentence > pane_->GetSentenceCount())
        return {};
    char text[kSentenceRoom];
    const int length = pane_->GetSentenceText(sentence, text, sizeof text, side, 0);
    return length > 0 ? std::string(text, static_cast<size_t>(length)) : std::string();
}

int CMorvView::ParagraphText(int side, uint32_t* sentence, uint32_t last, std::string* text,
                             uint16_t* flags) const {
    if (!pane_)
        return -1;
    const uint32_t first = *sentence;
    uint16_t paragraph = 0;
    if (pane_->GetParagraphText(side, sentence, last, text, &paragraph, 1) < 0)
        return -1;
    // The pane marks a list item anywhere in the paragraph; the start of a
    // paragraph or heading comes from its first sentence.
    *flags = static_cast<uint16_t>((pane_->GetSentenceInfo(first) & kParagraphFlags) |
                                   (paragraph & SI_LIST_ITEM));
    return 0;
}

bool CMorvView::Selection(uint32_t* first, uint32_t* last, int* side) const {
    if (!pane_)
        return false;
    const int kind = pane_->GetSelectedSentences(first, last) & ~SELECT_HIGHLIGHT;
    if (kind == SELECT_NONE)
        return false;
    switch (kind & (SELECT_SOURCE | SELECT_TRANSLATION)) {
        case SELECT_SOURCE:
            *side = PRINT_SOURCE;
            break;
        case SELECT_TRANSLATION:
            *side = PRINT_TRANSLATION;
            break;
        default:
            *side = PRINT_BOTH;
            break;
    }
    return true;
}

bool CMorvView::EditorFont(LOGFONT* font) const {
    return pane_ && pane_->GetFont() != nullptr && GetFontDescription(pane_->GetFont(), font);
}

void CMorvView::OnFilePrint() {
    ::OnFilePrint(this, *this);
}

void CMorvView::OnFilePrintPreview() {
    ::OnFilePrintPreview(this, *this);
}
