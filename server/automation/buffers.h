// The client's text buffers (BSTRs used as byte buffers) as the methods see
// them: their bytes, their room, and the fixed-size blocks they carry.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/ole/oleauto.h"
#include "server/slots/slots.h"
#include "server/trnproto/trnproto.h"

// The buffer's bytes, null for a missing one.
inline char* text_of(BSTR* buffer) {
    return buffer != nullptr ? reinterpret_cast<char*>(*buffer) : nullptr;
}
// The room a text may fill: the string's length in characters, counted as bytes.
inline uint32_t room_of(BSTR* buffer) {
    return buffer != nullptr ? SysStringLen(*buffer) : 0;
}
// The whole buffer, for the fixed-size blocks.
inline uint32_t bytes_of(BSTR* buffer) {
    return buffer != nullptr ? SysStringByteLen(*buffer) : 0;
}
inline SlotText slot_text(BSTR* buffer) {
    return SlotText{text_of(buffer), room_of(buffer)};
}
// An InfoBlock argument's 200 bytes; null when the buffer is shorter.
inline unsigned char* info_of(BSTR* buffer) {
    return bytes_of(buffer) >= kInfoBlockBytes ? reinterpret_cast<unsigned char*>(*buffer)
                                               : nullptr;
}
// The room a caller offers in *length, never more than its string holds;
// false for a missing length or buffer.
inline bool clamp_room(int32_t* length, BSTR* buffer) {
    if (length == nullptr || text_of(buffer) == nullptr)
        return false;
    *length = int32_t(std::min<int64_t>(*length, room_of(buffer)));
    return true;
}
// True when the text a buffer brings in ends inside it.
inline bool terminated(BSTR* buffer) {
    return text_of(buffer) != nullptr && std::memchr(*buffer, 0, bytes_of(buffer)) != nullptr;
}
