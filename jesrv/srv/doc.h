// jedesk.srv's automation object: the translation servers' interface
// (server/trnproto) over the Japanese-to-English translator.
//
// Clients take a slot with Init; the handle is the slot's number (1..128)
// and is bound to the connection that took it, so a client cannot use,
// stop or end another client's slot (ST_BAD_ARG). A slot keeps the client's
// window, dictionary list, mode, learning flags and current sentence.
// The dictionary list applied last gives every client the same writable
// user dictionary.
//
// Most methods first make the caller the active client: refused with
// ST_SRV_BUSY while an asynchronous translation runs or another client
// holds the lock. An asynchronous TranslateSimple runs on the server's one
// worker thread (started with the first such job, ended with the object)
// and posts WM_COMMAND with its command id to the client's window when it
// ends; GetTranData then fetches its status and text. TranStop always leads
// to a completion with ST_STOPPED, also when nothing runs. A job that runs
// longer than the time-out of the latest Init (10 s before any) ends with
// ST_TIMEOUT; the worker checks both between the translation's stages.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "jesrv/translator.h"
#include "jesrv/userdict.h"
#include "platform/ole/dispatch.h"
#include "server/trnproto/trnproto.h"

constexpr int JE_MAX_CLIENTS = 128;
constexpr char JE_VERSION[] = "jedesk.srv 1.00.00";  // 18 characters
constexpr long JE_TIME_OUT_START = 10000;            // ms, until the first Init

struct JeSlot {
    bool inUse = false;
    ConnId conn = 0;
    int32_t window = 0;
    std::string dictList, mode;
    bool translated = false;  // `sentence` holds the current translation
    JeSentence sentence;
    InfoBlock phrases;  // the client's tagged spans of that sentence
    bool learn = false, canLearn = false;
    long command = TRN_CMD_TRANSLATED;  // of the last asynchronous translation
    bool pending = false;               // a finished job waits for GetTranData
    long jobStatus = 0;
    JeSentence jobSentence;
    // The client's sentences are one document from its Init or its latest
    // Lock (a run of translations) on: the next is read after the last.
    JeDiscourse discourse;
};

class CJeSrvDoc : public CDispatchTarget {
public:
    // `stage` is the program folder, whose sys/dictcode.txt the dictionary
    // calls answer with.
    explicit CJeSrvDoc(JeTranslator& translator, std::string stage = {});
    ~CJeSrvDoc() override;
    const DispatchMap& GetDispatchMap() const override;
    void OnClientClosed(ConnId conn) override;
    // Calls are answered as they are read, without a switch to the thread
    // that registered the object: every state the worker shares is under
    // mu_ or atomic, and the worker posts through a channel of its own.
    bool AnswersOnReadingThread() const override { return true; }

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
    long GetEquiv(long client, long side, long offset, long* count, long* size, BSTR* result);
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
    // The part-of-speech and inflection forms of the part and block calls
    // behave as the word forms; the part states are all placeholders.
    long GetHinShiPart(long client, long part, long a, long* count, long* length, BSTR* list) {
        return GetWordPart(client, part, a, count, length, list);
    }
    long GetInflPart(long client, long part, long a, long* count, long* length, BSTR* list) {
        return GetWordPart(client, part, a, count, length, list);
    }
    long SetHinShiPart(long client, long part, long a, long b) {
        return SetWordPart(client, part, a, b);
    }
    long SetInflPart(long client, long part, long a, long b) {
        return SetWordPart(client, part, a, b);
    }
    long PartState(long client, long part);
    long DeletePart(long client, long part) { return PartState(client, part); }
    long IgnorePart(long client, long part) { return PartState(client, part); }
    long UsePart(long client, long part) { return PartState(client, part); }
    long InitBlock(long client, const char* text, short* value, long a);
    long TermBlock(long client);
    long TranBlock(long client, long a, long* length, BSTR* result);
    long GetEquivBlock(long client, long a, long b, long* count, long* size, BSTR* result);
    long GetWordBlock(long client, long a, long* count, long* length, BSTR* list);
    long SetWordBlock(long client, long a, long b);
    long GetHinShiBlock(long client, long a, long* count, long* length, BSTR* list) {
        return GetWordBlock(client, a, count, length, list);
    }
    long SetHinShiBlock(long client, long a, long b) { return SetWordBlock(client, a, b); }
    long GetTextBlock(long client, long* length, BSTR* result);
    long DelDict(long client, const char* headword);
    long ReferDict(long client, const char* word, long* length, BSTR* result);
    long GetDict(long client, const char* headword, long* length, BSTR* entry);
    // The user dictionary's entries in headword order: the first, and the
    // one after the headword the caller passes; the headword comes back in
    // its string.
    long GetDictTop(long client, BSTR* headword, long* length, BSTR* entry);
    long GetDictNext(long client, BSTR* headword, long* length, BSTR* entry);
    long TranslateHTML(long client, const char* a, const char* b, const char* c, long d);
    long SetMode(long client, const char* mode);
    long Version(long* length, BSTR* result);
    long GetUserDicFD(long client, long* value);
    long AddPart(long client, long a, long b, long* result);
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
    // The caller's slot: null for a handle out of range, free, or taken by
    // another connection.
    JeSlot* Own(long client);
    // Makes the caller the active client; 0, ST_BAD_ARG or ST_SRV_BUSY.
    long Switch(long client);
    long Done(long status);  // records the last status for Error
    long OpenDicts(JeSlot& slot);
    long DictWalk(long client, bool first, BSTR* headword, long* length, BSTR* entry);
    // Opens the writable user dictionary at `native` ("" for none).
    bool OpenUserDict(const std::string& native);
    // The worker: takes each job handed to it until the object ends.
    void Work();
    struct Job;
    void RunJob(Job& job);
    // The worker's probe: ST_TIMEOUT once the job has run longer than the
    // time-out (milliseconds of the layer's clock, compared signed),
    // ST_STOPPED after TranStop, else ST_OK.
    int Probe() const;
    // Waits until no job runs and its completion is posted.
    void WaitIdle();
    void Release(long client, JeSlot& slot);  // ends a client's work and frees its slot
    // The client's current sentence after the switch, or a status.
    long Current(long client, JeSlot** slot);

    JeTranslator& tr_;
    std::array<JeSlot, JE_MAX_CLIENTS> slots_;
    long active_ = 0, lockedBy_ = 0, lastError_ = 0;
    std::mutex mu_;  // guards the slots' job fields and the job between the worker and the calls
    struct Job {
        long client;
        std::string text;
        JeKeep keep;
        JeDiscourse discourse;  // the client's, given back when the job is done
    };
    std::optional<Job> job_;  // handed to the worker, not yet taken
    bool quit_ = false;
    bool posting_ = false;  // the worker posts a completion outside mu_
    std::condition_variable wake_, idle_;
    std::thread worker_;
    std::atomic<bool> running_{false}, stop_{false};
    std::atomic<long> timeoutMs_{JE_TIME_OUT_START};
    std::atomic<uint32_t> jobStart_{0};
    bool learningOpen_ = false;
    std::string stage_;
    // The writable user dictionary of the list applied last (SetDictName):
    // the dictionary calls read and change it, translations take its
    // equivalents first.
    JeUserDict userDict_;
    bool userDictOpen_ = false;
};

// The tagged spans a client sent: a block of at most 32 entries, else none.
InfoBlock je_phrases(const BSTR* info);
// The spans of a block whose code says "do not translate" (12).
JeKeep je_kept(const InfoBlock& phrases);
// Writes `bytes` bytes of `data` into a text buffer when they fit `room`
// and the buffer's own room; false otherwise (nothing written).
bool je_put(BSTR* out, const char* data, size_t bytes, long room = -1);
