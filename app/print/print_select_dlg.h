// The print selection dialog (template 137): what to print (the source
// only, the translation only, or both side by side) and which sentences
// (all, or from and to a number).
#pragma once

#include <cstdint>

#include "app/res/resource.h"
#include "platform/mfc/dialog.h"

class CPrintSelectDlg : public CDialog {
public:
    explicit CPrintSelectDlg(CWnd* parent = nullptr) : CDialog(IDD_PRINT_SELECT, parent) {}

    uint32_t m_sentenceCount = 0;
    int32_t m_preview = 0;
    int m_side = 2;   // 0 source, 1 translation, 2 both
    int m_range = 0;  // 0 all sentences, 1 by numbers
    UINT m_first = 1, m_last = 1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    void OnNumberChange();
    void OnFirstKillFocus();
    void OnLastKillFocus();
    // The value of a number edit clamped to 1 .. the sentence count.
    UINT Clamped(int id) const;
};
