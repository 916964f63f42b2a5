// A scriptable translation server for the client's tests. It serves all the
// methods of server/trnproto, refusing a call whose arguments are not the
// table's kinds, records every call, and answers as the script says:
// - TranslateSimple: per sentence a status and a translation (default: the
//   source in brackets); synchronous with command id 0, else a job whose
//   completion is posted inside the call or held until Complete();
// - GetTranData: the job's status and text, nothing copied and the length
//   reported when the text does not fit; TranStop: the job (or none) ends
//   with ST_STOPPED and its completion is posted;
// - any method: a status (`statuses`), a transport failure (`failures`, the
//   HRESULT the client sees), a text for its (length, text) pair (`texts`)
//   and a count (`counts`);
// - GetInfo: the state text `texts[TRN_GET_INFO]` and the info block `info`;
//   GetEquiv: the word handle `counts[TRN_GET_EQUIV]` and a 44-byte record.
// The fake writes nothing beyond the room of a text buffer.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ole/dispatch.h"
#include "server/trnproto/trnproto.h"

struct FakeCall {
    long dispid = 0;
    std::vector<WireArg> args;  // as they arrived
};

// SearchUnreg's answer to a searched text: status (0 found, 1 none, as the
// server answers), byte offset and byte length.
struct FakeUnknownWord {
    long status = 1;
    long offset = 0;
    long length = 0;
};

struct FakeSentence {
    long status = 0;
    std::string translation;
};

class CFakeTrnSrv : public CDispatchTarget {
public:
    CFakeTrnSrv();
    const DispatchMap& GetDispatchMap() const override;

    // Runs method `dispid` on the wire arguments.
    HRESULT Serve(long dispid, std::vector<WireArg>& args, WireReply* reply);

    // The script; change it under lock().
    std::mutex& lock() { return mu_; }
    std::map<std::string, FakeSentence> sentences;
    std::map<long, long> statuses;
    std::map<long, HRESULT> failures;
    std::map<long, std::string> texts;
    std::map<long, long> counts;
    unsigned char info[kInfoBlockBytes] = {};
    std::map<std::string, FakeUnknownWord> unknownWords;  // a text without one: none found
    // Methods whose text goes out cut to this many bytes, without a NUL,
    // and with that length reported (a server that fills the client's room
    // to its last byte).
    std::map<long, long> rawLengths;
    bool holdCompletion = false;
    long handle = 1;
    std::string name = "fake";  // Version's text

    // Posts the held completion; false when none was held.
    bool Complete();
    // The calls of a method so far, in order.
    std::vector<FakeCall> Calls(long dispid);
    // The methods called so far, in order.
    std::vector<long> Dispids();

private:
    long TranslateSimple(std::vector<WireArg>& a);
    long GetTranData(std::vector<WireArg>& a);
    long TranStop();
    long GetInfo(std::vector<WireArg>& a);
    long GetEquiv(std::vector<WireArg>& a);
    long Generic(long dispid, std::vector<WireArg>& a);
    void Post(long command);

    std::mutex mu_;
    std::vector<FakeCall> calls_;
    int32_t window_ = 0;
    bool jobDone_ = false;  // a finished job waits for GetTranData
    bool held_ = false;     // its completion is held
    FakeSentence job_;
    long command_ = 0;
    std::string current_;  // the last translation
};

// The room of a text buffer as the server counts it (SysStringLen).
size_t fake_room(const WireArg& a);
// Writes `text` and its NUL when they fit the buffer's room.
bool fake_put(WireArg& a, const std::string& text);
// `bytes` - 1 filler bytes and a NUL: a text of exactly `bytes` bytes.
std::string fake_text(size_t bytes);
