#include "jesrv/order.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

namespace {

using Segs = std::vector<JeSeg>;

void add(Segs& s, const std::string& text, int unit = -1) {
    if (!text.empty())
        s.push_back({text, unit});
}
void append(Segs& s, const Segs& t) {
    s.insert(s.end(), t.begin(), t.end());
}

bool in(const std::string& s, std::initializer_list<const char*> list) {
    for (const char* x : list)
        if (s == x)
            return true;
    return false;
}

// ---- English words ----

std::string numberWord(long n) {
    static const char* const words[] = {"zero",  "one",   "two",  "three", "four",   "five",  "six",
                                        "seven", "eight", "nine", "ten",   "eleven", "twelve"};
    return n >= 0 && n <= 12 ? words[n] : std::to_string(n);
}

std::string ordinal(long n) {
    const char* suffix = (n % 100 >= 11 && n % 100 <= 13) ? "th"
                         : n % 10 == 1                    ? "st"
                         : n % 10 == 2                    ? "nd"
                         : n % 10 == 3                    ? "rd"
                                                          : "th";
    return std::to_string(n) + suffix;
}

// Ordinals spelled out up to tenth: the third floor.
std::string ordinalWord(long n) {
    static const char* const words[] = {"first", "second",  "third",  "fourth", "fifth",
                                        "sixth", "seventh", "eighth", "ninth",  "tenth"};
    return n >= 1 && n <= 10 ? words[n - 1] : ordinal(n);
}

std::string adverbOf(const std::string& adj) {
    static const char* const same[][2] = {{"fast", "fast"}, {"early", "early"}, {"hard", "hard"},
                                          {"late", "late"}, {"good", "well"},   {"long", "long"}};
    for (const auto& w : same)
        if (adj == w[0])
            return w[1];
    if (adj.empty() || adj.find(' ') != std::string::npos || adj.ends_with("ly"))
        return adj;
    if (adj.ends_with("ic"))
        return adj + "ally";
    if (adj.ends_with("le"))
        return adj.substr(0, adj.size() - 1) + "y";
    if (adj.ends_with("y"))
        return adj.substr(0, adj.size() - 1) + "ily";
    return adj + "ly";
}

// The comparative: -er for words of one syllable and those in -y, else more.
std::string comparative(const std::string& adj) {
    int groups = 0;
    for (std::size_t i = 0; i < adj.size(); ++i)
        groups += std::strchr("aeiouy", adj[i]) && (i == 0 || !std::strchr("aeiouy", adj[i - 1]));
    if (adj.find(' ') != std::string::npos || (groups > 1 && !adj.ends_with("y")))
        return "more " + adj;
    if (adj.ends_with("e"))
        return adj + "r";
    if (adj.ends_with("y"))
        return adj.substr(0, adj.size() - 1) + "ier";
    std::size_t n = adj.size();
    if (n >= 3 && !std::strchr("aeiouwy", adj[n - 1]) && std::strchr("aeiou", adj[n - 2]) &&
        !std::strchr("aeiou", adj[n - 3]))
        return adj + adj[n - 1] + "er";
    return adj + "er";
}

bool startsWithVowelSound(const std::string& w) {
    return !w.empty() && std::strchr("aeiouAEIOU", w[0]) && !w.starts_with("uni") &&
           !w.starts_with("use") && !w.starts_with("one");
}

// ---- Persons ----

struct Person {
    const char* subject;
    const char* object;
    const char* possessive;
    const char* plural;
};
const Person kPersons[] = {{"I", "me", "my", "we"},      {"you", "you", "your", "you"},
                           {"he", "him", "his", "they"}, {"she", "her", "her", "they"},
                           {"we", "us", "our", "we"},    {"they", "them", "their", "they"},
                           {"it", "it", "its", "they"}};

const Person* personOf(const std::string& english) {
    for (const auto& p : kPersons)
        if (english == p.subject)
            return &p;
    return nullptr;
}

// Family words said of one's own family: "my" when no owner is named.
bool ownFamily(const std::string& base) {
    return in(base, {"父", "母", "兄", "姉", "弟", "妹", "祖父", "祖母", "夫", "妻", "息子", "娘",
                     "家族", "両親"});
}

// Verbs of making: what they bring into being is new, said with a or an.
bool makes(const std::string& verb) {
    return in(verb, {"write", "make", "build", "draw", "bake", "cook", "create", "compose", "knit",
                     "sew"});
}

// A name the writers give themselves with 当 or 弊 (当館, 当店, 弊社): we.
bool ourOwn(const JeUnit& x) {
    if (x.kind != JeKind::Noun || x.temporal || x.adverbial || x.surface.size() != 4 ||
        !(x.surface.starts_with("当") || x.surface.starts_with("弊")))
        return false;
    return in(x.surface.substr(2), {"館", "店", "社", "院", "校", "局", "所", "園", "会"});
}

// The pronoun a family word's person is referred to by, when the word tells it.
const char* familyPronoun(const std::string& base) {
    if (in(base, {"父", "兄", "弟", "祖父", "夫", "息子"}))
        return "he";
    if (in(base, {"母", "姉", "妹", "祖母", "妻", "娘"}))
        return "she";
    return in(base, {"両親", "家族"}) ? "they" : nullptr;
}

// Nouns of substances and other uncountable things take no article.
bool massNoun(const std::string& w) {
    static const char* const mass[] = {
        "water",   "coffee",      "tea",    "rain",       "snow",    "money",       "meat",
        "music",   "information", "data",   "software",   "memory",  "power",       "food",
        "milk",    "rice",        "paper",  "advice",     "work",    "homework",    "peace",
        "history", "tennis",      "fire",   "Japanese",   "English", "electricity", "mail",
        "lunch",   "breakfast",   "dinner", "television", "TV",      "snow",        "garbage"};
    for (const char* m : mass)
        if (w == m)
            return true;
    // fields of study and their like: mathematics, physics, graphics
    // (not a name: the Olympics)
    return w.size() > 5 && w.ends_with("ics") && w.find(' ') == std::string::npos &&
           std::islower(static_cast<unsigned char>(w[0]));
}

// ---- Phrases ----

struct Np {
    std::vector<int> words;  // content units of the head, in order
    Segs det, mods, post;    // determiner, modifiers before, phrases after
    long count = -1;
    int countUnit = -1;
    std::string counter;
    long day = -1;  // a month's day written after it: 7月10日
    int dayUnit = -1;
    bool forWhom = false;   // 子供向け, 子供用: for children
    bool quantity = false;  // said with a quantity word (many): no article
    bool means = false;     // a means of travel after by: no article (by bus)
    int all = -1;           // the unit of 一同 in 職員一同: all the staff members
    bool plural = false, time = false, pronoun = false, name = false, wh = false;
    bool only = false, onlyNeg = false;  // だけ, のみ: only; しか with a negation
    std::string rel;                     // relational noun's preposition (上: on)
    std::shared_ptr<Np> owner, also;     // A の B; A と B
};

struct Pred {
    enum Kind { None, Verb, Adj, Copula } kind = None;
    int unit = -1;
    Np complement;
    bool past = false, neg = false, prog = false, passive = false, can = false, want = false,
         lets = false, request = false, probable = false, question = false, intend = false,
         tryTo = false, perfect = false, become = false, too = false, easy = false, cont = false,
         seems = false, polite = false, future = false, command = false, need = false;
    std::string verb;  // an English verb the rules give in place of the word's gloss
    enum Link {
        Final,
        Te,
        Cond,
        When,
        Reason,
        But,
        Before,
        After,
        Purpose,
        Nominal,
        Whether
    } link = Final;
};

struct Phrase {
    enum Type { NP, PRED, ADV, MOD, CONJ, INTERJ } type = NP;
    Np np;
    std::string particle;
    bool topic = false, also = false;
    bool ofNoun = false;  // a case particle and の: 図書館からのお知らせ
    bool leads = false;   // INTERJ: leads into the next clause with no comma
    Pred pred;
    Segs text;  // ADV, MOD, CONJ, INTERJ
};

struct Reader {
    const std::vector<JeUnit>& u;
    const JeLexicon& lex;
    std::size_t i = 0;
    bool question = false;

    bool at(JeKind k) const { return i < u.size() && u[i].kind == k; }
    const JeUnit* cur() const { return i < u.size() ? &u[i] : nullptr; }

    bool nounLike(const JeUnit& x) const {
        return x.kind == JeKind::Noun || x.kind == JeKind::Pronoun || x.kind == JeKind::Name ||
               x.kind == JeKind::Number;
    }
    // A -na adjective's stem with a case particle is a noun: ご迷惑を
    bool nounStem(std::size_t j) const {
        return u[j].kind == JeKind::AdjNa && j + 1 < u.size() &&
               u[j + 1].kind == JeKind::Particle &&
               in(u[j + 1].surface, {"を", "も", "から", "まで"});
    }
    bool isCopula(const JeUnit& x) const {
        return x.kind == JeKind::Aux &&
               (x.last.conjType == "特殊・ダ" || x.last.conjType == "特殊・デス" ||
                x.base == "だ" || x.base == "です");
    }

    void readAux(Pred& p);
    bool readNp(Phrase& ph);
    std::vector<Phrase> Read();
};

// English verbs whose object Japanese marks with に (会う: meet).
bool takesNiObject(const std::string& verb) {
    return in(verb, {"attend", "answer", "meet", "enter", "win", "infect", "visit", "approach",
                     "resemble", "oppose", "join", "ride", "reach", "call", "marry", "obey", "face",
                     "catch", "board"});
}

// Question words and their English.
const char* whWord(const std::string& base) {
    static const char* const words[][2] = {
        {"何", "what"},         {"誰", "who"},       {"どこ", "where"}, {"いつ", "when"},
        {"どれ", "which"},      {"どちら", "which"}, {"なぜ", "why"},   {"どう", "how"},
        {"いくら", "how much"}, {"どうして", "why"}};
    for (const auto& w : words)
        if (base == w[0])
            return w[1];
    return nullptr;
}

// Adverbs of time and aspect whose English the clause decides: still
// becomes yet under a negation, already makes a past perfect.
const char* aspectAdverb(const std::string& base) {
    static const char* const words[][2] = {
        {"まだ", "still"},        {"もう", "already"},  {"よく", "well"}, {"また", "again"},
        {"ちょっと", "a little"}, {"少し", "a little"}, {"すぐ", "soon"}};
    for (const auto& w : words)
        if (base == w[0])
            return w[1];
    return nullptr;
}

// Counters of a length of time (2週間: for two weeks).
bool isDurationCounter(const std::string& counter) {
    return in(counter, {"週間", "日間", "年間", "時間", "分間", "秒間", "か月", "ヶ月", "カ月"});
}

bool isTimeUnit(const JeUnit& x) {
    return x.temporal || x.counter == "時" || x.counter == "日" || x.counter == "月" ||
           x.counter == "年" || x.base.ends_with("曜日") ||
           (x.kind == JeKind::Number && isDurationCounter(x.counter));
}

void Reader::readAux(Pred& p) {
    while (i < u.size()) {
        const JeUnit& x = u[i];
        const std::string& b = x.base;
        // a verb's continuative form before a comma joins the next clause
        // (壁を塗り替え、屋根を修理します: repaint the wall and repair the roof)
        if (x.kind == JeKind::Punct && x.surface == "、" && p.kind == Pred::Verb && p.unit >= 0 &&
            static_cast<std::size_t>(p.unit) + 1 == i && u[p.unit].last.conjForm == "連用形" &&
            u[p.unit].last.pos == "動詞") {
            p.link = Pred::Te;
            return;
        }
        if (x.kind == JeKind::Aux) {
            const std::string& ct = x.last.conjType;
            if (b == "ます") {
                p.polite = true;
                if (x.surface == "ましょ")
                    p.lets = true;
            } else if (ct == "特殊・タ") {
                if (x.surface == "たら" || x.surface == "だら")
                    p.link = Pred::Cond;
                else
                    p.past = true;
            } else if (ct == "特殊・ナイ" || ct == "特殊・ヌ" || b == "ん" || b == "ぬ" ||
                       (b == "ない" && x.first.pos == "形容詞")) {
                p.neg = true;
            } else if (ct == "特殊・タイ") {
                p.want = true;
            } else if (b == "れる" || b == "られる") {
                p.passive = true;
            } else if (b == "せる" || b == "させる") {
                // the causer is left unsaid
            } else if (b == "う" || b == "よう") {
                if (!p.probable)
                    p.lets = true;
            } else if (b == "です" || b == "だ") {
                p.probable = p.probable || x.surface == "でしょ" || x.surface == "だろ";
            } else if (b == "いる" || b == "おる") {
                p.prog = true;
            } else if (b == "ある") {
                p.perfect = true;
            } else if (in(b, {"ください", "くださる", "下さる", "下さい"})) {
                p.request = true;
            } else if (b == "みる") {
                p.tryTo = true;
            } else if (b == "すぎる") {
                p.too = true;
            } else if (b == "やすい") {
                p.easy = true;
            } else if (b == "続ける") {
                p.cont = true;
            } else if (b == "らしい" || b == "そう" || b == "ようだ") {
                p.seems = true;
            } else if (b == "しまう" || b == "おく" || b == "いく" || b == "くる" || b == "する" ||
                       b == "できる") {
                p.can = p.can || b == "できる";
            } else if (x.first.pos == "動詞" || x.first.pos == "形容詞") {
                // another dependent verb adds nothing the rules speak
            } else {
                return;
            }
            ++i;
            continue;
        }
        if (x.kind == JeKind::Particle) {
            const std::string& s = x.surface;
            // V かどうか: whether V
            if (s == "か" && i + 2 < u.size() && u[i + 1].base == "どう" &&
                u[i + 2].surface == "か") {
                i += 3;
                p.link = Pred::Whether;
                return;
            }
            if (x.first.pos1 == "接続助詞") {
                ++i;
                if (s == "て" || s == "で") {
                    // a dependent verb follows: the chain goes on
                    if (i < u.size() && u[i].kind == JeKind::Aux)
                        continue;
                    if (i < u.size() && u[i].kind == JeKind::Particle && u[i].surface == "から") {
                        ++i;
                        p.link = Pred::After;
                        return;
                    }
                    if (p.neg && i < u.size() && u[i].kind == JeKind::Aux &&
                        in(u[i].base, {"ください", "くださる", "下さる"})) {
                        continue;
                    }
                    p.link = Pred::Te;
                } else if (s == "ば") {
                    p.link = Pred::Cond;
                } else if (s == "と") {
                    p.link = Pred::When;
                } else if (s == "から" || s == "ので") {
                    p.link = Pred::Reason;
                } else if (s == "が" || s == "けど" || s == "けれど" || s == "けれども") {
                    p.link = Pred::But;
                } else {
                    p.link = Pred::Te;
                }
                return;
            }
            if (x.first.pos1.find("終助詞") != std::string::npos) {
                ++i;
                if (s == "か")
                    p.question = question = true;
                continue;
            }
            if (s == "で" && i + 1 < u.size() && u[i + 1].kind == JeKind::Aux) {
                ++i;  // ないで ください
                continue;
            }
            return;
        }
        if (x.kind == JeKind::Noun && x.first.pos1 == "非自立" && p.kind != Pred::Copula) {
            if (b == "こと" || b == "の") {
                // V ことができる: can
                if (i + 2 < u.size() && u[i + 1].surface == "が" && u[i + 2].base == "できる") {
                    p.can = true;
                    i += 3;
                    continue;
                }
                ++i;
                p.link = Pred::Nominal;
                return;
            }
            if (b == "つもり" || b == "予定") {
                p.intend = true;
                ++i;
                continue;
            }
            if (b == "ため") {
                ++i;
                if (i < u.size() && u[i].surface == "に")
                    ++i;
                p.link = Pred::Purpose;
                return;
            }
            if (b == "よう" || b == "はず")
                return;
        }
        if (x.kind == JeKind::Noun && (b == "前" || b == "後" || b == "とき" || b == "時")) {
            ++i;
            if (i < u.size() && u[i].kind == JeKind::Particle &&
                in(u[i].surface, {"に", "で", "は"}))
                ++i;
            p.link = b == "前" ? Pred::Before : b == "後" ? Pred::After : Pred::When;
            return;
        }
        if (x.kind == JeKind::Noun && b == "予定" && p.kind == Pred::Verb) {
            p.intend = true;
            ++i;
            continue;
        }
        // V 必要がある, 必要です: need to V; 必要はない: need not
        if (x.base == "必要" && p.kind == Pred::Verb && i + 1 < u.size()) {
            if (i + 2 < u.size() && u[i + 1].kind == JeKind::Particle &&
                in(u[i + 1].surface, {"が", "は", "も"}) && in(u[i + 2].base, {"ある", "ない"})) {
                p.need = true;
                p.neg = p.neg || u[i + 2].base == "ない";
                i += 3;
                continue;
            }
            if (isCopula(u[i + 1])) {
                p.need = true;
                ++i;
                continue;
            }
        }
        if (x.kind == JeKind::Punct && in(x.surface, {"？", "?"})) {
            p.question = question = true;
        }
        return;
    }
}

bool Reader::readNp(Phrase& ph) {
    Np& np = ph.np;
    while (i < u.size()) {
        const JeUnit& x = u[i];
        if (x.kind == JeKind::Noun && x.first.pos1 == "接尾" && !np.words.empty()) {
            if (in(x.base, {"たち", "達", "ら", "ども", "等"}))
                np.plural = true;
            else if (in(x.base, {"向け", "用"}))
                np.forWhom = true;
            else if (!in(x.base, {"さん", "様", "さま", "君", "ちゃん"}))
                np.words.push_back(static_cast<int>(i));
            ++i;
            continue;
        }
        if (x.kind == JeKind::Number) {
            if (np.words.empty() && np.counter == "月" && np.day < 0 && x.counter == "日") {
                np.day = x.number;
                np.dayUnit = static_cast<int>(i);
                ++i;
                continue;
            }
            if (!np.words.empty() || np.count >= 0)
                break;
            np.count = x.number;
            np.countUnit = static_cast<int>(i);
            np.counter = x.counter;
            np.time = np.time || isTimeUnit(x);
            ++i;
            continue;
        }
        if (!(nounLike(x) || nounStem(i)) || (x.first.pos1 == "非自立" && !np.words.empty()))
            break;
        // a noun of time stands alone (毎朝 コーヒー)
        if (!np.words.empty() && (np.time || isTimeUnit(x)))
            break;
        if (x.kind == JeKind::Noun && x.first.pos1 == "非自立" &&
            in(x.base, {"こと", "の", "もの", "よう", "はず", "ため"}))
            break;
        // 一同 or 全員 after a noun is all of it: 職員一同, all the staff members
        if (!np.words.empty() && in(x.base, {"一同", "全員"})) {
            np.plural = true;
            np.all = static_cast<int>(i);
            ++i;
            continue;
        }
        np.words.push_back(static_cast<int>(i));
        np.pronoun = x.kind == JeKind::Pronoun;
        np.name = x.kind == JeKind::Name;
        np.time = isTimeUnit(x);
        np.wh = whWord(x.base) != nullptr;
        ++i;
    }
    return !np.words.empty() || np.count >= 0;
}

std::vector<Phrase> Reader::Read() {
    std::vector<Phrase> out;
    while (i < u.size()) {
        const JeUnit& x = u[i];
        Phrase ph;
        switch (x.kind) {
            case JeKind::Punct:
                if (in(x.surface, {"？", "?"}))
                    question = true;
                ++i;
                continue;
            case JeKind::Prefix:
            case JeKind::Other:
            case JeKind::Aux:
                ++i;
                continue;
            case JeKind::Particle:
                if (x.surface == "か" && x.first.pos1.find("終助詞") != std::string::npos)
                    question = true;
                ++i;
                continue;
            case JeKind::Conj:
            case JeKind::Interj:
            case JeKind::Prenominal:
                ph.type = x.kind == JeKind::Conj     ? Phrase::CONJ
                          : x.kind == JeKind::Interj ? Phrase::INTERJ
                                                     : Phrase::MOD;
                add(ph.text, x.English(), static_cast<int>(i));
                ++i;
                out.push_back(std::move(ph));
                continue;
            case JeKind::Adverb: {
                ph.type = Phrase::ADV;
                add(ph.text,
                    x.chosen == 0 && aspectAdverb(x.base) ? aspectAdverb(x.base) : x.English(),
                    static_cast<int>(i));
                ++i;
                if (at(JeKind::Particle) && in(u[i].surface, {"に", "と"}))
                    ++i;
                out.push_back(std::move(ph));
                continue;
            }
            case JeKind::AdjNa: {
                if (nounStem(i))
                    break;
                ++i;
                const JeUnit* n = cur();
                if (n && n->kind == JeKind::Aux && n->surface == "な") {
                    ph.type = Phrase::MOD;
                    add(ph.text, x.English(), static_cast<int>(i - 1));
                    ++i;
                } else if (n && n->kind == JeKind::Particle && n->surface == "に" &&
                           !(i + 1 < u.size() && in(u[i + 1].base, {"なる", "する"}))) {
                    ph.type = Phrase::ADV;
                    add(ph.text, adverbOf(x.English()), static_cast<int>(i - 1));
                    ++i;
                } else {
                    ph.type = Phrase::PRED;
                    ph.pred.kind = Pred::Adj;
                    ph.pred.unit = static_cast<int>(i - 1);
                    if (n && n->kind == JeKind::Particle && n->surface == "に") {
                        ++i;
                        ph.pred.become = u[i].base == "なる";
                        ++i;
                    }
                    readAux(ph.pred);
                }
                out.push_back(std::move(ph));
                continue;
            }
            case JeKind::Adj: {
                ++i;
                const JeUnit* n = cur();
                bool kuForm = x.last.conjForm.starts_with("連用");
                if (kuForm && n && n->kind == JeKind::Verb && n->base != "なる") {
                    ph.type = Phrase::ADV;
                    add(ph.text, adverbOf(x.English()), static_cast<int>(i - 1));
                    out.push_back(std::move(ph));
                    continue;
                }
                ph.type = Phrase::PRED;
                ph.pred.kind = Pred::Adj;
                ph.pred.unit = static_cast<int>(i - 1);
                if (kuForm && n && n->kind == JeKind::Verb && n->base == "なる") {
                    ph.pred.become = true;
                    ++i;
                }
                readAux(ph.pred);
                out.push_back(std::move(ph));
                continue;
            }
            case JeKind::Verb:
                ph.type = Phrase::PRED;
                ph.pred.kind = Pred::Verb;
                ph.pred.unit = static_cast<int>(i);
                ph.pred.can = x.counter == "可能";
                ++i;
                readAux(ph.pred);
                out.push_back(std::move(ph));
                continue;
            default:
                break;
        }
        if (!readNp(ph)) {
            ++i;
            continue;
        }
        // では or じゃ before ある or ない is the copula denied: 医者ではない
        bool deniedCopula = false;
        if (i + 1 < u.size() && u[i].kind == JeKind::Particle &&
            (u[i].surface == "じゃ" || (u[i].surface == "で" && u[i + 1].surface == "は"))) {
            std::size_t verb = u[i].surface == "じゃ" ? i + 1 : i + 2;
            if (verb < u.size() && in(u[verb].base, {"ある", "ない"})) {
                deniedCopula = true;
                i = verb;
            }
        }
        // A copula makes the noun phrase a predicate.
        if (deniedCopula || (i < u.size() && isCopula(u[i]) && u[i].surface != "な")) {
            Phrase pr;
            pr.type = Phrase::PRED;
            pr.pred.kind = Pred::Copula;
            pr.pred.complement = ph.np;
            if (deniedCopula) {
                pr.pred.neg = u[i].base == "ない";
                ++i;
            }
            readAux(pr.pred);
            out.push_back(std::move(pr));
            continue;
        }
        while (i < u.size() && u[i].kind == JeKind::Particle && u[i].first.pos1 != "接続助詞" &&
               u[i].first.pos1 != "終助詞") {
            const std::string& s = u[i].surface;
            if (s == "は")
                ph.topic = true;
            else if (s == "も")
                ph.also = true;
            else if (s == "だけ" || s == "のみ")
                ph.np.only = true;
            else if (s == "しか")
                ph.np.only = ph.np.onlyNeg = true;
            else if (s == "の" && !ph.particle.empty())
                ph.ofNoun = true;  // からの, への: a phrase of the next noun
            else if (ph.particle.empty() || ph.particle == "の")
                ph.particle = s;
            ++i;
        }
        out.push_back(std::move(ph));
    }
    return out;
}

// ---- Clauses ----

struct Clause {
    std::vector<Phrase> args;
    Pred pred;
    bool hasPred = false;
};

struct Writer {
    Writer(const std::vector<JeUnit>& units, const JeLexicon& lexicon, bool q = false)
        : u(units), lex(lexicon), question(q) {}
    const std::vector<JeUnit>& u;
    const JeLexicon& lex;
    bool question = false;
    bool technical = false;   // software text: messages, manuals (no speaker)
    bool notice = false;      // an announcement: its writer is "we"
    std::string lastSubject;  // the subject the last clause said, as text
    // The topic of the sentence before, which a clause with no subject or
    // topic of its own continues when its predicate fits (null: none).
    const JeDiscourse* before = nullptr;
    // This sentence's own topic as the next sentence refers to it.
    bool topicSeen = false, topicPerson = false;
    std::string topicRef;

    std::string eng(int unit) const {
        if (unit < 0)
            return {};
        const char* wh = u[unit].chosen == 0 ? whWord(u[unit].base) : nullptr;
        return wh ? wh : u[unit].English();
    }

    Segs np(const Np& n, bool objectCase, bool definite);
    Segs pp(const Phrase& ph, const Pred& pred);
    Segs ownerPhrase(const Np& o);
    Segs clause(Clause& c, const std::string& sharedSubject, bool* subjectSaid);
    void referTo(const Np& topic);
    bool continuesTopic(const Pred& q, const Phrase* object, bool affective) const;
    void verbGroup(const Pred& p, const std::string& person, Segs& finite, Segs& rest);
    std::string verbOverride;  // a verb spoken in place of the predicate's gloss
    bool pleaseSaid = false;
};

// The person of a subject for agreement: "1" (I), "3" (singular) or "p".
std::string agreement(const Segs& subject, bool plural) {
    if (subject.empty())
        return "p";
    const std::string& first = subject.front().text;
    if (subject.size() == 1 && first == "I")
        return "1";
    if (subject.size() == 1 && (first == "you" || first == "we" || first == "they"))
        return "p";
    // a head the lexicon glosses in the plural (prices, goods)
    const std::string& last = subject.back().text;
    if (subject.size() <= 3 && last.size() > 3 && last.ends_with("s") && !last.ends_with("ss") &&
        !last.ends_with("us") && !last.ends_with("is") && !last.ends_with("'s"))
        return "p";
    return plural ? "p" : "3";
}

Segs Writer::np(const Np& n, bool objectCase, bool definite) {
    Segs out;
    if (n.words.size() == 1 && n.det.empty() && n.mods.empty() && !n.owner && !n.also &&
        ourOwn(u[n.words[0]])) {
        add(out, objectCase ? "us" : "we", n.words[0]);
        return out;
    }
    Segs head;
    std::string last;
    for (std::size_t k = 0; k < n.words.size(); ++k) {
        int w = n.words[k];
        std::string e = eng(w);
        if (n.pronoun && k + 1 == n.words.size()) {
            if (const Person* p = personOf(e)) {
                std::string s = n.plural ? p->plural : p->subject;
                if (objectCase)
                    if (const Person* q = personOf(s))
                        s = q->object;
                add(head, s, w);
                if (n.only)
                    head.insert(head.begin(), JeSeg{"only", -1});
                return head;
            }
        }
        if (k + 1 == n.words.size() && (n.plural || n.count > 1) && !massNoun(e) && !n.name) {
            std::size_t sp = e.rfind(' ');
            e = sp == std::string::npos ? lex.Plural(e)
                                        : e.substr(0, sp + 1) + lex.Plural(e.substr(sp + 1));
        }
        add(head, e, w);
        if (!head.empty() && head.back().unit == w)
            head.back().verbatim = u[w].latin;
        last = e;
    }
    // Counted things: a number and the counter's word.
    Segs number;
    if (n.count >= 0) {
        const std::string& c = n.counter;
        int cu = n.countUnit;
        if (c == "時")
            add(number, numberWord(n.count) + " o'clock", cu);
        else if (c == "分" || c == "分間")
            add(number, numberWord(n.count) + (n.count == 1 ? " minute" : " minutes"), cu);
        else if (c == "秒" || c == "秒間")
            add(number, numberWord(n.count) + (n.count == 1 ? " second" : " seconds"), cu);
        else if (c == "時間")
            add(number, numberWord(n.count) + (n.count == 1 ? " hour" : " hours"), cu);
        else if (c == "週間")
            add(number, numberWord(n.count) + (n.count == 1 ? " week" : " weeks"), cu);
        else if (c == "日間")
            add(number, numberWord(n.count) + (n.count == 1 ? " day" : " days"), cu);
        else if (c == "年間")
            add(number, numberWord(n.count) + (n.count == 1 ? " year" : " years"), cu);
        else if (c == "回")
            add(number,
                n.count == 1   ? "once"
                : n.count == 2 ? "twice"
                               : numberWord(n.count) + " times",
                cu);
        else if (c == "歳" || c == "才")
            add(number, numberWord(n.count) + " years old", cu);
        else if (c == "円")
            add(number, std::to_string(n.count) + " yen", cu);
        else if (c == "パーセント" || c == "％" || c == "%")
            add(number, numberWord(n.count) + " percent", cu);
        else if (c == "度")
            add(number, numberWord(n.count) + " degrees", cu);
        else if (c == "月" && n.count >= 1 && n.count <= 12) {
            static const char* const months[] = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
            add(number, months[n.count - 1], cu);
            if (n.day >= 1 && n.day <= 31)
                add(number, std::to_string(n.day), n.dayUnit);
        } else if (c == "日")
            add(number, "the " + ordinal(n.count), cu);
        else if (c == "年")
            add(number, std::to_string(n.count), cu);
        else if (c == "階")
            add(number, "the " + ordinalWord(n.count) + " floor", cu);
        else if (c == "人" || c == "名")
            add(number,
                numberWord(n.count) + (head.empty() ? (n.count == 1 ? " person" : " people") : ""),
                cu);
        else if (c == "枚" && !head.empty())
            add(number, numberWord(n.count) + (n.count == 1 ? " sheet of" : " sheets of"), cu);
        else
            add(number, numberWord(n.count), cu);
    }
    // a date before a weekday stands after it: 6月3日の金曜日, Friday, June 3
    bool dateOfDay = n.owner && n.owner->count >= 0 &&
                     (n.owner->counter == "日" || n.owner->day >= 0) && !n.words.empty() &&
                     u[n.words.back()].base.ends_with("曜日");
    if (n.owner && !dateOfDay) {
        const Np& o = *n.owner;
        bool ownerPronoun = o.pronoun && o.words.size() == 1 && personOf(eng(o.words[0]));
        if (o.words.size() == 1 && !o.owner && ourOwn(u[o.words[0]])) {
            add(out, "our", o.words[0]);
        } else if (ownerPronoun) {
            const Person* p = personOf(eng(o.words[0]));
            std::string s = o.plural ? p->plural : p->subject;
            add(out, personOf(s)->possessive, o.words[0]);
        } else if (o.time || o.name || (o.words.size() == 1 && ownFamily(u[o.words[0]].base))) {
            Segs os = np(o, false, true);
            if (!os.empty())
                os.back().text += "'s";
            append(out, os);
        }
    }
    bool ownerAfter = n.owner && out.empty() && !dateOfDay;
    if (out.empty())
        append(out, n.det);
    bool bare = n.pronoun || n.name || n.time || n.wh || n.quantity || n.means || head.empty() ||
                massNoun(last) || !number.empty() || (n.plural && !definite);
    if (out.empty() && n.words.size() == 1 && ownFamily(u[n.words[0]].base) && !n.owner)
        add(out, u[n.words[0]].honorific ? "your" : "my");
    else if (out.empty() && !n.words.empty() && u[n.words.front()].honorific && !n.owner &&
             !n.time && definite)  // what there is is no one's yet: there is a question
        add(out, "your");
    if (out.empty() && !bare)
        add(out, definite                                                            ? "the"
                 : startsWithVowelSound(n.mods.empty() ? last : n.mods.front().text) ? "an"
                                                                                     : "a");
    if (!out.empty() && out.back().text == "the" && n.plural && !definite)
        out.pop_back();
    append(out, number);
    append(out, n.mods);
    append(out, head);
    if (dateOfDay) {
        add(out, ",");
        append(out, np(*n.owner, true, true));
    }
    append(out, n.post);
    if (ownerAfter)
        append(out, ownerPhrase(*n.owner));
    if (n.also) {
        add(out, "and");
        append(out, np(*n.also, objectCase, definite));
    }
    if (n.only)
        out.insert(out.begin(), JeSeg{"only", -1});
    if (n.all >= 0 && !out.empty() && out.front().text == "the")
        out.insert(out.begin(), JeSeg{"all", n.all});
    return out;
}

// An owner spoken after its noun: whom it is for (子供向けの本: books for
// children), where it is (駅の近くの店: the store near the station; 3階の部屋:
// the room on the third floor), else "of".
Segs Writer::ownerPhrase(const Np& o) {
    Segs out;
    if (o.forWhom) {
        Np whom = o;
        whom.forWhom = false;
        whom.plural = whom.count < 0 && !whom.pronoun && !whom.name;
        add(out, "for");
        append(out, np(whom, true, false));
    } else if (!o.rel.empty() && o.owner && !o.words.empty()) {
        add(out, o.rel, o.words.back());
        append(out, np(*o.owner, true, true));
    } else {
        add(out, o.words.empty() && o.counter == "階" ? "on" : "of");
        append(out, np(o, true, true));
    }
    return out;
}

// A preposition for a particle, from the particle and what it marks.
Segs Writer::pp(const Phrase& ph, const Pred& pred) {
    const std::string& p = ph.particle;
    const Np& n = ph.np;
    std::string verb = pred.unit >= 0 ? u[pred.unit].base : "";
    std::string head = n.words.empty() ? "" : eng(n.words.back());
    Segs out;
    std::string prep;
    if (!n.rel.empty() && n.owner) {
        add(out, n.rel, n.words.back());
        append(out, np(*n.owner, true, true));
        return out;
    }
    if (n.time && (p.empty() || p == "は" || p == "に" || p == "も")) {
        if (p.empty() && n.count >= 0 && isDurationCounter(n.counter))
            prep = "for";
        else if (p == "に" && n.count >= 0)
            prep = n.counter == "時" ? "at" : n.counter == "日" || n.day >= 0 ? "on" : "in";
        else if (p == "に" && u[n.words.back()].base.ends_with("曜日"))
            prep = "on";
    } else if (p == "に" || p == "には") {
        bool motion = in(verb, {"行く", "来る", "帰る", "着く", "入る", "戻る", "届く", "引っ越す",
                                "送る", "出る", "上陸", "向かう"});
        bool place = in(verb, {"ある", "いる", "住む", "働く", "泊まる", "残る", "置く", "保管",
                               "止める", "座る"});
        prep = place ? "in" : motion ? "to" : "to";
        if (pred.kind == Pred::Copula || pred.become || verb == "なる")
            prep = "";
    } else if (p == "で" || p == "では") {
        prep = in(head, {"car", "train", "bus", "taxi", "plane", "airplane", "bicycle", "ship",
                         "boat", "subway"})
                   ? "by"
               : in(head, {"water", "pen", "knife", "hand", "hands", "key", "soap"}) ? "with"
                                                                                     : "in";
    } else if (p == "へ") {
        prep = "to";
    } else if (p == "から") {
        prep = "from";
    } else if (p == "まで") {
        prep = n.time ? "until" : "to";
    } else if (p == "までに") {
        prep = "by";
    } else if (p == "と") {
        prep = "with";
    } else if (p == "より") {
        prep = "than";
    } else if (p == "について") {
        prep = "about";
    } else if (p == "として") {
        prep = "as";
    } else if (p == "によって" || p == "により") {
        prep = "by";
    } else if (p == "の" || p == "や") {
        prep = "";
    }
    if (n.time && p == "より")
        prep = "than";
    // English verbs that take as their object what Japanese marks with に
    std::string english = pred.unit >= 0 ? eng(pred.unit) : "";
    english = english.substr(0, english.find(' '));
    if ((p == "に" || p == "には") && !n.time && takesNiObject(english))
        prep.clear();
    // place adverbs need no preposition: here, there
    if (n.words.size() == 1 &&
        in(head, {"here", "there", "home", "abroad", "overseas", "everywhere"}))
        prep.clear();
    add(out, prep);
    Np said = n;
    said.means = prep == "by" && p == "で" && said.det.empty() && !said.owner && said.mods.empty();
    append(out, np(said, true, true));
    return out;
}

void Writer::verbGroup(const Pred& p, const std::string& person, Segs& finite, Segs& rest) {
    // The lexical verb and what follows it in its gloss.
    std::string verb, tail;
    int vu = p.unit;
    if (p.kind == Pred::Verb) {
        std::string g = !p.verb.empty()        ? p.verb
                        : verbOverride.empty() ? eng(p.unit)
                                               : verbOverride;
        std::size_t sp = g.find(' ');
        verb = g.substr(0, sp);
        tail = sp == std::string::npos ? "" : g.substr(sp + 1);
    } else {
        verb = p.become ? "become" : "be";
        vu = p.become ? -1 : vu;
    }
    // Layers from the inside out: each turns the verb into a form and gives
    // the finite verb its place.
    Segs inner;  // words after the finite verb
    auto participle = [&](const std::string& v) {
        return v == "be" ? std::string("been") : lex.Participle(v);
    };
    auto ing = [&](const std::string& v) {
        return v == "be" ? std::string("being") : je_english_ing(v);
    };
    std::string main = verb;
    Segs tailSegs;
    if (!tail.empty())
        add(tailSegs, tail, vu);
    int mainUnit = vu;
    auto push = [&](const std::string& newMain, const std::string& form) {
        Segs s;
        add(s, form, mainUnit);
        append(s, inner);
        inner = s;
        main = newMain;
        mainUnit = -1;
    };
    inner = tailSegs;
    if (p.passive)
        push("be", participle(main));
    if (p.prog || p.cont)
        push("be", ing(main));
    if (p.perfect)
        push("have", participle(main));
    // Verbs that take the verb as "to" and its infinitive: try to, want
    // to, intend to, seem to, be easy to.
    const std::pair<bool, const char*> catenatives[] = {{p.tryTo, "try"},  {p.want, "want"},
                                                        {p.need, "need"},  {p.intend, "intend"},
                                                        {p.seems, "seem"}, {p.easy, "easy"}};
    for (const auto& [on, verb] : catenatives) {
        if (!on)
            continue;
        Segs s;
        if (std::string(verb) == "easy")
            add(s, verb);
        add(s, "to");
        add(s, main, mainUnit);
        append(s, inner);
        inner = s;
        main = std::string(verb) == "easy" ? "be" : verb;
        mainUnit = -1;
    }
    // The finite verb: a modal, or the verb itself with do-support.
    std::string modal;
    if (p.can)
        modal = p.past ? "could" : "can";
    else if (p.probable || p.future)
        modal = "will";
    bool imperative = p.request || p.command;
    if (p.lets) {
        add(finite, question ? "shall" : "let's");
        if (question)
            add(rest, "I");
        add(rest, main, mainUnit);
        append(rest, inner);
        return;
    }
    if (imperative) {
        if (p.neg) {
            add(finite, "do not");
        }
        add(rest, main, mainUnit);
        append(rest, inner);
        return;
    }
    if (!modal.empty()) {
        add(finite, modal == "can" && p.neg ? "cannot" : modal);
        if (p.neg && modal != "can")
            add(finite, "not");
        if (p.probable)
            add(rest, "probably");
        add(rest, main, mainUnit);
        append(rest, inner);
        return;
    }
    bool be = main == "be", have = main == "have" && !inner.empty();
    std::string form;
    if (be)
        form = p.past          ? (person == "1" || person == "3" ? "was" : "were")
               : person == "1" ? "am"
               : person == "3" ? "is"
                               : "are";
    else if (have)
        form = person == "3" && !p.past ? "has" : p.past ? "had" : "have";
    if (be || have) {
        add(finite, form, mainUnit);
        if (p.neg)
            add(finite, "not");
        append(rest, inner);
        return;
    }
    if (p.neg || question) {
        add(finite, p.past ? "did" : person == "3" ? "does" : "do");
        if (p.neg)
            add(finite, "not");
        add(rest, main, mainUnit);
        append(rest, inner);
        return;
    }
    std::string inflected = p.past          ? lex.Past(main)
                            : person == "3" ? (main == "have" ? "has" : je_english_s(main))
                                            : main;
    add(finite, inflected, mainUnit);
    append(rest, inner);
}

// Predicates whose が marks what is liked, wanted or known, and the English verb.
const char* affectiveVerb(const std::string& base) {
    static const char* const verbs[][2] = {
        {"好き", "like"},       {"大好き", "love"},       {"嫌い", "hate"},
        {"欲しい", "want"},     {"分かる", "understand"}, {"必要", "need"},
        {"上手", "be good at"}, {"下手", "be bad at"},    {"できる", "can do"}};
    for (const auto& v : verbs)
        if (base == v[0])
            return v[1];
    return nullptr;
}

// How a later sentence refers to this sentence's topic: a person by the
// pronoun the word tells, or by name; a thing as it or they. A name without
// a title is left alone: nothing says whether it is a person's or a place's.
void Writer::referTo(const Np& n) {
    if (topicSeen || n.words.empty() || n.wh || n.time)
        return;
    topicSeen = true;
    if (n.words.size() == 1 && ourOwn(u[n.words[0]])) {
        topicRef = "we";
        topicPerson = true;
        return;
    }
    if (n.name) {
        // a name with a title (田中さん) is a person's, referred to by name
        const std::size_t after = static_cast<std::size_t>(n.words.back()) + 1;
        if (after < u.size() && in(u[after].base, {"さん", "様", "氏", "君", "くん", "ちゃん"})) {
            for (const auto& seg : np(n, false, true))
                topicRef += (topicRef.empty() ? "" : " ") + seg.text;
            topicPerson = true;
        }
        return;
    }
    const JeUnit& head = u[n.words.back()];
    const char* family = ownFamily(head.base) && !n.owner ? familyPronoun(head.base) : nullptr;
    if (n.pronoun && personOf(eng(n.words.back())) && eng(n.words.back()) != "it") {
        for (const auto& seg : np(n, false, true))
            topicRef += (topicRef.empty() ? "" : " ") + seg.text;
        topicPerson = true;
    } else if (family) {
        topicRef = family;
        topicPerson = true;
    } else if (!n.pronoun && !ownFamily(head.base)) {
        topicRef = n.plural || n.count > 1 ? "they" : "it";
    }
}

// Whether a clause with no subject of its own takes the topic before as its
// subject: a person does anything; a thing is, or does what needs no doer
// (an intransitive verb with a transitive partner: opens, ends), or has it done.
bool Writer::continuesTopic(const Pred& q, const Phrase* object, bool affective) const {
    if (!before || before->topic.empty() || question || q.request || q.lets)
        return false;
    if (before->topicPerson)
        return true;
    if (q.kind == Pred::Adj || q.kind == Pred::Copula)
        return !affective;
    return q.kind == Pred::Verb && q.unit >= 0 && !object && !affective && !q.want && !q.intend &&
           !q.tryTo && (q.passive || u[q.unit].unaccusative);
}

Segs Writer::clause(Clause& c, const std::string& sharedSubject, bool* subjectSaid) {
    Pred& p = c.pred;
    const Phrase *topic = nullptr, *subj = nullptr, *obj = nullptr;
    std::vector<const Phrase*> pps, times, advs;
    const Phrase* than = nullptr;
    for (const auto& a : c.args) {
        if (a.type == Phrase::ADV) {
            advs.push_back(&a);
            continue;
        }
        if (a.type != Phrase::NP)
            continue;
        if (a.np.time && (a.particle.empty() || a.particle == "は" || a.particle == "に" ||
                          a.particle == "も")) {
            times.push_back(&a);
        } else if (a.topic && a.particle.empty() && !topic) {
            topic = &a;
        } else if (a.particle == "が" && !subj) {
            subj = &a;
        } else if (a.particle == "を" && !obj) {
            obj = &a;
        } else if (a.particle == "より") {
            than = &a;
        } else if (a.particle.empty() && !a.topic && !a.also && !subj && !obj) {
            subj = &a;
        } else if (a.also && a.particle.empty() && !subj) {
            subj = &a;
        } else {
            pps.push_back(&a);
        }
    }
    if (topic)
        referTo(topic->np);
    std::string headBase = p.unit >= 0 ? u[p.unit].base : "";
    // X も (or X だけ, X しか) before a transitive verb that has its doer (or
    // none, in software text) is its object: ファイルも削除する
    // a thing with nobody named: 新しい本も買いました, I also bought new books
    bool thing = subj && !subj->np.pronoun && !subj->np.name && !subj->np.words.empty() &&
                 !ownFamily(u[subj->np.words.back()].base);
    if (subj && subj->particle.empty() && (subj->also || subj->np.only) && !obj &&
        (topic || technical || subj->np.onlyNeg || thing) && p.kind == Pred::Verb && p.unit >= 0 &&
        u[p.unit].transitive) {
        obj = subj;
        subj = nullptr;
    }
    bool also = false, onlyNeg = false;
    for (const auto& a : c.args) {
        also = also || (a.also && a.type == Phrase::NP);
        onlyNeg = onlyNeg || (a.type == Phrase::NP && a.np.onlyNeg);
    }
    if (!obj && p.kind == Pred::Verb && p.unit >= 0) {
        std::string v = eng(p.unit);
        v = v.substr(0, v.find(' '));
        for (auto it = pps.begin(); it != pps.end(); ++it)
            if ((*it)->particle == "に" && !(*it)->np.time && takesNiObject(v)) {
                obj = *it;
                pps.erase(it);
                break;
            }
    }
    // 料理をする: the verbal noun is the verb
    std::string nounVerb;
    if (headBase == "する" && obj && !obj->np.words.empty() &&
        !u[obj->np.words.back()].verbal.empty()) {
        nounVerb = u[obj->np.words.back()].verbal[0];
        obj = nullptr;
    }
    // 教える with something known as its object is telling it, and a request
    // to tell with nobody named to tell is made to the speaker: please tell
    // me your name
    bool toWhom =
        std::any_of(pps.begin(), pps.end(), [](const Phrase* a) { return a->particle == "に"; });
    if (headBase == "教える" && obj && !obj->np.words.empty() &&
        in(eng(obj->np.words.back()),
           {"name", "address", "reason", "password", "phone number", "email address", "way"}))
        nounVerb = p.request && !toWhom ? "tell me" : "tell";
    // An object and verb the lexicon lists together are said as it gives
    // them: 迷惑をかける, cause trouble (not "hang the trouble"); an object
    // said with more than its noun (この絵を描く) is its own.
    const Np* bareObj = obj ? &obj->np : nullptr;
    if (bareObj &&
        (bareObj->words.size() != 1 || !bareObj->det.empty() || !bareObj->mods.empty() ||
         !bareObj->post.empty() || bareObj->owner || bareObj->also || bareObj->count >= 0))
        bareObj = nullptr;
    if (bareObj && obj->particle == "を" && p.kind == Pred::Verb && p.unit >= 0 &&
        nounVerb.empty()) {
        auto set =
            je_equivalents(lex, u[obj->np.words[0]].base + "を" + headBase, "", JeKind::Verb);
        if (!set.empty()) {
            nounVerb = set[0];
            obj = nullptr;
        }
    }
    const char* affective = p.kind != Pred::Copula ? affectiveVerb(headBase) : nullptr;
    Pred q = p;
    if (onlyNeg)
        q.neg = false;  // しか…ない: only, said without the negation
    bool existential = false;
    // The subject: the topic, else the が phrase.
    const Phrase* subject = topic ? topic : subj;
    const Phrase* object = obj;
    if (affective && topic && subj) {
        object = subj;
        subject = topic;
    } else if (affective && subj && !topic) {
        object = subj;
        subject = nullptr;
    } else if (topic && subj && !obj && p.kind == Pred::Adj) {
        // 兄は背が高い: the topic's feature
        subject = topic;
        pps.push_back(subj);
    } else if (topic && subj && !obj) {
        pps.push_back(topic);
        subject = subj;
    } else if (topic && subj) {
        pps.push_back(subj);
    }
    if (p.kind == Pred::Verb && (headBase == "ある" || headBase == "いる") && subject &&
        subject == subj && !q.prog)
        existential = true;

    // Aspect from the adverbs: まだ under a negation is "not yet" with the
    // perfect; もう with the past is the perfect with "already".
    std::vector<Phrase> advCopies;
    for (const Phrase* a : advs)
        advCopies.push_back(*a);
    advs.clear();
    for (auto& a : advCopies) {
        if (a.text.empty())
            continue;
        std::string& t = a.text[0].text;
        if (t == "still" && q.neg) {
            t = "yet";
            if (q.prog) {
                q.prog = false;
                q.perfect = true;
            }
        } else if (t == "already" && q.past && q.kind == Pred::Verb) {
            q.past = false;
            q.perfect = true;
        }
        advs.push_back(&a);
    }
    // A time said as the topic (今日は) is the clause's own topic.
    bool timeTopic = std::any_of(times.begin(), times.end(),
                                 [](const Phrase* a) { return a->topic || a->particle == "は"; });
    const bool continues = !subject && !timeTopic && sharedSubject.empty() &&
                           continuesTopic(q, object, affective != nullptr);
    // The plain present of an action is a future when a time to come is named,
    // or when the speaker says what he will do (送ります); habits stay present.
    bool futureTime = false, habit = false;
    for (const Phrase* a : times) {
        std::string t = a->np.words.empty() ? "" : eng(a->np.words.back());
        futureTime = futureTime || t.starts_with("next") || t == "tomorrow" || t == "later";
        habit = habit || t.starts_with("every");
    }
    for (const Phrase* a : advs)
        habit = habit || (!a->text.empty() &&
                          in(a->text[0].text, {"always", "often", "usually", "sometimes"}));
    std::string verbWord = q.kind == Pred::Verb && q.unit >= 0 ? eng(q.unit) : "";
    verbWord = verbWord.substr(0, verbWord.find(' '));
    bool stative =
        in(verbWord, {"be", "have", "think", "know", "understand", "need", "like", "want", "live",
                      "exist", "hope", "seem", "belong", "contain", "consist"}) ||
        in(headBase, {"ある", "いる"});
    // A verb said with 申し上げる, or asking or thanking said humbly, is done
    // in the saying: we apologise, we ask.
    bool performative = p.unit >= 0 && static_cast<std::size_t>(p.unit) + 1 < u.size() &&
                        u[p.unit + 1].base == "申し上げる";
    performative = performative || (p.unit >= 0 && u[p.unit].humble &&
                                    in(verbWord, {"request", "ask", "apologize", "thank"}));
    if (q.kind == Pred::Verb && !q.past && !q.prog && !q.perfect && !q.can && !q.want && !q.need &&
        !q.intend && !q.request && !q.lets && !q.passive && !stative && !habit && !question &&
        !performative && (c.pred.link == Pred::Final || c.pred.link == Pred::Te) &&
        (futureTime || (!topic && !subj && !continues && q.polite)))
        q.future = true;
    // The plain present with nobody named is an instruction (manuals):
    // 画面の解像度を変更する: change the resolution of the screen.
    if (q.kind == Pred::Verb && !q.past && !q.polite && !q.prog && !q.perfect && !q.can &&
        !q.want && !q.need && !q.intend && !q.passive && !q.probable && !stative && !question &&
        !topic && !subj && !continues && c.pred.link == Pred::Final && sharedSubject.empty())
        q.command = true;

    // Technical text has no speaker: an action with nobody named is said of
    // its object in the passive (ファイルを削除しました: the file was deleted).
    // So is a notice's, unless said humbly: what its writers do for the
    // reader is theirs (we apologise).
    bool agentless = technical || (notice && p.unit >= 0 && !u[p.unit].humble);
    bool fromObject = false;
    if (agentless && !subject && object && !existential && !affective && !question &&
        p.kind == Pred::Verb && !q.passive && !q.want && !p.request && !p.lets && !q.command &&
        sharedSubject.empty() && !continues && !object->np.wh && !object->np.words.empty()) {
        q.passive = true;
        subject = object;
        object = nullptr;
        fromObject = true;
    }
    // A thing that can be acted on: a verbal noun in the potential whose
    // topic is no person, with no object named, is said of the topic in the
    // passive (本は返却できます: books can be returned).
    if (q.can && !q.passive && p.kind == Pred::Verb && p.unit >= 0 && u[p.unit].counter == "可能" &&
        topic && subject == topic && !object && !affective && !topic->np.pronoun &&
        !topic->np.name && !topic->np.words.empty() && !ownFamily(u[topic->np.words.back()].base) &&
        !u[topic->np.words.back()].honorific)
        q.passive = true;
    Segs subjSegs;
    std::string person = "3";
    bool plural = false;
    lastSubject.clear();
    if (subject) {
        Np sn = subject->np;
        subjSegs = np(sn, false, !existential);
        plural = sn.plural || sn.count > 1;
        person = agreement(subjSegs, plural);
        // the thing done is no doer of the clause joined to it
        for (const auto& seg : fromObject ? Segs() : subjSegs)
            lastSubject += (lastSubject.empty() ? "" : " ") + seg.text;
    }
    Segs out, finite, rest;
    if (existential) {
        Pred be = q;
        be.kind = Pred::Copula;
        be.unit = -1;
        verbGroup(be, plural ? "p" : "3", finite, rest);
        if (question) {
            append(out, finite);
            add(out, "there");
        } else {
            add(out, "there");
            append(out, finite);
        }
        append(out, rest);
        append(out, subjSegs);
    } else {
        bool imperative = p.request || p.lets || q.command;
        if (!subject && !imperative) {
            if (!sharedSubject.empty())
                add(subjSegs, sharedSubject);
            else if (question)
                add(subjSegs, "you");
            else if (continues)
                add(subjSegs, before->topic);
            else if (notice && !technical && ((p.kind == Pred::Verb && !p.passive) || affective))
                add(subjSegs, "we");
            else if (technical)
                add(subjSegs, "it");
            else if (p.kind == Pred::Verb && !p.passive && !affective)
                add(subjSegs, "I");
            else if (affective)
                add(subjSegs, "I");
            else
                add(subjSegs, "it");
            person = agreement(subjSegs, false);
            // a subject supplied is lent on too: I will repaint ... and repair
            if (p.link == Pred::Te && !subjSegs.empty())
                lastSubject = subjSegs.back().text;
        }
        if (affective) {
            std::string v = affective;
            q.kind = Pred::Verb;
            Np objNp;
            if (v == "be good at" || v == "be bad at") {
                q.kind = Pred::Copula;
                verbGroup(q, person, finite, rest);
                add(rest, v.substr(3), p.unit);
            } else {
                // spoken through a verb of our own: the unit keeps its place
                std::size_t sp = v.find(' ');
                std::string verb = v.substr(0, sp);
                std::string tail = sp == std::string::npos ? "" : v.substr(sp);
                if (q.neg || question) {
                    add(finite, q.past ? "did" : person == "3" ? "does" : "do");
                    if (q.neg)
                        add(finite, "not");
                    add(rest, verb + tail, p.unit);
                } else if (q.can) {
                    add(finite, "can");
                    add(rest, verb + tail, p.unit);
                } else {
                    add(finite,
                        q.past          ? lex.Past(verb) + tail
                        : person == "3" ? je_english_s(verb) + tail
                                        : verb + tail,
                        p.unit);
                }
            }
        } else {
            verbOverride = nounVerb;
            verbGroup(q, person, finite, rest);
            verbOverride.clear();
        }
        bool subjectWh = subject && subject->np.wh;
        const Phrase* whArg = nullptr;
        // A question word goes first: the object's or the time's.
        if (question && !subjectWh) {
            if (object && object->np.wh)
                whArg = object;
            for (const Phrase* a : times)
                if (a->np.wh)
                    whArg = a;
        }
        if (p.kind == Pred::Copula && p.complement.wh && question)
            add(out, eng(p.complement.words.back()), p.complement.words.back());
        else if (whArg)
            append(out, np(whArg->np, false, true));
        if (question && !subjectWh && !imperative) {
            append(out, finite);
            if (!subjSegs.empty() && (!subjectSaid || !*subjectSaid || sharedSubject.empty()))
                append(out, subjSegs);
        } else {
            if (!imperative && (!subjectSaid || !*subjectSaid || sharedSubject.empty() || subject))
                append(out, subjSegs);
            if (p.request && !pleaseSaid)
                add(out, "please");
            pleaseSaid = pleaseSaid || p.request;
            append(out, finite);
        }
        if (subjectSaid)
            *subjectSaid = true;
        // frequency and degree adverbs before the predicate's words
        for (const Phrase* a : advs)
            if (a->text.size() == 1 &&
                in(a->text[0].text, {"very", "always", "often", "already", "a little", "really",
                                     "too", "quite", "so", "much"}))
                append(out, a->text);
        // also before a lone verb (he also reads), after an auxiliary or be
        if (also && !existential) {
            static const std::initializer_list<const char*> auxiliaries = {
                "is",   "are", "was", "were", "am",  "will",  "can",    "cannot", "do",
                "does", "did", "has", "have", "had", "could", "should", "must",   "would"};
            if (finite.size() == 1 && rest.empty() && !in(finite[0].text, auxiliaries) &&
                !out.empty() && out.back().text == finite[0].text) {
                JeSeg verb = out.back();
                out.pop_back();
                add(out, "also");
                out.push_back(verb);
            } else {
                add(out, "also");
            }
        }
        if (p.too)
            add(out, "too");
        append(out, rest);
        if (p.kind == Pred::Adj && !affective) {
            std::string a = eng(p.unit);
            add(out, than ? comparative(a) : a, p.unit);
        }
        if (p.kind == Pred::Copula && !(p.complement.wh && question)) {
            Np cn = p.complement;
            append(out, np(cn, false, false));
        }
        if (object && object != whArg && !(object->np.wh && question))
            append(out, np(object->np, true, !(nounVerb.empty() && makes(verbWord))));
    }
    // manner before place and time: can be used again from Monday
    for (const Phrase* a : advs)
        if (!(a->text.size() == 1 &&
              in(a->text[0].text, {"very", "always", "often", "already", "a little", "really",
                                   "too", "quite", "so", "much"})))
            append(out, a->text);
    for (const Phrase* a : pps)
        append(out, pp(*a, p));
    if (than) {
        add(out, "than");
        append(out, np(than->np, true, true));
    }
    for (const Phrase* a : times)
        if (!(a->np.wh && question))
            append(out, pp(*a, p));
    return out;
}

}  // namespace

// An apology said with a set phrase (申し訳ありません, 申し訳ございません):
// the lexicon's "I'm sorry"; a clause joined to it by て is what it is for,
// said as done: 遅れて申し訳ありません, I am sorry that I was late.
void apologies(std::vector<Clause>& clauses, const std::vector<JeUnit>& u, const JeLexicon& lex,
               bool notice) {
    for (std::size_t k = 0; k < clauses.size(); ++k) {
        Clause& c = clauses[k];
        if (!c.hasPred || c.pred.kind != Pred::Verb || c.pred.unit < 0 || !c.pred.neg ||
            !in(u[c.pred.unit].base, {"ある", "ござる"}) || c.args.size() != 1 ||
            c.args[0].type != Phrase::NP || c.args[0].np.words.size() != 1)
            continue;
        int w = c.args[0].np.words[0];
        if (u[w].first.pos1 != "ナイ形容詞語幹")
            continue;
        auto said = je_equivalents(lex, u[w].base + "ない", "", JeKind::Adj);
        if (said.empty() || !said[0].starts_with("I'm "))
            continue;
        bool forWhat = k > 0 && clauses[k - 1].hasPred && clauses[k - 1].pred.link == Pred::Te;
        Clause a;
        a.args.emplace_back();
        Phrase& x = a.args.back();
        x.type = Phrase::INTERJ;
        x.leads = forWhat;
        add(x.text, (notice ? "we are " : "I am ") + said[0].substr(4) + (forWhat ? " that" : ""),
            w);
        if (forWhat) {
            clauses[k - 1].pred.link = Pred::Final;
            clauses[k - 1].pred.past = true;
            clauses[k] = std::move(clauses[k - 1]);
            clauses[k - 1] = std::move(a);
        } else {
            clauses[k] = std::move(a);
        }
    }
}

// A quantity word said after the clause's object (or も phrase, or subject)
// counts it: many books, a lot of water; with none it is an adverb: a lot.
void quantify(std::vector<Phrase>& ph, const std::vector<JeUnit>& u, int word) {
    for (auto it = ph.rbegin(); it != ph.rend() && it->type != Phrase::PRED; ++it) {
        Np& n = it->np;
        if (it->type != Phrase::NP || n.words.empty() || n.count >= 0 ||
            !(it->particle == "を" || it->particle == "が" || (it->also && it->particle.empty())))
            continue;
        bool mass = massNoun(u[n.words.back()].English());
        n.quantity = true;
        n.plural = !mass;
        n.mods.insert(n.mods.begin(), JeSeg{mass ? "a lot of" : "many", word});
        return;
    }
    Phrase adv;
    adv.type = Phrase::ADV;
    add(adv.text, "a lot", word);
    ph.push_back(std::move(adv));
}

// Whether a heading names a notice: its last word is one.
bool noticeHeading(const std::vector<JeUnit>& units) {
    for (auto it = units.rbegin(); it != units.rend(); ++it)
        if (it->IsContent())
            return in(it->English(), {"notice", "notification", "announcement"});
    return false;
}

std::vector<JeSeg> je_order(const std::vector<JeUnit>& units, const JeLexicon& lex,
                            const JeDiscourse* before, JeDiscourse* next) {
    const bool notice = before && before->notice;
    Reader r{units, lex};
    std::vector<Phrase> flat = r.Read();
    // Modifiers join the noun phrase they stand before: prenominals and
    // attributive adjectives, の phrases (owners), relative clauses.
    std::vector<Phrase> ph;
    std::vector<Phrase> pendingMods;
    std::shared_ptr<Np> owner;
    // Modifiers and an owner waiting for their noun phrase join it.
    auto attach = [&](Np& np) {
        for (auto& m : pendingMods) {
            if (m.also)
                append(np.post, m.text);
            else if (m.text.size() == 1 &&
                     in(m.text[0].text, {"this", "that", "these", "those", "the", "which", "some"}))
                append(np.det, m.text);
            else
                append(np.mods, m.text);
        }
        pendingMods.clear();
        if (!np.det.empty() && np.det[0].text == "this" && (np.plural || np.count > 1))
            np.det[0].text = "these";
        if (owner) {
            const std::string& b = np.words.empty() ? "" : units[np.words.back()].base;
            static const char* const rel[][2] = {
                {"上", "on"},       {"中", "in"},     {"前", "in front of"}, {"後ろ", "behind"},
                {"下", "under"},    {"横", "beside"}, {"隣", "next to"},     {"外", "outside"},
                {"内側", "inside"}, {"近く", "near"}};
            for (const auto& rr : rel)
                if (b == rr[0] && np.words.size() == 1)
                    np.rel = rr[1];
            np.owner = owner;
            owner.reset();
        }
    };
    for (std::size_t k = 0; k < flat.size(); ++k) {
        Phrase& x = flat[k];
        bool nextIsNp = k + 1 < flat.size() && flat[k + 1].type == Phrase::NP;
        if (x.type == Phrase::MOD && nextIsNp) {
            pendingMods.push_back(std::move(x));
            continue;
        }
        // A clause before 方 or 人 as the topic of a request names whom the
        // request is for: 質問がある方は…ください: if there is a question, ...
        if (x.type == Phrase::PRED && nextIsNp && x.pred.link == Pred::Final && !x.pred.question &&
            flat[k + 1].topic && flat[k + 1].np.words.size() == 1 &&
            in(units[flat[k + 1].np.words[0]].base, {"方", "人"}) &&
            std::any_of(flat.begin() + static_cast<std::ptrdiff_t>(k) + 2, flat.end(),
                        [](const Phrase& f) { return f.type == Phrase::PRED && f.pred.request; })) {
            x.pred.link = Pred::Cond;
            flat.erase(flat.begin() + static_cast<std::ptrdiff_t>(k) + 1);
            ph.push_back(std::move(x));
            continue;
        }
        if (x.type == Phrase::PRED && nextIsNp && x.pred.link == Pred::Final && !x.pred.question &&
            k + 1 < flat.size()) {
            // attributive: an adjective, or a relative clause with its own arguments
            Phrase mod;
            mod.type = Phrase::MOD;
            if (x.pred.kind == Pred::Adj && !x.pred.neg && !x.pred.past) {
                add(mod.text, units[x.pred.unit].English(), x.pred.unit);
                pendingMods.push_back(std::move(mod));
                continue;
            }
            Clause rel;
            rel.pred = x.pred;
            rel.hasPred = true;
            while (!ph.empty() && ph.back().type == Phrase::NP && !ph.back().topic &&
                   ph.back().particle != "" && ph.back().particle != "の" &&
                   ph.back().particle != "と") {
                rel.args.insert(rel.args.begin(), std::move(ph.back()));
                ph.pop_back();
            }
            bool hasSubject = false, hasObject = false;
            for (const auto& a : rel.args) {
                hasSubject = hasSubject || a.particle == "が";
                hasObject = hasObject || a.particle == "を";
            }
            Writer w(units, lex);
            w.technical = je_technical(units, lex);
            w.notice = notice;
            Segs body;
            bool objectGap = x.pred.kind == Pred::Verb && !hasSubject && !hasObject &&
                             units[x.pred.unit].transitive && !x.pred.passive;
            bool plain = !x.pred.can && !x.pred.neg && !x.pred.want && !x.pred.prog;
            if (objectGap && plain && x.pred.past && !w.technical) {
                // what the speaker did to it: the book I bought
                append(body, w.clause(rel, notice ? "we" : "I", nullptr));
            } else if (objectGap && plain) {
                // a reduced relative: the goods ordered
                Pred pp2 = rel.pred;
                pp2.passive = true;
                std::string g = units[x.pred.unit].English();
                std::size_t sp = g.find(' ');
                std::string v = g.substr(0, sp);
                add(body, lex.Participle(v) + (sp == std::string::npos ? "" : g.substr(sp)),
                    x.pred.unit);
                for (const auto& a : rel.args)
                    append(body, w.pp(a, rel.pred));
            } else {
                rel.pred.link = Pred::Final;
                // the head noun is what the verb acts on: the command that
                // cannot be run
                rel.pred.passive = rel.pred.passive || objectGap;
                bool said = false;
                // spoken with the head noun as its subject, which then goes
                Segs cl = w.clause(rel, "it", &said);
                // the head noun is the relative's subject when it has none
                if (!hasSubject && !cl.empty() && in(cl.front().text, {"I", "it"}))
                    cl.erase(cl.begin());
                add(body, "that");
                append(body, cl);
            }
            Phrase mod2;
            mod2.type = Phrase::MOD;
            mod2.text = body;
            mod2.also = true;  // marks a relative clause: it follows the noun
            pendingMods.push_back(std::move(mod2));
            continue;
        }
        if (x.type == Phrase::PRED && x.pred.kind == Pred::Copula)
            attach(x.pred.complement);
        if (x.type == Phrase::NP) {
            attach(x.np);
            if (x.particle == "の" && k + 1 < flat.size() && flat[k + 1].type == Phrase::NP &&
                x.np.words.size() == 1 && !x.np.owner &&
                (units[x.np.words[0]].adverbial || units[x.np.words[0]].attributive) &&
                !units[x.np.words[0]].temporal && x.np.count < 0 && !x.np.pronoun) {
                // 多くの: a quantity word modifies the noun
                Phrase mod;
                mod.type = Phrase::MOD;
                add(mod.text, units[x.np.words[0]].English(), x.np.words[0]);
                flat[k + 1].np.plural = flat[k + 1].np.plural || units[x.np.words[0]].adverbial;
                pendingMods.push_back(std::move(mod));
                continue;
            }
            // a case phrase with の follows its noun: 図書館からのお知らせ, the
            // notice from the library
            if (x.ofNoun && k + 1 < flat.size() && (nextIsNp || flat[k + 1].type == Phrase::MOD)) {
                Writer ww(units, lex);
                Phrase mod;
                mod.type = Phrase::MOD;
                mod.text = ww.pp(x, Pred());
                mod.also = true;
                pendingMods.push_back(std::move(mod));
                continue;
            }
            // たくさん after what is counted: 本をたくさん読んだ, read many books
            if (x.particle.empty() && !x.topic && !x.also && x.np.words.size() == 1 &&
                in(units[x.np.words[0]].base, {"たくさん", "沢山"}) && k + 1 < flat.size() &&
                flat[k + 1].type == Phrase::PRED) {
                quantify(ph, units, x.np.words[0]);
                continue;
            }
            bool adjThenNp = k + 2 < flat.size() && flat[k + 1].type == Phrase::PRED &&
                             flat[k + 1].pred.kind == Pred::Adj && flat[k + 2].type == Phrase::NP;
            if (x.particle == "の" && k + 1 < flat.size() &&
                (flat[k + 1].type == Phrase::NP || flat[k + 1].type == Phrase::MOD || adjThenNp ||
                 (flat[k + 1].type == Phrase::PRED && flat[k + 1].pred.kind == Pred::Copula))) {
                owner = std::make_shared<Np>(x.np);
                continue;
            }
            // A と B: one phrase of both
            if ((x.particle == "と" || x.particle == "や") && nextIsNp &&
                !flat[k + 1].particle.empty() && flat[k + 1].particle != "と") {
                // the first named first
                Np first = std::move(x.np);
                first.also = std::make_shared<Np>(std::move(flat[k + 1].np));
                flat[k + 1].np = std::move(first);
                continue;
            }
            // a number after its noun's particle counts that noun (本が三冊)
            if (!ph.empty() && x.np.words.empty() && x.np.count >= 0 &&
                ph.back().type == Phrase::NP && ph.back().np.count < 0 && !x.np.time &&
                x.particle.empty()) {
                ph.back().np.count = x.np.count;
                ph.back().np.countUnit = x.np.countUnit;
                ph.back().np.counter = x.np.counter;
                continue;
            }
        }
        ph.push_back(std::move(x));
    }
    // Clauses: the phrases up to each predicate.
    std::vector<Clause> clauses;
    Clause cur;
    for (auto& x : ph) {
        if (x.type == Phrase::PRED) {
            cur.pred = x.pred;
            cur.hasPred = true;
            clauses.push_back(std::move(cur));
            cur = Clause();
        } else if (x.type == Phrase::NP || x.type == Phrase::ADV) {
            cur.args.push_back(std::move(x));
        } else if (x.type == Phrase::CONJ || x.type == Phrase::INTERJ) {
            Clause c;
            c.args.push_back(std::move(x));
            // thanks and wishes take the phrases before them: thank you for N
            if (c.args[0].type == Phrase::INTERJ)
                for (auto& a : cur.args)
                    c.args.push_back(std::move(a));
            else
                clauses.insert(clauses.end(), Clause{std::move(cur.args), {}, false});
            cur = Clause();
            clauses.push_back(std::move(c));
        }
    }
    bool trailing = !cur.args.empty();
    apologies(clauses, units, lex, notice);
    Writer w(units, lex, r.question);
    w.technical = je_technical(units, lex);
    w.notice = notice;
    w.before = before;
    Segs out;
    // The main clause gives the sentence its mood: a request or a
    // suggestion covers the clauses joined to it by て.
    const Pred* main = nullptr;
    for (auto it = clauses.rbegin(); it != clauses.rend(); ++it)
        if (it->hasPred) {
            main = &it->pred;
            break;
        }
    std::string sharedSubject;
    bool said = false, carried = false;
    for (std::size_t k = 0; k < clauses.size(); ++k) {
        Clause& c = clauses[k];
        if (!c.hasPred) {
            for (std::size_t k2 = 0; k2 < c.args.size(); ++k2) {
                Phrase& a = c.args[k2];
                if (a.type != Phrase::NP) {
                    Segs t = a.text;
                    if (!t.empty() && t.back().text.ends_with("!"))
                        t.back().text.pop_back();
                    append(out, t);
                    continue;
                }
                if (k2 > 0 && c.args[0].type == Phrase::INTERJ && !c.args[0].text.empty()) {
                    const std::string& i0 = c.args[0].text[0].text;
                    add(out,
                        i0.starts_with("thank") || i0.starts_with("Thank") ? "for"
                        : i0.starts_with("congratulations") || i0.starts_with("Congratulations")
                            ? "on"
                            : "");
                }
                append(out, w.np(a.np, true, true));
            }
            if (!c.args.empty() &&
                (c.args[0].type == Phrase::CONJ || c.args[0].type == Phrase::INTERJ) &&
                !c.args[0].leads && k + 1 < clauses.size())
                add(out, ",");
            continue;
        }
        Pred& p = c.pred;
        if (p.link == Pred::Whether && k + 1 < clauses.size() && clauses[k + 1].hasPred) {
            p.link = Pred::Final;
            Phrase whether;
            add(whether.np.post, "whether");
            Writer ww(units, lex);
            ww.technical = w.technical;
            ww.notice = notice;
            bool saidHere = false;
            append(whether.np.post, ww.clause(c, "", &saidHere));
            whether.particle = "を";
            clauses[k + 1].args.insert(clauses[k + 1].args.begin(), std::move(whether));
            continue;
        }
        if (p.link == Pred::Te && main && &c.pred != main) {
            p.request = main->request;
            p.lets = main->lets;
            p.polite = p.polite || main->polite;
            if (!p.past)
                p.past = main->past && !p.prog;
        }
        bool sub = p.link == Pred::Cond || p.link == Pred::When || p.link == Pred::Before ||
                   p.link == Pred::After;
        if (sub) {
            add(out, p.link == Pred::Cond     ? "if"
                     : p.link == Pred::When   ? "when"
                     : p.link == Pred::Before ? "before"
                                              : "after");
            bool any = false;
            for (const auto& a : c.args)
                any = any || a.particle == "が" || a.topic;
            if (!any && p.kind == Pred::Verb)
                sharedSubject = "you";
        }
        Pred saved = p;
        if (sub || p.link == Pred::Reason || p.link == Pred::But)
            p.request = p.lets = false;
        Segs cl = w.clause(c, (sub || k == 0 || carried) ? sharedSubject : "", &said);
        p = saved;
        append(out, cl);
        sharedSubject.clear();
        // a clause joined by て (or a verb's continuative form) lends its
        // subject to the next one, which says none of its own
        carried = p.link == Pred::Te && !w.lastSubject.empty();
        if (carried)
            sharedSubject = w.lastSubject;
        if (&c.pred == main)
            continue;
        if (sub)
            add(out, ",");
        else if (p.link == Pred::Reason)
            add(out, ", so");
        else if (p.link == Pred::But)
            add(out, ", but");
        else if (p.link == Pred::Te)
            add(out, "and");
        else if (p.link == Pred::Purpose)
            add(out, "to");
        else if (p.link == Pred::Nominal)
            add(out, ",");
    }
    if (trailing)
        for (auto& a : cur.args)
            append(out, a.type == Phrase::NP ? w.pp(a, Pred()) : a.text);
    // a heading or a signature (a noun phrase with no stop of its own) is
    // given none: The notice from the library
    bool stopped = !units.empty() && units.back().kind == JeKind::Punct;
    for (const char* stop : {"。", ".", "．", "！", "？", "!", "?"})
        stopped = stopped || (!units.empty() && units.back().surface.ends_with(stop));
    bool heading = !stopped && std::none_of(clauses.begin(), clauses.end(),
                                            [](const Clause& c) { return c.hasPred; });
    if (!heading)
        add(out, r.question ? "?" : ".");
    // What the next sentence is told: a heading begins a part (and may name
    // the document a notice); a topic of this sentence's own replaces the one
    // before.
    if (next) {
        *next = before ? *before : JeDiscourse();
        if (heading) {
            next->Paragraph();
            next->notice = next->notice || noticeHeading(units);
        } else if (w.topicSeen) {
            next->topic = w.topicRef;
            next->topicPerson = w.topicPerson;
        }
    }
    return out;
}

std::string je_join(const std::vector<JeSeg>& segs, std::size_t units,
                    std::vector<std::pair<int, int>>* spans) {
    std::string out;
    if (spans)
        spans->assign(units, {-1, 0});
    for (const auto& s : segs) {
        if (s.text.empty())
            continue;
        bool punct = s.text == "." || s.text == "?" || s.text == "," || s.text[0] == ',';
        if (!out.empty() && !punct)
            out += ' ';
        if (out.empty() && s.text == ",")
            continue;
        int start = static_cast<int>(out.size());
        out += s.text;
        if (spans && s.unit >= 0 && s.unit < static_cast<int>(units) && (*spans)[s.unit].first < 0)
            (*spans)[s.unit] = {start, static_cast<int>(s.text.size())};
    }
    auto first = std::find_if(segs.begin(), segs.end(),
                              [](const JeSeg& s) { return !s.text.empty() && s.text != ","; });
    bool verbatim = first != segs.end() && first->verbatim;
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z' && !verbatim)
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}
