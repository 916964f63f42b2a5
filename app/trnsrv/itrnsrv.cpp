/*
 * Turns each method of the translation server into one remote call made by dispid. The wrappers
 * add no logic: each passes its dispid and its arguments, in the server's order, to Call, which
 * sends them through InvokeHelper and returns the server's status. Results come back through the
 * pointer arguments, so a caller supplies the numbers and string buffers beforehand. In most
 * wrappers the first argument is the value that Init handed out, so Init has to come before them.
 * Nothing is caught here; Transrv deals with failed calls.
 */
#include "app/trnsrv/itrnsrv.h"

#include "server/trnproto/trnproto.h"

// Looks up the parameter kinds by dispid and forwards the arguments as a variable argument list.
// InvokeHelper cannot see their C++ types and relies on the kind string alone, so number, order
// and width must agree with the table entry. The lookup result is used without a test, so the
// dispid has to be one the table holds.
template <class... A>
long ITrnSrv::Call(long dispid, A... args) {
    long status = 0;
    // The status is received through the VT_I4 return slot. When the call throws, the return below
    // is not reached, so the initial 0 is not mistaken for a success.
    InvokeHelper(dispid, DISPATCH_METHOD, VT_I4, &status,
                 reinterpret_cast<const BYTE*>(trn_method(dispid)->params), args...);
    return status;
}

long ITrnSrv::Lock(long c) {
    return Call(TRN_LOCK, c);
}
long ITrnSrv::UnLock(long c) {
    return Call(TRN_UNLOCK, c);
}
long ITrnSrv::End(long c) {
    return Call(TRN_END, c);
}
// Takes no session value, like Version, IsBusy and EdtToText, so the argument list is empty.
long ITrnSrv::Error() {
    return Call(TRN_ERROR);
}
long ITrnSrv::SetTemplate(long c, const char* a, const char* b) {
    return Call(TRN_SET_TEMPLATE, c, a, b);
}
// `length` works both ways: Transrv sends the room of the buffer in it and reads the number of
// bytes written from it afterwards. Here `info` comes after the result, so the order differs from
// that of the plain text getters.
long ITrnSrv::TranslateSimple(long c, long kind, const char* text, long* length, BSTR* result,
                              BSTR* info, long commandId) {
    return Call(TRN_TRANSLATE_SIMPLE, c, kind, text, length, result, info, commandId);
}
// `count` comes before `length`, and both are pointers to long, so the compiler would not notice
// if they were swapped.
long ITrnSrv::Translate(long c, long kind, long maxAlternatives, const char* text, long* count,
                        long* length, BSTR* result, BSTR* info) {
    return Call(TRN_TRANSLATE, c, kind, maxAlternatives, text, count, length, result, info);
}
long ITrnSrv::SetTran(long c, long index) {
    return Call(TRN_SET_TRAN, c, index);
}
// `stateLength` goes by value, so the server cannot report a different length for the state it may
// rewrite in `state`.
long ITrnSrv::SetInfo(long c, const char* source, const char* translation, long stateLength,
                      BSTR* state, BSTR* sourceInfo, BSTR* translationInfo) {
    return Call(TRN_SET_INFO, c, source, translation, stateLength, state, sourceInfo,
                translationInfo);
}
long ITrnSrv::GetInfo(long c, long* length, BSTR* state, BSTR* info) {
    return Call(TRN_GET_INFO, c, length, state, info);
}
// The tail of count, size and string is shared by the list getters. Transrv::ListCall appends its
// arguments in exactly this order, so a change here has to be made there too.
long ITrnSrv::GetEquiv(long c, long word, long offset, long* count, long* size, BSTR* result) {
    return Call(TRN_GET_EQUIV, c, word, offset, count, size, result);
}
long ITrnSrv::GetWord(long c, long word, long* count, long* length, BSTR* list) {
    return Call(TRN_GET_WORD, c, word, count, length, list);
}
long ITrnSrv::SetWord(long c, long word, long choice) {
    return Call(TRN_SET_WORD, c, word, choice);
}
long ITrnSrv::GetHinShi(long c, long word, long* count, long* length, BSTR* list) {
    return Call(TRN_GET_HINSHI, c, word, count, length, list);
}
long ITrnSrv::SetHinShi(long c, long word, long choice) {
    return Call(TRN_SET_HINSHI, c, word, choice);
}
long ITrnSrv::GetInfl(long c, long word, long* count, long* length, BSTR* list) {
    return Call(TRN_GET_INFL, c, word, count, length, list);
}
long ITrnSrv::SetInfl(long c, long word, long choice) {
    return Call(TRN_SET_INFL, c, word, choice);
}
// Ends in length and string without a count, the tail that Transrv::TextCall appends.
long ITrnSrv::GetTrnTxt(long c, long* length, BSTR* result) {
    return Call(TRN_GET_TRN_TXT, c, length, result);
}
// The answer arrives in `flag`, while the return value tells just whether the question could be
// asked.
long ITrnSrv::CanLearn(long c, long* flag) {
    return Call(TRN_CAN_LEARN, c, flag);
}
long ITrnSrv::SetLearn(long c, long flag) {
    return Call(TRN_SET_LEARN, c, flag);
}
long ITrnSrv::SetDictName(long c, const char* list, long apply) {
    return Call(TRN_SET_DICT_NAME, c, list, apply);
}
long ITrnSrv::DelLearn(long c, const char* word) {
    return Call(TRN_DEL_LEARN, c, word);
}
long ITrnSrv::LearnDicReady(long c, long* flag) {
    return Call(TRN_LEARN_DIC_READY, c, flag);
}
long ITrnSrv::SearchUnreg(long c, const char* text, long* position, long* length) {
    return Call(TRN_SEARCH_UNREG, c, text, position, length);
}
long ITrnSrv::ClearCache(long c) {
    return Call(TRN_CLEAR_CACHE, c);
}
long ITrnSrv::StartPart(long c, const char* text) {
    return Call(TRN_START_PART, c, text);
}
long ITrnSrv::EndPart(long c) {
    return Call(TRN_END_PART, c);
}
// Carries numbers and no buffer, so no text can come back from this call; GetPart is the one with
// a length and a string for a part.
long ITrnSrv::TranPart(long c, long part, long value) {
    return Call(TRN_TRAN_PART, c, part, value);
}
long ITrnSrv::GetPart(long c, long part, long* length, BSTR* result) {
    return Call(TRN_GET_PART, c, part, length, result);
}
long ITrnSrv::ChangePart(long c, long part, const char* text) {
    return Call(TRN_CHANGE_PART, c, part, text);
}
long ITrnSrv::GetEquivPart(long c, long part, long a, long b, long* count, long* size,
                           BSTR* result) {
    return Call(TRN_GET_EQUIV_PART, c, part, a, b, count, size, result);
}
long ITrnSrv::GetWordPart(long c, long part, long a, long* count, long* length, BSTR* list) {
    return Call(TRN_GET_WORD_PART, c, part, a, count, length, list);
}
long ITrnSrv::SetWordPart(long c, long part, long a, long b) {
    return Call(TRN_SET_WORD_PART, c, part, a, b);
}
long ITrnSrv::GetHinShiPart(long c, long part, long a, long* count, long* length, BSTR* list) {
    return Call(TRN_GET_HINSHI_PART, c, part, a, count, length, list);
}
long ITrnSrv::SetHinShiPart(long c, long part, long a, long b) {
    return Call(TRN_SET_HINSHI_PART, c, part, a, b);
}
long ITrnSrv::SetInflPart(long c, long part, long a, long b) {
    return Call(TRN_SET_INFL_PART, c, part, a, b);
}
long ITrnSrv::DeletePart(long c, long part) {
    return Call(TRN_DELETE_PART, c, part);
}
long ITrnSrv::IgnorePart(long c, long part) {
    return Call(TRN_IGNORE_PART, c, part);
}
long ITrnSrv::UsePart(long c, long part) {
    return Call(TRN_USE_PART, c, part);
}
// `value` points to a short, which has its own kind code, so a pointer to long must not be put in
// its place.
long ITrnSrv::InitBlock(long c, const char* text, short* value, long a) {
    return Call(TRN_INIT_BLOCK, c, text, value, a);
}
long ITrnSrv::TermBlock(long c) {
    return Call(TRN_TERM_BLOCK, c);
}
long ITrnSrv::TranBlock(long c, long a, long* length, BSTR* result) {
    return Call(TRN_TRAN_BLOCK, c, a, length, result);
}
long ITrnSrv::GetEquivBlock(long c, long a, long b, long* count, long* size, BSTR* result) {
    return Call(TRN_GET_EQUIV_BLOCK, c, a, b, count, size, result);
}
long ITrnSrv::GetWordBlock(long c, long a, long* count, long* length, BSTR* list) {
    return Call(TRN_GET_WORD_BLOCK, c, a, count, length, list);
}
long ITrnSrv::SetWordBlock(long c, long a, long b) {
    return Call(TRN_SET_WORD_BLOCK, c, a, b);
}
long ITrnSrv::GetTextBlock(long c, long* length, BSTR* result) {
    return Call(TRN_GET_TEXT_BLOCK, c, length, result);
}
long ITrnSrv::GetHinShiBlock(long c, long a, long* count, long* length, BSTR* list) {
    return Call(TRN_GET_HINSHI_BLOCK, c, a, count, length, list);
}
long ITrnSrv::SetHinShiBlock(long c, long a, long b) {
    return Call(TRN_SET_HINSHI_BLOCK, c, a, b);
}
long ITrnSrv::DelDict(long c, const char* headword) {
    return Call(TRN_DEL_DICT, c, headword);
}
long ITrnSrv::ReferDict(long c, const char* word, long* length, BSTR* result) {
    return Call(TRN_REFER_DICT, c, word, length, result);
}
long ITrnSrv::GetDict(long c, const char* headword, long* length, BSTR* entry) {
    return Call(TRN_GET_DICT, c, headword, length, entry);
}
// The headword is a string buffer here and not a `const char*` as in GetDict, because the server
// can write the headword it found into it. GetDictNext has the same form.
long ITrnSrv::GetDictTop(long c, BSTR* headword, long* length, BSTR* entry) {
    return Call(TRN_GET_DICT_TOP, c, headword, length, entry);
}
long ITrnSrv::GetDictNext(long c, BSTR* headword, long* length, BSTR* entry) {
    return Call(TRN_GET_DICT_NEXT, c, headword, length, entry);
}
// The first parameter is already called `c`, which is why the letters of the others go from `b` to
// `d`.
long ITrnSrv::TranslateHTML(long c, const char* a, const char* b, const char* d, long e) {
    return Call(TRN_TRANSLATE_HTML, c, a, b, d, e);
}
long ITrnSrv::SetMode(long c, const char* mode) {
    return Call(TRN_SET_MODE, c, mode);
}
long ITrnSrv::Version(long* length, BSTR* result) {
    return Call(TRN_VERSION, length, result);
}
long ITrnSrv::GetUserDicFD(long c, long* value) {
    return Call(TRN_GET_USER_DIC_FD, c, value);
}
long ITrnSrv::AddPart(long c, long a, long b, long* result) {
    return Call(TRN_ADD_PART, c, a, b, result);
}
long ITrnSrv::GetInflPart(long c, long part, long a, long* count, long* length, BSTR* list) {
    return Call(TRN_GET_INFL_PART, c, part, a, count, length, list);
}
long ITrnSrv::GetSegAndOrg(long c, const char* text, long* a, long* length, BSTR* result) {
    return Call(TRN_GET_SEG_AND_ORG, c, text, a, length, result);
}
long ITrnSrv::GetSegKeys(long c, long mode, const char* text, long* count, long* length,
                         BSTR* result) {
    return Call(TRN_GET_SEG_KEYS, c, mode, text, count, length, result);
}
long ITrnSrv::GetConjList(long c, const char* pos, const char* word, long* length, BSTR* result) {
    return Call(TRN_GET_CONJ_LIST, c, pos, word, length, result);
}
// The number written through `window` is what Transrv stores as its handle and sends as first
// argument of its later calls.
long ITrnSrv::Init(const char* root, long timeoutMs, long* window) {
    return Call(TRN_INIT, root, timeoutMs, window);
}
long ITrnSrv::GetDictCode(long c, long* length, BSTR* result) {
    return Call(TRN_GET_DICT_CODE, c, length, result);
}
// No length goes with `data`, so the server gets the whole string and the caller has to see to the
// bytes after the entry.
long ITrnSrv::SetDict(long c, const char* entry, BSTR* data, long* result) {
    return Call(TRN_SET_DICT, c, entry, data, result);
}
long ITrnSrv::TranStop(long c) {
    return Call(TRN_TRAN_STOP, c);
}
long ITrnSrv::GetTranData(long c, long* length, BSTR* result) {
    return Call(TRN_GET_TRAN_DATA, c, length, result);
}
long ITrnSrv::IsBusy() {
    return Call(TRN_IS_BUSY);
}
long ITrnSrv::GetDicKind(long c, const char* file) {
    return Call(TRN_GET_DIC_KIND, c, file);
}
// `text` is input and output at once: the server rewrites the string in place and can change
// `length`, while `max` goes by value.
long ITrnSrv::SeparateSentence(long c, BSTR* text, long max, long* length) {
    return Call(TRN_SEPARATE_SENTENCE, c, text, max, length);
}
long ITrnSrv::ChgSysFt(long c, const char* path) {
    return Call(TRN_CHG_SYS_FT, c, path);
}
// `window` is read and written: the new window goes out in it and Transrv takes the previous one
// from it.
long ITrnSrv::SetClientWnd(long c, long* window) {
    return Call(TRN_SET_CLIENT_WND, c, window);
}
long ITrnSrv::EdtToText(const char* source, const char* destination) {
    return Call(TRN_EDT_TO_TEXT, source, destination);
}
