// The Japanese-to-English translator: analysis, lexicon and ordering rules
// over a program folder's data, giving a sentence's English with its word
// state (jesrv/sentence.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jesrv/learning.h"
#include "jesrv/lexicon.h"
#include "jesrv/morph.h"
#include "jesrv/sentence.h"

// Polled between the stages of a translation: 0 goes on, a status (a
// time-out or a stop) ends the translation with it.
using JeProbe = std::function<int()>;
// Byte ranges of the source, first and last byte, that the user keeps
// untranslated: the words they cover stand in the English as written.
using JeKeep = std::vector<std::pair<int, int>>;

class JeTranslator {
public:
    // Loads STAGE/sys/jedict.txt and jeforms.txt and opens MeCab (mecabDic
    // empty: the configured IPA dictionary). ST_OK, ST_FILE_OPEN or
    // ST_NOT_INITIALISED.
    int Open(const std::string& stageDir, const std::string& mecabDic = {});
    // Takes a lexicon already loaded (tests) and opens MeCab.
    int Open(JeLexicon lexicon, const std::string& mecabDic = {});

    // Translates one Shift-JIS sentence of at most 1024 bytes into `out`.
    // ST_OK; ST_BAD_ARG for text that is not Shift-JIS, ST_CAPACITY for a
    // longer one; ST_NOT_INITIALISED before Open; or the status of `probe`.
    // With `discourse` the sentence is read as the next of a document (its
    // text type, the topic before) and, translated, it tells the one after.
    int Translate(std::string_view sjis, JeSentence& out, const JeProbe& probe = {},
                  const JeKeep& keep = {}, JeDiscourse* discourse = nullptr) const;
    // Speaks a sentence's units again after a change of equivalent.
    void Regenerate(JeSentence& s) const;
    // Restores a sentence from its source and a saved state (SaveState):
    // the source is analysed again and the saved choices applied. ST_OK, or
    // ST_BAD_DATA_HEADER for a state that does not fit the source.
    int Restore(std::string_view sjis, std::string_view state, JeSentence& out,
                const JeKeep& keep = {}) const;

    // Word-level changes of a translated sentence, by word handle
    // (JeSentence::WordAt). Each gives ST_OK, or ST_BAD_ARG for a handle
    // that is no word or an index out of range.
    // Chooses equivalent `index`, learns it when learning is on, and speaks
    // the sentence again.
    int SetWord(JeSentence& s, int handle, int index);
    // The parts of speech a word can be read as, its present one first.
    int PartsOfSpeech(const JeSentence& s, int handle, std::vector<std::string>& out) const;
    // Reads the word as part of speech `index` of that list: its
    // equivalents are that class's, and the sentence is spoken again.
    int SetPartOfSpeech(JeSentence& s, int handle, int index);

    JeLearning& Learning() { return learning_; }
    // The user dictionary's equivalents, taken first after the learned ones
    // (null: none).
    void SetUserDict(const JeLearned* userDict) { userDict_ = userDict; }
    const JeLexicon& Lexicon() const { return lex_; }

private:
    JeLexicon lex_;
    JeMorph morph_;
    JeLearning learning_;
    const JeLearned* userDict_ = nullptr;
    bool open_ = false;
};
