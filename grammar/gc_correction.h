// The correction dialog of one error: what it shows and what its buttons do.
// The dialog's window presents this state and routes its controls here; a
// test drives it through a dialog runner (gc_state.h).
#pragma once

#include <string>
#include <vector>

#include "gcheck/gcheck.h"
#include "grammar/gc_info.h"
#include "grammar/res/resource.h"

class GcCorrection {
public:
    GcCorrection(int index, bool grouped);

    // Fills the dialog (WM_INITDIALOG); false when it ends at once with 0.
    bool Open();

    // Typing in the sentence box.
    void OnSentenceChanged(const std::string& text);
    void OnSkip();
    void OnReplace();  // also a double click in the list
    void OnDelete();
    void OnIgnore();
    void OnSkipSentence();
    void OnAbort();
    // Choosing alternative correction k (0-2) of a grouped error.
    void OnChooseCorrection(int k);
    void SelectAlternative(int k) { listSelection = k; }

    // What the secondary dialogs show: the explanation and the rule's names.
    std::string ExplanationText();
    GcRuleInfo RuleInfo();
    // The lasting status of the shown error's rule.
    uint8_t RuleStatus();
    // The rule-status dialog's OK: the rule on for good, and on for this check.
    void OnRuleStatus(bool lastingOn, bool temporaryOn);

    // Shown state.
    std::string box;  // the sentence box
    int selStart = 0, selEnd = 0;
    std::string info;  // the error information of a single error
    GcCorrectionGroup groups[GC_MAX_CORRECTIONS];
    int corrections = 0;  // alternative corrections of a grouped error
    int chosen = 0;
    std::vector<std::string> list;
    int listSelection = -1;
    bool listEnabled = true;
    bool replaceEnabled = false, deleteEnabled = false, ignoreEnabled = false;
    bool explainEnabled = false, partOfSpeechEnabled = false;
    std::string replaceCaption = "置換(&A)";
    bool ended = false;
    int result = 0;

private:
    void End(int value);
    int ReplaceSpan();
    void FillAlternatives();
    void ListAlternatives(const GcErrorRecord& e);
    void ListGroup(int k);
    void ApplyGroup(int action);
    void PutIntoBox(int start, int length, const std::string& text);
    std::string Word() const;
    GcErrorRecord& Shown();  // the error, or the first of the chosen correction

    GcErrorRecord& error_;
    int index_;
    bool grouped_;
    std::string original_;  // the sentence the dialog opened with
    bool replacePressed_ = false, deletePressed_ = false, edited_ = false;
    bool textChanged_ = false, listedAtOpen_ = false;
    const char* texts_ = nullptr;  // left by Galternatives
    const uint16_t* offsets_ = nullptr;
};

// Shows the correction dialog (the template the checker was started with)
// for list entry `index` of the last sentence.
void gc_run_correction(int index, bool grouped);
