// The methods the engine call layer answers, after the switch to the caller
// (or, for the few answered during a job, while holding the engine against
// the worker), and the placeholders kept for the clients that call them.
#include <cstring>
#include <string>

#include "dict/entrycomp/entrycomp.h"
#include "platform/status.h"
#include "server/automation/buffers.h"
#include "server/automation/morvsrv_doc.h"
#include "server/engctl/engctl.h"
#include "server/tsapi/tsapi.h"

namespace {

using ListFn = int (*)(int32_t, int, int32_t*, int32_t*, char*);

// A candidate list of a word into the caller's buffer, after the switch.
long list_of(long switched, ListFn list, int32_t client, int32_t word, int32_t* count,
             int32_t* length, BSTR* out) {
    // The caller evaluates the switch as an argument, so it has already run when this body starts.
    // A failed switch goes back unchanged, before the length or the buffer is looked at.
    if (switched != 0)
        return switched;
    // A caller that offers 500 with a string of 200 characters goes on with *length at 200. One
    // that offers 50 keeps its 50, so the list function never gets more room than either side
    // allows. A missing length or buffer stops here, which lets the list function be called with
    // both pointers set.
    if (!clamp_room(length, out))
        return ST_BAD_ARG;
    return list(client, word, count, length, text_of(out));
}

}  // namespace

// --- Lock and errors ------------------------------------------------------------------

long CMorvsrvDoc::Lock(int32_t client) {
    // Switched calls the lambda before it returns, so capturing the arguments by reference is
    // enough. The engine call runs only when the switch answered 0; any other status is the
    // method's result.
    return Switched(client, [&] { return TS_lock(client); });
}

long CMorvsrvDoc::UnLock(int32_t client) {
    // The handle is checked without a switch. Switching here would make the caller the active
    // client and defeat the comparison below: with client 3 active, a call for client 5 has to get
    // ST_SRV_BUSY and leave the engine's lock alone.
    if (long status = Bound(client); status != 0)
        return status;
    return client == server_->ActiveClient() ? TS_unlock() : ST_SRV_BUSY;
}

long CMorvsrvDoc::Error() {
    // There is no handle to bind and no switch, so the call is answered whichever client is
    // active. The guard is a named local because it has to live until the return value has been
    // computed.
    auto engine = server_->EngineGuard();
    return TS_error();
}

long CMorvsrvDoc::Version(int32_t* length, BSTR* result) {
    // The buffer is measured before the guard is taken, so a refused call never holds the engine.
    // A missing buffer counts as 0 bytes and gets this same status, not ST_BAD_ARG.
    if (bytes_of(result) < uint32_t(ENG_VERSION_LENGTH + 1))
        return ST_SENTENCE_TOO_LONG;
    auto engine = server_->EngineGuard();
    return TS_version(length, text_of(result));
}

long CMorvsrvDoc::SetTemplate(int32_t client, const char* a, const char* b) {
    return Switched(client, [&] { return TS_settemplate(client, a, b); });
}

// --- Translation -------------------------------------------------------------------------

long CMorvsrvDoc::Translate(int32_t client, int32_t kind, int32_t maxAlternatives, const char* text,
                            int32_t* count, int32_t* length, BSTR* result, BSTR* info) {
    // The switch comes before the argument checks, so a call refused below for its buffers has
    // still made this client the active one.
    if (long status = Switch(client); status != 0)
        return status;
    // info_of gives null for a buffer under 200 bytes, so this test has to come before
    // slot_info_valid reads the block. A 199-byte buffer is refused with ST_BAD_ARG; a 200-byte
    // one with unacceptable contents gets ST_SRV_ARG_MISMATCH.
    unsigned char* block = info_of(info);
    if (block == nullptr || !clamp_room(length, result))
        return ST_BAD_ARG;
    if (!slot_info_valid(block))
        return ST_SRV_ARG_MISMATCH;
    // The source is noted only once every check has passed, and before the engine call, so the
    // note stands whatever status TS_translate returns.
    server_->NoteSource(client, text, block);
    return TS_translate(client, kind, maxAlternatives, text, count, length, text_of(result), block);
}

long CMorvsrvDoc::SetTran(int32_t client, int32_t index) {
    return Switched(client, [&] { return TS_settran(client, index); });
}

long CMorvsrvDoc::SetInfo(int32_t client, const char* source, const char* translation,
                          int32_t stateLength, BSTR* state, BSTR* sourceInfo,
                          BSTR* translationInfo) {
    // As in Translate, the switch comes first and stays in effect when an argument is refused
    // afterwards.
    if (long status = Switch(client); status != 0)
        return status;
    // Each pointer is null unless its buffer holds a whole block. In the test below, the sign of
    // stateLength has to be looked at before the cast, since -1 would turn into 4294967295. A
    // length of 0 passes even with no state buffer, because 0 is not greater than 0; TS_setinfo
    // then gets a null state with length 0.
    unsigned char* sourceBlock = info_of(sourceInfo);
    unsigned char* translationBlock = info_of(translationInfo);
    // The state is read only as far as the buffer goes.
    if (sourceBlock == nullptr || translationBlock == nullptr || stateLength < 0 ||
        uint32_t(stateLength) > bytes_of(state))
        return ST_BAD_ARG;
    // Both blocks must be valid before anything is recorded, so a bad translation block leaves the
    // noted source as it was.
    if (!slot_info_valid(sourceBlock) || !slot_info_valid(translationBlock))
        return ST_SRV_ARG_MISMATCH;
    // Only the source text and its block are noted; the translation and its block go to the engine
    // call alone.
    server_->NoteSource(client, source, sourceBlock);
    return TS_setinfo(client, source, translation, stateLength,
                      reinterpret_cast<const unsigned char*>(text_of(state)), sourceBlock,
                      translationBlock);
}

long CMorvsrvDoc::GetTrnTxt(int32_t client, int32_t* length, BSTR* result) {
    if (long status = Switch(client); status != 0)
        return status;
    // *length is lowered in place, so the engine call reads the clamped room through the same
    // pointer the caller passed.
    if (!clamp_room(length, result))
        return ST_BAD_ARG;
    return TS_gettrntxt(client, length, text_of(result));
}

long CMorvsrvDoc::TranslateHTML(int32_t client, const char*, const char*, const char*, int32_t) {
    // The texts and the number are ignored. A result of 0 says only that the handle was accepted
    // and the switch succeeded.
    return Switch(client);
}

// --- Words of the current sentence ------------------------------------------------------

long CMorvsrvDoc::GetEquiv(int32_t client, int32_t word, int32_t position, int32_t* count,
                           int32_t* size, BSTR* result) {
    // The caller's size is not clamped here. The buffer's capacity travels as the last argument
    // instead, counted over the whole buffer because the result is handed over as raw bytes. A
    // missing buffer reaches the call as a null pointer with a capacity of 0.
    return Switched(client, [&] {
        return TS_getequiv(client, word, position, count, size,
                           reinterpret_cast<unsigned char*>(text_of(result)),
                           int(bytes_of(result)));
    });
}

// This and the two list methods after it differ only in the function they hand to list_of; the
// switch, the clamping and the refusals are shared there.
long CMorvsrvDoc::GetWord(int32_t client, int32_t word, int32_t* count, int32_t* length,
                          BSTR* list) {
    return list_of(Switch(client), &TS_getword, client, word, count, length, list);
}

long CMorvsrvDoc::GetHinShi(int32_t client, int32_t word, int32_t* count, int32_t* length,
                            BSTR* list) {
    return list_of(Switch(client), &TS_gethinshi, client, word, count, length, list);
}

long CMorvsrvDoc::GetInfl(int32_t client, int32_t word, int32_t* count, int32_t* length,
                          BSTR* list) {
    return list_of(Switch(client), &TS_getinfl, client, word, count, length, list);
}

long CMorvsrvDoc::SetWord(int32_t client, int32_t word, int32_t choice) {
    return Switched(client, [&] { return TS_setword(client, word, choice); });
}

long CMorvsrvDoc::SetHinShi(int32_t client, int32_t word, int32_t choice) {
    return Switched(client, [&] { return TS_sethinshi(client, word, choice); });
}

long CMorvsrvDoc::SetInfl(int32_t client, int32_t word, int32_t choice) {
    return Switched(client, [&] { return TS_setinfl(client, word, choice); });
}

long CMorvsrvDoc::CanLearn(int32_t client, int32_t* flag) {
    return Switched(client, [&] { return TS_canlearn(client, flag); });
}

long CMorvsrvDoc::SetLearn(int32_t client, int32_t flag) {
    return Switched(client, [&] { return TS_setlearn(client, flag); });
}

// --- Dictionaries ---------------------------------------------------------------------------

long CMorvsrvDoc::DelLearn(int32_t client, const char* word) {
    return Switched(client, [&] { return TS_dellearn(client, word); });
}

long CMorvsrvDoc::LearnDicReady(int32_t client, int32_t* flag) {
    return Switched(client, [&] { return TS_learndicready(client, flag); });
}

long CMorvsrvDoc::SearchUnreg(int32_t client, const char* text, int32_t* position,
                              int32_t* length) {
    return Switched(client, [&] { return TS_searchunreg(client, text, position, length); });
}

long CMorvsrvDoc::ClearCache(int32_t client) {
    return Switched(client, [&] { return TS_clearcache(client); });
}

long CMorvsrvDoc::GetUserDicFD(int32_t client, int32_t* value) {
    return Switched(client, [&] { return TS_getuserdicfd(client, value); });
}

// The call layer takes no handle here, nor for the other calls that read or write entries below,
// so the handle serves only for the binding check and the switch.
long CMorvsrvDoc::DelDict(int32_t client, const char* headword) {
    return Switched(client, [&] { return TS_deldict(headword); });
}

long CMorvsrvDoc::ReferDict(int32_t client, const char* word, int32_t* length, BSTR* result) {
    if (long status = Switch(client); status != 0)
        return status;
    // The switch has already happened when a missing length or buffer is refused here.
    if (!clamp_room(length, result))
        return ST_BAD_ARG;
    return TS_referdict(word, length, text_of(result));
}

long CMorvsrvDoc::GetDict(int32_t client, const char* headword, int32_t* length, BSTR* entry) {
    if (long status = Switch(client); status != 0)
        return status;
    if (!clamp_room(length, entry))
        return ST_BAD_ARG;
    return TS_getdict(headword, length, text_of(entry));
}

long CMorvsrvDoc::GetDictTop(int32_t client, BSTR* headword, int32_t* length, BSTR* entry) {
    if (long status = Switch(client); status != 0)
        return status;
    // TS_getdicttop is given the headword buffer without a size, so its room has to be proved
    // here: at least ENT_HEADWORD_MAX bytes, with a missing buffer counting as 0. The entry has a
    // length of its own and is clamped to it.
    if (bytes_of(headword) < ENT_HEADWORD_MAX || !clamp_room(length, entry))
        return ST_BAD_ARG;
    return TS_getdicttop(text_of(headword), length, text_of(entry));
}

long CMorvsrvDoc::GetDictNext(int32_t client, BSTR* headword, int32_t* length, BSTR* entry) {
    if (long status = Switch(client); status != 0)
        return status;
    // The same bounds as in GetDictTop hold on every step, since each call may bring a different
    // buffer.
    if (bytes_of(headword) < ENT_HEADWORD_MAX || !clamp_room(length, entry))
        return ST_BAD_ARG;
    return TS_getdictnext(text_of(headword), length, text_of(entry));
}

long CMorvsrvDoc::SetDict(int32_t client, const char* entry, BSTR* lines, int32_t* value) {
    if (long status = Switch(client); status != 0)
        return status;
    // TS_setdict gets the lines as a bare pointer, so a zero byte must lie inside the buffer or
    // the text would have no end within it. A missing buffer is refused by the same test.
    if (!terminated(lines))
        return ST_BAD_ARG;
    return TS_setdict(entry, text_of(lines), value);
}

long CMorvsrvDoc::GetDicKind(int32_t client, const char* file) {
    // Binding without a switch: the active client stays as it is, and the guard below keeps the
    // worker off the engine for the length of the call. A foreign handle is turned away before the
    // guard is taken.
    if (long status = Bound(client); status != 0)
        return status;
    auto engine = server_->EngineGuard();
    return TS_getdickind(client, file);
}

long CMorvsrvDoc::ChgSysFt(int32_t client, const char* path) {
    return Switched(client, [&] { return TS_chgsysft(client, path); });
}

// With no client handle there is nothing to bind or switch; the guard alone covers the conversion.
long CMorvsrvDoc::EdtToText(const char* source, const char* destination) {
    auto engine = server_->EngineGuard();
    return TS_edttotext(source, destination);
}

long CMorvsrvDoc::SeparateSentence(int32_t client, BSTR* text, int32_t max, int32_t* length) {
    if (long status = Switch(client); status != 0)
        return status;
    // The text is read from the caller's buffer, so its end must lie inside that buffer before the
    // pointer is passed on.
    if (!terminated(text))
        return ST_BAD_ARG;
    // The smaller of max and the room is passed: 1000 against a room of 256 gives 256. Comparing
    // as 64-bit values keeps the signed max and the unsigned room from being converted into each
    // other, which would make a negative max look huge.
    return TS_separatesentence(client, text_of(text), int(std::min<int64_t>(max, room_of(text))),
                               length);
}

// --- Parts and blocks ---------------------------------------------------------------------------

long CMorvsrvDoc::StartPart(int32_t client, const char* text) {
    return Switched(client, [&] { return TS_startpart(client, text); });
}

long CMorvsrvDoc::EndPart(int32_t client) {
    return Switched(client, [&] { return TS_endpart(client); });
}

long CMorvsrvDoc::TranPart(int32_t client, int32_t part, int32_t value) {
    return Switched(client, [&] { return TS_tranpart(client, part, value); });
}

long CMorvsrvDoc::GetPart(int32_t client, int32_t part, int32_t* length, BSTR* result) {
    if (long status = Switch(client); status != 0)
        return status;
    // The text already in the buffer, as far as the buffer goes.
    const char* text = text_of(result);
    // The search for the end stops at the buffer's size, and the copy adds its own terminator.
    // Eight bytes with no zero among them become an 8-character string, while a zero in third
    // place leaves 2 characters.
    const std::string held =
        text != nullptr ? std::string(text, strnlen(text, bytes_of(result))) : std::string();
    // A missing buffer is passed as null and an empty text as an empty string, so the call layer
    // can tell them apart. It sees only the copy; the caller's buffer is not written.
    return TS_getpart(client, part, length, text != nullptr ? held.c_str() : nullptr);
}

long CMorvsrvDoc::ChangePart(int32_t client, int32_t part, const char* text) {
    return Switched(client, [&] { return TS_changepart(client, part, text); });
}

// The result buffer is left untouched; what comes back travels through count and size.
long CMorvsrvDoc::GetEquivPart(int32_t client, int32_t part, int32_t a, int32_t b, int32_t* count,
                               int32_t* size, BSTR*) {
    return Switched(client, [&] { return TS_getequivpart(client, part, a, b, count, size); });
}

// Neither the length nor the list is used, only the count. GetHinShiPart and GetInflPart forward
// here, so a change to this method changes them too.
long CMorvsrvDoc::GetWordPart(int32_t client, int32_t part, int32_t a, int32_t* count, int32_t*,
                              BSTR*) {
    return Switched(client, [&] { return TS_getwordpart(client, part, a, count); });
}

// SetHinShiPart and SetInflPart also end up here, with nothing to tell the call layer which of the
// three was called.
long CMorvsrvDoc::SetWordPart(int32_t client, int32_t part, int32_t a, int32_t b) {
    return Switched(client, [&] { return TS_setwordpart(client, part, a, b); });
}

long CMorvsrvDoc::DeletePart(int32_t client, int32_t part) {
    return Switched(client, [&] { return TS_deletepart(client, part); });
}

long CMorvsrvDoc::IgnorePart(int32_t client, int32_t part) {
    return Switched(client, [&] { return TS_ignorepart(client, part); });
}

long CMorvsrvDoc::UsePart(int32_t client, int32_t part) {
    return Switched(client, [&] { return TS_usepart(client, part); });
}

long CMorvsrvDoc::AddPart(int32_t client, int32_t a, int32_t b, int32_t* result) {
    return Switched(client, [&] { return TS_addpart(client, a, b, result); });
}

long CMorvsrvDoc::InitBlock(int32_t client, const char* text, int16_t* value, int32_t flag) {
    return Switched(client, [&] { return TS_initblock(client, text, value, flag); });
}

long CMorvsrvDoc::TermBlock(int32_t client) {
    return Switched(client, [&] { return TS_termblock(client); });
}

// The text buffer is not written; out is the one argument that can carry an answer back.
long CMorvsrvDoc::TranBlock(int32_t client, int32_t value, int32_t* out, BSTR*) {
    return Switched(client, [&] { return TS_tranblock(client, value, out); });
}

long CMorvsrvDoc::GetEquivBlock(int32_t client, int32_t a, int32_t b, int32_t* count, int32_t* size,
                                BSTR*) {
    return Switched(client, [&] { return TS_getequivblock(client, a, b, count, size); });
}

// GetHinShiBlock forwards here as well. As with the part form, the length and the list keep what
// the caller put in them.
long CMorvsrvDoc::GetWordBlock(int32_t client, int32_t a, int32_t* count, int32_t*, BSTR*) {
    return Switched(client, [&] { return TS_getwordblock(client, a, count); });
}

// Also serves SetHinShiBlock, which passes its arguments on unchanged.
long CMorvsrvDoc::SetWordBlock(int32_t client, int32_t a, int32_t b) {
    return Switched(client, [&] { return TS_setwordblock(client, a, b); });
}

// Switching placeholders: the switch's result, nothing else.
long CMorvsrvDoc::GetTextBlock(int32_t client, int32_t*, BSTR*) {
    return Switch(client);
}

// The output pointers of these methods are neither read nor written, so the caller finds its own
// values in them after a result of 0.
long CMorvsrvDoc::GetSegAndOrg(int32_t client, const char*, int32_t*, int32_t*, BSTR*) {
    return Switch(client);
}

long CMorvsrvDoc::GetSegKeys(int32_t client, int32_t, const char*, int32_t*, int32_t*, BSTR*) {
    return Switch(client);
}

long CMorvsrvDoc::GetConjList(int32_t client, const char*, const char*, int32_t*, BSTR*) {
    return Switch(client);
}

long CMorvsrvDoc::GetDictCode(int32_t client, int32_t*, BSTR*) {
    return Switch(client);
}
