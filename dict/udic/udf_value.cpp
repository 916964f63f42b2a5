// Reserved entries: the version and the description of a dictionary are the
// equivalents of entries that the system registers itself.
#include <cstring>
#include <string>
#include <vector>

#include "dict/ixf/ixf.h"
#include "dict/udic/udf.h"
#include "dict/udic/udf_internal.h"
#include "platform/bytes.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

constexpr size_t kValueRoom = 1024;

// The registration line of a reserved entry: the value with every character
// that the line syntax would read as a delimiter escaped. Trail bytes of
// double-byte characters are copied as they are.
std::string value_line(const char* headword, const char* value) {
    std::string line = std::string(headword) + " : ";
    for (const char* p = value; *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (text_is_lead(c) && p[1] != '\0') {
            line += *p++;
            line += *p;
            continue;
        }
        if (std::strchr(":([,<{\\|", c) != nullptr)
            line += '\\';
        line += *p;
    }
    return line;
}

const char* skip_blank(const char* text) {
    return text[0] == ' ' ? text + 1 : text;
}

}  // namespace

int udf_read_value(int handle, const char* headword, size_t size, char* out) {
    if (size > 0)
        out[0] = '\0';
    if (handle < 0)
        return handle;
    std::vector<char> record;
    const int found = udf::read_by_key(handle, headword, record);
    if (found < 0)
        return found;
    if (found == 0)
        return ST_RESERVED_MISSING;
    // The pool string at the first sense's equivalent offset.
    const int length = static_cast<int>(record.size());
    const int body = le_get16(record.data());
    const int senses = le_get16(record.data() + 2), pool = le_get16(record.data() + 8);
    const int senseCount = static_cast<uint8_t>(record[10]),
              forms = static_cast<uint8_t>(record[13]);
    if (body == 0 || senseCount == 0 || forms == 0 || body > length - ENT_RECORD_HEAD ||
        senses + ENT_SENSE_SIZE > body || pool >= body)
        return ST_BAD_DATA_HEADER;
    const char* data = record.data() + ENT_RECORD_HEAD;
    const int at = pool + le_get16(data + senses + 18);
    if (at >= body || std::memchr(data + at, '\0', body - at) == nullptr)
        return ST_BAD_DATA_HEADER;
    // The line "headword : value" may leave the blank after the colon in
    // front of the equivalent; it is not part of the value.
    const char* value = skip_blank(data + at);
    if (std::strlen(value) + 1 >= size)
        return ST_CAPACITY;
    if (std::strcmp(value, headword) != 0)
        text_copy(out, size, value);
    return ST_OK;
}

int udf_write_value(int handle, const char* headword, const char* value) {
    if (handle < 0)
        return handle;
    char current[kValueRoom];
    int status = udf_read_value(handle, headword, sizeof current, current);
    if (status == ST_OK && std::strcmp(current, value) == 0)
        return ST_OK;
    if (status != ST_OK && status != ST_RESERVED_MISSING)
        return status;
    const bool existed = status == ST_OK;

    // Compile the new entry apart from the engine's state first: a value the
    // line syntax refuses, or one it would change, leaves the old entry.
    const std::string line = value_line(headword, value);
    if (line.size() + 1 >= static_cast<size_t>(UDF_LINE_MAX))
        return ST_CAPACITY;
    EntState fresh;
    const char* p = line.c_str();
    EntLine fields;
    status = ent_parse_line(fresh, p, fields, false);
    if (status == ST_SYNTAX)
        status = ST_ENTRY_FORMAT;
    if (status == ST_OK)
        status = ent_compile_entry(fresh, handle, fields, ENT_MODE_LINE);
    if (status != ST_OK)
        return status;
    const std::vector<EntForm>& forms = fresh.pending.forms;
    if (value[0] == ' ' || forms.empty() || forms.front().senses.empty() ||
        std::strcmp(skip_blank(forms.front().senses.front().stem.c_str()), value) != 0)
        return ST_BAD_ARG;

    std::vector<char> old;
    if (existed) {
        status = udf::read_by_key(handle, headword, old);
        if (status < 0)
            return status;
        status = udf_delete(handle, headword);
        if (status < 0)
            return status;
    }
    status = ent_flush_pending(fresh, handle);
    // When the old record cannot be put back either, the entry is gone.
    if (status != ST_OK && existed &&
        ent_store_record(handle, old.data(), static_cast<int>(old.size()), nullptr, 0) != ST_OK)
        return ST_RESERVED_MISSING;
    return status;
}

int udf_read_version(int handle, char* out) {
    return udf_read_value(handle, UDF_VERSION, UDF_VERSION_SIZE, out);
}

int udf_write_version(int handle, const char* text) {
    return udf_write_value(handle, UDF_VERSION, text);
}

int udf_read_description(int handle, size_t size, char* out) {
    return udf_read_value(handle, UDF_DESCRIPTION, size, out);
}
