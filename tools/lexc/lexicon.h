// The lexicon compiler: dictionary sources to the system dictionary's files
// (stem.Dbs, stem.dky, stem.dkp).
//
// A source is Shift-JIS text, one item per line ('#' starts a comment line;
// blank lines are skipped; CR LF and LF both end a line):
//   headword                    a line that starts with none of '#', '(', '=',
//                               '+' and no blank; a leading backslash is
//                               dropped, so "\#" is the headword "#"
//   +headword                   more groups of a headword given before (by an
//                               earlier source): they follow its own
//   (class[,codes[,forms...]])  opens a group of the headword: its word class
//                               (n v vi vt a adv rel conj prep aux unit), its
//                               inflection codes and irregular forms, read as
//                               a registration line's (dict/infl)
//   =entry text                 an entry line of the group (the text after
//                               '='; its first character is the weight)
// Each group becomes one record built by dic_build_record with the class
// letter as kind byte; its key items are one per run of senses with the same
// weight and part of speech. Every inflected form of a group, made by the
// engine's English inflection, is a key of its own whose items point at the
// group's record with the form's codes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct LexGroup {
    std::string wordClass;
    std::string codes;
    std::vector<std::string> irregulars;
    std::vector<std::string> lines;
    int line;  // source line of the class line
};

struct LexHeadword {
    std::string text;
    std::vector<LexGroup> groups;
    int line;
    bool more = false;  // "+headword": adds to the headword given before
};

struct Lexicon {
    std::vector<LexHeadword> headwords;
};

// Adds the headwords of one source to lexicon. 0, or -1003 with a message
// naming the line.
int lex_parse(std::string_view source, const std::string& name, Lexicon* lexicon,
              std::string* error);

// Compiles the lexicon into stem.Dbs, stem.dky and stem.dkp, with date and
// time (8 characters each) in the record file's header. The part-of-speech
// table and the code names must be loaded. 0, or a negative status with a
// message (messages of the entry syntax are Shift-JIS).
int lex_compile(const Lexicon& lexicon, const char* stem, const char* date, const char* time,
                std::string* error);
