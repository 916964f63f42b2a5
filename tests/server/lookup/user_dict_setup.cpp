/*
 * Creates a dictionary file, opens it, then registers entries through the writable handle.
 */
#include "user_dict_setup.h"

#include "server/entrycomp/entrycomp.h"
#include "server/udic/udf.h"
#include "server/udset/udset.h"

int open_user_dictionary(const std::string& path, const std::string& lines) {
    ent_key_set_case_mode(0);
    // A nonzero status skips the later steps and is returned; 0 means all three succeeded.
    int st = uds_create(path.c_str());
    if (st == 0) st = uds_open_writable(path.c_str(), 0, false, 1);
    if (st == 0) st = udf_register_lines(uds_writable_handle(), lines.c_str());
    return st;
}

void close_user_dictionaries() { uds_close_all(); }
