// The desktop and the profile: the two private folders of a user's session.
//
// The desktop holds what the processes of one session share at run time:
// the running-object table, registered message names, window handles and
// each process's endpoints. SUITE_DESKTOP names it; without it the folder is
// "suite-desktop" in $XDG_RUNTIME_DIR, else /tmp/suite-desktop-<uid>.
//
// The profile holds what outlives a session: the registry. SUITE_PROFILE
// names it; without it, a set SUITE_DESKTOP gives "<desktop>/profile" (so a
// test that makes its own desktop never meets the user's registry), else
// $XDG_CONFIG_HOME/suite, else $HOME/.config/suite.
//
// Both are made on first use with mode 0700 and are refused (ST_FILE_OPEN)
// when they are not a folder of the process's user closed to everybody else,
// so another user can neither read them nor plant a folder for us to use.
#pragma once

#include <string>

// Linux paths of the two folders, made when missing. ST_OK or ST_FILE_OPEN.
int desktop_dir(std::string* out);
// The path desktop_dir gives, neither made nor checked: a key for what a
// caller keeps per desktop.
std::string desktop_path();
int profile_dir(std::string* out);

// Makes `path` (and missing parents) with mode 0700 and checks that it is a
// folder, not a link, owned by the process's user, with no access for group
// and others. ST_OK or ST_FILE_OPEN.
int private_dir(const std::string& path);
