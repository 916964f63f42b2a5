// Frames: the one unit that travels over the desktop's sockets.
//
// On the wire a frame is a 32-bit little-endian size, then `size` bytes: a
// kind byte, a 32-bit id (a call's or sent message's number, echoed by its
// answer) and the body. A size below 5 or above kFrameMaxSize is refused, so
// a peer can neither make a reader allocate without bound nor leave it
// waiting on a frame that never ends. The body is read with WireReader,
// whose every read checks what is left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

constexpr uint32_t kFrameMaxSize = 4u << 20;

enum FrameKind : uint8_t {
    FRAME_CALL = 1,        // an automation call (platform/ole)
    FRAME_REPLY = 2,       // its answer
    FRAME_POST = 3,        // a posted window message (platform/win)
    FRAME_SEND = 4,        // a sent window message
    FRAME_SEND_REPLY = 5,  // its result
    FRAME_DDE = 6,         // a DDE conversation's connect or transaction (platform/net)
    FRAME_DDE_REPLY = 7,   // its answer
};

struct Frame {
    uint8_t kind = 0;
    uint32_t id = 0;
    std::string body;
};

// The frame's bytes as they go on the wire.
std::string frame_encode(const Frame& frame);

// A frame read in place: its body is a view of the decoder's buffer, valid
// until the decoder is used again.
struct FrameView {
    uint8_t kind = 0;
    uint32_t id = 0;
    std::string_view body;
};

// Cuts frames out of a byte stream. Feed what arrived (or receive it straight
// into Space and Commit it), then take frames until Next gives 0. The buffer
// is kept from frame to frame, so a connection's steady traffic allocates
// nothing; one that held a frame larger than kKeptBytes is given back once
// that frame has been taken.
class FrameDecoder {
public:
    static constexpr size_t kKeptBytes = 128 * 1024;

    FrameDecoder() = default;
    FrameDecoder(const FrameDecoder&) = delete;
    FrameDecoder& operator=(const FrameDecoder&) = delete;

    void Feed(const void* data, size_t size);
    // Room for at least `want` bytes after those received (*room gets how
    // much there is); Commit(n) adds the first n of them. Null when out of
    // memory.
    char* Space(size_t want, size_t* room);
    void Commit(size_t n) { end_ += n; }
    // 1 with the next frame in *out; 0 when it has not arrived whole;
    // ST_FILE_FORMAT when the stream is malformed (it stays so).
    int Next(Frame* out);
    int Next(FrameView* out);
    // Bytes received but not yet taken.
    size_t Pending() const { return end_ - start_; }
    // Whether Next would give a frame, or fail, without more bytes.
    bool Ready() const;
    // How much to receive next: the rest of the frame under way, or a few
    // KB when its size has not arrived (or is small).
    size_t Wanted() const;

private:
    // Forgets the frames taken: the bytes left move to the front, and a
    // buffer grown past kKeptBytes goes back when nothing is left in it.
    void Reclaim();
    // A large frame whose size has arrived but not all of its bytes is
    // placed so that it ends on a kAlign boundary: the kernel keeps a large
    // message's bytes in pages filled up to its end, and copies them many
    // times slower into memory a few bytes past that alignment.
    static constexpr size_t kAlignFrom = 16 * 1024;
    static constexpr size_t kAlign = 64;
    // The size of such a frame, or 0.
    size_t LargeFrameSize() const;
    void Place(size_t size);

    std::unique_ptr<char[]> buffer_;
    size_t capacity_ = 0;
    size_t start_ = 0;  // the first byte not yet taken
    size_t end_ = 0;    // one past the last byte received
    bool broken_ = false;
};

// Builds a body field by field. A large run of bytes given to BytesInPlace
// is not copied: the body is then the writer's own bytes with views of such
// runs between them (Pieces), written to a socket as they lie; the runs must
// stay unchanged until then.
class WireWriter {
public:
    void U8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void U16(uint32_t v);
    void U32(uint32_t v);
    void U64(uint64_t v);
    // A 32-bit length, then the bytes.
    void Bytes(std::string_view s);
    // The same, a run of kInPlaceFrom bytes or more left where it is.
    void BytesInPlace(std::string_view s);
    // The writer's own bytes: the whole body unless runs were left in place.
    std::string& Out() { return out_; }
    // The body's pieces in order (views of the writer and of the runs),
    // valid while neither changes.
    void Pieces(std::vector<std::string_view>* pieces) const;
    // The body in one string.
    std::string Join() const;
    // Empties the writer; its memory is kept for the next body.
    void Clear();

    static constexpr size_t kInPlaceFrom = 4096;

private:
    struct Run {
        size_t at;  // where in out_ it belongs
        std::string_view bytes;
    };
    std::string out_;
    std::vector<Run> runs_;
};

// Reads a body field by field. A read past the end fails, leaves the value
// zero or empty, and makes Ok() false for good.
class WireReader {
public:
    explicit WireReader(std::string_view in) : in_(in) {}
    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    uint64_t U64();
    // A 32-bit length, then that many bytes (at most `max`).
    std::string_view Bytes(size_t max = kFrameMaxSize);
    // Exactly `n` raw bytes.
    std::string_view Raw(size_t n);
    bool Ok() const { return ok_; }
    // True when everything was read and nothing failed.
    bool Done() const { return ok_ && in_.empty(); }

private:
    std::string_view in_;
    bool ok_ = true;
};
