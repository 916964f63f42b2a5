/*
 * Checks that the desktop and profile folders are taken from SUITE_DESKTOP and SUITE_PROFILE,
 * created with mode 0700, and refused when others could enter them or the path is a symbolic link
 * or relative. The tests change the environment of the whole process, so they must not run in
 * parallel threads.
 */
#include "platform/ipc/desktop.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/status.h"
#include "support/temp_dir.h"

namespace {

// If stat fails, the zeroed struct gives mode 0, which cannot pass for 0700.
mode_t mode_of(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

TEST(DesktopTest, FoldersAreMadePrivateWhereTheVariablesSay) {
    TempDir tmp;
    const std::string desktop = tmp.file("session/desk");
    setenv("SUITE_DESKTOP", desktop.c_str(), 1);
    unsetenv("SUITE_PROFILE");
    std::string dir;
    ASSERT_EQ(desktop_dir(&dir), ST_OK);
    EXPECT_EQ(dir, desktop);
    EXPECT_EQ(mode_of(dir), 0700u);
    // Without SUITE_PROFILE the profile folder lies under the desktop folder.
    ASSERT_EQ(profile_dir(&dir), ST_OK);
    EXPECT_EQ(dir, desktop + "/profile");

    setenv("SUITE_PROFILE", tmp.file("prof").c_str(), 1);
    ASSERT_EQ(profile_dir(&dir), ST_OK);
    EXPECT_EQ(dir, tmp.file("prof"));
    EXPECT_EQ(mode_of(dir), 0700u);
    unsetenv("SUITE_PROFILE");
    unsetenv("SUITE_DESKTOP");
}

TEST(DesktopTest, FoldersOthersCouldUseAreRefused) {
    TempDir tmp;
    ASSERT_EQ(mkdir(tmp.file("open").c_str(), 0755), 0);
    // The umask can take bits away from mkdir's mode; chmod sets exactly 0755.
    chmod(tmp.file("open").c_str(), 0755);
    ASSERT_EQ(symlink(tmp.path().c_str(), tmp.file("link").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", tmp.file("dangling").c_str()), 0);
    for (const char* name : {"open", "link", "dangling"})
        EXPECT_EQ(private_dir(tmp.file(name)), ST_FILE_OPEN) << name;
    EXPECT_EQ(private_dir("relative/path"), ST_FILE_OPEN);

    setenv("SUITE_DESKTOP", tmp.file("open").c_str(), 1);
    std::string dir = "x";
    EXPECT_EQ(desktop_dir(&dir), ST_FILE_OPEN);
    EXPECT_TRUE(dir.empty());
    unsetenv("SUITE_DESKTOP");
}

}  // namespace
