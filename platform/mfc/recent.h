// The recent-file list: the last files opened, newest first, at most `size`
// of them, kept in the profile section "Recent File List" as "File1",
// "File2" ... . A path already in the list moves to the front (paths compare
// with ASCII letters folded).
#pragma once

#include <string>
#include <vector>

#include "platform/win/types.h"

class CCmdUI;
class CWinApp;

class CRecentFileList {
public:
    explicit CRecentFileList(UINT size, const char* section = "Recent File List",
                             const char* entryPrefix = "File");

    void Add(const char* path);
    void Remove(int index);
    int GetSize() const { return static_cast<int>(size_); }
    // Entry `index` (from 0); empty past the list's end.
    const std::string& operator[](int index) const;
    int GetCount() const { return static_cast<int>(paths_.size()); }

    // Reads and writes the list through the application's profile.
    void ReadList(CWinApp& app);
    BOOL WriteList(CWinApp& app) const;

    // Shows the list in the menu of the update `ui` of ID_FILE_MRU_FILE1:
    // one item per file ("&1 path" ... , ids from ID_FILE_MRU_FILE1) where
    // that item stands; an empty list leaves the item with its own text,
    // greyed.
    void UpdateMenu(CCmdUI* ui);

private:
    std::string Entry(int index) const;
    UINT size_;
    std::string section_;
    std::string prefix_;
    std::vector<std::string> paths_;
    std::string emptyText_;  // the menu item's text without files
};
