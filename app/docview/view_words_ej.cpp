// CMorvView: ejdesk's change of an equivalent or a part of speech. The word
// class of the word under correspondence comes from the English engine's
// part-of-speech names; the candidates go through ejdesk's candidate list,
// whose extra entries lead to the other change, to the registration or to
// the release of a learned choice.
#include <algorithm>
#include <string>
#include <vector>

#include "app/docview/candidate_dlg_ej.h"
#include "app/docview/common.h"
#include "app/docview/morv_edit.h"
#include "app/docview/morv_view.h"
#include "app/docview/view_words.h"
#include "app/messages/messages.h"
#include "app/res/resource.h"
#include "app/settings/settings.h"
#include "app/trnsrv/transrv.h"
#include "platform/win/message_box.h"

namespace ej_words {

constexpr long kPosListRoom = 1024;    // the parts of speech of a word
constexpr long kWordListRoom = 10240;  // the equivalents of a word

// The English engine's part-of-speech names and the word class each gives;
// the first name in this order that begins the answer counts.
struct WordClassName {
    const char* name;
    int16_t wordClass;
};
constexpr WordClassName kWordClasses[] = {
    {"名詞", 0},   {"自動詞", 1},   {"他動詞", 1},     {"動詞(原形)", 1}, {"動詞", 1},
    {"動名詞", 1}, {"過去分詞", 1}, {"現在分詞", 1},   {"形容詞", 2},     {"副詞", 3},
    {"副詞句", 3}, {"前置詞句", 3}, {"従属接続詞", 4}, {"前置詞", 5},     {"単位", 6},
};

}  // namespace ej_words

std::string StripLearnedMarkEj(std::string answer) {
    const std::string mark = kLearnedMarkEj;
    if (answer.size() >= mark.size() &&
        answer.compare(answer.size() - mark.size(), mark.size(), mark) == 0)
        answer.resize(answer.size() - mark.size());
    return answer;
}

int16_t EnglishWordClass(const std::string& text) {
    const std::string answer = StripLearnedMarkEj(text);
    for (const ej_words::WordClassName& c : ej_words::kWordClasses)
        if (answer.rfind(c.name, 0) == 0)
            return c.wordClass;
    return -1;
}

void CMorvView::ChangeWordEj(bool partOfSpeech) {
    words.wordHandle = -1;
    highlightSentence = -1;
    OnWordCorrespond();
    uint32_t sentence;
    int position, side;
    pane_->GetCaretPos(&sentence, &position, &side);
    const bool shown = (pane_->GetSelectionFlags() & SELECT_HIGHLIGHT) != 0;
    if (!shown || words.wordHandle < 0 || (side != 0 && side != 1))
        return;
    if (partOfSpeech && words.posCount < 2) {
        MessageBeep(kBeep);
        ShowStatusMessage(IDS_NO_POS_CHANGE);
        return;
    }
    std::vector<char> list(size_t(partOfSpeech ? ej_words::kPosListRoom : ej_words::kWordListRoom));
    long length = long(list.size());
    const long count = partOfSpeech ? server_->GetHinShi(words.wordHandle, &length, list.data())
                                    : server_->GetWord(words.wordHandle, &length, list.data());
    if (count < 0) {
        ShowStatusOrWarning(count, partOfSpeech ? IDS_POS_FAILED : IDS_WORDS_FAILED, count);
        return;
    }
    // Only the strings that end inside the buffer count, whatever the
    // server said of their number or length.
    const std::vector<std::string> candidates =
        SplitServerList(list.data(), std::min(length, long(list.size())), count);
    if (candidates.empty()) {
        MessageBeep(kBeep);
        ShowStatusMessage(IDS_NO_CHANGE);
        return;
    }
    const bool learning = server_->CanLearn() != 0 && g_settings.LearningOn();
    CCandidateDlgEj dialog(this);
    dialog.title = pane_->GetSelectedText(side);
    dialog.candidates = candidates;
    dialog.font = pane_->GetFont();
    int x = 0, y = 0;
    if (pane_->GetCharPoint(sentence, 2 * position + 1, side, &x, &y) != 0)
        dialog.position = POINT{x, y + pane_->GetLineHeight(nullptr)};
    dialog.learn = learning ? 1 : 0;
    dialog.lookUp = [this](const std::string& text) { ShowRefDic(text); };
    dialog.flags = CandidateFlagsEj(partOfSpeech, words.posCount, words.posIndex, learning);
    if (dialog.DoModal() != IDOK)
        return;
    switch (dialog.extraCode) {
        case 0:
            TakeChoice(sentence, position, side, partOfSpeech, dialog.chosen, dialog.learn != 0);
            break;
        case CANDEJ_EQUIV_CHANGE:
            if (partOfSpeech)
                PostMessage(WM_COMMAND, ID_WORD_CHANGE, 0);
            break;
        case CANDEJ_POS_CHANGE_ENTRY:
            if (!partOfSpeech)
                PostMessage(WM_COMMAND, ID_WORD_CHANGE_HINSHI, 0);
            break;
        case CANDEJ_RELEASE:
            if (const long st = server_->DelLearn(dialog.title.c_str()); st < 0)
                ShowStatusOrWarning(st, IDS_RELEASE_FAILED, st);
            else
                ShowStatusMessage(IDS_LEARNING_RELEASED);
            break;
        case CANDEJ_REGISTER_ENTRY:
            if (!partOfSpeech)
                PostMessage(WM_COMMAND, ID_DICT_REGISTER, 0);
            break;
        default:
            break;
    }
}

uint16_t CandidateFlagsEj(bool partOfSpeech, int posCount, int wordClass, bool learning) {
    const uint16_t learn = learning ? CANDEJ_LEARN : 0;
    if (partOfSpeech)
        return uint16_t(CANDEJ_POS_LIST | learn);
    return uint16_t((posCount >= 2 ? CANDEJ_POS_CHANGE : 0) |
                    (wordClass >= 0 ? CANDEJ_REGISTER : 0) | learn);
}
