// CMorvEdit: the translation file (read and written with the translation
// settings, the dictionary list and the gap blocks), the older line-form
// file, and the import of a file the server converts to parallel text.
#include <cstdio>
#include <string>
#include <vector>

#include "app/docview/common.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "app/trnsrv/transrv.h"
#include "editor/phrase/phrase_table.h"
#include "editor/trfile/trfile.h"
#include "editor/variant/program_variant.h"
#include "editor/workfile/workfile.h"
#include "platform/fs/path.h"
#include "platform/status.h"
#include "platform/win/input.h"

namespace {

// Room for one sentence's translation information and phrase block.
constexpr int kRecordPartRoom = 0xFFFF;

// Shows the message of a status, or `fallback` (formatted with the status)
// when the status has none.
void report_status(int status, UINT fallback) {
    // Holds a valid severity even if the lookup does not set one; it is used only when the status
    // has a message of its own.
    short severity = SEVERITY_WARNING;
    UINT id = GetStatusMessageId(status, &severity);
    if (id != 0)
        ShowMessageBySeverity(id, severity);
    else
        ShowWarningMessage(fallback, static_cast<long>(status));
}

// Closes and frees the file on every way out of a method. `file` is null when the allocation
// failed, so users test it before the first call. ReadFile also closes the file itself, so
// trf_close has to accept a second call.
struct TrfHolder {
    TranslationFile* file = trf_alloc();
    ~TrfHolder() {
        if (file != nullptr) {
            trf_close(file);
            trf_free(file);
        }
    }
};

}  // namespace

int CMorvEdit::ReadTranslationFile(const char* path, uint32_t after, int lockTranslated) {
    return ReadFile(path, after, false, lockTranslated);
}

int CMorvEdit::ReadCopy(const char* path) {
    return ReadFile(path, 0, false, 0, false);
}

int CMorvEdit::ReadOldTranslationFile(const char* path, uint32_t after) {
    // A program variant without this format reads nothing and shows no message; lastReadStatus_
    // then still tells of the read before.
    if (!program_variant().readsOldTranslationText)
        return 0;
    return ReadFile(path, after, true, 0);
}

int CMorvEdit::ReadFile(const char* path, uint32_t after, bool oldForm, int lockTranslated,
                        bool takeSettings) {
    // Set first so that the early return below leaves a failure behind; the returned 0 alone could
    // also mean a file without sentences.
    lastReadStatus_ = ST_BAD_ARG;
    if (Model() == nullptr || path == nullptr)
        return 0;
    TrfHolder trf;
    if (trf.file == nullptr ||
        !(oldForm ? trf_open_old(trf.file, path) : trf_open(trf.file, path))) {
        // The status is taken from the file object while it still exists, and a missing object is
        // reported as lack of memory.
        lastReadStatus_ = trf.file != nullptr ? trf.file->lastError : ST_NO_MEMORY;
        MessageBeep(kBeep);
        report_status(lastReadStatus_, IDS_TRF_OPEN_ERROR);
        return 0;
    }
    // The settings come first: their messages show while the pane still
    // shows what it had.
    int status = oldForm ? 0 : ReadFileSettings(trf.file, takeSettings);
    ImportState state;
    // Begun even when the settings failed, because EndImport below runs in either case and needs
    // the state filled in.
    BeginImport(after, &state);
    if (status == 0)
        status = oldForm ? ReadOldBody(trf.file, state)
                         : ReadTranslationBody(trf.file, state, lockTranslated);
    lastReadStatus_ = status;
    trf_close(trf.file);
    // The count covers what was added before a failure too, so a file that breaks off part-way
    // still returns its first sentences; LastReadStatus tells the two cases apart. The import is
    // ended before any message box opens.
    int count = EndImport(state);
    if (status < 0) {
        MessageBeep(kBeep);
        report_status(status, oldForm ? IDS_OLD_READ_ERROR : IDS_TRF_READ_ERROR);
    }
    return count;
}

int CMorvEdit::ReadFileSettings(TranslationFile* trf, bool take) {
    TrfBytes mode, dict;
    // Both blocks are read even if they are not to be taken, since the gap blocks and the
    // sentences come after them in the file. The settings change only when both could be read,
    // never by half.
    if (trf_read_settings_block(trf, mode) < 0 || trf_read_dict_block(trf, dict) < 0)
        return trf->lastError;
    if (take)
        g_settings.TakeFileSettings(std::vector<uint8_t>(mode.begin(), mode.end()),
                                    std::vector<uint8_t>(dict.begin(), dict.end()));
    return 0;
}

int CMorvEdit::ReadTranslationBody(TranslationFile* trf, ImportState& state, int lockTranslated) {
    uint16_t firstGap = kNoGap, tailGap = kNoGap;
    SetHtmlOrigin(trf_get_header_fields(trf, &firstGap, &tailGap) != 0 ? 1 : 0);
    WorkFile* wf = GetWorkFile();
    if (wf != nullptr)
        wrk_set_remembered_gaps(wf, firstGap, tailGap);

    TrfBytes table, texts;
    // The gap blocks are read without a work file as well, to get past them to the sentences. The
    // order must match the one in WriteTranslationBody.
    if (trf_read_gap_table_block(trf, table) < 0 || trf_read_gap_text_block(trf, texts) < 0)
        return trf->lastError;
    if (wf != nullptr &&
        (!wrk_load_gap_table(wf, table.data(), static_cast<int32_t>(table.size())) ||
         !wrk_load_gap_text(wf, reinterpret_cast<const char*>(texts.data()),
                            static_cast<int32_t>(texts.size()))))
        return wf->lastError;

    int16_t gap;
    std::string_view source, translation;
    SentenceInfoRecord info;
    TrfBytes translationInfo, phrases;
    while (trf_read_sentence(trf, &gap, source, translation, &info, translationInfo, phrases) ==
           1) {
        // A full document ends the read without an error: the result is 0 and the sentences
        // already added stay.
        if (!ImportRoom(state))
            return 0;
        // Only sentences with a translation are locked; one with an empty translation stays open
        // for editing.
        if (lockTranslated != 0 && !translation.empty())
            info.flags |= SI_LOCK;
        // The views need not end in a zero byte, so they are copied into strings before being
        // passed as C text.
        int status = AddImported(state, std::string(source).c_str(),
                                 std::string(translation).c_str(), info.type, info.flags, gap);
        if (status < 0)
            return status;
        // AddImported has already counted the new sentence: with `after` 10, the first one added
        // gives 11.
        const uint32_t k = state.after + state.added;
        const auto phraseSize = static_cast<int>(phrases.size());
        if (phraseSize > 0)
            Phrases()->Load(k, phraseSize, phrases.data());
        // When translations are locked, the phrases loaded above are kept for the pane, but
        // neither they nor the translation information go into the work record.
        if (lockTranslated == 0)
            Model()->UpdateWorkRecord(k, translationInfo.data(),
                                      static_cast<int32_t>(translationInfo.size()), phrases.data(),
                                      phraseSize);
    }
    // The loop ends at the end of the file as well as on an error; only a negative lastError makes
    // it a failure.
    return trf->lastError < 0 ? trf->lastError : 0;
}

int CMorvEdit::ReadOldBody(TranslationFile* trf, ImportState& state) {
    std::string source, translation;
    SentenceInfoRecord info;
    while (trf_read_old_sentence(trf, source, translation, &info) == 1) {
        if (!ImportRoom(state))
            return 0;
        // The older form brings no gap number, phrases or translation information, so the gap is
        // given as -1 and no work record is updated.
        int status =
            AddImported(state, source.c_str(), translation.c_str(), info.type, info.flags, -1);
        if (status < 0)
            return status;
    }
    return trf->lastError < 0 ? trf->lastError : 0;
}

int CMorvEdit::WriteTranslationFile(const char* path, uint32_t first, uint32_t last) {
    if (Model() == nullptr || path == nullptr)
        return ST_BAD_ARG;
    WaitCursor(1);
    last = std::min(last, GetSentenceCount());
    // `first` may end up one past `last`, which gives a file without sentences: with 5 sentences,
    // a request for 8 to 9 becomes 6 to 5 and the loop writes none.
    first = std::min(std::max<uint32_t>(first, 1), last + 1);
    TrfHolder trf;
    if (trf.file == nullptr || !trf_create(trf.file, path)) {
        int status = trf.file != nullptr ? trf.file->lastError : ST_NO_MEMORY;
        MessageBeep(kBeep);
        report_status(status, IDS_TRF_OPEN_ERROR);
        WaitCursor(0);
        return status;
    }
    bool phraseError = false;
    int status = WriteTranslationBody(trf.file, first, last, &phraseError);
    // The file is finished only after a body without errors; a failure in either step reaches the
    // message below through `status`.
    if (status == 0 && !trf_finish(trf.file))
        status = trf.file->lastError;
    WaitCursor(0);
    if (status < 0) {
        ShowStatusMessage(IDS_TRF_SAVE_FAILED);
        MessageBeep(kBeep);
        report_status(status, IDS_TRF_WRITE_ERROR);
        return status;
    }
    // Dropped phrases do not make the save fail: the person gets another status text, but the
    // result is still 0.
    ShowStatusMessage(phraseError ? IDS_PHRASES_CLEARED : IDS_TRF_SAVED);
    return 0;
}

int CMorvEdit::WriteCopy(const char* path) {
    if (Model() == nullptr || path == nullptr)
        return ST_BAD_ARG;
    TrfHolder trf;
    if (trf.file == nullptr || !trf_create(trf.file, path))
        return trf.file != nullptr ? trf.file->lastError : ST_NO_MEMORY;
    bool phraseError = false;
    // Set only around the body, where a phrase that cannot be packed would otherwise beep and
    // write to the status bar. It must be reset afterwards, or ordinary saves would lose that
    // notice too.
    quietWrite_ = true;
    int status = WriteTranslationBody(trf.file, 1, GetSentenceCount(), &phraseError);
    quietWrite_ = false;
    if (status == 0 && !trf_finish(trf.file))
        status = trf.file->lastError;
    return status;
}

int CMorvEdit::WriteTranslationBody(TranslationFile* trf, uint32_t first, uint32_t last,
                                    bool* phraseError) {
    const std::vector<uint8_t> mode = g_settings.GetModeBlock();
    const std::vector<uint8_t> dict = g_settings.GetDictBlock();
    WorkFile* wf = GetWorkFile();
    // Without a work file the gap table and the gap text are empty, but both blocks are still
    // written, because the reader expects all four blocks before the first sentence.
    std::vector<unsigned char> table(wf != nullptr ? wrk_gap_table_size(wf) : 0);
    if (wf != nullptr)
        wrk_store_gap_table(wf, table.data(), static_cast<int32_t>(table.size()));
    int32_t textLength = 0;
    const char* texts = wf != nullptr ? wrk_gap_text(wf, &textLength) : "";
    if (!trf_write_settings_block(trf, mode.data(), static_cast<int32_t>(mode.size())) ||
        !trf_write_dict_block(trf, dict.data(), static_cast<int32_t>(dict.size())) ||
        !trf_write_gap_table_block(trf, table.data(), static_cast<int32_t>(table.size())) ||
        !trf_write_gap_text_block(trf, texts, textLength))
        return trf->lastError;

    char source[SB_WORK_MAX + 1], translation[SB_WORK_MAX + 1];
    std::vector<unsigned char> info(kRecordPartRoom), phrases(kRecordPartRoom), packed;
    for (uint32_t k = first; k <= last; ++k) {
        GetSentenceText(k, source, sizeof source, 0, 0);
        GetSentenceText(k, translation, sizeof translation, 1, 0);
        SentenceInfoRecord record{};
        Model()->GetInfoEntry(k, &record);
        int16_t gap = -1;
        uint16_t infoLength = 0, phraseLength = 0;
        // If the record cannot be read, the sentence is still written, with no translation
        // information and no stored phrases.
        if (Model()->ReadWorkRecord(k, &gap, info.data(), kRecordPartRoom, &infoLength,
                                    phrases.data(), kRecordPartRoom, &phraseLength) < 0)
            infoLength = phraseLength = 0;
        const unsigned char* phraseBlock = phrases.data();
        if ((record.flags & SI_CHANGED) != 0) {
            // An edited sentence's phrases are packed again from its marks;
            // ones that cannot be are dropped and the sentence still saved.
            if (Phrases()->Pack(k, packed) < 0) {
                *phraseError = true;
                // The buffer is shared by all sentences, so it is emptied here to keep bytes of a
                // failed packing, or of an earlier sentence, out of this one.
                packed.clear();
                if (!quietWrite_) {
                    MessageBeep(kBeep);
                    ShowStatusMessage(IDS_PHRASES_CLEARED);
                }
            }
            phraseBlock = packed.data();
            phraseLength = static_cast<uint16_t>(packed.size());
        }
        if (!trf_write_sentence(trf, gap, source, translation, record, info.data(), infoLength,
                                phraseBlock, phraseLength))
            return trf->lastError;
    }
    uint16_t firstGap = kNoGap, tailGap = kNoGap;
    if (wf != nullptr)
        wrk_get_remembered_gaps(wf, &firstGap, &tailGap);
    // The header fields are set after the last sentence, and both callers call trf_finish next
    // when the body succeeded.
    trf_set_header_fields(trf, static_cast<uint8_t>(GetHtmlOrigin()), firstGap, tailGap);
    return 0;
}

int CMorvEdit::ImportConverted(const char* path, uint32_t after) {
    Transrv* server = view_ != nullptr ? view_->GetServerClient() : nullptr;
    if (server == nullptr || path == nullptr)
        return ST_BAD_ARG;
    WaitCursor(1);
    LockRedraw();
    char name[32];
    // The server's handle keeps the name apart from those of other documents: handle 42 gives
    // $ej00042.
    std::snprintf(name, sizeof name, "$ej%05ld", server->GetHandle());
    const std::string temporary = path_join(path_join(g_settings.programFolder, "work"), name);
    long status = server->EdtToText(path, temporary.c_str());
    // The cursor and the redraw lock are released before the status is tested, so the failure path
    // cannot leave the pane frozen behind its message.
    WaitCursor(0);
    UnlockRedraw();
    if (status < 0) {
        MessageBeep(kBeep);
        ShowWarningMessage(IDS_OLD_READ_ERROR);
        return static_cast<int>(status);
    }
    // A good conversion returns the result of the import, a failed one the server's negative
    // status. The temporary file is removed after the import whatever its result, under the native
    // path that std::remove needs.
    int count = ImportParallelText(-1, temporary.c_str(), after, 1);
    std::string native;
    path_resolve(temporary, native);
    std::remove(native.c_str());
    return count;
}
