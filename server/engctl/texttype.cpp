// The text type of a document: the share of its sentences that are technical
// and the judgement against the program folder's threshold.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/stages/services.h"
#include "platform/fs/path.h"
#include "server/engctl/internal.h"

namespace {

// Whether the word from at on (up to a blank) names an option (-l, --time),
// a placeholder (<file>, FILE, NAME_MAX: four or more capitals or
// underscores and no lower-case letter, so that short acronyms do not count),
// a path (/etc, ~/.profile) or a manual page (ls(1)).
bool marks_software(const char* at) {
    const char* end = at;
    while (*end != '\0' && *end != ' ')
        ++end;
    const std::string word(at, end);
    const unsigned char second = word.size() > 1 ? static_cast<unsigned char>(word[1]) : 0;
    if (word[0] == '-' && (std::isalpha(second) || (second == '-' && word.size() > 2)))
        return true;
    if (word[0] == '<' && word.find('>') != std::string::npos)
        return true;
    if ((word[0] == '/' && (std::isalnum(second) || second == '.')) || word.rfind("~/", 0) == 0)
        return true;
    // A reference to a manual page: a name written solid with its section
    // number in brackets (ls(1), systemd.network(5), crontab(5p)).
    const std::size_t open = word.find('(');
    if (open != std::string::npos && open > 0 && open + 2 < word.size() &&
        std::isalnum(static_cast<unsigned char>(word[open - 1])) &&
        std::isdigit(static_cast<unsigned char>(word[open + 1])) &&
        word.find(')', open) != std::string::npos)
        return true;
    // Bytes of a double-byte character (whose second byte may be a capital)
    // make no placeholder.
    std::size_t capitals = 0;
    bool lower = false;
    for (char c : word) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
        capitals += std::isupper(static_cast<unsigned char>(c)) || c == '_' ? 1 : 0;
        lower = lower || std::islower(static_cast<unsigned char>(c));
    }
    return capitals >= 4 && !lower;
}

bool holds_software_marks(const char* text) {
    for (const char* p = text; *p != '\0'; ++p)
        if ((p == text || p[-1] == ' ' || p[-1] == '(') && *p != ' ' && marks_software(p))
            return true;
    return false;
}

// Whether the engine finds the sentence technical or it holds a mark of
// software.
bool technical_sentence(const char* sentence) {
    if (holds_software_marks(sentence))
        return true;
    unsigned char info[ENG_INFO_BYTES] = {};
    return eng_translate_text(sentence, ENG_KIND_PLAIN, 1, info) >= 0 && eng_state().technicalUnit;
}

}  // namespace

int eng_read_text_threshold(const std::string& path) {
    std::FILE* f = path_fopen(path, "rb");
    if (f == nullptr)
        return -1;
    int share = -1;
    char line[256];
    const char kKey[] = "technical-share ";
    while (share < 0 && std::fgets(line, sizeof line, f) != nullptr) {
        if (std::strncmp(line, kKey, sizeof kKey - 1) != 0)
            continue;
        char* end = nullptr;
        const long n = std::strtol(line + sizeof kKey - 1, &end, 10);
        if (end != line + sizeof kKey - 1 && n >= 0 && n <= 100)
            share = int(n);
    }
    std::fclose(f);
    return share;
}

int eng_technical_share(const char* const* sentences, int count) {
    if (!eng_control().loaded || sentences == nullptr)
        return -1;
    long long judged = 0, technical = 0;
    for (int i = 0; i < count; ++i) {
        if (sentences[i] == nullptr)
            continue;
        ++judged;
        technical += technical_sentence(sentences[i]) ? 1 : 0;
    }
    eng_forget_sentence();
    return judged == 0 ? -1 : int(technical * 100 / judged);
}

// The sentences are analysed only until the share is sure to reach the
// threshold or to miss it.
int eng_judge_text(const char* const* sentences, int count) {
    const long long threshold = eng_control().technicalShare;
    if (threshold < 0 || !eng_control().loaded || sentences == nullptr)
        return ENG_TEXT_GENERAL;
    long long all = 0;
    for (int i = 0; i < count; ++i)
        all += sentences[i] != nullptr ? 1 : 0;
    long long technical = 0, left = all;
    bool reached = false;
    for (int i = 0; i < count && all > 0; ++i) {
        if (sentences[i] == nullptr)
            continue;
        --left;
        technical += technical_sentence(sentences[i]) ? 1 : 0;
        reached = technical * 100 >= threshold * all;
        if (reached || (technical + left) * 100 < threshold * all)
            break;
    }
    eng_forget_sentence();
    return reached ? ENG_TEXT_TECHNICAL : ENG_TEXT_GENERAL;
}

int eng_text_type(int setting, const char* const* sentences, int count) {
    if (setting == ENG_TEXT_AUTOMATIC)
        return eng_judge_text(sentences, count);
    return setting == ENG_TEXT_TECHNICAL ? ENG_TEXT_TECHNICAL : ENG_TEXT_GENERAL;
}
