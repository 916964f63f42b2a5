// Unsaved work kept through a crash. While the document has changes that
// are not saved, the program keeps a copy of it, written as a translation
// file into the profile's private folder "recovery" and named after the
// program and its process; the copy goes when the document is saved or
// emptied and when the program ends normally. A lock that the process holds
// for its life tells the copy of a program still running from one left by
// a program that was killed or crashed: the next start offers that one.
#pragma once

#include <string>
#include <vector>

class CMorvDoc;

class DocRecovery {
public:
    // `program` names the copies ("jedesk"); `folder` (a Linux path) is
    // where they live, empty for the profile's.
    explicit DocRecovery(std::string program, std::string folder = {});
    // A normal end: the copy and the lock go.
    ~DocRecovery();
    DocRecovery(const DocRecovery&) = delete;
    DocRecovery& operator=(const DocRecovery&) = delete;

    // Makes the folder and takes this process's lock; false when either
    // cannot be (then nothing is kept).
    bool Open();
    // Writes this process's copy while the document has unsaved changes,
    // removes it when it has none.
    void Update(CMorvDoc* doc);
    // Copies that programs of this name left when they ended without
    // removing them (their lock is free), newest first.
    std::vector<std::string> LeftCopies() const;
    // Removes a left copy and its lock.
    static void Discard(const std::string& copy);
    // The Linux path of this process's copy.
    const std::string& CopyPath() const { return copy_; }

private:
    std::string program_;
    std::string folder_;
    std::string copy_;
    std::string lock_;
    int lockFd_ = -1;
    bool written_ = false;
};

// Asks the person, with the program's string `askId`, whether to open the
// newest copy left by a crash: Yes opens it in `doc` as an unnamed, changed
// document (it is then kept as this process's copy and the left one
// removed), No removes it, Cancel (or no answer) keeps it for a later start.
void OfferLeftCopy(DocRecovery& recovery, CMorvDoc* doc, unsigned askId);
