// CMorvView's word commands: the correspondence of a word with its
// equivalent, and the change of the equivalent or the part of speech through
// the translation server (with learning).
#include "app/docview/view_words.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/docview/candidate_dlg.h"
#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "app/trnsrv/transrv.h"
#include "dictools/dialogs/dic_lookup_dlg.h"
#include "editor/phrase/phrase_table.h"
#include "editor/textmodel/sentence_info.h"
#include "editor/variant/program_variant.h"
#include "platform/win/message_box.h"
#include "server/trnproto/trnproto.h"

namespace {

constexpr long kWordTextRoom = 1024;   // a part-of-speech list, a translation
constexpr long kWordListRoom = 10240;  // candidates of a word
// Both limits of max_info() lie below this room of 65536 bytes, so a record over the limit can
// still be read and then refused by its length, and GetInfo's answer of at most 64000 fits as
// well.
constexpr int kInfoReadRoom = 0x10000;
// The most translation information a sentence keeps for the word commands:
// ejdesk's engine gives more than jedesk's.
long max_info() {
    return program_variant().englishSource ? 64000 : 10240;
}
constexpr uint16_t kSelectWhole = 0x10;

// The position in this table is the index kept in words.posIndex, so the order must stay. No name
// begins another one, so the search order cannot change a match.
const char* const kPosNames[] = {"名詞", "動詞",   "形容詞",  "形容動詞",
                                 "副詞", "格助詞", "連体助詞"};

// A failed restore of the server's state: errors in a box, the rest on the
// status bar.
void report_on_bar(long status) {
    short severity = SEVERITY_WARNING;
    const UINT id = GetStatusMessageId(int(status), &severity);
    if (id == 0)
        ShowStatusMessage(IDS_OTHER_FAILURE);
    else if (severity == SEVERITY_ERROR)
        ShowMessageBySeverity(id, severity);
    else
        ShowStatusMessage(id);
}

void beep() {
    MessageBeep(0);
}

// Reads two bytes, low byte first, whatever the alignment: 0x05 0x01 gives 0x0105, or 261.
uint16_t block_count(const unsigned char* block) {
    return uint16_t(block[0] | block[1] << 8);
}

// The spans of GetEquiv's word-link record, at most ten in all.
WordSpans read_spans(const unsigned char* record) {
    WordSpans spans;
    spans.sourceCount = block_count(record);
    spans.translationCount = block_count(record + 2);
    // The source spans take the room first and the translation gets what is left: counts 7 and 6
    // become 7 and 3, counts 12 and 3 become 10 and 0. Both counts widen to int before the sum, so
    // it cannot wrap.
    const int total = std::min(spans.sourceCount + spans.translationCount, 10);
    if (spans.sourceCount > total)
        spans.sourceCount = uint16_t(total);
    spans.translationCount = uint16_t(total - spans.sourceCount);
    // Each entry is four bytes after the two counts, a start and an extent; the tenth entry ends
    // at byte 43 of the record.
    for (int i = 0; i < total; ++i) {
        spans.spans[i].first = block_count(record + 4 + 4 * i);
        spans.spans[i].extent = block_count(record + 6 + 4 * i);
    }
    return spans;
}

}  // namespace

// Only the beginning of the text is compared, so whatever follows the name does not matter. An
// empty text gives -1.
int PartOfSpeechIndex(const std::string& text) {
    for (int i = 0; i < int(std::size(kPosNames)); ++i)
        if (text.rfind(kPosNames[i], 0) == 0)
            return i;
    return -1;
}

void CMorvView::OnUpdateWordCommand(CCmdUI* ui) {
    ui->Enable(pane_ && (pane_->GetSelectionFlags() & kSelectWhole) == 0 && runMode == RUN_IDLE);
}

void CMorvView::OnUpdateWordChangeHinshi(CCmdUI* ui) {
    // A missing pane counts as a whole selection, which disables the command without a test of its
    // own.
    const uint16_t flags = pane_ ? pane_->GetSelectionFlags() : kSelectWhole;
    // The count of parts of speech is held against the command only while a word is highlighted.
    // Without a highlight it may belong to an earlier word, and ChangeWord finds the word anew and
    // checks the count itself.
    ui->Enable((flags & kSelectWhole) == 0 && runMode == RUN_IDLE &&
               !((flags & SELECT_HIGHLIGHT) != 0 && words.posCount < 2));
}

void CMorvView::OnUpdateSourceWordCommand(CCmdUI* ui) {
    uint32_t sentence = 0;
    // Side -1 matches neither text, so the command stays disabled when no pane fills it in.
    int position = 0, side = -1;
    if (pane_)
        pane_->GetCaretPos(&sentence, &position, &side);
    ui->Enable(pane_ && (pane_->GetSelectionFlags() & kSelectWhole) == 0 && runMode == RUN_IDLE &&
               side == 0);
}

// Brings the server back to the state stored with a sentence, so that word numbers and choices
// refer to that sentence. The pane's current marker names the sentence the server already holds,
// and for that one nothing is sent. On false the user has already been told, and callers just
// return.
bool CMorvView::RestoreServerState(uint32_t sentence) {
    if (pane_->GetCurrentMarker() == sentence)
        return true;
    char source[2048], translation[2048];
    std::vector<char> info(kInfoReadRoom);
    unsigned char sourceSpans[kSpanBlockBytes] = {}, translationSpans[kSpanBlockBytes] = {};
    int16_t gap = 0;
    int length = 0;
    if (pane_->GetSentenceText(sentence, source, sizeof source, 0, 0) < 0 ||
        pane_->GetSentenceText(sentence, translation, sizeof translation, 1, 0) < 0 ||
        pane_->ReadWorkRecord(sentence, &gap, &length, info.data(), kInfoReadRoom, sourceSpans,
                              translationSpans) < 0) {
        beep();
        return false;
    }
    if (length == 0) {
        beep();
        ShowStatusMessage(IDS_NO_INFO);
        return false;
    }
    if (length > max_info()) {
        beep();
        ShowStatusMessage(IDS_INFO_MISMATCH);
        return false;
    }
    // The two span blocks describe the same phrases from both sides, so their counts must agree,
    // and must not exceed kMaxPhrases, before the server gets them.
    const uint16_t phrases = block_count(sourceSpans);
    if (phrases > kMaxPhrases || phrases != block_count(translationSpans)) {
        beep();
        ShowStatusMessage(IDS_PHRASE_MISMATCH);
        return false;
    }
    const long status =
        server_->SetInfo(source, translation, length, info.data(), sourceSpans, translationSpans);
    if (status < 0) {
        report_on_bar(status);
        return false;
    }
    // Marked only after the server accepted the state; after a failure the marker stays as it was
    // and the next command tries again.
    pane_->SetCurrentMarker(sentence);
    return true;
}

// Finds the word at the caret, highlights it with its equivalent and shows its part of speech. The
// result is left in words and in the pane's highlight, not returned. Several early exits leave
// words untouched, so a caller that relies on wordHandle must set it to -1 first, as ChangeWord
// does.
void CMorvView::OnWordCorrespond() {
    if (!pane_ || server_ == nullptr)
        return;
    ShowStatusMessage(IDS_CORRESPONDING);
    uint32_t sentence;
    int position, side;
    pane_->GetCaretPos(&sentence, &position, &side);
    if (side != 0 && side != 1)
        return;
    const long offset = pane_->GetByteOffset(sentence, position, side) - 1;
    char source[2048];
    if (pane_->GetSentenceText(sentence, source, sizeof source, 0, 0) <= 0)
        return;
    // The stored translation information belongs to the text before the edit, so a changed
    // sentence is turned away before the server state is touched.
    if ((pane_->GetSentenceInfo(sentence) & SI_CHANGED) != 0) {
        beep();
        ShowStatusMessage(IDS_EDITED);
        return;
    }
    if (!RestoreServerState(sentence))
        return;
    // Cleared before the server is asked, so a failure below cannot leave the previous word's
    // parts of speech in force.
    words.posCount = 0;
    words.posIndex = -1;
    unsigned char record[kTrnLinkRecordBytes] = {};
    long size = kTrnLinkRecordBytes;
    const long word = server_->GetEquiv(side, offset, &size, reinterpret_cast<char*>(record));
    if (word < 0) {
        words.wordHandle = -1;
        report_on_bar(word);
        return;
    }
    words.wordHandle = int16_t(word);
    pane_->HighlightWords(sentence, read_spans(record));
    char text[kWordTextRoom] = {};
    long length = kWordTextRoom;
    const long count = server_->GetHinShi(word, &length, text);
    // The server may fill the whole room, so the last byte is forced to NUL before the text
    // becomes a string.
    text[kWordTextRoom - 1] = '\0';
    // A failed part-of-speech query counts as none. The word keeps its handle and highlight, so
    // its equivalent can still be changed.
    words.posCount = int16_t(count < 0 ? 0 : count);
    std::string first = text;
    if (count < 1 || first.empty()) {
        ShowStatusMessage(IDS_CORRESPONDED);
        return;
    }
    if (program_variant().englishSource) {
        words.posIndex = EnglishWordClass(first);
        first = StripLearnedMarkEj(first);
    } else {
        // The cut takes the mark and the one byte in front of it.
        if (EndsWithLearnedMark(first))
            first.resize(first.size() - std::strlen(kLearnedMark) - 1);
        words.posIndex = int16_t(PartOfSpeechIndex(first));
    }
    ShowStatusMessage(IDS_CORRESPONDED_AS, first.c_str());
}

void CMorvView::OnWordChange() {
    ChangeWord(false);
}

void CMorvView::OnWordChangeHinshi() {
    ChangeWord(true);
}

// Common path of both change commands: find the word, fetch its candidates, let the user pick,
// then act on the pick. With partOfSpeech the candidates are parts of speech, otherwise
// equivalents. The English-source variant branches off to ChangeWordEj, which ends in the same
// TakeChoice.
void CMorvView::ChangeWord(bool partOfSpeech) {
    if (!pane_ || server_ == nullptr)
        return;
    if (program_variant().englishSource) {
        ChangeWordEj(partOfSpeech);
        return;
    }
    // OnWordCorrespond can return before it sets the handle; -1 makes such a return read as no
    // word instead of the last one.
    words.wordHandle = -1;
    OnWordCorrespond();
    const bool highlighted = (pane_->GetSelectionFlags() & SELECT_HIGHLIGHT) != 0;
    // A part of speech can be changed only when there are at least two to choose from.
    if (!highlighted || words.wordHandle < 0 || (partOfSpeech && words.posCount < 2)) {
        beep();
        ShowStatusMessage(partOfSpeech ? IDS_NO_POS_CHANGE : IDS_NO_CHANGE);
        return;
    }
    uint32_t sentence;
    int position, side;
    pane_->GetCaretPos(&sentence, &position, &side);
    if (side != 0 && side != 1)
        return;
    POINT point{0, 0};
    int x = 0, y = 0;
    // The list opens one line height below the word's character, so that it does not cover it;
    // without a character point it stays at 0, 0.
    if (pane_->GetCharPoint(sentence, 2 * position + 1, side, &x, &y) != 0)
        point = POINT{x, y + pane_->GetLineHeight(nullptr)};

    const long word = words.wordHandle;
    std::vector<char> list(size_t(partOfSpeech ? kWordTextRoom : kWordListRoom));
    long length = long(list.size());
    const long count = partOfSpeech ? server_->GetHinShi(word, &length, list.data())
                                    : server_->GetWord(word, &length, list.data());
    if (count < 0) {
        ShowStatusOrWarning(count, partOfSpeech ? IDS_POS_FAILED : IDS_WORDS_FAILED, count);
        return;
    }
    // Only the strings the server wrote count, whatever count it gave.
    const std::vector<std::string> candidates =
        SplitServerList(list.data(), std::min(length, long(list.size())), count);
    if (candidates.empty())
        return;
    const long canLearn = server_->CanLearn();
    // The sign is tested before the bit because a negative status can have bit 0 set too: -1 & 1
    // is 1.
    const bool learning = canLearn > 0 && (canLearn & 1) != 0 && g_settings.LearningOn();

    CCandidateDlg popup(pane_.get());
    popup.word = pane_->GetSelectedText(side);
    popup.candidates = candidates;
    popup.font = pane_->GetFont();
    popup.point = point;
    popup.lookUp = [this](const std::string& text) { ShowRefDic(text); };
    if (partOfSpeech) {
        popup.flags = CAND_POS_MODE | (learning ? CAND_CAN_LEARN : 0);
        // For a part of speech, learning starts switched off even where it is offered; for an
        // equivalent it starts on whenever it is possible.
        popup.learn = 0;
    } else {
        popup.flags =
            uint16_t((words.posCount > 1 ? CAND_MANY_POS : 0) |
                     (words.posIndex != -1 ? CAND_POS_KNOWN : 0) | (learning ? CAND_CAN_LEARN : 0));
        popup.learn = learning ? 1 : 0;
    }
    if (popup.DoModal() != IDOK)
        return;
    switch (popup.action) {
        case CAND_CHOSEN:
            TakeChoice(sentence, position, side, partOfSpeech, popup.chosen, popup.learn != 0);
            break;
        case CAND_RELEASE_LEARNING:
            // Learning is released by the word's text as selected in the pane, not by its handle.
            if (const long st = server_->DelLearn(popup.word.c_str()); st < 0)
                ShowStatusOrWarning(st, IDS_RELEASE_FAILED, st);
            else
                ShowStatusMessage(IDS_LEARNING_RELEASED);
            break;
        case CAND_REGISTER:
            // Posted rather than called, so the registration starts from the message loop after
            // this command has returned.
            PostMessage(WM_COMMAND, ID_DICT_REGISTER);
            break;
    }
}

// The chosen equivalent (or part of speech) into the server, and the
// server's new translation and state into the sentence.
void CMorvView::TakeChoice(uint32_t sentence, int position, int side, bool partOfSpeech, int choice,
                           bool learned) {
    // The learning mode has to be set before the choice, since SetHinShi and SetWord carry no such
    // argument.
    server_->SetLearn(learned ? 1 : 0);
    const long word = words.wordHandle;
    const long set =
        partOfSpeech ? server_->SetHinShi(word, choice) : server_->SetWord(word, choice);
    // Nothing in the sentence has changed yet, so a refused choice leaves text and record as they
    // were.
    if (set < 0) {
        ShowStatusOrWarning(set, IDS_CHANGE_FAILED, set);
        return;
    }
    char text[kWordTextRoom] = {};
    long length = kWordTextRoom;
    if (const long st = server_->GetTrnTxt(&length, text); st < 0)
        ShowStatusOrWarning(st, IDS_INFO_FAILED, long(sentence), st);
    else  // a full room may end without NUL
        pane_->SetSentenceText(sentence, std::string(text, strnlen(text, sizeof text)).c_str(), 1);
    // The translation's phrase spans go out with the request and come back
    // placed in the new translation.
    std::vector<char> info(kInfoReadRoom);
    unsigned char sourceSpans[kSpanBlockBytes] = {}, translationSpans[kSpanBlockBytes] = {};
    int16_t gap = 0;
    int stored = 0;
    pane_->ReadWorkRecord(sentence, &gap, &stored, info.data(), kInfoReadRoom, sourceSpans,
                          translationSpans);
    unsigned char block[kInfoBlockBytes] = {};
    // The request block starts as a copy of the stored translation spans. If their count exceeds
    // the entries this block can hold, it is sent empty, so that the count never points past its
    // end.
    std::memcpy(block, translationSpans, sizeof block);
    if (block_count(block) > kInfoBlockEntries)
        std::memset(block, 0, sizeof block);
    const long maxInfo = max_info();
    long infoLength = maxInfo;
    if (const long st = server_->GetInfo(&infoLength, info.data(), block); st < 0) {
        // Without fresh information the old record would no longer fit the changed word. It is
        // written with length 0, the length that RestoreServerState refuses with IDS_NO_INFO.
        pane_->UpdateWorkRecord(sentence, 0, nullptr, nullptr);
        ShowStatusOrWarning(st, IDS_INFO_FAILED, long(sentence), st);
    } else {
        pane_->UpdateWorkRecord(sentence, int(std::min(infoLength, maxInfo)), info.data(), block);
    }
    // A choice the server did not learn survives later runs only locked.
    const uint16_t lock = pane_->GetSentenceInfo(sentence) & SI_LOCK;
    pane_->SetSentenceInfoBits(sentence, learned ? lock : SI_LOCK);
    pane_->CommitCurrent();
    // The server already holds this sentence in its new state, so marking it current lets the next
    // word command skip the restore.
    pane_->SetCurrentMarker(sentence);
    pane_->ClearSelection();
    // The caret goes back to where the command began, after the highlight of the old word is
    // cleared.
    pane_->SetCaretPos(sentence, position, side);
    pane_->RefreshSentence(sentence, position, side);
}
