/*
 * Checks the byte format that carries a method call to a server and its answer back, along with
 * the text form of class ids. Calls and replies are encoded, decoded and compared by field;
 * damaged calls are mostly made by editing an encoded one, and must be refused. No server runs
 * here: strings go straight from encoder to decoder.
 */
#include "platform/ole/wire.h"

#include <gtest/gtest.h>

#include "platform/ole/oleauto.h"

namespace {

TEST(WireTest, CallsAndRepliesRoundTrip) {
    WireCall call;
    call.dispid = 63;
    call.vtRet = VT_I4;
    // The 70000 bytes here and the 65536 in the reply exceed 16 bits: a length cut to 16 bits
    // would come out as 4464 and 0.
    call.args = {{VT_BSTR, 0, "C:\\表示", false},
                 {VT_I4, -5, "", false},
                 {VT_I4 | VT_BYREF, 7, "", false},
                 {VT_BSTR | VT_BYREF, 0, std::string("\0\1\2\3", 4), false},
                 {VT_BSTR | VT_BYREF, 0, "", true},
                 // Large buffers with fields after them.
                 {VT_BSTR | VT_BYREF, 0, std::string(70000, 'L'), false},
                 {VT_I2, 12, "", false},
                 {VT_BSTR, 0, std::string(5000, 'M'), false}};
    WireCall back;
    ASSERT_TRUE(wire_decode_call(wire_encode_call(call), &back));
    EXPECT_EQ(back.dispid, 63);
    ASSERT_EQ(back.args.size(), 8u);
    EXPECT_EQ(back.args[0].bytes, "C:\\表示");
    EXPECT_EQ(back.args[1].number, -5);
    EXPECT_EQ(back.args[3].bytes, std::string("\0\1\2\3", 4));
    // A null buffer has the same empty bytes as an empty one, so only the flag tells them apart.
    EXPECT_TRUE(back.args[4].null);
    EXPECT_EQ(back.args[5].bytes, call.args[5].bytes);
    EXPECT_EQ(back.args[6].number, 12);
    EXPECT_EQ(back.args[7].bytes, call.args[7].bytes);

    WireReply reply;
    reply.hr = DISP_E_TYPEMISMATCH;
    reply.result = {VT_BSTR, 0, "abc", false};
    reply.outs = {{VT_I2 | VT_BYREF, 3, "", false},
                  {VT_BSTR | VT_BYREF, 0, std::string(65536, 'R'), false},
                  {VT_I4 | VT_BYREF, 4, "", false}};
    WireReply r;
    ASSERT_TRUE(wire_decode_reply(wire_encode_reply(reply), &r));
    EXPECT_EQ(r.hr, DISP_E_TYPEMISMATCH);
    EXPECT_EQ(r.result.bytes, "abc");
    ASSERT_EQ(r.outs.size(), 3u);
    EXPECT_EQ(r.outs[0].number, 3);
    EXPECT_EQ(r.outs[1].bytes, reply.outs[1].bytes);
    EXPECT_EQ(r.outs[2].number, 4);
}

TEST(WireTest, MalformedCallsAreRefused) {
    WireCall good;
    good.args = {{VT_BSTR | VT_BYREF, 0, "ab", false}};
    const std::string body = wire_encode_call(good);
    std::string oddBuffer = body;
    // The data loses one byte and the length drops from 2 to 1 with it, so the two still agree and
    // only the odd length is left to refuse.
    oddBuffer.back() = 'x';
    oddBuffer.pop_back();
    oddBuffer[oddBuffer.size() - 5] = 1;  // buffer length 1: odd
    std::string unknownType = body;
    // These offsets follow the encoded layout: byte 8 holds the argument count and byte 9 starts
    // the first type. A new header field would move both.
    unknownType[9] = 0x09;
    std::string tooMany = body;
    tooMany[8] = 33;
    const std::string cases[] = {
        "", body.substr(0, body.size() - 1), body + "x", oddBuffer, unknownType, tooMany,
    };
    for (const std::string& c : cases) {
        WireCall call;
        EXPECT_FALSE(wire_decode_call(c, &call)) << c.size();
    }
}

TEST(WireTest, ClassIdsAsText) {
    CLSID id;
    ASSERT_EQ(CLSIDFromString("{4352D540-B3F9-11D2-906E-00A0247056F1}", &id), S_OK);
    EXPECT_EQ(id.Data1, 0x4352D540u);
    EXPECT_EQ(id.Data4[7], 0xF1);
    EXPECT_EQ(StringFromCLSID(id), "{4352D540-B3F9-11D2-906E-00A0247056F1}");
    // In turn: no braces, a digit short, x for a hyphen, and G, which is no hex digit.
    for (const char* bad :
         {"4352D540-B3F9-11D2-906E-00A0247056F1", "{4352D540-B3F9-11D2-906E-00A0247056F}",
          "{4352D540xB3F9-11D2-906E-00A0247056F1}", "{4352D540-B3F9-11D2-906E-00A0247056G1}"})
        EXPECT_EQ(CLSIDFromString(bad, &id), CO_E_CLASSSTRING) << bad;
}

}  // namespace
