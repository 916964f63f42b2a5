// Identifiers of jedesk's resources that code and the resource file
// (jedesk.rct) share: menus and the commands of their items. The framework's
// own commands (cut, copy, paste ...) are in platform/mfc/afxres.h.
#pragma once

#include "platform/win/types.h"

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
constexpr UINT ID_TOOL_SETUP = 32771;
constexpr UINT ID_TRANS_ALL = 32773;
constexpr UINT ID_TEXT_INSERT = 32796;
constexpr UINT ID_TEXT_OUTPUT = 32797;
constexpr UINT ID_RETURN_TO_CLIENT = 32860;
constexpr UINT ID_TRANS_HTML = 32861;

// Word commands of the view.
constexpr UINT ID_DICT_REGISTRATION = 32800;
constexpr UINT ID_THESAURUS = 32930;
constexpr UINT ID_SOURCE_WORD_TOOL = 32963;
constexpr UINT ID_WORD_CHANGE_HINSHI = 32964;
