// Turning FreeDict entries into lexicon source: which translations can be
// written with a conjugation type, in which word class and in what order.
#include <algorithm>
#include <cctype>

#include "platform/status.h"
#include "platform/text/convert.h"
#include "tools/dictimport/dictimport.h"

namespace {

constexpr std::size_t kMaxHeadword = 40;
constexpr std::size_t kMaxPerGroup = 6;  // translations kept per word class

// EDICT verb classes and the conjugation type letters of the entry syntax.
const std::pair<const char*, char> kVerbClasses[] = {
    {"v5k-s", 'C'}, {"v5k", 'K'}, {"v5g", 'G'}, {"v5s", 'S'}, {"v5t", 'T'}, {"v5n", 'N'},
    {"v5b", 'B'},   {"v5m", 'M'}, {"v5r-i", 'R'}, {"v5r", 'R'}, {"v5aru", 'R'}, {"v5u-s", 'W'},
    {"v5u", 'W'},   {"v1-s", 'I'}, {"v1", 'I'}, {"vk", 'E'}, {"vs-i", 'X'}, {"vs-s", 'X'}};

// The dictionary ending each type letter needs.
std::string ending(char type) {
  switch (type) {
    case 'K': case 'C': return "く";
    case 'G': return "ぐ";
    case 'S': return "す";
    case 'T': return "つ";
    case 'N': return "ぬ";
    case 'B': return "ぶ";
    case 'M': return "む";
    case 'R': case 'I': return "る";
    case 'W': return "う";
    case 'E': return "くる";
    case 'X': return "する";
    case 'A': return "い";
    case 'V': return "な";
    case 'O': return "の";
    default: return "";
  }
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Japanese words only: kana, kanji, the long-vowel and repeat marks. Every
// character is two bytes, so endings compare at character boundaries.
bool japanese(const std::string& s) {
  if (s.empty() || s.size() % 2) return false;
  for (std::size_t i = 0; i < s.size(); i += 2) {
    unsigned lead = static_cast<unsigned char>(s[i]), trail = static_cast<unsigned char>(s[i + 1]);
    bool kana = lead == 0x82 || lead == 0x83;
    bool kanji = (lead >= 0x88 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA);
    bool mark = lead == 0x81 && (trail == 0x5B || trail == 0x58);
    if (!kana && !kanji && !mark) return false;
  }
  return true;
}

// The tags of the longest tail of s (whole characters) that EDICT knows.
const std::set<std::string>* tailTags(const std::string& s, const ImpEdict& edict) {
  for (std::size_t i = 0; i + 2 <= s.size(); i += 2) {
    auto it = edict.find(s.substr(i));
    if (it != edict.end()) return &it->second;
  }
  return nullptr;
}

bool has(const std::set<std::string>* tags, const char* t) { return tags && tags->count(t); }

// An adjective's text and type: い adjectives as they stand, な and の
// adjectives with their ending added when EDICT gives the bare word.
bool adjective(const std::string& t, const ImpEdict& edict, std::string& text, char& type) {
  auto whole = edict.find(t);
  const std::set<std::string>* tags = whole == edict.end() ? nullptr : &whole->second;
  text = t;
  if (endsWith(t, "い") && has(tailTags(t, edict), "adj-i")) type = 'A';
  else if (has(tags, "adj-na")) type = 'V', text += "な";
  else if (has(tags, "adj-no")) type = 'O', text += "の";
  else if (endsWith(t, "な") && t.size() > 2 && edict.count(t.substr(0, t.size() - 2))) type = 'V';
  else if (endsWith(t, "の") && t.size() > 2) type = 'O';
  else return false;
  return true;
}

// English inflection as the lexicon compiler spells regular forms.
bool consonantY(const std::string& w) {
  return w.size() >= 2 && w.back() == 'y' && std::string("aeiou").find(w[w.size() - 2]) == std::string::npos;
}
std::string addS(const std::string& w) {
  if (consonantY(w)) return w.substr(0, w.size() - 1) + "ies";
  for (const char* t : {"s", "x", "z", "ch", "sh"})
    if (endsWith(w, t)) return w + "es";
  return w + "s";
}
std::string addEd(const std::string& w) {
  if (consonantY(w)) return w.substr(0, w.size() - 1) + "ied";
  return endsWith(w, "e") ? w + "d" : w + "ed";
}
std::string addIng(const std::string& w) {
  if (endsWith(w, "ie")) return w.substr(0, w.size() - 2) + "ying";
  if (endsWith(w, "e") && !endsWith(w, "ee") && !endsWith(w, "ye") && !endsWith(w, "oe"))
    return w.substr(0, w.size() - 1) + "ing";
  return w + "ing";
}

// "(class,codes,irregular...)": a code per form, '0' for the regular
// spelling, '9' for the next irregular form.
std::string classLine(const std::string& cls, const std::vector<std::string>& forms,
                      const std::vector<std::string>& regular) {
  std::string codes, irregular;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    codes += forms[i] == regular[i] ? '0' : '9';
    if (forms[i] != regular[i]) irregular += "," + forms[i];
  }
  return "(" + cls + (codes.empty() ? "" : "," + codes + irregular) + ")";
}

// Irregular forms by WordNet, which does not say which form is which: the
// -ing form ends so; of two other forms the past participle is the one ending
// in "n" or "ne" (taken, gone); a single other form is both.
std::string verbClass(const std::string& w, const ImpWordNet& wn) {
  std::string past = addEd(w), pp = past, ing = addIng(w);
  auto it = wn.verbForms.find(w);
  if (it != wn.verbForms.end()) {
    std::vector<std::string> other;
    for (const auto& f : it->second) {
      if (endsWith(f, "ing")) ing = f;
      else other.push_back(f);
    }
    if (other.size() == 1) past = pp = other[0];
    if (other.size() > 1) {
      for (const auto& f : other)
        if (endsWith(f, "n") || endsWith(f, "ne")) pp = f;
      for (const auto& f : other)
        if (f != pp) past = f;
      if (pp == addEd(w)) pp = past;  // no form looked like a participle
    }
  }
  return classLine("v", {past, pp, addS(w), ing}, {addEd(w), addEd(w), addS(w), addIng(w)});
}

std::string nounClass(const std::string& w, const ImpWordNet& wn) {
  auto it = wn.nounForms.find(w);
  std::string plural = it == wn.nounForms.end() ? addS(w) : it->second.front();
  return classLine("n", {plural}, {addS(w)});
}

std::string adjectiveClass(const std::string& w, const ImpWordNet& wn) {
  auto it = wn.adjForms.find(w);
  if (it == wn.adjForms.end()) return "(a)";
  std::string er, est;
  for (const auto& f : it->second) (endsWith(f, "est") ? est : er) = f;
  if (er.empty() || est.empty()) return "(a)";
  auto reg = [&](const char* s) {
    if (consonantY(w)) return w.substr(0, w.size() - 1) + "i" + s;
    return endsWith(w, "e") ? w + (s + 1) : w + s;
  };
  return classLine("a", {er, est}, {reg("er"), reg("est")});
}

bool headwordOk(const std::string& w) {
  if (w.empty() || w.size() > kMaxHeadword || !std::isalpha(static_cast<unsigned char>(w[0]))) return false;
  return std::all_of(w.begin(), w.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == ' ' || c == '-';
  });
}

// One word class of a headword: its class line and entry lines.
struct Group {
  int rank;        // WordNet senses of this part of speech (more first)
  std::string line;
  std::vector<std::string> entries;
};

}  // namespace

char imp_verb_type(const std::string& t, const ImpEdict& edict, bool* transitive) {
  *transitive = true;
  if (endsWith(t, "する")) return 'X';
  const std::set<std::string>* tags = tailTags(t, edict);
  if (!tags) return 0;
  *transitive = !tags->count("vi") || tags->count("vt");
  for (const auto& [cls, type] : kVerbClasses)
    if (tags->count(cls)) return endsWith(t, ending(type)) ? type : 0;
  return 0;
}

std::string imp_build(const std::vector<ImpEntry>& entries, const ImpEdict& edict, const ImpWordNet& wn,
                      const std::set<std::string>& core, ImpStats& stats) {
  std::string out;
  for (std::size_t i = 0; i < entries.size();) {
    const std::string& word = entries[i].headword;
    std::size_t end = i;
    while (end < entries.size() && entries[end].headword == word) ++end;
    std::string why = core.count(word) ? "in the core lexicon"
                      : !headwordOk(word) ? "headword not plain letters, blanks and hyphens"
                      : wn.inflected.count(word) ? "an inflected form of another word"
                                                 : "";
    if (!why.empty()) {
      stats.skipped[why] += static_cast<int>(end - i);
      i = end;
      continue;
    }
    auto wnCounts = wn.senses.find(word);
    std::map<std::string, Group> groups;
    for (; i < end; ++i) {
      const ImpEntry& e = entries[i];
      std::string cls = e.tag == "n" || e.tag == "pn" ? "n" : e.tag == "v" ? "v" : e.tag == "adj" ? "a"
                        : e.tag == "adv" ? "adv" : "";
      if (cls.empty()) {
        stats.skipped["part of speech <" + e.tag + "> is left to the core lexicon"]++;
        continue;
      }
      int pos = cls == "n" ? 0 : cls == "v" ? 1 : cls == "a" ? 2 : 3;
      Group& g = groups[cls];
      if (g.line.empty()) {
        g.rank = wnCounts == wn.senses.end() ? 0 : wnCounts->second[pos];
        g.line = cls == "v" ? verbClass(word, wn) : cls == "a" ? adjectiveClass(word, wn)
                 : cls == "adv" || e.tag == "pn" ? "(" + cls + ")" : nounClass(word, wn);
      }
      for (const auto& sense : e.senses)
        for (const auto& t : sense) {
          if (g.entries.size() == kMaxPerGroup) break;
          std::string text = t, body;
          bool transitive = true;
          char type = ' ';
          if (!japanese(t)) {
            stats.skipped["translation not in Japanese script"]++;
            continue;
          }
          if (cls == "v") {
            type = imp_verb_type(t, edict, &transitive);
            auto whole = edict.find(t);
            if (!type && whole != edict.end() && whole->second.count("vs")) type = 'X', text += "する";
            if (!type) {
              stats.skipped["verb translation without a verb class in EDICT"]++;
              continue;
            }
            body = (transitive ? "it1::::" : "ii1::::") + std::string(1, type) + "{" + text + "}" +
                   (transitive ? " [ON]{を}" : "");
          } else if (cls == "a") {
            if (!adjective(t, edict, text, type)) {
              stats.skipped["adjective translation without an adjective class in EDICT"]++;
              continue;
            }
            body = "adj::::" + std::string(1, type) + "{" + text + "}";
          } else {
            body = (cls == "adv" ? "av1" : e.tag == "pn" ? "nams" : "nous") + std::string(":::: {") + text + "}";
          }
          if (std::find(g.entries.begin(), g.entries.end(), body) == g.entries.end()) g.entries.push_back(body);
        }
    }
    std::vector<Group*> order;
    for (auto& [cls, g] : groups)
      if (!g.entries.empty()) order.push_back(&g);
    std::stable_sort(order.begin(), order.end(), [](const Group* a, const Group* b) { return a->rank > b->rank; });
    if (order.empty()) {
      stats.skipped["no translation the entry syntax can hold"]++;
      continue;
    }
    std::string block = word + "\n";
    for (std::size_t k = 0; k < order.size(); ++k) {
      block += order[k]->line + "\n";
      for (const auto& body : order[k]->entries) {
        block += (k == 0 ? "= " : "=@") + body + "\n";
        stats.senses++;
      }
    }
    std::string utf8;
    text_to_utf8(block, utf8);
    out += utf8;
    stats.headwords++;
  }
  return out;
}
