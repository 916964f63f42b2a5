// The application's client of its translation server (TrnServerId: jedesk's
// "ZazUzuRO.Document.k", the program jedesk.srv; ejdesk's
// "ZezEdiRU.Document.k", ejdesk.srv): it finds, starts and attaches to the
// server, keeps the document handle Init returns and the transfer string,
// and offers one client method per server method without the handle
// argument.
//
// Buffers: every `long* length` that comes with an output buffer holds the
// buffer's room in bytes on entry and the server's reported length on
// return. Nothing is copied beyond either the room or the string the server
// wrote into: a reported length beyond that string is ST_NO_MEMORY, beyond
// the room ST_SENTENCE_TOO_LONG, and the buffer is left as it was.
// Phrase blocks are InfoBlocks (server/trnproto): a block whose count is 33
// or more is not sent, and one that comes back is copied only when its count
// is at most 32.
//
// A call that fails on its way (a server that has gone, a time-out, a
// refused call) is answered ST_SRV_CONNECT when the connection is lost (or
// there never was one) and ST_SRV_OTHER otherwise; no exception leaves
// Transrv.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/res/resource.h"
#include "app/trnsrv/itrnsrv.h"
#include "platform/mfc/cmdtarget.h"
#include "platform/win/types.h"

// Which server a client finds and starts, the messages of its failures and
// the server's codes of the editor's phrase kinds.
struct TrnServerId {
    const char* progId;
    const char* program;  // started from the program folder's bin/
    UINT noClass;         // the program id stays unresolved, or the start failed
    UINT startFailed;     // the server's object cannot be made
    UINT noProgram;       // the program is not in bin/
    uint16_t (*phraseCode)(uint16_t kind, bool isTag);
};
extern const TrnServerId kJedeskServer, kEjdeskServer;

class Transrv : public CCmdTarget {
public:
    // Connects: attaches to the running server, else creates its object
    // (twice), else starts the server's program from the program folder's
    // bin/ and tries again. On failure the driver holds no dispatch and the
    // reason was shown in a message box.
    explicit Transrv(const TrnServerId& server = kJedeskServer);
    // Frees the transfer string and ends the server connection; a server
    // that has gone does not stop it.
    ~Transrv() override;
    Transrv(const Transrv&) = delete;
    Transrv& operator=(const Transrv&) = delete;

    bool Attached() const { return srv_->m_lpDispatch != nullptr; }
    const TrnServerId& Server() const { return server_; }
    ITrnSrv* Driver() const { return srv_.get(); }
    long GetHandle() const { return handle_; }

    // Sets the message filter's delay to twice the time-out and takes a
    // document handle; a status other than 0 shows IDS_TRN_INIT_FAILED,
    // except ST_SRV_CONNECT without a server, whose reason was shown.
    long Init(const char* folder, long timeoutMs);
    // After the server went away: connects as at the start (starting the
    // server again when none serves) and takes a new handle with the
    // folder and time-out of the last Init. 0, or the status (the reason
    // shown in a message box).
    long Reconnect();
    long Lock();
    long UnLock();
    long End();
    long TranStop();
    long SetTemplate(const char* a, const char* b);
    // The same sent ahead of the next call, in the same write, so that the
    // pair costs one round trip; its status comes with that call's answer
    // (TemplateStatus). 0, or the status of a call that could not be made.
    long SetTemplateAhead(const char* a, const char* b);
    // The status of the template sent ahead, once the next call returned:
    // the server's, or ST_SRV_CONNECT when that call failed and the answer
    // never came; 0 when none was sent ahead.
    long TemplateStatus();
    // Synchronous when there is no handle yet or notifyCmd is 0; else the
    // server answers at once and posts WM_COMMAND notifyCmd when done.
    long TranslateSimple(long kind, const char* text, long* length, char* out,
                         const unsigned char* phrases, long notifyCmd);
    long GetTranData(long* length, char* out);
    // `infoBlock` (kInfoBlockBytes, may be null): its count goes out, the
    // returned block replaces it when the call succeeded.
    long GetInfo(long* length, char* out, unsigned char* infoBlock);
    // `length` bytes of `data` go out and come back.
    long SetInfo(const char* source, const char* translation, long length, char* data,
                 const unsigned char* sourceInfo, const unsigned char* translationInfo);
    // List getters: the count on success. GetEquiv's count is the word
    // handle, and *size the record's bytes (44).
    long GetEquiv(long side, long offset, long* size, char* out);
    long GetWord(long word, long* length, char* out);
    long GetHinShi(long word, long* length, char* out);
    long SetWord(long word, long choice);
    long SetHinShi(long word, long choice);
    long SetLearn(long flag);
    long DelLearn(const char* word);
    long GetTrnTxt(long* length, char* out);
    long CanLearn();  // the flag, or a negative status
    long SetDictName(const char* list, long apply);
    long SetMode(const char* mode);
    long GetDicKind(const char* path);
    long SetDict(const char* entry, long length, const char* data, long* out);
    long DelDict(const char* headword);
    long ReferDict(const char* word, long* length, char* out);
    long GetConjList(const char* pos, const char* word, long* length, char* out);
    long GetSegKeys(long mode, const char* text, long* count, long* length, char* out);
    long GetDictCode(long* length, char* out);
    // Copies whatever the status when the length fits.
    long GetDict(const char* headword, long* length, char* out);
    long Version(long* length, char* out);
    // The previous window is stored in *previous when given and the status is 0.
    long SetClientWnd(HWND window, HWND* previous = nullptr);
    long EdtToText(const char* source, const char* destination);

    // The methods jedesk does not call.
    long Translate(long kind, long maxAlternatives, const char* text, long* count, long* length,
                   char* out, const unsigned char* phrases);
    long SetTran(long index);
    long GetInfl(long word, long* length, char* out);
    long SetInfl(long word, long choice);
    long LearnDicReady(long* flag);
    long SearchUnreg(const char* text, long* position, long* length);
    long ClearCache();
    long StartPart(const char* text);
    long EndPart();
    long TranPart(long part, long value);
    long GetPart(long part, long* length, char* out);
    long ChangePart(long part, const char* text);
    long GetEquivPart(long part, long a, long b, long* size, char* out);
    long GetWordPart(long part, long a, long* length, char* out);
    long SetWordPart(long part, long a, long b);
    long GetHinShiPart(long part, long a, long* length, char* out);
    long SetHinShiPart(long part, long a, long b);
    long SetInflPart(long part, long a, long b);
    long DeletePart(long part);
    long IgnorePart(long part);
    long UsePart(long part);
    long InitBlock(const char* text, short* value, long a);
    long TermBlock();
    long TranBlock(long a, long* length, char* out);
    long GetEquivBlock(long a, long b, long* size, char* out);
    long GetWordBlock(long a, long* length, char* out);
    long SetWordBlock(long a, long b);
    long GetTextBlock(long* length, char* out);
    long GetHinShiBlock(long a, long* length, char* out);
    long SetHinShiBlock(long a, long b);
    // `key` (keyRoom bytes) goes out, and the headword the server left there
    // comes back with its NUL; ST_SENTENCE_TOO_LONG (key unchanged) when it
    // does not fit.
    long GetDictTop(char* key, long keyRoom, long* length, char* out);
    long GetDictNext(char* key, long keyRoom, long* length, char* out);
    long TranslateHTML(const char* a, const char* b, const char* c, long d);
    long GetUserDicFD(long* value);
    long AddPart(long a, long b);  // the server's result, or a negative status
    long GetInflPart(long part, long a, long* length, char* out);
    long GetSegAndOrg(const char* text, long* a, long* length, char* out);
    // `length` bytes of `text` (at most the transfer string) go out and come back.
    long SeparateSentence(char* text, long max, long length);
    long ChgSysFt(const char* path);
    long IsBusy();

private:
    void Connect();
    UINT StartServerProgram();
    // Zeroes the transfer string, or only its first `bytes` (at most all).
    void ClearTransfer(long bytes = kTrnTransferRoom);
    template <class F>
    long Guard(F call);
    // call(long* length, BSTR* text): the transfer string as the text.
    template <class F>
    long TextGetter(long* length, char* out, F call);
    // call(long* count, long* length, BSTR* text): the count on success.
    template <class F>
    long ListGetter(long* length, char* out, F call);
    long DictWalk(long dispid, char* key, long keyRoom, long* length, char* out);
    // A method of the driver (method(driver, args...), TRN_CALL) with the
    // handle first: a pass-through, a text getter (TextGetter) and a list
    // getter (ListGetter).
    template <class M, class... A>
    long Pass(M method, A... args);
    template <class M, class... A>
    long TextCall(M method, long* length, char* out, A... args);
    template <class M, class... A>
    long ListCall(M method, long* length, char* out, A... args);

    const TrnServerId& server_;
    std::unique_ptr<ITrnSrv> srv_;
    long handle_ = 0;
    std::string folder_;  // of the last Init
    long timeoutMs_ = 0;
    BSTR transfer_ = nullptr;
    uint32_t templateTicket_ = 0;  // of the template sent ahead, 0 for none
};
