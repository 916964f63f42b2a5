// CMorvEdit: construction, the server client, and the input that ties the
// pane to the view: while a translation run is active editing input is
// refused; the context menu and some clicks start view commands.
#include "app/docview/morv_edit.h"

#include <span>
#include <string>

#include "app/docview/common.h"
#include "app/docview/morv_view.h"
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "app/trnsrv/transrv.h"
#include "editor/phrase/phrase_table.h"
#include "editor/variant/program_variant.h"
#include "platform/mfc/app.h"
#include "platform/win/input.h"

namespace {

// Attribute bits of a character inside a phrase.
constexpr uint16_t kInPhrase = 0x400;
constexpr uint16_t kLevel2 = 0x800;
constexpr uint16_t kLevel1Tag = 0x4000;
constexpr uint16_t kLevel2Tag = 0x8000;

// The commands the pane passes to the view; the phrase kinds and the
// phrase release (jedesk's and ejdesk's) in the middle are the ones the
// context menu grays together.
constexpr UINT kForwarded[] = {ID_EDIT_CUT,
                               ID_EDIT_COPY,
                               ID_EDIT_PASTE,
                               ID_PHRASE_SET,
                               ID_PHRASE_KIND_NONE,
                               ID_PHRASE_KIND_NOUN,
                               ID_PHRASE_KIND_VERB,
                               ID_PHRASE_KIND_ADJECTIVE,
                               ID_PHRASE_KIND_ADVERB,
                               32958,
                               32959,
                               ID_PHRASE_KIND_AUTO,
                               ID_PHRASE_RELEASE,
                               ID_PHRASE_RELEASE_EJ,
                               ID_WORD_CORRESPOND,
                               ID_WORD_CHANGE,
                               ID_DICT_LOOKUP,
                               ID_REFDIC,
                               ID_PHRASE_NO_TRANSLATE};
// The two numbers are positions in kForwarded: entry 4 is ID_PHRASE_KIND_NONE, and ten entries
// from there end with entry 13, ID_PHRASE_RELEASE_EJ. Adding or moving a command above shifts this
// window, so the numbers must follow the table.
constexpr std::span<const UINT> kPhraseKindItems(kForwarded + 4, 10);

bool is_text_area(int area) {
    return area == ZHIT_SOURCE || area == ZHIT_TRANSLATION;
}

// The work file is named by the server's document handle.
class ServerDocumentNumber : public ZEditServerClient {
public:
    explicit ServerDocumentNumber(Transrv* server) : server_(server) {}
    // The handle is asked for at each call and not kept, so the number follows the server's
    // present handle. The server is not owned and must outlive this object.
    int32_t DocumentNumber() const override { return static_cast<int32_t>(server_->GetHandle()); }

private:
    Transrv* server_;
};

}  // namespace

// The editing window's notices become the application's message boxes and
// status-bar texts.
CMorvEdit::CMorvEdit(CMorvView* view) : ZEdit(nullptr, 0, 0, 0, 0, 0), view_(view) {
    SetNoticeSink(&AppNotices());
}

CMorvEdit::~CMorvEdit() = default;

// A pane without a view counts as idle; any run mode other than RUN_IDLE counts as busy.
bool CMorvEdit::Busy() const {
    return view_ != nullptr && view_->runMode != RUN_IDLE;
}

// The clicked range is not passed on: OnTranslateOne takes no arguments, so the view has to find
// its sentence by itself.
void CMorvEdit::OnSentenceNumberClick(uint32_t, uint32_t) {
    if (Busy())
        MessageBeep(kBeep);
    else if (view_ != nullptr)
        view_->OnTranslateOne();
}

ZEditServerClient* CMorvEdit::GetServerClient() {
    Transrv* server = view_ != nullptr ? view_->GetServerClient() : nullptr;
    if (server == nullptr)
        return nullptr;
    // The adapter is made on the first call that finds a server and then reused. It keeps the
    // pointer it was made with, so the view has to keep the same server object for as long as the
    // pane uses it.
    if (!serverNumber_)
        serverNumber_ = std::make_unique<ServerDocumentNumber>(server);
    return serverNumber_.get();
}

void CMorvEdit::UsePhraseCodes(uint16_t (*codes)(uint16_t kind, bool isTag)) {
    if (Phrases() != nullptr)
        Phrases()->serverCode = codes;
}

int CMorvEdit::GetPhraseSpans(uint32_t sentence, unsigned char* spanBlock) {
    return Phrases()->GetSpans(sentence, spanBlock);
}

bool CMorvEdit::PhraseTagIsPlaceholder(uint32_t sentence, int number) {
    std::string start, end;
    // Only the result 1 means a placeholder; a negative result, for a tag that cannot be read,
    // gives false as well. The two texts are needed for the call alone.
    return Phrases()->GetTagText(sentence, number, start, end) == 1;
}

LRESULT CMorvEdit::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Read once before the switch, so a message is judged by the state in which it arrived even if
    // its handler starts or stops a run.
    const bool busy = Busy();
    const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    switch (msg) {
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            if (busy) {
                MessageBeep(kBeep);
                return 0;
            }
            // The handlers below use the layout without a check of their own (ClickOnHighlight
            // calls Layout() directly), so clicks are dropped until there is one.
            if (Layout() == nullptr)
                return 0;
            // A double-click on the divider is handed on as a plain press, so ZEdit treats the
            // second press there like the first. Elsewhere a double-click never reaches ZEdit.
            if (msg == WM_LBUTTONDBLCLK && OnDivider(x))
                OnLeftDown(WM_LBUTTONDOWN, wParam, lParam);
            else if (msg == WM_LBUTTONDBLCLK)
                OnDoubleClick(x, y);
            else if (msg == WM_LBUTTONDOWN)
                OnLeftDown(msg, wParam, lParam);
            else if (msg == WM_RBUTTONDOWN)
                OnRightDown(x, y);
            else
                OnContextMenu(x, y);
            return 0;
        case WM_CHAR:
        case WM_HSCROLL:
            if (busy) {
                MessageBeep(kBeep);
                return 0;
            }
            break;
        case WM_LBUTTONUP:
        case WM_VSCROLL:
            // Dropped without a beep, unlike the cases above: the release follows a press that was
            // already refused with one, and a second beep would sound for the same click.
            if (busy)
                return 0;
            break;
        case WM_KEYDOWN:
            if (busy) {
                // During a run Escape is the one key that does something: it asks the view to
                // stop. Other keys are swallowed silently here.
                if (wParam == VK_ESCAPE && view_ != nullptr)
                    view_->OnTranslateStop();
                return 0;
            }
            break;
        default:
            break;
    }
    return ZEdit::WindowProc(msg, wParam, lParam);
}

BOOL CMorvEdit::OnCmdMsg(UINT id, int code, void* extra) {
    // A listed command goes to the view whatever its `code`, and the view's answer is final: a
    // FALSE is not followed by a try at ZEdit. The view must not route these commands back to the
    // pane, or the two calls would go round in a circle.
    if (view_ != nullptr)
        for (UINT forwarded : kForwarded)
            if (id == forwarded)
                return view_->OnCmdMsg(id, code, extra);
    return ZEdit::OnCmdMsg(id, code, extra);
}

void CMorvEdit::OnDoubleClick(int x, int y) {
    uint32_t sentence;
    int half;
    // The point serves only to tell sentence text from the rest of the pane; the view's command is
    // given no position.
    if (is_text_area(HitTest(x, y, &sentence, &half)) && view_ != nullptr)
        view_->OnWordCorrespond();
}

bool CMorvEdit::ClickOnHighlight(int x, int y) {
    WordSpans spans;
    uint32_t highlighted = Layout()->GetHighlight(&spans);
    // Sentence 0 stands for no highlight. In this case nothing is cleared, and the caller goes on
    // with an ordinary click.
    if ((GetSelectionFlags() & SELECT_HIGHLIGHT) == 0 || highlighted == 0)
        return false;
    uint32_t sentence;
    int half;
    int area = HitTest(x, y, &sentence, &half);
    if (is_text_area(area) && sentence == highlighted) {
        // HitTest counts in half characters; rounding up gives the character boundary. Halves 5
        // and 6 both give 3, and half 7 gives 4.
        const int index = (half + 1) / 2;
        // One array holds the source spans first and the translation spans after them. With 3
        // source and 2 translation spans, a click in the source looks at entries 0 to 2 and one in
        // the translation at 3 and 4. The limit of 10 in the loop holds even if the counts add up
        // to more.
        const int from = area == ZHIT_SOURCE ? 0 : spans.sourceCount;
        const int count = area == ZHIT_SOURCE ? spans.sourceCount : spans.translationCount;
        for (int i = from; i < from + count && i < 10; ++i) {
            const WordSpan& span = spans.spans[i];
            // Both ends count, because the index is a boundary between characters: a span with
            // first 4 and extent 3 takes 4 to 7. Where two spans touch, the earlier entry wins.
            if (span.first <= index && index <= span.first + span.extent) {
                // The caret is moved before the command starts, since the command gets no position
                // as an argument. The hit area is used directly as the side number, so the two
                // ZHIT text values must stay equal to the side values.
                SetCaretPos(sentence, index, area);
                // ejdesk changes the part of speech instead with Shift held.
                const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
                if (view_ != nullptr && program_variant().englishSource && shift)
                    view_->OnWordChangeHinshi();
                else if (view_ != nullptr)
                    view_->OnWordChange();
                return true;
            }
        }
    }
    // A click beside the highlighted words ends the highlight and is a
    // click like any other.
    ClearHighlight();
    return false;
}

void CMorvEdit::OnLeftDown(UINT msg, WPARAM wParam, LPARAM lParam) {
    const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    // The highlight has the first claim on the click; once it has taken it, ZEdit must not see the
    // press, or it would be handled twice.
    if (ClickOnHighlight(x, y))
        return;
    uint32_t sentence;
    int half;
    // Tested before ZEdit handles the press, so the area is that of the layout the person clicked
    // on. The status is shown after it, because ShowPhraseStatus reads the caret that the press
    // has just placed.
    int area = HitTest(x, y, &sentence, &half);
    ZEdit::WindowProc(msg, wParam, lParam);
    if (is_text_area(area))
        ShowPhraseStatus((wParam & MK_CONTROL) != 0);
}

void CMorvEdit::ShowPhraseStatus(bool control) {
    uint32_t sentence;
    int position, side;
    GetCaretPos(&sentence, &position, &side);
    const uint16_t attribute = GetCharAttr(sentence, position, side);
    // Outside a phrase the status text is emptied, so the description of the phrase clicked before
    // does not stay behind.
    if ((attribute & kInPhrase) == 0) {
        ShowStatusText("%s", "");
        return;
    }
    const uint16_t user = GetCharUser(sentence, position, side);
    // The low byte of `user` describes level 1 and the high byte level 2, each with the kind in 3
    // bits and the tag number in the 5 above. For 0x1A13, level 1 has kind 3 and tag 2, level 2
    // has kind 2 and tag 3. A tag number counts only when its attribute bit is set; a level 2
    // phrase without one does not fall back to the tag of level 1.
    int level = 1, kind = user & 7, tag = 0;
    if ((attribute & kLevel2) != 0 && !control) {
        level = 2;
        kind = (user >> 8) & 7;
        if ((attribute & kLevel2Tag) != 0)
            tag = (user >> 11) & 0x1F;
    } else if ((attribute & kLevel1Tag) != 0) {
        tag = (user >> 3) & 0x1F;
    }
    // On the translation side the number in the mark is first turned into the phrase's number,
    // which GetTagText below is given; a source number is used as it is.
    if (tag > 0 && side == 1)
        tag = Phrases()->GetPhraseNumberAt(sentence, tag);
    // Kinds 1 to 7 take the names at offsets 0 to 6 and kind 0 the one at offset 7, so the eight
    // strings must keep consecutive ids in this order.
    const UINT nameId = IDS_PHRASE_KIND_FIRST + static_cast<UINT>(kind >= 1 ? kind - 1 : 7);
    const std::string name = AfxLoadString(nameId, "");
    std::string startTag, endTag;
    if (tag > 0 && Phrases()->GetTagText(sentence, tag, startTag, endTag) >= 0)
        ShowStatusMessage(IDS_PHRASE_WITH_TAG, level, name.c_str(), startTag.c_str());
    else
        ShowStatusMessage(IDS_PHRASE, level, name.c_str());
}

void CMorvEdit::OnRightDown(int x, int y) {
    uint32_t sentence;
    int half;
    int area = HitTest(x, y, &sentence, &half);
    if (!is_text_area(area))
        return;
    const int index = (half + 1) / 2;
    LayoutSelection selection;
    const uint16_t kind = GetSelection(&selection);
    // A selection made backwards has its anchor behind its end, so the two are put in order before
    // the comparison.
    const int start = std::min(selection.anchor.pos, selection.end.pos);
    const int end = std::max(selection.anchor.pos, selection.end.pos);
    // A right click inside the selection keeps it, so the menu can act on it. The far end is
    // generous by one: a selection from 3 to 6 accepts 3 to 7. Any other click in the text drops
    // the selection and moves the caret there, before the button's release opens the menu.
    if (kind != SELECT_NONE && (kind & 0x10) == 0 && selection.anchor.sentence == sentence &&
        selection.end.sentence == sentence && selection.anchor.side == area && start <= index &&
        index <= end + 1)
        return;
    ClearSelection();
    SetCaretPos(sentence, index, area);
}

void CMorvEdit::OnContextMenu(int x, int y) {
    uint32_t sentence;
    int half;
    if (!is_text_area(HitTest(x, y, &sentence, &half)))
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_PANE_CONTEXT))
        return;
    // The popup belongs to `menu` and is valid only as long as that object lives, so it has to be
    // shown before this method returns.
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    SetFocus();
    const int kind = GetSelectionKind();
    int position, side;
    // This overwrites the sentence found by the hit test: from here on the items are judged by the
    // caret and selection, which OnRightDown has already settled.
    GetCaretPos(&sentence, &position, &side);
    const UINT grayed = MF_BYCOMMAND | MF_GRAYED | MF_DISABLED;
    if (kind == 2) {
        popup->EnableMenuItem(ID_WORD_CORRESPOND, grayed);
        popup->EnableMenuItem(ID_WORD_CHANGE, grayed);
    }
    if (kind == 0) {
        popup->EnableMenuItem(ID_EDIT_CUT, grayed);
        popup->EnableMenuItem(ID_EDIT_COPY, grayed);
    }
    // The kinds and the release need a bare caret inside a phrase on the source side; with a
    // selection, or in the translation, all ten are grayed.
    if (!(kind == 0 && side == 0 && (GetCharAttr(sentence, position, side) & kInPhrase) != 0))
        for (UINT item : kPhraseKindItems)
            popup->EnableMenuItem(item, grayed);
    if (!CanPaste())
        popup->EnableMenuItem(ID_EDIT_PASTE, grayed);
    if (kind != 3) {
        popup->EnableMenuItem(ID_PHRASE_SET, grayed);
        popup->EnableMenuItem(ID_PHRASE_NO_TRANSLATE, grayed);
    }
    // The menu is placed in screen coordinates, while the mouse message gave them relative to the
    // pane. With the pane as the menu's owner, the chosen command comes back through OnCmdMsg,
    // which passes it to the view.
    POINT at{x, y};
    ClientToScreen(&at);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, this);
}
