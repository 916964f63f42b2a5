// The translation options and the dictionary list: their registry groups,
// the strings the server gets and the blocks translation files carry.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "app/settings/block.h"
#include "app/settings/settings.h"
#include "platform/fs/path.h"
#include "platform/status.h"
#include "platform/text/convert.h"

// In the order the mode string lists them after the user's own word.
const char* const kSubjectWords[7] = {"I", "you", "it", "he", "she", "we", "they"};
// The table sizes, 7 subjects and 8 objects, are also the upper limits in mode_ok, so adding a
// word changes both the mode string and which blocks are accepted.
const char* const kObjectWords[8] = {"it", "you", "them", "us", "me", "him", "her", "that"};

namespace {

// Written before and after the two strings of the mode block; a block that lacks either one is
// refused, which catches a layout that has slipped.
constexpr uint32_t kMarker = 0xFFFFFFFF;
constexpr const char* kBasicDicName = "基本語辞書";
constexpr const char* kDictBlockTitle = "辞書設定";

const auto& kSubjects = kSubjectWords;
const auto& kObjects = kObjectWords;

// The separators of the mode string and the dictionary list, and control
// characters, can never be part of a word or a path: they would change the
// string's fields.
bool plain_text(const std::string& text, std::size_t max, const char* separators) {
    if (text.size() > max)
        return false;
    // Steps by whole characters, so that a later byte of a multi-byte character is not taken for a
    // separator. Empty text passes.
    for (std::size_t i = 0; i < text.size(); i += text_char_bytes(text, i)) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F || std::strchr(separators, c) != nullptr)
            return false;
    }
    return true;
}

// BuildModeString puts colons between fields and commas between words, so a word like "a,b" would
// count as two and shift the words after it.
bool own_word_ok(const std::string& word) {
    return plain_text(word, kMaxOwnWord, ":,");
}

// Colons and commas may stand in a path, since the dictionary list separates its fields with tabs.
// An empty path passes, so LoadDict tests for that itself.
bool dict_path_ok(const std::string& path) {
    return plain_text(path, kMaxDictPath, "") && path.find('\t') == std::string::npos;
}

// The ranges keep each checked number to one digit, so the first field of the mode string stays
// five characters long. The index limits include the table size, because each list there has one
// more entry, the user's own word.
bool mode_ok(const TranslationMode& m) {
    return m.yakuSyugo >= 1 && m.yakuSyugo <= 3 && m.iSyugo >= 0 &&
           m.iSyugo <= int(std::size(kSubjects)) && m.yakuSiteiru >= 1 && m.yakuSiteiru <= 3 &&
           m.iMokuteki >= 0 && m.iMokuteki <= int(std::size(kObjects)) && own_word_ok(m.sSyugo) &&
           own_word_ok(m.sMokuteki);
}

bool file_exists(const std::string& path) {
    std::string native;
    return path_resolve(path, native) == 0 && access(native.c_str(), F_OK) == 0;
}

// Takes the unsigned word as a block holds it, so a foreign value is refused before it becomes an
// entry's signed kind.
bool is_known_kind(uint32_t kind) {
    return kind == DK_END || kind == DK_BASIC || kind == DK_USER_WRITABLE || kind == DK_USER ||
           kind == DK_TECHNICAL || kind == DK_OLD_USER;
}

void show_status(int status) {
    short severity = SEVERITY_WARNING;
    ShowMessageBySeverity(GetStatusMessageId(status, &severity), severity);
}

}  // namespace

// DK_BASIC, DK_END and unknown kinds give an empty label, so the result can be appended without a
// null test.
const char* DictKindLabel(int kind) {
    switch (kind) {
        case DK_USER_WRITABLE:
            return " : ユーザ辞書(書込み)";
        case DK_USER:
            return " : ユーザ辞書";
        case DK_TECHNICAL:
            return " : 専門語辞書";
        case DK_OLD_USER:
            return " : 旧ユーザ辞書";
    }
    return "";
}

void CSettings::LoadMode() {
    if (variant_.ejMode) {
        LoadEjMode();
        return;
    }
    // Filled as a local and assigned at the end, after the two words have been checked, so mode
    // does not hold an unchecked word in between.
    TranslationMode m;
    m.notShort = ProfileInt("MODE", "NotShort", 0);
    m.yakuSyugo = ProfileInt("MODE", "YakuSyugo", 1);
    m.sSyugo = ProfileString("MODE", "sSyugo", "<S>");
    m.iSyugo = ProfileInt("MODE", "iSyugo", 1);
    m.yakuSiteiru = ProfileInt("MODE", "YakuSiteiru", 1);
    m.yakuMokuteki = ProfileInt("MODE", "YakuMokuteki", 1);
    m.sMokuteki = ProfileString("MODE", "sMokuteki", "<O>");
    m.iMokuteki = ProfileInt("MODE", "iMokuteki", 1);
    m.useLearn = ProfileInt("MODE", "UseLearn", 1);
    // A word that would break the mode string's fields falls back to its
    // default.
    if (!own_word_ok(m.sSyugo))
        m.sSyugo = "<S>";
    if (!own_word_ok(m.sMokuteki))
        m.sMokuteki = "<O>";
    mode = m;
}

// Makes four fields split by colons: five digits, the subject words, the object number and the
// object words. With useLearn 1, notShort 0, yakuSyugo 1, yakuSiteiru 2, iSyugo 3 and the word
// "one", the string begins "10123:one,I,you,it".
std::string CSettings::BuildModeString() const {
    if (variant_.ejMode)
        return BuildEjModeString();
    const TranslationMode& m = mode;
    const bool subject = m.yakuSyugo == 1 || m.yakuSyugo == 2;
    std::string s = m.useLearn ? "1" : "0";
    s += m.notShort ? "1" : "0";
    s += std::to_string(m.yakuSyugo) + std::to_string(m.yakuSiteiru);
    // Without a subject the digit is 0 and the user's word is left empty, but the comma before "I"
    // stays, so the fixed words keep their positions.
    s += subject ? std::to_string(m.iSyugo) : "0";
    s += ":";
    if (subject)
        s += m.sSyugo;
    for (const char* word : kSubjects)
        s += std::string(",") + word;
    s += ":";
    s += m.yakuMokuteki ? std::to_string(m.iMokuteki) : "0";
    s += ":";
    if (m.yakuMokuteki)
        s += m.sMokuteki;
    for (const char* word : kObjects)
        s += std::string(",") + word;
    return s;
}

// With write FALSE the registry is left alone, which is how TakeFileSettings applies a translation
// file's mode.
void CSettings::ApplyMode(BOOL write) {
    const TranslationMode& m = mode;
    if (write && variant_.ejMode) {
        WriteEjMode();
    } else if (write) {
        WriteInt("MODE", "NotShort", m.notShort);
        WriteInt("MODE", "YakuSyugo", m.yakuSyugo);
        WriteString("MODE", "sSyugo", m.sSyugo);
        WriteInt("MODE", "iSyugo", m.iSyugo);
        WriteInt("MODE", "YakuSiteiru", m.yakuSiteiru);
        WriteInt("MODE", "YakuMokuteki", m.yakuMokuteki);
        WriteString("MODE", "sMokuteki", m.sMokuteki);
        WriteInt("MODE", "iMokuteki", m.iMokuteki);
        WriteInt("MODE", "UseLearn", m.useLearn);
    }
    // With no targets or no server the settings are still stored, just not sent. A refusal by the
    // server is shown, and mode keeps its new value.
    OptionsServer* server = targets_ != nullptr ? targets_->Server() : nullptr;
    if (server == nullptr)
        return;
    if (int status = server->SetMode(BuildModeString()); status != 0)
        show_status(status);
}

// The order here is the file layout that SetModeBlock reads: seven words, marker, two strings,
// marker. It is not the order of the mode string, so change both block methods together.
std::vector<uint8_t> CSettings::GetModeBlock() const {
    if (variant_.ejMode)
        return GetEjModeBlock();
    const TranslationMode& m = mode;
    std::vector<uint8_t> block;
    for (int32_t word : {m.notShort, m.yakuSyugo, m.iSyugo, m.yakuSiteiru, m.yakuMokuteki,
                         m.iMokuteki, m.useLearn})
        block_put_word(block, uint32_t(word));
    block_put_word(block, kMarker);
    block_put_string(block, m.sSyugo);
    block_put_string(block, m.sMokuteki);
    block_put_word(block, kMarker);
    return block;
}

// Everything is read into locals and checked first; on FALSE the current mode is unchanged.
BOOL CSettings::SetModeBlock(int size, const uint8_t* buffer) {
    if (variant_.ejMode)
        return SetEjModeBlock(size, buffer);
    BlockReader in(buffer, size);
    uint32_t w[7], first = 0, last = 0;
    TranslationMode m;
    for (uint32_t& word : w)
        if (!in.Word(word))
            return FALSE;
    if (!in.Word(first) || first != kMarker || !in.String(m.sSyugo) || !in.String(m.sMokuteki) ||
        !in.Word(last) || last != kMarker)
        return FALSE;
    m.notShort = int32_t(w[0]);
    m.yakuSyugo = int32_t(w[1]);
    m.iSyugo = int32_t(w[2]);
    m.yakuSiteiru = int32_t(w[3]);
    m.yakuMokuteki = int32_t(w[4]);
    m.iMokuteki = int32_t(w[5]);
    m.useLearn = int32_t(w[6]);
    // The numbers go straight into the server's string, so values from a file must be in range
    // before they are kept.
    if (!mode_ok(m))
        return FALSE;
    mode = m;
    return TRUE;
}

// Rebuilds learnDic and the list from the registry. Afterwards the list ends with a DK_END entry,
// which the other dictionary methods use as its end.
void CSettings::LoadDict() {
    learnDic = ProfileString("DICT", "LearnDic");
    if (learnDic.empty() || !dict_path_ok(learnDic)) {
        // The default learning dictionary's file name must stay a name in
        // the dictionary folder.
        const std::string folder = programFolder + "DIC";
        // The name must have a single part, so "sub/learn" falls back to "learn" even though it
        // lies inside the folder.
        std::string name = ProfileString("SYSTEM", "LEARDICNAME", "learn"), joined;
        if (!path_confine(folder, name, joined) || path_split(name).size() != 1)
            name = "learn";
        learnDic = path_join(folder, name);
    }
    dictList.clear();
    for (int n = 0; n < kMaxDicts; ++n) {
        char kind[16], path[16];
        std::snprintf(kind, sizeof kind, "KIND%d", n);
        std::snprintf(path, sizeof path, "PATH%d", n);
        DictListEntry e{"", ProfileInt("DICT", kind, 0)};
        // SaveDict stops after storing DK_END, so values left over from a longer list may follow
        // it and must not be read.
        if (e.kind == DK_END)
            break;
        e.path = ProfileString("DICT", path);
        // Registry values are not trusted more than a file's block: an entry
        // of an unknown kind, or whose path would split the list string's
        // fields, is left out, and only the first writable one stays
        // writable.
        if (!is_known_kind(uint32_t(e.kind)) || (e.kind != DK_BASIC && !dict_path_ok(e.path)))
            continue;
        if (e.kind == DK_USER_WRITABLE &&
            std::any_of(dictList.begin(), dictList.end(),
                        [](const DictListEntry& d) { return d.kind == DK_USER_WRITABLE; }))
            e.kind = DK_USER;
        dictList.push_back(e);
    }
    const auto has = [&](int kind) {
        return std::any_of(dictList.begin(), dictList.end(),
                           [kind](const DictListEntry& e) { return e.kind == kind; });
    };
    const bool basic = has(DK_BASIC), user = has(DK_USER_WRITABLE);
    // Both insertions use the position after the read entries, so an added user dictionary lands
    // in front of an added basic one. If kMaxDicts entries were read and both are missing, two are
    // added and the last two read are dropped.
    std::size_t at = dictList.size();
    if (!basic)
        dictList.insert(dictList.begin() + long(at), DictListEntry{kBasicDicName, DK_BASIC});
    if (!user)
        dictList.insert(dictList.begin() + long(at),
                        DictListEntry{path_join(programFolder, "dic/user"), DK_USER_WRITABLE});
    // The completed list keeps to what the registry and a translation file
    // hold: read entries give way to the two added ones.
    while (dictList.size() > std::size_t(kMaxDicts) && at > 0)
        dictList.erase(dictList.begin() + long(--at));
    // Comes after the trimming, so a full list holds kMaxDicts entries plus this one.
    dictList.push_back(DictListEntry{});
}

// A full list is stored without its DK_END entry; LoadDict needs none there because its own loop
// stops at kMaxDicts.
void CSettings::SaveDict() {
    for (std::size_t n = 0; n < dictList.size() && n < std::size_t(kMaxDicts); ++n) {
        char kind[16], path[16];
        std::snprintf(kind, sizeof kind, "KIND%zu", n);
        std::snprintf(path, sizeof path, "PATH%zu", n);
        WriteString("DICT", path, dictList[n].path);
        WriteInt("DICT", kind, dictList[n].kind);
        if (dictList[n].kind == DK_END)
            break;
    }
}

// Joins the entries into one string, each led by a tab and a letter: L learning, S basic, W
// writable, U user or old user, O technical. In step with it, sent_ records the dictList index
// behind each field, or -1 for the learning dictionary, so that ApplyDict can trace an error back.
// It may shorten dictList when the user declines to create a missing writable dictionary.
std::string CSettings::BuildDictNames(BOOL learning, BOOL skipCheck) {
    std::string s;
    sent_.clear();
    if (learning) {
        s += "\tL" + learnDic;
        sent_.push_back(-1);
    }
    for (std::size_t i = 0; i < dictList.size() && dictList[i].kind != DK_END;) {
        const DictListEntry& e = dictList[i];
        s += '\t';
        switch (e.kind) {
            case DK_BASIC:
                s += "S";
                break;
            case DK_USER_WRITABLE:
                if (!skipCheck && !file_exists(e.path + variant_.userDicExtension) &&
                    !AskYesNo(IDS_CREATE_USER_DIC, e.path.c_str())) {
                    // The next entry moves into position i, so i is not advanced, and e must not
                    // be used after this. Indexes already in sent_ are smaller and stay right.
                    dictList.erase(dictList.begin() + long(i));
                    continue;
                }
                s += "W" + e.path;
                break;
            case DK_USER:
            case DK_OLD_USER:
                s += "U" + e.path;
                break;
            case DK_TECHNICAL:
                s += "O" + e.path;
                break;
            default:
                // An empty entry, which the server passes over.
                ++i;
                continue;
        }
        sent_.push_back(int(i));
        ++i;
    }
    return s;
}

// Sends the list again after each refusal, without the dictionary that failed. Each further round
// drops the learning dictionary or one list entry, so the loop ends. On FALSE the list may already
// be shorter, which is why TakeFileSettings reloads it.
BOOL CSettings::ApplyDict(BOOL write, int apply) {
    withLearning = 1;
    bool changed = false;
    if (write)
        SaveDict();
    OptionsServer* server = targets_ != nullptr ? targets_->Server() : nullptr;
    while (server != nullptr) {
        const int status = server->SetDictName(BuildDictNames(withLearning, write), apply);
        if (status == 0)
            break;
        changed = true;
        // The server counts only the entries it was given, so the failing
        // one is found through what was sent.
        const int n = ST_DICT_LIST_BASE - status;
        // The position counts down from the base: ST_DICT_LIST_BASE is field 0 and two below it is
        // field 2. If sent_ is {-1, 0, 1}, field 2 is dictList[1]. Any status outside the range,
        // or past what was sent, is an ordinary error.
        if (status > ST_DICT_LIST_BASE || status <= ST_DICT_LIST_BASE - ST_DICT_LIST_MAX ||
            std::size_t(n) >= sent_.size()) {
            show_status(status);
            return FALSE;
        }
        const int entry = sent_[std::size_t(n)];
        if (entry < 0) {
            ShowInfoMessage(IDS_DIC_FAILED, learnDic.c_str());
            withLearning = 0;
            continue;
        }
        // The basic dictionary is not dropped like the others; its failure ends the attempt.
        if (dictList[std::size_t(entry)].kind == DK_BASIC) {
            ShowWarningMessage(IDS_BASIC_DIC_FAILED);
            return FALSE;
        }
        ShowInfoMessage(IDS_DIC_FAILED, dictList[std::size_t(entry)].path.c_str());
        dictList.erase(dictList.begin() + entry);
    }
    if (changed) {
        ShowInfoMessage(IDS_DICS_CHANGED);
        SaveDict();
    }
    // Counted afresh, because the writable entry may have been refused by the server or declined
    // by the user above.
    writableUserDic = std::any_of(dictList.begin(), dictList.end(), [](const DictListEntry& e) {
        return e.kind == DK_USER_WRITABLE;
    });
    return TRUE;
}

// Tests for the file before asking the server, so a missing one gives DK_NOT_FOUND without a
// message. With no server the answer is 0.
int CSettings::GetDictKindOfFile(const char* path) {
    if (path == nullptr || !file_exists(path))
        return DK_NOT_FOUND;
    OptionsServer* server = targets_ != nullptr ? targets_->Server() : nullptr;
    const int answer = server != nullptr ? server->GetDicKind(path) : 0;
    switch (answer) {
        case 0:
        case 1:
        case 2:
            return answer;
        case 3:
            return DK_TECHNICAL;
        case 5:
            return DK_OLD_USER;
    }
    // Anything else, 4 included, is treated as a status: it is shown and the caller gets DK_END.
    show_status(answer);
    return DK_END;
}

// Writes the title, then a path and a kind for each entry up to and including DK_END. A full list
// is cut at kMaxDicts and has no end entry, which SetDictBlock allows for.
std::vector<uint8_t> CSettings::GetDictBlock() const {
    std::vector<uint8_t> block;
    block_put_string(block, kDictBlockTitle);
    for (std::size_t n = 0; n < dictList.size() && n < std::size_t(kMaxDicts); ++n) {
        block_put_string(block, dictList[n].path);
        block_put_word(block, uint32_t(dictList[n].kind));
        if (dictList[n].kind == DK_END)
            break;
    }
    return block;
}

// A file may name a dictionary the user already has in the list, so this must be asked while
// dictList still holds the old list.
bool CSettings::PathAllowedFromFile(const std::string& path) const {
    for (const DictListEntry& e : dictList)
        if (e.kind != DK_END && e.kind != DK_BASIC && path_same(e.path, path))
            return true;
    // Else only a dictionary in the program's dictionary folder.
    return !programFolder.empty() && path_within(path_join(programFolder, "dic"), path);
}

// One bad entry refuses the whole block and leaves dictList as it was. This is stricter than
// LoadDict, which skips bad entries and turns a second writable one into DK_USER.
BOOL CSettings::SetDictBlock(int size, const uint8_t* buffer) {
    BlockReader in(buffer, size);
    std::string title;
    // Read to get past it; the text is not compared.
    if (!in.String(title))
        return FALSE;
    DictList list;
    int writable = 0;
    while (list.size() < std::size_t(kMaxDicts)) {
        DictListEntry e;
        uint32_t kind = 0;
        if (!in.String(e.path) || !in.Word(kind) || !is_known_kind(kind))
            return FALSE;
        e.kind = int32_t(kind);
        if (e.kind == DK_END) {
            e.path.clear();
            list.push_back(e);
            break;
        }
        // The file's own path for the basic dictionary is discarded, so it needs no check.
        if (e.kind == DK_BASIC)
            e.path = kBasicDicName;
        else if (!dict_path_ok(e.path) || !PathAllowedFromFile(e.path))
            return FALSE;
        if (e.kind == DK_USER_WRITABLE && ++writable > 1)
            return FALSE;
        list.push_back(e);
    }
    // The loop also ends at kMaxDicts entries without an end entry, and the list must still get
    // one.
    if (list.back().kind != DK_END)
        list.push_back(DictListEntry{});
    dictList = std::move(list);
    return TRUE;
}

// The two blocks are independent: a bad mode block is reported and the dictionaries are still
// taken.
void CSettings::TakeFileSettings(const std::vector<uint8_t>& modeBlock,
                                 const std::vector<uint8_t>& dictBlock) {
    if (SetModeBlock(int(modeBlock.size()), modeBlock.data()))
        ApplyMode(FALSE);
    else
        ShowWarningMessage(IDS_MODE_BLOCK_FAILED);
    if (!SetDictBlock(int(dictBlock.size()), dictBlock.data())) {
        ShowWarningMessage(IDS_DICT_BLOCK_FAILED);
    } else if (!ApplyDict(FALSE, 0)) {
        // The file's list has already replaced dictList and may have lost entries, so the
        // registry's list is brought back.
        LoadDict();
        ShowWarningMessage(IDS_DICT_BLOCK_FAILED);
    }
}
