#include "platform/ipc/frame.h"

#include "platform/bytes.h"
#include "platform/status.h"

std::string frame_encode(const Frame& frame) {
    std::string out;
    out.reserve(9 + frame.body.size());
    le_append32(out, static_cast<uint32_t>(5 + frame.body.size()));
    out.push_back(static_cast<char>(frame.kind));
    le_append32(out, frame.id);
    out += frame.body;
    return out;
}

int FrameDecoder::Next(Frame* out) {
    if (broken_)
        return ST_FILE_FORMAT;
    if (Pending() < 4)
        return 0;
    const uint32_t size = le_get32(buffer_.data() + start_);
    if (size < 5 || size > kFrameMaxSize) {
        broken_ = true;
        return ST_FILE_FORMAT;
    }
    if (Pending() < 4 + size)
        return 0;
    const char* p = buffer_.data() + start_ + 4;
    out->kind = static_cast<uint8_t>(p[0]);
    out->id = le_get32(p + 1);
    out->body.assign(p + 5, size - 5);
    start_ += 4 + size;
    if (start_ == buffer_.size()) {
        if (buffer_.capacity() > 65536)
            std::string().swap(buffer_);  // a large frame's memory goes back
        else
            buffer_.clear();
        start_ = 0;
    } else if (start_ > 65536 && start_ * 2 > buffer_.size()) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    return 1;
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
    out_.append(s);
}

std::string_view WireReader::Raw(size_t n) {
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
    const uint64_t low = U32();
    return low | static_cast<uint64_t>(U32()) << 32;
}
std::string_view WireReader::Bytes(size_t max) {
    const uint32_t n = U32();
    if (n > max) {
        ok_ = false;
        return {};
    }
    return Raw(n);
}
