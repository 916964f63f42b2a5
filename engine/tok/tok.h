// Stage 1 of the engine: the tokenizer and the word readers.
//
// tok_analyse cuts a unit's text into words and punctuation and appends one
// TokenRecord per reading that the dictionary look-up (or a reader) gives
// each piece; it never chooses between readings. The readers look up words
// that cannot be looked up as written: hyphenated and slashed words (tried on
// every word), contractions and spelling variants (steps of the look-up's
// fallback chain).
//
// The scan context is the look-up's LookupRequest: start is the position,
// end the end of the stretch, firstLength the current word's length,
// tokenFlags the word's flags (0x8000 sentence start), lookupFlags the unit's
// options (bit value 8 allows on-the-fly readings), shortest and longest the
// lengths of the readings found.
#pragma once

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dict/lookup/token.h"

// Token flags the tokenizer sets.
constexpr uint16_t TOKEN_HAS_SLASH = 0x10;
constexpr uint16_t TOKEN_HAS_COMMA = 0x20;
constexpr uint16_t TOKEN_HAS_PERIOD = 0x40;
constexpr uint16_t TOKEN_PLURAL_POSSESSIVE = 0x0200;  // the reading includes a final '
constexpr uint16_t TOKEN_POSSESSIVE = 0x0400;         // the reading includes 's
constexpr uint16_t TOKEN_SEGMENT_NOUN = 0x1000;       // a nested segment read as a noun
constexpr uint16_t TOKEN_SEGMENT_WHOLE = 0x2000;      // a nested segment looked up whole

// Whether the text (length bytes) is a heading or signature in title case:
// two or more words with a capital, every other word a short function word
// (a, the, of, to, ...), and no final point, question or exclamation mark.
// tok_analyse looks its words up as at the start of a sentence.
bool tok_title_case(const char* text, int length);

// Tokenizes text (NUL-terminated Shift-JIS) from *start to *end into the
// token buffer (size bytes at buffer). sentenceStart: the stretch begins a
// sentence. The number of records (*start and *end then 0); 0 when a word
// cannot be read or there is nothing to read (*start its position, *end its
// length, 0 for nothing); or a negative status: -1002 buffer full, -1003 no
// progress, -1001 bad arguments, or the dictionary services' status.
int tok_analyse(const char* text, void* buffer, int size, int* start, int* end, uint32_t options,
                int sentenceStart);

// Readers of the word at the context: the number of records appended, 0 when
// the reader does not apply, or a negative status. They may change the
// context's first length (the scan goes on from there) and its shortest and
// longest lengths.
// The ordinal of a single letter (nth, i-th, M'th: n番目の, i番目の, M番目の)
// and a multiple (4x, 1.5x: 4倍の, 1.5倍の).
int tok_read_letter_ordinal(const char* text, LookupRequest* context, TokenBuffer* tokens);
int tok_read_hyphen(const char* text, LookupRequest* context, TokenBuffer* tokens);
int tok_read_slash(const char* text, LookupRequest* context, TokenBuffer* tokens);
int tok_read_contraction(const char* text, LookupRequest* context, TokenBuffer* tokens);
int tok_read_variant(const char* text, LookupRequest* context, TokenBuffer* tokens);
// The readings of the particle verb whose particle follows a pronoun object
// after the word at the context (turn it off: turn off's verb readings on
// turn), the verb readings of the word (from index first on) raised so that
// they give way. The number of records appended, 0 when there is none, or a
// status.
int tok_read_split_verb(const char* text, LookupRequest* context, TokenBuffer* tokens, int first);
// Readings of the hyphenated word at the context that no dictionary knows,
// made from its parts: a productive prefix's Japanese before the last part's
// readings (self-promotion 自己宣伝), a number or an adjective with a noun as a
// modifier (three-word 三語の, long-haired 長い髪の), a compound of loanwords in
// katakana. The number of tokens appended (prefix index raised by 5), 0 when
// the parts give none, or a negative status.
int tok_compound_entries(const char* text, LookupRequest* context, TokenBuffer* tokens);
// Whether the word standing alone has a dictionary reading of the word class
// (4 nouns), or of any class when wordClass is -1.
bool tok_has_reading(std::string_view word, const LookupRequest* context, TokenBuffer* tokens,
                     int wordClass);
// The Japanese of a word of two or three lowercase words joined by slashes,
// read as one noun whose parts keep their slashes (user/group ユーザー/グループ,
// start/stop 開始/停止), so that it modifies a noun after it as a whole; ""
// when a part is no noun.
std::string tok_slash_pair_noun(std::string_view word, const LookupRequest* context,
                                TokenBuffer* tokens);
// The Japanese of a word of two or three transitive verbs joined by slashes,
// each with a する noun (add/remove 追加/削除, Create/list/extract at the
// start of a sentence 作成/一覧表示/展開), read as one verb 追加/削除する that
// takes their object; "" when a part is no such verb.
std::string tok_slash_verbs(std::string_view word, const LookupRequest* context,
                            TokenBuffer* tokens);
// Readings of a number in digits written solid with a unit (32bit 32ビットの,
// 250ms 250ミリ秒): the digits before the unit noun's Japanese, as a modifier
// and a noun, and the figures and the unit as two words (wait 5min 5分待つ,
// as wait 5 minutes), the figures' readings first; 0 when the letters name no
// unit or measure.
int tok_number_unit(const char* text, LookupRequest* context, TokenBuffer* tokens);
// Readings of a word written solid after re, un, sub or mis that no
// dictionary knows, from the rest's (reapply 再適用する, unindented
// インデントされていない, subpartition サブパーティション, misclassification
// 誤分類); 0 when the word is none.
int tok_prefixed_word(const char* text, LookupRequest* context, TokenBuffer* tokens);
// tok_optional_prefix_length: the length of a prefix in brackets that opens a
// word to say the word holds with or without it ((re)start, (sub-)command:
// two to five letters, a hyphen, the bracket, then a lower-case letter), 0
// when none opens text; the segmenter asks it too, so that such a bracket
// opens no nested passage. tok_read_optional_prefix reads such a word from
// the rest's readings with the prefix's Japanese in brackets ((再)起動する,
// (サブ)コマンド), a prefix of no meaning of its own as written; 0 when the
// rest has no reading.
inline int tok_optional_prefix_length(std::string_view text) {
    constexpr std::size_t LONGEST = 6;
    const auto at = [text](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    };
    if (at(0) != '(')
        return 0;
    std::size_t i = 1;
    while (i <= LONGEST && std::isalpha(at(i)))
        ++i;
    if (i < 3 || i > LONGEST)
        return 0;
    if (at(i) == '-')
        ++i;
    return at(i) == ')' && std::islower(at(i + 1)) ? int(i + 1) : 0;
}
int tok_read_optional_prefix(const char* text, LookupRequest* context, TokenBuffer* tokens);
// Readings of an adverb in -ly or a noun in -ability or -ness that no
// dictionary knows from its adjective's (reflexively 反射的に, configurability
// 設定可能性), of an adjective in -able from its verb's (appendable 追加可能な,
// unparsable 解析不可能な), of a noun in -ization from its verb's in -ize
// (tokenization トークン化) and of an adjective in -less from its noun's
// (passwordless パスワードなしの); 0 when the word is none.
int tok_derived_word(const char* text, LookupRequest* context, TokenBuffer* tokens);
// Readings of a verb in -ize (its participles, its noun in -ization) that no
// dictionary knows, made from a loanword noun: the noun with 化 (containerize
// コンテナ化する, daemonized デーモン化された); 0 when the word is none.
int tok_ize_verb(const char* text, LookupRequest* context, TokenBuffer* tokens);
// Readings of a noun in -er or -or that no dictionary knows naming the tool
// of a verb whose する noun is a loanword (serializer シリアライザ); 0 when the
// word is none.
int tok_agent_noun(const char* text, LookupRequest* context, TokenBuffer* tokens);
// Readings of a lower-case word of at most 32 letters that no dictionary
// knows, written solid from two loanwords of three letters or more
// (lockfile ロックファイル, hashtable ハッシュテーブル): the compound noun of
// the first cut whose parts both have a noun sense in katakana that sounds
// like their spelling, one of them a technical sense (not linen umber for
// linenumber); 0 when the word is on the loanword list or no cut gives two
// such nouns (tempfile, gapplication: an abbreviation or a name is left as
// written). A verb written solid with a particle (in, out, up, down, back, on,
// off) is the loanword of both (checkin チェックイン, rollback ロールバック).
int tok_solid_compound(const char* text, LookupRequest* context, TokenBuffer* tokens);

// A lowercase word the text marks as the name of a program or command (the
// help command, tar -x) whose readings, from index first on, are all nouns or
// verbs of the word alone: they give way to one name reading that stays in
// Latin letters. The number of records then, 0 when the word is no such
// name (its readings kept), or a negative status.
int tok_program_name(const char* text, LookupRequest* context, TokenBuffer* tokens, int first);

// Options and placeholders of command documentation. tok_option_length: the
// length of the option at text[at] (-f, -xvf, --color=WHEN, --color[=WHEN], -o/--output,
// --image=; -0 only before option, flag or switch), 0 when none begins there. tok_read_option reads
// an option spanning the context's word as one noun in Latin letters. tok_read_placeholder replaces
// the on-the-fly readings (from index first on) of a word in capitals that is an English word
// (FILE, outside a sentence's start) by a noun, and with a plural marker (FILEs, SOURCE(s),
// DIRECTORY(ies), CDs) by a plural noun or a name written without the marker.
// The number of records, 0 when the reader does not apply, or a status.
int tok_option_length(const char* text, int at);
int tok_read_option(const char* text, LookupRequest* context, TokenBuffer* tokens);
// tok_path_length: the length of the file path at text[at] (/etc/fstab, /tmp,
// ~/.config/app, ./configure, ../lib, or relative with a file and its
// extension last: debian/foo.install), 0 when none begins there;
// tok_read_path reads a path spanning the context's word as one noun in
// Latin letters.
int tok_path_length(const char* text, int at);
int tok_read_path(const char* text, LookupRequest* context, TokenBuffer* tokens);
int tok_read_placeholder(const char* text, LookupRequest* context, TokenBuffer* tokens, int first);
// tok_marker_length: the length of the footnote marker at text[at], a number
// of up to three digits in brackets written solid after a letter and before a
// blank, punctuation or the end (documentation[1], Interface[12]), 0 when
// none begins there; the word before it ends there. tok_bracketed_name_length:
// the length of a placeholder that begins a word, one name in brackets,
// braces or angle brackets, or an address in angle brackets, before a blank,
// punctuation or the end ([options], {file_name}, <file>,
// <https://example.org/>), 0 when none begins there. tok_read_marker reads a marker or a bracketed
// name spanning the context's word as one noun that stays as written.
int tok_marker_length(const char* text, int at);
int tok_bracketed_name_length(const char* text, int at);
int tok_read_marker(const char* text, LookupRequest* context, TokenBuffer* tokens);

// Compiles count entry templates, each formatted with the Japanese given or
// else the word at the context (escaped: '\' before '\', '%' and '}'), into
// one temporary record of kind (4 or 6, code letter Z) and appends its tokens
// with the context's flags | TOKEN_ON_THE_FLY: their number or a negative status.
int tok_make_entries(const char* const* templates, int count, const char* text,
                     const LookupRequest* context, TokenBuffer* tokens, int kind,
                     std::string_view japanese = {});

// The list of English words that an unknown word is written in katakana for
// (one a line; the build lists WordNet's lemmas in sys/loans.txt). A missing
// file leaves the list empty: every unknown word stays in Latin letters.
// A list whose first line is the mark below holds its words in byte order
// (the build writes it so) and is searched where it is mapped; any other
// list is sorted at start. A marked list out of order misses words, nothing
// worse.
inline constexpr std::string_view TOK_LOANS_SORTED_MARK = "#sorted\n";
void tok_init_loans(const char* path);
void tok_free_loans();
bool tok_is_loan(std::string_view word);
// The katakana of an English word (ASCII letters only; "" for any other
// text) as a loanword, read from its spelling (perceptible パーセプティブル).
std::string tok_katakana(std::string_view word);
// The form of a word a loanword is made from: a plural's or an inflected
// verb's ending taken off (rounds round, lined line, potted pot).
std::string tok_loan_base(std::string_view word);

// The words that follow a hyphen and make a modifier of the word before them
// (POSIX-compliant POSIX準拠の, file-based ファイルベースの), read from a list of
// lines "SUFFIX LETTER JAPANESE [JAPANESE-AFTER-A-NUMBER]" in UTF-8, '#'
// starting a comment; a line short of a field or with a letter of more than
// one character is skipped. A missing file leaves the list empty: no word is
// read by its suffix.
struct TokSuffix {
    std::string english;
    char letter;              // the conjugation letter of the modifier
    std::string japanese;     // Shift-JIS, after the word
    std::string afterNumber;  // Shift-JIS, after a number; "" the same as japanese
};
void tok_init_suffixes(const char* path);
void tok_free_suffixes();
// The suffix written as english, or null.
const TokSuffix* tok_find_suffix(std::string_view english);

// The abbreviations of units written solid after a number that name no noun
// on their own (10s 10秒, 5min 5分), read from a list of lines
// "ABBREVIATION JAPANESE" in UTF-8, '#' starting a comment; a line short of a
// field is skipped. A missing file leaves the list empty.
void tok_init_units(const char* path);
void tok_free_units();
// The Japanese (Shift-JIS) of the unit written as abbreviation, or "".
std::string_view tok_find_unit(std::string_view abbreviation);

// The short forms that programs write solid into the names of files,
// variables and streams (tmp, dir, src, argv), read from a list of lines
// "FORM" in UTF-8, '#' starting a comment; a form of anything but lower-case
// letters is skipped. A missing file leaves the list empty.
void tok_init_abbreviations(const char* path);
void tok_free_abbreviations();
// Whether the word, of at most 24 lower-case letters, is made wholly of forms
// of the list (tempdir, tmpfile, argv): a name of a thing of the program.
bool tok_abbreviation_compound(std::string_view word);

// The contraction table (sorted by the case-folded written form) and the
// spelling-variant table, for tests.
struct TokContraction {
    const char* written;
    const char* first;
    const char* second;
    const char* alternative;  // null none
    bool auxiliary;           // the first word is read as an auxiliary (group X)
};
const TokContraction* tok_contractions(int* count);
// The contraction whose written form equals the n bytes of word without
// regard to case, or null.
const TokContraction* tok_find_contraction(const char* word, int n);
// The length of an apostrophe at p: 1 for ', 2 for the typographic right
// single quote (Shift-JIS 0x81 0x66) that typeset text writes for it; 0 for
// anything else.
int tok_apostrophe(const char* p);
// The word's spelling variant into out (at least n + 4 bytes): 1, or 0 when
// no row applies.
int tok_spelling_variant(const char* word, int n, char* out);
