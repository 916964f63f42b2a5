// The entries of the writable user dictionary: register, delete, read and
// walk in key order.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dict/entrycomp/entrycomp.h"
#include "dict/records/keycmp.h"
#include "dict/records/recstore.h"
#include "dict/udic/udf.h"
#include "dict/udset/udset.h"
#include "platform/status.h"
#include "server/dictsvc/dictsvc.h"

namespace {

// Key comparison is exact while an entry service runs.
class ExactKeys {
public:
    ExactKeys() : saved_(dic_case_mode()) { dic_set_case_mode(DIC_CASE_EXACT); }
    ~ExactKeys() { dic_set_case_mode(saved_); }
    ExactKeys(const ExactKeys&) = delete;
    ExactKeys& operator=(const ExactKeys&) = delete;

private:
    int saved_;
};

// The headword the walk of dsv_get_next continues behind.
std::string g_walkAfter;
bool g_walking = false;

bool reserved(const char* headword) {
    return std::strcmp(headword, UDF_TOP) == 0 || std::strcmp(headword, UDF_VERSION) == 0 ||
           std::strcmp(headword, UDF_DESCRIPTION) == 0;
}

// The entry text of the headword (its own record, not a key of one of its
// inflected forms): 1 found, 0 none, or a status.
int read_entry(int handle, const char* headword, std::string& text) {
    std::vector<char> buffer(DSV_WORK_SIZE);
    int st = udf_get_entry(handle, headword, buffer.size(), buffer.data());
    text = st > 0 ? buffer.data() : "";
    return st;
}

// Hands a text to a caller's buffer of *length bytes.
int give(const std::string& text, int32_t* length, char* out) {
    if (out == nullptr || *length <= 0)
        return ST_CAPACITY;
    out[0] = '\0';
    if (text.size() + 1 > size_t(*length))
        return ST_CAPACITY;
    std::memcpy(out, text.c_str(), text.size() + 1);
    *length = int32_t(text.size() + 1);
    return 0;
}

// Walks from the current key on to the next headword with an entry of its
// own, which is handed out.
int walk(int handle, bool first, char* headword, int32_t* length, char* out) {
    std::vector<char> buffer(DSV_WORK_SIZE);
    std::string text;
    for (;;) {
        int st = first ? udf_get_first(handle, headword, buffer.size(), buffer.data())
                       : udf_get_next(handle, headword, buffer.size(), buffer.data());
        first = false;
        if (st < 0)
            return st;
        if (st == 0) {
            g_walking = false;
            return ST_RESERVED_MISSING;
        }
        if (reserved(headword))
            continue;
        const std::string key = headword;
        // An inflected form's key gives its headword's record: passed over.
        st = read_entry(handle, key.c_str(), text);
        // Reading the entry moved the cursor back onto this key.
        if (st < 0)
            return st;
        if (st == 0)
            continue;
        g_walkAfter = key;
        g_walking = true;
        std::snprintf(headword, ENT_HEADWORD_MAX, "%s", key.c_str());
        return give(text, length, out);
    }
}

// The writable dictionary's handle into *handle for a service with a
// headword (in or out) and a length: 0, ST_BAD_ARG or ST_BAD_HANDLE.
int writable(const char* headword, const int32_t* length, int* handle) {
    if (headword == nullptr || length == nullptr)
        return ST_BAD_ARG;
    *handle = uds_writable_handle();
    return *handle < 0 ? ST_BAD_HANDLE : 0;
}

}  // namespace

int dsv_get_entry(const char* headword, int32_t* length, char* out) {
    int handle = -1;
    if (int st = writable(headword, length, &handle); st < 0)
        return st;
    ExactKeys exact;
    std::string text;
    int st = read_entry(handle, headword, text);
    if (st < 0)
        return st;
    if (st == 0) {
        if (out != nullptr && *length > 0)
            out[0] = '\0';
        return ST_RESERVED_MISSING;
    }
    return give(text, length, out);
}

int dsv_delete_entry(const char* headword) {
    const int handle = uds_writable_handle();
    int st = ST_BAD_HANDLE;
    if (headword == nullptr)
        st = ST_BAD_ARG;
    else if (handle >= 0) {
        ExactKeys exact;
        st = udf_delete(handle, headword);
        st = st < 0 ? st : st == 0 ? ST_RESERVED_MISSING : 0;
    }
    dic_clear_cache();
    return st;
}

int dsv_register_entry(const char* headword, const char* text, int32_t* value) {
    if (headword == nullptr || text == nullptr || value == nullptr)
        return ST_BAD_ARG;
    const int mode = *value;
    *value = -1;
    const size_t size = std::strlen(text);
    if (size >= size_t(DSV_ENTRY_TEXT_MAX))
        return ST_BAD_ARG;
    const int handle = uds_writable_handle();
    if (handle < 0)
        return ST_BAD_HANDLE;
    ExactKeys exact;
    std::string lines = text;
    if (!lines.empty() && lines.back() != '\n')
        lines += '\n';
    std::string old;
    int st = read_entry(handle, headword, old);
    if (st < 0)
        return st;
    if (mode == 0)
        lines += old;
    if (st > 0 && (st = udf_delete(handle, headword)) < 0)
        return st;
    st = udf_register_lines(handle, lines.c_str());
    if (st < 0) {
        *value = udf_progress().line;
        // The lines of the headword stored before the failing one go, and
        // its old entry stands again.
        udf_delete(handle, headword);
        if (!old.empty()) {
            const int again = udf_register_lines(handle, old.c_str());
            if (again < 0)
                st = again;
        }
    } else {
        *value = udf_progress().count;
    }
    dic_clear_cache();
    return st < 0 ? st : 0;
}

int dsv_get_first(char* headword, int32_t* length, char* out) {
    int handle = -1;
    if (int st = writable(headword, length, &handle); st < 0)
        return st;
    ExactKeys exact;
    return walk(handle, true, headword, length, out);
}

int dsv_get_next(char* headword, int32_t* length, char* out) {
    int handle = -1;
    if (int st = writable(headword, length, &handle); st < 0)
        return st;
    if (!g_walking)
        return ST_RESERVED_MISSING;
    ExactKeys exact;
    // Look-ups since the last call moved the dictionary's cursor: reading
    // the last entry's key puts it back (a deleted key leaves it just before
    // the key that follows).
    std::string text;
    int st = read_entry(handle, g_walkAfter.c_str(), text);
    if (st < 0)
        return st;
    return walk(handle, false, headword, length, out);
}
