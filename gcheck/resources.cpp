/*
 * Loads the speller, the open-class word lists and the grammar parser and shares them between
 * sessions. resources_get keeps each in a cache for the life of the program, keyed by what the
 * catalogue names, so a second session with the same data loads nothing. Speller and LinkParser
 * wrap Hunspell and link-grammar, and a Stopwatch in their calls adds the time spent to the
 * figures of resource_times.
 */
#include "gcheck/resources.h"

#include <clocale>
#include <fstream>
#include <map>
#include <mutex>

#include <link-grammar/link-includes.h>
#include <sys/stat.h>
#include <time.h>
#include <hunspell/hunspell.hxx>

#include "platform/status.h"

namespace gcheck {

namespace {

bool file_exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The monotonic clock is used because a change of the system time would falsify the differences.
double now_seconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Adds the time from its creation to its end to a figure of resource_times.
class Stopwatch {
public:
    explicit Stopwatch(double& total) : total_(total), start_(now_seconds()) {}
    // Adding in the destructor counts early returns too, such as the one in Parse when no sentence
    // can be made.
    ~Stopwatch() { total_ += now_seconds() - start_; }

private:
    double& total_;
    double start_;
};

// The first field of each line of a WordNet index, with '_' as a blank; the
// licence lines at the top begin with blanks.
bool read_index(const std::string& path, std::unordered_set<std::string>& out) {
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == ' ')
            continue;
        // A line without a blank is taken whole, since find then gives npos. A line starting
        // "ice_cream n" yields "ice cream".
        std::string lemma = line.substr(0, line.find(' '));
        for (char& c : lemma)
            if (c == '_')
                c = ' ';
        out.insert(std::move(lemma));
    }
    return true;
}

// The parser reports through its own handler; the checker shows nothing.
void quiet(lg_errinfo*, void*) {}

}  // namespace

// Gives no sign of a missing file, so resources_get checks for both files first.
Speller::Speller(const std::string& path)
    : hunspell_(std::make_unique<Hunspell>((path + ".aff").c_str(), (path + ".dic").c_str())) {}

Speller::~Speller() = default;

bool Speller::Known(const std::string& word) const {
    Stopwatch watch(resource_times().speller);
    return hunspell_->spell(word);
}

std::vector<std::string> Speller::Suggest(const std::string& word) const {
    Stopwatch watch(resource_times().speller);
    return hunspell_->suggest(word);
}

LinkParser::LinkParser(const std::string& language) {
    lg_error_set_handler(quiet, nullptr);
    // Loading the dictionary may set the program's locale; the programs keep theirs.
    std::string locale = std::setlocale(LC_ALL, nullptr);
    dict_ = dictionary_create_lang(language.c_str());
    // Restored before the dictionary is tested, so a failed load keeps the locale too. The name
    // was copied into a string because a later setlocale may overwrite the buffer it returns.
    std::setlocale(LC_ALL, locale.c_str());
    if (!dict_)
        return;
    options_ = parse_options_create();
    parse_options_set_verbosity(options_, 0);
    // With no null links allowed, a linkage counts only if it takes in every word of the sentence.
    parse_options_set_max_null_count(options_, 0);
    parse_options_set_linkage_limit(options_, 1);
    parse_options_set_spell_guess(options_, 0);
    // Limits a parse to two seconds; Parse turns a timeout into kUnknown.
    parse_options_set_max_parse_time(options_, 2);
}

LinkParser::~LinkParser() {
    if (options_)
        parse_options_delete(options_);
    if (dict_)
        dictionary_delete(dict_);
}

// kUnlinked is given only when the parse ran to its end and found nothing. A failed split, an
// error, a timeout or exhausted memory gives kUnknown, so that a parse broken off is not taken for
// a grammar fault.
LinkParser::Result LinkParser::Parse(const std::string& sentence) const {
    Stopwatch watch(resource_times().parser);
    Sentence s = sentence_create(sentence.c_str(), dict_);
    if (!s)
        return kUnknown;
    Result result = kUnknown;
    // A complete linkage found counts, also one that post-processing would
    // refuse: those refusals fault many well-formed sentences.
    if (sentence_split(s, options_) == 0 && sentence_parse(s, options_) >= 0 &&
        !parse_options_timer_expired(options_) && !parse_options_resources_exhausted(options_))
        result = sentence_num_linkages_found(s) > 0 ? kLinked : kUnlinked;
    sentence_delete(s);
    return result;
}

int resources_get(const Catalogue& catalogue, Resources& out) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Speller>> spellers;
    static std::map<std::string, std::shared_ptr<const WordClasses>> wordSets;
    static std::map<std::string, std::shared_ptr<const LinkParser>> parsers;
    // Held during loading as well, so two callers cannot load the same data twice.
    std::lock_guard<std::mutex> lock(mutex);

    // A reference to the cache entry: a failed load leaves it null and the next call tries again.
    auto& speller = spellers[catalogue.speller];
    if (!speller) {
        if (!file_exists(catalogue.speller + ".aff") || !file_exists(catalogue.speller + ".dic"))
            return ST_GC_OPEN;
        speller = std::make_shared<Speller>(catalogue.speller);
    }
    std::string key;
    // The map is sorted by kind, so equal lists give equal keys, for example "adj=a\nnoun=n\n".
    for (const auto& [kind, path] : catalogue.wordLists)
        key += kind + '=' + path + '\n';
    auto& words = wordSets[key];
    if (!words) {
        auto sets = std::make_shared<WordClasses>();
        const std::pair<const char*, std::unordered_set<std::string>*> kinds[] = {
            {"noun", &sets->noun}, {"verb", &sets->verb}, {"adj", &sets->adj}, {"adv", &sets->adv}};
        for (const auto& [kind, set] : kinds) {
            auto it = catalogue.wordLists.find(kind);
            // A kind the catalogue does not name keeps an empty set; a named list that cannot be
            // read fails the call.
            if (it != catalogue.wordLists.end() && !read_index(it->second, *set))
                return ST_GC_OPEN;
        }
        // Entered in the cache only when all lists are read, so a half-filled set is not reused.
        words = sets;
    }
    std::shared_ptr<const LinkParser> parser;
    // An empty parser name is allowed and leaves the parser null.
    if (!catalogue.parser.empty()) {
        auto& cached = parsers[catalogue.parser];
        if (!cached) {
            auto made = std::make_shared<LinkParser>(catalogue.parser);
            if (!made->ready())
                return ST_GC_OPEN;
            cached = made;
        }
        parser = cached;
    }
    // Written last, so a failure leaves the caller's structure as it was; load_resources relies on
    // this.
    out = Resources{speller, words, parser};
    return ST_OK;
}

// Does not try the parser, so a language that cannot be loaded shows up only in resources_get.
int resources_present(const Catalogue& catalogue) {
    if (!file_exists(catalogue.speller + ".aff") || !file_exists(catalogue.speller + ".dic"))
        return ST_GC_OPEN;
    for (const auto& [kind, path] : catalogue.wordLists)
        if (!file_exists(path))
            return ST_GC_OPEN;
    return ST_OK;
}

ResourceTimes& resource_times() {
    static ResourceTimes times;
    return times;
}

}  // namespace gcheck
