// Start-up and shut-down, the version text and the mode.
#include <cstring>
#include <string>

#include "dict/equiv/pool.h"
#include "dict/equiv/services.h"
#include "dict/lookup/dicts/dicts.h"
#include "dict/pos/pos.h"
#include "dict/records/recstore.h"
#include "engine/run/run.h"
#include "engine/stages/services.h"
#include "platform/fs/path.h"
#include "platform/status.h"
#include "server/dictsvc/dictsvc.h"
#include "server/engctl/internal.h"

namespace {

EngControlValues g;

// The letters that set bytes 0 to 4 of the mode record; W, P and N OR a bit
// into bytes 5 and 7.
constexpr char kLetters[] = "COIDK";

const char kBuildDate[] = "00-02-29 19:23:50";
const char kStampLetters[] = "ABCDEFGHJKMNPQRSTUVWXYZ";

// The root folder as a program path without its one trailing separator.
bool normalised_root(const char* root, std::string& out) {
    if (root == nullptr || *root == '\0')
        return false;
    out = root;
    if (path_is_separator(out.back()))
        out.pop_back();
    std::string native;
    // The longest data path, root\sys\chdb.tbl, must fit ENG_PATH_MAX with
    // its NUL; the text must be Shift-JIS.
    return !out.empty() && out.size() + std::strlen("/sys/chdb.tbl") < size_t(ENG_PATH_MAX) &&
           path_to_native(out, native) == ST_OK;
}

// 8 bytes, a blank and 8 more, as the date headers hold them.
std::string header_date(const char* bytes) {
    std::string date(bytes, strnlen(bytes, 8));
    std::string time(bytes + 8, strnlen(bytes + 8, 8));
    return date + " " + time;
}

// The learning and user dictionaries as sources of the look-up and services
// of word-level retranslation, which also learns the dictionaries' numbers
// from here and the parts of speech of a word's entries from the dictionary
// services.
void bind_dictionaries() {
    static EquivServices services;
    dic_use_dictionaries();
    services = *eqv_services();
    services.dict_number = eng_dict_number;
    services.each_sense_code = dsv_each_sense_code;
    eqv_set_services(&services);
}

}  // namespace

EngControlValues& eng_control_values() {
    return g;
}

const EngControlValues& eng_control() {
    return g;
}

int eng_init(const char* root) {
    eng_term();
    std::string folder;
    if (!normalised_root(root, folder))
        return ST_BAD_ARG;
    const std::string sys = path_join(folder, "sys");
    g.systemStem = path_join(sys, "sys");
    g.codeNames = g.systemStem + ".ft";
    g.ruleStem = path_join(sys, "rules");
    g.substTable = path_join(sys, "chdb.tbl");

    eng_state_reset();  // option word 0x7F, S off, the tuning values 30, 20 and 56
    eng_set_mode("K");
    bind_dictionaries();
    int st = eng_load(path_join(sys, "").c_str());
    if (st == 0)
        st = eqv_pool_init();
    if (st != 0) {
        eng_term();
        return st;
    }
    g.technicalShare = eng_read_text_threshold(path_join(sys, "texttype.txt"));
    g.loaded = true;
    return 0;
}

void eng_term() {
    eng_forget_sentence();
    eqv_pool_free();
    eng_unload();
    eng_state_reset();
    g = EngControlValues{};
}

void eng_version_stamp(const char* text, char* out) {
    long n[6] = {};
    int k = 0;
    for (const char* p = text; *p != '\0' && k < 6; ++p) {
        if (*p >= '0' && *p <= '9')
            n[k] = n[k] * 10 + (*p - '0');
        else
            ++k;
    }
    long y = n[0] < 1000 ? n[0] + 1900 - 1990 : n[0] - 1990;
    long year = y >= 0 && y <= 30 ? y : 0;
    long month = n[1] >= 1 && n[1] <= 12 ? n[1] - 1 : 0;
    long day = n[2] >= 1 && n[2] <= 31 ? n[2] - 1 : 0;
    long hour = n[3] < 24 ? n[3] : 0;
    long v = ((year * 12 + month) * 31 + day) * 24 + hour;
    for (int i = 3; i >= 0; --i) {
        out[i] = kStampLetters[v % 23];
        v /= 23;
    }
    out[4] = '\0';
}

void eng_version(char* out) {
    const std::string dict = header_date(reinterpret_cast<const char*>(rec_data_header()));
    const PosRuleTables& rules = pos_rule_tables();
    const std::string rule = std::string(rules.date) + " " + rules.time;
    char stamp[5];
    std::string text = "SW";
    eng_version_stamp(kBuildDate, stamp);
    text += stamp;
    text += "-D";
    eng_version_stamp(dict.c_str(), stamp);
    text += stamp;
    text += "-R";
    eng_version_stamp(rule.c_str(), stamp);
    text += stamp;
    std::memcpy(out, text.c_str(), ENG_VERSION_LENGTH + 1);
}

int eng_set_mode(const char* mode) {
    EngModeRecord r{};
    bool s = false;
    bool technical = false;
    for (const char* p = mode ? mode : ""; *p != '\0'; ++p) {
        if (const char* at = std::strchr(kLetters, *p))
            r.bytes[at - kLetters] = 1;
        else if (*p == 'W')
            r.bytes[5] |= 1;
        else if (*p == 'P')
            r.bytes[5] |= 2;
        else if (*p == 'N')
            r.bytes[7] |= 1;
        else if (*p == 'S')
            s = true;
        else if (*p == 'T')
            technical = true;
    }
    // The text type touches no look-up: a change of T alone keeps the caches.
    const bool onlyTextType = std::memcmp(&r, &g.mode, sizeof r) == 0 && s == eng_state().sSwitch &&
                              technical != eng_state().technicalDocument;
    const bool c = r.bytes[0] != 0;
    g.mode = r;
    g.learnFlags = r.bytes[5];
    g.defaultCaseMode = c ? 2 : 0;
    g.unitOptions =
        (r.bytes[1] ? 2 : 0) | (r.bytes[2] ? 4 : 0) | (r.bytes[3] ? 8 : 0) | (r.bytes[4] ? 1 : 0);
    g.unitFlags = c ? 10 : 8;
    lrn_set_switches(g.learnFlags);
    dic_set_default_case(c);
    if (!onlyTextType)
        dic_clear_cache();
    eng_state().sSwitch = s;
    eng_state().technicalDocument = technical;
    return 0;
}
