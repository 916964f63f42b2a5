#include "server/trnproto/trnproto.h"

#include <iterator>
#include "platform/bytes.h"

#include "platform/ole/oleauto.h"

namespace {

#define CLIENT VTS_I4
#define LIST_GETTER CLIENT VTS_I4 VTS_PI4 VTS_PI4 VTS_PBSTR
#define PART_LIST_GETTER CLIENT VTS_I4 VTS_I4 VTS_PI4 VTS_PI4 VTS_PBSTR
#define CHOICE CLIENT VTS_I4 VTS_I4

// Index dispid - 1.
constexpr TrnMethod kMethods[] = {
    {TRN_LOCK, "Lock", CLIENT},
    {TRN_UNLOCK, "UnLock", CLIENT},
    {TRN_END, "End", CLIENT},
    {TRN_ERROR, "Error", VTS_NONE},
    {TRN_SET_TEMPLATE, "SetTemplate", CLIENT VTS_BSTR VTS_BSTR},
    {TRN_TRANSLATE_SIMPLE, "TranslateSimple",
     CLIENT VTS_I4 VTS_BSTR VTS_PI4 VTS_PBSTR VTS_PBSTR VTS_I4},
    {TRN_TRANSLATE, "Translate", CLIENT VTS_I4 VTS_I4 VTS_BSTR VTS_PI4 VTS_PI4 VTS_PBSTR VTS_PBSTR},
    {TRN_SET_TRAN, "SetTran", CLIENT VTS_I4},
    {TRN_SET_INFO, "SetInfo", CLIENT VTS_BSTR VTS_BSTR VTS_I4 VTS_PBSTR VTS_PBSTR VTS_PBSTR},
    {TRN_GET_INFO, "GetInfo", CLIENT VTS_PI4 VTS_PBSTR VTS_PBSTR},
    {TRN_GET_EQUIV, "GetEquiv", CLIENT VTS_I4 VTS_I4 VTS_PI4 VTS_PI4 VTS_PBSTR},
    {TRN_GET_WORD, "GetWord", LIST_GETTER},
    {TRN_SET_WORD, "SetWord", CHOICE},
    {TRN_GET_HINSHI, "GetHinShi", LIST_GETTER},
    {TRN_SET_HINSHI, "SetHinShi", CHOICE},
    {TRN_GET_INFL, "GetInfl", LIST_GETTER},
    {TRN_SET_INFL, "SetInfl", CHOICE},
    {TRN_GET_TRN_TXT, "GetTrnTxt", CLIENT VTS_PI4 VTS_PBSTR},
    {TRN_CAN_LEARN, "CanLearn", CLIENT VTS_PI4},
    {TRN_SET_LEARN, "SetLearn", CLIENT VTS_I4},
    {TRN_SET_DICT_NAME, "SetDictName", CLIENT VTS_BSTR VTS_I4},
    {TRN_DEL_LEARN, "DelLearn", CLIENT VTS_BSTR},
    {TRN_LEARN_DIC_READY, "LearnDicReady", CLIENT VTS_PI4},
    {TRN_SEARCH_UNREG, "SearchUnreg", CLIENT VTS_BSTR VTS_PI4 VTS_PI4},
    {TRN_CLEAR_CACHE, "ClearCache", CLIENT},
    {TRN_START_PART, "StartPart", CLIENT VTS_BSTR},
    {TRN_END_PART, "EndPart", CLIENT},
    {TRN_TRAN_PART, "TranPart", CHOICE},
    {TRN_GET_PART, "GetPart", CLIENT VTS_I4 VTS_PI4 VTS_PBSTR},
    {TRN_CHANGE_PART, "ChangePart", CLIENT VTS_I4 VTS_BSTR},
    {TRN_GET_EQUIV_PART, "GetEquivPart", CLIENT VTS_I4 VTS_I4 VTS_I4 VTS_PI4 VTS_PI4 VTS_PBSTR},
    {TRN_GET_WORD_PART, "GetWordPart", PART_LIST_GETTER},
    {TRN_SET_WORD_PART, "SetWordPart", CHOICE VTS_I4},
    {TRN_GET_HINSHI_PART, "GetHinShiPart", PART_LIST_GETTER},
    {TRN_SET_HINSHI_PART, "SetHinShiPart", CHOICE VTS_I4},
    {TRN_SET_INFL_PART, "SetInflPart", CHOICE VTS_I4},
    {TRN_DELETE_PART, "DeletePart", CLIENT VTS_I4},
    {TRN_IGNORE_PART, "IgnorePart", CLIENT VTS_I4},
    {TRN_USE_PART, "UsePart", CLIENT VTS_I4},
    {TRN_INIT_BLOCK, "InitBlock", CLIENT VTS_BSTR VTS_PI2 VTS_I4},
    {TRN_TERM_BLOCK, "TermBlock", CLIENT},
    {TRN_TRAN_BLOCK, "TranBlock", CLIENT VTS_I4 VTS_PI4 VTS_PBSTR},
    {TRN_GET_EQUIV_BLOCK, "GetEquivBlock", PART_LIST_GETTER},
    {TRN_GET_WORD_BLOCK, "GetWordBlock", LIST_GETTER},
    {TRN_SET_WORD_BLOCK, "SetWordBlock", CHOICE},
    {TRN_GET_TEXT_BLOCK, "GetTextBlock", CLIENT VTS_PI4 VTS_PBSTR},
    {TRN_GET_HINSHI_BLOCK, "GetHinShiBlock", LIST_GETTER},
    {TRN_SET_HINSHI_BLOCK, "SetHinShiBlock", CHOICE},
    {TRN_DEL_DICT, "DelDict", CLIENT VTS_BSTR},
    {TRN_REFER_DICT, "ReferDict", CLIENT VTS_BSTR VTS_PI4 VTS_PBSTR},
    {TRN_GET_DICT, "GetDict", CLIENT VTS_BSTR VTS_PI4 VTS_PBSTR},
    {TRN_GET_DICT_TOP, "GetDictTop", CLIENT VTS_PBSTR VTS_PI4 VTS_PBSTR},
    {TRN_GET_DICT_NEXT, "GetDictNext", CLIENT VTS_PBSTR VTS_PI4 VTS_PBSTR},
    {TRN_TRANSLATE_HTML, "TranslateHTML", CLIENT VTS_BSTR VTS_BSTR VTS_BSTR VTS_I4},
    {TRN_SET_MODE, "SetMode", CLIENT VTS_BSTR},
    {TRN_VERSION, "Version", VTS_PI4 VTS_PBSTR},
    {TRN_GET_USER_DIC_FD, "GetUserDicFD", CLIENT VTS_PI4},
    {TRN_ADD_PART, "AddPart", CLIENT VTS_I4 VTS_I4 VTS_PI4},
    {TRN_GET_INFL_PART, "GetInflPart", PART_LIST_GETTER},
    {TRN_GET_SEG_AND_ORG, "GetSegAndOrg", CLIENT VTS_BSTR VTS_PI4 VTS_PI4 VTS_PBSTR},
    {TRN_GET_SEG_KEYS, "GetSegKeys", CLIENT VTS_I4 VTS_BSTR VTS_PI4 VTS_PI4 VTS_PBSTR},
    {TRN_GET_CONJ_LIST, "GetConjList", CLIENT VTS_BSTR VTS_BSTR VTS_PI4 VTS_PBSTR},
    {TRN_INIT, "Init", VTS_BSTR VTS_I4 VTS_PI4},
    {TRN_GET_DICT_CODE, "GetDictCode", CLIENT VTS_PI4 VTS_PBSTR},
    {TRN_SET_DICT, "SetDict", CLIENT VTS_BSTR VTS_PBSTR VTS_PI4},
    {TRN_TRAN_STOP, "TranStop", CLIENT},
    {TRN_GET_TRAN_DATA, "GetTranData", CLIENT VTS_PI4 VTS_PBSTR},
    {TRN_IS_BUSY, "IsBusy", VTS_NONE},
    {TRN_GET_DIC_KIND, "GetDicKind", CLIENT VTS_BSTR},
    {TRN_SEPARATE_SENTENCE, "SeparateSentence", CLIENT VTS_PBSTR VTS_I4 VTS_PI4},
    {TRN_CHG_SYS_FT, "ChgSysFt", CLIENT VTS_BSTR},
    {TRN_SET_CLIENT_WND, "SetClientWnd", CLIENT VTS_PI4},
    {TRN_EDT_TO_TEXT, "EdtToText", VTS_BSTR VTS_BSTR},
};
static_assert(std::size(kMethods) == kTrnMethodCount);

}  // namespace

const TrnMethod* trn_method(long dispid) {
    if (dispid < 1 || dispid > kTrnMethodCount)
        return nullptr;
    return &kMethods[dispid - 1];
}

const TrnMethod* trn_method_named(std::string_view name) {
    for (const TrnMethod& m : kMethods)
        if (name == m.name)
            return &m;
    return nullptr;
}

bool trn_takes_client(long dispid) {
    switch (dispid) {
        case TRN_ERROR:
        case TRN_VERSION:
        case TRN_INIT:
        case TRN_IS_BUSY:
        case TRN_EDT_TO_TEXT:
            return false;
        default:
            return trn_method(dispid) != nullptr;
    }
}

InfoBlock info_block_read(const void* bytes) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    InfoBlock block;
    block.count = le_get16(p);
    for (int i = 0; i < kInfoBlockEntries; ++i) {
        const unsigned char* e = p + info_block_size(i);
        block.entries[i] = {le_get16(e), le_get16(e + 2), le_get16(e + 4)};
    }
    return block;
}

void info_block_write(const InfoBlock& block, void* bytes) {
    auto* p = static_cast<unsigned char*>(bytes);
    le_put16(p, block.count);
    for (int i = 0; i < kInfoBlockEntries; ++i) {
        unsigned char* e = p + info_block_size(i);
        le_put16(e, block.entries[i].code);
        le_put16(e + 2, block.entries[i].first);
        le_put16(e + 4, block.entries[i].last);
    }
}
