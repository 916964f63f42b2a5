/*
 * Runs the registry calls against a real store in a temporary directory, from typed values and
 * paths to a damaged file and writers in several processes. The fixture points SUITE_DESKTOP at
 * that directory before a test starts, and create, set_sz and get_sz wrap the common calls. A
 * handle from create belongs to the test, which closes it. Writes pass through the store, so a
 * test can look at them through another handle, another process or the file itself.
 */
#include "platform/reg/registry.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

// Each test gets its own desktop, and with it its own profile and registry.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        setenv("SUITE_DESKTOP", dir_.path().c_str(), 1);
        unsetenv("SUITE_PROFILE");
    }
    void TearDown() override { unsetenv("SUITE_DESKTOP"); }

    std::string hive(const char* file) const { return dir_.path() + "/profile/registry/" + file; }

    static HKEY create(HKEY root, const char* path, DWORD* disposition = nullptr) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyEx(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                 nullptr, &key, disposition),
                  ERROR_SUCCESS);
        return key;
    }
    static LONG set_sz(HKEY key, const char* name, const char* text) {
        // The + 1 passes the NUL as part of the data: "1" is set as 2 bytes.
        return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                             static_cast<DWORD>(std::strlen(text) + 1));
    }
    // A missing value, another type, an error and a string over 300 bytes all give the same marker
    // text, so a test that needs the error code must call RegQueryValueEx itself.
    static std::string get_sz(HKEY key, const char* name) {
        char buf[300] = {};
        DWORD size = sizeof buf, type = 0;
        if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buf), &size) !=
                ERROR_SUCCESS ||
            type != REG_SZ)
            return "<none>";
        // size went in as the capacity and came back as the bytes stored, NUL included: for "xyz"
        // it is 4, and 3 characters are kept.
        return std::string(buf, size - 1);
    }

    TempDir dir_;
};

TEST_F(RegistryTest, TypedValuesComeBackAsSet) {
    HKEY key = create(HKEY_CURRENT_USER, "Software\\Zenk\\CompaVerbant/je\\Settings");
    const DWORD number = 0x12345678;
    // The zero, newline and percent bytes would be lost or misread if the store put raw data into
    // its lines of text.
    const BYTE blob[] = {0, 1, 0xFF, '\n', '%'};
    ASSERT_EQ(RegSetValueEx(key, "Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(key, "Blob", 0, REG_BINARY, blob, sizeof blob), ERROR_SUCCESS);
    ASSERT_EQ(set_sz(key, "Folder", "C:\\表示\\ソフト"), ERROR_SUCCESS);
    // A null name and an empty name mean the same value, the key's default: it is set through one
    // and read through the other.
    ASSERT_EQ(set_sz(key, nullptr, "default"), ERROR_SUCCESS);

    DWORD got = 0, size = 4, type = 0;
    EXPECT_EQ(RegQueryValueEx(key, "count", nullptr, &type, reinterpret_cast<BYTE*>(&got), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(got, number);
    BYTE back[8] = {};
    // size is both input and output, so it is set again before the next read; here it still holds
    // 4 from the DWORD.
    size = sizeof back;
    EXPECT_EQ(RegQueryValueEx(key, "Blob", nullptr, &type, back, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back), size),
              std::string(reinterpret_cast<const char*>(blob), sizeof blob));
    EXPECT_EQ(get_sz(key, "Folder"), "C:\\表示\\ソフト");
    EXPECT_EQ(get_sz(key, ""), "default");
    RegCloseKey(key);

    // Another handle by a path spelled in other letter case sees the same key.
    HKEY again = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\zenk\\compaverbant/JE\\settings", 0,
                           KEY_READ, &again),
              ERROR_SUCCESS);
    EXPECT_EQ(get_sz(again, "Folder"), "C:\\表示\\ソフト");
    RegCloseKey(again);
}

TEST_F(RegistryTest, ReadsNeverWriteBeyondTheCallersCapacity) {
    HKEY key = create(HKEY_CURRENT_USER, "Software\\Capacity");
    ASSERT_EQ(set_sz(key, "Text", "abcdef"), ERROR_SUCCESS);  // 7 bytes with the NUL
    // 6 bytes would hold the letters but not the NUL, so that read fails as a whole and writes no
    // partial text.
    const struct {
        DWORD capacity;
        LONG result;
    } cases[] = {{0, ERROR_MORE_DATA}, {6, ERROR_MORE_DATA}, {7, ERROR_SUCCESS}};
    for (const auto& c : cases) {
        // Exactly the capacity on the heap (the sanitizers see a byte past
        // it), then a guard whose bytes must stay.
        std::vector<BYTE> buffer(c.capacity + 8, '-');
        DWORD size = c.capacity;
        EXPECT_EQ(RegQueryValueEx(key, "Text", nullptr, nullptr, buffer.data(), &size), c.result)
            << c.capacity;
        // The size needed is reported on failure too, so a caller can allocate 7 bytes and ask
        // again.
        EXPECT_EQ(size, 7u) << c.capacity;
        EXPECT_EQ(std::string(buffer.begin() + c.capacity, buffer.end()), std::string(8, '-'))
            << c.capacity;
        if (c.result == ERROR_SUCCESS)
            EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 7), std::string("abcdef", 7));
        else
            EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + c.capacity),
                      std::string(c.capacity, '-'));
    }
    RegCloseKey(key);
}

TEST_F(RegistryTest, SizesAndShortBuffers) {
    HKEY key = create(HKEY_CURRENT_USER, "Software\\Sizes");
    ASSERT_EQ(set_sz(key, "Text", "abcdef"), ERROR_SUCCESS);
    // A string set without its NUL is stored with one.
    ASSERT_EQ(RegSetValueEx(key, "Bare", 0, REG_SZ, reinterpret_cast<const BYTE*>("xyz"), 3),
              ERROR_SUCCESS);
    EXPECT_EQ(get_sz(key, "Bare"), "xyz");

    DWORD size = 0;
    // A null buffer asks for the size alone and succeeds, unlike a real buffer with capacity 0,
    // which gives ERROR_MORE_DATA.
    EXPECT_EQ(RegQueryValueEx(key, "Text", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 7u);
    char small[4] = {'-', '-', '-', '-'};
    size = sizeof small;
    EXPECT_EQ(RegQueryValueEx(key, "Text", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(std::string(small, 4), "----");
    EXPECT_EQ(RegQueryValueEx(key, "Missing", nullptr, nullptr, nullptr, &size),
              ERROR_FILE_NOT_FOUND);

    const DWORD two = 2;
    // A DWORD of 2 bytes is refused for its size; the next call is refused for its type, 7, though
    // it passes 4 whole bytes.
    EXPECT_EQ(RegSetValueEx(key, "Short", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&two), 2),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValueEx(key, "Odd", 0, 7, reinterpret_cast<const BYTE*>(&two), 4),
              ERROR_INVALID_PARAMETER);
    RegCloseKey(key);
}

TEST_F(RegistryTest, KeyPaths) {
    DWORD disposition = 0;
    HKEY key = create(HKEY_LOCAL_MACHINE, "A\\B/C\\表", &disposition);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
    // This path is in lower case with a trailing backslash and must open the key made above, not
    // make another.
    RegCloseKey(create(HKEY_LOCAL_MACHINE, "a\\b/c\\表\\", &disposition));
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    RegCloseKey(key);

    // '/' is part of a name; the trail byte 0x5C of 表 is no separator.
    struct Case {
        const char* path;
        LONG expected;
    } cases[] = {
        {"A\\B/C\\表", ERROR_SUCCESS},
        {"A\\B/C", ERROR_SUCCESS},
        {"A\\B", ERROR_FILE_NOT_FOUND},
        {"A\\B/C\\\x95", ERROR_FILE_NOT_FOUND},
        {"\\A", ERROR_INVALID_PARAMETER},
        {"A\\\\B/C", ERROR_INVALID_PARAMETER},
        {"", ERROR_SUCCESS},
    };
    // A split at each 0x5C byte would have turned 表 into a key named by its lead byte 0x95, so the
    // path ending in that lone byte must find nothing. B is absent too, as the key is named B/C;
    // the empty path opens the root itself.
    for (const Case& c : cases) {
        HKEY opened = nullptr;
        EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, c.path, 0, KEY_READ, &opened), c.expected)
            << c.path;
        if (opened != nullptr)
            RegCloseKey(opened);
    }
    const std::string tooLong(256, 'x');
    HKEY opened = nullptr;
    EXPECT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, tooLong.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &opened, nullptr),
              ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryTest, Enumeration) {
    HKEY key = create(HKEY_CLASSES_ROOT, "Root");
    for (const char* name : {"beta", "Alpha", "gamma"})
        RegCloseKey(create(key, name));
    ASSERT_EQ(set_sz(key, "second", "2"), ERROR_SUCCESS);
    ASSERT_EQ(set_sz(key, "first", "1"), ERROR_SUCCESS);

    std::string keys;
    char name[16];
    DWORD length = sizeof name;
    // length is the capacity going in and the name's length without its NUL coming out, so the
    // loop step must reset it: after beta it is 4, too small for gamma.
    for (DWORD i = 0;
         RegEnumKeyEx(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
         ++i, length = sizeof name)
        keys += std::string(name, length) + ",";
    // Keys come in name order although beta was made first; the values below come in the order
    // they were set.
    EXPECT_EQ(keys, "Alpha,beta,gamma,");
    length = 3;
    EXPECT_EQ(RegEnumKeyEx(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr),
              ERROR_MORE_DATA);

    std::string values;
    char data[8];
    DWORD size = sizeof data, type = 0;
    length = sizeof name;
    for (DWORD i = 0; RegEnumValue(key, i, name, &length, nullptr, &type,
                                   reinterpret_cast<BYTE*>(data), &size) == ERROR_SUCCESS;
         ++i, length = sizeof name, size = sizeof data)
        values += std::string(name, length) + "=" + data + ",";
    EXPECT_EQ(values, "second=2,first=1,");
    length = sizeof name;
    EXPECT_EQ(RegEnumValue(key, 2, name, &length, nullptr, nullptr, nullptr, nullptr),
              ERROR_NO_MORE_ITEMS);
    RegCloseKey(key);
}

TEST_F(RegistryTest, HandlesAccessAndDeletion) {
    RegCloseKey(create(HKEY_CURRENT_USER, "Doc\\Inner"));
    HKEY reader = nullptr;
    // This handle is opened before the key goes, so that the later checks see what a handle to a
    // deleted key answers.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Doc", 0, KEY_READ, &reader), ERROR_SUCCESS);
    // The access asked for at opening decides. Deletion through this handle is denied too, and not
    // answered with "not found", although no value x exists.
    EXPECT_EQ(set_sz(reader, "x", "y"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValue(reader, "x"), ERROR_ACCESS_DENIED);

    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Doc"), ERROR_ACCESS_DENIED);  // has a subkey
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, ""), ERROR_ACCESS_DENIED);     // a root
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Doc\\Missing"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Doc\\Inner"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Doc"), ERROR_SUCCESS);

    DWORD size = 0;
    // The handle stays open after its key is deleted and still has to be closed. No key is opened
    // between that close and the checks after it, so the old handle cannot stand for a new one.
    EXPECT_EQ(RegQueryValueEx(reader, "x", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(reader), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(reader), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegQueryValueEx(reader, "x", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);

    HKEY key = create(HKEY_CURRENT_USER, "Values");
    ASSERT_EQ(set_sz(key, "gone", "1"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(key, "GONE"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(key, "gone"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(RegistryTest, DamagedFileIsRefusedAndKept) {
    HKEY key = create(HKEY_CURRENT_USER, "Software");
    ASSERT_EQ(set_sz(key, "a", "1"), ERROR_SUCCESS);
    // The header and the key line are well formed; the value line has type 9, which is none of the
    // string, binary and DWORD types.
    const std::string damaged = "suite-registry 1\nK Software\nV a 9 00\n";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the next read. The open key must notice the change and not answer from memory.
    std::ofstream(hive("user.reg"), std::ios::binary | std::ios::trunc) << damaged;

    EXPECT_EQ(get_sz(key, "a"), "<none>");
    // A write has to save the tree, and saving one that could not be read would replace what is
    // left of the file.
    EXPECT_EQ(set_sz(key, "b", "2"), ERROR_BADDB);
    std::stringstream kept;
    kept << std::ifstream(hive("user.reg"), std::ios::binary).rdbuf();
    EXPECT_EQ(kept.str(), damaged);
    // The other roots are untouched by the damage.
    RegCloseKey(create(HKEY_LOCAL_MACHINE, "Software"));
    RegCloseKey(key);
}

// Writers in several processes at once: every write of each survives, and a
// reader sees what another process wrote.
TEST_F(RegistryTest, ProcessesWritingAtOnceKeepEveryWrite) {
    // Each writer uses names of its own, so a save built on an old copy of the tree shows as a
    // missing value among the 120.
    constexpr int kWriters = 3, kValues = 40;
    pid_t children[kWriters];
    for (int w = 0; w < kWriters; ++w) {
        children[w] = fork();
        ASSERT_GE(children[w], 0);
        if (children[w] == 0) {
            HKEY key = create(HKEY_CURRENT_USER, "Shared");
            // A failed EXPECT in create is recorded only in the child's memory; the exit status is
            // what tells the parent.
            bool ok = key != nullptr;
            for (int i = 0; i < kValues; ++i) {
                const DWORD v = static_cast<DWORD>(w * 1000 + i);
                const std::string name = "w" + std::to_string(w) + "-" + std::to_string(i);
                ok = ok && RegSetValueEx(key, name.c_str(), 0, REG_DWORD,
                                         reinterpret_cast<const BYTE*>(&v), 4) == ERROR_SUCCESS;
            }
            // _exit leaves at once: the child must not go on forking in the loop, run the
            // fixture's teardown or flush output buffers copied from the parent.
            _exit(ok ? 0 : 1);
        }
    }
    // The writers must be done before the reading starts, or a value not yet written would count
    // as lost.
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Shared", 0, KEY_READ, &key), ERROR_SUCCESS);
    for (int w = 0; w < kWriters; ++w)
        for (int i = 0; i < kValues; ++i) {
            DWORD v = 0, size = 4;
            const std::string name = "w" + std::to_string(w) + "-" + std::to_string(i);
            ASSERT_EQ(RegQueryValueEx(key, name.c_str(), nullptr, nullptr,
                                      reinterpret_cast<BYTE*>(&v), &size),
                      ERROR_SUCCESS)
                << name;
            EXPECT_EQ(v, static_cast<DWORD>(w * 1000 + i));
        }
    RegCloseKey(key);
}

}  // namespace
