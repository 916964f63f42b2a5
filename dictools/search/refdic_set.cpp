/*
 * Keeps two families of dictionary files open and turns key look-ups into typed lines of the
 * owner's result list. Open fills the families from a folder; LookupAll picks the dictionaries to
 * show, LookupOne searches one of them, and ShowEntry writes the entry at its cursor. Each lookup
 * leaves the cursors of the files and the shared field position behind. Neighbour steps on from
 * these, so it gives -1 until a lookup has set position.
 */
#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "dictools/search/refdic_engine.h"
#include "platform/fs/path.h"
#include "platform/status.h"

namespace {

constexpr const char* kMain[2] = {"eiwa", "waei"};
constexpr const char* kDataExt[2] = {".ewd", ".wed"};
constexpr const char* kHeadwordMark[2] = {"◆ ", "● "};

// The line prefix of a body field by its tag.
const char* field_prefix(RefDicSet::Family f, int tag) {
    // Tags 50 and 55 swap their prefixes between the two families; a tag without a case gets the
    // plain two-space indent.
    const bool ej = f == RefDicSet::kEj;
    switch (tag) {
        case 20:
            return "";
        case 30:
            return ej ? "  " : "  -";
        case 50:
            return ej ? "  ・" : "   =";
        case 55:
            return ej ? "   =" : "  ・";
        case 65:
            return ej ? "   =" : "  ";
        case 80:
            return "  ★";
        default:
            return "  ";
    }
}

// The base names (without extension) of the files of `folder` with `ext`,
// the main one first; empty without the main one.
std::vector<std::string> dictionary_names(const std::string& folder, const char* main,
                                          const char* ext) {
    std::vector<std::string> others;
    bool hasMain = false;
    if (DIR* dir = opendir(folder.c_str())) {
        const std::string suffix = ext;
        while (const dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            // A file named by the extension alone has no base name and is passed over; the test
            // also keeps the subtraction in compare from wrapping below zero.
            if (name.size() <= suffix.size() ||
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const std::string base = name.substr(0, name.size() - suffix.size());
            if (base == main)
                hasMain = true;
            else
                others.push_back(base);
        }
        closedir(dir);
    }
    if (!hasMain)
        return {};
    // readdir promises no order, so sorting gives a dictionary the same index at every opening.
    // The main one goes in front after the sort and so has index 0.
    std::sort(others.begin(), others.end());
    others.insert(others.begin(), main);
    // The main name is already in the list and counts towards kMaxDics; the names last in sort
    // order are the ones cut.
    if (others.size() > static_cast<std::size_t>(RefDicSet::kMaxDics))
        others.resize(RefDicSet::kMaxDics);
    return others;
}

}  // namespace

// Closes the old set first, so a second call replaces it instead of adding to it. ST_OK needs at
// least one dictionary in both families; the other codes tell which family stayed empty.
int RefDicSet::Open(const std::string& folder) {
    Close();
    std::string native;
    path_resolve(folder, native);
    for (int f = kEj; f <= kJe; ++f) {
        for (const std::string& name : dictionary_names(native, kMain[f], kDataExt[f])) {
            std::unique_ptr<RefDicFile> dic;
            if (f == kEj)
                dic = std::make_unique<EjRefDicFile>();
            else
                dic = std::make_unique<JeRefDicFile>();
            if (dic->Open(path_join(native, name), RefDicFile::kReadOnly) == 0) {
                dics_[f].push_back(std::move(dic));
            } else {
                dic->Close();
                // Without its main dictionary a family stays empty, and as the main one comes
                // first nothing has been added yet. Another dictionary that fails to open is just
                // left out, and those after it move down one index.
                if (name == kMain[f])
                    break;
            }
        }
    }
    if (dics_[kEj].empty())
        return dics_[kJe].empty() ? ST_EX_NO_PUBLISHED_DICT : ST_EX_NO_EJ_DICT;
    return dics_[kJe].empty() ? ST_EX_NO_JE_DICT : ST_OK;
}

void RefDicSet::Close() {
    for (auto& family : dics_) {
        for (auto& dic : family)
            dic->Close();
        family.clear();
    }
    position = -1;
}

// Mode 0 empties the list and writes a dictionary header, mode 2 writes the header below what is
// there, and mode 1 adds just the entry. The entry is read before the list is touched, so a failed
// read returns -1 and leaves the list as it was.
int RefDicSet::ShowEntry(Family f, int index, int mode) {
    RefDicFile& dic = Dic(f, index);
    std::unique_ptr<RefDicEntry> entry = dic.ReadEntry();
    if (!entry)
        return -1;
    ResultList& list = owner_.dictionary;
    if (mode == 0)
        list.Reset();
    if (mode == 0 || mode == 2) {
        char header[128];
        if (Count(f) == 1)
            std::snprintf(header, sizeof header, "『%s』", dic.title);
        else
            std::snprintf(header, sizeof header, "『%s :%X』", dic.title, index);
        list.AddLine(-1, RK_HEADER, header);
        list.AddBlank();
    }
    list.AddLine(-1, RK_HEADWORD, kHeadwordMark[f] + entry->GetHeadwordLine());
    for (const RefDicEntry::Field& field : entry->fields())
        list.AddLine(-1, field.tag, std::string(field_prefix(f, field.tag)) + field.text);
    list.AddBlank();
    return 0;
}

// Returns the count that Find gave, 0 when the entry of a following key was shown instead, or a
// negative value on failure. An index above the range is first clamped to kMaxDics - 1 and then
// checked against the open dictionaries.
int RefDicSet::LookupOne(Family f, int index, const std::string& key, int mode) {
    index = std::clamp(index, 0, kMaxDics - 1);
    if (index >= Count(f))
        return -1;
    RefDicFile& dic = Dic(f, index);
    const int found = dic.Find(key.c_str());
    if (found < 0)
        return found;
    if (found == 0)
        return ShowEntry(f, index, mode) < 0 ? -1 : 0;
    // Find stands on the first match, so Next is called before each later one. With found = 3 and
    // mode 0 the entries are shown with modes 0, 1, 1: one header, three entries.
    for (int i = 0; i < found; ++i) {
        if (i > 0 && dic.Next() != 1)
            break;
        ShowEntry(f, index, i == 0 ? mode : 1);
    }
    return found;
}

// An index from 0 up asks one dictionary, a negative one asks the whole family. An empty key
// returns before position and the list change.
int RefDicSet::LookupAll(Family f, int index, const std::string& key, int mode) {
    if (key.empty())
        return -1;
    position = -1;
    const int n = Count(f);
    int r = -1;
    if (n == 1 || index >= 0) {
        const int i = index >= 0 ? index : 0;
        r = LookupOne(f, i, key, mode);
        // The bit 0x100 records that one dictionary was asked, and the low byte holds its index:
        // index 2 gives 0x102. Neighbour reads both parts back.
        position = i | 0x100;
    } else {
        std::vector<int> finds(static_cast<std::size_t>(n));
        std::vector<bool> shown(static_cast<std::size_t>(n), false);
        for (int i = 0; i < n; ++i) {
            // This pass just finds out who holds the key; LookupOne searches again when it shows
            // the entries. For finds of 0, 2, 3, position becomes 1 and the dictionaries 1 and 2
            // are shown.
            finds[i] = Dic(f, i).Find(key.c_str());
            if (finds[i] > 0) {
                shown[i] = true;
                if (position < 0)
                    position = i;
            }
        }
        if (position < 0) {
            // None holds the key: the smallest of the keys that follow it.
            std::vector<std::optional<std::string>> next(static_cast<std::size_t>(n));
            std::optional<std::string> best;
            for (int i = 0; i < n; ++i) {
                if (finds[i] == 0)
                    next[i] = Dic(f, i).GetKeyWithCount();
                if (next[i] &&
                    (!best || Dic(f, i).CompareKeysWithCount(next[i]->c_str(), best->c_str()) < 0))
                    best = next[i];
            }
            if (!best)
                return -1;
            // Dictionaries that share the smallest following key are all shown. If 0 and 2 stand
            // at "cat" and 1 at "dog", 0 and 2 are marked and position ends as 2, the last of
            // them.
            for (int i = 0; i < n; ++i) {
                if (next[i] &&
                    Dic(f, i).CompareKeysWithCount(next[i]->c_str(), best->c_str()) == 0) {
                    shown[i] = true;
                    position = i;
                }
            }
        }
        bool first = true;
        for (int i = 0; i < n; ++i) {
            if (!shown[i])
                continue;
            // Only the first dictionary shown may empty the list; the later ones use mode 2 and
            // add their header and entries below. The result is that of the first, not a sum.
            const int one = LookupOne(f, i, key, first ? mode : 2);
            if (first)
                r = one;
            first = false;
        }
    }
    owner_.dictionary.MarkEnd();
    return r;
}

// Shows the key after or before the one shown last. position does not record a family, so f must
// be the family of that lookup.
int RefDicSet::Neighbour(Family f, bool next) {
    if (position < 0)
        return -1;
    const int current = position & 0xFF;
    if (current >= Count(f))
        return -1;
    const std::optional<std::string> key = Dic(f, current).GetKeyWithCount();
    if (!key)
        return -1;
    // The first character of a key with count is not part of the search text, so it is dropped
    // before Find.
    const std::string text = key->substr(1);
    const auto step = [&](RefDicFile& dic) -> std::optional<std::string> {
        const int found = dic.Find(text.c_str());
        if (found < 0)
            return std::nullopt;
        if (!next)
            return dic.Prev() == 1 ? dic.GetKeyWithCount() : std::nullopt;
        // Steps over every entry of the key itself: found = 3 takes three Next calls. With found =
        // 0 the cursor already stands on a later key, which is the neighbour, so no step is taken.
        for (int i = 0; i < found; ++i) {
            if (dic.Next() != 1)
                return std::nullopt;
        }
        return dic.GetKeyWithCount();
    };
    if (position & 0x100) {
        const std::optional<std::string> k = step(Dic(f, current));
        return k ? LookupAll(f, current, k->substr(1), 0) : -1;
    }
    std::optional<std::string> kept;
    for (int i = 0; i < Count(f); ++i) {
        const std::optional<std::string> k = step(Dic(f, i));
        if (!k)
            continue;
        const int order = kept ? Dic(f, i).CompareKeysWithCount(k->c_str(), kept->c_str()) : 0;
        // Going forward the smallest candidate is nearest, going back the largest. On a tie the
        // first is kept, and LookupAll then shows the key from every dictionary that holds it.
        if (!kept || (next ? order < 0 : order > 0))
            kept = k;
    }
    return kept ? LookupAll(f, -1, kept->substr(1), 0) : -1;
}

void RefDicSet::Info() {
    static constexpr const char* kHeadings[2] = {"▼ 使用中の英和辞書情報",
                                                 "▼ 使用中の和英辞書情報"};
    ResultList& list = owner_.dictionary;
    list.Reset();
    for (int f = kEj; f <= kJe; ++f) {
        list.AddBlank();
        list.AddLine(-1, RK_SECTION, kHeadings[f]);
        list.AddBlank();
        for (int i = 0; i < Count(static_cast<Family>(f)); ++i) {
            RefDicFile& dic = Dic(static_cast<Family>(f), i);
            char line[160];
            // The minor number counts hundredths: major 1 and minor 5 give 105 / 100.0, printed as
            // 1.05.
            std::snprintf(line, sizeof line, " %s%s :%X%s  Ver = %1.2f", "『", dic.title, i, "』",
                          (dic.major * 100 + dic.minor) / 100.0);
            list.AddLine(-1, RK_INFO, line);
        }
    }
    list.AddBlank();
    list.MarkEnd();
}
