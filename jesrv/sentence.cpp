#include "jesrv/sentence.h"

#include "platform/bytes.h"
#include "platform/status.h"

bool JeSentence::IsWord(int handle) const {
    return handle >= 0 && handle < static_cast<int>(units.size()) && units[handle].IsContent();
}

int JeSentence::WordAt(int side, int offset) const {
    for (int k = 0; k < static_cast<int>(units.size()); ++k) {
        if (!IsWord(k))
            continue;
        int start = side == 0 ? units[k].start : spans[k].first;
        int length = side == 0 ? units[k].length : spans[k].second;
        if (start >= 0 && offset >= start && offset < start + length)
            return k;
    }
    return -1;
}

int JeSentence::Link(int handle, std::array<unsigned char, JE_LINK_SIZE>& out) const {
    if (!IsWord(handle))
        return ST_BAD_ARG;
    out.fill(0);
    const JeUnit& w = units[handle];
    bool target = spans[handle].first >= 0;
    le_put16(out.data(), 1);
    le_put16(out.data() + 2, target ? 1 : 0);
    le_put16(out.data() + 4, static_cast<unsigned>(w.start));
    le_put16(out.data() + 6, static_cast<unsigned>(w.length));
    if (target) {
        le_put16(out.data() + 8, static_cast<unsigned>(spans[handle].first));
        le_put16(out.data() + 10, static_cast<unsigned>(spans[handle].second));
    }
    return ST_OK;
}

std::string JeSentence::SaveState() const {
    // "JE1;" then "start,length,choice;" for every word whose choice is not
    // its first equivalent. A sentence of 1024 bytes has at most 512 words
    // of at most 15 bytes here, so the state stays far under JE_STATE_MAX.
    // A sentence read after others ends with what they told it: "D", the
    // notice and person flags (0 or 1) and the topic's pronoun, then ";".
    std::string out = "JE1;";
    for (const auto& u : units)
        if (u.IsContent() && u.chosen != 0)
            out += std::to_string(u.start) + ',' + std::to_string(u.length) + ',' +
                   std::to_string(u.chosen) + ';';
    if (discourse.notice || !discourse.topic.empty())
        out += std::string("D") + (discourse.notice ? '1' : '0') +
               (discourse.topicPerson ? '1' : '0') + discourse.topic + ';';
    return out;
}
