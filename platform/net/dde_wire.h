// What a DDE conversation carries over the desktop's sockets, inside
// FRAME_DDE (client to server) and FRAME_DDE_REPLY (the answer, echoing the
// frame's id). Decoding checks every field: a name or item over
// kDdeMaxName bytes, data over kDdeMaxData bytes, an unknown operation or
// bytes left over fail, and the connection that sent them is closed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr size_t kDdeMaxName = 255;
constexpr size_t kDdeMaxData = 1u << 20;

enum DdeOp : uint8_t {
    DDE_OP_CONNECT = 1,  // name: the service, item: the topic
    DDE_OP_REQUEST = 2,  // item, format
    DDE_OP_POKE = 3,     // item, format, data
    DDE_OP_EXECUTE = 4,  // data
};

struct DdeCall {
    uint8_t op = 0;
    std::string name;
    std::string item;
    uint32_t format = 0;
    std::string data;
};

struct DdeAnswer {
    bool ok = false;
    uint32_t format = 0;
    std::string data;
};

std::string dde_encode_call(const DdeCall& call);
bool dde_decode_call(std::string_view body, DdeCall* call);
std::string dde_encode_answer(const DdeAnswer& answer);
bool dde_decode_answer(std::string_view body, DdeAnswer* answer);
