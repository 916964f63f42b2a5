/*
 * Serves registry calls from in-memory trees, one per root, that mirror files in the profile's
 * registry folder. Each call takes g_mutex, turns its handle into a root index and a path of
 * names, and walks that path from the root. Reading calls first let load() refresh the tree if the
 * file was replaced. Changing calls pass a lambda to change(), which takes the file lock, reloads,
 * edits and saves. The helpers expect g_mutex to be held already, and a node pointer is good only
 * until the next load or edit of its tree.
 */
#include "platform/reg/registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <iterator>
#include <mutex>

#include "platform/fs/safe_save.h"
#include "platform/ipc/desktop.h"
#include "platform/reg/hive.h"
#include "platform/status.h"

namespace {

// A root's file and the tree last read from it, with the identity of the
// file it came from: a writer replaces the file, so a new identity means
// the tree must be read again.
struct Root {
    explicit Root(const char* f) : file(f) {}
    const char* file;
    RegNode tree;
    // While this is false the tree must not be used: it was not read yet, failed to parse, or
    // holds a change that was not saved.
    bool loaded = false;
    // Means something only while loaded is true; all zero then stands for a root whose file does
    // not exist.
    struct stat identity {};
};

// What a handle stands for. It keeps a path, not a node pointer, because a reload replaces the
// nodes. So a handle whose key was deleted starts working again if a key is created at the same
// path.
struct OpenKey {
    int root = 0;
    std::vector<std::string> names;
    REGSAM sam = KEY_ALL_ACCESS;
};

std::mutex g_mutex;  // guards everything below
// The order must match the HKEY constants, since resolve() uses the handle's offset from
// 0x80000000 as the index here.
Root g_roots[3] = {Root("classes.reg"), Root("user.reg"), Root("machine.reg")};
std::map<uintptr_t, OpenKey> g_keys;
// Starts at 1, so a null handle is not found, and only grows, so a closed handle's number is not
// given to a later key.
uintptr_t g_next_key = 1;

// The inode alone is not enough: a file system may give a deleted file's inode number to its
// replacement. Size and modification time to the nanosecond tell the two apart.
bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Copies out what the handle stands for. The three root handles need no table entry: 0x80000001
// becomes root 1, user.reg, with no names and full access. Other values must be in g_keys.
LONG resolve(HKEY h, OpenKey* out) {
    const uintptr_t v = reinterpret_cast<uintptr_t>(h);
    if (v >= 0x80000000 && v <= 0x80000002) {
        *out = OpenKey{static_cast<int>(v - 0x80000000), {}, KEY_ALL_ACCESS};
        return ERROR_SUCCESS;
    }
    auto it = g_keys.find(v);
    if (it == g_keys.end())
        return ERROR_INVALID_HANDLE;
    *out = it->second;
    return ERROR_SUCCESS;
}

// An unusable folder must fail here, because load() takes a missing file for an empty root.
LONG registry_dir(std::string* dir) {
    if (profile_dir(dir) != ST_OK)
        return ERROR_PATH_NOT_FOUND;
    *dir += "/registry";
    return private_dir(*dir) == ST_OK ? ERROR_SUCCESS : ERROR_PATH_NOT_FOUND;
}

// Brings the root's tree up to date with its file.
LONG load(Root& root, const std::string& dir) {
    const std::string path = dir + "/" + root.file;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            return ERROR_BADDB;
        // No file yet means an empty root, not an error. The zero identity matches no real file,
        // so one that appears later is read.
        root.tree = RegNode();
        root.identity = {};
        root.loaded = true;
        return ERROR_SUCCESS;
    }
    struct stat st;
    // Asking the open descriptor, not the path, ties the identity to the very bytes read below,
    // even if a writer renames a new file into place meanwhile.
    LONG e = fstat(fd, &st) == 0 ? ERROR_SUCCESS : ERROR_BADDB;
    if (e == ERROR_SUCCESS && !(root.loaded && same_file(st, root.identity))) {
        // Cleared before the tree is touched, so a failure part way makes the next call read the
        // file again.
        root.loaded = false;
        std::string text;
        if (static_cast<size_t>(st.st_size) > kRegMaxFile)
            e = ERROR_BADDB;
        else
            text.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        // read() may return fewer bytes than asked, so it is repeated until the size from fstat is
        // reached. An interrupted read adds nothing and is tried again.
        while (e == ERROR_SUCCESS && got < text.size()) {
            const ssize_t n = read(fd, text.data() + got, text.size() - got);
            // End of file before the size fstat gave: the file was cut under us
            // (errno may hold an old EINTR then, so only n < 0 reads it).
            if (n == 0 || (n < 0 && errno != EINTR))
                e = ERROR_BADDB;
            got += n > 0 ? static_cast<size_t>(n) : 0;
        }
        if (e == ERROR_SUCCESS && reg_parse(text, &root.tree) != ST_OK)
            e = ERROR_BADDB;
        root.loaded = e == ERROR_SUCCESS;
        root.identity = st;
    }
    close(fd);
    return e;
}

// Walks down one name at a time. Children are keyed by folded name, so each name is folded before
// the search. An empty path gives the root itself, and a missing step gives null.
RegNode* find(RegNode& root, const std::vector<std::string>& names) {
    RegNode* node = &root;
    for (const std::string& name : names) {
        auto it = node->children.find(reg_fold(name));
        if (it == node->children.end())
            return nullptr;
        node = &it->second;
    }
    return node;
}

// The current tree of the key's root, for reading.
LONG read_root(const OpenKey& key, RegNode** tree) {
    std::string dir;
    LONG e = registry_dir(&dir);
    if (e == ERROR_SUCCESS)
        e = load(g_roots[key.root], dir);
    *tree = &g_roots[key.root].tree;
    return e;
}

// The key's node, or ERROR_KEY_DELETED when another handle deleted it.
LONG key_node(const OpenKey& key, REGSAM need, RegNode** node) {
    // Every bit of `need` must be in the mask: KEY_WRITE (0x20006) lacks KEY_QUERY_VALUE (0x0001),
    // so a query through such a handle is refused before the file is read.
    if ((key.sam & need) != need)
        return ERROR_ACCESS_DENIED;
    RegNode* tree;
    LONG e = read_root(key, &tree);
    if (e != ERROR_SUCCESS)
        return e;
    *node = find(*tree, key.names);
    return *node != nullptr ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

// A null name becomes the empty one, which stands for the default value or, as a subkey path, for
// the handle's own key.
std::string value_name(const char* name) {
    return name != nullptr ? std::string(name) : std::string();
}

// The handle's key and its node, which must allow `need`.
LONG lookup(HKEY h, REGSAM need, OpenKey* key, RegNode** node) {
    LONG e = resolve(h, key);
    return e == ERROR_SUCCESS ? key_node(*key, need, node) : e;
}

// The first steps of opening a subkey: the parent's key, its node and the
// subkey's names.
LONG open_subkey(HKEY h, const char* sub, PHKEY out, OpenKey* key, std::vector<std::string>* names,
                 RegNode** node) {
    if (out == nullptr || !reg_split(value_name(sub), names))
        return ERROR_INVALID_PARAMETER;
    // A `need` of 0 passes with whatever mask the handle has, so this checks only that the parent
    // still exists.
    return lookup(h, 0, key, node);
}

// Changes the key's root under the root's file lock: `edit` works on the
// freshly read tree and says whether it changed it; a changed tree is saved.
// When the save fails the tree is read again next time.
LONG change(const OpenKey& key, const std::function<LONG(RegNode& root, bool* changed)>& edit) {
    // Runs with g_mutex held, also while waiting for another process's file lock. `edit` must not
    // call the public functions, which would lock g_mutex a second time.
    std::string dir;
    LONG e = registry_dir(&dir);
    if (e != ERROR_SUCCESS)
        return e;
    Root& root = g_roots[key.root];
    const std::string path = dir + "/" + root.file;
    // The lock sits on a separate file because saving replaces the root's file: a lock on that one
    // would stay with the old inode and not stop a writer that opens the new one.
    const int lock = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0)
        return ERROR_WRITE_FAULT;
    while (flock(lock, LOCK_EX) != 0)
        if (errno != EINTR) {
            close(lock);
            return ERROR_WRITE_FAULT;
        }
    bool changed = false;
    // Must come after the lock is taken. A tree loaded earlier could lack another process's
    // change, and saving it would drop that change.
    e = load(root, dir);
    if (e == ERROR_SUCCESS)
        e = edit(root.tree, &changed);
    if (changed) {
        const std::string text = reg_format(root.tree);
        const int st = safe_save(path, [&](std::FILE* f) {
            return std::fwrite(text.data(), 1, text.size(), f) == text.size() ? ST_OK
                                                                              : ST_FILE_WRITE;
        });
        // Still under the lock, so the identity noted is that of the file just saved and the next
        // call need not parse it again. If the save or the stat fails, the tree is marked for
        // reading again.
        root.loaded = st == ST_OK && stat(path.c_str(), &root.identity) == 0;
        if (st != ST_OK && e == ERROR_SUCCESS)
            e = ERROR_WRITE_FAULT;
    }
    // Closing the descriptor releases the lock, so it comes after the save and the stat.
    close(lock);
    return e;
}

HKEY new_handle(const OpenKey& key) {
    const uintptr_t id = g_next_key++;
    g_keys[id] = key;
    return reinterpret_cast<HKEY>(id);
}

LONG copy_name(const std::string& name, char* out, LPDWORD cch) {
    if (out == nullptr || cch == nullptr)
        return ERROR_INVALID_PARAMETER;
    // The buffer needs room for the NUL, but the length given back leaves it out: a name of 4
    // characters needs 5 and reports 4.
    if (name.size() + 1 > *cch)
        return ERROR_MORE_DATA;
    std::memcpy(out, name.c_str(), name.size() + 1);
    *cch = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

// Type and size are set before the buffer is checked, so a caller told ERROR_MORE_DATA knows what
// to allocate. For a 3-byte value and a 2-byte buffer, *cb becomes 3 and data is untouched. With
// both data and cb null, only the type is given.
LONG copy_data(const RegValue& v, LPDWORD type, LPBYTE data, LPDWORD cb) {
    if (data != nullptr && cb == nullptr)
        return ERROR_INVALID_PARAMETER;
    if (type != nullptr)
        *type = v.type;
    if (cb == nullptr)
        return ERROR_SUCCESS;
    const DWORD have = *cb;
    *cb = static_cast<DWORD>(v.data.size());
    if (data == nullptr)
        return ERROR_SUCCESS;
    if (have < v.data.size())
        return ERROR_MORE_DATA;
    std::memcpy(data, v.data.data(), v.data.size());
    return ERROR_SUCCESS;
}

}  // namespace

LONG RegOpenKeyEx(HKEY hKey, const char* lpSubKey, DWORD, REGSAM samDesired, PHKEY phkResult) {
    std::lock_guard<std::mutex> guard(g_mutex);
    OpenKey key;
    std::vector<std::string> names;
    RegNode* node = nullptr;
    LONG e = open_subkey(hKey, lpSubKey, phkResult, &key, &names, &node);
    if (e != ERROR_SUCCESS)
        return e;
    if (find(*node, names) == nullptr)
        return ERROR_FILE_NOT_FOUND;
    // The new handle's path is the parent's plus the subkey's: {A, B} opened with C gives {A, B,
    // C}. Its mask is the one asked for, not the parent's.
    key.names.insert(key.names.end(), names.begin(), names.end());
    key.sam = samDesired;
    *phkResult = new_handle(key);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY hKey, const char* lpSubKey, DWORD, char*, DWORD, REGSAM samDesired,
                    LPSECURITY_ATTRIBUTES, PHKEY phkResult, LPDWORD lpdwDisposition) {
    std::lock_guard<std::mutex> guard(g_mutex);
    OpenKey key;
    std::vector<std::string> names;
    RegNode* node = nullptr;
    LONG e = open_subkey(hKey, lpSubKey, phkResult, &key, &names, &node);
    if (e != ERROR_SUCCESS)
        return e;
    DWORD disposition = REG_OPENED_EXISTING_KEY;
    if (find(*node, names) == nullptr) {
        // Checked only when something is missing, so a handle without this right can still open an
        // existing key here.
        if ((key.sam & KEY_CREATE_SUB_KEY) == 0)
            return ERROR_ACCESS_DENIED;
        e = change(key, [&](RegNode& root, bool* changed) {
            // The search starts again from the root because change() may have reloaded the tree,
            // which leaves `node` dangling.
            RegNode* at = find(root, key.names);
            if (at == nullptr)
                return ERROR_KEY_DELETED;
            for (const std::string& name : names) {
                // Existing steps are kept with their spelling and only missing ones are added. If
                // another process created the whole path since the check above, nothing is added,
                // the disposition stays REG_OPENED_EXISTING_KEY and no file is written.
                auto [it, added] = at->children.try_emplace(reg_fold(name));
                if (added) {
                    it->second.name = name;
                    disposition = REG_CREATED_NEW_KEY;
                    *changed = true;
                }
                at = &it->second;
            }
            return ERROR_SUCCESS;
        });
        if (e != ERROR_SUCCESS)
            return e;
    }
    key.names.insert(key.names.end(), names.begin(), names.end());
    key.sam = samDesired;
    *phkResult = new_handle(key);
    if (lpdwDisposition != nullptr)
        *lpdwDisposition = disposition;
    return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY hKey, const char* lpValueName, LPDWORD, LPDWORD lpType, LPBYTE lpData,
                     LPDWORD lpcbData) {
    std::lock_guard<std::mutex> guard(g_mutex);
    OpenKey key;
    RegNode* node = nullptr;
    LONG e = lookup(hKey, KEY_QUERY_VALUE, &key, &node);
    if (e != ERROR_SUCCESS)
        return e;
    const RegValue* v = reg_find_value(*node, value_name(lpValueName));
    return v != nullptr ? copy_data(*v, lpType, lpData, lpcbData) : ERROR_FILE_NOT_FOUND;
}

LONG RegSetValueEx(HKEY hKey, const char* lpValueName, DWORD, DWORD dwType, const BYTE* lpData,
                   DWORD cbData) {
    std::lock_guard<std::mutex> guard(g_mutex);
    if (lpData == nullptr && cbData != 0)
        return ERROR_INVALID_PARAMETER;
    std::string data(reinterpret_cast<const char*>(lpData), lpData != nullptr ? cbData : 0);
    // Cuts at the first NUL and adds one back: both "AB" without a NUL and "AB", NUL, "CD" are
    // stored as the three bytes 41 42 00. This comes before the validity check, which therefore
    // sees the bytes to be stored.
    if (dwType == REG_SZ)
        data = data.substr(0, data.find('\0')) + '\0';
    const std::string name = value_name(lpValueName);
    OpenKey key;
    LONG e = resolve(hKey, &key);
    if (e != ERROR_SUCCESS)
        return e;
    if (!reg_value_valid(dwType, data) || name.size() > kRegMaxValueName)
        return ERROR_INVALID_PARAMETER;
    if ((key.sam & KEY_SET_VALUE) == 0)
        return ERROR_ACCESS_DENIED;
    return change(key, [&](RegNode& root, bool* changed) {
        RegNode* node = find(root, key.names);
        if (node == nullptr)
            return ERROR_KEY_DELETED;
        RegValue* v = reg_find_value(*node, name);
        // A new value starts with type 0, which is none of the REG_ types, so adding one counts as
        // a change even when its data is empty. Setting an existing value to what it already holds
        // saves nothing.
        if (v == nullptr)
            v = &node->values.emplace_back(RegValue{name, 0, {}});
        *changed = v->type != dwType || v->data != data;
        v->type = dwType;
        v->data = data;
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteValue(HKEY hKey, const char* lpValueName) {
    std::lock_guard<std::mutex> guard(g_mutex);
    OpenKey key;
    LONG e = resolve(hKey, &key);
    if (e != ERROR_SUCCESS)
        return e;
    if ((key.sam & KEY_SET_VALUE) == 0)
        return ERROR_ACCESS_DENIED;
    return change(key, [&](RegNode& root, bool* changed) {
        RegNode* node = find(root, key.names);
        if (node == nullptr)
            return ERROR_KEY_DELETED;
        RegValue* v = reg_find_value(*node, value_name(lpValueName));
        if (v == nullptr)
            return ERROR_FILE_NOT_FOUND;
        // Turns the pointer into an index for erase. Later values move down by one, so a caller
        // deleting while it enumerates must ask for the same index again.
        node->values.erase(node->values.begin() + (v - node->values.data()));
        *changed = true;
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteKey(HKEY hKey, const char* lpSubKey) {
    std::lock_guard<std::mutex> guard(g_mutex);
    OpenKey key;
    std::vector<std::string> names;
    if (!reg_split(value_name(lpSubKey), &names))
        return ERROR_INVALID_PARAMETER;
    LONG e = resolve(hKey, &key);
    if (e != ERROR_SUCCESS)
        return e;
    key.names.insert(key.names.end(), names.begin(), names.end());
    // No names at all means the root itself, which has no parent to be erased from.
    if (key.names.empty())
        return ERROR_ACCESS_DENIED;
    return change(key, [&](RegNode& root, bool* changed) {
        // The last name is left off to reach the parent, since the key is erased from its parent's
        // children: for {A, B, C} this finds B, and C is looked up there.
        RegNode* parent = find(root, {key.names.begin(), key.names.end() - 1});
        auto it = parent != nullptr ? parent->children.find(reg_fold(key.names.back()))
                                    : std::map<std::string, RegNode>::iterator();
        // The null test must come first: without a parent, `it` is a placeholder that may not be
        // compared.
        if (parent == nullptr || it == parent->children.end())
            return ERROR_FILE_NOT_FOUND;
        if (!it->second.children.empty())
            return ERROR_ACCESS_DENIED;
        parent->children.erase(it);
        *changed = true;
        return ERROR_SUCCESS;
    });
}

LONG RegEnumKeyEx(HKEY hKey, DWORD dwIndex, char* lpName, LPDWORD lpcchName, LPDWORD, char* lpClass,
                  LPDWORD lpcchClass, FILETIME* lpftLastWriteTime) {
    std::lock_guard<std::mutex> guard(g_mutex);
    OpenKey key;
    RegNode* node = nullptr;
    LONG e = lookup(hKey, KEY_ENUMERATE_SUB_KEYS, &key, &node);
    if (e != ERROR_SUCCESS)
        return e;
    if (dwIndex >= node->children.size())
        return ERROR_NO_MORE_ITEMS;
    // The map has no access by index, so this steps from the first child. An index names a
    // position, not a key: adding or deleting subkeys between calls shifts it.
    e = copy_name(std::next(node->children.begin(), dwIndex)->second.name, lpName, lpcchName);
    if (e == ERROR_SUCCESS && lpClass != nullptr && lpcchClass != nullptr)
        e = copy_name("", lpClass, lpcchClass);
    if (lpftLastWriteTime != nullptr)
        *lpftLastWriteTime = FILETIME();
    return e;
}

LONG RegEnumValue(HKEY hKey, DWORD dwIndex, char* lpValueName, LPDWORD lpcchValueName, LPDWORD,
                  LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData) {
    std::lock_guard<std::mutex> guard(g_mutex);
    OpenKey key;
    RegNode* node = nullptr;
    LONG e = lookup(hKey, KEY_QUERY_VALUE, &key, &node);
    if (e != ERROR_SUCCESS)
        return e;
    if (dwIndex >= node->values.size())
        return ERROR_NO_MORE_ITEMS;
    // The values are kept in a sequence, so the index is direct and follows insertion order,
    // unlike the sorted subkeys.
    const RegValue& v = node->values[dwIndex];
    e = copy_name(v.name, lpValueName, lpcchValueName);
    return e == ERROR_SUCCESS ? copy_data(v, lpType, lpData, lpcbData) : e;
}

LONG RegCloseKey(HKEY hKey) {
    std::lock_guard<std::mutex> guard(g_mutex);
    OpenKey key;
    LONG e = resolve(hKey, &key);
    // A root handle also resolves but has no entry in g_keys, so closing it succeeds, erases
    // nothing and leaves it usable.
    if (e == ERROR_SUCCESS)
        g_keys.erase(reinterpret_cast<uintptr_t>(hKey));
    return e;
}
