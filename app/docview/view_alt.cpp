// CMorvView: ejdesk's alternative interpretation. The caret's sentence is
// translated again asking the server for up to ten readings; the one the
// person picks becomes the sentence's translation, locked so that a later
// run keeps it.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/docview/alt_interp_dlg.h"
#include "app/docview/candidate_dlg.h"
#include "app/docview/common.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "app/trnsrv/transrv.h"
#include "editor/phrase/phrase_table.h"
#include "editor/textmodel/sentence_info.h"
#include "editor/variant/program_variant.h"
#include "platform/win/message_box.h"

namespace alt_interp {

constexpr long kMaxAlternatives = 10;
// Room for all readings together, 10 * 1024 = 10240 bytes; a single reading may be longer than
// 1024.
constexpr long kAlternativesRoom = kMaxAlternatives * 1024;
constexpr long kTranslationRoom = 1024;
constexpr long kInfoRoom = 64000;
constexpr int kBlankScan = 1024;

// Whether the text holds something after its leading blanks and tabs (at
// most 1024 of them are passed over).
bool has_text(const char* text) {
    // If all 1024 places are blank, text[1024] is still read, so the buffer must reach that far or
    // end earlier; the caller's has 2048 bytes.
    int i = 0;
    while (i < kBlankScan && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    return text[i] != 0;
}

}  // namespace alt_interp

void CMorvView::OnAlternativeInterpretation() {
    if (!program_variant().englishSource || !pane_ || server_ == nullptr || !IsIdle() ||
        (pane_->GetSelectionFlags() & 0x10) != 0)
        return;
    uint32_t sentence;
    int position, side;
    pane_->GetCaretPos(&sentence, &position, &side);
    char source[2048] = {};
    if (pane_->GetSentenceText(sentence, source, sizeof source, 0, 0) <= 0 ||
        !alt_interp::has_text(source))
        return;
    // The single sentence is shown as a run whose first, current and last are the same.
    // AskAlternatives reports its own failures and simply returns, so the reset below is reached
    // on each of its paths, and the command state is refreshed after both changes.
    runMode = RUN_ALL;
    runFirst = runCurrent = runLast = int16_t(sentence);
    UpdateCommandUiNow();
    AskAlternatives(sentence, source);
    runMode = RUN_IDLE;
    runFirst = runCurrent = runLast = 0;
    UpdateCommandUiNow();
}

// Fetches the phrase spans, has the server translate with them, splits the answer into readings
// and lets the person pick one. The same spans go on to TakeAlternative. The sentence stays
// unchanged until then.
void CMorvView::AskAlternatives(uint32_t sentence, const char* source) {
    unsigned char spans[kSpanBlockBytes] = {};
    if (pane_->GetPhraseSpans(sentence, spans) < 0) {
        ShowWarningMessage(IDS_TOO_MANY_PHRASES);
        return;
    }
    const TextModel* model = pane_->Model();
    const SentenceInfo* entry = model->infoTable ? model->infoTable->Get(sentence) : nullptr;
    // The low 12 bits of the type move up by four: a type of 0x1003 gives 0x003 and then 0x30.
    // Without an info entry the kind is 0.
    const long kind = long((entry != nullptr ? entry->type : 0) & 0xFFF) << 4;
    std::vector<char> list(size_t(alt_interp::kAlternativesRoom));
    // length goes in as the size of the buffer and comes back as the length of the list. It is
    // capped again below, so a larger reported length cannot lead past the buffer.
    long count = 0, length = long(list.size());
    const long status = server_->Translate(kind, alt_interp::kMaxAlternatives, source, &count,
                                           &length, list.data(), spans);
    if (status < 0) {
        ShowStatusOrWarning(status, IDS_ALT_FAILED, status);
        return;
    }
    // Only the readings that end inside the buffer count.
    const std::vector<std::string> readings =
        count >= 1 && count <= alt_interp::kMaxAlternatives
            ? SplitServerList(list.data(), std::min(length, long(list.size())), count)
            : std::vector<std::string>{};
    if (readings.empty()) {
        ShowInfoMessage(IDS_ALT_NONE);
        return;
    }
    CAltInterpDlg dialog(this);
    dialog.texts = readings;
    // count carries the number of readings in and the zero-based choice out. With three readings
    // only 0 to 2 are accepted, so a count still at 3 is treated as no choice.
    dialog.count = int16_t(readings.size());
    dialog.font = pane_->GetFont();
    if (dialog.DoModal() != IDOK || dialog.count < 0 || dialog.count >= int16_t(readings.size()))
        return;
    TakeAlternative(sentence, dialog.count, spans);
}

// The choice is made on the server first, and the text and info are then asked for. A failure of
// either of the first two calls returns before the pane is touched, so the old translation stays.
void CMorvView::TakeAlternative(uint32_t sentence, int chosen, const unsigned char* spans) {
    if (const long st = server_->SetTran(chosen); st < 0) {
        ShowStatusOrWarning(st, IDS_ALT_FAILED, st);
        return;
    }
    char text[alt_interp::kTranslationRoom] = {};
    long length = sizeof text;
    if (const long st = server_->GetTrnTxt(&length, text); st < 0) {
        ShowStatusOrWarning(st, IDS_INFO_FAILED, long(sentence), st);
        return;
    }
    // A full room may end without its NUL.
    pane_->SetSentenceText(sentence, std::string(text, strnlen(text, sizeof text)).c_str(), 1);
    std::vector<char> info(size_t(alt_interp::kInfoRoom));
    unsigned char block[kInfoBlockBytes] = {};
    // Only the first two bytes of the spans are carried into the block; the rest goes to GetInfo
    // as zeros.
    std::memcpy(block, spans, 2);
    long infoLength = alt_interp::kInfoRoom;
    if (const long st = server_->GetInfo(&infoLength, info.data(), block); st < 0) {
        // The new text is already in place here, so the record is emptied rather than left
        // describing the former translation. The lock, commit and redraw below still follow.
        pane_->UpdateWorkRecord(sentence, 0, nullptr, nullptr);
        ShowStatusOrWarning(st, IDS_INFO_FAILED, long(sentence), st);
    } else {
        pane_->UpdateWorkRecord(sentence, int(std::min(infoLength, alt_interp::kInfoRoom)),
                                info.data(), block);
    }
    pane_->SetSentenceInfoBits(sentence, SI_LOCK);
    pane_->CommitCurrent();
    pane_->SetCurrentMarker(sentence);
    pane_->RefreshSentence(sentence, 0, 1);
}
