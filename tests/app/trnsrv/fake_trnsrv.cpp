/*
 * Stands in for the translation server: it checks each call's arguments against the method table,
 * records the call and answers from values a test has set. The dispatch map leads every method to
 * Serve, which holds the lock while a handler fills the by-reference arguments. An asynchronous
 * translation is parked as a job and announced by a posted WM_COMMAND, after which the client
 * fetches it with GetTranData. The client's window must therefore have arrived through Init or
 * SetClientWnd first.
 */
#include "tests/app/trnsrv/fake_trnsrv.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/bytes.h"
#include "platform/status.h"
#include "platform/win/messages.h"
#include "platform/win/queue.h"

namespace {

// A map entry holds a plain function pointer with no room for an id, so each method gets its own
// instance with the id compiled in.
template <long D>
HRESULT invoke(CDispatchTarget* target, std::vector<WireArg>& args, WireReply* reply) {
    return static_cast<CFakeTrnSrv*>(target)->Serve(D, args, reply);
}

template <size_t... I>
DispatchMap all_methods(std::index_sequence<I...>) {
    // Dispatch ids start at 1 while the index sequence starts at 0, hence I + 1.
    return {DispEntry{static_cast<DISPID>(I + 1), trn_method(I + 1)->name, &invoke<I + 1>,
                      trn_method(I + 1)->params, VT_I4}...};
}

// The variant type a VTS_ code stands for.
VARTYPE vt_of(unsigned char code) {
    // Bit 0x40 marks a by-reference argument and the low six bits are the type: 0x43 becomes
    // VT_BYREF with type 3, VT_I4.
    return static_cast<VARTYPE>(((code & 0x40) != 0 ? VT_BYREF : 0) | (code & 0x3F));
}

}  // namespace

size_t fake_room(const WireArg& a) {
    // Only half the bytes count as room: a 200-byte argument takes a text of at most 99 characters
    // and its terminating null.
    return a.bytes.size() / 2;
}

bool fake_put(WireArg& a, const std::string& text) {
    if (text.size() + 1 > fake_room(a))
        return false;
    std::memcpy(a.bytes.data(), text.c_str(), text.size() + 1);
    return true;
}

std::string fake_text(size_t bytes) {
    std::string text;
    // Yields one character less than `bytes`, leaving space for the null. Comparing i + 1 keeps a
    // size of 0 from wrapping around.
    for (size_t i = 0; i + 1 < bytes; ++i)
        text += static_cast<char>('a' + i % 26);
    return text;
}

CFakeTrnSrv::CFakeTrnSrv() {
    info_block_write(InfoBlock{}, info);
}

const DispatchMap& CFakeTrnSrv::GetDispatchMap() const {
    static const DispatchMap map = all_methods(std::make_index_sequence<kTrnMethodCount>());
    return map;
}

HRESULT CFakeTrnSrv::Serve(long dispid, std::vector<WireArg>& args, WireReply* reply) {
    const std::string params = trn_method(dispid)->params;
    // A call with wrong arguments is turned away before the lock and is not recorded.
    if (args.size() != params.size())
        return DISP_E_BADPARAMCOUNT;
    for (size_t i = 0; i < params.size(); ++i)
        if (args[i].vt != vt_of(static_cast<unsigned char>(params[i])))
            return DISP_E_TYPEMISMATCH;
    std::lock_guard guard(mu_);
    // Copied before a handler changes anything, so the record shows what the client sent, even for
    // calls that are then made to fail.
    calls_.push_back(FakeCall{dispid, args});
    if (auto f = failures.find(dispid); f != failures.end())
        return f->second;
    long st;
    switch (dispid) {
        case TRN_INIT:
            // The same argument carries the window in and the handle out, so it must be read
            // first.
            window_ = args[2].number;
            args[2].number = static_cast<int32_t>(handle);
            st = statuses[dispid];
            break;
        case TRN_CAN_LEARN:
            args[1].number = static_cast<int32_t>(counts[dispid]);
            st = statuses[dispid];
            break;
        case TRN_SET_CLIENT_WND:
            // The swap stores the new window and hands the client the previous one.
            std::swap(window_, args[1].number);
            st = 0;
            break;
        case TRN_TRANSLATE_SIMPLE:
            st = TranslateSimple(args);
            break;
        case TRN_GET_TRAN_DATA:
            st = GetTranData(args);
            break;
        case TRN_TRAN_STOP:
            st = TranStop();
            break;
        case TRN_GET_INFO:
            st = GetInfo(args);
            break;
        case TRN_GET_EQUIV:
            st = GetEquiv(args);
            break;
        case TRN_SEARCH_UNREG: {
            const auto it = unknownWords.find(args[1].bytes);
            const FakeUnknownWord answer =
                it != unknownWords.end() ? it->second : FakeUnknownWord{};
            args[2].number = static_cast<int32_t>(answer.offset);
            args[3].number = static_cast<int32_t>(answer.length);
            st = answer.status;
            break;
        }
        case TRN_SET_INFO:
            args[4].bytes[0] = '!';  // the state comes back changed
            st = statuses[dispid];
            break;
        case TRN_VERSION:
            fake_put(args[1], name);
            args[0].number = static_cast<int32_t>(name.size() + 1);
            st = 0;
            break;
        case TRN_GET_TRN_TXT:
            // The text must fit both the length the client states and the real buffer, which
            // fake_put checks next.
            if (current_.size() + 1 > static_cast<size_t>(args[1].number)) {
                st = ST_SENTENCE_TOO_LONG;
                break;
            }
            st = fake_put(args[2], current_) ? 0 : ST_SENTENCE_TOO_LONG;
            args[1].number = static_cast<int32_t>(current_.size() + 1);
            break;
        default:
            st = Generic(dispid, args);
    }
    reply->result.vt = VT_I4;
    reply->result.number = static_cast<int32_t>(st);
    return S_OK;
}

// Any method: its status; the count into the first long* of a list getter;
// the text into the (length, text) pair when the method has one.
long CFakeTrnSrv::Generic(long dispid, std::vector<WireArg>& a) {
    const std::string params = trn_method(dispid)->params;
    // `params` has one character per argument, so the position found is also the argument's index.
    const size_t pair = params.find(VTS_PI4 VTS_PBSTR);
    if (pair != std::string::npos && texts.count(dispid) != 0) {
        const std::string& text = texts[dispid];
        if (const auto cut = rawLengths.find(dispid); cut != rawLengths.end()) {
            // Sends a text cut short and without a null: a cut of 5 on an 8-character text gives 5
            // bytes and length 5, if there is room.
            const size_t n = std::min({size_t(cut->second), text.size(), fake_room(a[pair + 1])});
            std::memcpy(a[pair + 1].bytes.data(), text.data(), n);
            a[pair].number = static_cast<int32_t>(n);
        } else {
            fake_put(a[pair + 1], text);  // a text that does not fit is not written
            a[pair].number = static_cast<int32_t>(text.size() + 1);
        }
        if (pair > 0 && params[pair - 1] == VTS_PI4[0])
            a[pair - 1].number = static_cast<int32_t>(counts[dispid]);
    }
    return statuses[dispid];
}

long CFakeTrnSrv::TranslateSimple(std::vector<WireArg>& a) {
    const std::string source = a[2].bytes;
    // Unless a test has set a sentence, "abc" translates to "[abc]".
    FakeSentence s{0, "[" + source + "]"};
    if (auto it = sentences.find(source); it != sentences.end())
        s = it->second;
    if (a[6].number == 0) {  // synchronous
        if (s.status < 0)
            return s.status;
        const size_t need = s.translation.size() + 1;
        if (need > static_cast<size_t>(a[3].number) || !fake_put(a[4], s.translation))
            return ST_SENTENCE_TOO_LONG;
        a[3].number = static_cast<int32_t>(need);
        current_ = s.translation;
        return s.status;
    }
    // The call itself returns 0 even for a failing sentence; its status reaches the client through
    // GetTranData.
    job_ = s;
    jobDone_ = true;
    command_ = a[6].number;
    current_ = s.translation;
    held_ = holdCompletion;
    if (!held_)
        Post(command_);
    return 0;
}

long CFakeTrnSrv::GetTranData(std::vector<WireArg>& a) {
    if (!jobDone_)
        return ST_NOT_TRANSLATED;
    // A failure is reported once, with length 0, and the job is gone.
    if (job_.status < 0) {
        jobDone_ = false;
        a[1].number = 0;
        return job_.status;
    }
    const std::string& text = job_.translation;
    // The needed length is set before trying the buffer. If the text does not fit, the job stays,
    // so a second call with more room still gets it.
    a[1].number = static_cast<int32_t>(text.size() + 1);
    if (!fake_put(a[2], text))
        return 0;  // the client asks again with room enough
    jobDone_ = false;
    return job_.status;
}

long CFakeTrnSrv::TranStop() {
    // A job already announced is left for the client to fetch; otherwise a stopped one takes its
    // place and is announced.
    if (!jobDone_ || held_) {
        job_ = FakeSentence{ST_STOPPED, ""};
        jobDone_ = true;
        held_ = false;
        Post(command_);
    }
    return 0;
}

bool CFakeTrnSrv::Complete() {
    // Takes the lock itself, as it is called from outside Serve; the handlers already run under
    // it.
    std::lock_guard guard(mu_);
    if (!held_)
        return false;
    held_ = false;
    Post(command_);
    return true;
}

void CFakeTrnSrv::Post(long command) {
    // Going through uint32_t prevents sign extension: a window number with its top bit set would
    // otherwise widen to a different 64-bit handle.
    PostMessage(reinterpret_cast<HWND>(static_cast<uintptr_t>(static_cast<uint32_t>(window_))),
                WM_COMMAND, static_cast<WPARAM>(command), 0);
}

long CFakeTrnSrv::GetInfo(std::vector<WireArg>& a) {
    // The client states its entry count in the block's first two bytes, so there must be room for
    // them before they are read.
    if (fake_room(a[3]) < 2 || le_get16(a[3].bytes.data()) > kInfoBlockEntries)
        return ST_SRV_ARG_MISMATCH;
    const std::string& state = texts[TRN_GET_INFO];
    a[1].number = static_cast<int32_t>(state.size() + 1);
    if (!fake_put(a[2], state))
        return 0;
    std::memcpy(a[3].bytes.data(), info, std::min(fake_room(a[3]), kInfoBlockBytes));
    return statuses[TRN_GET_INFO];
}

long CFakeTrnSrv::GetEquiv(std::vector<WireArg>& a) {
    a[3].number = static_cast<int32_t>(counts[TRN_GET_EQUIV]);
    a[4].number = kTrnLinkRecordBytes;
    if (fake_room(a[5]) < static_cast<size_t>(kTrnLinkRecordBytes))
        return ST_SENTENCE_TOO_LONG;
    unsigned char record[kTrnLinkRecordBytes] = {};
    le_put16(record, 1);      // one source span
    le_put16(record + 2, 1);  // one target span
    // The spans follow the two counts: the client's own a[2] value with 2, then 0 with 5.
    le_put16(record + 4, static_cast<uint32_t>(a[2].number));
    le_put16(record + 6, 2);
    le_put16(record + 8, 0);
    le_put16(record + 10, 5);
    std::memcpy(a[5].bytes.data(), record, sizeof record);
    return statuses[TRN_GET_EQUIV];
}

std::vector<FakeCall> CFakeTrnSrv::Calls(long dispid) {
    // Copies are returned under the lock, so a test can read them while calls keep arriving.
    std::lock_guard guard(mu_);
    std::vector<FakeCall> out;
    for (const FakeCall& c : calls_)
        if (c.dispid == dispid)
            out.push_back(c);
    return out;
}

std::vector<long> CFakeTrnSrv::Dispids() {
    std::lock_guard guard(mu_);
    std::vector<long> out;
    for (const FakeCall& c : calls_)
        out.push_back(c.dispid);
    return out;
}
