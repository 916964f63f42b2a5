/*
 * Gives the program plain C++ calls to a translation server that runs as a separate OLE process.
 * Construction connects to the server, starting its program if needed; Init then obtains the
 * handle that most later calls send. Requests run through Guard, which turns a missing server or a
 * dispatch exception into an ST_ code, and Pass, TextCall and ListCall add the handle and the
 * usual result arguments. Texts mostly travel in one shared string, transfer_, and reach the
 * caller's buffer after their length has been checked. Because of that string and the stored
 * handle, calls on one object must not overlap.
 */
#include "app/trnsrv/transrv.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "app/messages/messages.h"
#include "editor/phrase/phrase_table.h"
#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/ole/server.h"
#include "platform/status.h"
#include "server/trnproto/trnproto.h"

// A method of the driver as a callable: TRN_CALL(Name)(driver, args...).
#define TRN_CALL(Name) [](ITrnSrv& driver, auto... a) { return driver.Name(a...); }

namespace {

// How long a started server may take to register and serve.
constexpr int kStartWaitMs = 30000;

// A BSTR of one call, zeroed, freed at the end of the call.
struct CallString {
    explicit CallString(UINT chars, const OLECHAR* text = nullptr)
        : p(SysAllocStringLen(text, chars)) {}
    // Frees whatever pointer `p` holds at this moment; its address is handed to the driver, so `p`
    // need not be read as fixed during a call.
    ~CallString() { SysFreeString(p); }
    // A copy would hold the same pointer, and the string would be freed twice.
    CallString(const CallString&) = delete;
    CallString& operator=(const CallString&) = delete;
    char* bytes() const { return reinterpret_cast<char*>(p); }
    BSTR p;
};

// Only a disconnected server is reported as a lost connection. Other failures, such as a time-out
// or a refused call, leave the server possibly alive and get the general code.
long transport_status(SCODE sc) {
    return sc == RPC_E_DISCONNECTED ? ST_SRV_CONNECT : ST_SRV_OTHER;
}

// Copies the `reported` bytes the server wrote into `from` to `out`, whose
// room is `room`; `status` when they were copied.
long copy_result(long status, long reported, long room, BSTR from, char* out) {
    // The reported length comes from another process, so it is checked against the string itself
    // before any byte is read. With a string of 100, a report of 120 or of -1 ends here.
    if (reported < 0 || static_cast<unsigned long>(reported) > SysStringLen(from))
        return ST_NO_MEMORY;
    // A length equal to the room still fits: with a room of 50, 50 bytes are copied and 51 are
    // refused. The text is not cut to fit; `out` stays as it was.
    if (reported > room)
        return ST_SENTENCE_TOO_LONG;
    // No NUL is added, so the caller has to go by the length and not by a terminator.
    std::memcpy(out, from, static_cast<size_t>(reported));
    return status;
}

// A phrase block into an info string: only a block of 32 entries or fewer.
void put_phrases(const unsigned char* phrases, BSTR info) {
    if (phrases == nullptr)
        return;
    // The block starts with its entry count as a 16-bit little-endian number, from which its full
    // size follows.
    const size_t size = info_block_size(le_get16(phrases));
    // A block that is too large is left out without an error, and the call goes out as if no
    // phrases had been given.
    if (size < kInfoBlockBytes)
        std::memcpy(info, phrases, size);
}

// Whether the class is registered and its server listens.
bool server_ready(const char* progId, CLSID* clsid) {
    std::string rot;
    // The class id must be looked up first, since it is the name of the file tested at the end.
    // Registration alone does not show that a process is running; the file in the directory of
    // running objects stands for that.
    return CLSIDFromProgID(progId, clsid) == S_OK && ole_rot_dir(&rot) == ST_OK &&
           access((rot + "/" + StringFromCLSID(*clsid)).c_str(), F_OK) == 0;
}

}  // namespace

// The two servers share their messages and differ in prog id, program and the last entry.
const TrnServerId kJedeskServer = {kJesrvProgId,         kJesrvProgram,      IDS_TRN_NO_CLASS,
                                   IDS_TRN_START_FAILED, IDS_TRN_NO_PROGRAM, PhraseServerCode};
const TrnServerId kEjdeskServer = {kMorvsrvProgId,       kMorvsrvProgram,    IDS_TRN_NO_CLASS,
                                   IDS_TRN_START_FAILED, IDS_TRN_NO_PROGRAM, EjPhraseServerCode};

// The object is complete even when no server could be reached: Connect shows the reason, and later
// calls through Guard return ST_SRV_CONNECT.
Transrv::Transrv(const TrnServerId& server) : server_(server), srv_(std::make_unique<ITrnSrv>()) {
    transfer_ = SysAllocStringLen(nullptr, kTrnTransferRoom);
    Connect();
}

Transrv::~Transrv() {
    SysFreeString(transfer_);
    // An exception that left a destructor would terminate the whole process, so it has to be
    // caught here. End needs srv_, which is destroyed after this body has run.
    try {
        srv_->End(handle_);
    } catch (const COleDispatchException&) {
        // A server that has gone must not keep the program from ending.
    }
}

// Tries the cheapest way first: a server already running, then creation by class id, then starting
// the program. It returns nothing; callers learn the outcome from Attached().
void Transrv::Connect() {
    CLSID clsid;
    if (CLSIDFromProgID(server_.progId, &clsid) != S_OK) {
        UINT problem = StartServerProgram();
        // A start that returned 0 may also have run out of waiting time, so the class is looked up
        // once more before its id is used.
        if (problem == 0 && CLSIDFromProgID(server_.progId, &clsid) != S_OK)
            problem = server_.noClass;
        if (problem != 0) {
            ShowWarningMessage(problem);
            return;
        }
    }
    LPDISPATCH active = nullptr;
    if (GetActiveObject(clsid, nullptr, &active) == S_OK) {
        // The driver takes over the reference that GetActiveObject returned, so it is not released
        // here.
        srv_->AttachDispatch(active);
        return;
    }
    // The second attempt is made just when the first one fails.
    if (srv_->CreateDispatch(clsid) || srv_->CreateDispatch(clsid))
        return;
    // The conditions run from left to right: start the program, read the class id again, then
    // create the object. Whichever step fails, the user sees the same message, and the particular
    // id from StartServerProgram is not used.
    if (StartServerProgram() != 0 || CLSIDFromProgID(server_.progId, &clsid) != S_OK ||
        !srv_->CreateDispatch(clsid))
        ShowWarningMessage(server_.startFailed);
}

// Starts the server's program from the program folder's bin/ (never the
// current folder) and waits, bounded, until it has registered its class and serves.
// 0, or the message id of the problem.
UINT Transrv::StartServerProgram() {
    const std::string path = ole_program_bin() + "/" + server_.program;
    struct stat st {};
    // A missing file or a directory is told apart from a program that exists but cannot be
    // launched.
    if (stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return server_.noProgram;
    if (!ole_start_program(path))
        return server_.noClass;
    CLSID clsid;
    // Polls about every 20 ms for at most 30000 ms, so roughly 1500 times. The monotonic clock
    // keeps a change of the system time from stretching or cutting the wait.
    for (const uint64_t end = monotonic_ms() + kStartWaitMs;
         !server_ready(server_.progId, &clsid) && monotonic_ms() < end;)
        usleep(20000);
    // Running out of time also ends here with 0, which is why Connect checks the class again.
    return 0;
}

// Zeroes the start of the shared string so that text of an earlier call is neither sent nor read
// as a new result. The clamp comes before the cast: -5 becomes 0, where a direct cast to size_t
// would give a huge count.
void Transrv::ClearTransfer(long bytes) {
    std::memset(transfer_, 0, static_cast<size_t>(std::clamp(bytes, 0L, kTrnTransferRoom)));
}

// The server's own status passes through unchanged, whether negative or not. Just
// COleDispatchException is translated; another exception goes on to the caller.
template <class F>
long Transrv::Guard(F call) {
    if (!Attached())
        return ST_SRV_CONNECT;  // no server to call
    try {
        return call();
    } catch (const COleDispatchException& e) {
        return transport_status(e.m_scError);
    }
}

// Shared path of the calls that return text. For example, with *length 100 on entry and 40
// reported, 40 bytes are copied and *length stays 40. With 140 reported, `out` is untouched, the
// result is ST_SENTENCE_TOO_LONG and *length holds 140.
template <class F>
long Transrv::TextGetter(long* length, char* out, F call) {
    if (length == nullptr || out == nullptr)
        return ST_BAD_ARG;
    // The room must be saved now, because the server overwrites the same variable with the length
    // of its text.
    const long room = *length;
    ClearTransfer();
    const long st = Guard([&] { return call(length, &transfer_); });
    return st < 0 ? st : copy_result(st, *length, room, transfer_, out);
}

// Gives back the number of entries in place of the server's status, so a result of 0 or more is a
// count and a negative one an error.
template <class F>
long Transrv::ListGetter(long* length, char* out, F call) {
    long count = 0;
    const long st =
        TextGetter(length, out, [&](long* len, BSTR* text) { return call(&count, len, text); });
    return st < 0 ? st : count;
}

// Puts the handle in front of the arguments. Pointers are passed as they are, so what they point
// to is read and written directly in the caller's memory.
template <class M, class... A>
long Transrv::Pass(M method, A... args) {
    return Guard([&] { return method(*srv_, handle_, args...); });
}

// The method's own arguments go between the handle and the closing length and string. A method
// with another order, such as Translate with its info string at the end, needs its own lambda on
// TextGetter.
template <class M, class... A>
long Transrv::TextCall(M method, long* length, char* out, A... args) {
    return TextGetter(length, out, [&](long* len, BSTR* text) {
        return method(*srv_, handle_, args..., len, text);
    });
}

// As TextCall, with the count placed before the length: GetEquivPart is sent as handle, part, a,
// b, count, size, string.
template <class M, class... A>
long Transrv::ListCall(M method, long* length, char* out, A... args) {
    return ListGetter(length, out, [&](long* count, long* len, BSTR* text) {
        return method(*srv_, handle_, args..., count, len, text);
    });
}

long Transrv::Init(const char* folder, long timeoutMs) {
    // Folder and time-out are kept even if no server is attached, so that Reconnect can repeat
    // them later.
    folder_ = folder != nullptr ? folder : "";
    timeoutMs_ = timeoutMs;
    if (!Attached())
        return ST_SRV_CONNECT;  // the reason was shown when connecting
    // A call waits for the server at least this long, whatever time-out the
    // settings hold: 0 or a few milliseconds would abort every call.
    constexpr long kMinTimeoutMs = 1000;
    // The delay is twice the time-out after the minimum is applied: 0 gives 2000 ms and 5000 gives
    // 10000 ms. It is set before the first call so that Init already runs under it, while the
    // server is sent the original value.
    AfxOleGetMessageFilter()->SetMessagePendingDelay(
        static_cast<DWORD>(std::max(timeoutMs, kMinTimeoutMs)) * 2);
    const long st = Guard([&] { return srv_->Init(folder, timeoutMs, &handle_); });
    // Unlike the getters, which take a status of 0 or more as success, a positive status counts as
    // a failure here too.
    if (st != 0)
        ShowWarningMessage(IDS_TRN_INIT_FAILED);
    return st;
}

// The old handle belongs to the released connection, so it is cleared before a new one is sought.
// Init is the one request repeated; templates, dictionaries and modes have to be set again by the
// caller.
long Transrv::Reconnect() {
    srv_->ReleaseDispatch();
    handle_ = 0;
    Connect();
    if (!Attached())
        return ST_SRV_CONNECT;
    return Init(folder_.c_str(), timeoutMs_);
}

long Transrv::Lock() {
    return Pass(TRN_CALL(Lock));
}
long Transrv::UnLock() {
    return Pass(TRN_CALL(UnLock));
}
long Transrv::End() {
    return Pass(TRN_CALL(End));
}
long Transrv::TranStop() {
    return Pass(TRN_CALL(TranStop));
}
long Transrv::SetTemplate(const char* a, const char* b) {
    return Pass(TRN_CALL(SetTemplate), a, b);
}

// Sends the template without waiting for its result, which TemplateStatus collects later. The old
// ticket is cleared first, so that a failed send does not leave one behind that belongs to an
// earlier template.
long Transrv::SetTemplateAhead(const char* a, const char* b) {
    templateTicket_ = 0;
    return Guard([&] {
        templateTicket_ = srv_->Ahead<TRN_SET_TEMPLATE>(handle_, a, b);
        return 0L;
    });
}

long Transrv::TemplateStatus() {
    // 0 stands for no outstanding request, either because none was sent or because its result has
    // been collected.
    if (templateTicket_ == 0)
        return 0;
    long result = 0;
    const HRESULT hr = srv_->AheadResult(templateTicket_, &result);
    // A ticket is used once: the first call returns the result, and a second one returns 0.
    templateTicket_ = 0;
    if (hr == S_OK)
        return result;
    // A result still pending at this point is treated as a lost server and gives ST_SRV_CONNECT.
    return transport_status(hr == E_PENDING ? RPC_E_DISCONNECTED : hr);
}

long Transrv::TranslateSimple(long kind, const char* text, long* length, char* out,
                              const unsigned char* phrases, long notifyCmd) {
    if (length == nullptr || out == nullptr)
        return ST_BAD_ARG;
    CallString info(kInfoBlockBytes);
    // With a handle and a notify command, this short string goes out in the place of the result,
    // so the large transfer string need not travel.
    CallString dumy(4, u"dumy");
    put_phrases(phrases, info.p);
    const long room = *length;
    // Without a handle the notify command is sent as 0 below, so the choice of string has to use
    // the same condition.
    BSTR* result = handle_ == 0 || notifyCmd == 0 ? &transfer_ : &dumy.p;
    // The transfer string goes out whole only as the result; otherwise what
    // is read from it (within the caller's room) is all that must be zero.
    ClearTransfer(result == &transfer_ ? kTrnTransferRoom : room);
    const long st = Guard([&] {
        return srv_->TranslateSimple(handle_, kind, text, length, result, &info.p,
                                     handle_ == 0 ? 0 : notifyCmd);
    });
    // The copy is taken from transfer_ even when the short string was sent. The server did not
    // write there, so `out` then receives zeros for the reported length, up to its room.
    return st < 0 ? st : copy_result(st, *length, room, transfer_, out);
}

// `count` is written straight into the caller's variable, and the return value is the status and
// not the number of alternatives.
long Transrv::Translate(long kind, long maxAlternatives, const char* text, long* count,
                        long* length, char* out, const unsigned char* phrases) {
    CallString info(kInfoBlockBytes);
    put_phrases(phrases, info.p);
    return TextGetter(length, out, [&](long* len, BSTR* result) {
        return srv_->Translate(handle_, kind, maxAlternatives, text, count, len, result, &info.p);
    });
}

long Transrv::GetTranData(long* length, char* out) {
    if (length == nullptr || out == nullptr)
        return ST_BAD_ARG;
    // *length is about to be replaced by the room of the local string, so the caller's own limit
    // is kept for the final check.
    const long room = *length;
    // The first attempt uses a string of its own, and the shared one is cleared and sent just for
    // a longer text.
    CallString result(kTrnResultRoom);
    *length = kTrnResultRoom;
    long st = Guard([&] { return srv_->GetTranData(handle_, length, &result.p); });
    if (st < 0)
        return st;
    // A text that fills the string exactly is complete; a larger reported length means that it has
    // to be asked for again.
    if (*length <= kTrnResultRoom)
        return copy_result(st, *length, room, result.p, out);
    ClearTransfer();
    *length = kTrnTransferRoom;
    st = Guard([&] { return srv_->GetTranData(handle_, length, &transfer_); });
    return st < 0 ? st : copy_result(st, *length, room, transfer_, out);
}

long Transrv::GetInfo(long* length, char* out, unsigned char* infoBlock) {
    if (length == nullptr || out == nullptr)
        return ST_BAD_ARG;
    CallString info(kInfoBlockBytes);
    // The block is also input: its first two bytes, the entry count, go to the server, so a caller
    // has to set them before the call.
    if (infoBlock != nullptr)
        std::memcpy(info.p, infoBlock, 2);
    CallString result(kTrnResultRoom);
    const long room = *length;
    // Remembers which of the two strings holds the state, since the second attempt switches to the
    // transfer string.
    BSTR from = result.p;
    // The caller's room goes out with the first call: the server writes the
    // state within it and reports the length, which may ask for the second.
    long st = Guard([&] { return srv_->GetInfo(handle_, length, &result.p, &info.p); });
    if (st >= 0 && *length > kTrnResultRoom) {
        ClearTransfer();
        from = transfer_;
        *length = kTrnTransferRoom;
        st = Guard([&] { return srv_->GetInfo(handle_, length, &transfer_, &info.p); });
    }
    if (st < 0)
        return st;
    // The limit is the caller's original room, even after the second call was offered the larger
    // one.
    st = copy_result(st, *length, room, from, out);
    // The phrases are handed back once the state has been copied. A count whose block would not
    // fit leaves the caller's block as it was, so its old contents can remain after a successful
    // return.
    if (st >= 0 && infoBlock != nullptr) {
        const size_t size = info_block_size(le_get16(info.p));
        if (size < kInfoBlockBytes)
            std::memcpy(infoBlock, info.p, size);
    }
    return st;
}

long Transrv::SetInfo(const char* source, const char* translation, long length, char* data,
                      const unsigned char* sourceInfo, const unsigned char* translationInfo) {
    // The upper limit keeps both copies inside the transfer string. A null `data` is accepted just
    // with length 0.
    if (length < 0 || length > kTrnTransferRoom || (length > 0 && data == nullptr))
        return ST_BAD_ARG;
    CallString info1(kInfoBlockBytes), info2(kInfoBlockBytes);
    put_phrases(sourceInfo, info1.p);
    put_phrases(translationInfo, info2.p);
    ClearTransfer();
    std::memcpy(transfer_, data, static_cast<size_t>(length));
    const long st = Guard([&] {
        return srv_->SetInfo(handle_, source, translation, length, &transfer_, &info1.p, &info2.p);
    });
    // `data` is output as well: the same number of bytes comes back as the server left them. After
    // a failure the caller's state is unchanged.
    if (st >= 0)
        std::memcpy(data, transfer_, static_cast<size_t>(length));
    return st;
}

// This and the list getters below return the number of entries, while the byte length of the list
// goes to the pointer argument.
long Transrv::GetEquiv(long side, long offset, long* size, char* out) {
    return ListCall(TRN_CALL(GetEquiv), size, out, side, offset);
}
long Transrv::GetWord(long word, long* length, char* out) {
    return ListCall(TRN_CALL(GetWord), length, out, word);
}
long Transrv::GetHinShi(long word, long* length, char* out) {
    return ListCall(TRN_CALL(GetHinShi), length, out, word);
}
long Transrv::GetInfl(long word, long* length, char* out) {
    return ListCall(TRN_CALL(GetInfl), length, out, word);
}
long Transrv::GetEquivPart(long part, long a, long b, long* size, char* out) {
    return ListCall(TRN_CALL(GetEquivPart), size, out, part, a, b);
}
long Transrv::GetWordPart(long part, long a, long* length, char* out) {
    return ListCall(TRN_CALL(GetWordPart), length, out, part, a);
}
long Transrv::GetHinShiPart(long part, long a, long* length, char* out) {
    return ListCall(TRN_CALL(GetHinShiPart), length, out, part, a);
}
long Transrv::GetInflPart(long part, long a, long* length, char* out) {
    return ListCall(TRN_CALL(GetInflPart), length, out, part, a);
}
long Transrv::GetEquivBlock(long a, long b, long* size, char* out) {
    return ListCall(TRN_CALL(GetEquivBlock), size, out, a, b);
}
long Transrv::GetWordBlock(long a, long* length, char* out) {
    return ListCall(TRN_CALL(GetWordBlock), length, out, a);
}
long Transrv::GetHinShiBlock(long a, long* length, char* out) {
    return ListCall(TRN_CALL(GetHinShiBlock), length, out, a);
}

long Transrv::GetTrnTxt(long* length, char* out) {
    return TextCall(TRN_CALL(GetTrnTxt), length, out);
}
long Transrv::ReferDict(const char* word, long* length, char* out) {
    return TextCall(TRN_CALL(ReferDict), length, out, word);
}
long Transrv::GetConjList(const char* pos, const char* word, long* length, char* out) {
    return TextCall(TRN_CALL(GetConjList), length, out, pos, word);
}
// Uses TextCall although there is a count: the caller's `count` is the last of the method's own
// arguments and so lands just before the length. The return value therefore stays the status.
long Transrv::GetSegKeys(long mode, const char* text, long* count, long* length, char* out) {
    return TextCall(TRN_CALL(GetSegKeys), length, out, mode, text, count);
}
long Transrv::GetDictCode(long* length, char* out) {
    return TextCall(TRN_CALL(GetDictCode), length, out);
}
// The method takes no handle, so TextCall, which would put one in front, cannot be used.
long Transrv::Version(long* length, char* out) {
    return TextGetter(length, out, [&](long* len, BSTR* text) { return srv_->Version(len, text); });
}
long Transrv::GetPart(long part, long* length, char* out) {
    return TextCall(TRN_CALL(GetPart), length, out, part);
}
long Transrv::TranBlock(long a, long* length, char* out) {
    return TextGetter(
        length, out, [&](long* len, BSTR* text) { return srv_->TranBlock(handle_, a, len, text); });
}
long Transrv::GetTextBlock(long* length, char* out) {
    return TextGetter(
        length, out, [&](long* len, BSTR* text) { return srv_->GetTextBlock(handle_, len, text); });
}
long Transrv::GetSegAndOrg(const char* text, long* a, long* length, char* out) {
    return TextCall(TRN_CALL(GetSegAndOrg), length, out, text, a);
}

long Transrv::GetDict(const char* headword, long* length, char* out) {
    if (length == nullptr || out == nullptr)
        return ST_BAD_ARG;
    const long room = *length;
    ClearTransfer();
    // Separates an answer of the server from a code made by Guard. Without an answer, *length
    // still holds the caller's room and says nothing about a text, so the code is returned without
    // a copy.
    bool answered = false;
    const long st = Guard([&] {
        const long status = srv_->GetDict(handle_, headword, length, &transfer_);
        answered = true;
        return status;
    });
    return answered && st >= 0 ? copy_result(st, *length, room, transfer_, out) : st;
}

// Serves both steps of a walk through the dictionary; a dispid other than TRN_GET_DICT_TOP asks
// for the next entry. `key` is sent and then replaced by the headword the server leaves.
long Transrv::DictWalk(long dispid, char* key, long keyRoom, long* length, char* out) {
    if (key == nullptr || keyRoom <= 0)
        return ST_BAD_ARG;
    CallString keyString(kTrnResultRoom);
    // The search for the NUL stops at the room of the key, so an unterminated key is not read past
    // its end. The last byte of the string is left free for the terminator.
    std::memcpy(keyString.p, key, strnlen(key, std::min(keyRoom, kTrnResultRoom - 1)));
    const long st = TextGetter(length, out, [&](long* len, BSTR* text) {
        return dispid == TRN_GET_DICT_TOP ? srv_->GetDictTop(handle_, &keyString.p, len, text)
                                          : srv_->GetDictNext(handle_, &keyString.p, len, text);
    });
    if (st < 0)
        return st;
    // Only the headword the server left and its NUL come back, when they fit.
    const size_t n = strnlen(reinterpret_cast<const char*>(keyString.p), kTrnResultRoom - 1);
    // The NUL needs a byte too: a room of 16 takes a headword of 15 bytes and refuses one of 16.
    // At this point the entry is already in `out`, so after this error just the key is unchanged.
    if (n >= static_cast<size_t>(keyRoom))
        return ST_SENTENCE_TOO_LONG;
    std::memcpy(key, keyString.p, n);
    key[n] = '\0';
    return st;
}
long Transrv::GetDictTop(char* key, long keyRoom, long* length, char* out) {
    return DictWalk(TRN_GET_DICT_TOP, key, keyRoom, length, out);
}
// A caller that leaves `key` untouched between calls sends back the headword of the step before.
long Transrv::GetDictNext(char* key, long keyRoom, long* length, char* out) {
    return DictWalk(TRN_GET_DICT_NEXT, key, keyRoom, length, out);
}

// The server is not told the length, so the zeros placed after the entry by ClearTransfer are what
// marks the rest as unused.
long Transrv::SetDict(const char* entry, long length, const char* data, long* out) {
    if (length < 0 || length > kTrnTransferRoom || (length > 0 && data == nullptr))
        return ST_BAD_ARG;
    ClearTransfer();
    std::memcpy(transfer_, data, static_cast<size_t>(length));
    return Guard([&] { return srv_->SetDict(handle_, entry, &transfer_, out); });
}

long Transrv::SeparateSentence(char* text, long max, long length) {
    if (text == nullptr || length < 0)
        return ST_BAD_ARG;
    // Limits both copies to the size of the transfer string, whatever length the caller states.
    const size_t bytes = static_cast<size_t>(std::min(length, kTrnTransferRoom));
    ClearTransfer();
    std::memcpy(transfer_, text, bytes);
    long len = length;
    const long st = Guard([&] { return srv_->SeparateSentence(handle_, &transfer_, max, &len); });
    // The same number of bytes is copied back over the input. The length the server may have
    // changed stays in `len` and is not passed on.
    if (st >= 0)
        std::memcpy(text, transfer_, bytes);
    return st;
}

long Transrv::SetClientWnd(HWND window, HWND* previous) {
    long value = static_cast<long>(reinterpret_cast<uintptr_t>(window));
    const long st = Guard([&] { return srv_->SetClientWnd(handle_, &value); });
    // The step through uint32_t prevents sign extension: a value with the top bit set, such as
    // 0x80000001, would otherwise become a pointer with its upper half filled with ones.
    // `previous` is left alone unless the status is exactly 0.
    if (st == 0 && previous != nullptr)
        *previous = reinterpret_cast<HWND>(static_cast<uintptr_t>(static_cast<uint32_t>(value)));
    return st;
}

// Folds two answers into one number: negative for a failed call, otherwise the flag.
long Transrv::CanLearn() {
    long flag = 0;
    const long st = Guard([&] { return srv_->CanLearn(handle_, &flag); });
    return st < 0 ? st : flag;
}

// Returns the number the server wrote and not its status, unless the status is negative.
long Transrv::AddPart(long a, long b) {
    long result = 0;
    const long st = Guard([&] { return srv_->AddPart(handle_, a, b, &result); });
    return st < 0 ? st : result;
}

long Transrv::SetWord(long word, long choice) {
    return Pass(TRN_CALL(SetWord), word, choice);
}
long Transrv::SetHinShi(long word, long choice) {
    return Pass(TRN_CALL(SetHinShi), word, choice);
}
long Transrv::SetLearn(long flag) {
    return Pass(TRN_CALL(SetLearn), flag);
}
long Transrv::DelLearn(const char* word) {
    return Pass(TRN_CALL(DelLearn), word);
}
long Transrv::SetDictName(const char* list, long apply) {
    return Pass(TRN_CALL(SetDictName), list, apply);
}
long Transrv::SetMode(const char* mode) {
    return Pass(TRN_CALL(SetMode), mode);
}
long Transrv::GetDicKind(const char* path) {
    return Pass(TRN_CALL(GetDicKind), path);
}
long Transrv::DelDict(const char* headword) {
    return Pass(TRN_CALL(DelDict), headword);
}
// Goes through Guard directly because this method has no handle argument; Pass would shift both
// paths by one place.
long Transrv::EdtToText(const char* source, const char* destination) {
    return Guard([&] { return srv_->EdtToText(source, destination); });
}
long Transrv::SetTran(long index) {
    return Pass(TRN_CALL(SetTran), index);
}
long Transrv::SetInfl(long word, long choice) {
    return Pass(TRN_CALL(SetInfl), word, choice);
}
// Differs from CanLearn: the flag goes to the caller's pointer and the return value is just the
// status.
long Transrv::LearnDicReady(long* flag) {
    return Pass(TRN_CALL(LearnDicReady), flag);
}
long Transrv::SearchUnreg(const char* text, long* position, long* length) {
    return Pass(TRN_CALL(SearchUnreg), text, position, length);
}
long Transrv::ClearCache() {
    return Pass(TRN_CALL(ClearCache));
}
long Transrv::StartPart(const char* text) {
    return Pass(TRN_CALL(StartPart), text);
}
long Transrv::EndPart() {
    return Pass(TRN_CALL(EndPart));
}
long Transrv::TranPart(long part, long value) {
    return Pass(TRN_CALL(TranPart), part, value);
}
long Transrv::ChangePart(long part, const char* text) {
    return Pass(TRN_CALL(ChangePart), part, text);
}
long Transrv::SetWordPart(long part, long a, long b) {
    return Pass(TRN_CALL(SetWordPart), part, a, b);
}
long Transrv::SetHinShiPart(long part, long a, long b) {
    return Pass(TRN_CALL(SetHinShiPart), part, a, b);
}
long Transrv::SetInflPart(long part, long a, long b) {
    return Pass(TRN_CALL(SetInflPart), part, a, b);
}
long Transrv::DeletePart(long part) {
    return Pass(TRN_CALL(DeletePart), part);
}
long Transrv::IgnorePart(long part) {
    return Pass(TRN_CALL(IgnorePart), part);
}
long Transrv::UsePart(long part) {
    return Pass(TRN_CALL(UsePart), part);
}
// `value` has to stay a pointer to short on its way; TRN_CALL deduces the argument types and so
// keeps it.
long Transrv::InitBlock(const char* text, short* value, long a) {
    return Pass(TRN_CALL(InitBlock), text, value, a);
}
long Transrv::TermBlock() {
    return Pass(TRN_CALL(TermBlock));
}
long Transrv::SetWordBlock(long a, long b) {
    return Pass(TRN_CALL(SetWordBlock), a, b);
}
long Transrv::SetHinShiBlock(long a, long b) {
    return Pass(TRN_CALL(SetHinShiBlock), a, b);
}
long Transrv::TranslateHTML(const char* a, const char* b, const char* c, long d) {
    return Pass(TRN_CALL(TranslateHTML), a, b, c, d);
}
long Transrv::GetUserDicFD(long* value) {
    return Pass(TRN_CALL(GetUserDicFD), value);
}
long Transrv::ChgSysFt(const char* path) {
    return Pass(TRN_CALL(ChgSysFt), path);
}
// Sent without a handle, so the question concerns the server and not one session.
long Transrv::IsBusy() {
    return Guard([&] { return srv_->IsBusy(); });
}
