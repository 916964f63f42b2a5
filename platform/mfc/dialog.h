// Dialogs: CDialog made from a dialog template, modal (DoModal, driven by
// the responder when there is no person) or modeless (Create); data
// exchange between controls and members (DDX_) with validation (DDV_);
// property sheets whose pages are made when first shown. IDOK and IDCANCEL
// reach OnOK and OnCancel; OnOK takes the data from the controls and ends
// the dialog only when every value is valid. UI thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/mfc/wnd.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/resources.h"

// One exchange: to the controls (m_bSaveAndValidate FALSE) or from them with
// validation. A value that fails shows its message once, puts the focus on
// its control and stops the rest of the exchange.
class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    // The control the next DDV_ checks; null when it does not exist.
    HWND PrepareCtrl(int id);
    // Shows `message` (when not empty) and fails the exchange.
    void Fail(const std::string& message);
    bool Failed() const { return failed_; }

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

private:
    HWND last_ = nullptr;
    bool failed_ = false;
};

void DDX_Text(CDataExchange* dx, int id, std::string& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// `value` is the index of the checked button in the group that starts at
// `id` (-1 for none).
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, std::string& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
// Binds `control` to the dialog's control `id` (once).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDV_MinMaxInt(CDataExchange* dx, int value, int min, int max);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT min, UINT max);
void DDV_MaxChars(CDataExchange* dx, const std::string& value, int max);

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr)
        : templateId_(templateId), parent_(parent) {}

    virtual INT_PTR DoModal();
    // Creates the dialog modeless; it lives until DestroyWindow.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL Create() { return Create(templateId_, parent_); }
    // Ends a modal dialog with `result`; a modeless one is hidden.
    void EndDialog(int result);
    // Exchanges the data: from the controls with validation (`save` TRUE),
    // else to them. FALSE when a value failed.
    BOOL UpdateData(BOOL save = TRUE);
    UINT GetTemplateId() const { return templateId_; }

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

protected:
    virtual void DoDataExchange(CDataExchange*) {}
    // The dialog's template, when it is made in memory rather than taken
    // from the resources.
    virtual const DialogTemplate* MemoryTemplate() const { return nullptr; }
    DECLARE_MESSAGE_MAP()

private:
    friend INT_PTR afx_dialog_proc(HWND, UINT, WPARAM, LPARAM);
    UINT templateId_;
    CWnd* parent_;
};

class CPropertySheet;

class CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(UINT templateId) : CDialog(templateId) {}
    // The page becomes the shown one (TRUE to allow it).
    virtual BOOL OnSetActive() { return TRUE; }
    // The page stops being shown: its data are taken from its controls;
    // FALSE keeps it shown.
    virtual BOOL OnKillActive() { return UpdateData(TRUE); }
    // OK or Apply on a page that was shown: keep its data (the default
    // keeps nothing more). Cancel on it: OnCancel.
    void OnOK() override {}
    void OnCancel() override {}
    // Marks the page changed, enabling Apply.
    void SetModified(BOOL changed = TRUE);
    BOOL IsModified() const { return modified_; }

private:
    friend class CPropertySheet;
    CPropertySheet* sheet_ = nullptr;
    BOOL modified_ = FALSE;
};

class CPropertySheet : public CDialog {
public:
    explicit CPropertySheet(const char* caption, CWnd* parent = nullptr, UINT selectPage = 0);
    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    CPropertyPage* GetPage(int index) const { return pages_.at(index); }
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return active_; }
    // Shows page `index` (making it the first time) after the shown page
    // lets go; FALSE when it does not.
    BOOL SetActivePage(int index);
    // Apply: the shown page lets go, then every page made so far keeps its data.
    BOOL Apply();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    const DialogTemplate* MemoryTemplate() const override { return &template_; }
    BOOL OnCmdMsg(UINT id, int code, void* extra) override;
    // A tab chosen shows its page; a page that does not let go keeps its tab.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    friend class CPropertyPage;
    void PageChanged();
    void DestroyPages();
    DialogTemplate template_;
    std::vector<CPropertyPage*> pages_;
    int active_ = -1;
    UINT firstPage_;
};
