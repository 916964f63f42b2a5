// The dictionary look-up dialog (template 138, modeless): a headword typed
// or picked from the history, its entries as the look-up formatter shows
// them, and the way to the registration dialog.
#pragma once

#include <string>

#include "dictools/dialogs/dialog_support.h"
#include "dictools/dialogs/read_only_edit.h"
#include "dictools/res/resource.h"
#include "platform/mfc/dialog.h"

class CDicLookupDlg : public CDicSizedDlg {
public:
    // `history` is the owner's history text (words each ending in a line
    // feed), read at opening and written at closing.
    CDicLookupDlg(CWnd* owner, std::string* history);

    BOOL Create(HFONT resultFont);
    void LookUp(const std::string& word);
    void AddToHistory(const std::string& word);

    // While the owner runs the registration dialog: the headword to
    // register (null: none) and its part of speech (65535: none).
    const std::string* registerHeadword = nullptr;
    int registerPos = 65535;

    BOOL OnInitDialog() override;
    void OnCancel() override;
    CReadOnlyEdit& Result() { return result_; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OnLookUp();
    void OnRegister();
    void OnSettings();
    void OnCopy();
    void OnLookUpSelection();
    void OnRegisterSelection();
    bool TakeSelection(bool firstLine);
    std::string ComboText() const;
    void ShowResult(const std::string& text);
    LRESULT OnDestroyMessage(WPARAM, LPARAM);

    CWnd* owner_;
    std::string* history_;
    HFONT font_ = nullptr;
    CReadOnlyEdit result_;
    std::string registering_;
};

// The look-up dialog that asks the owner for a registration, while it does.
extern CDicLookupDlg* g_dicLookupAsking;
