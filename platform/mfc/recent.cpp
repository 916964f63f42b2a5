/*
 * Keeps a bounded list of paths, newest first, and moves it between memory, the application's
 * profile and a menu. Add and Remove change only memory, so WriteList must be called for a change
 * to last. UpdateMenu rebuilds the menu items from the list and remembers the placeholder's text
 * for when the list is empty.
 */
#include "platform/mfc/recent.h"

#include <strings.h>

#include "platform/mfc/afxres.h"
#include "platform/mfc/app.h"
#include "platform/mfc/cmdtarget.h"
#include "platform/mfc/menu.h"

CRecentFileList::CRecentFileList(UINT size, const char* section, const char* entryPrefix)
    : size_(size), section_(section), prefix_(entryPrefix) {}

void CRecentFileList::Add(const char* path) {
    if (path == nullptr || *path == '\0' || size_ == 0)
        return;
    // Erasing the old entry first keeps a reopened file from pushing another one off the end.
    std::erase_if(paths_,
                  [path](const std::string& p) { return strcasecmp(p.c_str(), path) == 0; });
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > size_)
        paths_.resize(size_);
}

void CRecentFileList::Remove(int index) {
    if (index >= 0 && index < GetCount())
        paths_.erase(paths_.begin() + index);
}

const std::string& CRecentFileList::operator[](int index) const {
    // Static, so that the reference returned for an index out of range stays valid.
    static const std::string none;
    return index >= 0 && index < GetCount() ? paths_[index] : none;
}

std::string CRecentFileList::Entry(int index) const {
    return prefix_ + std::to_string(index + 1);
}

void CRecentFileList::ReadList(CWinApp& app) {
    paths_.clear();
    for (UINT i = 0; i < size_; ++i) {
        std::string path =
            app.GetProfileString(section_.c_str(), Entry(static_cast<int>(i)).c_str());
        // Gaps close up: with only File1 and File3 stored, they become entries 0 and 1.
        if (!path.empty())
            paths_.push_back(path);
    }
}

BOOL CRecentFileList::WriteList(CWinApp& app) const {
    BOOL ok = TRUE;
    // Runs over all size_ slots, not just the filled ones: the empty strings overwrite paths
    // stored earlier, and ReadList skips them.
    for (UINT i = 0; i < size_; ++i) {
        const std::string& path = (*this)[static_cast<int>(i)];
        ok &= app.WriteProfileString(section_.c_str(), Entry(static_cast<int>(i)).c_str(),
                                     path.c_str());
    }
    return ok;
}

void CRecentFileList::UpdateMenu(CCmdUI* ui) {
    CMenu* menu = ui->m_pMenu;
    if (menu == nullptr) {
        ui->Enable(GetCount() > 0);
        return;
    }
    // Must be read before the first file's text replaces it below.
    if (emptyText_.empty())
        emptyText_ = menu->GetMenuString(ID_FILE_MRU_FILE1, MF_BYCOMMAND);
    // Removes the items a previous update inserted, which would otherwise pile up; the first item
    // stays as the anchor.
    for (UINT i = 1; i < size_; ++i)
        menu->DeleteMenu(ID_FILE_MRU_FILE1 + i, MF_BYCOMMAND);
    if (paths_.empty()) {
        ModifyMenuText(menu->m_hMenu, ui->m_nIndex, MF_BYPOSITION, emptyText_.c_str());
        ui->Enable(FALSE);
        return;
    }
    // The key digit wraps: the tenth file gets "&0" and the eleventh "&1" again. A first path
    // "a&b.txt" shows as "&1 a&&b.txt".
    for (int i = 0; i < GetCount(); ++i) {
        // An '&' of the path is shown, not taken as the item's key.
        std::string text = "&" + std::to_string((i + 1) % 10) + " ";
        for (char c : paths_[static_cast<size_t>(i)])
            text += c == '&' ? std::string("&&") : std::string(1, c);
        if (i == 0)
            ModifyMenuText(menu->m_hMenu, ui->m_nIndex, MF_BYPOSITION, text.c_str());
        else
            menu->InsertMenu(ui->m_nIndex + static_cast<UINT>(i), MF_BYPOSITION | MF_STRING,
                             ID_FILE_MRU_FILE1 + static_cast<UINT>(i), text.c_str());
    }
    ui->Enable(TRUE);
}
