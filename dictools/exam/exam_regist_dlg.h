// The example registration dialog (modal): a Japanese sentence, its English
// translation, a note and the user's keys, filed in the user example
// dictionary. Refused texts keep the dialog open for correction.
#pragma once

#include <string>

#include "dictools/res/resource.h"
#include "platform/mfc/dialog.h"

class ExamSearchEngine;

class CExamRegistDlg : public CDialog {
public:
    CExamRegistDlg(CWnd* parent, ExamSearchEngine* engine);

    std::string japanese;
    std::string english;
    std::string note;
    std::string key;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnTextChange();

    ExamSearchEngine* engine_;
};
