// The dictionary look-up dialog (template 138, modeless): a headword typed
// or picked from the history, its entries as the look-up formatter shows
// them, and the way to the registration dialog.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "dictools/dialogs/dialog_support.h"
#include "dictools/dialogs/read_only_edit.h"
#include "dictools/res/resource.h"
#include "platform/mfc/dialog.h"

// The dialog's control and menu numbers and its selection limit; each
// editor has its own.
struct DicLookupIds {
    int word = IDC_WORD;
    int result = IDC_RESULT;
    UINT menu = IDR_DIC_LOOKUP_MENU;
    UINT copy = ID_COPY;
    // The headword a selection or a registration gives, at most.
    std::size_t headwordBytes = 32;
};
// ejdesk's: combo 1000, result 1004, menu 176 with copy 1005; 60 bytes.
inline constexpr DicLookupIds kDicLookupIdsEj{1000, 1004, 176, 1005, 60};

class CDicLookupDlg : public CDicSizedDlg {
public:
    // ejdesk's look-up: the translation server's answer text for a word (the
    // server client's ReferDict), and its status.
    using ReferFn = std::function<int(const std::string& word, std::string& text)>;

    // `history` is the owner's history text (words each ending in a line
    // feed), read at opening and written at closing.
    CDicLookupDlg(CWnd* owner, std::string* history, const DicLookupIds& ids = {});

    BOOL Create(HFONT resultFont);
    void LookUp(const std::string& word);
    void AddToHistory(const std::string& word);

    // While the owner runs the registration dialog: the headword to
    // register (null: none) and its part of speech (65535: none).
    const std::string* registerHeadword = nullptr;
    int registerPos = 65535;
    // Set in ejdesk: 参照 shows this answer as it comes (OnLookUpEj) instead
    // of the entry formatter's text.
    ReferFn refer;

    BOOL OnInitDialog() override;
    void OnCancel() override;
    CReadOnlyEdit& Result() { return result_; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OnLookUp();
    void OnLookUpEj();
    // ejdesk: `word` refused for half-width katakana in its first `limit`
    // bytes (40829 in the result box), else added to the history and looked
    // up.
    void ReferEj(const std::string& word, std::size_t limit);
    void OnRegister();
    void OnSettings();
    void OnCopy();
    void OnLookUpSelection();
    void OnRegisterSelection();
    bool TakeSelection(bool firstLine);
    std::string ComboText() const;
    void ShowResult(const std::string& text);
    LRESULT OnDestroyMessage(WPARAM, LPARAM);

    DicLookupIds ids_;
    CWnd* owner_;
    std::string* history_;
    HFONT font_ = nullptr;
    CReadOnlyEdit result_;
    std::string registering_;
};

// The look-up dialog that asks the owner for a registration, while it does.
extern CDicLookupDlg* g_dicLookupAsking;
