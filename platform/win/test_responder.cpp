/*
 * Answers modal user interface from queues, so that a test runs without a person. A scripted
 * answer is taken from the front of the queue for its kind, and an empty queue gives a fixed
 * fallback. Construction puts the object in place of the current responder and destruction puts
 * that one back, so nested objects must end in the reverse order of their making.
 */
#include "platform/win/test_responder.h"

TestBoxResponder::TestBoxResponder() : previous_(SetMessageBoxResponder(this)) {}

TestBoxResponder::~TestBoxResponder() {
    SetMessageBoxResponder(previous_);
}

// Appends, so answers from several calls add up and are used in the order given.
void TestBoxResponder::Script(std::initializer_list<int> answers) {
    answers_.insert(answers_.end(), answers);
}

int TestBoxResponder::Answer(const MessageBoxRequest& box) {
    boxes_.push_back(box);
    if (answers_.empty())
        return DefaultButton(box.type);
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

// The base constructor has already installed the box responder; destruction undoes the two in
// reverse.
TestResponder::TestResponder() : previousDialogs_(SetDialogResponder(this)) {}

TestResponder::~TestResponder() {
    SetDialogResponder(previousDialogs_);
}

void TestResponder::DriveDialog(HWND dialog, UINT templateId) {
    dialogs_.push_back(templateId);
    if (drivers_.empty())
        return;
    // The driver leaves the queue before it runs: if it opens another dialog, that one takes the
    // next driver, not this one again.
    DialogDriver driver = std::move(drivers_.front());
    drivers_.pop_front();
    driver(dialog, templateId);
}

UINT TestResponder::ChooseMenuItem(const PopupMenuRequest& popup) {
    std::vector<std::string> items;
    for (int i = 0; i < GetMenuItemCount(popup.menu); ++i)
        items.push_back((GetMenuState(popup.menu, i, MF_BYPOSITION) & MF_SEPARATOR) != 0
                            ? "-"
                            : GetMenuText(popup.menu, i, MF_BYPOSITION));
    menus_.push_back(std::move(items));
    // 0 stands for a menu closed without a command.
    if (menuChoices_.empty())
        return 0;
    UINT choice = menuChoices_.front();
    menuChoices_.pop_front();
    return choice;
}

void TestResponder::ScriptFile(std::string path) {
    ScriptFileDialog([path = std::move(path)](OPENFILENAME& ofn) {
        ofn.file = path;
        return path.empty() ? FALSE : TRUE;
    });
}

BOOL TestResponder::AnswerFileDialog(OPENFILENAME& ofn, bool) {
    fileDialogs_.push_back(ofn);
    if (files_.empty())
        return FALSE;
    FileDriver driver = std::move(files_.front());
    files_.pop_front();
    return driver(ofn);
}

BOOL TestResponder::AnswerPrintDialog(PRINTDLG& pd) {
    ++printSetups;
    if (prints_.empty())
        return TRUE;
    PrintDriver driver = std::move(prints_.front());
    prints_.pop_front();
    return driver(pd);
}

BOOL TestResponder::AnswerFontDialog(CHOOSEFONT& cf) {
    if (fonts_.empty())
        return FALSE;
    cf.logFont = fonts_.front();
    fonts_.pop_front();
    return TRUE;
}

BOOL TestResponder::AnswerColorDialog(CHOOSECOLOR& cc) {
    if (colors_.empty())
        return FALSE;
    cc.rgbResult = colors_.front();
    colors_.pop_front();
    return TRUE;
}
