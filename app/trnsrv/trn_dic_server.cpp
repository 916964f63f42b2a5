/*
 * Passes the dictionary tools' requests on to a Transrv held by reference, which must outlive this
 * object. The getters share one path: fetch lends the client a temporary buffer, and a status of 0
 * or more turns the reported bytes into the caller's string, while a negative one leaves that
 * string as it was. Views are copied into strings first, since the client takes NUL-terminated
 * text.
 */
#include "app/trnsrv/trn_dic_server.h"

#include <cstring>
#include <vector>

#include "app/trnsrv/transrv.h"
#include "platform/status.h"

namespace {

// Runs a getter with a buffer of `room` bytes and keeps what it reported.
template <class F>
int fetch(long room, std::string& out, F call) {
    std::vector<char> buffer(static_cast<size_t>(room));
    long length = room;
    const long st = call(&length, buffer.data());
    // The clamp keeps the copy inside the buffer: a reported 50,000 with room for 48,000 copies
    // 48,000 bytes, and a negative length copies none. Copying by length keeps NULs inside an
    // image.
    if (st >= 0)
        out.assign(buffer.data(), static_cast<size_t>(std::max(0L, std::min(length, room))));
    return static_cast<int>(st);
}

}  // namespace

int CTrnDicServer::GetDictCode(std::string& text) {
    return fetch(kDicCodeBuffer, text,
                 [&](long* len, char* buf) { return trn_.GetDictCode(len, buf); });
}

int CTrnDicServer::ReferDict(std::string_view headword, std::string& image) {
    const std::string word(headword);
    return fetch(kDicServerBuffer, image,
                 [&](long* len, char* buf) { return trn_.ReferDict(word.c_str(), len, buf); });
}

int CTrnDicServer::GetDict(std::string_view headword, std::string& image) {
    const std::string word(headword);
    return fetch(kDicServerBuffer, image,
                 [&](long* len, char* buf) { return trn_.GetDict(word.c_str(), len, buf); });
}

int CTrnDicServer::SetDict(std::string_view headword, std::string_view image) {
    // Exactly 48,000 bytes still fit; 48,001 are refused before the client is called.
    if (image.size() > static_cast<size_t>(kDicServerBuffer))
        return ST_BAD_ARG;
    std::vector<char> buffer(kDicServerBuffer, '\0');  // sent whole, zeros after the image
    std::memcpy(buffer.data(), image.data(), image.size());
    long stored = 0;
    return static_cast<int>(
        trn_.SetDict(std::string(headword).c_str(), kDicServerBuffer, buffer.data(), &stored));
}

int CTrnDicServer::DelDict(std::string_view headword) {
    return static_cast<int>(trn_.DelDict(std::string(headword).c_str()));
}

int CTrnDicServer::GetConjList(std::string_view posName, std::string_view word,
                               std::string& texts) {
    const std::string pos(posName), w(word);
    return fetch(kDicServerBuffer, texts, [&](long* len, char* buf) {
        return trn_.GetConjList(pos.c_str(), w.c_str(), len, buf);
    });
}
