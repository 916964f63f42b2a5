/*
 * Searches a system and a user dictionary together and keeps the hits of each with a read position
 * for ReadNext. A stored path marks a dictionary as available; searches pass over one whose path
 * is empty. The files are held open for reading, so Register and DeleteUserHit close the user
 * file, open it for update and return it to reading afterwards.
 */
#include "dictools/corpus/corpus_file.h"
#include "platform/status.h"

int CorpusFilePair::OpenSystem(const std::string& basePath) {
    systemHits_.clear();
    systemNext_ = 0;
    const int r = system_.OpenRead(basePath, false);
    if (r >= 0)
        systemPath_ = basePath;
    return r;
}

int CorpusFilePair::OpenUser(const std::string& basePath) {
    userHits_.clear();
    userNext_ = 0;
    int r = user_.OpenRead(basePath, true);
    if (r == ST_FILE_OPEN) {
        r = user_.Create(basePath, true);
        // Create leaves the files open for writing; closing and reopening brings a new dictionary
        // to the same read mode as an existing one.
        if (r >= 0)
            r = user_.Close();
        if (r >= 0)
            r = user_.OpenRead(basePath, true);
    }
    if (r >= 0)
        userPath_ = basePath;
    return r;
}

void CorpusFilePair::CloseSystem() {
    systemPath_.clear();
    systemHits_.clear();
    systemNext_ = 0;
    system_.Close();
}

void CorpusFilePair::CloseUser() {
    userPath_.clear();
    userHits_.clear();
    userNext_ = 0;
    user_.Close();
}

int CorpusFilePair::SearchBoth(const char* keys) {
    systemHits_ = systemPath_.empty() ? CorpusHits{} : system_.Search(keys);
    userHits_ = userPath_.empty() ? CorpusHits{} : user_.Search(keys);
    systemNext_ = userNext_ = 0;
    return static_cast<int>(systemHits_.size() + userHits_.size());
}

int CorpusFilePair::SearchUser(const char* keys) {
    systemHits_.clear();
    userHits_.clear();
    systemNext_ = userNext_ = 0;
    // Without keys this lists every live user record, whereas SearchBoth finds nothing for an
    // empty list.
    if (!userPath_.empty())
        userHits_ = keys && *keys ? user_.Search(keys) : user_.ListAll();
    return static_cast<int>(userHits_.size());
}

std::unique_ptr<CorpusRecord> CorpusFilePair::ReadNext() {
    // The position moves on even if the record cannot be read, so null may mean a bad record as
    // well as the end.
    if (userNext_ < userHits_.size())
        return user_.ReadRecord(userHits_[userNext_++]);
    if (systemNext_ < systemHits_.size())
        return system_.ReadRecord(systemHits_[systemNext_++]);
    return nullptr;
}

int CorpusFilePair::Register(const char* japanese, const char* english, const char* note,
                             const char* keys, const char* keys2) {
    if (userPath_.empty())
        return ST_FILE_OPEN;
    // Whatever fails, the user file is open for reading again afterwards.
    int r = user_.Close();
    if (r >= 0)
        r = user_.OpenUpdate(userPath_, true);
    if (r >= 0) {
        r = user_.Add(japanese, english, note, keys, keys2);
        const int closed = user_.Close();
        // A failure to close replaces only a success, so an earlier error from Add is kept.
        if (r >= 0 && closed < 0)
            r = closed;
    }
    const int reopened = user_.OpenRead(userPath_, true);
    // Add's key count is reduced to 0 here. userHits_ is left as it was, so the new record shows
    // up only after another search.
    return r < 0 ? r : reopened < 0 ? reopened : 0;
}

int CorpusFilePair::DeleteUserHit(std::size_t n) {
    if (n >= userHits_.size() || userPath_.empty())
        return ST_BAD_ARG;
    int r = user_.Close();
    if (r >= 0)
        r = user_.OpenUpdate(userPath_, true);
    if (r >= 0) {
        r = user_.Delete(userHits_[n]);
        // Erased only once the index deletion has succeeded; later hits move down by one. Their
        // offsets stay valid because the data file is not rewritten.
        if (r >= 0)
            userHits_.erase(userHits_.begin() + static_cast<std::ptrdiff_t>(n));
        const int closed = user_.Close();
        if (r >= 0 && closed < 0)
            r = closed;
    }
    const int reopened = user_.OpenRead(userPath_, true);
    userNext_ = 0;
    if (r < 0)
        return r;
    return reopened < 0 ? reopened : static_cast<int>(userHits_.size());
}
