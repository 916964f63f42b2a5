// ejdesk's translation options: its MODE group in the registry, the mode
// string the server gets and the block of .etw translation files.
#include <cstdio>

#include "app/settings/block.h"
#include "app/settings/settings.h"

const EjModeFlag kEjModeFlags[EjTranslationMode::FLAGS] = {
    {"Up", 0, "C"},       {"Long", 0, "O"},     {"Meirei", 0, "I"},
    {"Desumasu", 0, "D"}, {"Nakaguro", 1, "K"}, {"UseLearn", 1, "WP"},
};

namespace {

using EjFlag = EjTranslationMode::Flag;

// The switches in the order the mode string names them.
constexpr EjFlag kEjLetterOrder[] = {EjFlag::USE_LEARN, EjFlag::UP,       EjFlag::LONG,
                                     EjFlag::MEIREI,    EjFlag::DESUMASU, EjFlag::NAKAGURO};
constexpr uint32_t kEjEndMark = 0xFFFFFFFF;

std::string yaku_name(int n) {
    return "YAKU" + std::to_string(n);
}

}  // namespace

EjTranslationMode::EjTranslationMode() : yaku{} {
    for (int i = 0; i < FLAGS; ++i)
        flag[i] = kEjModeFlags[i].defaultValue;
}

void CSettings::LoadEjMode() {
    EjTranslationMode m;
    for (int i = 0; i < EjTranslationMode::FLAGS; ++i)
        m.flag[i] = ProfileInt("MODE", kEjModeFlags[i].name, kEjModeFlags[i].defaultValue);
    for (int n = 0; n < EjTranslationMode::kYakus; ++n)
        m.yaku[n] = ProfileInt("MODE", yaku_name(n).c_str(), 0);
    ejMode = m;
}

void CSettings::WriteEjMode() const {
    for (int i = 0; i < EjTranslationMode::FLAGS; ++i)
        WriteInt("MODE", kEjModeFlags[i].name, ejMode.flag[i]);
    for (int n = 0; n < EjTranslationMode::kYakus; ++n)
        WriteInt("MODE", yaku_name(n).c_str(), ejMode.yaku[n]);
}

// The server reads the option letters and passes over the rest, so the
// numbers follow one another without separators.
std::string CSettings::BuildEjModeString() const {
    std::string s;
    for (EjFlag f : kEjLetterOrder)
        if (ejMode.flag[f] != 0)
            s += kEjModeFlags[f].letters;
    if (g_patentMode)
        s += "S";
    s += "N/";
    for (int32_t value : ejMode.yaku) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%x", static_cast<uint32_t>(value));
        s += digits;
    }
    return s;
}

std::vector<uint8_t> CSettings::GetEjModeBlock() const {
    std::vector<uint8_t> block;
    for (int32_t value : ejMode.flag)
        block_put_word(block, uint32_t(value));
    for (int32_t value : ejMode.yaku)
        block_put_word(block, uint32_t(value));
    block_put_word(block, kEjEndMark);
    return block;
}

// A block that is short or lacks its end mark is damaged: none of its
// values are taken, so the options in force stay whole.
BOOL CSettings::SetEjModeBlock(int size, const uint8_t* buffer) {
    if (buffer == nullptr || size < kEjModeBlockBytes)
        return FALSE;
    BlockReader in(buffer, kEjModeBlockBytes);
    EjTranslationMode m;
    uint32_t word = 0;
    for (int32_t& value : m.flag) {
        in.Word(word);
        value = int32_t(word);
    }
    for (int32_t& value : m.yaku) {
        in.Word(word);
        value = int32_t(word);
    }
    if (!in.Word(word) || word != kEjEndMark)
        return FALSE;
    ejMode = m;
    return TRUE;
}
