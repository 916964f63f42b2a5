// The Japanese-to-English registration dialog (template 141): a headword
// with its part of speech, class, case pattern and one English translation
// with its forms, merged into the user dictionary's entry of the headword.
#pragma once

#include <string>

#include "dictools/dicedit/dic_server.h"
#include "dictools/res/resource.h"
#include "platform/mfc/dialog.h"

class CDicRegistDlg : public CDialog {
public:
    CDicRegistDlg(DicServer* server, CWnd* parent = nullptr);

    // The entry text of the current fields (head, pattern and translation
    // lines), or empty.
    std::string BuildEntryText();

    // Set by the caller before the dialog runs.
    std::string headword;  // at most 32 bytes
    int posIndex = -1;     // 0-6 (table of parts of speech), -1 none

    // Dialog fields.
    std::string translation;
    int countIndex = -1;              // 不可算, 可算, 複数扱い
    int semIndex = -1;                // 人, 組織, 物, 事, 場所, 時間
    int slotClass[3] = {-1, -1, -1};  // 人, 物・事, 時・場所

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnPosChange();
    void OnPatternChange();
    void OnHeadwordKillFocus();
    void OnTranslationKillFocus();
    void OnCount(UINT id);
    void OnDelete();
    LRESULT OnDestroyMessage(WPARAM, LPARAM);

    int PosCode() const;
    const char* PosName() const;
    int ConjClass() const;
    int PatternParticles(std::string* particles) const;
    void InferConjugation(bool byHeadword);
    void FetchForms();
    void LayoutForPos();
    void PluralRule();
    std::string BuildPatternText(int pos) const;
    std::string BuildTranslationText(int pos);
    bool MergeIntoEntry();
    bool LoadEntry();
    bool StoreEntry();
    bool Report(int status) const;
    void Show(int id, bool shown) const;

    DicServer* server_;
    std::string forms_[4];  // the forms last fetched from the server
};
