// The dictionary list, the dictionary calls over the writable user
// dictionary, the search keys, and the part and block families, which are
// placeholders with fixed answers.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <strings.h>
#include <cstring>

#include "dictools/dicentry/dic_entry.h"
#include "dictools/jkeys/japanese_keys.h"
#include "jesrv/srv/doc.h"
#include "platform/fs/path.h"
#include "platform/status.h"

namespace {

constexpr size_t kDictListMax = 1020;

// The entries of a dictionary list: tab-separated, empty ones left out.
std::vector<std::string> dict_entries(const std::string& list) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t tab = list.find('\t', from);
        std::string entry = list.substr(from, tab == std::string::npos ? tab : tab - from);
        if (!entry.empty())
            out.push_back(std::move(entry));
        if (tab == std::string::npos)
            return out;
        from = tab + 1;
    }
}

bool known_kind(char kind) {
    return std::strchr("LSWUO", kind) != nullptr && kind != '\0';
}

// A dictionary file named by a client: an absolute path without "..",
// mapped to the file on disk. The settings store names user and term
// dictionaries without their extension, so a last component without one
// gets the kind's: .jdc for user dictionaries (W, U), .jtc for terms (O).
bool dict_path(char kind, const std::string& path, std::string& native) {
    const std::vector<std::string> parts = path_split(path);
    if (!path_is_absolute(path) || parts.empty())
        return false;
    for (const std::string& part : parts)
        if (part == "..")
            return false;
    const bool named = kind == 'L' || parts.back().find('.', 1) != std::string::npos;
    path_resolve(named ? path : path + (kind == 'O' ? ".jtc" : ".jdc"), native);
    return true;
}

bool readable_file(const std::string& native) {
    struct stat st {};
    return stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           access(native.c_str(), R_OK) == 0;
}

// Makes an empty writable user dictionary, and its folder when only that is
// missing (the default one lives in the program's dic/, which a fresh
// installation lacks); an existing file is kept.
bool make_user_dict(const std::string& native) {
    if (readable_file(native))
        return access(native.c_str(), W_OK) == 0;
    const size_t slash = native.rfind('/');
    if (slash != std::string::npos && slash > 0)
        mkdir(native.substr(0, slash).c_str(), 0700);
    const int fd = open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

// A text answer: its bytes into the caller's string when they fit the room
// given in *length, and their number in *length; `st` when it is a status.
long put_answer(long st, const std::string& text, long* length, BSTR* result) {
    if (st < 0)
        return st;
    if (!je_put(result, text.data(), text.size(), *length))
        return ST_SENTENCE_TOO_LONG;
    *length = static_cast<long>(text.size());
    return st;
}

}  // namespace

long CJeSrvDoc::SetDictName(long client, const char* list, long apply) {
    JeSlot* s = Own(client);
    if (s == nullptr)
        return ST_BAD_ARG;
    const std::string text = list;
    const std::vector<std::string> entries = dict_entries(text);
    if (text.size() > kDictListMax || entries.empty())
        return Done(ST_BAD_ARG);
    for (const std::string& e : entries)
        if (!known_kind(e[0]))
            return Done(ST_BAD_ARG);
    s->dictList = text;
    if (client != active_ && apply == 0)
        return ST_OK;
    const long st = Switch(client);
    return st != ST_OK ? st : Done(OpenDicts(*s));
}

// Opens the slot's list: the learning file (L), the writable user
// dictionary (W, made when missing), the other user and term dictionaries
// (U, O), which must exist. ST_OK, or st_dict_list_failed(n) for entry n.
long CJeSrvDoc::OpenDicts(JeSlot& slot) {
    const std::vector<std::string> entries = dict_entries(slot.dictList);
    OpenUserDict("");
    for (size_t n = 0; n < entries.size(); ++n) {
        const char kind = entries[n][0];
        if (kind == 'S')
            continue;
        std::string native;
        bool ok = dict_path(kind, entries[n].substr(1), native);
        if (ok && kind == 'L') {
            ok = tr_.Learning().Open(native) == ST_OK;
            learningOpen_ = ok;
        } else if (ok) {
            ok = kind == 'W' ? make_user_dict(native) && OpenUserDict(native)
                             : readable_file(native);
        }
        if (!ok)
            return st_dict_list_failed(static_cast<int>(n));
    }
    return ST_OK;
}

bool CJeSrvDoc::OpenUserDict(const std::string& native) {
    userDictOpen_ = userDict_.Open(stage_, native, &tr_.Lexicon()) == ST_OK && !native.empty();
    return userDictOpen_;
}

long CJeSrvDoc::SetMode(long client, const char* mode) {
    JeSlot* s = Own(client);
    if (s == nullptr)
        return ST_BAD_ARG;
    s->mode = mode;
    return ST_OK;
}

// By extension, letter case ignored: 1 the basic dictionary (jedict.txt),
// 2 a user dictionary (.jdc), 3 a technical-term dictionary (.jtc), else 0.
long CJeSrvDoc::GetDicKind(long, const char* file) {
    const std::string name = file;
    const size_t slash = name.find_last_of("/\\");
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    if (strcasecmp(base.c_str(), "jedict.txt") == 0)
        return 1;
    const size_t dot = base.rfind('.');
    const char* ext = dot == std::string::npos ? "" : base.c_str() + dot;
    return strcasecmp(ext, ".jdc") == 0 ? 2 : strcasecmp(ext, ".jtc") == 0 ? 3 : 0;
}

long CJeSrvDoc::GetSegKeys(long client, long mode, const char* text, long* count, long* length,
                           BSTR* result) {
    long st = Switch(client);
    if (st != ST_OK)
        return st;
    std::vector<std::string> keys;
    st = ExtractJapaneseKeys(static_cast<int>(mode), text, keys);
    if (st != ST_OK)
        return Done(st);
    std::string list;
    for (const std::string& k : keys)
        list.append(k).push_back('\0');
    if (!je_put(result, list.data(), list.size()))
        return Done(ST_SENTENCE_TOO_LONG);
    *count = static_cast<long>(keys.size());
    *length = static_cast<long>(list.size());
    return ST_OK;
}

// The dictionary calls: entry images of the user dictionary, ReferDict's
// merged with the lexicon's heads; changes need a writable dictionary.
long CJeSrvDoc::GetDictCode(long client, long* length, BSTR* result) {
    const long st = Switch(client);
    if (st != ST_OK)
        return st;
    std::string text;
    return Done(userDict_.GetDictCode(text) > 0 ? put_answer(ST_OK, text, length, result)
                                                : ST_FILE_OPEN);
}
long CJeSrvDoc::GetDict(long client, const char* headword, long* length, BSTR* entry) {
    const long st = Switch(client);
    std::string image;
    return st != ST_OK ? st
                       : Done(put_answer(userDict_.GetDict(headword, image), image, length, entry));
}
long CJeSrvDoc::ReferDict(long client, const char* word, long* length, BSTR* result) {
    const long st = Switch(client);
    std::string image;
    return st != ST_OK ? st
                       : Done(put_answer(userDict_.ReferDict(word, image), image, length, result));
}
long CJeSrvDoc::SetDict(long client, const char* headword, BSTR* data, long* result) {
    const long st = Switch(client);
    if (st != ST_OK)
        return st;
    if (!userDictOpen_)
        return Done(ST_USER_DICT);
    if (data == nullptr || *data == nullptr || SysStringLen(*data) < dentry::kImageSize)
        return Done(ST_BAD_ARG);
    const std::string_view image(reinterpret_cast<const char*>(*data), dentry::kImageSize);
    const long stored = userDict_.SetDict(headword, image);
    if (stored == ST_OK)
        *result = dentry::kImageSize;
    return Done(stored);
}
long CJeSrvDoc::DelDict(long client, const char* headword) {
    const long st = Switch(client);
    return st != ST_OK     ? st
           : userDictOpen_ ? Done(userDict_.DelDict(headword))
                           : Done(ST_USER_DICT);
}
long CJeSrvDoc::GetConjList(long client, const char* pos, const char* word, long* length,
                            BSTR* result) {
    const long st = Switch(client);
    std::string texts;
    return st != ST_OK
               ? st
               : Done(put_answer(userDict_.GetConjList(pos, word, texts), texts, length, result));
}
long CJeSrvDoc::DictWalk(long client, bool first, BSTR* headword, long* length, BSTR* entry) {
    const long st = Switch(client);
    if (st != ST_OK)
        return st;
    if (headword == nullptr || *headword == nullptr)
        return Done(ST_BAD_ARG);
    const size_t room = SysStringLen(*headword);
    const std::string after =
        first ? std::string()
              : std::string(reinterpret_cast<const char*>(*headword),
                            strnlen(reinterpret_cast<const char*>(*headword), room));
    std::string key, image;
    const long found = put_answer(userDict_.NextEntry(after, key, image), image, length, entry);
    if (found < 0)
        return Done(found);
    if (!je_put(headword, key.c_str(), key.size() + 1))
        return Done(ST_SENTENCE_TOO_LONG);
    return Done(found);
}
long CJeSrvDoc::GetDictTop(long client, BSTR* headword, long* length, BSTR* entry) {
    return DictWalk(client, true, headword, length, entry);
}
long CJeSrvDoc::GetDictNext(long client, BSTR* headword, long* length, BSTR* entry) {
    return DictWalk(client, false, headword, length, entry);
}
long CJeSrvDoc::EdtToText(const char*, const char*) {
    return ST_FILE_OPEN;
}

// Placeholders that answer 0 after the switch.
long CJeSrvDoc::ClearCache(long client) {
    return Switch(client);
}
long CJeSrvDoc::TranPart(long client, long, long) {
    return Switch(client);
}
long CJeSrvDoc::ChangePart(long client, long, const char*) {
    return Switch(client);
}
long CJeSrvDoc::SetWordPart(long client, long, long, long) {
    return Switch(client);
}
long CJeSrvDoc::PartState(long client, long) {
    return Switch(client);
}
long CJeSrvDoc::TranBlock(long client, long, long*, BSTR*) {
    return Switch(client);
}
long CJeSrvDoc::SetWordBlock(long client, long, long) {
    return Switch(client);
}
long CJeSrvDoc::GetTextBlock(long client, long*, BSTR*) {
    return Switch(client);
}
long CJeSrvDoc::GetSegAndOrg(long client, const char*, long*, long*, BSTR*) {
    return Switch(client);
}
long CJeSrvDoc::ChgSysFt(long client, const char*) {
    return Switch(client);
}
long CJeSrvDoc::SearchUnreg(long client, const char*, long*, long*) {
    const long st = Switch(client);
    return st != ST_OK ? st : 1;  // no unknown word
}
long CJeSrvDoc::SeparateSentence(long client, BSTR*, long, long*) {
    return Switch(client);
}

// The part and block families: the lock, and counts that carry the handle.
long CJeSrvDoc::StartPart(long client, const char*) {
    return Lock(client);
}
long CJeSrvDoc::EndPart(long client) {
    return UnLock(client);
}
long CJeSrvDoc::InitBlock(long client, const char*, short*, long) {
    return Lock(client);
}
long CJeSrvDoc::TermBlock(long client) {
    return UnLock(client);
}
long CJeSrvDoc::GetPart(long client, long, long* length, BSTR* result) {
    const long st = Switch(client);
    if (st == ST_OK && result != nullptr && *result != nullptr)
        *length = static_cast<long>(
            strnlen(reinterpret_cast<const char*>(*result), SysStringLen(*result)) + 1);
    return st;
}
long CJeSrvDoc::GetEquivPart(long client, long, long, long, long* count, long* size, BSTR*) {
    const long st = Switch(client);
    if (st == ST_OK) {
        *count = client;
        *size = kTrnLinkRecordBytes;
    }
    return st;
}
long CJeSrvDoc::GetWordPart(long client, long, long, long* count, long*, BSTR*) {
    const long st = Switch(client);
    if (st == ST_OK)
        *count = client;
    return st;
}
long CJeSrvDoc::GetEquivBlock(long client, long a, long b, long* count, long* size, BSTR* r) {
    return GetEquivPart(client, 0, a, b, count, size, r);
}
long CJeSrvDoc::GetWordBlock(long client, long a, long* count, long* length, BSTR* list) {
    return GetWordPart(client, 0, a, count, length, list);
}
long CJeSrvDoc::AddPart(long client, long, long, long* result) {
    const long st = Switch(client);
    if (st == ST_OK)
        *result = client;
    return st;
}
long CJeSrvDoc::GetUserDicFD(long client, long*) {
    const long st = Switch(client);
    return st != ST_OK ? st : -1;  // no descriptor; the value is left alone
}
