// Identifiers of jedesk's resources that code and the resource file
// (jedesk.rct) share: menus and the commands of their items. The framework's
// own commands (cut, copy, paste ...) are in platform/mfc/afxres.h.
#pragma once

#include "dictools/dialogs/dialog_support.h"
#include "platform/win/types.h"

// Messages both the view and jedesk's clipboard translation show.
constexpr UINT IDS_VERSION = 103;            // the program's name and version
constexpr UINT IDS_GET_DATA_FAILED = 40200;  // "%ld 文目を翻訳中にエラーが..."
constexpr UINT IDS_UNLOCK_FAILED = 40205;  // "翻訳サーバーの開放に失敗しました。"
constexpr UINT IDS_INFO_FAILED = 40216;    // "%ld 文目の翻訳情報取得時に..."
constexpr UINT IDS_ENGINE_BUSY = 41003;    // "翻訳エンジンは使用中です。"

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
