#include "platform/mfc/recent.h"

#include <strings.h>

#include "platform/mfc/app.h"

CRecentFileList::CRecentFileList(UINT size, const char* section, const char* entryPrefix)
    : size_(size), section_(section), prefix_(entryPrefix) {}

void CRecentFileList::Add(const char* path) {
    if (path == nullptr || *path == '\0' || size_ == 0)
        return;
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
        if (!path.empty())
            paths_.push_back(path);
    }
}

BOOL CRecentFileList::WriteList(CWinApp& app) const {
    BOOL ok = TRUE;
    for (UINT i = 0; i < size_; ++i) {
        const std::string& path = (*this)[static_cast<int>(i)];
        ok &= app.WriteProfileString(section_.c_str(), Entry(static_cast<int>(i)).c_str(),
                                     path.c_str());
    }
    return ok;
}
