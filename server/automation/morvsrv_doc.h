// morvsrv's automation object: the 73 methods of the translation server's
// interface (server/trnproto), served by dispid to every client. The methods
// plumb their arguments to the client slots (server/slots) and the engine
// call layer (server/tsapi); the slots, the worker and the engine are the
// process's one server state.
//
// Client handles are bound to the connection that received them from Init:
// another connection's use of a handle is refused with ST_BAD_ARG, and when
// a connection ends, the slots it took end with it (a lock it held is
// released). Text buffers are written in place, never beyond their room:
// SysStringLen bytes for texts, the whole buffer for the fixed-size ones
// (the InfoBlock, the version text, the link record, a headword).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/mfc/doc.h"
#include "platform/ole/dispatch.h"
#include "server/slots/slots.h"

class CMorvsrvDoc : public CDocument, public CDispatchTarget {
public:
    // Starts the worker; the engine starts with the first client's Init.
    // `engine` and `clock` stand in for the call layer and the system clock
    // in tests; completions are posted to the clients' windows.
    CMorvsrvDoc();
    CMorvsrvDoc(SlotEngine engine, SlotClock clock);
    ~CMorvsrvDoc() override;

    const DispatchMap& GetDispatchMap() const override;
    void OnClientClosed(ConnId client) override;
    // Calls are answered as they are read, without a switch to the window's
    // thread; the test command takes Serving() to run between them.
    bool AnswersOnReadingThread() const override { return true; }
    ServerState& Server() { return *server_; }

    // The server's document never asks to save.
    BOOL SaveModified() override;
    // A window's document is the plain text of its view's pane: a new one
    // empties it, open reads a file into it (a file longer than the pane
    // takes is refused), save writes it out.
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const char* path) override;
    BOOL OnSaveDocument(const char* path) override;

    // The developer's test: translates text as a client of its own, with the
    // system dictionary, so it waits its turn like any client. 0 and the
    // translation, or a status.
    int TestTranslate(const char* text, std::string* translation);

    long Lock(int32_t client);
    long UnLock(int32_t client);
    long End(int32_t client);
    long Error();
    long SetTemplate(int32_t client, const char* a, const char* b);
    long TranslateSimple(int32_t client, int32_t kind, const char* text, int32_t* length,
                         BSTR* result, BSTR* info, int32_t commandId);
    long Translate(int32_t client, int32_t kind, int32_t maxAlternatives, const char* text,
                   int32_t* count, int32_t* length, BSTR* result, BSTR* info);
    long SetTran(int32_t client, int32_t index);
    long SetInfo(int32_t client, const char* source, const char* translation, int32_t stateLength,
                 BSTR* state, BSTR* sourceInfo, BSTR* translationInfo);
    long GetInfo(int32_t client, int32_t* length, BSTR* state, BSTR* info);
    long GetEquiv(int32_t client, int32_t word, int32_t position, int32_t* count, int32_t* size,
                  BSTR* result);
    long GetWord(int32_t client, int32_t word, int32_t* count, int32_t* length, BSTR* list);
    long SetWord(int32_t client, int32_t word, int32_t choice);
    long GetHinShi(int32_t client, int32_t word, int32_t* count, int32_t* length, BSTR* list);
    long SetHinShi(int32_t client, int32_t word, int32_t choice);
    long GetInfl(int32_t client, int32_t word, int32_t* count, int32_t* length, BSTR* list);
    long SetInfl(int32_t client, int32_t word, int32_t choice);
    long GetTrnTxt(int32_t client, int32_t* length, BSTR* result);
    long CanLearn(int32_t client, int32_t* flag);
    long SetLearn(int32_t client, int32_t flag);
    long SetDictName(int32_t client, const char* list, int32_t apply);
    long DelLearn(int32_t client, const char* word);
    long LearnDicReady(int32_t client, int32_t* flag);
    long SearchUnreg(int32_t client, const char* text, int32_t* position, int32_t* length);
    long ClearCache(int32_t client);
    long StartPart(int32_t client, const char* text);
    long EndPart(int32_t client);
    long TranPart(int32_t client, int32_t part, int32_t value);
    long GetPart(int32_t client, int32_t part, int32_t* length, BSTR* result);
    long ChangePart(int32_t client, int32_t part, const char* text);
    long GetEquivPart(int32_t client, int32_t part, int32_t a, int32_t b, int32_t* count,
                      int32_t* size, BSTR* result);
    long GetWordPart(int32_t client, int32_t part, int32_t a, int32_t* count, int32_t* length,
                     BSTR* list);
    long SetWordPart(int32_t client, int32_t part, int32_t a, int32_t b);
    // The part-of-speech and inflection forms of the part and block calls
    // behave as the word forms.
    long GetHinShiPart(int32_t client, int32_t part, int32_t a, int32_t* count, int32_t* length,
                       BSTR* list) {
        return GetWordPart(client, part, a, count, length, list);
    }
    long GetInflPart(int32_t client, int32_t part, int32_t a, int32_t* count, int32_t* length,
                     BSTR* list) {
        return GetWordPart(client, part, a, count, length, list);
    }
    long SetHinShiPart(int32_t client, int32_t part, int32_t a, int32_t b) {
        return SetWordPart(client, part, a, b);
    }
    long SetInflPart(int32_t client, int32_t part, int32_t a, int32_t b) {
        return SetWordPart(client, part, a, b);
    }
    long DeletePart(int32_t client, int32_t part);
    long IgnorePart(int32_t client, int32_t part);
    long UsePart(int32_t client, int32_t part);
    long InitBlock(int32_t client, const char* text, int16_t* value, int32_t flag);
    long TermBlock(int32_t client);
    long TranBlock(int32_t client, int32_t value, int32_t* out, BSTR* text);
    long GetEquivBlock(int32_t client, int32_t a, int32_t b, int32_t* count, int32_t* size,
                       BSTR* result);
    long GetWordBlock(int32_t client, int32_t a, int32_t* count, int32_t* length, BSTR* list);
    long SetWordBlock(int32_t client, int32_t a, int32_t b);
    long GetHinShiBlock(int32_t client, int32_t a, int32_t* count, int32_t* length, BSTR* list) {
        return GetWordBlock(client, a, count, length, list);
    }
    long SetHinShiBlock(int32_t client, int32_t a, int32_t b) { return SetWordBlock(client, a, b); }
    long GetTextBlock(int32_t client, int32_t* length, BSTR* text);
    long DelDict(int32_t client, const char* headword);
    long ReferDict(int32_t client, const char* word, int32_t* length, BSTR* result);
    long GetDict(int32_t client, const char* headword, int32_t* length, BSTR* entry);
    long GetDictTop(int32_t client, BSTR* headword, int32_t* length, BSTR* entry);
    long GetDictNext(int32_t client, BSTR* headword, int32_t* length, BSTR* entry);
    long TranslateHTML(int32_t client, const char* a, const char* b, const char* c, int32_t d);
    long SetMode(int32_t client, const char* mode);
    long Version(int32_t* length, BSTR* result);
    long GetUserDicFD(int32_t client, int32_t* value);
    long AddPart(int32_t client, int32_t a, int32_t b, int32_t* result);
    long GetSegAndOrg(int32_t client, const char* text, int32_t* a, int32_t* b, BSTR* result);
    long GetSegKeys(int32_t client, int32_t a, const char* text, int32_t* b, int32_t* c,
                    BSTR* result);
    long GetConjList(int32_t client, const char* a, const char* b, int32_t* c, BSTR* result);
    long Init(const char* root, int32_t timeoutMs, int32_t* window);
    long GetDictCode(int32_t client, int32_t* a, BSTR* result);
    long SetDict(int32_t client, const char* entry, BSTR* lines, int32_t* value);
    long TranStop(int32_t client);
    long GetTranData(int32_t client, int32_t* length, BSTR* result);
    long IsBusy();
    long GetDicKind(int32_t client, const char* file);
    long SeparateSentence(int32_t client, BSTR* text, int32_t max, int32_t* length);
    long ChgSysFt(int32_t client, const char* path);
    long SetClientWnd(int32_t client, int32_t* window);
    long EdtToText(const char* source, const char* destination);

private:
    // The edit pane of the view, when the document has a window.
    CWnd* Pane() const;
    // The caller's handle: ST_BAD_ARG unless this connection received it.
    long Bound(int32_t client) const;
    // The switch of every switching method, after the handle's binding.
    long Switch(int32_t client);
    // The switch, then the call layer's answer.
    template <class F>
    long Switched(int32_t client, F call) {
        const long status = Switch(client);
        return status != 0 ? status : call();
    }

    std::unique_ptr<ServerState> server_;
};
