// The desktop's copy of the clipboard, shared by the processes of a desktop:
// "<desktop>/clipboard" holds the formats of the last close that changed
// them, "<desktop>/clipboard.lock" is held while a process has it open.
// A registered format is stored by its name, since another process may
// number it differently. Internal to the clipboard.
#pragma once

#include <map>
#include <string>

#include "platform/win/types.h"

namespace clipstore {

using Formats = std::map<UINT, std::string>;

// The desktop's folder, or empty without a usable desktop.
std::string folder();
// Takes the lock in `dir`, waiting a little while another process has the
// clipboard open: its descriptor (closing it releases the lock), or -1.
int lock(const std::string& dir);
// The stored formats; empty when none are stored or the file is damaged
// or larger than the clipboard may hold.
Formats read(const std::string& dir);
// Whether the stored formats hold `format`; the file is read again only
// when it changed since the last read.
bool holds(const std::string& dir, UINT format);
// Replaces the stored formats, whole or not at all.
bool write(const std::string& dir, const Formats& formats);

}  // namespace clipstore
