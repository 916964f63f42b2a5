// Status codes of the suite. Every library, server and engine function
// returns a signed status: 0 or a count for success, a negative code for
// failure. Codes are grouped by range; the values are fixed because they
// cross process boundaries and are shown to the user as message numbers.
#pragma once

// Server and client (automation transport and engine sharing).
constexpr int ST_OK = 0;
constexpr int ST_SRV_INIT_FAILED = -101;       // engine could not be initialised
constexpr int ST_SRV_BUFFER_SHORT = -102;      // transfer buffer too small
constexpr int ST_SRV_ARG_MISMATCH = -103;      // call arguments do not match
constexpr int ST_SRV_BUSY = -104;              // engine in use by a running job
constexpr int ST_SRV_NAME_MISMATCH = -105;     // function name mismatch
constexpr int ST_SRV_NO_MEMORY = -106;         // transport out of memory
constexpr int ST_SRV_UNKNOWN_FUNCTION = -107;  // unknown function called
constexpr int ST_SRV_OTHER = -110;             // other transport failure
constexpr int ST_SRV_CONNECT = -111;           // cannot connect to the engine
constexpr int ST_SRV_CONNECT_FAULT = -112;     // fault while connecting
constexpr int ST_SRV_UNKNOWN_EXT = -113;       // unknown extension called
// Positive answers of the server that clients rely on.
constexpr int ST_SRV_NO_FREE_SLOT = 1;  // Init: all 128 client slots taken
constexpr int ST_SRV_NOT_ACTIVE = 1;    // GetTranData: caller is not the active client

// Sentence editor library.
constexpr int ST_ED_SIDE_TOO_LONG = -100;       // a sentence side over 1024 bytes
constexpr int ST_ED_TOO_MANY_SENTENCES = -101;  // more than 9999 sentences
constexpr int ST_ED_STORE_FULL = -102;          // side store over 0x20000 bytes
constexpr int ST_ED_PHRASES_LOST = -999;        // over 31 phrases, or lifted tags would be lost

// Memory, argument and engine.
constexpr int ST_NO_MEMORY = -1000;
constexpr int ST_BAD_ARG = -1001;
constexpr int ST_CAPACITY = -1002;         // capacity or buffer exceeded
constexpr int ST_SYNTAX = -1003;           // missing delimiter, syntax not analysed
constexpr int ST_NOT_INITIALISED = -1004;  // bad handle, not initialised
constexpr int ST_NO_HANDLE = -1005;        // out of handles (twelve indexed files open)
constexpr int ST_UNKNOWN_HOST = -1006;
constexpr int ST_BAD_FLAG = -1007;  // bad flag, change to a read-only file
constexpr int ST_NO_FORK = -1008;
constexpr int ST_NO_DUP = -1009;
constexpr int ST_DISK_FULL = -1010;
constexpr int ST_BAD_HANDLE = -1011;         // bad handle, dictionary closed
constexpr int ST_NO_CORRESPONDENCE = -1012;  // word correspondence not possible

// File input and output.
constexpr int ST_FILE_OPEN = -2000;
constexpr int ST_FILE_CLOSE = -2001;
constexpr int ST_FILE_READ = -2002;  // read failure or bad header
constexpr int ST_FILE_SEEK = -2003;
constexpr int ST_FILE_WRITE = -2004;
constexpr int ST_FILE_LOCKED = -2005;  // already locked by another writer
constexpr int ST_FILE_LOCK = -2006;
constexpr int ST_SOCK_BIND = -2007;
constexpr int ST_SOCK_ACCEPT = -2008;
constexpr int ST_SOCK_CONNECT = -2009;
constexpr int ST_SOCK_NAME = -2010;
constexpr int ST_PIPE_OPEN = -2011;
constexpr int ST_TEMP_OPEN = -2012;
constexpr int ST_NAME_TOO_LONG = -2013;
constexpr int ST_DICT_RESOURCES = -2014;  // no more dictionaries can be opened
constexpr int ST_FILE_RENAME = -2015;
constexpr int ST_FILE_DELETE = -2016;
constexpr int ST_FILE_FORMAT = -2017;  // file not in the expected format

// Translation stopped or failed.
constexpr int ST_TIMEOUT = -3000;
constexpr int ST_STOPPED = -3001;          // stopped by the user
constexpr int ST_BAD_DATA_HEADER = -3002;  // malformed record or data-file header
constexpr int ST_BAD_DATA_VERSION = -3003;

// Sentence, template and dictionary use.
constexpr int ST_SENTENCE_TOO_LONG = -4000;
constexpr int ST_BAD_PARTIAL_RANGE = -4001;
constexpr int ST_RESULT_MISMATCH = -4002;
constexpr int ST_INFO_MISMATCH = -4003;
constexpr int ST_NOT_TRANSLATED = -4004;
constexpr int ST_TEMPLATE_UNMATCHED = -4005;
constexpr int ST_TEMPLATE_SYNTAX = -4006;
constexpr int ST_WORD_TOO_LONG = -4007;
constexpr int ST_TEMPLATE_TOO_MANY = -4008;
constexpr int ST_SYSTEM_DICT = -4010;
constexpr int ST_USER_DICT = -4011;
constexpr int ST_LEARN_DICT = -4012;
constexpr int ST_TERM_DICT = -4013;
constexpr int ST_OLD_USER_DICT = -4015;
constexpr int ST_RESERVED_MISSING = -4016;    // reserved entry missing
constexpr int ST_RECORD_SHORT = -4017;        // record not read whole
constexpr int ST_DICT_LIST_BASE = -4020;      // -4020 - n: the n-th dictionary of a list failed
constexpr int ST_WORKER_START = -4040;        // the worker thread failed to start
constexpr int ST_FOREST_FULL = -4050;         // a unit's phrase forest outgrew its arrays
constexpr int ST_TOO_MANY_POSITIONS = -4051;  // a unit of 256 or more word positions
constexpr int st_dict_list_failed(int n) {
    return ST_DICT_LIST_BASE - n;
}

// Dictionary maintenance (-4820 to -4999): dialog outcomes and entry checks.
constexpr int ST_DM_FIRST = -4999;
constexpr int ST_DM_LAST = -4820;
constexpr int ST_DM_NO_EQUIVALENT = -4996;
constexpr int ST_DM_LINE_ORDER = -4997;
constexpr int ST_DM_HEADWORD_FIXED = -4998;
constexpr int ST_DM_HEADWORD_TOO_LONG = -4999;

// Other and fatal.
constexpr int ST_MISSING_RECORD = -9998;  // other failure, missing record
constexpr int ST_FATAL = -9999;

// Entry registration (-10000 to -10016) and freed entries.
constexpr int ST_ENTRY_POS = -10000;              // bad part-of-speech text
constexpr int ST_ENTRY_CONJ_TYPE = -10001;        // bad Japanese conjugation type
constexpr int ST_ENTRY_CONJ_FORM = -10002;        // bad Japanese conjugation form
constexpr int ST_ENTRY_CASE = -10003;             // bad case description
constexpr int ST_ENTRY_FEATURE = -10004;          // unknown semantic feature
constexpr int ST_ENTRY_NOT_PREP = -10005;         // not usable as a preposition
constexpr int ST_ENTRY_FLAG = -10006;             // bad dictionary flag
constexpr int ST_ENTRY_IRREGULAR = -10007;        // bad English irregular form
constexpr int ST_ENTRY_FORMAT = -10008;           // bad dictionary format
constexpr int ST_ENTRY_EMPTY_LINE = -10009;       // nothing but blanks before the line end
constexpr int ST_ENTRY_IRREGULAR_COUNT = -10012;  // codes 9 and irregular forms differ in number
constexpr int ST_ENTRY_CASE_WORD = -10013;        // missing or unknown word in a case frame's list
constexpr int ST_ENTRY_EMPTY_HEADWORD = -10014;   // empty headword or a lone quote
constexpr int ST_ENTRY_NO_EQUIVALENT = -10015;    // empty equivalent without flags or okurigana
constexpr int ST_ENTRY_DUPLICATE = -10016;        // the sense is already in the entry
constexpr int ST_ENTRY_LAST = -10016;
constexpr int ST_ENTRY_FREED = -10100;  // reference to a freed entry

// Supplied dictionaries and dictionary files (-30000 to -30011).
constexpr int ST_SYS_DICT_ADD = -30000;  // cannot add to a supplied dictionary
constexpr int ST_SYS_DICT_DELETE = -30001;
constexpr int ST_SYS_DICT_UNDELETE = -30002;
constexpr int ST_SYS_DICT_EXISTS = -30003;
constexpr int ST_SYS_DICT_DUMP = -30004;
constexpr int ST_SYS_DICT_COMPACT = -30005;
constexpr int ST_FEATURE_FILE = -30006;  // semantic-feature file cannot be loaded
constexpr int ST_RULE_FILE = -30007;     // rule file cannot be loaded
constexpr int ST_DICT_SOURCE_OPEN = -30008;
constexpr int ST_NO_HOME = -30009;           // home folder variable not set
constexpr int ST_DICT_SOURCE_LINE = -30010;  // dictionary source line too long
constexpr int ST_DICT_RESTORE = -30011;

// Example-sentence engine.
constexpr int ST_EX_OPEN = -11;
constexpr int ST_EX_READ = -21;
constexpr int ST_EX_FORMAT = -31;

// Grammar checker library (gcheck/): the answers of its nine calls.
constexpr int ST_GC_PASS = 1;                 // GCS: nothing to check in the sentence
constexpr int ST_GC_TOO_MANY = 2;             // GCS: more errors than the list holds
constexpr int ST_GC_END_OF_TEXT = 4;          // check loop: no sentence left
constexpr int ST_GC_ALREADY = -12;            // Ginit: the block is started already
constexpr int ST_GC_IN_USE = -15;             // Ginit: the library is in use
constexpr int ST_GC_NOT_AVAILABLE = -16;      // a service that cannot be used
constexpr int ST_GC_NO_RAM = -20;             // Ginit: no memory for the tables
constexpr int ST_GC_BAD_DATABASE = -21;       // Ginit: the rule catalogue is damaged
constexpr int ST_GC_OPEN = -30;               // Ginit: a data file cannot be opened
constexpr int ST_GC_USER_RULES = -37;         // Ginit: a user rule file is invalid
constexpr int ST_GC_SEEK = -40;               // Ginit: seek error
constexpr int ST_GC_READ = -41;               // Ginit: read error
constexpr int ST_GC_SKIP_SENTENCE = -50;      // GCS: the sentence is skipped
constexpr int ST_GC_SPELLING_ONLY = -51;      // GCS: only the spelling was checked
constexpr int ST_GC_NEED_MEMORY = -52;        // GCS: no memory for the sentence
constexpr int ST_GC_BAD_PARAMS = -54;         // bad arguments or a block not started
constexpr int ST_GC_STARTED = -63;            // Ginit: started, with a remark
constexpr int ST_GC_NO_MORE = -72;            // Gdesc: nothing more to describe
constexpr int ST_GC_MORE_ALTERNATIVES = 703;  // Galternatives: texts delivered
constexpr int ST_GC_ALTERNATIVES_DONE = 704;  // Galternatives: the source has no more

// Grammar checker client (grammar/): results of a check.
constexpr int ST_GC_CHECK_NO_MEMORY = -100;  // the check's buffers cannot be made
constexpr int ST_GC_CHECK_NO_LOCK = -101;    // the check's buffers cannot be locked
constexpr int ST_GC_ABORTED = -106;          // the user stopped the check
constexpr int ST_GC_NOT_STARTED = -107;      // a check without a started checker
