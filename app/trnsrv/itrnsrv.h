// The dispatch driver of a translation server: one wrapper per method of
// the interface in server/trnproto, calling it by dispid with the argument
// kinds of that table and returning its long status. The wrappers throw
// COleDispatchException when the call fails on its way (a server that has
// gone, a time-out, a refused call); Transrv catches it.
//
// `const char*` is an input text (NUL-terminated Shift-JIS), `BSTR*` a text
// buffer the server writes within SysStringLen bytes.
#pragma once

#include "platform/ole/driver.h"

class ITrnSrv : public COleDispatchDriver {
public:
    ITrnSrv() = default;
    explicit ITrnSrv(LPDISPATCH dispatch) : COleDispatchDriver(dispatch) {}

    long Lock(long client);
    long UnLock(long client);
    long End(long client);
    long Error();
    long SetTemplate(long client, const char* a, const char* b);
    long TranslateSimple(long client, long kind, const char* text, long* length, BSTR* result,
                         BSTR* info, long commandId);
    long Translate(long client, long kind, long maxAlternatives, const char* text, long* count,
                   long* length, BSTR* result, BSTR* info);
    long SetTran(long client, long index);
    long SetInfo(long client, const char* source, const char* translation, long stateLength,
                 BSTR* state, BSTR* sourceInfo, BSTR* translationInfo);
    long GetInfo(long client, long* length, BSTR* state, BSTR* info);
    long GetEquiv(long client, long word, long offset, long* count, long* size, BSTR* result);
    long GetWord(long client, long word, long* count, long* length, BSTR* list);
    long SetWord(long client, long word, long choice);
    long GetHinShi(long client, long word, long* count, long* length, BSTR* list);
    long SetHinShi(long client, long word, long choice);
    long GetInfl(long client, long word, long* count, long* length, BSTR* list);
    long SetInfl(long client, long word, long choice);
    long GetTrnTxt(long client, long* length, BSTR* result);
    long CanLearn(long client, long* flag);
    long SetLearn(long client, long flag);
    long SetDictName(long client, const char* list, long apply);
    long DelLearn(long client, const char* word);
    long LearnDicReady(long client, long* flag);
    long SearchUnreg(long client, const char* text, long* position, long* length);
    long ClearCache(long client);
    long StartPart(long client, const char* text);
    long EndPart(long client);
    long TranPart(long client, long part, long value);
    long GetPart(long client, long part, long* length, BSTR* result);
    long ChangePart(long client, long part, const char* text);
    long GetEquivPart(long client, long part, long a, long b, long* count, long* size,
                      BSTR* result);
    long GetWordPart(long client, long part, long a, long* count, long* length, BSTR* list);
    long SetWordPart(long client, long part, long a, long b);
    long GetHinShiPart(long client, long part, long a, long* count, long* length, BSTR* list);
    long SetHinShiPart(long client, long part, long a, long b);
    long SetInflPart(long client, long part, long a, long b);
    long DeletePart(long client, long part);
    long IgnorePart(long client, long part);
    long UsePart(long client, long part);
    long InitBlock(long client, const char* text, short* value, long a);
    long TermBlock(long client);
    long TranBlock(long client, long a, long* length, BSTR* result);
    long GetEquivBlock(long client, long a, long b, long* count, long* size, BSTR* result);
    long GetWordBlock(long client, long a, long* count, long* length, BSTR* list);
    long SetWordBlock(long client, long a, long b);
    long GetTextBlock(long client, long* length, BSTR* result);
    long GetHinShiBlock(long client, long a, long* count, long* length, BSTR* list);
    long SetHinShiBlock(long client, long a, long b);
    long DelDict(long client, const char* headword);
    long ReferDict(long client, const char* word, long* length, BSTR* result);
    long GetDict(long client, const char* headword, long* length, BSTR* entry);
    long GetDictTop(long client, BSTR* headword, long* length, BSTR* entry);
    long GetDictNext(long client, BSTR* headword, long* length, BSTR* entry);
    long TranslateHTML(long client, const char* a, const char* b, const char* c, long d);
    long SetMode(long client, const char* mode);
    long Version(long* length, BSTR* result);
    long GetUserDicFD(long client, long* value);
    long AddPart(long client, long a, long b, long* result);
    long GetInflPart(long client, long part, long a, long* count, long* length, BSTR* list);
    long GetSegAndOrg(long client, const char* text, long* a, long* length, BSTR* result);
    long GetSegKeys(long client, long mode, const char* text, long* count, long* length,
                    BSTR* result);
    long GetConjList(long client, const char* pos, const char* word, long* length, BSTR* result);
    long Init(const char* root, long timeoutMs, long* window);
    long GetDictCode(long client, long* length, BSTR* result);
    long SetDict(long client, const char* entry, BSTR* data, long* result);
    long TranStop(long client);
    long GetTranData(long client, long* length, BSTR* result);
    long IsBusy();
    long GetDicKind(long client, const char* file);
    long SeparateSentence(long client, BSTR* text, long max, long* length);
    long ChgSysFt(long client, const char* path);
    long SetClientWnd(long client, long* window);
    long EdtToText(const char* source, const char* destination);

private:
    template <class... A>
    long Call(long dispid, A... args);
};
