// The automation interface of the translation servers (morvsrv and
// jedesk.srv) as the one protocol their servers serve and their clients call.
//
// Methods are called by dispid; every method answers a long status (0 or a
// count for success, negative for failure; codes in platform/status.h).
// The first argument is the client handle Init returned, except for Error,
// Version, Init, IsBusy and EdtToText.
//
// The methods, their dispids and argument kinds are defined once, in
// trn_methods.h. Argument kinds are the VTS_ codes of platform/ole/oleauto.h,
// so a client passes a method's `params` straight to InvokeHelper: VTS_I4 a long,
// VTS_BSTR an input text (Shift-JIS, read during the call only), VTS_PI4 and
// VTS_PI2 a long* or short*, VTS_PBSTR a text buffer the server writes in
// place, never beyond SysStringLen bytes.
//
// An asynchronous TranslateSimple (command id not 0) returns at once; when
// the job ends the server posts WM_COMMAND (wParam the command id, lParam 0)
// to the client's window, and the client fetches the result with
// GetTranData and the state with GetInfo. TranStop always leads to that
// completion, with status ST_STOPPED, also when no job runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/trnproto/trn_methods.h"

// TRN_LOCK = 1 ... TRN_EDT_TO_TEXT, in the order of trn_methods.h.
enum TrnDispid : long {
    TRN_NO_METHOD = 0,
#define TRN_DISPID(ID, Name, kinds) TRN_##ID,
    TRN_METHODS(TRN_DISPID)
#undef TRN_DISPID
};
#define TRN_COUNT_ONE(ID, Name, kinds) +1
constexpr long kTrnMethodCount = 0 TRN_METHODS(TRN_COUNT_ONE);
#undef TRN_COUNT_ONE

// The argument kinds of a dispid, at compile time; null outside the list.
constexpr const char* trn_kinds(long dispid) {
    switch (dispid) {
#define TRN_KINDS(ID, Name, kinds) \
    case TRN_##ID:                 \
        return kinds;
        TRN_METHODS(TRN_KINDS)
#undef TRN_KINDS
        default:
            return nullptr;
    }
}

struct TrnMethod {
    long dispid;
    const char* name;    // the name in the dispatch map
    const char* params;  // VTS_ codes of the arguments, in order
};

// The method of a dispid; null outside 1..kTrnMethodCount.
const TrnMethod* trn_method(long dispid);
// The method of a name; null when no method has it.
const TrnMethod* trn_method_named(std::string_view name);
// Whether the method's first argument is the client handle.
bool trn_takes_client(long dispid);

// Registration of the servers.
constexpr char kMorvsrvProgId[] = "ZezEdiRU.Document.k";
constexpr char kMorvsrvClsid[] = "{4352D540-B3F9-11D2-906E-00A0247056F1}";
constexpr char kMorvsrvProgram[] = "ejdesk.srv";  // ejdesk's name of morvsrv in bin/
constexpr char kJesrvProgId[] = "ZazUzuRO.Document.k";
constexpr char kJesrvClsid[] = "{6B1F0E52-3C7A-4D28-9E41-7A0C5D93B2E4}";
constexpr char kJesrvProgram[] = "jedesk.srv";

// The command id jedesk's translation run waits for.
constexpr long TRN_CMD_TRANSLATED = 32788;

// Room the clients offer.
constexpr long kTrnResultRoom = 1024;     // first attempt of GetTranData and GetInfo
constexpr long kTrnTransferRoom = 65536;  // the transfer string, in characters
constexpr long kTrnStateRoom = 10240;     // a sentence's state text
constexpr long kTrnVersionRoom = 19;      // Version's text with its NUL

// The InfoBlock: the phrase positions of TranslateSimple, Translate,
// SetInfo and GetInfo. 200 bytes: a 16-bit count (0..32), then 32 entries
// of three 16-bit values (code, first byte, last byte; 0xFFFF for none),
// entry i at byte 2 + 6 i; bytes 194..199 spare. Little-endian.
constexpr size_t kInfoBlockBytes = 200;
constexpr int kInfoBlockEntries = 32;
constexpr uint16_t kInfoNone = 0xFFFF;
constexpr uint16_t kPhraseKeep = 12;  // the code of a phrase left untranslated
struct InfoEntry {
    uint16_t code = 0;
    uint16_t first = kInfoNone;
    uint16_t last = kInfoNone;
};
struct InfoBlock {
    uint16_t count = 0;
    InfoEntry entries[kInfoBlockEntries];
};
// Reads all 32 entries of a 200-byte block; the count as it stands.
InfoBlock info_block_read(const void* bytes);
// Writes the count and all 32 entries into 200 bytes; the spare bytes are
// left as they were.
void info_block_write(const InfoBlock& block, void* bytes);
// The bytes a block of `count` entries fills: count * 6 + 2.
constexpr size_t info_block_size(int count) {
    return static_cast<size_t>(count) * 6 + 2;
}

// GetEquiv's word-link record: 44 bytes, a 16-bit count of source spans (0
// or 1), a 16-bit count of target spans, then at most ten spans (16-bit
// start byte, 16-bit byte length), the source ones first.
constexpr long kTrnLinkRecordBytes = 44;
constexpr int kTrnLinkSpans = 10;
