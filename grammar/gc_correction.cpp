/*
 * Takes one error of the last sentence from the opening of its dialog to the user's decision. The
 * state to show is built from the error's record or, for a grouped error, from its alternative
 * corrections; the buttons then change the box, the dispositions or the client's state and store
 * an end value for the window to act on. Changed text goes to the view, and an accepted change
 * asks the check loop for another check. Open must run before any button, since it stores the
 * sentence that spans and edits are measured against. Dispositions are written straight into the
 * records of the shared user block.
 */
#include "grammar/gc_correction.h"

#include <algorithm>
#include <cstring>

#include "grammar/gc_check.h"
#include "grammar/gc_client.h"
#include "grammar/gc_dialog.h"
#include "grammar/gc_state.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"

namespace {

constexpr int kMaxAltRounds = 64;  // rounds of source 0 before giving up on more
constexpr size_t kMaxWordBytes = 32;

GcUser& user() {
    return *gc_state().user;
}

bool has_lead_byte(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return text_is_lead(c); });
}

}  // namespace

GcCorrection::GcCorrection(int index, bool grouped)
    : error_(*user().errors[index]), index_(index), grouped_(grouped) {}

GcErrorRecord& GcCorrection::Shown() {
    return grouped_ && groups[chosen].first >= 0 ? *user().errors[groups[chosen].first] : error_;
}

std::string GcCorrection::Word() const {
    // Spans count bytes of the sentence the dialog opened with, so the word is cut from original_
    // and not from the box. In "The dgo ran" start 4 and length 3 give "dgo"; a 40-byte span is
    // cut to 32.
    const int start = std::clamp(error_.spanStart, 0, int(original_.size()));
    const int length = std::clamp(error_.spanLength, 0, int(original_.size()) - start);
    return original_.substr(size_t(start), std::min(size_t(length), kMaxWordBytes));
}

bool GcCorrection::Open() {
    GcCheckState& c = gc_check();
    // During a re-check the error's offsets count in the corrected sentence, so that one is shown
    // in place of c.sentence.
    box = original_ = c.hasCorrected ? c.corrected : c.sentence;
    int start = error_.spanStart, length = error_.spanLength;
    if (error_.wholeSentence) {
        start = 0;
        length = int(box.size());
    } else if (error_.deleteSpan) {
        start = error_.deleteStart;
        length = error_.deleteLength;
    }
    start = std::clamp(start, 0, int(box.size()));
    length = std::clamp(length, 0, int(box.size()) - start);
    if (!grouped_) {
        selStart = start;
        selEnd = start + length;
        GcMessages m;
        gc_fetch_messages(error_, GC_MSG_SHORT | GC_MSG_LONG, m);
        info = gc_error_info_text(m);
    } else {
        corrections = gc_fill_groups(user(), index_, c.done, groups);
        if (corrections == 0) {
            End(0);
            return false;
        }
        ListGroup(0);
    }
    explainEnabled = error_.explanation != 0;
    ignoreEnabled = false;
    if (error_.flags & GC_ERR_SPELLING) {
        const char* texts = nullptr;
        const uint16_t* offsets = nullptr;
        uint16_t count = 0;
        ignoreEnabled =
            gc_lib().alternatives(Word().c_str(), &texts, &offsets, &count, GC_ALT_PERSONAL, 0,
                                  &user()) != ST_GC_MORE_ALTERNATIVES;
    }
    if (!grouped_)
        FillAlternatives();
    // Remembered because typing clears the list later: OnReplace must still know whether a single
    // error opened with something to choose.
    listedAtOpen_ = listEnabled && !list.empty() && !list.front().empty();
    deleteEnabled = error_.deleteSpan != 0;
    partOfSpeechEnabled = c.lastResult != 3 && !c.partOfSpeech.empty();
    return true;
}

void GcCorrection::FillAlternatives() {
    replaceEnabled = error_.alternativeCount > 0 || (error_.flags & GC_ERR_ASK_ALTERNATIVES);
    listEnabled = replaceEnabled;
    list.clear();
    if (error_.alternativeCount > 0) {
        ListAlternatives(error_);
    } else if (error_.flags & GC_ERR_ASK_ALTERNATIVES) {
        const std::string word = Word();
        uint16_t count = 0;
        auto ask = [&](int source) {
            return gc_lib().alternatives(word.c_str(), &texts_, &offsets_, &count, source, 0,
                                         &user());
        };
        // The calls all write to the same two pointers, so the list is built from what the last
        // one, to the common source, left there. The main source is asked again while it has more,
        // at most 64 further times.
        int main = ask(GC_ALT_MAIN);
        const int personal = gc_state().pdictOpen ? ask(GC_ALT_PERSONAL) : 0;
        for (int round = 0; main == ST_GC_MORE_ALTERNATIVES && round < kMaxAltRounds; ++round)
            main = ask(GC_ALT_MAIN);
        const int common = ask(GC_ALT_COMMON);
        if (main == ST_GC_ALTERNATIVES_DONE || personal == ST_GC_MORE_ALTERNATIVES ||
            common == ST_GC_MORE_ALTERNATIVES) {
            // An empty first text means nothing was found. When the offsets begin with the end
            // mark, the text at 0 decides.
            if (!texts_ || !offsets_ || texts_[offsets_[0] == GC_ALT_END ? 0 : offsets_[0]] == 0)
                replaceEnabled = listEnabled = false;
            else
                ListAlternatives(error_);
        }
        texts_ = nullptr;
        offsets_ = nullptr;
    } else {
        list.push_back("");
    }
}

void GcCorrection::ListAlternatives(const GcErrorRecord& e) {
    const int count = std::clamp<int>(e.alternativeCount, 0, GC_MAX_ALTERNATIVES);
    // A lone alternative is read without its offset. Otherwise each offset leads to a NUL-ended
    // text: "dog\0dig\0" with offsets 0, 4 and the end mark lists "dog" and "dig".
    if (count == 1 && e.alternatives) {
        list.push_back(e.alternatives);
    } else if (texts_ && offsets_) {
        for (int i = 0; i < GC_ALT_END && offsets_[i] < GC_ALT_END; ++i)
            list.push_back(texts_ + offsets_[i]);
    } else if (e.alternatives) {
        for (int k = 0; k < count; ++k)
            list.push_back(e.alternatives + e.alternativeOffsets[k]);
    }
    listSelection = list.empty() ? -1 : 0;
}

void GcCorrection::ListGroup(int k) {
    const GcCorrectionGroup& g = groups[k];
    list.clear();
    listSelection = -1;
    if (g.alternatives)
        ListAlternatives(*g.alternatives);
    else if (!g.replacement.empty())
        list.push_back(g.replacement);
    listEnabled = !list.empty();
    if (list.empty())
        list.push_back("");
    else
        replaceEnabled = true;
    listSelection = 0;
    chosen = k;
    // A negative start means no span, which selects nothing at 0. Clamping the end from selStart
    // up keeps the range valid for OnDelete.
    selStart = g.spanStart < 0 ? 0 : std::clamp(g.spanStart, 0, int(box.size()));
    selEnd = g.spanStart < 0 ? 0 : std::clamp(g.spanEnd, selStart, int(box.size()));
    deleteEnabled = g.deleteSpan;
}

void GcCorrection::PutIntoBox(int start, int length, const std::string& text) {
    start = std::clamp(start, 0, int(box.size()));
    length = std::clamp(length, 0, int(box.size()) - start);
    box.replace(size_t(start), size_t(length), text);
    selStart = start;
    selEnd = start + int(text.size());
}

void GcCorrection::ApplyGroup(int action) {
    const GcUser& u = user();
    for (int k = 0; k < corrections; ++k) {
        std::vector<int> chain = gc_chain(u, groups[k].first);
        const bool applied = k == chosen && action == GC_DISP_APPLIED;
        // The last span first, so that the earlier spans keep their offsets.
        std::sort(chain.begin(), chain.end(),
                  [&](int a, int b) { return u.errors[a]->spanStart > u.errors[b]->spanStart; });
        for (int i : chain) {
            GcErrorRecord& e = *u.errors[i];
            if (applied && e.alternativeCount > 0) {
                const bool several = e.alternativeCount > 1 && listSelection >= 0 &&
                                     listSelection < int(list.size());
                PutIntoBox(e.spanStart, e.spanLength,
                           several ? list[size_t(listSelection)]
                                   : std::string(e.alternativeCount == 1 ? e.alternatives : ""));
            }
            // Applying correction 0 of two marks its records applied and the other's passed; any
            // other action is written to the records of all corrections alike.
            e.disposition =
                uint8_t(action == GC_DISP_APPLIED && k != chosen ? GC_DISP_PASSED : action);
        }
    }
}

void GcCorrection::End(int value) {
    ended = true;
    result = value;
}

// Returns 1 only when the text holds double-byte characters and is not sent. A correction the view
// declines gives 0 as well, so the dialog still closes normally, but without a re-check.
int GcCorrection::ReplaceSpan() {
    GcCheckState& c = gc_check();
    std::string text = box.substr(0, GC_CORRECTED_SIZE - 1);
    // The view places the span by characters of one byte; a sentence with
    // double-byte characters would shift every later span.
    if (has_lead_byte(text)) {
        gc_message(nullptr, "漢字などの文字を含む文には置き換えられません。");
        return 1;
    }
    const std::string before = c.corrected;
    const bool hadCorrected = c.hasCorrected, wasChanged = c.changed;
    // The text is stored before the command is sent because g_gcReplaceText points into it. The
    // view replaces the span last given to gc_select, which is the whole current sentence.
    c.corrected = text;
    c.hasCorrected = c.changed = true;
    g_gcReplaceText = c.corrected.c_str();
    g_gcReplaced = 0;
    SendMessage(c.parent, WM_COMMAND, g_gcReplaceId, 0);
    g_gcReplaceText = nullptr;
    if (!g_gcReplaced) {
        // The view kept its text: so does the check.
        c.corrected = before;
        c.hasCorrected = hadCorrected;
        c.changed = wasChanged;
        return 0;
    }
    gc_select(uint32_t(c.viewOffset), uint32_t(c.viewOffset + int(c.corrected.size())));
    c.recheck = true;
    return 0;
}

void GcCorrection::OnSentenceChanged(const std::string& text) {
    box = text.substr(0, GC_CORRECTED_SIZE - 1);
    // The first typing turns Replace into an edit command and empties the list. Delete is switched
    // off because selStart and selEnd fit only the untouched box.
    if (!replacePressed_ && !deletePressed_) {
        edited_ = true;
        replaceCaption = "編集(&A)";
        list.clear();
        listSelection = -1;
        replaceEnabled = true;
        deleteEnabled = ignoreEnabled = partOfSpeechEnabled = listEnabled = false;
    }
    textChanged_ = box != original_ && !edited_;
}

void GcCorrection::OnSkip() {
    if (!edited_) {
        if (grouped_)
            ApplyGroup(GC_DISP_PASSED);
        else
            error_.disposition = GC_DISP_PASSED;
    }
    End(1);
}

void GcCorrection::OnReplace() {
    replacePressed_ = true;
    // Chosen and typed text are kept apart: an untouched box takes the list's entry and the record
    // becomes applied, while a typed one goes out as it stands and is marked rewritten, for a
    // single error only if it opened with a list. If the box equals the original and was not
    // edited, nothing is sent and the dialog ends with 1.
    if (!textChanged_ && !edited_) {
        if (grouped_) {
            ApplyGroup(GC_DISP_APPLIED);
        } else if (listedAtOpen_ && listSelection >= 0 && listSelection < int(list.size())) {
            PutIntoBox(error_.spanStart, error_.spanLength, list[size_t(listSelection)]);
            error_.disposition = GC_DISP_APPLIED;
        }
    }
    if (edited_) {
        if (grouped_)
            ApplyGroup(GC_DISP_REWRITTEN);
        else if (listedAtOpen_)
            error_.disposition = GC_DISP_REWRITTEN;
    }
    if ((box != original_ || edited_) && ReplaceSpan() != 0)
        return End(0);
    End(1);
}

void GcCorrection::OnDelete() {
    deletePressed_ = true;
    // The range comes from Open or ListGroup, not from the edit control, so a selection the user
    // has moved has no effect.
    box.erase(size_t(selStart), size_t(selEnd - selStart));
    selEnd = selStart;
    End(ReplaceSpan() == 0 ? 1 : 0);
}

void GcCorrection::OnIgnore() {
    GcClientState& s = gc_state();
    if (!s.pdictOpen) {
        s.pdict.state = 0;
        const int st = gc_lib().pdict(GC_PDICT_OPEN, &s.pdict, s.user.get());
        if (st != ST_OK) {
            gc_message(nullptr, st == 1 ? "Insufficient memory to initialize Personal Dictionary"
                                : st == ST_GC_NOT_AVAILABLE
                                    ? "Personal Dictionary Not Implemented."
                                    : "Unable to initialize Personal Dictionary");
            return End(0);
        }
        s.pdictOpen = true;
    }
    std::strncpy(s.pdict.word, Word().c_str(), GC_PDICT_WORD - 1);
    s.pdict.word[GC_PDICT_WORD - 1] = '\0';
    if (gc_lib().pdict(GC_PDICT_ADD, &s.pdict, s.user.get()) != ST_OK)
        gc_message(nullptr, "個人用辞書への単語の追加中にエラーが発生しました");
    else
        s.wordAdded = true;
    End(0);
}

void GcCorrection::OnSkipSentence() {
    // show_errors tests the flag when the dialog returns and leaves the sentence's remaining
    // errors unshown.
    gc_check().skipSentence = true;
    End(1);
}

void GcCorrection::OnAbort() {
    g_gcAborted = 1;
    End(1);
}

void GcCorrection::OnChooseCorrection(int k) {
    // After typing, ListGroup would bring back a list and a span that no longer fit the box.
    if (k >= 0 && k < corrections && !edited_)
        ListGroup(k);
}

std::string GcCorrection::ExplanationText() {
    GcMessages m;
    // The caller must test `ended` before showing the text, as a failure ends the dialog.
    if (gc_fetch_messages(Shown(), GC_MSG_EXPLAIN, m) != ST_OK) {
        gc_message(nullptr, "Gmessage() からエラーが返されました");
        End(0);
    }
    return m.explanation;
}

GcRuleInfo GcCorrection::RuleInfo() {
    return gc_rule_info(Shown());
}

void GcCorrection::OnRuleStatus(bool lastingOn, bool temporaryOn) {
    GcErrorRecord& e = Shown();
    GcClientState& s = gc_state();
    for (auto [op, on] :
         {std::pair{GC_PROFILE_LASTING, lastingOn}, {GC_PROFILE_TEMPORARY, temporaryOn}}) {
        // Here 0 stands for on and 1 for off. Each call gets a fresh value because it is passed by
        // pointer and might be overwritten.
        uint8_t status = on ? 0 : 1;
        const int st =
            gc_lib().profile(e.ruleType, e.ruleNumber, op, &status, e.ruleFile, s.user.get());
        if (st != ST_OK)
            gc_message(nullptr, gc_format("Gprofile() エラー : %d", st));
    }
}

uint8_t GcCorrection::RuleStatus() {
    GcErrorRecord& e = Shown();
    uint8_t status = 0;
    gc_lib().profile(e.ruleType, e.ruleNumber, GC_PROFILE_QUERY, &status, e.ruleFile,
                     gc_state().user.get());
    return status;
}

void gc_run_correction(int index, bool grouped) {
    // The dialog object can live on this stack frame because DialogBoxParam returns only after the
    // window has closed. Its result is not read: decisions travel back through gc_check(),
    // g_gcAborted and the records.
    GcCorrection dialog(index, grouped);
    DialogBoxParam(UINT(gc_state().dialogId), gc_check().parent, GcCorrectionDlgProc,
                   LPARAM(&dialog));
}
