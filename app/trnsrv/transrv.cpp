#include "app/trnsrv/transrv.h"

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "app/messages/messages.h"
#include "platform/bytes.h"
#include "platform/ole/server.h"
#include "platform/status.h"
#include "server/trnproto/trnproto.h"

namespace {

// How long a started server may take to register and serve.
constexpr int kStartWaitMs = 30000;

// A BSTR of one call, zeroed, freed at the end of the call.
struct CallString {
    explicit CallString(UINT chars, const OLECHAR* text = nullptr)
        : p(SysAllocStringLen(text, chars)) {}
    ~CallString() { SysFreeString(p); }
    CallString(const CallString&) = delete;
    CallString& operator=(const CallString&) = delete;
    char* bytes() const { return reinterpret_cast<char*>(p); }
    BSTR p;
};

long transport_status(SCODE sc) {
    return sc == RPC_E_DISCONNECTED ? ST_SRV_CONNECT : ST_SRV_OTHER;
}

// Copies the `reported` bytes the server wrote into `from` to `out`, whose
// room is `room`; `status` when they were copied.
long copy_result(long status, long reported, long room, BSTR from, char* out) {
    if (reported < 0 || static_cast<unsigned long>(reported) > SysStringLen(from))
        return ST_NO_MEMORY;
    if (reported > room)
        return ST_SENTENCE_TOO_LONG;
    std::memcpy(out, from, static_cast<size_t>(reported));
    return status;
}

// A phrase block into an info string: only a block of 32 entries or fewer.
void put_phrases(const unsigned char* phrases, BSTR info) {
    if (phrases == nullptr)
        return;
    const size_t size = info_block_size(le_get16(phrases));
    if (size < kInfoBlockBytes)
        std::memcpy(info, phrases, size);
}

uint64_t monotonic_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000 + static_cast<uint64_t>(ts.tv_nsec) / 1000000;
}

// Whether the class is registered and its server listens.
bool server_ready(CLSID* clsid) {
    std::string rot;
    return CLSIDFromProgID(kJesrvProgId, clsid) == S_OK && ole_rot_dir(&rot) == ST_OK &&
           access((rot + "/" + StringFromCLSID(*clsid)).c_str(), F_OK) == 0;
}

}  // namespace

Transrv::Transrv() : srv_(std::make_unique<ITrnSrv>()) {
    transfer_ = SysAllocStringLen(nullptr, kTrnTransferRoom);
    Connect();
}

Transrv::~Transrv() {
    SysFreeString(transfer_);
    try {
        srv_->End(handle_);
    } catch (const COleDispatchException&) {
        // A server that has gone must not keep the program from ending.
    }
}

void Transrv::Connect() {
    CLSID clsid;
    if (CLSIDFromProgID(kJesrvProgId, &clsid) != S_OK) {
        UINT problem = StartServerProgram();
        if (problem == 0 && CLSIDFromProgID(kJesrvProgId, &clsid) != S_OK)
            problem = IDS_TRN_NO_CLASS;
        if (problem != 0) {
            ShowWarningMessage(problem);
            return;
        }
    }
    LPDISPATCH active = nullptr;
    if (GetActiveObject(clsid, nullptr, &active) == S_OK) {
        srv_->AttachDispatch(active);
        return;
    }
    if (srv_->CreateDispatch(clsid) || srv_->CreateDispatch(clsid))
        return;
    if (StartServerProgram() != 0 || CLSIDFromProgID(kJesrvProgId, &clsid) != S_OK ||
        !srv_->CreateDispatch(clsid))
        ShowWarningMessage(IDS_TRN_START_FAILED);
}

// Starts jedesk.srv from the program folder's bin/ (never the current
// folder) and waits, bounded, until it has registered its class and serves.
// 0, or the message id of the problem.
UINT Transrv::StartServerProgram() {
    const std::string path = ole_program_bin() + "/" + kJesrvProgram;
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return IDS_TRN_NO_PROGRAM;
    if (!ole_start_program(path))
        return IDS_TRN_NO_CLASS;
    CLSID clsid;
    for (const uint64_t end = monotonic_ms() + kStartWaitMs;
         !server_ready(&clsid) && monotonic_ms() < end;)
        usleep(20000);
    return 0;
}

void Transrv::ClearTransfer() {
    std::memset(transfer_, 0, kTrnTransferRoom);
}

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

template <class F>
long Transrv::TextGetter(long* length, char* out, F call) {
    if (length == nullptr || out == nullptr)
        return ST_BAD_ARG;
    const long room = *length;
    ClearTransfer();
    const long st = Guard([&] { return call(length, &transfer_); });
    return st < 0 ? st : copy_result(st, *length, room, transfer_, out);
}

template <class F>
long Transrv::ListGetter(long* length, char* out, F call) {
    long count = 0;
    const long st =
        TextGetter(length, out, [&](long* len, BSTR* text) { return call(&count, len, text); });
    return st < 0 ? st : count;
}

template <class... A>
long Transrv::Pass(long (ITrnSrv::*method)(long, A...), A... args) {
    return Guard([&] { return (srv_.get()->*method)(handle_, args...); });
}

template <class M, class... A>
long Transrv::TextCall(M method, long* length, char* out, A... args) {
    return TextGetter(length, out, [&](long* len, BSTR* text) {
        return (srv_.get()->*method)(handle_, args..., len, text);
    });
}

template <class M, class... A>
long Transrv::ListCall(M method, long* length, char* out, A... args) {
    return ListGetter(length, out, [&](long* count, long* len, BSTR* text) {
        return (srv_.get()->*method)(handle_, args..., count, len, text);
    });
}

long Transrv::Init(const char* folder, long timeoutMs) {
    folder_ = folder != nullptr ? folder : "";
    timeoutMs_ = timeoutMs;
    if (!Attached())
        return ST_SRV_CONNECT;  // the reason was shown when connecting
    AfxOleGetMessageFilter()->SetMessagePendingDelay(static_cast<DWORD>(timeoutMs) * 2);
    const long st = Guard([&] { return srv_->Init(folder, timeoutMs, &handle_); });
    if (st != 0)
        ShowWarningMessage(IDS_TRN_INIT_FAILED);
    return st;
}

long Transrv::Reconnect() {
    srv_->ReleaseDispatch();
    handle_ = 0;
    Connect();
    if (!Attached())
        return ST_SRV_CONNECT;
    return Init(folder_.c_str(), timeoutMs_);
}

long Transrv::Lock() {
    return Pass(&ITrnSrv::Lock);
}
long Transrv::UnLock() {
    return Pass(&ITrnSrv::UnLock);
}
long Transrv::End() {
    return Pass(&ITrnSrv::End);
}
long Transrv::TranStop() {
    return Pass(&ITrnSrv::TranStop);
}
long Transrv::SetTemplate(const char* a, const char* b) {
    return Pass(&ITrnSrv::SetTemplate, a, b);
}

long Transrv::TranslateSimple(long kind, const char* text, long* length, char* out,
                              const unsigned char* phrases, long notifyCmd) {
    if (length == nullptr || out == nullptr)
        return ST_BAD_ARG;
    CallString info(kInfoBlockBytes);
    CallString dumy(4, u"dumy");
    put_phrases(phrases, info.p);
    ClearTransfer();
    const long room = *length;
    BSTR* result = handle_ == 0 || notifyCmd == 0 ? &transfer_ : &dumy.p;
    const long st = Guard([&] {
        return srv_->TranslateSimple(handle_, kind, text, length, result, &info.p,
                                     handle_ == 0 ? 0 : notifyCmd);
    });
    return st < 0 ? st : copy_result(st, *length, room, transfer_, out);
}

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
    const long room = *length;
    CallString result(kTrnResultRoom);
    *length = kTrnResultRoom;
    long st = Guard([&] { return srv_->GetTranData(handle_, length, &result.p); });
    if (st < 0)
        return st;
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
    if (infoBlock != nullptr)
        std::memcpy(info.p, infoBlock, 2);
    CallString result(kTrnResultRoom);
    const long room = *length;
    BSTR from = result.p;
    *length = kTrnResultRoom;
    long st = Guard([&] { return srv_->GetInfo(handle_, length, &result.p, &info.p); });
    if (st >= 0 && *length > kTrnResultRoom) {
        ClearTransfer();
        from = transfer_;
        *length = kTrnTransferRoom;
        st = Guard([&] { return srv_->GetInfo(handle_, length, &transfer_, &info.p); });
    }
    if (st < 0)
        return st;
    st = copy_result(st, *length, room, from, out);
    if (st >= 0 && infoBlock != nullptr) {
        const size_t size = info_block_size(le_get16(info.p));
        if (size < kInfoBlockBytes)
            std::memcpy(infoBlock, info.p, size);
    }
    return st;
}

long Transrv::SetInfo(const char* source, const char* translation, long length, char* data,
                      const unsigned char* sourceInfo, const unsigned char* translationInfo) {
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
    if (st >= 0)
        std::memcpy(data, transfer_, static_cast<size_t>(length));
    return st;
}

long Transrv::GetEquiv(long side, long offset, long* size, char* out) {
    return ListCall(&ITrnSrv::GetEquiv, size, out, side, offset);
}
long Transrv::GetWord(long word, long* length, char* out) {
    return ListCall(&ITrnSrv::GetWord, length, out, word);
}
long Transrv::GetHinShi(long word, long* length, char* out) {
    return ListCall(&ITrnSrv::GetHinShi, length, out, word);
}
long Transrv::GetInfl(long word, long* length, char* out) {
    return ListCall(&ITrnSrv::GetInfl, length, out, word);
}
long Transrv::GetEquivPart(long part, long a, long b, long* size, char* out) {
    return ListCall(&ITrnSrv::GetEquivPart, size, out, part, a, b);
}
long Transrv::GetWordPart(long part, long a, long* length, char* out) {
    return ListCall(&ITrnSrv::GetWordPart, length, out, part, a);
}
long Transrv::GetHinShiPart(long part, long a, long* length, char* out) {
    return ListCall(&ITrnSrv::GetHinShiPart, length, out, part, a);
}
long Transrv::GetInflPart(long part, long a, long* length, char* out) {
    return ListCall(&ITrnSrv::GetInflPart, length, out, part, a);
}
long Transrv::GetEquivBlock(long a, long b, long* size, char* out) {
    return ListCall(&ITrnSrv::GetEquivBlock, size, out, a, b);
}
long Transrv::GetWordBlock(long a, long* length, char* out) {
    return ListCall(&ITrnSrv::GetWordBlock, length, out, a);
}
long Transrv::GetHinShiBlock(long a, long* length, char* out) {
    return ListCall(&ITrnSrv::GetHinShiBlock, length, out, a);
}

long Transrv::GetTrnTxt(long* length, char* out) {
    return TextCall(&ITrnSrv::GetTrnTxt, length, out);
}
long Transrv::ReferDict(const char* word, long* length, char* out) {
    return TextCall(&ITrnSrv::ReferDict, length, out, word);
}
long Transrv::GetConjList(const char* pos, const char* word, long* length, char* out) {
    return TextCall(&ITrnSrv::GetConjList, length, out, pos, word);
}
long Transrv::GetSegKeys(long mode, const char* text, long* count, long* length, char* out) {
    return TextCall(&ITrnSrv::GetSegKeys, length, out, mode, text, count);
}
long Transrv::GetDictCode(long* length, char* out) {
    return TextCall(&ITrnSrv::GetDictCode, length, out);
}
long Transrv::Version(long* length, char* out) {
    return TextGetter(length, out, [&](long* len, BSTR* text) { return srv_->Version(len, text); });
}
long Transrv::GetPart(long part, long* length, char* out) {
    return TextCall(&ITrnSrv::GetPart, length, out, part);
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
    return TextCall(&ITrnSrv::GetSegAndOrg, length, out, text, a);
}

long Transrv::GetDict(const char* headword, long* length, char* out) {
    if (length == nullptr || out == nullptr)
        return ST_BAD_ARG;
    const long room = *length;
    ClearTransfer();
    bool answered = false;
    const long st = Guard([&] {
        const long status = srv_->GetDict(handle_, headword, length, &transfer_);
        answered = true;
        return status;
    });
    return answered ? copy_result(st, *length, room, transfer_, out) : st;
}

long Transrv::DictWalk(long dispid, char* key, long* length, char* out) {
    if (key == nullptr)
        return ST_BAD_ARG;
    CallString keyString(kTrnResultRoom);
    std::memcpy(keyString.p, key, strnlen(key, kTrnResultRoom));
    const long st = TextGetter(length, out, [&](long* len, BSTR* text) {
        return dispid == TRN_GET_DICT_TOP ? srv_->GetDictTop(handle_, &keyString.p, len, text)
                                          : srv_->GetDictNext(handle_, &keyString.p, len, text);
    });
    if (st >= 0)
        std::memcpy(key, keyString.p, kTrnResultRoom);
    return st;
}
long Transrv::GetDictTop(char* key, long* length, char* out) {
    return DictWalk(TRN_GET_DICT_TOP, key, length, out);
}
long Transrv::GetDictNext(char* key, long* length, char* out) {
    return DictWalk(TRN_GET_DICT_NEXT, key, length, out);
}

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
    const size_t bytes = static_cast<size_t>(std::min(length, kTrnTransferRoom));
    ClearTransfer();
    std::memcpy(transfer_, text, bytes);
    long len = length;
    const long st = Guard([&] { return srv_->SeparateSentence(handle_, &transfer_, max, &len); });
    if (st >= 0)
        std::memcpy(text, transfer_, bytes);
    return st;
}

long Transrv::SetClientWnd(HWND window, HWND* previous) {
    long value = static_cast<long>(reinterpret_cast<uintptr_t>(window));
    const long st = Guard([&] { return srv_->SetClientWnd(handle_, &value); });
    if (st == 0 && previous != nullptr)
        *previous = reinterpret_cast<HWND>(static_cast<uintptr_t>(static_cast<uint32_t>(value)));
    return st;
}

long Transrv::CanLearn() {
    long flag = 0;
    const long st = Guard([&] { return srv_->CanLearn(handle_, &flag); });
    return st < 0 ? st : flag;
}

long Transrv::AddPart(long a, long b) {
    long result = 0;
    const long st = Guard([&] { return srv_->AddPart(handle_, a, b, &result); });
    return st < 0 ? st : result;
}

long Transrv::SetWord(long word, long choice) {
    return Pass(&ITrnSrv::SetWord, word, choice);
}
long Transrv::SetHinShi(long word, long choice) {
    return Pass(&ITrnSrv::SetHinShi, word, choice);
}
long Transrv::SetLearn(long flag) {
    return Pass(&ITrnSrv::SetLearn, flag);
}
long Transrv::DelLearn(const char* word) {
    return Pass(&ITrnSrv::DelLearn, word);
}
long Transrv::SetDictName(const char* list, long apply) {
    return Pass(&ITrnSrv::SetDictName, list, apply);
}
long Transrv::SetMode(const char* mode) {
    return Pass(&ITrnSrv::SetMode, mode);
}
long Transrv::GetDicKind(const char* path) {
    return Pass(&ITrnSrv::GetDicKind, path);
}
long Transrv::DelDict(const char* headword) {
    return Pass(&ITrnSrv::DelDict, headword);
}
long Transrv::EdtToText(const char* source, const char* destination) {
    return Guard([&] { return srv_->EdtToText(source, destination); });
}
long Transrv::SetTran(long index) {
    return Pass(&ITrnSrv::SetTran, index);
}
long Transrv::SetInfl(long word, long choice) {
    return Pass(&ITrnSrv::SetInfl, word, choice);
}
long Transrv::LearnDicReady(long* flag) {
    return Pass(&ITrnSrv::LearnDicReady, flag);
}
long Transrv::SearchUnreg(const char* text, long* position, long* length) {
    return Pass(&ITrnSrv::SearchUnreg, text, position, length);
}
long Transrv::ClearCache() {
    return Pass(&ITrnSrv::ClearCache);
}
long Transrv::StartPart(const char* text) {
    return Pass(&ITrnSrv::StartPart, text);
}
long Transrv::EndPart() {
    return Pass(&ITrnSrv::EndPart);
}
long Transrv::TranPart(long part, long value) {
    return Pass(&ITrnSrv::TranPart, part, value);
}
long Transrv::ChangePart(long part, const char* text) {
    return Pass(&ITrnSrv::ChangePart, part, text);
}
long Transrv::SetWordPart(long part, long a, long b) {
    return Pass(&ITrnSrv::SetWordPart, part, a, b);
}
long Transrv::SetHinShiPart(long part, long a, long b) {
    return Pass(&ITrnSrv::SetHinShiPart, part, a, b);
}
long Transrv::SetInflPart(long part, long a, long b) {
    return Pass(&ITrnSrv::SetInflPart, part, a, b);
}
long Transrv::DeletePart(long part) {
    return Pass(&ITrnSrv::DeletePart, part);
}
long Transrv::IgnorePart(long part) {
    return Pass(&ITrnSrv::IgnorePart, part);
}
long Transrv::UsePart(long part) {
    return Pass(&ITrnSrv::UsePart, part);
}
long Transrv::InitBlock(const char* text, short* value, long a) {
    return Pass(&ITrnSrv::InitBlock, text, value, a);
}
long Transrv::TermBlock() {
    return Pass(&ITrnSrv::TermBlock);
}
long Transrv::SetWordBlock(long a, long b) {
    return Pass(&ITrnSrv::SetWordBlock, a, b);
}
long Transrv::SetHinShiBlock(long a, long b) {
    return Pass(&ITrnSrv::SetHinShiBlock, a, b);
}
long Transrv::TranslateHTML(const char* a, const char* b, const char* c, long d) {
    return Pass(&ITrnSrv::TranslateHTML, a, b, c, d);
}
long Transrv::GetUserDicFD(long* value) {
    return Pass(&ITrnSrv::GetUserDicFD, value);
}
long Transrv::ChgSysFt(const char* path) {
    return Pass(&ITrnSrv::ChgSysFt, path);
}
long Transrv::IsBusy() {
    return Guard([&] { return srv_->IsBusy(); });
}
