/*
 * Looks a headword up on the dictionary server and lays the entry out as a list of line records: a
 * title, then each head followed by its patterns, each pattern followed by its translations, and
 * an end mark. LookUp loads the image into the shared editor and walks it there, writing either
 * the canonical entry text or a Japanese display built by Formatter. Formatter carries state from
 * head to pattern to translation, so its methods have to be called in that order. GetLine and
 * ComposeText read the records of the latest look-up.
 */
#include "dictools/dicedit/dic_lookup.h"

#include "dictools/diccode/dic_codes.h"
#include "dictools/dicedit/dic_entry_editor.h"
#include "dictools/dicedit/dic_labels.h"
#include "dictools/dicentry/dic_entry.h"
#include "platform/status.h"
#include "platform/text/convert.h"

using namespace dentry;

DicLookup g_dicLookup;

namespace {

constexpr std::size_t kHeadwordBytes = 255;

// A binding is 0 when the tables lack the name; without the first test such a binding would match
// each element that has no code.
bool is_code(int code, int wanted) {
    return wanted != 0 && code == wanted;
}

std::string_view name_of(int code) {
    return dcode_value_name(code);
}

// The elements of a record list, at most `limit`.
std::vector<int> items_of(const DicEntry* e, int list, const DicPool& pool, int limit) {
    // A list holds its count in the first word and its first slot in the second; each record
    // begins with the number of the next slot. The count ends the walk, and the limit caps it
    // whatever the count says.
    std::vector<int> out;
    int slot = e->word(list + 2);
    for (int i = 0; i < e->word(list) && i < limit; ++i, slot = e->word(pool.at(slot)))
        out.push_back(pool.at(slot));
    return out;
}

std::vector<int> codes_of(const DicEntry* e, int list) {
    // The same list form, but the links run through cells of two words: the code, then the next
    // cell.
    std::vector<int> out;
    int cell = e->word(list + 2);
    for (int i = 0; i < e->word(list); ++i, cell = e->word(kCells.at(cell) + 2))
        out.push_back(e->word(kCells.at(cell)));
    return out;
}

bool has_code(const DicEntry* e, int list, std::initializer_list<std::string_view> names) {
    for (int c : codes_of(e, list))
        for (auto n : names)
            if (name_of(c) == n)
                return true;
    return false;
}

// Labels of codes joined by `sep`; a code without a label ends the run or,
// with `skip`, is left out.
std::string join_labels(const std::vector<int>& codes, const char* (*label)(std::string_view),
                        const char* sep, bool skip) {
    // For the codes HUM, C and ORG with the basic labels and a comma, skipping gives 人,組織 and not
    // skipping gives just 人, since C has no basic label.
    std::string out;
    for (int c : codes) {
        const char* l = label(name_of(c));
        if (!l) {
            if (skip)
                continue;
            break;
        }
        if (!out.empty())
            out += sep;
        out += l;
    }
    return out;
}

// Gives the category tree the same form as the label functions, so that join_labels can take it.
const char* tree_label(std::string_view code) {
    const int n = sem_label_by_code(code);
    return n < 0 ? nullptr : g_semCategoryTable[n].label;
}

void cut_record(std::string& text) {
    text.resize(text_fit(text, kDicRecordText));
}

}  // namespace

// The working state of one look-up's display.
struct DicLookup::Formatter {
    DicServer* server;
    const DicEntry* e;
    std::vector<DicLineRecord>& records;
    // head() sets the first two; subjectShown then decides in translation() whether "be" is
    // written. pattern() sets the other two for the translations below it: negation puts "not" in
    // front, and subjectOmitted drops the additions after words of case 1.
    bool subjectShown = false, adjectiveHead = false, negation = false, subjectOmitted = false;
    // Becomes negative when the server fails inside passive_form; the caller has to test it, as
    // the text returned does not show the failure.
    int status = 0;

    std::string headword() const { return std::string(dentry_headword(e)); }

    // Writes features after a head. For nouns and adverbs the visible code names stand between
    // slashes, as in /C/HUM/; for adjectives only the basic labels are shown, as in <人/物>. Other
    // parts of speech get nothing.
    void extras(std::string& t, int at, int pos) {
        const std::string_view posName = name_of(pos);
        const std::size_t start = t.size();
        auto put = [&](int code) {
            const std::string_view n = name_of(code);
            if (!n.empty() && !label_hidden(n)) {
                t += '/';
                t += n;
            }
        };
        if (posName == "N" || posName == "D") {
            for (int c : codes_of(e, at + kXFeat))
                put(c);
            if (posName == "N")
                put(e->word(at + kXPerson)), put(e->word(at + kXSex)),
                    put(e->word(at + kXNounType));
            else
                put(e->word(at + kXMpos)), put(e->word(at + kXFneg)), put(e->word(at + kXTense));
            // The closing slash is added only if a name was written, which the length at the start
            // tells.
            if (t.size() != start)
                t += '/';
        } else if (posName == "A") {
            const std::string basic = join_labels(codes_of(e, at + kXFeat), label_basic, "/", true);
            if (!basic.empty())
                t += "<" + basic + ">";
        }
    }

    std::string head(int at) {
        std::string t;
        const int pos = e->word(at + kHPos), cls = e->word(at + kHClass);
        const std::string posName(name_of(pos)), clsName(name_of(cls));
        if (e->word(at + kHText2))
            t += "(" + std::string(e->text(e->word(at + kHText2))) + ")";
        // Adjectives are looked up with their class attached. A with OO gives AOO and thus 【形】,
        // while A with A1 gives AA1, which has no label, so that the class label alone is shown:
        // 【形容詞】.
        const char* label =
            label_general(posName == "A" || posName == "AD" ? posName + clsName : posName);
        const char* clsLabel = label_general(clsName);
        if (label) {
            t += label;
            if (clsLabel)
                t += std::string(":") + clsLabel;
            t += "】";
        } else if (clsLabel) {
            t += std::string("【") + clsLabel + "】";
        }
        if (e->word(at + kHText3))
            t += " [" + std::string(e->text(e->word(at + kHText3))) + "]";
        // For an adjective head, "be" is left out of the translations unless it or there comes
        // just before it.
        adjectiveHead = posName == "A";
        subjectShown = !adjectiveHead;
        extras(t, at + kHExtras, pos);
        return t;
    }

    void element(std::string& t, int el, int headPos, DicLineRecord& rec) {
        const int caseNo = e->word(el + kECase);
        const std::string_view particle = e->text(e->word(el + kEParticle));
        const std::string_view complement = name_of(e->word(el + kEComplement));
        // A plain が subject is not shown. It leaves before its semantic codes are recorded, so
        // semCodes[1] of the record stays unset by it.
        if (caseNo == 1 && particle == "が" && (complement.empty() || complement[0] != 'S')) {
            subjectOmitted = true;
            return;
        }
        const bool paren = e->bytes[el + kEParen] != 0;
        t += paren ? "(" : " ";
        std::string sem;
        if (e->bytes[el + kESemKind] == kSemCodes) {
            const auto codes = codes_of(e, el + kESem);
            const std::string_view hp = name_of(headPos);
            // Heads of these two kinds use labels from the whole category tree and stop at the
            // first unknown code; the others show only basic categories and skip the rest.
            sem = hp == "JSKAK" || hp == "JSTAI" ? join_labels(codes, tree_label, ",", false)
                                                 : join_labels(codes, label_basic, ",", true);
            // The record has room for the cases 0 to 2 and is filled with at most ten codes each;
            // translation() later reads the codes of case 1.
            for (std::size_t i = 0; caseNo >= 0 && caseNo < 3 && i < codes.size() && i < 10; ++i)
                rec.semCodes[caseNo][i] = static_cast<int16_t>(codes[i]);
        } else if (e->bytes[el + kESemKind] == kSemText) {
            sem = e->text(e->word(el + kESem));
        }
        t += sem;
        // The first letter of the complement's name chooses the gloss, which already contains the
        // particle.
        const char* gloss = complement.empty() ? nullptr : label_particle(complement[0], particle);
        if (gloss) {
            t += gloss;
        } else {
            // Without a category a wave dash stands for the noun: を alone becomes ～を, with the
            // category CON it becomes 物を.
            if (sem.empty())
                t += "～";
            t += particle;
        }
        t += join_labels(codes_of(e, el + kERinfo), label_general, ",", false);
        if (paren)
            t += ")";
    }

    std::string pattern(int at, DicLineRecord& rec) {
        std::string t;
        // Both flags belong to one pattern and must not leak into the translations of the next.
        negation = subjectOmitted = false;
        const int pos = e->word(at + kPPos);
        const std::string_view posName = name_of(pos);
        for (int el : items_of(e, at + kPElems, kPatElems, 300))
            element(t, el, pos, rec);
        // The elements come first and the verb closes the line: an element CON with を before 食べる
        // gives " 物を食べる".
        if (posName == "V")
            t += headword();
        t += join_labels(codes_of(e, at + kPRinfo), label_general, ",", false);
        const int x = at + kPExtras;
        if (posName == "N") {
            t += join_labels(codes_of(e, x + kXFeat), tree_label, ",", false);
        } else if (posName == "A") {
            const std::string basic = join_labels(codes_of(e, x + kXFeat), label_basic, "/", true);
            if (!basic.empty())
                t += "<" + basic + ">";
        } else if (posName == "D") {
            const char* mpos = label_general(name_of(e->word(x + kXMpos)));
            const char* tense = label_general(name_of(e->word(x + kXTense)));
            const char* fneg = label_general(name_of(e->word(x + kXFneg)));
            // The commas are written even if a label is missing, so the headword stands after the
            // second comma in each adverb pattern.
            t += std::string(" ") + (mpos ? mpos : "") + "," + (tense ? tense : "") + "," +
                 headword() + (fneg ? fneg : "");
            negation = name_of(e->word(x + kXFneg)) == "DNOTNOT";
        }
        return t;
    }

    // The second IT form of a passive verb, or the form the server gives.
    std::string passive_form(int f, std::string_view word) {
        // A form stored in the entry is preferred; the server is asked only when the second
        // feature word is empty or there is no feature record.
        if (f && e->word(kFeatures.at(f) + 2))
            return std::string(e->text(e->word(kFeatures.at(f) + 2)));
        std::string texts;
        const int st = server ? server->GetConjList("V", word, texts) : ST_NOT_INITIALISED;
        if (st < 0) {
            status = st;
            return {};
        }
        // The server's answer is a row of items divided by NUL, and the third is wanted. When a
        // divider is missing, find returns npos and adding 1 wraps to 0, which the test below
        // takes as not found.
        std::size_t at = 0;
        for (int i = 0; i < 2 && at < texts.size(); ++i)
            at = texts.find('\0', at) + 1;
        if (at == 0 || at >= texts.size())
            return {};
        const std::string item = texts.substr(at, texts.find('\0', at) - at);
        // The first and last byte enclose the form and are removed: [eaten] gives eaten.
        return item.size() >= 2 ? item.substr(1, item.size() - 2) : std::string();
    }

    // Reads the first `count` words of the feature record as texts and skips empty ones, so better
    // and best give " [better,best]". Feature 0 writes nothing, and `open` has to bring the
    // opening bracket.
    void forms(std::string& t, int f, int count, const char* open) {
        std::string joined;
        for (int i = 0; f && i < count; ++i) {
            const std::string_view form = e->text(e->word(kFeatures.at(f) + 2 * i));
            if (form.empty())
                continue;
            if (!joined.empty())
                joined += ",";
            joined += form;
        }
        if (!joined.empty())
            t += std::string(open) + joined + "]";
    }

    // `word` counts two-byte words from the start of the feature record. Feature 0 means there is
    // no record, and the result is null.
    const char* feature_label(int f, int word) {
        return f ? label_general(name_of(e->word(kFeatures.at(f) + 2 * word))) : nullptr;
    }

    std::string translation(int trans, DicLineRecord& patRec) {
        std::string t;
        const auto els = items_of(e, kTranslations.at(trans) + kTElems, kTrnElems, 500);
        if (els.empty())
            return t;
        if (negation)
            t += " not";
        const DicCodeBindings& b = g_dicCodeBindings;
        int prevCase = -1;
        // Marks where the last shown word begins, so that it can be put in brackets once the next
        // element turns out to share its case.
        std::size_t insertAt = t.size();
        for (int el : els) {
            const int caseNo = e->word(el + kWCase);
            // Two neighbours of the same case: the earlier word with all that follows it goes into
            // brackets. For big and house, both of case 2 and without features, the text is " big
            // ～", then " (big ～)", then " (big ～) house". Case 0 means no case and is not grouped.
            if (caseNo != 0 && caseNo == prevCase) {
                t.insert(insertAt, "(");
                t += ")";
            }
            const std::string_view word = e->text(e->word(el + kWWord));
            // The case is still remembered, because the next element is compared with its direct
            // neighbour even if that was not shown.
            if (word == "be" && !subjectShown) {
                prevCase = caseNo;
                continue;
            }
            // With an adjective head each shown word decides anew, so "be" survives directly after
            // it or there; with other heads the flag stays true.
            if (!word.empty())
                subjectShown = !adjectiveHead || word == "it" || word == "there";
            const int epos = e->word(el + kWEpos), f = e->word(el + kWFeature);
            const int ginfo = el + kWGinfo;
            bool showWord = true;
            if (const char* an = label_general(name_of(e->word(el + kWAn))))
                t += an;
            if (is_code(epos, b.E_N)) {
                // The label is written here because it has to stand before the noun, as in " the
                // book".
                if (const char* def = feature_label(f, 6))
                    t += def;
            } else if (is_code(epos, b.E_V) && has_code(e, ginfo, {"PAS"})) {
                // The passive replaces the base form, so the word itself is not shown again below.
                t += " be " + passive_form(f, word) + " ";
                showWord = false;
            } else if (is_code(epos, b.E_D)) {
                for (int c : codes_of(e, ginfo))
                    if (const char* cmp = label_comparison(name_of(c))) {
                        // The comparison label stands for the adverb; the first code that has one
                        // is taken.
                        t += cmp;
                        showWord = false;
                        break;
                    }
            }
            if (has_code(e, ginfo, {"ones", "ones1", "ones2", "ones3", "ones4", "ones5"}))
                t += " one's";
            const bool ofTo = has_code(e, ginfo, {"of-to"}), forTo = has_code(e, ginfo, {"for-to"});
            if (ofTo || forTo) {
                t += ofTo ? " of～ to…" : " for～ to…";
                std::vector<int> subject;
                for (int c : patRec.semCodes[1])
                    if (c)
                        subject.push_back(c);
                std::string s = join_labels(subject, label_basic, ",", true);
                // These constructions turn the sentence around, so the pattern line already made
                // is replaced: with HUM recorded for case 1 it begins 人が…するのは, with nothing usable
                // ～が…するのは, and the headword follows.
                patRec.text = (s.empty() ? "～" : s) + "が…するのは" + headword();
            }
            if (showWord && !word.empty()) {
                t += ' ';
                insertAt = t.size();
                std::string shown(word);
                // A bar divides off an optional part: a word stored as a|b is shown as a(b).
                const bool bar = shown.find('|') != std::string::npos;
                for (char& c : shown)
                    if (c == '|')
                        c = '(';
                t += shown + (bar ? ")" : "");
            }
            // The subject was left out of the Japanese pattern, so its English counterpart gets
            // neither a wave dash nor notes.
            if (!(caseNo == 1 && subjectOmitted))
                after_word(t, el, epos, f, caseNo != 0 && caseNo != prevCase);
            prevCase = caseNo;
        }
        return t;
    }

    // Writes what follows a word: grammatical labels, or a wave dash for the open place when there
    // are none and a new case begins, then notes that depend on the English part of speech.
    void after_word(std::string& t, int el, int epos, int f, bool newCase) {
        const DicCodeBindings& b = g_dicCodeBindings;
        bool any = false;
        for (int c : codes_of(e, el + kWGinfo))
            if (const char* l = label_general(name_of(c))) {
                t += std::string(" ") + l;
                any = true;
            }
        if (!any && newCase)
            t += " ～";
        auto labels = [&](std::initializer_list<int> words) {
            std::string s;
            for (int w : words)
                if (const char* l = feature_label(f, w))
                    s += (s.empty() ? "" : ",") + std::string(l);
            if (!s.empty())
                t += " " + s;
        };
        if (is_code(epos, b.E_N)) {
            // For nouns the first feature word is the plural as text, while words 3 and 4 are
            // codes shown by their labels.
            if (f && e->word(kFeatures.at(f)))
                t += " [複数形=" + std::string(e->text(e->word(kFeatures.at(f)))) + "]";
            labels({3, 4});
        } else if (is_code(epos, b.E_V)) {
            forms(t, f, 4, " [");
        } else if (is_code(epos, b.E_A)) {
            labels({3, 2});
            forms(t, f, 2, " [");
        } else if (is_code(epos, b.E_D)) {
            const std::string_view dloc =
                f ? name_of(e->word(kFeatures.at(f) + 4)) : std::string_view();
            // With the comma code the position is spelt out as a phrase, and a position other than
            // sentbeg or sentend adds nothing; otherwise the plain label is used.
            if (has_code(e, el + kWGinfo, {"comma"})) {
                if (dloc == "sentbeg")
                    t += ", 文頭で";
                else if (dloc == "sentend")
                    t += " 文末で";
            } else {
                labels({2});
            }
            forms(t, f, 2, " [");
        }
    }
};

int DicLookup::LookUp(std::string_view headword, int flags) {
    records_.clear();
    // Two empty records exist from the start, so that GetLine and ComposeText also work after a
    // failure, and the not-found message has its place in record 1.
    records_.resize(2);
    headword = headword.substr(0, text_fit(headword, kHeadwordBytes));
    std::string image;
    if (!server_)
        return ST_NOT_INITIALISED;
    // The upper four bits of the flags choose the server call, the lower four the form of the
    // text.
    const int st = (flags & 0xF0) == DLOOK_REFER ? server_->ReferDict(headword, image)
                                                 : server_->GetDict(headword, image);
    if (st == ST_RESERVED_MISSING) {
        records_[1].text =
            headword.empty() ? "見出し語を入力して下さい" : "この見出し語は登録されていません";
        // A missing headword is no error: 0 is returned, and the message stands where the first
        // head would be.
        return 0;
    }
    if (st < 0)
        return st;
    // This replaces the entry held by the shared editor and sets its modified flag, so edits not
    // yet saved are gone after a look-up. A refused image leaves them in place.
    if (const int loaded = g_dicEntryEditor.LoadImage(image); loaded != ST_OK)
        return loaded;
    const DicEntry* e = g_dicEntryEditor.GetEntry();
    const bool display = (flags & 0x0F) == DLOOK_DISPLAY;
    records_.clear();
    // The reference holds only until the next add, which may move the vector's elements. That is
    // why the loops below keep record numbers instead.
    auto add = [&](int type) -> DicLineRecord& {
        DicLineRecord& r = records_.emplace_back();
        r.type = type;
        r.number = static_cast<int>(records_.size()) - 1;
        return r;
    };
    // The title takes record 0, so the first head is record 1, as ComposeText expects.
    add(DREC_TITLE).text = "翻訳辞書";
    Formatter fmt{server_, e, records_};
    for (int h = 0; h < e->word(kHeadCount); ++h) {
        const int headRec = static_cast<int>(records_.size());
        DicLineRecord& hr = add(DREC_HEAD);
        hr.head = h;
        hr.headRecord = headRec;
        if (display)
            hr.text = fmt.head(dentry_head_at(e, h));
        else
            dentry_format_head(e, h, hr.text);
        cut_record(records_[static_cast<std::size_t>(headRec)].text);
        for (int p = 0; p < 100 && dentry_pattern_slot(e, h, p); ++p) {
            const int slot = dentry_pattern_slot(e, h, p);
            const int patRec = static_cast<int>(records_.size());
            {
                DicLineRecord& pr = add(DREC_PATTERN);
                pr.head = h, pr.patternSlot = slot, pr.headRecord = headRec,
                pr.patternRecord = patRec;
                if (display) {
                    std::string text = fmt.pattern(kPatterns.at(slot), pr);
                    pr.text = text;
                } else {
                    dentry_format_pattern(e, h, p, pr.text);
                    pr.text.insert(0, "  ");
                }
            }
            for (int t = 0; t < 300 && dentry_translation_slot(e, h, p, t); ++t) {
                const int tslot = dentry_translation_slot(e, h, p, t);
                std::string text;
                // The translation is formatted before its own record is added, so the reference to
                // the pattern record stays valid during the call, which may rewrite that pattern's
                // text.
                if (display)
                    text = fmt.translation(tslot, records_[static_cast<std::size_t>(patRec)]);
                else if (dentry_format_translation(e, h, p, t, text))
                    text.insert(0, "    ");
                // Ends the look-up with the server's status; the records made so far stay, without
                // an end mark.
                if (fmt.status < 0)
                    return fmt.status;
                DicLineRecord& tr = add(DREC_TRANSLATION);
                tr.head = h, tr.patternSlot = slot, tr.translationSlot = tslot;
                tr.headRecord = headRec, tr.patternRecord = patRec;
                tr.text = std::move(text);
                cut_record(tr.text);
            }
            // Cut only now, because a translation may have replaced the pattern text.
            cut_record(records_[static_cast<std::size_t>(patRec)].text);
        }
    }
    // The result is the number of the last record with text and leaves out the end mark; an entry
    // without heads gives 0, like a missing one.
    const int last = static_cast<int>(records_.size()) - 1;
    add(DREC_END);
    return last;
}

// The pointer belongs to the record and is lost with the next look-up.
const char* DicLookup::GetLine(int record) const {
    if (record < 0 || static_cast<std::size_t>(record) >= records_.size())
        return nullptr;
    return records_[static_cast<std::size_t>(record)].text.c_str();
}

std::string DicLookup::ComposeText(std::size_t capacity) const {
    std::string out;
    if (records_.size() < 2)
        return out;
    // Record 1 is the first head or the message, so after a failed search this line is the whole
    // text.
    out = records_[1].text + "\r\n";
    // The numbers run on through all heads and do not start again at each.
    int number = 0;
    for (std::size_t i = 2; i < records_.size() && records_[i].type != DREC_END; ++i) {
        const DicLineRecord& r = records_[i];
        if (r.text.empty())
            continue;
        if (r.type == DREC_HEAD) {
            out += "\r\n" + r.text + "\r\n";
        } else if (r.type == DREC_TRANSLATION) {
            // Patterns get no line of their own; each is repeated behind its translations, so a
            // pattern without translations does not appear.
            const std::string& pattern = records_[static_cast<std::size_t>(r.patternRecord)].text;
            out += "　" + std::to_string(++number) + "." + r.text + "　　" + pattern + "\r\n";
        }
    }
    // One byte is kept for the caller's closing NUL, and the cut falls on a character boundary; 0
    // means no limit.
    if (capacity > 0)
        out.resize(text_fit(out, capacity - 1));
    return out;
}
