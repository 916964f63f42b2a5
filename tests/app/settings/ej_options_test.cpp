// ejdesk's MODE group: the mode string, the .etw block, the registry values
// and what is sent to the server.
#include <memory>

#include "app/settings/block.h"
#include "platform/bytes.h"
#include "settings_fixture.h"

namespace {

using EjF = EjTranslationMode::Flag;

// The number part of the mode string when all fourteen numbers are 0, one digit for each.
const std::string kEjZeros(14, '0');

// A mode with only the switches named set.
EjTranslationMode ej_only(std::initializer_list<EjF> set) {
    EjTranslationMode m;
    // A new mode already has Nakaguro and UseLearn on, so all switches are cleared before the
    // named ones are set. The numbers keep their default of 0.
    for (int32_t& f : m.flag)
        f = 0;
    for (EjF f : set)
        m.flag[f] = 1;
    return m;
}

// Builds an expected block from its words, four bytes for each value, to compare byte by byte with
// GetModeBlock().
std::vector<uint8_t> ej_words(const std::vector<uint32_t>& values) {
    std::vector<uint8_t> b;
    for (uint32_t v : values)
        block_put_word(b, v);
    return b;
}

class EjModeTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // Points the app's profile calls at ejdesk's group, so that the tests read back the same
        // keys the store uses. It is set before Init, which is given the app.
        app.m_pszProfileName = kEjdesk.profileName;
        ej.SetTargets(&targets);
        ASSERT_TRUE(ej.Init(&app, (program + "bin/ejdesk").c_str()));
    }
    void TearDown() override {
        // The patent switch is a global, so a value left set would change the mode strings of
        // later tests.
        g_patentMode = 0;
        SettingsTest::TearDown();
    }
    // Writes straight to the registry under the given root, which lets a test set the machine's
    // values as well as the user's.
    static void SetEjMode(HKEY root, const std::string& name, DWORD value) {
        HKEY key = nullptr;
        const std::string path = std::string("Software\\Zenk\\") + kEjdesk.profileName + "\\MODE";
        ASSERT_EQ(RegCreateKeyEx(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueEx(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
        RegCloseKey(key);
    }

    CSettings ej{kEjdesk};
};

// The letters come in a fixed order whatever was set: WP for UseLearn, C, O, I, D, K, then S in
// patent mode and a closing N. After the slash the numbers follow in lowercase hexadecimal, with
// no padding and no separator.
TEST(EjModeString, LettersPatentModeAndNumbers) {
    struct Case {
        const char* what;
        EjTranslationMode mode;
        int patent;
        std::string expected;
    };
    EjTranslationMode numbers;
    // 255 and 16 give "ff" and "10", eleven zeros follow, and -1 in the last place gives
    // "ffffffff" as an unsigned 32-bit value.
    numbers.yaku[0] = 255;
    numbers.yaku[1] = 16;
    numbers.yaku[13] = -1;
    EjTranslationMode negative;
    negative.yaku[2] = -256;
    const Case cases[] = {
        {"defaults", EjTranslationMode{}, 0, "WPKN/" + kEjZeros},
        {"none set", ej_only({}), 0, "N/" + kEjZeros},
        {"Up", ej_only({EjF::UP}), 0, "CN/" + kEjZeros},
        {"Long", ej_only({EjF::LONG}), 0, "ON/" + kEjZeros},
        {"Meirei", ej_only({EjF::MEIREI}), 0, "IN/" + kEjZeros},
        {"Desumasu", ej_only({EjF::DESUMASU}), 0, "DN/" + kEjZeros},
        {"Nakaguro", ej_only({EjF::NAKAGURO}), 0, "KN/" + kEjZeros},
        {"UseLearn", ej_only({EjF::USE_LEARN}), 0, "WPN/" + kEjZeros},
        {"all",
         ej_only({EjF::UP, EjF::LONG, EjF::MEIREI, EjF::DESUMASU, EjF::NAKAGURO, EjF::USE_LEARN}),
         0, "WPCOIDKN/" + kEjZeros},
        {"patent, defaults", EjTranslationMode{}, 1, "WPKSN/" + kEjZeros},
        {"patent, last letter D", ej_only({EjF::UP, EjF::DESUMASU}), 1, "CDSN/" + kEjZeros},
        {"patent, none set", ej_only({}), 1, "SN/" + kEjZeros},
        {"numbers", numbers, 0, "WPKN/ff10" + std::string(11, '0') + "ffffffff"},
        {"a negative number", negative, 0, "WPKN/00ffffff00" + std::string(11, '0')},
    };
    for (const Case& c : cases) {
        CSettings store(kEjdesk);
        store.ejMode = c.mode;
        // The string depends on this global as well as on the store, so it is set for each case
        // and reset after the loop.
        g_patentMode = c.patent;
        EXPECT_EQ(store.BuildModeString(), c.expected) << c.what;
    }
    g_patentMode = 0;
}

TEST(EjModeBlock, LayoutAndRoundTrip) {
    CSettings store(kEjdesk);
    const std::vector<uint8_t> block = store.GetModeBlock();
    ASSERT_EQ(block.size(), size_t(kEjModeBlockBytes));
    ASSERT_EQ(block.size(), 84u);
    // The six switches come first, with Nakaguro and UseLearn on by default. Filling up to 20
    // words adds the fourteen numbers, and the end mark makes 21 words, or 84 bytes.
    std::vector<uint32_t> expected = {0, 0, 0, 0, 1, 1};
    expected.resize(20, 0);
    expected.push_back(0xFFFFFFFF);
    EXPECT_EQ(block, ej_words(expected));

    store.ejMode = ej_only({EjF::LONG, EjF::DESUMASU});
    for (int n = 0; n < EjTranslationMode::kYakus; ++n)
        store.ejMode.yaku[n] = n * 1000 - 3;
    const std::vector<uint8_t> changed = store.GetModeBlock();
    // Byte 4 is the second switch, Long. The numbers start after six words, at byte 24, where the
    // first is 0 * 1000 - 3 = -3.
    EXPECT_EQ(le_get32(changed.data() + 4), 1u);
    EXPECT_EQ(le_get32(changed.data() + 24), uint32_t(-3));
    CSettings other(kEjdesk);
    ASSERT_TRUE(other.SetModeBlock(int(changed.size()), changed.data()));
    EXPECT_EQ(other.ejMode, store.ejMode);
}

TEST(EjModeBlock, DamagedBlocksChangeNothing) {
    EjTranslationMode written = ej_only({EjF::UP});
    written.yaku[5] = 9;
    CSettings writer(kEjdesk);
    writer.ejMode = written;
    const std::vector<uint8_t> good = writer.GetModeBlock();
    std::vector<uint8_t> noMark = good;
    // The end mark is the last of the 21 words, so it starts at byte 80; one changed byte is
    // enough for the block to be refused.
    noMark[80] = 0;
    std::vector<uint8_t> longer = good;
    // Four more bytes follow a valid mark. The block is still taken, so the length need only reach
    // the mark, not match it.
    longer.resize(88, 0x55);
    CSettings jedesk;
    const std::vector<uint8_t> jedeskBlock = jedesk.GetModeBlock();
    struct Case {
        const char* what;
        std::vector<uint8_t> block;
        bool accepted;
    };
    const Case cases[] = {
        {"whole", good, true},
        {"bytes after the end mark", longer, true},
        {"no end mark", noMark, false},
        {"one byte short", {good.begin(), good.end() - 1}, false},
        {"only the switches", {good.begin(), good.begin() + 24}, false},
        {"empty", {}, false},
        {"jedesk's block", jedeskBlock, false},
    };
    for (const Case& c : cases) {
        CSettings store(kEjdesk);
        // Exactly the block's bytes on the heap, so that a read past them shows.
        std::unique_ptr<uint8_t[]> bytes(new uint8_t[c.block.size()]);
        std::copy(c.block.begin(), c.block.end(), bytes.get());
        EXPECT_EQ(store.SetModeBlock(int(c.block.size()), bytes.get()), c.accepted ? TRUE : FALSE)
            << c.what;
        // A refused block must leave the defaults whole. The switches and the number set in
        // `written` would show if values were stored before the mark was checked.
        EXPECT_EQ(store.ejMode, c.accepted ? written : EjTranslationMode{}) << c.what;
    }
    CSettings store(kEjdesk);
    // The length is right here, so the null pointer alone must cause the refusal.
    EXPECT_FALSE(store.SetModeBlock(84, nullptr));
}

// Each value is looked up by itself. Up comes from the machine, the user's 0 for Long beats the
// machine's 1, the user's 0 for UseLearn beats the default, and Nakaguro, stored nowhere, keeps
// its default of 1.
TEST_F(EjModeTest, LoadReadsTheUsersThenTheMachinesValuesThenTheDefaults) {
    SetEjMode(HKEY_LOCAL_MACHINE, "Up", 1);
    SetEjMode(HKEY_LOCAL_MACHINE, "Long", 1);
    SetEjMode(HKEY_LOCAL_MACHINE, "YAKU13", 4);
    SetEjMode(HKEY_CURRENT_USER, "Long", 0);
    SetEjMode(HKEY_CURRENT_USER, "UseLearn", 0);
    // Read back as a signed number this is -1, which the mode string writes as "ffffffff".
    SetEjMode(HKEY_CURRENT_USER, "YAKU0", 0xFFFFFFFF);
    ej.LoadMode();
    EjTranslationMode expected = ej_only({EjF::UP, EjF::NAKAGURO});
    expected.yaku[0] = -1;
    expected.yaku[13] = 4;
    EXPECT_EQ(ej.ejMode, expected);
    EXPECT_EQ(ej.BuildModeString(), "CKN/ffffffff" + std::string(12, '0') + "4");
    // jedesk's group is left alone.
    EXPECT_EQ(ej.mode, TranslationMode{});
}

TEST_F(EjModeTest, ApplyWritesTheGroupAndSendsTheString) {
    ej.ejMode = ej_only({EjF::MEIREI, EjF::USE_LEARN});
    ej.ejMode.yaku[7] = 0x1234;
    ej.ApplyMode(FALSE);
    ASSERT_EQ(targets.server.modes.size(), 1u);
    // Seven zeros stand before the eighth number and six after it, fourteen numbers in all.
    EXPECT_EQ(targets.server.modes[0], "WPIN/" + std::string(7, '0') + "1234" + "000000");
    EXPECT_EQ(app.GetProfileInt("MODE", "Meirei", 9), 9u);  // not written

    // Makes the server refuse the next mode, so that a message box is expected while the values
    // are still written.
    targets.server.modeAnswers = {ST_CAPACITY};
    ej.ApplyMode(TRUE);
    ASSERT_EQ(targets.server.modes.size(), 2u);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"バッファ領域が足りなくなりました。"});
    // The refused options stay, in the store and in the registry.
    const struct {
        const char* name;
        unsigned value;
    } stored[] = {{"Up", 0},       {"Long", 0},     {"Meirei", 1}, {"Desumasu", 0},
                  {"Nakaguro", 0}, {"UseLearn", 1}, {"YAKU0", 0},  {"YAKU7", 0x1234}};
    for (const auto& s : stored)
        EXPECT_EQ(app.GetProfileInt("MODE", s.name, 99), s.value) << s.name;
    EXPECT_EQ(app.GetProfileInt("MODE", "NotShort", 99), 99u);  // none of jedesk's values
    // A fresh store shows that the registry alone is enough to restore the options, numbers
    // included.
    CSettings later(kEjdesk);
    later.Init(&app, (program + "bin/ejdesk").c_str());
    later.LoadMode();
    EXPECT_EQ(later.ejMode, ej.ejMode);
}

TEST_F(EjModeTest, TranslationFileWithADamagedBlockKeepsTheOptions) {
    ej.ejMode = ej_only({EjF::DESUMASU});
    std::vector<uint8_t> block = ej.GetModeBlock();
    // Byte 83 is the last byte of the end mark, so the switches and numbers are intact and only
    // the mark is wrong.
    block[83] = 0x7F;
    CSettings writer;
    const std::vector<uint8_t> dicts = writer.GetDictBlock();
    ej.TakeFileSettings(block, dicts);
    EXPECT_EQ(ej.ejMode, ej_only({EjF::DESUMASU}));
    // As the options did not change, no mode string may go to the server.
    EXPECT_TRUE(targets.server.modes.empty());
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().front(), "翻訳設定の読み込みに失敗しました。\n設定は変更されません。");
}

// Whether a chosen equivalent may be learned follows the program's own
// options group: ejdesk's UseLearn, never jedesk's switch of the same name.
TEST(EjModeLearning, EachProgramReadsItsOwnSwitch) {
    struct Case {
        const AppVariant* variant;
        int32_t jedeskUseLearn, ejdeskUseLearn;
        bool learning;
    };
    const Case cases[] = {
        {&kEjdesk, 1, 0, false},
        {&kEjdesk, 0, 1, true},
        {&kJedesk, 1, 0, true},
        {&kJedesk, 0, 1, false},
    };
    for (const Case& c : cases) {
        CSettings store(*c.variant);
        // The two groups always get opposite values, so a store that read the other program's
        // switch would give the wrong answer in every case.
        store.mode.useLearn = c.jedeskUseLearn;
        store.ejMode.flag[EjF::USE_LEARN] = c.ejdeskUseLearn;
        EXPECT_EQ(store.LearningOn(), c.learning)
            << c.variant->profileName << " " << c.jedeskUseLearn << c.ejdeskUseLearn;
    }
}

}  // namespace
