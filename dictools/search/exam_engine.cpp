/*
 * Routes a search to the example dictionaries, a collection file or the inherited dictionary
 * look-up. The member examState_ holds two things: the closed bits, set by Init and kept current
 * by OpenUserDic and CloseUserDic, and the kind of the last example or collection search. Whoever
 * changes one must mask so that the other survives.
 */
#include "dictools/search/exam_engine.h"

#include <cctype>
#include <cstring>
#include <utility>

#include "dictools/eseg/keyword_index.h"
#include "platform/fs/path.h"
#include "platform/status.h"
#include "platform/text/convert.h"

namespace {

constexpr int kSystemClosed = ES_SYSTEM_CLOSED, kUserClosed = ES_USER_CLOSED,
              kSegmentationClosed = ES_SEGMENTATION_CLOSED;
// The bits that outlive a new search and Term; the rest of examState_ is cleared with this mask.
constexpr int kAvailability = kSystemClosed | kUserClosed | kSegmentationClosed;
constexpr std::size_t kTextMax = 1023;
constexpr std::size_t kKeyBuffer = 8194;

std::string native_path(const std::string& path) {
    std::string native;
    path_resolve(path, native);
    return native;
}

}  // namespace

ExamSearchEngine::ExamSearchEngine() {
    // SearchExamples writes only the first page; later ones are built through this callback. It
    // may hold this because the base class forbids copying.
    examples.buildNextPage = [this] { return examDics.BuildNextPage(); };
}

ExamSearchEngine::~ExamSearchEngine() {
    // Term closes the published dictionaries but leaves the example pair open, so the pair is
    // closed separately.
    Term();
    examDics.pair.CloseSystem();
    examDics.pair.CloseUser();
}

int ExamSearchEngine::Init(const char* systemExamples, const char* userExamples,
                           const char* segmentation, const char* dicFolder) {
    int result = 0;
    if (!systemExamples || !userExamples) {
        examState_ |= kSystemClosed | kUserClosed;
        result = ST_EX_NO_PATH;
    } else if (!*systemExamples || !*userExamples) {
        examState_ |= kSystemClosed | kUserClosed;
        result = ST_EX_EMPTY_PATH;
    } else {
        // Each dictionary is marked by itself: the system examples are
        // searched even when the user's file cannot be opened.
        if (examDics.pair.OpenSystem(native_path(systemExamples)) < 0) {
            examState_ |= kSystemClosed;
            result = ST_EX_EXAMPLES_CLOSED;
        }
        if (examDics.pair.OpenUser(native_path(userExamples)) < 0) {
            examState_ |= kUserClosed;
            result = ST_EX_EXAMPLES_CLOSED;
        }
    }
    if (!segmentation || !*segmentation) {
        examState_ |= kSegmentationClosed;
        result = ST_EX_NO_SEGMENTATION_PATH;
    } else {
        const std::string base = native_path(segmentation);
        // The setting is a base name for two files: seg gives seg.skx and seg.skd.
        segmentation_ = SetSegmentationPaths((base + ".skx").c_str(), (base + ".skd").c_str()) == 1;
        if (!segmentation_) {
            examState_ |= kSegmentationClosed;
            result = ST_EX_SEGMENTATION;
        }
    }
    const int published = RefDicEngine::Init(dicFolder);
    // A failure of the published dictionaries hides an example-side status; examState_ still tells
    // which example parts are closed.
    return published != ST_OK ? published : result;
}

void ExamSearchEngine::Term() {
    RefDicEngine::Term();
    examState_ &= kAvailability;
}

int ExamSearchEngine::OpenUserDic(const std::string& path) {
    // The old dictionary is closed first, so after a failed open the user bit is set and searches
    // of it are refused.
    examDics.pair.CloseUser();
    const int r = examDics.pair.OpenUser(native_path(path));
    if (r < 0)
        examState_ |= kUserClosed;
    else
        examState_ &= ~kUserClosed;
    return r;
}

void ExamSearchEngine::CloseUserDic() {
    examDics.pair.CloseUser();
    examState_ |= kUserClosed;
}

int ExamSearchEngine::Search(int kind, const char* text) {
    if (!text)
        return -1;
    std::string t(text, text_fit(text, kTextMax));
    switch (kind & 0xF00) {
        case 0x100: {
            // With the user dictionary closed (0x20), kind 0x102 gives 0x122.
            examState_ = (examState_ & kAvailability) | (kind & 0xFFF);
            const bool userOnly = kind & 2;
            const char* closed =
                !(examState_ & kSystemClosed) ? nullptr : "【 例文システム辞書が開けません 】";
            // A user search depends on the user dictionary alone; the other kind is stopped here
            // only by a closed system dictionary.
            if (userOnly)
                closed = examState_ & kUserClosed ? "【 例文ユーザ辞書が開けません 】" : nullptr;
            if (closed) {
                examples.Reset();
                examples.AddLine(-1, RK_SECTION, closed);
                examples.AddBlank();
                examples.MarkEnd();
                return -1;
            }
            return examDics.SearchExamples(t, kind);
        }
        case 0x200:
            examState_ = (examState_ & kAvailability) | 0x200;
            return OpenCollection(t);
        default:
            break;
    }
    return LookUp(kind, std::move(t));
}

int ExamSearchEngine::ExtractKeys(int mode, std::string& out, const std::string& text,
                                  char separator) {
    if (mode < 1)
        return -1;
    std::vector<char> keys(kKeyBuffer);
    int count = 0, r;
    if (mode <= 2) {
        if (!segKeys)
            return ST_NOT_INITIALISED;
        r = segKeys(mode, text, &count, keys);
    } else {
        int length = static_cast<int>(keys.size());
        r = ExtractEnglishKeys(text.c_str(), &count, &length, keys.data(), 0);
    }
    if (r < 0)
        return r;
    if (count > 0) {
        // Mode 1 gives "a/b/" and the other modes "/a/b/", so Register can append a mode 1 result
        // to a list that already has its leading separator. Without keys, or after an error, out
        // keeps its old content.
        out.clear();
        if (mode != 1)
            out += separator;
        const char* k = keys.data();
        // The keys lie back to back, each with its NUL, which the + 1 steps over.
        for (int i = 0; i < count && k < keys.data() + keys.size(); ++i, k += std::strlen(k) + 1) {
            out += k;
            out += separator;
        }
    }
    return r;
}

int ExamSearchEngine::DeleteUserExample(int n) {
    if (examState_ & kUserClosed)
        return -1;
    if (n < 0)
        return n;
    const int r = examDics.pair.DeleteUserHit(static_cast<std::size_t>(n));
    // The empty text gives no keys, so the user dictionary is searched without one and the new
    // list numbers its examples from 0 again.
    if (r >= 0)
        examDics.SearchExamples("", ES_USER_EXAMPLES);
    return r;
}
