// CMorvView: the spelling and grammar check of the translations with the
// two commands by which the checker acts on the text, the template commands
// and the commands that do nothing in jedesk.
#include <algorithm>
#include <vector>

#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/filedlg/filedlg.h"
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "editor/variant/program_variant.h"
#include "grammar/gc_client.h"
#include "platform/mfc/app.h"
#include "platform/text/convert.h"
#include "platform/win/message_box.h"

// The sentence being checked. OnSpellCheck advances it, and OnSpellSelect and OnSpellReplace read
// it to know where the checker's offsets apply.
uint32_t g_spellSentence = 0;
// The check goes through this pointer, so another function of the same type can stand in for
// GcCheckText.
SpellCheckFunction g_spellCheck = GcCheckText;

namespace {

// Holds any side the text model holds (its cells of up to two bytes) and the
// NUL, so a side is never read cut short nor written past the buffer.
constexpr int kSideBuffer = 2 * SB_WORK_MAX + 1;

constexpr const char* kTemplateFilter = "ﾃﾝﾌﾟﾚｰﾄﾌｧｲﾙ (*.tpl)|*.tpl|すべてのﾌｧｲﾙ (*.*)|*.*||";

// The side the spelling check reads: jedesk's English translation, ejdesk's
// English source.
int checked_side() {
    return program_variant().englishSource ? 0 : 1;
}

bool has_lead_byte(const char* text) {
    for (; *text != '\0'; ++text)
        if (text_is_lead(*text))
            return true;
    return false;
}

// A side of a sentence without its lifted tags.
std::string side_text(ZEdit& pane, uint32_t sentence, int side) {
    std::vector<char> buffer(kSideBuffer);
    const int length = pane.GetSentenceText(sentence, buffer.data(), kSideBuffer, side, 0);
    return length > 0 ? std::string(buffer.data(), static_cast<size_t>(length)) : std::string();
}

}  // namespace

// Removes "<$name>" and turns "<$name=value>" into its value, so "a<$n>b" becomes "ab" and "<$n =
// abc >" becomes "abc". Text is copied to out piece by piece, and at marks the first character not
// yet handled; each branch moves it past the tag's start, so the loop ends.
void EraseTemplateTags(std::string& text) {
    std::string out;
    size_t at = 0;
    for (size_t tag; (tag = text.find("<$", at)) != std::string::npos;) {
        out.append(text, at, tag - at);
        size_t stop = text.find_first_of(" =>", tag + 2);
        // No blank, "=" or ">" follows, so this is no tag. Only "<$" is copied, and the rest is
        // searched on as plain text: "<$abc" comes out unchanged.
        if (stop == std::string::npos) {
            out += "<$";
            at = tag + 2;
            continue;
        }
        stop = text.find_first_not_of(' ', stop);
        if (stop == std::string::npos || (text[stop] != '>' && text[stop] != '=')) {
            // Neither an end nor a value: the text so far stays.
            stop = std::min(stop, text.size());
            out.append(text, tag, stop - tag);
            at = stop;
            continue;
        }
        if (text[stop] == '>') {
            at = stop + 1;
            continue;
        }
        // An absent value gives npos, which min turns into the text's size, so the append below
        // stays valid and adds nothing.
        const size_t value = std::min(text.find_first_not_of(' ', stop + 1), text.size());
        const size_t end = text.find('>', value);
        size_t valueEnd = end == std::string::npos ? text.size() : end;
        // At most one trailing blank is dropped. The valueEnd > value test matters for "<$n= >":
        // value and end are both 5 and the blank is at 4, so without it the length would wrap
        // round and the rest of the text would be copied.
        if (end != std::string::npos && valueEnd > value && text[valueEnd - 1] == ' ')
            --valueEnd;
        out.append(text, value, valueEnd - value);
        // A value without a closing ">" runs to the end of the text.
        at = end == std::string::npos ? text.size() : end + 1;
    }
    out.append(text, at, std::string::npos);
    text = std::move(out);
}

// Checks from the caret's sentence to the last one. The checker gets the two command ids through
// globals and reports an abort through g_gcAborted, which is cleared first because the loop tests
// it after each sentence.
void CMorvView::OnSpellCheck() {
    if (!pane_)
        return;
    spellBusy = 1;
    g_gcSelectId = ID_SPELL_SELECT;
    g_gcReplaceId = ID_SPELL_REPLACE;
    bool asked = false;
    g_gcAborted = 0;
    uint32_t sentence;
    int position, side;
    pane_->GetCaretPos(&sentence, &position, &side);
    g_spellSentence = sentence;
    const int checked = checked_side();
    // Caret positions count from 1 and the checker's offsets from 0, so position 5 starts at 4. A
    // caret on the other side starts at 0.
    int start = side == checked && position > 0 ? position - 1 : 0;
    std::vector<char> text(kSideBuffer);
    while (g_spellSentence >= 1 && g_spellSentence <= pane_->GetSentenceCount()) {
        int length = pane_->GetSentenceText(g_spellSentence, text.data(), kSideBuffer, checked, 0);
        length = std::max(length, 0);
        if (!has_lead_byte(text.data())) {
            // The caret may lie beyond the text, so the start is capped at its length. It applies
            // to the first sentence only and is 0 from then on.
            g_spellCheck(AfxGetApp(), m_hWnd, text.data(), length, std::min(start, length), length,
                         g_settings.spellMode);
        } else if (!asked) {
            // The question comes once per check, with the whole sentence selected to show which
            // one is meant. Later sentences with such characters are passed over silently, and
            // declining ends the check as aborted.
            asked = true;
            const int cells = pane_->Model()->GetLength(g_spellSentence, checked);
            pane_->SetSelection(g_spellSentence, 1, checked, g_spellSentence, cells, checked, 2);
            if (AfxMessageBox(
                    "漢字などの文字が含まれている文は無視されます。\nチェックを継続しますか？",
                    MB_OKCANCEL) != IDOK)
                g_gcAborted = 1;
        }
        start = 0;
        if (g_gcAborted != 0)
            break;
        ++g_spellSentence;
    }
    pane_->ClearSelection();
    AfxMessageBox(g_gcAborted != 0 ? "チェックは中断しました!" : "チェックは正常に終了しました。",
                  MB_OK);
    spellBusy = 0;
}

void CMorvView::OnSpellSelect() {
    if (!pane_)
        return;
    // An empty span means nothing to show. Otherwise the checker's zero-based start and exclusive
    // end become one-based inclusive cells: 4 to 9 selects 5 to 9.
    if (g_gcSpanStart == g_gcSpanEnd)
        pane_->ClearSelection();
    else
        pane_->SetSelection(g_spellSentence, static_cast<int>(g_gcSpanStart) + 1, checked_side(),
                            g_spellSentence, static_cast<int>(g_gcSpanEnd), checked_side(), 2);
}

void CMorvView::OnSpellReplace() {
    // g_gcReplaced stays 0 unless the text changed: the checker then keeps
    // its offsets as they were.
    if (!pane_ || g_gcReplaceText == nullptr || g_gcSpanEnd < g_gcSpanStart)
        return;
    const int checked = checked_side();
    if (pane_->HasPhrase(g_spellSentence, checked) && !AskYesNo(IDS_PHRASE_LOST))
        return;
    SentenceBuffer replacement(SB_WORK_MAX, SB_FLAGS);
    replacement.SetString(g_gcReplaceText);
    // A span from 4 to 9 replaces 5 characters from position 5. An empty span passes the test
    // above and replaces none, which makes it an insertion.
    if (pane_->ReplaceText(g_spellSentence, static_cast<int>(g_gcSpanStart) + 1,
                           static_cast<int>(g_gcSpanEnd - g_gcSpanStart), replacement,
                           checked) >= 0)
        g_gcReplaced = 1;
}

void CMorvView::OnTemplateOpen() {
    DlgFile dialog("TEMPLATE", TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                   kTemplateFilter, this);
    dialog.m_ofn.title = "ﾃﾝﾌﾟﾚｰﾄﾌｧｲﾙを開く";
    // The file is opened as a template whatever its extension, since the filter also offers all
    // files.
    if (dialog.DoModal() == IDOK)
        OpenFile(dialog.GetPathName().c_str(), FK_TEMPLATE);
}

void CMorvView::OnTemplateTagErase() {
    if (!pane_ || !AskYesNoText("%s", "タグを消すと、元には戻せません。よろしいですか？"))
        return;
    const uint32_t count = pane_->GetSentenceCount();
    uint32_t first, last;
    const uint16_t kind = pane_->GetSelectedSentences(&first, &last);
    // Without a selection, or with only a highlight, the work runs from the caret's sentence to
    // the last one; otherwise it covers the selected sentences.
    if (kind == SELECT_NONE || (kind & SELECT_HIGHLIGHT) != 0) {
        int position, side;
        pane_->GetCaretPos(&first, &position, &side);
        last = count;
    }
    for (uint32_t sentence = std::max<uint32_t>(first, 1); sentence <= std::min(last, count);
         ++sentence) {
        if ((pane_->GetSentenceInfo(sentence) & SI_LOCK) != 0)
            continue;
        std::string source = side_text(*pane_, sentence, 0);
        std::string translation = side_text(*pane_, sentence, 1);
        const std::string before = translation;
        EraseTemplateTags(source);
        EraseTemplateTags(translation);
        pane_->SetSentenceText(sentence, source.c_str(), 0);
        pane_->SetSentenceText(sentence, translation.c_str(), 1);
        // The record is emptied because it belonged to the text before the tags went.
        pane_->UpdateWorkRecord(sentence, 0, nullptr, nullptr);
        // Only a changed translation gets locked; if just the source held tags, the sentence stays
        // unlocked. The existing info bits are passed along with the lock.
        if (translation != before)
            pane_->SetSentenceInfoBits(
                sentence, static_cast<uint16_t>(pane_->GetSentenceInfo(sentence) | SI_LOCK));
        pane_->SetCurrentMarker(sentence);
        pane_->RefreshSentence(sentence, 1, 1);
    }
}

void CMorvView::OnUpdateSpellCheck(CCmdUI* ui) {
    // The zeros stand when there is no pane; the tests below then stop at pane_ and the command is
    // disabled.
    uint32_t sentence = 0;
    int position = 0, side = 0;
    if (pane_)
        pane_->GetCaretPos(&sentence, &position, &side);
    // ejdesk checks from the caret on whatever its side, when nothing is
    // selected.
    if (program_variant().englishSource)
        ui->Enable(pane_ && IsIdle() && pane_->GetSelectionKind() == 0);
    else
        ui->Enable(pane_ && IsIdle() && side == 1);
}
