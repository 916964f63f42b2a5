// The alternative-translation popup: the candidates of a word (or its parts
// of speech) in a list under the word, a learning box, and buttons for help
// and for the published dictionaries. Modal; the caller fills the members,
// runs DoModal and reads the action.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/res/resource.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog.h"

// Flags of the popup.
constexpr uint16_t CAND_POS_KNOWN = 0x01;  // the word's part of speech is one of the table
constexpr uint16_t CAND_CAN_LEARN = 0x02;  // learning is possible
constexpr uint16_t CAND_MANY_POS = 0x04;   // the word has more than one part of speech
constexpr uint16_t CAND_POS_MODE = 0x20;   // the list holds parts of speech
// Actions.
constexpr int16_t CAND_CHOSEN = 0;
constexpr int16_t CAND_RELEASE_LEARNING = 3;
constexpr int16_t CAND_REGISTER = 4;
constexpr int16_t CAND_CANCELLED = -1;

// What a candidate chosen by the server before says about itself.
constexpr const char* kLearnedMark = "<< 学習 ";
// Whether `text` is longer than the learned mark and ends in it.
bool EndsWithLearnedMark(const std::string& text);

// The NUL-terminated strings of a server list: at most `count`, and only
// those that end inside the `length` bytes of `data`.
std::vector<std::string> SplitServerList(const char* data, long length, long count);

// The measures the popup's list is laid out from (pixels).
struct CandidateMeasures {
    int widestLine = 0;  // the widest line's extent in the editor font
    int lineCount = 0;   // candidates and extra lines
    int itemHeight = 0;  // of a list line
    int verticalMargin = 0;
    int buttonsWidth = 0;  // the check box and the two buttons together
    int scrollBarWidth = 0;
};
struct CandidateLayout {
    int listWidth = 0;  // also the width of the button row
    int listHeight = 0;
    bool scrollBar = false;
};
// At most ten lines show; from eleven on the list scrolls.
CandidateLayout LayoutCandidates(const CandidateMeasures& m);
// The popup's top-left on the desktop: `at` (the owner's top-left plus the
// point) 2 pixels lower, moved back inside the desktop so that it ends one
// pixel before the right and bottom edges; centred without an owner.
POINT PlaceCandidatePopup(const POINT* at, SIZE size, SIZE desktop);

class CCandidateDlg : public CDialog {
public:
    explicit CCandidateDlg(CWnd* owner);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    virtual void FillList();

    // Set before DoModal.
    std::string word;
    std::vector<std::string> candidates;
    uint16_t flags = 0;
    POINT point{0, 0};  // next to the word, in the owner's client coordinates
    HFONT font = nullptr;
    int16_t learn = 0;  // also the result: the learning box's state
    // Looks a word up in the published dictionaries ("英和").
    std::function<void(const std::string&)> lookUp;

    // Results.
    int16_t action = CAND_CANCELLED;
    int16_t chosen = -1;

    // After FillList: the extra lines' kinds and the layout.
    std::vector<int16_t> extraKinds;
    CandidateLayout layout;
    int checkWidth = 0, dicWidth = 0, helpWidth = 0, buttonHeight = 0;
    CListBox list;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OnLearnClicked();
    void OnDicClicked();
    void Arrange();

    CWnd* owner_;
};
