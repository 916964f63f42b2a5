// Status codes of the suite. Every library, server and engine function
// returns a signed status: 0 or a count for success, a negative code for
// failure. Codes are grouped by range; the values are fixed because they
// cross process boundaries and are shown to the user as message numbers.
//
// SUITE_STATUS_TABLE is the one list of them: each row names a code, its
// value, the string-table id of the message shown for it (0: none) and the
// message's severity. It defines the ST_ constants and kStatusTable; no code
// is defined anywhere else, and no two rows share a value or a name.
#pragma once

// Severities of a status's message. A code without a message counts as a
// warning.
constexpr short SEVERITY_INFO = 0;
constexpr short SEVERITY_QUESTION = 1;
constexpr short SEVERITY_WARNING = 2;
constexpr short SEVERITY_ERROR = 3;

// clang-format off
#define SUITE_STATUS_TABLE(X) \
    \
    /* Server and client (automation transport and engine sharing). */ \
    X(ST_OK, 0, 0, WARNING) \
    X(ST_SRV_INIT_FAILED, -101, 41000, ERROR) /* engine could not be initialised */ \
    X(ST_SRV_BUFFER_SHORT, -102, 41001, ERROR) /* transfer buffer too small */ \
    X(ST_SRV_ARG_MISMATCH, -103, 41002, WARNING) /* call arguments do not match */ \
    X(ST_SRV_BUSY, -104, 41003, ERROR) /* engine in use by a running job */ \
    X(ST_SRV_NAME_MISMATCH, -105, 41004, ERROR) /* function name mismatch */ \
    X(ST_SRV_NO_MEMORY, -106, 41005, ERROR) /* transport out of memory */ \
    X(ST_SRV_UNKNOWN_FUNCTION, -107, 41006, WARNING) /* unknown function called */ \
    X(ST_SRV_OTHER, -110, 41007, WARNING) /* other transport failure */ \
    X(ST_SRV_CONNECT, -111, 41008, ERROR) /* cannot connect to the engine */ \
    X(ST_SRV_CONNECT_FAULT, -112, 41009, ERROR) /* fault while connecting */ \
    X(ST_SRV_UNKNOWN_EXT, -113, 41010, WARNING) /* unknown extension called */ \
    \
    /* Sentence editor library. */ \
    X(ST_ED_SIDE_TOO_LONG, -150, 0, WARNING) /* a sentence side over 1024 bytes */ \
    X(ST_ED_TOO_MANY_SENTENCES, -151, 0, WARNING) /* more than 9999 sentences */ \
    X(ST_ED_STORE_FULL, -152, 0, WARNING) /* side store over 0x20000 bytes */ \
    X(ST_ED_PHRASES_LOST, -999, 0, WARNING) /* over 31 phrases, or lifted tags would be lost */ \
    \
    /* Memory, argument and engine. */ \
    X(ST_NO_MEMORY, -1000, 41050, WARNING) \
    X(ST_BAD_ARG, -1001, 41051, WARNING) \
    X(ST_CAPACITY, -1002, 41052, ERROR) /* capacity or buffer exceeded */ \
    X(ST_SYNTAX, -1003, 41053, WARNING) /* missing delimiter, syntax not analysed */ \
    X(ST_NOT_INITIALISED, -1004, 41054, ERROR) /* bad handle, not initialised */ \
    X(ST_NO_HANDLE, -1005, 41055, ERROR) /* out of handles (twelve indexed files open) */ \
    X(ST_UNKNOWN_HOST, -1006, 41056, WARNING) \
    X(ST_BAD_FLAG, -1007, 41057, WARNING) /* bad flag, change to a read-only file */ \
    X(ST_NO_FORK, -1008, 41058, WARNING) \
    X(ST_NO_DUP, -1009, 41059, WARNING) \
    X(ST_DISK_FULL, -1010, 41060, ERROR) \
    X(ST_BAD_HANDLE, -1011, 41061, ERROR) /* bad handle, dictionary closed */ \
    X(ST_NO_CORRESPONDENCE, -1012, 41062, WARNING) /* word correspondence not possible */ \
    \
    /* File input and output. */ \
    X(ST_FILE_OPEN, -2000, 41070, WARNING) \
    X(ST_FILE_CLOSE, -2001, 41071, WARNING) \
    X(ST_FILE_READ, -2002, 41072, WARNING) /* read failure or bad header */ \
    X(ST_FILE_SEEK, -2003, 41073, WARNING) \
    X(ST_FILE_WRITE, -2004, 41074, WARNING) \
    X(ST_FILE_LOCKED, -2005, 41075, WARNING) /* already locked by another writer */ \
    X(ST_FILE_LOCK, -2006, 41076, WARNING) \
    X(ST_SOCK_BIND, -2007, 41077, WARNING) \
    X(ST_SOCK_ACCEPT, -2008, 41078, WARNING) \
    X(ST_SOCK_CONNECT, -2009, 41079, WARNING) \
    X(ST_SOCK_NAME, -2010, 41080, WARNING) \
    X(ST_PIPE_OPEN, -2011, 41081, WARNING) \
    X(ST_TEMP_OPEN, -2012, 41082, ERROR) \
    X(ST_NAME_TOO_LONG, -2013, 41083, WARNING) \
    X(ST_DICT_RESOURCES, -2014, 41084, WARNING) /* no more dictionaries can be opened */ \
    X(ST_FILE_RENAME, -2015, 41085, WARNING) \
    X(ST_FILE_DELETE, -2016, 41086, WARNING) \
    X(ST_FILE_FORMAT, -2017, 41087, WARNING) /* file not in the expected format */ \
    \
    /* Translation stopped or failed. */ \
    X(ST_TIMEOUT, -3000, 41090, WARNING) \
    X(ST_STOPPED, -3001, 41091, INFO) /* stopped by the user */ \
    X(ST_BAD_DATA_HEADER, -3002, 41092, WARNING) /* malformed record or data-file header */ \
    X(ST_BAD_DATA_VERSION, -3003, 41093, WARNING) \
    \
    /* Sentence, template and dictionary use. */ \
    X(ST_SENTENCE_TOO_LONG, -4000, 41100, WARNING) \
    X(ST_BAD_PARTIAL_RANGE, -4001, 41101, WARNING) \
    X(ST_RESULT_MISMATCH, -4002, 41102, QUESTION) \
    X(ST_INFO_MISMATCH, -4003, 41103, QUESTION) \
    X(ST_NOT_TRANSLATED, -4004, 41104, QUESTION) \
    X(ST_TEMPLATE_UNMATCHED, -4005, 41105, QUESTION) \
    X(ST_TEMPLATE_SYNTAX, -4006, 41106, QUESTION) \
    X(ST_WORD_TOO_LONG, -4007, 41107, WARNING) \
    X(ST_TEMPLATE_TOO_MANY, -4008, 41108, QUESTION) \
    X(ST_SYSTEM_DICT, -4010, 41110, ERROR) \
    X(ST_USER_DICT, -4011, 41111, WARNING) \
    X(ST_LEARN_DICT, -4012, 41112, WARNING) \
    X(ST_TERM_DICT, -4013, 41113, WARNING) \
    X(ST_OLD_USER_DICT, -4015, 41115, WARNING) \
    X(ST_RESERVED_MISSING, -4016, 0, WARNING) /* reserved entry missing */ \
    X(ST_RECORD_SHORT, -4017, 0, WARNING) /* a record not read whole or not fetched */ \
    X(ST_DICT_LIST_BASE, -4020, 0, WARNING) /* -4020 - n: the n-th dictionary of a list failed */ \
    X(ST_WORKER_START, -4040, 0, WARNING) /* the worker thread failed to start */ \
    X(ST_FOREST_FULL, -4050, 0, WARNING) /* a unit's phrase forest outgrew its arrays */ \
    X(ST_TOO_MANY_POSITIONS, -4051, 0, WARNING) /* a unit of 256 or more word positions */ \
    \
    /* Dictionary maintenance (-4820 to -4999): dialog outcomes and entry checks. */ \
    X(ST_DM_ASK_DELETE, -4820, 40820, QUESTION) /* asks whether to delete a headword */ \
    X(ST_DM_DELETED, -4821, 40821, INFO) /* a headword deleted */ \
    X(ST_DM_DELETE_CANCELLED, -4822, 40822, INFO) /* a deletion cancelled */ \
    X(ST_DM_HEADWORD_CHANGED, -4840, 40840, INFO) /* register under a changed headword? */ \
    X(ST_DM_NO_POS, -4882, 40882, INFO) /* no part of speech chosen */ \
    X(ST_DM_NO_CONJ, -4883, 40883, INFO) /* no conjugation type chosen */ \
    X(ST_DM_WIDE_TRANSLATION, -4884, 40884, INFO) /* full-width text in an equivalent */ \
    X(ST_DM_HEAD_FAILED, -4885, 40885, ERROR) /* a new part of speech could not be registered */ \
    X(ST_DM_PATTERN_FAILED, -4886, 40886, ERROR) /* a pattern could not be added */ \
    X(ST_DM_TRANSLATION_FAILED, -4887, 40887, ERROR) /* an equivalent could not be added */ \
    X(ST_DM_NO_WINDOW, -4900, 40900, ERROR) /* a window could not be made */ \
    X(ST_DM_NO_RESOURCE, -4901, 40901, ERROR) /* a resource could not be loaded */ \
    X(ST_DM_BUILT, -4902, 40902, INFO) /* a dictionary built from source */ \
    X(ST_DM_ADDED, -4903, 40903, INFO) /* source added to a dictionary */ \
    X(ST_DM_DUMPED, -4904, 40904, INFO) /* a dictionary written as source */ \
    X(ST_DM_CONVERTED, -4905, 40905, INFO) /* headwords converted */ \
    X(ST_DM_BUILT_WITH_ERRORS, -4906, 40906, INFO) /* built, with source errors */ \
    X(ST_DM_ADDED_WITH_ERRORS, -4907, 40907, INFO) /* added, with source errors */ \
    X(ST_DM_CONVERTED_WITH_ERRORS, -4908, 40908, INFO) /* converted, with failures */ \
    X(ST_DM_EXTENSION_GIVEN, -4909, 40909, INFO) /* the user named an extension */ \
    X(ST_DM_EXTENSION_DROPPED, -4910, 40910, INFO) /* an extension removed */ \
    X(ST_DM_NO_FILE_CHOSEN, -4911, 40911, INFO) /* no file chosen */ \
    X(ST_DM_IO_ERROR, -4912, 40912, ERROR) /* input or output failed */ \
    X(ST_DM_ASK_STOP, -4913, 40913, ERROR) /* asks whether to stop */ \
    X(ST_DM_OLD_CONVERTED, -4914, 40914, INFO) /* an older dictionary converted */ \
    X(ST_DM_OLD_CONVERT_FAILURES, -4915, 40915, INFO) /* converted, with failures */ \
    X(ST_DM_SAME_FILE, -4916, 40916, INFO) /* source and destination are one file */ \
    X(ST_DM_STOPPED, -4939, 40939, INFO) /* stopped */ \
    X(ST_DM_ERROR_FILE_OPEN, -4940, 40940, ERROR) /* the error file cannot be opened */ \
    X(ST_DM_OUTPUT_OPEN, -4941, 40941, ERROR) /* the output file cannot be opened */ \
    X(ST_DM_WRITE_PROTECTED, -4949, 40949, ERROR) /* the file is write-protected */ \
    X(ST_DM_OPEN, -4950, 40950, ERROR) /* a file cannot be opened */ \
    X(ST_DM_EMPTY_FILE, -4951, 40951, WARNING) /* a file is empty */ \
    X(ST_DM_BAD_CHARACTER, -4959, 40959, ERROR) /* a name with a character that cannot be used */ \
    X(ST_DM_CURRENT_USER_DICT, -4960, 40960, INFO) /* needs no conversion */ \
    X(ST_DM_OLDER_USER_DICT, -4961, 40961, ERROR) /* to be converted first */ \
    X(ST_DM_OLDEST_USER_DICT, -4962, 40962, ERROR) /* to be converted first */ \
    X(ST_DM_SUPPLIED_DICT, -4963, 40963, ERROR) /* a supplied dictionary needs no conversion */ \
    X(ST_DM_ASK_OVERWRITE, -4969, 40969, INFO) /* asks whether to overwrite a dictionary */ \
    X(ST_DM_NO_EQUIVALENT, -4996, 40816, WARNING) \
    X(ST_DM_LINE_ORDER, -4997, 40817, WARNING) \
    X(ST_DM_HEADWORD_FIXED, -4998, 40818, WARNING) \
    X(ST_DM_HEADWORD_TOO_LONG, -4999, 40819, WARNING) \
    \
    /* Other and fatal. */ \
    X(ST_MISSING_RECORD, -9998, 41190, WARNING) /* other failure, missing record */ \
    X(ST_FATAL, -9999, 41191, ERROR) \
    \
    /* Entry registration (-10000 to -10016) and freed entries. */ \
    X(ST_ENTRY_POS, -10000, 40800, WARNING) /* bad part-of-speech text */ \
    X(ST_ENTRY_CONJ_TYPE, -10001, 40801, WARNING) /* bad Japanese conjugation type */ \
    X(ST_ENTRY_CONJ_FORM, -10002, 40802, WARNING) /* bad Japanese conjugation form */ \
    X(ST_ENTRY_CASE, -10003, 40803, WARNING) /* bad case description */ \
    X(ST_ENTRY_FEATURE, -10004, 40804, WARNING) /* unknown semantic feature */ \
    X(ST_ENTRY_NOT_PREP, -10005, 40805, WARNING) /* not usable as a preposition */ \
    X(ST_ENTRY_FLAG, -10006, 40806, WARNING) /* bad dictionary flag */ \
    X(ST_ENTRY_IRREGULAR, -10007, 40807, WARNING) /* bad English irregular form */ \
    X(ST_ENTRY_FORMAT, -10008, 40808, WARNING) /* bad dictionary format */ \
    X(ST_ENTRY_EMPTY_LINE, -10009, 0, WARNING) /* nothing but blanks before the line end */ \
    X(ST_ENTRY_IRREGULAR_COUNT, -10012, 0, WARNING) /* codes 9 and irregular forms differ */ \
    X(ST_ENTRY_CASE_WORD, -10013, 0, WARNING) /* missing or unknown word in a case frame's list */ \
    X(ST_ENTRY_EMPTY_HEADWORD, -10014, 0, WARNING) /* empty headword or a lone quote */ \
    X(ST_ENTRY_NO_EQUIVALENT, -10015, 0, WARNING) /* empty equivalent, no flags or okurigana */ \
    X(ST_ENTRY_DUPLICATE, -10016, 0, WARNING) /* the sense is already in the entry */ \
    X(ST_ENTRY_FREED, -10100, 0, WARNING) /* reference to a freed entry */ \
    \
    /* Supplied dictionaries and dictionary files (-30000 to -30011). */ \
    X(ST_SYS_DICT_ADD, -30000, 40850, WARNING) /* cannot add to a supplied dictionary */ \
    X(ST_SYS_DICT_DELETE, -30001, 40851, WARNING) \
    X(ST_SYS_DICT_UNDELETE, -30002, 40852, WARNING) \
    X(ST_SYS_DICT_EXISTS, -30003, 40853, WARNING) \
    X(ST_SYS_DICT_DUMP, -30004, 40854, WARNING) \
    X(ST_SYS_DICT_COMPACT, -30005, 40855, WARNING) \
    X(ST_FEATURE_FILE, -30006, 40856, WARNING) /* semantic-feature file cannot be loaded */ \
    X(ST_RULE_FILE, -30007, 40857, WARNING) /* rule file cannot be loaded */ \
    X(ST_DICT_SOURCE_OPEN, -30008, 40858, WARNING) \
    X(ST_NO_HOME, -30009, 40859, WARNING) /* home folder variable not set */ \
    X(ST_DICT_SOURCE_LINE, -30010, 40860, WARNING) /* dictionary source line too long */ \
    X(ST_DICT_RESTORE, -30011, 40861, ERROR) \
    /* Example-sentence engine: ExamSearchEngine::Init, the last part that failed. */ \
    X(ST_EX_NO_PATH, -81, 0, WARNING) /* an example path missing */ \
    X(ST_EX_EMPTY_PATH, -82, 0, WARNING) /* an empty example path */ \
    X(ST_EX_EXAMPLES_CLOSED, -83, 0, WARNING) /* an example dictionary failed to open */ \
    X(ST_EX_SEGMENTATION, -84, 0, WARNING) /* the key-segmentation files failed */ \
    X(ST_EX_NO_SEGMENTATION_PATH, -85, 0, WARNING) /* no key-segmentation path */ \
    X(ST_EX_NO_JE_DICT, -90, 0, WARNING) /* no Japanese-English published dictionary */ \
    X(ST_EX_NO_EJ_DICT, -91, 0, WARNING) /* no English-Japanese published dictionary */ \
    X(ST_EX_NO_PUBLISHED_DICT, -92, 0, WARNING) /* neither published dictionary */ \
    \
    /* Grammar checker library (gcheck/): the answers of its nine calls. */ \
    X(ST_GC_ALREADY, -12, 0, WARNING) /* Ginit: the block is started already */ \
    X(ST_GC_IN_USE, -15, 0, WARNING) /* Ginit: the library is in use */ \
    X(ST_GC_NOT_AVAILABLE, -16, 0, WARNING) /* a service that cannot be used */ \
    X(ST_GC_NO_RAM, -20, 0, WARNING) /* Ginit: no memory for the tables */ \
    X(ST_GC_BAD_DATABASE, -21, 0, WARNING) /* Ginit: the rule catalogue is damaged */ \
    X(ST_GC_OPEN, -30, 0, WARNING) /* Ginit: a data file cannot be opened */ \
    X(ST_GC_USER_RULES, -37, 0, WARNING) /* Ginit: a user rule file is invalid */ \
    X(ST_GC_SEEK, -40, 0, WARNING) /* Ginit: seek error */ \
    X(ST_GC_READ, -41, 0, WARNING) /* Ginit: read error */ \
    X(ST_GC_SKIP_SENTENCE, -50, 0, WARNING) /* GCS: the sentence is skipped */ \
    X(ST_GC_SPELLING_ONLY, -51, 0, WARNING) /* GCS: only the spelling was checked */ \
    X(ST_GC_NEED_MEMORY, -52, 0, WARNING) /* GCS: no memory for the sentence */ \
    X(ST_GC_BAD_PARAMS, -54, 0, WARNING) /* bad arguments or a block not started */ \
    X(ST_GC_STARTED, -63, 0, WARNING) /* Ginit: started, with a remark */ \
    X(ST_GC_NO_MORE, -72, 0, WARNING) /* Gdesc: nothing more to describe */ \
    \
    /* Grammar checker client (grammar/): results of a check. */ \
    X(ST_GC_CHECK_NO_MEMORY, -160, 0, WARNING) /* the check's buffers cannot be made */ \
    X(ST_GC_CHECK_NO_LOCK, -161, 0, WARNING) /* the check's buffers cannot be locked */ \
    X(ST_GC_ABORTED, -166, 0, WARNING) /* the user stopped the check */ \
    X(ST_GC_NOT_STARTED, -167, 0, WARNING) /* a check without a started checker */

// clang-format on

#define SUITE_STATUS_CONSTANT(name, value, message, severity) constexpr int name = value;
SUITE_STATUS_TABLE(SUITE_STATUS_CONSTANT)
#undef SUITE_STATUS_CONSTANT

// Positive answers of particular calls: their meaning is the call's, so two
// calls may give one value.
constexpr int ST_SRV_NO_FREE_SLOT = 1;        // server Init: all 128 client slots taken
constexpr int ST_SRV_NOT_ACTIVE = 1;          // server GetTranData: the caller is not active
constexpr int ST_GC_PASS = 1;                 // GCS: nothing to check in the sentence
constexpr int ST_GC_TOO_MANY = 2;             // GCS: more errors than the list holds
constexpr int ST_GC_END_OF_TEXT = 4;          // check loop: no sentence left
constexpr int ST_GC_MORE_ALTERNATIVES = 703;  // Galternatives: texts delivered
constexpr int ST_GC_ALTERNATIVES_DONE = 704;  // Galternatives: the source has no more

// -4020 - n: the n-th dictionary (from 0) of a list of at most 20 failed.
constexpr int ST_DICT_LIST_MAX = 20;
constexpr int st_dict_list_failed(int n) {
    return ST_DICT_LIST_BASE - n;
}

struct StatusRow {
    int value;
    const char* name;
    unsigned message;  // string-table id, 0 for none
    short severity;
};

#define SUITE_STATUS_ROW(name, value, message, severity) \
    {value, #name, message, SEVERITY_##severity},
inline constexpr StatusRow kStatusTable[] = {SUITE_STATUS_TABLE(SUITE_STATUS_ROW)};
#undef SUITE_STATUS_ROW

// The row of `code`, or null.
constexpr const StatusRow* status_row(int code) {
    for (const StatusRow& row : kStatusTable)
        if (row.value == code)
            return &row;
    return nullptr;
}
