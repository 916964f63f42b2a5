/*
 * Keeps the registered entries in two maps keyed by headword, one with the full entry image and
 * one with the first English word found in it, and mirrors the images to a single file. Open reads
 * the code text, loads the part-of-speech codes from it, then passes each record of the file
 * through Store, the check that SetDict uses too, so read and newly registered entries obey one
 * rule. Changes reach the maps first and the file after, which Save rewrites whole. Find answers
 * from the English map alone, while the dictionary calls hand out images with their size as a
 * status. Open has to come first, since it sets the path, the lexicon and the codes.
 */
#include "jesrv/userdict.h"

#include <cstring>
#include <memory>

#include "dict/infl/infl.h"
#include "dictools/diccode/dic_codes.h"
#include "dictools/dicentry/dic_entry.h"
#include "platform/bytes.h"
#include "platform/fs/file_image.h"
#include "platform/fs/safe_save.h"
#include "platform/status.h"

using namespace dentry;

namespace {

constexpr char kMagic[] = "JEUD1\n";

struct EntryDeleter {
    void operator()(DicEntry* e) const { dentry_free(e); }
};
using EntryPtr = std::unique_ptr<DicEntry, EntryDeleter>;

bool read_file(const std::string& path, std::string& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    FileImage image;
    const int st = image.load(f, FileImageMode::Read);
    std::fclose(f);
    if (st == ST_OK)
        out.assign(reinterpret_cast<const char*>(image.data()), image.data() ? image.size() : 0);
    return st == ST_OK;
}

// The English word of an entry's first translation that has one.
std::string first_english(const DicEntry* e) {
    for (int h = 0; h < e->word(kHeadCount); ++h)
        for (int p = 0; dentry_pattern_slot(e, h, p); ++p)
            for (int t = 0; const int slot = dentry_translation_slot(e, h, p, t); ++t) {
                // The elements of a translation are chained: the field at kTElems + 2 names the
                // first, and the field at an element's start names the next. The count at kTElems
                // ends the walk, not an end mark.
                int el = e->word(kTranslations.at(slot) + kTElems + 2);
                for (int i = 0; i < e->word(kTranslations.at(slot) + kTElems); ++i) {
                    if (const int w = e->word(kTrnElems.at(el) + kWWord))
                        return std::string(e->text(w));
                    el = e->word(kTrnElems.at(el));
                }
            }
    return {};
}

std::string image_of(const DicEntry* e) {
    return std::string(reinterpret_cast<const char*>(e->bytes), kImageSize);
}

// A form made by the English inflection with its automatic rules.
std::string inflected(const std::string& word, int wordClass, int form) {
    char buf[256];
    // The inflection works in place in the buffer, so a word of 256 bytes or more, which leaves no
    // room for its NUL, has no form.
    if (word.size() >= sizeof buf)
        return {};
    std::memcpy(buf, word.c_str(), word.size() + 1);
    const char* codes = "";
    const int r = infl_form(buf, sizeof buf, wordClass, form, &codes);
    // An empty string stands for "no form" here, and GetConjList turns it into an empty row.
    return r >= 0 && r < INFL_NO_FORM ? std::string(buf) : std::string();
}

// The code of a part of speech named by the lexicon (名詞, 動詞 ...).
int pos_of_name(const std::string& name) {
    const DicCodeBindings& b = g_dicCodeBindings;
    if (name == "名詞")
        return b.N;
    if (name == "動詞")
        return b.V;
    // Both kinds of Japanese adjective share one code, so once ReferDict has added a head for the
    // first, the second is found present and adds none.
    if (name == "形容詞" || name == "形容動詞")
        return b.A;
    if (name == "副詞")
        return b.D;
    return 0;
}

JeKind kind_of_pos(int pos) {
    const DicCodeBindings& b = g_dicCodeBindings;
    return pos == b.V   ? JeKind::Verb
           : pos == b.A ? JeKind::Adj
           : pos == b.D ? JeKind::Adverb
                        : JeKind::Noun;
}

}  // namespace

int JeUserDict::Open(const std::string& stageDir, const std::string& path,
                     const JeLexicon* lexicon) {
    // The maps are emptied before any step that can fail, so opening again never leaves entries of
    // the earlier dictionary behind.
    lexicon_ = lexicon;
    path_ = path;
    images_.clear();
    english_.clear();
    if (!read_file(stageDir + "/sys/dictcode.txt", codes_))
        return ST_FILE_OPEN;
    const int st = LoadDicCodes(codes_.data(), codes_.size());
    if (st != ST_OK)
        return st;
    std::string file;
    if (!read_file(path, file) || file.empty())  // missing, or made empty by the server
        return ST_OK;
    std::string_view rest(file);
    if (!rest.starts_with(kMagic))
        return Refuse();
    rest.remove_prefix(std::strlen(kMagic));
    while (!rest.empty()) {
        // With fewer than two bytes left no length is read: n stays 0 and the size test below
        // refuses the file. A 4-byte headword makes a record of 2 + 4 + 32,824 = 32,830 bytes.
        const std::size_t n = rest.size() >= 2 ? le_get16(rest.data()) : 0;
        if (rest.size() < 2 + n + kImageSize)
            return Refuse();
        const std::string_view headword = rest.substr(2, n), image = rest.substr(2 + n, kImageSize);
        // Store and not SetDict, which would rewrite the file while its records are still being
        // taken in. Of two records with one headword the later wins.
        if (Store(headword, image) != ST_OK)
            return Refuse();
        rest.remove_prefix(2 + n + kImageSize);
    }
    return ST_OK;
}

int JeUserDict::Refuse() {
    // Nothing of a refused file is used, and it is never saved over.
    images_.clear();
    english_.clear();
    // Save does nothing without a path, so entries registered after a refusal live in memory only.
    path_.clear();
    return ST_FILE_FORMAT;
}

int JeUserDict::GetDictCode(std::string& text) const {
    text = codes_;
    return static_cast<int>(text.size());
}

int JeUserDict::GetDict(std::string_view headword, std::string& image) const {
    const auto it = images_.find(std::string(headword));
    if (it == images_.end())
        return ST_RESERVED_MISSING;
    image = it->second;
    return static_cast<int>(image.size());
}

int JeUserDict::ReferDict(std::string_view headword, std::string& image) const {
    EntryPtr e(dentry_new());
    if (!e)
        return ST_NO_MEMORY;
    const auto it = images_.find(std::string(headword));
    // The load's status needs no test here, because the map holds only images taken from entries
    // that Store had loaded successfully.
    if (it != images_.end())
        dentry_load_image(e.get(), it->second.data(), it->second.size());
    else if (headword.empty() || !dentry_set_headword(e.get(), headword))
        return ST_RESERVED_MISSING;
    // The lexicon's parts of speech that the user has not registered follow
    // the user's heads, up to seven, each with the lexicon's equivalents.
    const std::string key(headword);
    for (const std::string& name :
         lexicon_ ? je_parts_of_speech(*lexicon_, key) : std::vector<std::string>()) {
        const int pos = pos_of_name(name);
        // A name without a code counts as already present, which skips it.
        bool present = pos == 0;
        for (int h = 0; h < e->word(kHeadCount) && !present; ++h)
            present = e->word(dentry_head_at(e.get(), h) + kHPos) == pos;
        if (present || e->word(kHeadCount) >= kMaxHeads)
            continue;
        const int head = dentry_add_head_inferred(e.get(), pos);
        if (head < 0)
            continue;
        // At most four equivalents go under a head, and only those added count. One with a quote
        // mark is passed over because it would end the quoted text of the line built below. The
        // head stays even if none could be added.
        int added = 0;
        for (const std::string& english : je_equivalents(*lexicon_, key, "", kind_of_pos(pos))) {
            if (english.find('"') != std::string::npos || added == 4)
                continue;
            if (dentry_parse_line(e.get(), "= \"" + english + "\"", pos) == 3 &&
                dentry_add_translation(e.get(), head, 0, 1000) >= 0)
                ++added;
        }
    }
    if (e->word(kHeadCount) == 0)
        return ST_RESERVED_MISSING;
    // The merged entry is only handed out; it is registered when it comes back through SetDict.
    image = image_of(e.get());
    return static_cast<int>(image.size());
}

int JeUserDict::SetDict(std::string_view headword, std::string_view image) {
    const int st = Store(headword, image);
    // Memory changes before the file, so after a failed save the new entry is in use and the
    // caller gets the save's status.
    return st == ST_OK ? Save() : st;
}

int JeUserDict::Store(std::string_view headword, std::string_view image) {
    EntryPtr e(dentry_new());
    if (!e)
        return ST_NO_MEMORY;
    // The headword inside the image must equal the key, or a look-up would return the entry of
    // another word. An empty one is refused, which lets NextEntry take "" as the place before the
    // first.
    if (dentry_load_image(e.get(), image.data(), image.size()) != ST_OK ||
        dentry_headword(e.get()) != headword || headword.empty())
        return ST_FILE_FORMAT;
    const std::string key(headword);
    images_[key] = image_of(e.get());
    english_[key] = first_english(e.get());
    // An entry without English leaves the map, so Find gives null for it and not an empty word.
    // This also drops the English of an entry just replaced.
    if (english_[key].empty())
        english_.erase(key);
    return ST_OK;
}

int JeUserDict::DelDict(std::string_view headword) {
    const std::string key(headword);
    if (images_.erase(key) == 0)
        return ST_RESERVED_MISSING;
    english_.erase(key);
    return Save();
}

int JeUserDict::NextEntry(std::string_view after, std::string& headword, std::string& image) const {
    // The search is for the first key greater than `after`, so a walk goes on correctly even when
    // the entry it stood on has been deleted.
    const auto it = images_.upper_bound(std::string(after));
    if (it == images_.end())
        return ST_RESERVED_MISSING;
    headword = it->first;
    image = it->second;
    return static_cast<int>(image.size());
}

int JeUserDict::GetConjList(std::string_view posName, std::string_view word,
                            std::string& texts) const {
    const std::string w(word);
    std::vector<std::string> forms;
    if (posName == "N") {
        forms = {lexicon_ ? lexicon_->Plural(w) : inflected(w, INFL_NOUN, 1)};
    } else if (posName == "V") {
        // The -ing form, asked for as 4, stands before the third person, asked for as 3, because
        // the dialog's rows come in that order. Without a lexicon the automatic rules give the
        // first two as well.
        forms = {lexicon_ ? lexicon_->Past(w) : inflected(w, INFL_VERB, 1),
                 lexicon_ ? lexicon_->Participle(w) : inflected(w, INFL_VERB, 2),
                 inflected(w, INFL_VERB, 4), inflected(w, INFL_VERB, 3)};
    } else if (posName == "A" || posName == "D") {
        const int cls = posName == "A" ? INFL_ADJECTIVE : INFL_ADVERB;
        forms = {inflected(w, cls, 1), inflected(w, cls, 2)};
    }
    // The noun "cat" with the plural "cats" gives "cat", NUL, " cats ", NUL and the status 2. A
    // missing form keeps its empty text so that later rows do not move up; an unknown part of
    // speech gives the word alone and 1.
    texts.assign(w).push_back('\0');
    for (const auto& f : forms) {
        texts += f.empty() ? std::string() : " " + f + " ";
        texts.push_back('\0');
    }
    return static_cast<int>(forms.size() + 1);
}

const std::string* JeUserDict::Find(const std::string& headword) const {
    const auto it = english_.find(headword);
    // The pointer leads into the map, so it holds only until that entry is changed or deleted or
    // the dictionary is opened again.
    return it == english_.end() ? nullptr : &it->second;
}

int JeUserDict::Save() const {
    if (path_.empty())
        return ST_OK;
    return safe_save(path_, [this](std::FILE* f) {
        // The whole file is built first and written in one call, so a short write shows up in a
        // single comparison.
        std::string out = kMagic;
        for (const auto& [headword, image] : images_) {
            le_append16(out, static_cast<uint32_t>(headword.size()));
            out += headword;
            out += image;
        }
        return std::fwrite(out.data(), 1, out.size(), f) == out.size() ? ST_OK : ST_FILE_WRITE;
    });
}
