// Cue words of a word's senses: words that, found anywhere in the same unit,
// speak for a word's technical senses (the kernel of an operating system, a
// string of characters) or against them (a log of oak, the string of a
// guitar). The table is data (sys/cues.txt), one line a word and a side:
//   WORD technical|general|only CUE...
// with lower-case headwords; '#' starts a comment. "only" lists technical
// cues without which the word keeps its everyday senses even in technical
// text (the methods of a class, but a method of authentication). Without the
// file no word has cues.
#pragma once

enum PrsCue {
    PRS_CUE_NONE = 0,
    PRS_CUE_TECHNICAL = 1,  // a cue of the technical senses, none against them
    PRS_CUE_GENERAL = 2,    // a cue of the everyday senses (it wins over one for), or no
                            // cue of a word whose technical senses need one
};

// Reads the table (replacing any loaded); a missing or unreadable file leaves
// it empty. Lines without a side or a cue are skipped.
void prs_load_cues(const char* path);
void prs_free_cues();

// Whether WORD has cues at all (a quick test before the unit's words are
// gathered).
bool prs_has_cues(const char* word);

// The side the unit's words (headwords, any case) speak for WORD on.
PrsCue prs_cue(const char* word, const char* const* unitWords, int count);
