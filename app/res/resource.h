// Identifiers of the shared application's resources that its code and the
// programs' resource files share: menus and their commands, dialogs and their
// controls, and string-table messages. A program's own ids are in its
// res/resource.h, the dictionary tools' in dictools/res/resource.h, the
// framework's own commands (cut, copy, paste ...) in platform/mfc/afxres.h.
#pragma once

#include "dictools/res/resource.h"
#include "platform/win/types.h"

// Messages both the view and the clipboard translation show.
constexpr UINT IDS_VERSION = 103;            // the program's name and version
constexpr UINT IDS_GET_DATA_FAILED = 40200;  // "%ld 文目を翻訳中にエラーが..."
constexpr UINT IDS_UNLOCK_FAILED = 40205;  // "翻訳サーバーの開放に失敗しました。"
constexpr UINT IDS_INFO_FAILED = 40216;    // "%ld 文目の翻訳情報取得時に..."
constexpr UINT IDS_ENGINE_BUSY = 41003;    // "翻訳エンジンは使用中です。"

// The clipboard translation's progress dialog, in both programs' resources.
constexpr UINT IDD_TRANSLATING = 184;
constexpr UINT IDC_TRANSLATING_PROGRESS = 1109;

// The editing pane's context menu.
constexpr UINT IDR_PANE_CONTEXT = 146;

constexpr UINT ID_WORD_CORRESPOND = 32775;
constexpr UINT ID_WORD_CHANGE = 32776;
constexpr UINT ID_PHRASE_SET = 32779;
constexpr UINT ID_DICT_LOOKUP = 32799;
constexpr UINT ID_REFDIC = 32801;
constexpr UINT ID_PHRASE_KIND_AUTO = 32803;
constexpr UINT ID_PHRASE_KIND_ADJECTIVE = 32805;
constexpr UINT ID_PHRASE_KIND_ADVERB = 32806;
constexpr UINT ID_PHRASE_RELEASE = 32809;
constexpr UINT ID_PHRASE_NO_TRANSLATE = 32867;
constexpr UINT ID_PHRASE_KIND_NONE = 32956;
constexpr UINT ID_PHRASE_KIND_NOUN = 32957;
constexpr UINT ID_PHRASE_KIND_VERB = 32960;

// Commands of the document and the view.
constexpr UINT ID_TRANS_ALL = 32773;
constexpr UINT ID_TRANS_STOP = 32774;
constexpr UINT ID_TEXT_INSERT = 32796;
constexpr UINT ID_TEXT_OUTPUT = 32797;
constexpr UINT ID_RETURN_TO_CLIENT = 32860;
constexpr UINT ID_TRANS_HTML = 32861;

// Drops on the floating bar and the view (web/drop): the commands posted to
// the main window and the hint texts, indexed by the drop's kind.
constexpr UINT ID_DROP_HTTP = 32870;
constexpr UINT ID_DROP_NNTP = 32871;
constexpr UINT ID_DROP_TEXT = 32872;
constexpr UINT IDS_DROP_HINT_TEXT = 40500;  // "テキストを対訳します"
constexpr UINT IDS_DROP_HINT_NEWS = 40501;  // "ニュースを対訳します"
constexpr UINT IDS_DROP_HINT_URL = 40502;   // "URLを翻訳します"

// Word commands of the view.
constexpr UINT ID_THESAURUS = 32930;
constexpr UINT ID_SOURCE_WORD_TOOL = 32963;
constexpr UINT ID_WORD_CHANGE_HINSHI = 32964;

// The translation run and its sentence kinds; the phrase kinds without a
// menu item; the translation lock.
constexpr UINT ID_TRANS_LOCK = 32777;
constexpr UINT ID_TRANS_ONE = 32787;
constexpr UINT ID_TRANS_DONE = 32788;
constexpr UINT ID_TRANS_NEXT = 32789;
constexpr UINT ID_TRANS_UNLOCK = 32798;
constexpr UINT ID_TRANS_KIND_NORMAL = 32802;
constexpr UINT ID_TRANS_SUBJECT_FIRST = 32901;  // <S>, I, you, it, he, she, we, they
constexpr UINT ID_TRANS_SUBJECT_LAST = 32908;
constexpr UINT ID_TRANS_PASSIVE = 32910;
constexpr UINT ID_TRANS_IMPERATIVE = 32911;
constexpr UINT ID_TRANS_OPTION_FIRST = 32950;  // <S>, I, you
constexpr UINT ID_TRANS_OPTION_LAST = 32952;
constexpr UINT ID_PHRASE_KIND_6 = 32958;
constexpr UINT ID_PHRASE_KIND_7 = 32959;
// Edit, spell-check and template commands of the view.
constexpr UINT ID_EDIT_FIND = 32778;
constexpr UINT ID_EDIT_REPLACE = 32781;
constexpr UINT ID_EDIT_FIND_NEXT = 32783;
constexpr UINT ID_JUMP = 32786;
constexpr UINT ID_SPELL_SELECT = 32829;
constexpr UINT ID_SPELL_REPLACE = 32830;
constexpr UINT ID_FLOATING_BAR = 32886;
constexpr UINT ID_TEMPLATE_TAG_ERASE = 32931;
constexpr UINT ID_SPELL_CHECK = 32932;
constexpr UINT ID_TEMPLATE_OPEN = 32934;

// Translation examples and batch translation.
constexpr UINT ID_BATCH_TRANSLATE = 32782;
constexpr UINT ID_APPLY_EXAMPLES = 32933;

// Batch translation dialogs.
constexpr UINT IDS_NO_OUTPUT_KIND = 40442;
constexpr UINT IDS_TOO_MANY_FILES = 40443;
constexpr UINT IDD_BATCH_PROGRESS = 132;
constexpr UINT IDD_BATCH_OUTPUT = 135;
constexpr int IDC_BATCH_FOLDER = 1033;
constexpr int IDC_BATCH_TEXT = 1044;
constexpr int IDC_BATCH_PARALLEL = 1048;
constexpr int IDC_BATCH_TRANSLATION = 1052;
constexpr int IDC_BATCH_STOP_ALL = 1025;
constexpr int IDC_BATCH_PROGRESS = 1028;
constexpr int IDC_BATCH_TEXT_LINE = 1032;

// The equivalent-candidate dialog.
constexpr int IDC_CAND_LIST = 1031;
constexpr int IDC_CAND_LEARN = 1024;
constexpr int IDC_CAND_HELP = 1072;
constexpr int IDC_CAND_DIC = 1026;
constexpr UINT IDD_CANDIDATE = 102;

// ejdesk's choice dialogs: alternative interpretations, the unknown word,
// the candidate list.
constexpr UINT IDD_ALT_INTERP = 2131;
constexpr int IDC_ALT_LIST = 112;
constexpr int IDC_ALT_POSITION = 1038;
constexpr UINT IDD_UNKNOWN_WORD = 153;
constexpr int IDC_UNKNOWN_EDIT = 1075;
constexpr int IDC_UNKNOWN_REGISTER = 1048;
constexpr int IDC_UNKNOWN_REPLACE = 57671;
constexpr int IDC_UNKNOWN_FIND_NEXT = 57672;
constexpr UINT IDD_CANDIDATE_EJ = 110;
constexpr int IDC_CANDEJ_LIST = 1002;
constexpr int IDC_CANDEJ_LEARN = 1000;
constexpr int IDC_CANDEJ_DIC = 1001;
constexpr int IDC_CANDEJ_HELP = 1014;

// Documents: opening and kinds of file.
constexpr UINT IDS_FILE_NOT_FOUND = 40220;
constexpr UINT IDS_KIND_REFUSED = 40221;
constexpr UINT IDS_EXTENSION_JTW = 40471;

// Phrases in the editing pane.
constexpr UINT IDS_PHRASE_KIND_FIRST = 40040;  // "翻訳しない" .. "前置詞句", then "自動判別"
constexpr UINT IDS_PHRASE_WITH_TAG = 40048;
constexpr UINT IDS_PHRASE = 40049;

// Translation files.
constexpr UINT IDS_TRF_SAVE_FAILED = 40007;
constexpr UINT IDS_TRF_SAVED = 40012;
constexpr UINT IDS_TRF_OPEN_ERROR = 40222;
constexpr UINT IDS_TRF_WRITE_ERROR = 40223;
constexpr UINT IDS_TRF_READ_ERROR = 40224;
constexpr UINT IDS_OLD_READ_ERROR = 40225;
constexpr UINT IDS_PHRASES_CLEARED = 40295;

// The view.
constexpr UINT IDS_NO_SERVER = 40206;

// Batch translation progress.
constexpr UINT IDS_BATCH_FILE = 40440;
constexpr UINT IDS_BATCH_DONE = 40441;

// The grammar check of the view.
constexpr UINT IDS_PHRASE_LOST = 40267;

// Dictionary registration from the view.
constexpr UINT IDS_NO_WRITABLE_DIC = 40862;
constexpr UINT IDS_REGISTER_CANCELLED = 40863;

// The jump dialog.
constexpr UINT IDD_JUMP = 149;
constexpr int IDC_JUMP_NUMBER = 1118;

// Example application.
constexpr UINT IDS_EXAMPLES_APPLIED = 40430;
constexpr UINT IDS_NO_EXAMPLE_MATCHED = 40431;
constexpr UINT IDS_APPLYING_FILE = 40432;
constexpr UINT IDS_EXAMPLES_DONE = 40433;

// Phrase designation.
constexpr UINT IDS_DESIGNATE_FAILED = 40280;
constexpr UINT IDS_LEVEL2_INSIDE = 40281;
constexpr UINT IDS_CUTS_LEVEL1 = 40282;
constexpr UINT IDS_ALL_LEVEL2 = 40284;
constexpr UINT IDS_NO_ROOM = 40285;
constexpr UINT IDS_KIND_FAILED = 40287;
constexpr UINT IDS_KIND1_TOP_ONLY = 40288;
constexpr UINT IDS_KIND1_INSIDE = 40289;
constexpr UINT IDS_RELEASE_TAG_ASK = 40290;
constexpr UINT IDS_RELEASE_STOPPED = 40291;
constexpr UINT IDS_NO_PHRASE = 40292;
constexpr UINT IDS_TAG_KIND_FIXED = 40293;

// Translation runs.
constexpr UINT IDS_TRANSLATED_RANGE = 40202;  // "%ld 文目から %ld 文目まで翻訳しました。"
constexpr UINT IDS_TRANSLATED_ONE = 40201;  // "%ld 文目を翻訳しました。"
constexpr UINT IDS_PROGRESS = 40207;    // "現在 %ld 文目を翻訳中、残り %ld 文です。"
constexpr UINT IDS_STOPPED_AT = 40208;  // "%ld 文目で翻訳は中止されました。"
constexpr UINT IDS_LOCKED = 40209;      // "ロックされています。"
constexpr UINT IDS_SEND_FAILED = 40215;   // "%ld 文目を翻訳前にエラーが..."
constexpr UINT IDS_WITH_SUBJECT = 40256;  // "%ld 文目を主語を補って翻訳しました。"
constexpr UINT IDS_PASSIVE = 40257;       // "%ld 文目を受け身にして翻訳しました。"
constexpr UINT IDS_IMPERATIVE = 40258;    // "%ld 文目を命令形にして翻訳しました。"
constexpr UINT IDS_TEMPLATE_FAILED = 40259;  // "テンプレート翻訳の設定に失敗しました。"
// ejdesk's phrase commands: its release command and the refused span.
constexpr UINT ID_PHRASE_RELEASE_EJ = 32808;
constexpr UINT IDS_PHRASE_NOT_HERE = 40296;  // "ここにはフレーズ指定は行えません。"
// ejdesk's alternative interpretation.
constexpr UINT ID_ALT_INTERPRET = 32953;
constexpr UINT IDS_ALT_FAILED = 40247;  // "別解釈時に異常がありました。エラー番号 = %ld"
constexpr UINT IDS_ALT_NONE = 40248;  // "別解釈がありませんでした。"
// ejdesk's unknown-word search.
constexpr UINT IDS_UNKNOWN_SEARCH_END = 40260;  // "最後まで未知語検索を行いました。"
constexpr UINT IDS_UNKNOWN_SEARCH_BAD = 40261;  // "%ld 文目の未知語検索時に異常が..."
constexpr UINT IDS_UNKNOWN_SEARCH_FAILED = 40262;  // "未知語検索時に異常が... = %ld"
constexpr UINT IDS_UNKNOWN_REPLACE_TOO_LONG = 40268;  // "１文の最大文字数を超えます。..."
// ejdesk's end of a one-sentence run by its kind.
constexpr UINT IDS_EJ_TITLE_DONE = 40252;  // "%ld 文目をタイトルとして翻訳しました。"
constexpr UINT IDS_EJ_LIST_DONE = 40253;  // "%ld 文目を箇条書きとして翻訳しました。"
constexpr UINT IDS_EJ_CLAIM_DONE = 40254;  // "%ld 文目を請求項として翻訳しました。"
constexpr UINT IDS_TOO_MANY_PHRASES = 40294;  // "フレーズの数が多すぎます。..."
constexpr UINT IDS_FORCE_STOP_ASK = 40300;    // "翻訳状態を強制中断します。..."
constexpr UINT IDS_FORCE_STOPPED = 40301;     // "翻訳状態は強制中断されました。..."
constexpr UINT IDS_SERVER_RESTARTED = 40212;  // "翻訳エンジンが止まっていたので..."

// Word correspondence and equivalent changes.
constexpr UINT IDS_INFO_MISMATCH = 40203;
constexpr UINT IDS_PHRASE_MISMATCH = 40204;
constexpr UINT IDS_NO_INFO = 40210;
constexpr UINT IDS_EDITED = 40211;
constexpr UINT IDS_CORRESPONDED = 40213;
constexpr UINT IDS_CORRESPONDING = 40217;
constexpr UINT IDS_CORRESPONDED_AS = 40218;
constexpr UINT IDS_CHANGE_FAILED = 40240;
constexpr UINT IDS_LEARNING_RELEASED = 40241;
constexpr UINT IDS_RELEASE_FAILED = 40242;
constexpr UINT IDS_NO_POS_CHANGE = 40243;
constexpr UINT IDS_WORDS_FAILED = 40244;
constexpr UINT IDS_POS_FAILED = 40245;
constexpr UINT IDS_NO_CHANGE = 40246;
constexpr UINT IDS_OTHER_FAILURE = 41190;

// Dialog templates and controls of the file dialogs.
constexpr UINT IDD_USE_PANE = 1540;
constexpr UINT IDD_FOLDER = 1536;
constexpr int IDC_USE = 1036;
constexpr int IDC_USE_LABEL = 1073;

// The main frame.
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDS_PATENT_MODE = 40480;  // " (特許用)"

// Fallback message for an id that the string table lacks; formatted with
// the id.
constexpr UINT IDS_NO_MESSAGE = 41199;

// Printing.
constexpr UINT IDS_PRINT_BAD_PAGE = 40700;
constexpr UINT IDS_PRINT_NO_MEMORY = 40701;
constexpr int IDC_SOURCE_ONLY = 1082;
constexpr int IDC_ALL = 1085;
constexpr int IDC_BY_NUMBER = 1088;
constexpr int IDC_FIRST = 1092;
constexpr int IDC_LAST = 1096;
constexpr UINT IDD_PRINT_SELECT = 137;

// Translation options and the dictionary list.
constexpr UINT IDS_BASIC_DIC_FAILED = 40400;
constexpr UINT IDS_DIC_FAILED = 40401;
constexpr UINT IDS_DICS_CHANGED = 40402;
constexpr UINT IDS_CREATE_USER_DIC = 40413;
constexpr UINT IDS_MODE_BLOCK_FAILED = 40460;
constexpr UINT IDS_DICT_BLOCK_FAILED = 40461;

// The settings store.
constexpr UINT IDS_BAD_SETTINGS = 40420;

// The setup sheet: dictionary page.
constexpr int IDC_DIC_LIST = 1040;
constexpr int IDC_UPUP = 1059;
constexpr int IDC_UP = 1062;
constexpr int IDC_DOWN = 1065;
constexpr int IDC_DOWNDOWN = 1068;
constexpr int IDC_DIC_ADD = 1046;
constexpr int IDC_DIC_REMOVE = 1000;
constexpr int IDC_DIC_WRITABLE = 1054;
constexpr UINT IDS_ASK_NEW_USER_DIC = 40411;
constexpr UINT IDS_NOT_A_DIC = 40412;
constexpr UINT IDS_DIC_LISTED = 40414;
constexpr UINT IDS_BASIC_DIC_FILE = 40415;

// The setup sheet: font, colour and example pages.
constexpr int IDC_FACE = 1091;
constexpr int IDC_FONT = 1095;
constexpr int IDC_COLOR_F1 = 1098;
constexpr int IDC_COLOR_F2 = 1100;
constexpr int IDC_COLOR_HTML = 1104;
constexpr int IDC_COLOR_STAY = 1102;
constexpr int IDC_EXAM_PATH = 1072;
constexpr int IDC_EXAM_BROWSE = 1073;
constexpr int IDC_EXAM_FACE = 1077;
constexpr int IDC_EXAM_FONT = 1076;
constexpr int IDC_EXAM_PAGE_SIZE = 1081;
inline constexpr int IDC_SWATCHES[] = {1110, 1112, 1116, 1114};  // F1, F2, Html, Stay

// The setup sheet: mode and spelling pages.
constexpr int IDC_TENSE = 1066;  // 1066, 1069, 1071
constexpr int IDC_SUPPLY_OBJECT = 1055;
constexpr int IDC_NOT_SHORT = 1074;  // 1074, 1012
constexpr int IDC_SUPPLY_SUBJECT = 1057;
constexpr int IDC_PASSIVE = 1060;
constexpr int IDC_NO_SUBJECT = 1063;
constexpr int IDC_OBJECT = 1041;
constexpr int IDC_SUBJECT = 1050;
constexpr int IDC_LEARN = 1129;
constexpr int IDC_SPELL_ONLY = 1001;
constexpr int IDC_SPELL_GRAMMAR = 1002;
inline constexpr int IDC_LEVELS[] = {1003, 1006, 1007};

// The setup sheet and its pages.
constexpr UINT IDS_SETUP_CAPTION = 32965;
constexpr UINT IDD_PAGE_DIC = 1538;
constexpr UINT IDD_PAGE_MODE = 1539;
constexpr UINT IDD_PAGE_FONTCOLOR = 1541;
constexpr UINT IDD_PAGE_SPELL = 1542;
constexpr UINT IDD_PAGE_EXAM = 1546;
// ejdesk's translation-options page and its check boxes, in the order of
// EjTranslationMode::Flag.
constexpr UINT IDD_EJ_PAGE_MODE = 113;
inline constexpr int IDC_EJ_MODE_FLAGS[] = {1005, 1006, 1007, 1013, 1031, 1047};
// ejdesk's web pages: browser and buttons, environment, advanced.
constexpr UINT IDD_PAGE_BROWSER = 2132;
constexpr UINT IDD_PAGE_ENV = 2133;
constexpr UINT IDD_PAGE_ADVANCED = 181;

// Starting the translation server.
constexpr UINT IDS_OLE_INIT_FAILED = 101;    // the automation layer cannot start
constexpr UINT IDS_TRN_INIT_FAILED = 40421;  // "翻訳エンジンが起動できません。"
constexpr UINT IDS_TRN_NO_CLASS = 40600;     // the program id is not registered
constexpr UINT IDS_TRN_START_FAILED = 40601;
constexpr UINT IDS_TRN_NO_PROGRAM = 40602;  // the server's program is not in bin/
