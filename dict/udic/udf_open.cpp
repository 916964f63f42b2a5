// Opening and closing user-dictionary files, and the current dictionary.
#include <cstdio>
#include <cstring>
#include <string>

#include "dict/ixf/ixf.h"
#include "dict/udic/udf.h"
#include "dict/udic/udf_internal.h"
#include "platform/status.h"

namespace {

// Opens a data file with its key index, gives a newly created pair its top sentinel, and remembers
// which dictionary the engine is using. The remembered handle and name let a description be read
// through the handle already open; closing that handle clears them.
struct Current {
    int handle = -1;
    std::string name;  // path without extension
} g_current;

bool file_exists(const std::string& path) {
    // Existence is tested by opening, so a file that cannot be opened counts as absent.
    std::FILE* f = nullptr;
    if (ixf_fopen(0, path.c_str(), &f) != ST_OK)
        return false;
    ixf_fclose(f);
    return true;
}

std::string without_ext(const char* path) {
    std::string name;
    path_cut_ext(path, name);
    return name;
}

}  // namespace

int udf_open(int mode, const char* path) {
    if (path == nullptr)
        return ST_FILE_OPEN;
    const std::string name = without_ext(path);
    return udf_open_files(mode, UDF_FLAGS, (name + ".udc").c_str(), (name + ".key").c_str(),
                          UDF_BLOCK_SIZE, UDF_DIR_CAPACITY, UDF_KEY_CAPACITY, UDF_REF_CAPACITY,
                          UDF_KIND_USER);
}

int udf_open_files(int mode, uint32_t flags, const char* dataPath, const char* indexPath,
                   int blockSize, int dirCapacity, int keyCapacity, int refCapacity, char kind) {
    if (std::strlen(dataPath) >= UDF_PATH_MAX || std::strlen(indexPath) >= UDF_PATH_MAX)
        return ST_CAPACITY;
    // The two kinds of dictionary share the index and companion names: the
    // other kind's data file beside this one means the index is not ours.
    const bool learning = kind == UDF_KIND_LEARNING;
    if (file_exists(without_ext(dataPath) + (learning ? ".udc" : ".ldc")))
        return learning ? ST_LEARN_DICT : ST_USER_DICT;
    // These bits serve UDF_CREATE, and UDF_OPEN_OR_CREATE when there is no data file. The branches
    // below replace them rather than add to them.
    uint32_t open = flags | 0x8100;
    if (mode == UDF_READ_ONLY) {
        if (!file_exists(dataPath))
            return ST_FILE_OPEN;
        open = flags | IXF_READ_ONLY;
    } else if (mode == UDF_OPEN_OR_CREATE && file_exists(dataPath)) {
        open = flags | IXF_WRITE_THROUGH;
    } else if (mode != UDF_CREATE && mode != UDF_OPEN_OR_CREATE) {
        return ST_BAD_ARG;
    }
    const int handle = ixf_open(open, dataPath, indexPath, blockSize, ent_key_length,
                                ent_key_compare_stored, dirCapacity, keyCapacity, refCapacity);
    // Only a pair opened with IXF_CREATE goes on to receive the sentinel.
    if (handle < 0 || !(open & IXF_CREATE))
        return handle;
    char line[64];
    std::snprintf(line, sizeof line, "%s : %s", UDF_TOP, UDF_TOP);
    // Registering goes through the engine's shared state, so creating a dictionary discards any
    // entry still pending there. On failure the handle is closed, but the files are not removed
    // here.
    const int status = udf_register_line(handle, line);
    if (status != ST_OK) {
        ixf_close(handle);
        return status;
    }
    return handle;
}

int udf_close(int handle) {
    // Cleared before closing, so that udf_description_of cannot read through a closed handle.
    if (handle >= 0 && handle == g_current.handle)
        udf_set_current(-1, nullptr);
    return ixf_close(handle);
}

void udf_set_current(int handle, const char* path) {
    // A null path means no dictionary, whatever the handle. The previous handle is only forgotten,
    // not closed.
    g_current.handle = path != nullptr ? handle : -1;
    g_current.name = path != nullptr ? without_ext(path) : std::string();
}

int udf_description_of(const char* path, size_t size, char* out) {
    if (size > 0)
        out[0] = '\0';
    if (path == nullptr)
        return ST_FILE_OPEN;
    // Names are compared as plain strings, so another spelling of the same path takes the
    // read-only route below.
    if (g_current.handle >= 0 && without_ext(path) == g_current.name)
        return udf_read_description(g_current.handle, size, out);
    const int handle = udf_open(UDF_READ_ONLY, path);
    if (handle < 0)
        return handle;
    const int status = udf_read_description(handle, size, out);
    udf_close(handle);
    return status;
}
