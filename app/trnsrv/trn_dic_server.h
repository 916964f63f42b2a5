// The dictionary tools' server calls (DicServer) sent through the
// application's translation-server client: entries, forms and the code text
// come back in the program's 48,000-byte server buffer (the code text in
// 65,536 bytes), statuses as the server gave them.
#pragma once

#include "dictools/dicedit/dic_server.h"

class Transrv;

constexpr long kDicServerBuffer = 48000;
constexpr long kDicCodeBuffer = 65536;

class CTrnDicServer : public DicServer {
public:
    explicit CTrnDicServer(Transrv& trn) : trn_(trn) {}

    int GetDictCode(std::string& text) override;
    int ReferDict(std::string_view headword, std::string& image) override;
    int GetDict(std::string_view headword, std::string& image) override;
    int SetDict(std::string_view headword, std::string_view image) override;
    int DelDict(std::string_view headword) override;
    int GetConjList(std::string_view posName, std::string_view word, std::string& texts) override;

private:
    Transrv& trn_;
};
