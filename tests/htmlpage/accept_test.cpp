// An installed HTML manual (libxslt's, from Debian's libxslt1-dev) translated
// end to end by the page translator through the real morvsrv, the hooks
// bound to a Transrv client as the editor's view binds them, with the
// page's own address as the base URL. The output is checked as a reader's
// browser would meet it: well-formed as the source was (libxml2's HTML
// parser finds nothing the source did not have, and Chromium builds the same
// elements), every link and image still there and pointing where it
// pointed, and headless Chromium reads it as Shift-JIS, draws its Japanese
// with a Japanese font and renders it to a PNG kept beside the test
// (htmlpage/xslt.ja.png, the output page htmlpage/xslt.ja.html).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/net/devtools.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "support/page_server.h"
#include "support/run.h"
#include "support/temp_dir.h"

namespace htmlpage_accept {

using nlohmann::json;

constexpr const char* kPage = "/usr/share/doc/libxslt1-dev/html/xslt.html";
constexpr const char* kBase = "file:///usr/share/doc/libxslt1-dev/html/xslt.html";
constexpr int kLoadMs = 120000;
// The options of the browser's page road with its Link setting off: text
// goes to the blocks, formatting tags are kept.
constexpr unsigned kOptions = 5;

std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Characters of kana and kanji in UTF-8 text.
size_t japanese_characters(const std::string& utf8) {
    size_t n = 0;
    for (size_t i = 0; i + 2 < utf8.size(); ++i) {
        const unsigned char a = static_cast<unsigned char>(utf8[i]);
        const unsigned char b = static_cast<unsigned char>(utf8[i + 1]);
        // U+3040-U+30FF (kana) and U+4E00-U+9FFF (kanji).
        n += (a == 0xE3 && (b == 0x81 || b == 0x82 || b == 0x83)) || (a >= 0xE4 && a <= 0xE9);
    }
    return n;
}

// Characters of kana and kanji in Shift-JIS text (lead bytes 0x82-0x9F and
// 0xE0-0xEA); other bytes count as one-byte characters, as the page's own
// Latin-1 names do.
size_t sjis_japanese_characters(const std::string& sjis) {
    size_t n = 0;
    for (size_t i = 0; i + 1 < sjis.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(sjis[i]);
        const bool japanese = (c >= 0x82 && c <= 0x9F) || (c >= 0xE0 && c <= 0xEA);
        n += japanese;
        i += japanese || c == 0x81;
    }
    return n;
}

// The kinds of libxml2's HTML parser errors for a file, each with its count
// (the message without its line).
std::map<std::string, int> parser_errors(const std::string& path) {
    std::string errors;
    run({"/usr/bin/xmllint", "--html", "--noout", path}, &errors);
    std::map<std::string, int> kinds;
    for (size_t from = 0, end; from < errors.size(); from = end + 1) {
        end = errors.find('\n', from);
        if (end == std::string::npos)
            end = errors.size();
        const std::string line = errors.substr(from, end - from);
        const size_t error = line.find("error : ");
        if (error != std::string::npos)
            ++kinds[line.substr(error)];
    }
    return kinds;
}

// What the checks read from a page loaded in Chromium (a JSON object).
constexpr const char* kPageFacts = R"(JSON.stringify({
  charset: document.characterSet,
  text: document.body.innerText,
  elements: Array.from(document.querySelectorAll('body *'), e => e.tagName),
  links: Array.from(document.querySelectorAll('a[href]'),
                    a => [a.getAttribute('href'), a.href]),
  images: Array.from(document.images,
                     i => [i.getAttribute('src'), i.src, i.complete && i.naturalWidth > 0]),
}))";

// Marks the first paragraph that holds kana with an id: whether one did.
constexpr const char* kMarkJapanese = R"(JSON.stringify((() => {
  for (const p of document.querySelectorAll('p'))
    if (/[\u3040-\u30ff]/.test(p.textContent)) { p.id = 'first-japanese'; return true; }
  return false;
})()))";

class InstalledManualPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::filesystem::create_directories("htmlpage");
        output_ = std::filesystem::absolute("htmlpage/xslt.ja.html").string();
        shot_ = std::filesystem::absolute("htmlpage/xslt.ja.png").string();
        std::filesystem::remove(shot_);
        dir_ = new TempDir;
        if (access(kPage, R_OK) != 0)
            return;
        server_ = new PageServer(dir_->path());
        if (!server_->Ready())
            return;
        SplitSettings settings;
        split_settings_init(&settings);
        result_ = html_translate_page(kPage, output_.c_str(), kBase, &settings, nullptr, nullptr,
                                      kOptions);
        browser_ = new DevTools;
        if (browser_->Start(dir_->file("browser"), true) != ST_OK)
            return;
        source_ = Facts("file://" + std::string(kPage));
        translated_ = Facts("file://" + output_);
    }
    static void TearDownTestSuite() {
        delete browser_;
        delete server_;
        delete dir_;
    }
    void SetUp() override {
        ASSERT_EQ(access(kPage, R_OK), 0) << kPage << ": install libxslt1-dev (scripts/deps.sh)";
        ASSERT_TRUE(server_->Ready()) << "morvsrv did not serve from " SUITE_STAGE_DIR;
        ASSERT_EQ(result_, 1);
        ASSERT_TRUE(browser_->Alive()) << "Chromium did not start";
        ASSERT_TRUE(source_.is_object() && translated_.is_object())
            << "Chromium did not load the pages";
    }

    // The page loaded in Chromium and what kPageFacts reads of it.
    static json Facts(const std::string& url) {
        if (browser_->Navigate(url, kLoadMs) != ST_OK)
            return json();
        return Evaluate(kPageFacts);
    }
    // An expression's JSON text, parsed (null on a failure).
    static json Evaluate(const std::string& expression) {
        std::string result;
        const json params = {{"expression", expression}, {"returnByValue", true}};
        if (!browser_->Call("Runtime.evaluate", params.dump(), &result, kLoadMs))
            return json();
        const json r = json::parse(result, nullptr, false);
        if (!r.is_object() || !r["result"].contains("value") || !r["result"]["value"].is_string())
            return json();
        return json::parse(r["result"]["value"].get<std::string>(), nullptr, false);
    }

    static inline TempDir* dir_ = nullptr;
    static inline PageServer* server_ = nullptr;
    static inline DevTools* browser_ = nullptr;
    static inline std::string output_, shot_;
    static inline int result_ = 0;
    static inline json source_, translated_;
};

TEST_F(InstalledManualPage, EverySentenceGoesThroughTheServerAndComesBackJapanese) {
    EXPECT_GE(server_->Sentences().size(), 200u);
    EXPECT_EQ(server_->Failures(), 0);
    EXPECT_TRUE(server_->Boxes().boxes().empty());
    const std::string out = read_bytes(output_);
    EXPECT_NE(out.find(std::string("<BASE HREF=\"") + kBase + "\">\n"), std::string::npos);
    // Most sentences become Japanese: a few characters for each of them.
    EXPECT_GE(sjis_japanese_characters(out), 10 * server_->Sentences().size());
}

// Links and images as written and as the browser resolves them (through
// BASE HREF in the output), sorted: a sentence may put its links in
// another order. Images with whether they were drawn.
std::vector<std::string> targets(const json& list) {
    std::vector<std::string> out;
    for (const json& item : list)
        out.push_back(item[0].get<std::string>() + " -> " + item[1].get<std::string>() +
                      (item.size() > 2 && item[2].get<bool>() ? " (drawn)" : ""));
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(InstalledManualPage, EveryLinkAndImageOfTheOutputPointsWhereItPointed) {
    const std::vector<std::string> before = targets(source_["links"]);
    const std::vector<std::string> after = targets(translated_["links"]);
    EXPECT_GE(before.size(), 100u);
    std::vector<std::string> changed;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(changed));
    EXPECT_TRUE(changed.empty()) << changed.front();
    // The images, their places and whether they could be drawn (the
    // package leaves one of them out) are the source's.
    ASSERT_GE(source_["images"].size(), 2u);
    EXPECT_EQ(targets(translated_["images"]), targets(source_["images"]));
}

// The BASE element goes into the head, references and formatting tags come
// back whole, and tag pairs the Japanese word order inverts still nest.
TEST_F(InstalledManualPage, TheOutputIsAsWellFormedAsTheSource) {
    // libxml2's parser finds no fault of structure the source lacks.
    const std::map<std::string, int> before = parser_errors(kPage);
    for (const auto& [kind, count] : parser_errors(output_)) {
        const auto it = before.find(kind);
        EXPECT_LE(count, it == before.end() ? 0 : it->second) << kind;
    }
    // Chromium builds the same elements from both: no tag was lost, doubled
    // or left open so that the parser had to make up elements.
    std::map<std::string, int> elements;
    for (const json& e : source_["elements"])
        ++elements[e.get<std::string>()];
    for (const json& e : translated_["elements"])
        --elements[e.get<std::string>()];
    for (const auto& [tag, difference] : elements)
        EXPECT_EQ(difference, 0) << tag << ": " << difference << " more in the source";
}

// Every link of the source, including one whose text ends in a blank
// (<a href="http://mail.gnome.org/archives/xslt/">archives </a>).
TEST_F(InstalledManualPage, NoLinkIsLost) {
    EXPECT_EQ(targets(translated_["links"]), targets(source_["links"]));
}

TEST_F(InstalledManualPage, ChromiumRendersTheJapaneseLegibly) {
    EXPECT_EQ(translated_["charset"], "Shift_JIS");
    const std::string text = translated_["text"].get<std::string>();
    EXPECT_GE(japanese_characters(text), 10 * server_->Sentences().size());
    // The glyphs of a Japanese paragraph come from a Japanese font (Debian's
    // fonts-noto-cjk), not from boxes of a font without them.
    ASSERT_EQ(Evaluate(kMarkJapanese), true);
    std::string answer;
    ASSERT_TRUE(browser_->Call("DOM.enable", "{}", &answer));
    ASSERT_TRUE(browser_->Call("CSS.enable", "{}", &answer));
    ASSERT_TRUE(browser_->Call("DOM.getDocument", "{}", &answer));
    const int root = json::parse(answer)["root"]["nodeId"].get<int>();
    ASSERT_TRUE(browser_->Call("DOM.querySelector",
                               json{{"nodeId", root}, {"selector", "#first-japanese"}}.dump(),
                               &answer));
    const int node = json::parse(answer)["nodeId"].get<int>();
    ASSERT_TRUE(
        browser_->Call("CSS.getPlatformFontsForNode", json{{"nodeId", node}}.dump(), &answer));
    int cjkGlyphs = 0;
    const json fonts = json::parse(answer)["fonts"];
    for (const json& font : fonts)
        if (font["familyName"].get<std::string>().find("CJK") != std::string::npos)
            cjkGlyphs += font["glyphCount"].get<int>();
    EXPECT_GE(cjkGlyphs, 10) << answer;
    // The picture, drawn by Chromium itself: a page of text in many shades.
    int status = 0;
    run_for_output({DevTools::kProgram, "--headless", "--no-sandbox", "--disable-gpu",
                    "--hide-scrollbars", "--user-data-dir=" + dir_->file("shot"),
                    "--window-size=1000,1400", "--screenshot=" + shot_, "file://" + output_},
                   &status, 120);
    EXPECT_EQ(status, 0);
    const std::string size =
        run_for_output({"/usr/bin/identify", "-format", "%w %h %k", shot_}, &status, 60);
    int width = 0, height = 0, colours = 0;
    ASSERT_EQ(std::sscanf(size.c_str(), "%d %d %d", &width, &height, &colours), 3) << size;
    EXPECT_EQ(width, 1000);
    EXPECT_EQ(height, 1400);
    EXPECT_GE(colours, 100);
}

}  // namespace htmlpage_accept
