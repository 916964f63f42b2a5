// Identifiers of the dictionary tools' dialogs, menus and messages, which
// the programs' resource files carry.
#pragma once

#include "platform/win/types.h"

// Shared by the dictionary dialogs and their owners: the command that opens
// the setup sheet and two messages.
constexpr UINT ID_SETUP_SHEET = 32771;
constexpr UINT IDS_CUT = 40826;          // the headword was cut to its longest
constexpr UINT IDS_NO_HEADWORD = 40831;  // no headword given

// The entry-source editing dialog.
constexpr int IDC_TEXT = 1115;
constexpr int IDC_SOURCE_HEADWORD = 1121;
constexpr int IDC_STATUS = 1111;
constexpr int IDC_KEYWORDS = 1117;
constexpr int IDC_FEATURES = 1123;
constexpr UINT IDS_TOO_BIG = 40841;
constexpr UINT IDD_DIC_EDIT = 143;

// The dictionary look-up dialog.
constexpr int IDC_WORD = 1022;
constexpr int IDC_RESULT = 1037;
constexpr UINT ID_COPY = 1042;
constexpr UINT IDS_NOT_REGISTERED = 40830;
constexpr UINT IDD_DIC_LOOKUP = 138;
constexpr UINT IDR_DIC_LOOKUP_MENU = 142;
constexpr UINT ID_DICT_REGISTER = 32800;
// ejdesk's look-up dialog: its buttons and its result menu's items.
constexpr int IDC_LOOKUP_EJ = 1001, IDC_REGISTER_EJ = 1002, IDC_SETTINGS_EJ = 1003;
constexpr UINT ID_LOOKUP_SELECTION_EJ = 1006, ID_REGISTER_SELECTION_EJ = 1007;
constexpr UINT IDS_KANA_HEADWORD = 40829;  // half-width katakana in a headword

// The registration dialog.
constexpr int IDC_HEADWORD = 1027;
constexpr int IDC_TRANSLATION = 1023;
constexpr int IDC_POS = 1080;
constexpr int IDC_CLASS = 1130;
constexpr int IDC_PATTERN = 1131;
constexpr int IDC_SEM = 1020;
constexpr int IDC_UNCOUNTABLE = 1004;
constexpr int IDC_COUNTABLE = 1009;
constexpr int IDC_PLURAL = 1013;
constexpr int IDC_COUNT_GROUP = 1132;
constexpr int IDC_DICT_EDIT = 1133;
constexpr int IDC_DELETE = 1135;
constexpr int IDC_CLASS_LABEL = 1140;
constexpr int IDC_PATTERN_LABEL = 1143;
constexpr int IDC_SEM_LABEL = 1144;
constexpr UINT IDS_KANA = 40825;
constexpr UINT IDS_NO_TRANSLATION = 40827;
constexpr UINT IDS_NO_CLASS = 40832;
constexpr UINT IDS_POS_ITEMS = 40870;
constexpr UINT IDS_FORM_LABELS = 40871;
constexpr UINT IDS_CLASS_ITEMS = 40872;
constexpr UINT IDS_NO_JAPANESE = 40873;
constexpr UINT IDS_TOO_MANY_PATTERNS = 40875;
constexpr UINT IDS_NO_PATTERN = 40880;
constexpr UINT IDD_DIC_REGIST = 141;

// The semantic-feature dialog.
constexpr int IDC_TREE = 1124;
constexpr UINT IDD_SEM_FEATURE = 145;

// Example commands.
constexpr UINT ID_EXAM_SEARCH = 32966;
constexpr UINT ID_EXAM_REGISTER = 32967;
constexpr UINT ID_EXAM_OPEN_COLLECTION = 32968;

// The example registration dialog.
constexpr int IDC_JAPANESE = 1072;
constexpr int IDC_ENGLISH = 1073;
constexpr int IDC_NOTE = 1074;
constexpr int IDC_KEYS = 1113;
constexpr UINT IDD_EXAM_REGIST = 170;

// The example search dialog's user-dictionary search button: a WM_COMMAND
// with it searches again after the settings changed.
constexpr UINT IDC_EXAM_USER = 1139;

// The example search dialog.
constexpr int IDC_KEY = 1022;
constexpr int IDC_SEARCH = 1026;
constexpr UINT IDD_EXAM_SEARCH = 1545;

// The published-dictionary dialog.
constexpr UINT IDS_SEARCH_FAILED = 40263;
constexpr UINT IDS_BUFFER_FULL = 40264;
constexpr UINT IDS_NO_WORD = 40265;
constexpr UINT IDS_NOT_OPEN = 40266;

// The result window's menu, and the commands the viewer's menu sends to
// its dialog and the dialog's buttons it presses.
constexpr UINT IDR_RESULT_MENU = 163;
constexpr UINT ID_PREV_PAGE = 32833;
constexpr UINT ID_NEXT_PAGE = 32834;
constexpr UINT ID_EXAM_SEARCH_SELECTION = 32793;
constexpr UINT ID_EXAM_OPEN_COLLECTION_MENU = 32835;
constexpr UINT ID_EXAM_SETTINGS = 32969;
constexpr UINT IDC_EXAM_PREV_PAGE = 1126;
constexpr UINT IDC_EXAM_NEXT_PAGE = 1127;
