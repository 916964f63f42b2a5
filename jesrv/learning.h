// The translator's learning file: for a headword, the equivalent the user
// chose, taken first from then on. A text file of its own (UTF-8,
// "headword TAB equivalent" a line), saved whole through a temporary file.
#pragma once

#include <map>
#include <string>

#include "jesrv/analysis.h"

class JeLearning : public JeLearned {
public:
    // Reads the file (its lines may end in CR LF); a missing file is an
    // empty list. ST_OK, or ST_FILE_READ for a file that is not a learning
    // file or holds an equivalent with a control character.
    int Open(const std::string& path);
    const std::string* Find(const std::string& headword) const override;
    // Records a choice (Shift-JIS headword, English) and saves the file when
    // one is open. ST_OK, ST_FILE_WRITE, or ST_BAD_ARG for an equivalent
    // with a control character.
    int Learn(const std::string& headword, const std::string& english);
    // Forgets a headword; ST_OK, or ST_MISSING_RECORD when it was not learned.
    int Forget(const std::string& headword);
    bool enabled = true;  // whether word changes are learned

private:
    std::string path_;
    std::map<std::string, std::string> entries_;
    int Save() const;
};
