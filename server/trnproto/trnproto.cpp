/*
 * Looks up the protocol's methods by dispid or by name in one constant table, and converts the
 * InfoBlock between its wire bytes and a struct. The table is expanded from the same TRN_METHODS
 * list as the dispid enum, so both follow one order. Nothing here changes shared state, so the
 * functions can be called in any order.
 */
#include "server/trnproto/trnproto.h"

#include <iterator>
#include "platform/bytes.h"

#include "platform/ole/oleauto.h"

namespace {

// Index dispid - 1.
constexpr TrnMethod kMethods[] = {
#define TRN_ROW(ID, Name, kinds) {TRN_##ID, #Name, kinds},
    TRN_METHODS(TRN_ROW)
#undef TRN_ROW
};
static_assert(std::size(kMethods) == kTrnMethodCount);

}  // namespace

const TrnMethod* trn_method(long dispid) {
    if (dispid < 1 || dispid > kTrnMethodCount)
        return nullptr;
    return &kMethods[dispid - 1];
}

const TrnMethod* trn_method_named(std::string_view name) {
    for (const TrnMethod& m : kMethods)
        if (name == m.name)
            return &m;
    return nullptr;
}

bool trn_takes_client(long dispid) {
    switch (dispid) {
        case TRN_ERROR:
        case TRN_VERSION:
        case TRN_INIT:
        case TRN_IS_BUSY:
        case TRN_EDT_TO_TEXT:
            return false;
        // Any other listed dispid takes the handle; the lookup keeps 0 and numbers past the list
        // from answering true.
        default:
            return trn_method(dispid) != nullptr;
    }
}

InfoBlock info_block_read(const void* bytes) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    InfoBlock block;
    block.count = le_get16(p);
    for (int i = 0; i < kInfoBlockEntries; ++i) {
        // Entry 0 starts at byte 2 and entry 31 at byte 188, so the last value read ends at byte
        // 193.
        const unsigned char* e = p + info_block_size(i);
        block.entries[i] = {le_get16(e), le_get16(e + 2), le_get16(e + 4)};
    }
    return block;
}

void info_block_write(const InfoBlock& block, void* bytes) {
    auto* p = static_cast<unsigned char*>(bytes);
    le_put16(p, block.count);
    for (int i = 0; i < kInfoBlockEntries; ++i) {
        unsigned char* e = p + info_block_size(i);
        le_put16(e, block.entries[i].code);
        le_put16(e + 2, block.entries[i].first);
        le_put16(e + 4, block.entries[i].last);
    }
}
