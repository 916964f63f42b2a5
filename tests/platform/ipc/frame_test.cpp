#include "platform/ipc/frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/status.h"

namespace {

// Hands the stream to the decoder `piece` bytes at a time, fed or received
// in place into the decoder's own buffer, and takes frames copied or read
// in place.
std::vector<Frame> decode_in_pieces(const std::string& stream, size_t piece, bool inPlace) {
    FrameDecoder decoder;
    std::vector<Frame> got;
    for (size_t at = 0; at < stream.size();) {
        size_t n = std::min(piece, stream.size() - at);
        if (inPlace) {
            size_t room = 0;
            char* to = decoder.Space(decoder.Wanted(), &room);
            EXPECT_GE(room, decoder.Wanted());
            n = std::min(n, room);
            std::memcpy(to, stream.data() + at, n);
            decoder.Commit(n);
        } else {
            decoder.Feed(stream.data() + at, n);
        }
        at += n;
        if (inPlace) {
            FrameView v;
            while (decoder.Next(&v) == 1)
                got.push_back(Frame{v.kind, v.id, std::string(v.body)});
        } else {
            Frame f;
            while (decoder.Next(&f) == 1)
                got.push_back(f);
        }
    }
    EXPECT_EQ(decoder.Pending(), 0u);
    return got;
}

TEST(FrameTest, FramesArriveWholeWhateverTheCuts) {
    // Frames larger than the buffer kept, between smaller ones, so that
    // bytes left over move to the front and the buffer grows and shrinks.
    const Frame frames[] = {{FRAME_CALL, 7, "body"},
                            {FRAME_REPLY, 0xFFFFFFFF, ""},
                            {FRAME_POST, 1, std::string(70000, 'x')},
                            {FRAME_SEND, 2, std::string(FrameDecoder::kKeptBytes + 3, 'y')},
                            {FRAME_CALL, 3, "after"},
                            {FRAME_REPLY, 4, std::string(5000, 'z')}};
    std::string stream;
    for (const Frame& f : frames)
        stream += frame_encode(f);
    for (bool inPlace : {false, true})
        for (size_t piece : {size_t(1), size_t(3), size_t(4096), size_t(65537), stream.size()}) {
            const std::vector<Frame> got = decode_in_pieces(stream, piece, inPlace);
            ASSERT_EQ(got.size(), std::size(frames)) << piece << " " << inPlace;
            for (size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i].kind, frames[i].kind);
                EXPECT_EQ(got[i].id, frames[i].id);
                EXPECT_EQ(got[i].body, frames[i].body) << i << " " << piece << " " << inPlace;
            }
        }
}

TEST(FrameTest, LargeFramesEndOnTheBoundaryTheKernelCopiesFastTo) {
    // A frame's end, once its size has arrived, lies on a 64-byte boundary
    // whatever the first read took; the first read never takes more than asked.
    const Frame big{FRAME_REPLY, 9, std::string(65536 + 20, 'b')};
    const std::string stream = frame_encode(big) + frame_encode(Frame{FRAME_CALL, 1, "next"});
    for (size_t first : {size_t(4), size_t(100), size_t(4096)}) {
        FrameDecoder decoder;
        size_t at = 0;
        FrameView v;
        for (size_t cut = first; decoder.Next(&v) == 0; cut = stream.size()) {
            size_t room = 0;
            char* to = decoder.Space(decoder.Wanted(), &room);
            if (at == 0) {
                EXPECT_LE(room, decoder.Wanted() + 64);
            }
            const size_t n = std::min({cut, room, stream.size() - at});
            std::memcpy(to, stream.data() + at, n);
            decoder.Commit(n);
            at += n;
        }
        EXPECT_EQ(v.body, big.body);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(v.body.data() + v.body.size()) % 64, 0u) << first;
    }
}

TEST(FrameTest, BytesLeftInPlaceMakeTheSameBody) {
    // Runs from the threshold up stay where they are; the pieces in order
    // are the body a writer copying every run makes.
    const std::string big(WireWriter::kInPlaceFrom, 'b'), bigger(70000, 'c');
    const std::string small(WireWriter::kInPlaceFrom - 1, 's');
    const std::vector<std::vector<std::string_view>> cases = {
        {}, {""}, {small}, {big}, {big, bigger}, {"a", big, small, bigger, ""},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        WireWriter copied, inPlace;
        for (WireWriter* w : {&copied, &inPlace})
            w->U8(9);
        for (std::string_view run : cases[c]) {
            copied.Bytes(run);
            inPlace.BytesInPlace(run);
            copied.U16(0x1234);
            inPlace.U16(0x1234);
        }
        EXPECT_EQ(inPlace.Join(), copied.Out()) << c;
        std::vector<std::string_view> pieces;
        inPlace.Pieces(&pieces);
        size_t kept = 0;
        for (std::string_view p : pieces)
            for (std::string_view run : cases[c])
                kept += run.size() >= WireWriter::kInPlaceFrom && p.data() == run.data();
        size_t large = 0;
        for (std::string_view run : cases[c])
            large += run.size() >= WireWriter::kInPlaceFrom;
        EXPECT_EQ(kept, large) << c;
        // Emptied, it writes a new body in the same memory.
        inPlace.Clear();
        inPlace.U8(1);
        EXPECT_EQ(inPlace.Join(), std::string(1, '\1')) << c;
    }
}

TEST(FrameTest, SizesOutsideTheBoundsBreakTheStream) {
    const std::string cases[] = {
        std::string("\x04\x00\x00\x00\x01\x00\x00\x00", 8),  // shorter than kind and id
        std::string("\x01\x00\x40\x00", 4),                  // 4 MB + 1
        std::string("\xFF\xFF\xFF\xFF", 4),
    };
    for (const std::string& c : cases) {
        FrameDecoder decoder;
        decoder.Feed(c.data(), c.size());
        Frame f;
        EXPECT_EQ(decoder.Next(&f), ST_FILE_FORMAT);
        // Broken for good: a valid frame after it is not taken.
        const std::string good = frame_encode(Frame{FRAME_CALL, 1, ""});
        decoder.Feed(good.data(), good.size());
        EXPECT_EQ(decoder.Next(&f), ST_FILE_FORMAT);
    }
}

TEST(FrameTest, ReadersStopAtTheEnd) {
    WireWriter w;
    w.U8(1);
    w.U16(0x1234);
    w.U64(0x1122334455667788ull);
    w.Bytes("abc");
    WireReader r(w.Out());
    EXPECT_EQ(r.U8(), 1);
    EXPECT_EQ(r.U16(), 0x1234);
    EXPECT_EQ(r.U64(), 0x1122334455667788ull);
    EXPECT_EQ(r.Bytes(), "abc");
    EXPECT_TRUE(r.Done());
    EXPECT_EQ(r.U32(), 0u);
    EXPECT_FALSE(r.Ok());

    WireWriter big;
    big.Bytes("abcdef");
    WireReader limited(big.Out());
    EXPECT_EQ(limited.Bytes(5), "");
    EXPECT_FALSE(limited.Ok());
    const std::string lying(
        "\x10\x00\x00\x00"
        "ab",
        6);  // claims 16 bytes, has 2
    WireReader cut(lying);
    EXPECT_EQ(cut.Bytes(), "");
    EXPECT_FALSE(cut.Ok());
}

}  // namespace
