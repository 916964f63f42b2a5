/*
 * Turns frames into bytes and back, and builds and reads the fields of their bodies. FrameDecoder
 * keeps received bytes between start_ and end_ of one buffer: Space makes room behind them, Commit
 * counts them in and Next cuts whole frames off the front. WireWriter gathers a body as its own
 * bytes plus views of large runs; WireReader takes one apart and stays failed after the first bad
 * read.
 */
#include "platform/ipc/frame.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/bytes.h"
#include "platform/copy.h"
#include "platform/status.h"

std::string frame_encode(const Frame& frame) {
    std::string out;
    out.reserve(9 + frame.body.size());
    // An empty body gives size 5, the least that Next accepts.
    le_append32(out, static_cast<uint32_t>(5 + frame.body.size()));
    out.push_back(static_cast<char>(frame.kind));
    le_append32(out, frame.id);
    out += frame.body;
    return out;
}

// Runs at the start of Space and Next, not when a frame is taken, because the view just handed out
// still points into the buffer.
void FrameDecoder::Reclaim() {
    if (start_ == end_) {
        start_ = end_ = 0;
        if (capacity_ > kKeptBytes) {
            buffer_.reset();  // a large frame's memory goes back
            capacity_ = 0;
        }
    }
}

char* FrameDecoder::Space(size_t want, size_t* room) {
    Reclaim();
    const size_t large = LargeFrameSize();
    // Place can put the start up to 63 bytes in, and `want` bytes must still fit behind what is
    // pending.
    if (large != 0)
        want += kAlign;  // room to place it
    if (capacity_ - end_ < want) {
        const size_t pending = end_ - start_;
        if (start_ > 0 && capacity_ - pending >= want) {
            std::memmove(buffer_.get(), buffer_.get() + start_, pending);
        } else {
            // At least doubling keeps repeated growth from copying the same bytes over and over.
            // With 4000 pending, 5000 wanted and a capacity of 4096, the new one is 9000.
            const size_t capacity = std::max(pending + want, 2 * capacity_);
            std::unique_ptr<char[]> grown(new (std::nothrow) char[capacity]);
            if (grown == nullptr)
                return nullptr;
            if (pending > 0)
                std::memcpy(grown.get(), buffer_.get() + start_, pending);
            buffer_ = std::move(grown);
            capacity_ = capacity;
        }
        start_ = 0;
        end_ = pending;
    }
    if (large != 0)
        Place(large);
    // Before a frame's size is known no more than asked is read, so that a
    // large frame can still be placed before most of it arrives.
    *room = Pending() < 4 ? std::min(want, capacity_ - end_) : capacity_ - end_;
    return buffer_.get() + end_;
}

size_t FrameDecoder::LargeFrameSize() const {
    if (Pending() < 4)
        return 0;
    const size_t size = le_get32(buffer_.get() + start_);
    // A frame already whole gains nothing from being moved, and a size out of range is left for
    // Next to refuse.
    return size >= kAlignFrom && size <= kFrameMaxSize && 4 + size > Pending() ? size : 0;
}

void FrameDecoder::Place(size_t size) {
    const auto end = reinterpret_cast<uintptr_t>(buffer_.get()) + 4 + size;
    // The smallest start that puts the frame's end on a boundary: a remainder of 10 gives 54, and
    // a remainder of 0 gives 64, which the outer modulo turns into 0.
    const size_t at = (kAlign - end % kAlign) % kAlign;
    if (at == start_)
        return;
    const size_t pending = Pending();
    std::memmove(buffer_.get() + at, buffer_.get() + start_, pending);
    start_ = at;
    end_ = at + pending;
}

size_t FrameDecoder::Wanted() const {
    constexpr size_t kLeast = 4096;
    if (Pending() < 4)
        return kLeast;
    // Capped because Next may not have refused the size yet. With a size of 10000 and 1000 bytes
    // pending, 9004 are wanted.
    const size_t size = std::min<size_t>(le_get32(buffer_.get() + start_), kFrameMaxSize);
    return std::max(kLeast, 4 + size > Pending() ? 4 + size - Pending() : 0);
}

void FrameDecoder::Feed(const void* data, size_t size) {
    size_t room = 0;
    char* to = Space(size, &room);
    if (to == nullptr) {
        // The bytes are lost, so whatever follows could no longer be cut at the right places.
        broken_ = true;
        return;
    }
    if (size > 0)
        std::memcpy(to, data, size);
    Commit(size);
}

bool FrameDecoder::Ready() const {
    if (broken_)
        return true;
    if (Pending() < 4)
        return false;
    const uint32_t size = le_get32(buffer_.get() + start_);
    // A bad size counts as ready so that the caller goes on to Next and gets the error. Testing it
    // first also keeps 4 + size from overflowing.
    return size < 5 || size > kFrameMaxSize || Pending() >= 4 + size;
}

int FrameDecoder::Next(FrameView* out) {
    Reclaim();
    if (broken_)
        return ST_FILE_FORMAT;
    if (Pending() < 4)
        return 0;
    const char* p = buffer_.get() + start_;
    const uint32_t size = le_get32(p);
    if (size < 5 || size > kFrameMaxSize) {
        broken_ = true;
        return ST_FILE_FORMAT;
    }
    if (Pending() < 4 + size)
        return 0;
    out->kind = static_cast<uint8_t>(p[4]);
    out->id = le_get32(p + 5);
    out->body = std::string_view(p + 9, size - 5);
    start_ += 4 + size;
    return 1;
}

int FrameDecoder::Next(Frame* out) {
    FrameView view;
    const int got = Next(&view);
    if (got == 1) {
        out->kind = view.kind;
        out->id = view.id;
        assign_bytes(out->body, view.body);
    }
    return got;
}

void WireWriter::U16(uint32_t v) {
    le_append16(out_, v);
}
void WireWriter::U32(uint32_t v) {
    le_append32(out_, v);
}
void WireWriter::U64(uint64_t v) {
    le_append32(out_, static_cast<uint32_t>(v));
    le_append32(out_, static_cast<uint32_t>(v >> 32));
}
void WireWriter::Bytes(std::string_view s) {
    U32(static_cast<uint32_t>(s.size()));
    append_bytes(out_, s);
}
void WireWriter::BytesInPlace(std::string_view s) {
    if (s.size() < kInPlaceFrom)
        return Bytes(s);
    U32(static_cast<uint32_t>(s.size()));
    // Only the length went into out_; the offset after it marks where the run belongs, so later
    // fields follow it.
    runs_.push_back(Run{out_.size(), s});
}

// A U32, a 5000-byte run and a U8 leave 9 bytes in out_ with the run at 8, giving pieces of 8,
// 5000 and 1 bytes. An empty writer gives one empty piece.
void WireWriter::Pieces(std::vector<std::string_view>* pieces) const {
    pieces->clear();
    const std::string_view own = out_;
    size_t from = 0;
    for (const Run& run : runs_) {
        if (run.at > from)
            pieces->push_back(own.substr(from, run.at - from));
        pieces->push_back(run.bytes);
        from = run.at;
    }
    if (from < own.size() || pieces->empty())
        pieces->push_back(own.substr(from));
}

std::string WireWriter::Join() const {
    std::vector<std::string_view> pieces;
    Pieces(&pieces);
    size_t size = 0;
    for (std::string_view p : pieces)
        size += p.size();
    std::string body;
    body.reserve(size);
    for (std::string_view p : pieces)
        append_bytes(body, p);
    return body;
}

void WireWriter::Clear() {
    out_.clear();
    runs_.clear();
}

std::string_view WireReader::Raw(size_t n) {
    // A failed read consumes nothing and makes the later ones fail too, so a caller can read all
    // its fields and test Ok() once.
    if (!ok_ || in_.size() < n) {
        ok_ = false;
        return {};
    }
    std::string_view s = in_.substr(0, n);
    in_.remove_prefix(n);
    return s;
}
uint8_t WireReader::U8() {
    std::string_view s = Raw(1);
    return s.empty() ? 0 : static_cast<uint8_t>(s[0]);
}
uint16_t WireReader::U16() {
    std::string_view s = Raw(2);
    return s.empty() ? 0 : le_get16(s.data());
}
uint32_t WireReader::U32() {
    std::string_view s = Raw(4);
    return s.empty() ? 0 : le_get32(s.data());
}
uint64_t WireReader::U64() {
    // Read in its own statement, since the order of two calls within one expression is not fixed.
    const uint64_t low = U32();
    return low | static_cast<uint64_t>(U32()) << 32;
}
std::string_view WireReader::Bytes(size_t max) {
    const uint32_t n = U32();
    // A length of 0 also returns an empty view, so only Ok() tells it from a failure.
    if (n > max) {
        ok_ = false;
        return {};
    }
    return Raw(n);
}
