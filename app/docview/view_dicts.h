// The view's dictionary and example tools: the look-up dialog, the
// published-dictionary dialog and the example commands, each made on first
// use and kept while the view lives, and the dictionary dialogs' server.
#pragma once

#include <memory>
#include <string>

#include "app/trnsrv/trn_dic_server.h"
#include "dictools/dialogs/dic_lookup_dlg.h"
#include "dictools/exam/exam_commands.h"
#include "dictools/exam/refdic_dlg.h"

class CMorvView;

class CViewDictTools {
public:
    explicit CViewDictTools(CMorvView* view);
    // Closes the modeless dialogs that are still open.
    ~CViewDictTools();

    ExamCommands exams;
    // The published-dictionary dialog (it deletes itself when closed and
    // clears this pointer).
    CRefDicDlg* refDic = nullptr;
    std::unique_ptr<CDicLookupDlg> lookup;
    // The look-up dialog's history, kept across its openings.
    std::string lookupHistory;
    // The dictionary calls through the view's server client; null without
    // one.
    std::unique_ptr<CTrnDicServer> server;
};
