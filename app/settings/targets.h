// What the settings store applies its groups to, reached through the
// application: the main frame and its toolbar, the active view's window,
// editor pane, example-search engine and dialog, and the translation
// server. A part that does not exist (yet) is null and its step is skipped.
#pragma once

#include <string>

#include "dictools/exam/exam_result_dialog.h"
#include "platform/win/surface.h"
#include "platform/win/types.h"

class CFrameWnd;
class CToolBar;
class CWnd;
class ExamSearchEngine;
class ZEdit;

// The translation server's calls that carry the options and the dictionary
// list. Each returns the server's status (0 success); a server that cannot
// be reached answers with a status too.
class OptionsServer {
public:
    virtual ~OptionsServer() = default;
    virtual int SetMode(const std::string& mode) = 0;
    // `list` as BuildDictNames makes it; `apply` as ApplyDict was given.
    virtual int SetDictName(const std::string& list, int apply) = 0;
    // The kind of dictionary file `path` (0 none, 1 basic, 2 writable user,
    // 3 technical, 5 older user), or a negative status.
    virtual int GetDicKind(const std::string& path) = 0;
};

class SettingsTargets {
public:
    virtual ~SettingsTargets() = default;
    virtual CFrameWnd* MainFrame() = 0;
    virtual CToolBar* MainToolBar() = 0;
    // Called after a toolbar was loaded, where the program keeps a table of
    // the bar's buttons.
    virtual void ToolBarLoaded() {}
    virtual HWND ActiveViewWindow() = 0;
    virtual ZEdit* EditorPane() = 0;
    virtual ExamSearchEngine* ExamEngine() = 0;
    virtual ExamResultDialog* ExamDialog() = 0;
    virtual OptionsServer* Server() = 0;
};
