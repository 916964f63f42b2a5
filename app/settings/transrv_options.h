// The translation-server client as the settings store's server: the mode
// string, the dictionary list and the kind of a dictionary file go through
// Transrv, whose failures come back as statuses.
#pragma once

#include "app/settings/targets.h"

class Transrv;

class TransrvOptions : public OptionsServer {
public:
    explicit TransrvOptions(Transrv& client) : client_(client) {}
    int SetMode(const std::string& mode) override;
    int SetDictName(const std::string& list, int apply) override;
    int GetDicKind(const std::string& path) override;

private:
    Transrv& client_;
};
