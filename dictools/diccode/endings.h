// The Japanese word endings from which a head's part of speech and
// conjugation class are inferred and checked.
#pragma once

#include <string_view>

// Walks the ending table from its first row; each match moves past the
// row that matched.
class EndingMatch {
public:
    void start();
    void setPosFilter(int pos);
    // Class 0 filters for the class OO.
    void setClassFilter(int conjClass);
    // Whether a row from the current one on fits the headword.
    bool next(std::string_view headword);
    int pos() const { return pos_; }
    int conjClass() const { return class_; }

private:
    int row_ = 0;
    bool posOn_ = false, classOn_ = false;
    int posFilter_ = 0, classFilter_ = 0;
    int pos_ = 0, class_ = 0;
};

// Whether the headword's ending fits the part of speech and class (OO when
// class is 0).
bool ending_check(std::string_view headword, int pos, int conjClass);
// Infers the class (and, when *pos is 0, the part of speech) from the
// headword's ending; false when no row fits.
bool ending_infer(std::string_view headword, int* pos, int* conjClass);
