/*
 * Passes each call on to the Transrv client, handing strings over as C strings and returning its
 * result as an int status.
 */
#include "app/settings/transrv_options.h"

#include "app/trnsrv/transrv.h"

int TransrvOptions::SetMode(const std::string& mode) {
    return static_cast<int>(client_.SetMode(mode.c_str()));
}

int TransrvOptions::SetDictName(const std::string& list, int apply) {
    return static_cast<int>(client_.SetDictName(list.c_str(), apply));
}

int TransrvOptions::GetDicKind(const std::string& path) {
    return static_cast<int>(client_.GetDicKind(path.c_str()));
}
