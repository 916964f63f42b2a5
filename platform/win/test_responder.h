// A message-box responder for tests: it records every box and answers with
// the results it was given, in order; when they run out, a box takes its
// default button. It is installed while it lives.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/win/commdlg.h"
#include "platform/win/message_box.h"
#include "platform/win/responder.h"

class TestBoxResponder : public MessageBoxResponder {
public:
    TestBoxResponder();
    ~TestBoxResponder() override;
    TestBoxResponder(const TestBoxResponder&) = delete;
    TestBoxResponder& operator=(const TestBoxResponder&) = delete;

    // Queues the results of the next boxes.
    void Script(std::initializer_list<int> answers);
    const std::vector<MessageBoxRequest>& boxes() const { return boxes_; }

    int Answer(const MessageBoxRequest& box) override;

private:
    MessageBoxResponder* previous_;
    std::deque<int> answers_;
    std::vector<MessageBoxRequest> boxes_;
};

// The whole modal user interface for tests: message boxes as above, modal
// dialogs driven by scripted functions (one per dialog, in order), popup
// menus answered with scripted commands and common dialogs with scripted
// answers. What runs out answers as if nobody were there (the default
// button, a dismissed menu, a cancelled dialog). Installed while it lives.
class TestResponder : public TestBoxResponder, public DialogResponder {
public:
    using DialogDriver = std::function<void(HWND dialog, UINT templateId)>;
    TestResponder();
    ~TestResponder() override;

    void ScriptDialog(DialogDriver driver) { drivers_.push_back(std::move(driver)); }
    void ScriptMenu(UINT command) { menuChoices_.push_back(command); }
    // The path a file dialog answers (empty: cancel).
    void ScriptFile(std::string path);
    // A file dialog answered by `driver`, which may drive the dialog's
    // child controls (hwndCustom) and sets the answer; FALSE cancels.
    using FileDriver = std::function<BOOL(OPENFILENAME& ofn)>;
    void ScriptFileDialog(FileDriver driver) { files_.push_back(std::move(driver)); }
    // A printer dialog answered by `driver`, which may change the set-up;
    // FALSE cancels. Without one the set-up is taken as it stands.
    using PrintDriver = std::function<BOOL(PRINTDLG& pd)>;
    void ScriptPrintDialog(PrintDriver driver) { prints_.push_back(std::move(driver)); }
    void ScriptFont(const LOGFONT& font) { fonts_.push_back(font); }
    void ScriptColor(COLORREF color) { colors_.push_back(color); }

    // The templates of the modal dialogs shown, in order.
    const std::vector<UINT>& dialogs() const { return dialogs_; }
    // The popup menus shown: their items' texts, "-" for a separator.
    const std::vector<std::vector<std::string>>& menus() const { return menus_; }
    // The file dialogs shown.
    const std::vector<OPENFILENAME>& fileDialogs() const { return fileDialogs_; }

    void DriveDialog(HWND dialog, UINT templateId) override;
    UINT ChooseMenuItem(const PopupMenuRequest& popup) override;
    BOOL AnswerFileDialog(OPENFILENAME& ofn, bool save) override;
    BOOL AnswerFontDialog(CHOOSEFONT& cf) override;
    BOOL AnswerColorDialog(CHOOSECOLOR& cc) override;
    BOOL AnswerPrintDialog(PRINTDLG& pd) override;

    // The printer set-ups answered.
    int printSetups = 0;

private:
    DialogResponder* previousDialogs_;
    std::deque<DialogDriver> drivers_;
    std::deque<UINT> menuChoices_;
    std::deque<FileDriver> files_;
    std::deque<PrintDriver> prints_;
    std::deque<LOGFONT> fonts_;
    std::deque<COLORREF> colors_;
    std::vector<UINT> dialogs_;
    std::vector<std::vector<std::string>> menus_;
    std::vector<OPENFILENAME> fileDialogs_;
};
