// The check loop: sentence by sentence through the library, the error walk
// and the re-check of corrected sentences.
#include "grammar/gc_check.h"

#include <algorithm>

#include "grammar/gc_client.h"
#include "grammar/gc_correction.h"
#include "grammar/gc_state.h"
#include "platform/status.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"

UINT g_gcSelectId = 0;
UINT g_gcReplaceId = 0;
uint32_t g_gcSpanStart = 0;
uint32_t g_gcSpanEnd = 0;
// Set only while the replace command is being sent: ReplaceSpan points it at the check's corrected
// text and resets it to null when SendMessage returns, so the view must copy what it wants to
// keep.
const char* g_gcReplaceText = nullptr;
int32_t g_gcReplaced = 0;
int32_t g_gcAborted = 0;

namespace {

// The walk of the errors the library listed for the last sentence.
void show_errors() {
    GcCheckState& c = gc_check();
    GcUser& user = *gc_state().user;
    c.skipSentence = false;
    // A grouped correction hands this array to gc_fill_groups, so an entry marked there is passed
    // over when the walk reaches it.
    std::fill(std::begin(c.done), std::end(c.done), false);
    for (int i = 0; i < GC_MAX_ERRORS && user.errors[i] && !g_gcAborted; ++i) {
        if (c.done[i])
            continue;
        GcErrorRecord& error = *user.errors[i];
        c.recheck = false;
        c.partOfSpeech = c.lastResult == 3 || c.spellingOnly ? "" : gc_build_part_of_speech(user);
        const bool grouped = error.andLink != -1 || error.orLink != -1;
        uint8_t status = 0;
        const int32_t st = gc_lib().profile(error.ruleType, error.ruleNumber, GC_PROFILE_QUERY,
                                            &status, error.ruleFile, &user);
        // Status 0 and 16 both open the dialog; any other status leaves the error unshown but
        // still marked done. A failed query ends the walk of this sentence after its message.
        if (st != ST_OK)
            gc_message(gc_state().owner, gc_format("Gprofile() エラー : %d", st));
        else if (status == 0 || status == 16)
            gc_run_correction(i, grouped);
        // After an accepted correction the listed spans no longer match the sentence, so the walk
        // stops and recheck() lists its errors anew. An abort needs no test here, as the loop
        // condition reads g_gcAborted.
        if (st != ST_OK || c.recheck || c.skipSentence)
            return;
        c.done[i] = true;
        gc_pump_one();
    }
}

// The length of a sentence without its final line end and blanks; a line
// feed takes a carriage return before it, when there is one.
size_t cut_length(const std::string& s) {
    size_t n = s.size();
    // For "Hi. \r\n" the length goes from 6 to 4 for the line end, then to 3 for the blank.
    while (n > 0 && (s[n - 1] == '\n' || s[n - 1] == '\r' || s[n - 1] == ' '))
        n -= s[n - 1] == '\n' && n > 1 && s[n - 2] == '\r' ? 2 : 1;
    return n;
}

// Checks the corrected sentence again until the user leaves it as it is.
void recheck(int mode) {
    GcCheckState& c = gc_check();
    while (c.recheck) {
        c.recheck = false;
        int32_t length = 0;
        // The corrected sentence is a text of its own here: it starts at offset 0 and its length
        // counts the NUL. If the user corrects it again, ReplaceSpan sets c.recheck once more and
        // the loop takes another round; otherwise it ends.
        c.lastResult = gc_lib().check(c.corrected.c_str(), int32_t(c.corrected.size()) + 1,
                                      mode | GC_MODE_RECHECK, 0, &length, gc_state().user.get());
        if ((c.lastResult == 0 || c.lastResult == 3) && gc_state().user->errors[0])
            show_errors();
    }
    c.hasCorrected = false;
}

// The check of one sentence: its result, 0 to go on.
int check_sentence(int mode) {
    GcCheckState& c = gc_check();
    GcUser& user = *gc_state().user;
    if (c.remaining <= 1 || c.buffer[size_t(c.offset)] == '\0')
        return ST_GC_END_OF_TEXT;
    int32_t length = 0;
    int32_t r = gc_lib().check(c.buffer.c_str(), c.remaining, mode, c.offset, &length, &user);
    c.lastResult = r;
    c.changed = false;
    c.hasCorrected = false;
    c.corrected.clear();
    length = std::clamp(length, 0, c.remaining - 1);
    c.sentence = c.buffer.substr(size_t(c.offset), size_t(length));
    c.sentence.resize(cut_length(c.sentence));
    const int cut = int(c.sentence.size());
    gc_select(uint32_t(c.viewOffset), uint32_t(c.viewOffset + cut));
    // With nothing but blanks and line ends the offset could not advance, so the rest is dropped
    // and the caller's loop ends.
    if (cut == 0) {
        c.remaining = 0;
        return ST_OK;
    }
    const HWND owner = c.parent;
    switch (r) {
        case 0:
        case 3:
            if (user.errors[0])
                show_errors();
            break;
        case ST_GC_PASS:
            break;
        case ST_GC_TOO_MANY:
            gc_message(owner, "この文は多量のエラーを含んでいるので、処理できません。", false);
            break;
        case ST_GC_SKIP_SENTENCE:
            gc_message(owner, "この文はスキップします。", false);
            break;
        case ST_GC_SPELLING_ONLY:
            gc_message(owner,
                       "この文に対して文法チェックをすることができませんでした。スペルチェックのみ"
                       "を行ないます。",
                       false);
            if (user.errors[0])
                show_errors();
            break;
        case ST_GC_NEED_MEMORY:
            gc_message(owner, "メモリが不足したため、この文の処理をスキップします。", false);
            break;
        default:
            gc_message(owner, gc_format("Return code %d received from GCS()", r), false);
            return r;
    }
    // A sentence walked or passed over moves the check on to the next.
    recheck(mode);
    // The buffer keeps the original text while the view holds the corrected one, so the two
    // offsets part: a 10-byte sentence corrected to 12 bytes moves viewOffset by 12 but offset and
    // remaining by 10. The blanks cut off stay in front of the next sentence.
    c.viewOffset += c.changed ? int(c.corrected.size()) : cut;
    c.remaining -= cut;
    if (c.remaining > 0)
        c.offset += cut;
    return ST_OK;
}

}  // namespace

GcCheckState& gc_check() {
    static GcCheckState state;
    return state;
}

void gc_select(uint32_t start, uint32_t end) {
    // SendMessage returns after the view has handled the command, so the span must be stored
    // first.
    g_gcSpanStart = start;
    g_gcSpanEnd = end;
    SendMessage(gc_check().parent, WM_COMMAND, g_gcSelectId, 0);
}

void gc_pump_one() {
    MSG msg;
    // The dispatched handler may stop the check, which is why both loops look at g_gcAborted after
    // this call.
    if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

int GcCheckText(void* instance, HWND parent, const char* text, int length, int start, int end,
                int spell) {
    GcClientState& s = gc_state();
    GcCheckState& c = gc_check();
    s.checkParent = parent;
    if (!s.started || !s.user) {
        gc_message(parent, "文法チェッカーが起動していないため、チェックできません。");
        g_gcAborted = 1;
        return ST_GC_NOT_STARTED;
    }
    g_gcAborted = 0;
    c = GcCheckState{};
    c.instance = instance;
    c.parent = parent;
    c.spellingOnly = spell == 0;
    // Bad bounds shrink to an empty range: length 10 with start 12 and end 20 gives 10 and 10, so
    // remaining is 1 and no sentence is checked.
    end = std::clamp(end, 0, std::max(length, 0));
    start = std::clamp(start, 0, end);
    c.viewOffset = start;
    c.buffer.assign(text ? text + start : "", size_t(text ? end - start : 0));
    c.remaining = int(c.buffer.size()) + 1;
    int mode = (c.spellingOnly ? GC_MODE_SPELLING : GC_MODE_GRAMMAR) | GC_MODE_FIRST;
    int status = gc_lib().stats(1, s.user.get());
    if (status != ST_OK && status != ST_GC_NOT_AVAILABLE)
        return status;
    status = ST_OK;
    s.user->cleanSentence = 0;
    while (status == ST_OK && c.remaining > 1) {
        gc_pump_one();
        if (g_gcAborted) {
            status = ST_GC_ABORTED;
            break;
        }
        status = check_sentence(mode);
        mode &= ~GC_MODE_FIRST;
        // By now lastResult may come from recheck(), so a sentence that had errors can still count
        // as clean once corrected, provided sentenceState is 0.
        s.user->cleanSentence = c.lastResult == 0 && s.user->sentenceState == 0 ? 1 : 0;
    }
    if (g_gcAborted)
        gc_select(0, 0);
    return status == ST_GC_END_OF_TEXT ? ST_OK : status;
}
