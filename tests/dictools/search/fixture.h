// A program folder for the search engine: published dictionaries in
// common/sys, example dictionaries and the key segmentation in sys.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "dictools/corpus/corpus_file.h"
#include "dictools/eseg/keyword_index.h"
#include "dictools/refdic/refdic_file.h"
#include "dictools/search/exam_engine.h"
#include "support/temp_dir.h"

// One entry to write: fields holds tag and text pairs, and count is the number of entries sharing
// the key, given as 2 on the later of two homographs.
struct DicEntry {
    std::string key;
    unsigned char count;
    std::vector<std::pair<int, std::string>> fields;
};

// File chooses the family and with it the key order. Entries are added as listed, so of two equal
// keys the later one is found first.
template <class File>
void write_dictionary(const std::string& base, const char* title,
                      const std::vector<DicEntry>& entries) {
    File f;
    f.Open(base, RefDicFile::kCreate);
    std::snprintf(f.title, sizeof f.title, "%s", title);
    f.minor = 2;
    for (const DicEntry& e : entries)
        f.AddEntry(e.key, e.count, e.fields);
    f.Close();
}

class EngineFolder {
public:
    // Opening a file for writing does not create its folder, so the folders are made before a test
    // writes anything.
    EngineFolder() {
        std::filesystem::create_directories(dicDir());
        std::filesystem::create_directories(dir_.file("sys"));
        std::filesystem::create_directories(dir_.file("dic"));
    }
    std::string dicDir() const { return dir_.file("common/sys"); }
    std::string file(const std::string& name) const { return dir_.file(name); }

    // Initialises `engine` on the folder.
    int Init(ExamSearchEngine& engine) {
        // The pointers come from temporaries that live until the end of this statement, so they
        // are valid only during the call.
        return engine.Init(file("sys/corpus").c_str(), file("dic/user").c_str(),
                           file("sys/eseg").c_str(), (dicDir() + "/").c_str());
    }

private:
    TempDir dir_;
};
