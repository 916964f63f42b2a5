/*
 * Searches the example dictionaries page by page and registers new user examples. SearchExamples
 * stores the total, the page count and the kind, then writes page 1; BuildNextPage writes one
 * further page per call. The records come from ReadNext, which takes no position, so pages have to
 * be built in order. Register gets its keys through the owner's ExtractKeys.
 */
#include <cstdio>

#include "dictools/search/exam_engine.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/message_box.h"

namespace {

constexpr std::size_t kKeyListMax = 1024;

// The keys of a search or key text: its key list, or the text as one key.
std::vector<std::string> keys_of(const std::string& text) {
    if (const auto keys = key_list_keys(text))
        return *keys;
    return text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text};
}

// Keys as NUL-terminated strings ended by an empty one, within `max` bytes.
std::string nul_list(const std::vector<std::string>& keys, std::size_t max) {
    std::string list;
    for (const std::string& k : keys) {
        // The 2 covers this key's NUL and the closing one: "ab" and "c" take 3 + 2 + 1 = 6 bytes.
        // The first key that does not fit ends the list, even if a later one would fit.
        if (list.size() + k.size() + 2 > max)
            break;
        list += k;
        list += '\0';
    }
    list += '\0';
    return list;
}

void warn(const char* text) {
    AfxMessageBox(text, MB_ICONEXCLAMATION);
}

}  // namespace

int ExamDicSet::SearchExamples(const std::string& keyText, int kind) {
    if (owner_.examState_ & (kind & 2 ? ES_USER_CLOSED : ES_SYSTEM_CLOSED))
        return -1;
    const std::vector<std::string> keys = keys_of(keyText);
    const std::string list = nul_list(keys, kKeyListMax);
    kind_ = kind;
    number_ = 0;
    // Without keys the user search is given null, while the combined search is not run and gets
    // -1, which selects the missing-key message below.
    if (kind & 2)
        total_ = pair.SearchUser(keys.empty() ? nullptr : list.c_str());
    else
        total_ = keys.empty() ? -1 : pair.SearchBoth(list.c_str());
    ResultList& out = owner_.examples;
    out.Reset();
    if (total_ < 1) {
        out.AddLine(-1, RK_HEADER,
                    kind & 2 ? "『例文ユーザ辞書』 (Total = 0, Page 0/0)"
                             : "『例文辞書』 (Total = 0, Page 0/0)");
        out.AddBlank();
        out.AddLine(-1, RK_NOTE,
                    total_ == 0 ? "【 該当する例文が見つかりません 】"
                                : "【 キーワードに検索キーがありません 】");
        out.AddBlank();
        out.MarkEnd();
        // Zeroed so that BuildNextPage refuses to add pages to this result.
        total_ = pages_ = built_ = 0;
        return 0;
    }
    const int size = out.pageSize() < 1 ? 40 : out.pageSize();
    pages_ = (total_ + size - 1) / size;
    built_ = 1;
    AddPage(1);
    // AddPage(1) has already added the mark for the start of page 2. These -1 marks stand for
    // pages not built yet; with 3 pages there are two, which AddPage replaces as it builds pages 2
    // and 3.
    for (int p = 2; p <= pages_; ++p)
        out.AddPageMark(-1);
    return 0;
}

int ExamDicSet::BuildNextPage() {
    if (total_ < 1 || pages_ < 1 || built_ >= pages_)
        return -1;
    AddPage(++built_);
    return 0;
}

int ExamDicSet::AddPage(int page) {
    ResultList& out = owner_.examples;
    const int size = out.pageSize() < 1 ? 40 : out.pageSize();
    char header[96];
    std::snprintf(header, sizeof header, "%s (Total = %d, Page %d/%d)",
                  kind_ & 2 ? "『例文ユーザ辞書』" : "『例文辞書』", total_, page, pages_);
    out.AddLine(-1, RK_HEADER, header);
    out.AddBlank();
    for (int i = 0; i < size; ++i) {
        const std::unique_ptr<CorpusRecord> rec = pair.ReadNext();
        if (!rec)
            break;
        // The number runs on across pages and marks the first line of an example; the lines around
        // it carry -1, which DeleteUserExample hands straight back.
        out.AddLine(number_++, kind_ & 2 ? RK_USER_EXAMPLE_JA : RK_EXAMPLE_JA, rec->japanese);
        out.AddBlank();
        out.AddLine(-1, RK_EXAMPLE_EN, rec->english);
        out.AddBlank();
        if (rec->hasNote) {
            out.AddLine(-1, RK_NOTE, "【 " + rec->note + " 】");
            out.AddBlank();
        }
    }
    out.AddLine(-1, RK_HEADER, page >= pages_ ? "《次頁はありません》" : "《次頁へ続く》");
    out.AddBlank();
    out.AddBlank();
    // Lines count from 1 here: after 50 lines the next page starts at 51.
    const auto next = static_cast<std::int32_t>(out.lines().size()) + 1;
    return page == 1 ? out.AddPageMark(next) : out.SetPageMark(page + 1, next);
}

int ExamDicSet::Register(const std::string& japanese, const std::string& english,
                         const std::string& note, const std::string& userKeys) {
    if (owner_.examState_ & (ES_USER_CLOSED | ES_SEGMENTATION_CLOSED)) {
        warn("例文辞書が開けません。");
        return -1;
    }
    std::string keyText = "/";
    char separator = '/';
    // A key list from the user keeps its own separator, and the extracted keys are joined with the
    // same one. A plain word is wrapped, so "abc" becomes "/abc/", and Japanese keys "x/y/" then
    // extend it to "/abc/x/y/".
    if (key_list_keys(userKeys)) {
        keyText = userKeys;
        separator = userKeys[0];
    } else if (!userKeys.empty()) {
        keyText = "/" + userKeys + "/";
    }
    std::string japaneseKeys;
    int r = owner_.ExtractKeys(1, japaneseKeys, japanese, separator);
    if (r < 0) {
        warn("原文からのキー抽出時にエラーがありました。\n登録に失敗しました。");
        return r;
    }
    keyText += japaneseKeys;
    // A list needs at least a separator, a key and a separator; the bare "/" left when no key was
    // found counts as none.
    const std::vector<std::string> first = keys_of(keyText.size() < 3 ? "" : keyText);

    std::string englishKeys;
    std::string second;
    r = owner_.ExtractKeys(3, englishKeys, english, separator);
    // English keys are optional, so this failure only warns, whereas a failure on the Japanese
    // text ends the registration.
    if (r < 0) {
        warn("訳文からのキー抽出時にエラーがありました。\n原文キーのみで登録します。");
    } else {
        if (r == 1)
            warn(
                "訳文からのキー抽出時に単語文字数が制限(256バイト)をオーバーしました。\n"
                "オーバーした分は切り捨てられます。");
        second = nul_list(keys_of(englishKeys), kKeyListMax);
    }
    if (first.empty()) {
        warn("和文キーがありません。\nどうしても登録したい場合はキーを指定して下さい。");
        return -1;
    }
    // The second list is null only after a failed extraction; an English text without keys passes
    // an empty list.
    r = pair.Register(japanese.c_str(), english.c_str(), note.c_str(),
                      nul_list(first, kKeyListMax).c_str(),
                      second.empty() ? nullptr : second.c_str());
    if (r < 0)
        warn("例文登録にエラーがありました。");
    return r;
}
