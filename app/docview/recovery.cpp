/*
 * Keeps one copy file and one lock file per process, and finds copies whose lock nobody holds any
 * more. Open has to succeed first: it sets both paths and lockFd_, and while lockFd_ is negative
 * Update and the destructor touch no file. Update then follows the document's state, and the
 * destructor removes both files. OfferLeftCopy takes the front of LeftCopies and, on Yes, loads it
 * into the document before the file is discarded.
 */
#include "app/docview/recovery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/docview/morv_doc.h"
#include "app/docview/morv_edit.h"
#include "app/messages/messages.h"
#include "platform/fs/path.h"
#include "platform/ipc/desktop.h"
#include "platform/status.h"

namespace {

constexpr char kCopyExtension[] = ".jtw";
constexpr char kLockExtension[] = ".lock";

// Swaps the copy's four-character extension for the lock's: "jedesk-812.jtw" gives
// "jedesk-812.lock". The extension is assumed, not checked.
std::string lock_of(const std::string& copy) {
    return copy.substr(0, copy.size() - (sizeof kCopyExtension - 1)) + kLockExtension;
}

// A missing document, pane or model counts as unchanged, so Update can use doc->GetPane() without
// a test once this returns true.
bool document_changed(CMorvDoc* doc) {
    CMorvEdit* pane = doc != nullptr ? doc->GetPane() : nullptr;
    if (pane == nullptr || pane->Model() == nullptr)
        return false;
    return doc->IsModified() || pane->Model()->modified != 0;
}

}  // namespace

DocRecovery::DocRecovery(std::string program, std::string folder)
    : program_(std::move(program)), folder_(std::move(folder)) {}

DocRecovery::~DocRecovery() {
    if (lockFd_ < 0)
        return;
    // The copy goes while the lock is still held, so no other process can find it with a free
    // lock.
    std::remove(copy_.c_str());
    std::remove(lock_.c_str());
    close(lockFd_);
}

bool DocRecovery::Open() {
    if (folder_.empty()) {
        std::string profile;
        if (profile_dir(&profile) != ST_OK)
            return false;
        folder_ = profile + "/recovery";
    }
    if (private_dir(folder_) != ST_OK)
        return false;
    const std::string base = folder_ + "/" + program_ + "-" + std::to_string(getpid());
    copy_ = base + kCopyExtension;
    lock_ = base + kLockExtension;
    // The lock belongs to the open descriptor, so the system drops it however the process dies.
    // O_CLOEXEC keeps a program started from here from inheriting it and holding it longer.
    lockFd_ = open(lock_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd_ >= 0 && flock(lockFd_, LOCK_EX | LOCK_NB) == 0)
        return true;
    if (lockFd_ >= 0)
        close(lockFd_);
    lockFd_ = -1;
    return false;
}

void DocRecovery::Update(CMorvDoc* doc) {
    if (lockFd_ < 0)
        return;
    if (!document_changed(doc)) {
        if (written_)
            std::remove(copy_.c_str());
        written_ = false;
        return;
    }
    std::string path;
    if (path_from_native(copy_, path) == ST_OK && doc->GetPane()->WriteCopy(path.c_str()) == 0)
        written_ = true;
}

std::vector<std::string> DocRecovery::LeftCopies() const {
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> found;
    std::error_code error;
    const std::string prefix = program_ + "-";
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || !entry.is_regular_file(error) ||
            entry.path().extension() != kCopyExtension || entry.path().string() == copy_)
            continue;
        // A lock another process holds is a program still running.
        const int fd = open(lock_of(entry.path().string()).c_str(),
                            O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        // A copy that has no lock file gets one through O_CREAT and so counts as free. LOCK_NB
        // makes a held lock fail at once instead of waiting.
        const bool free = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (fd >= 0)
            close(fd);
        if (free)
            found.emplace_back(entry.last_write_time(error), entry.path().string());
    }
    // Pairs compare by time first and by path on equal times.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a > b; });
    std::vector<std::string> copies;
    for (auto& [time, path] : found)
        copies.push_back(std::move(path));
    return copies;
}

void DocRecovery::Discard(const std::string& copy) {
    std::remove(copy.c_str());
    std::remove(lock_of(copy).c_str());
}

void OfferLeftCopy(DocRecovery& recovery, CMorvDoc* doc, unsigned askId) {
    const std::vector<std::string> copies = recovery.LeftCopies();
    if (copies.empty() || doc == nullptr)
        return;
    std::string path;
    if (path_from_native(copies.front(), path) != ST_OK)
        return;
    switch (AskYesNoCancel(askId)) {
        case 1:
            if (!doc->SaveModified() || !doc->OpenRecovered(path.c_str()))
                return;
            // Update comes before Discard: the other way round, a crash between the two would
            // leave no copy at all.
            recovery.Update(doc);
            DocRecovery::Discard(copies.front());
            return;
        case 0:
            DocRecovery::Discard(copies.front());
            return;
        default:
            return;
    }
}
