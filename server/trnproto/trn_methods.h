// The one definition of the translation servers' automation interface:
// each method's dispid (its place in the list, from 1), its name and the
// kinds of its arguments (VTS_ codes of platform/ole/oleauto.h); every
// method answers a long status. The protocol table (trnproto.h), the
// client's wrappers (app/trnsrv/itrnsrv.h) and both servers' dispatch maps
// are made from this list, so a method added here reaches all of them.
#pragma once

#include "platform/ole/oleauto.h"

// Argument kinds shared by several methods.
#define TRN_CLIENT VTS_I4
// The codes stand side by side without commas, so the whole row travels through X as its single
// kinds argument, and a row may append further codes after a shorthand. This one expands to five
// arguments in calling order: the client handle and one long by value, then two pointers to long
// and a pointer to a BSTR, through which the server can hand data back beside the status it
// returns. GetWord, GetHinShi, GetInfl, GetWordBlock and GetHinShiBlock share it, so an edit here
// changes the declared signature of those five methods at once.
#define TRN_LIST_GETTER TRN_CLIENT VTS_I4 VTS_PI4 VTS_PI4 VTS_PBSTR
// The same shape as TRN_LIST_GETTER with one more long by value ahead of the pointers: six
// arguments, three longs, two pointers to long and a pointer to a BSTR. It is not limited to the
// Part methods, since GetEquivBlock uses it too while GetWordBlock and GetHinShiBlock take the
// shorter form; choose by argument count, not by name. GetEquiv spells out the identical sequence
// in its own row, so a change made here does not reach it. GetEquivPart has a fourth long and
// therefore cannot use this shorthand.
#define TRN_PART_LIST_GETTER TRN_CLIENT VTS_I4 VTS_I4 VTS_PI4 VTS_PI4 VTS_PBSTR
// Three longs by value, the client handle first; with no pointer among them, the status is all
// that such a method gives back. TranPart has this shape as well as the setters. The Part setters
// append one code: TRN_CHOICE VTS_I4 makes four longs for SetWordPart, SetHinShiPart and
// SetInflPart, so widening this macro would widen those too. The dispatch map's entry macro drops
// the kinds and binds by member name, so the parameters of the servers' member functions must be
// kept in step by hand. These shorthands expand where TRN_METHODS is used, so they have to stay
// defined after this header.
#define TRN_CHOICE TRN_CLIENT VTS_I4 VTS_I4

// X(ID, Name, kinds): the dispid is TRN_<ID>.
#define TRN_METHODS(X)                                                                             \
    X(LOCK, Lock, TRN_CLIENT)                                                                      \
    X(UNLOCK, UnLock, TRN_CLIENT)                                                                  \
    X(END, End, TRN_CLIENT)                                                                        \
    X(ERROR, Error, VTS_NONE)                                                                      \
    X(SET_TEMPLATE, SetTemplate, TRN_CLIENT VTS_BSTR VTS_BSTR)                                     \
    X(TRANSLATE_SIMPLE, TranslateSimple,                                                           \
      TRN_CLIENT VTS_I4 VTS_BSTR VTS_PI4 VTS_PBSTR VTS_PBSTR VTS_I4)                               \
    X(TRANSLATE, Translate, TRN_CLIENT VTS_I4 VTS_I4 VTS_BSTR VTS_PI4 VTS_PI4 VTS_PBSTR VTS_PBSTR) \
    X(SET_TRAN, SetTran, TRN_CLIENT VTS_I4)                                                        \
    X(SET_INFO, SetInfo, TRN_CLIENT VTS_BSTR VTS_BSTR VTS_I4 VTS_PBSTR VTS_PBSTR VTS_PBSTR)        \
    X(GET_INFO, GetInfo, TRN_CLIENT VTS_PI4 VTS_PBSTR VTS_PBSTR)                                   \
    X(GET_EQUIV, GetEquiv, TRN_CLIENT VTS_I4 VTS_I4 VTS_PI4 VTS_PI4 VTS_PBSTR)                     \
    X(GET_WORD, GetWord, TRN_LIST_GETTER)                                                          \
    X(SET_WORD, SetWord, TRN_CHOICE)                                                               \
    X(GET_HINSHI, GetHinShi, TRN_LIST_GETTER)                                                      \
    X(SET_HINSHI, SetHinShi, TRN_CHOICE)                                                           \
    X(GET_INFL, GetInfl, TRN_LIST_GETTER)                                                          \
    X(SET_INFL, SetInfl, TRN_CHOICE)                                                               \
    X(GET_TRN_TXT, GetTrnTxt, TRN_CLIENT VTS_PI4 VTS_PBSTR)                                        \
    X(CAN_LEARN, CanLearn, TRN_CLIENT VTS_PI4)                                                     \
    X(SET_LEARN, SetLearn, TRN_CLIENT VTS_I4)                                                      \
    X(SET_DICT_NAME, SetDictName, TRN_CLIENT VTS_BSTR VTS_I4)                                      \
    X(DEL_LEARN, DelLearn, TRN_CLIENT VTS_BSTR)                                                    \
    X(LEARN_DIC_READY, LearnDicReady, TRN_CLIENT VTS_PI4)                                          \
    X(SEARCH_UNREG, SearchUnreg, TRN_CLIENT VTS_BSTR VTS_PI4 VTS_PI4)                              \
    X(CLEAR_CACHE, ClearCache, TRN_CLIENT)                                                         \
    X(START_PART, StartPart, TRN_CLIENT VTS_BSTR)                                                  \
    X(END_PART, EndPart, TRN_CLIENT)                                                               \
    X(TRAN_PART, TranPart, TRN_CHOICE)                                                             \
    X(GET_PART, GetPart, TRN_CLIENT VTS_I4 VTS_PI4 VTS_PBSTR)                                      \
    X(CHANGE_PART, ChangePart, TRN_CLIENT VTS_I4 VTS_BSTR)                                         \
    X(GET_EQUIV_PART, GetEquivPart, TRN_CLIENT VTS_I4 VTS_I4 VTS_I4 VTS_PI4 VTS_PI4 VTS_PBSTR)     \
    X(GET_WORD_PART, GetWordPart, TRN_PART_LIST_GETTER)                                            \
    X(SET_WORD_PART, SetWordPart, TRN_CHOICE VTS_I4)                                               \
    X(GET_HINSHI_PART, GetHinShiPart, TRN_PART_LIST_GETTER)                                        \
    X(SET_HINSHI_PART, SetHinShiPart, TRN_CHOICE VTS_I4)                                           \
    X(SET_INFL_PART, SetInflPart, TRN_CHOICE VTS_I4)                                               \
    X(DELETE_PART, DeletePart, TRN_CLIENT VTS_I4)                                                  \
    X(IGNORE_PART, IgnorePart, TRN_CLIENT VTS_I4)                                                  \
    X(USE_PART, UsePart, TRN_CLIENT VTS_I4)                                                        \
    X(INIT_BLOCK, InitBlock, TRN_CLIENT VTS_BSTR VTS_PI2 VTS_I4)                                   \
    X(TERM_BLOCK, TermBlock, TRN_CLIENT)                                                           \
    X(TRAN_BLOCK, TranBlock, TRN_CLIENT VTS_I4 VTS_PI4 VTS_PBSTR)                                  \
    X(GET_EQUIV_BLOCK, GetEquivBlock, TRN_PART_LIST_GETTER)                                        \
    X(GET_WORD_BLOCK, GetWordBlock, TRN_LIST_GETTER)                                               \
    X(SET_WORD_BLOCK, SetWordBlock, TRN_CHOICE)                                                    \
    X(GET_TEXT_BLOCK, GetTextBlock, TRN_CLIENT VTS_PI4 VTS_PBSTR)                                  \
    X(GET_HINSHI_BLOCK, GetHinShiBlock, TRN_LIST_GETTER)                                           \
    X(SET_HINSHI_BLOCK, SetHinShiBlock, TRN_CHOICE)                                                \
    X(DEL_DICT, DelDict, TRN_CLIENT VTS_BSTR)                                                      \
    X(REFER_DICT, ReferDict, TRN_CLIENT VTS_BSTR VTS_PI4 VTS_PBSTR)                                \
    X(GET_DICT, GetDict, TRN_CLIENT VTS_BSTR VTS_PI4 VTS_PBSTR)                                    \
    X(GET_DICT_TOP, GetDictTop, TRN_CLIENT VTS_PBSTR VTS_PI4 VTS_PBSTR)                            \
    X(GET_DICT_NEXT, GetDictNext, TRN_CLIENT VTS_PBSTR VTS_PI4 VTS_PBSTR)                          \
    X(TRANSLATE_HTML, TranslateHTML, TRN_CLIENT VTS_BSTR VTS_BSTR VTS_BSTR VTS_I4)                 \
    X(SET_MODE, SetMode, TRN_CLIENT VTS_BSTR)                                                      \
    X(VERSION, Version, VTS_PI4 VTS_PBSTR)                                                         \
    X(GET_USER_DIC_FD, GetUserDicFD, TRN_CLIENT VTS_PI4)                                           \
    X(ADD_PART, AddPart, TRN_CLIENT VTS_I4 VTS_I4 VTS_PI4)                                         \
    X(GET_INFL_PART, GetInflPart, TRN_PART_LIST_GETTER)                                            \
    X(GET_SEG_AND_ORG, GetSegAndOrg, TRN_CLIENT VTS_BSTR VTS_PI4 VTS_PI4 VTS_PBSTR)                \
    X(GET_SEG_KEYS, GetSegKeys, TRN_CLIENT VTS_I4 VTS_BSTR VTS_PI4 VTS_PI4 VTS_PBSTR)              \
    X(GET_CONJ_LIST, GetConjList, TRN_CLIENT VTS_BSTR VTS_BSTR VTS_PI4 VTS_PBSTR)                  \
    X(INIT, Init, VTS_BSTR VTS_I4 VTS_PI4)                                                         \
    X(GET_DICT_CODE, GetDictCode, TRN_CLIENT VTS_PI4 VTS_PBSTR)                                    \
    X(SET_DICT, SetDict, TRN_CLIENT VTS_BSTR VTS_PBSTR VTS_PI4)                                    \
    X(TRAN_STOP, TranStop, TRN_CLIENT)                                                             \
    X(GET_TRAN_DATA, GetTranData, TRN_CLIENT VTS_PI4 VTS_PBSTR)                                    \
    X(IS_BUSY, IsBusy, VTS_NONE)                                                                   \
    X(GET_DIC_KIND, GetDicKind, TRN_CLIENT VTS_BSTR)                                               \
    X(SEPARATE_SENTENCE, SeparateSentence, TRN_CLIENT VTS_PBSTR VTS_I4 VTS_PI4)                    \
    X(CHG_SYS_FT, ChgSysFt, TRN_CLIENT VTS_BSTR)                                                   \
    X(SET_CLIENT_WND, SetClientWnd, TRN_CLIENT VTS_PI4)                                            \
    X(EDT_TO_TEXT, EdtToText, VTS_BSTR VTS_BSTR)
