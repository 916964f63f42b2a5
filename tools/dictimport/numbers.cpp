// Adjectives of a number and a unit joined by a hyphen (three-day, ten-mile,
// half-hour), written from the core's cardinals and its counted units.
#include <map>
#include <set>

#include "platform/text/convert.h"
#include "tools/dictimport/dictimport.h"

namespace {

// The text between the braces of an entry line whose features hold
// `feature` (UTF-8), "" for any other line.
std::string braced(const std::string& line, const std::string& feature) {
    const std::size_t open = line.find('{'), close = line.find('}');
    const std::size_t features = line.find(":::");
    if (open == std::string::npos || close < open || features == std::string::npos ||
        line.find(feature, features) > open)
        return "";
    return line.substr(open + 1, close - open - 1);
}

// UTF-8 text in a source compiled for code page 932.
std::string utf8(const char8_t* s) {
    return reinterpret_cast<const char*>(s);
}

}  // namespace

std::string imp_number_compounds(const std::vector<std::string>& sources, std::size_t coreSources) {
    std::set<std::string> headwords;
    std::map<std::string, std::string> numbers = {{"half", utf8(u8"半")}}, units;
    for (std::size_t i = 0; i < sources.size(); ++i)
        for (const auto& g : imp_source_groups(sources[i])) {
            headwords.insert(g.headword);
            if (i >= coreSources || g.headword.find_first_of(" -") != std::string::npos ||
                g.headword.size() < 3 || g.entries.empty())
                continue;
            if (std::string digits = braced(g.entries[0], "NUMBER");
                g.wordClass == "n" && !digits.empty() &&
                digits.find_first_not_of("0123456789") == std::string::npos)
                numbers.emplace(g.headword, digits);
            for (const auto& line : g.entries) {
                std::string time = braced(line, "UNIT,TIME_UNIT"),
                            measure = braced(line, "UNIT,MEASURE"), sjis;
                // A count of time as a length takes 間 after a unit of one
                // kanji (3日間, 2年間, 10分間); 時間 and 週間 have it.
                if (!time.empty() && text_to_sjis(time, sjis) == 0 && sjis.size() == 2 &&
                    static_cast<unsigned char>(sjis[0]) >= 0x88)
                    time += utf8(u8"間");
                if (!time.empty() || !measure.empty())
                    units.emplace(g.headword, time.empty() ? measure : time);
            }
        }
    std::string text;
    auto add = [&](const std::string& word, const std::string& japanese) {
        if (!headwords.count(word))
            text += word + "\n(a)\n= adj::::O{" + japanese + utf8(u8"の") + "}\n";
    };
    for (const auto& [number, digits] : numbers)
        for (const auto& [unit, counted] : units)
            add(number + "-" + unit, digits + counted);
    // Ages: a three-year-old boy 3歳の少年, a six-month-old baby 生後6か月の赤ちゃん.
    for (const auto& [number, digits] : numbers)
        if (number != "half") {
            add(number + "-year-old", digits + utf8(u8"歳"));
            add(number + "-month-old", utf8(u8"生後") + digits + utf8(u8"か月"));
        }
    return text;
}
