// Compiling the case frames of an entry text into case slots.
#include "dict/entry/codes.h"
#include "dict/entry/compiler.h"

namespace entry_detail {

// Walks the text frame by frame and gives s the range of slots its frames took, as a first index
// and a count. Text in < > before a frame is passed over and nothing of it is kept. An unclosed
// '<' or a failed frame ends the walk, but the frames counted so far are still stored in s. A full
// area returns at once and leaves both fields of s as they were.
void Compiler::parse_frames(const char* p, SenseRecord& s) {
    int firstCase = areas_->caseCount;
    int frames = 0;
    while (*p != '\0') {
        if (*p == '<') {
            const char* close = ent_find_char(p, '>');
            if (close == nullptr) {
                ent_report(2, p, "前置詞情報が< >で囲まれていません");
                break;
            }
            p = skip_blanks(close + 1);
            if (*p == '\0')
                break;
        }
        // Both numbers end up in byte fields of s, so they are tested before the casts below could
        // wrap them. The test sits inside the loop, so a text without frames does not raise full_
        // here.
        if (firstCase > kByteMax || frames >= kByteMax) {
            full_ = true;
            return;
        }
        Frame result = parse_frame(p);
        if (result == Frame::Full)
            return;
        // parse_frame claims its slot before it checks the syntax, so counting the failed frame
        // keeps s.caseCount equal to the number of slots taken since firstCase.
        ++frames;  // a failed frame still counts
        if (result == Frame::Failed)
            break;
    }
    s.firstCase = static_cast<uint8_t>(frames > 0 ? firstCase : 0);
    s.caseCount = static_cast<uint8_t>(frames);
}

// Parses one case frame at p into the next case slot and moves p to where
// the next frame starts.
Frame Compiler::parse_frame(const char*& p) {
    if (areas_->caseCount >= areas_->caseCapacity) {
        full_ = true;
        return Frame::Full;
    }
    CaseSlot& slot = areas_->cases[areas_->caseCount++];
    // Later steps OR bits into word, feature and form, so these have to start from the defaults
    // and not from what the slot held before.
    slot = CaseSlot{};
    slot.okurigana = CASE_NO_OKURIGANA;

    bool omittable = *p == '(';
    if (omittable)
        ++p;
    if (*p != '[') {
        ent_report(2, p, "ケース指定が [ ] で囲まれていません");
        return Frame::Failed;
    }
    ++p;
    // The label is one printable ASCII byte. NUL is outside the range too, so the increment below
    // cannot step past the end of the text.
    if (*p < 0x21 || *p > 0x7E) {
        ent_report(2, p, "ケースラベルが不正です");
        return Frame::Failed;
    }
    slot.label = static_cast<uint8_t>(*p++);
    // One byte index serves both lists of the slot: the words are parsed first and the features
    // after them.
    int first = areas_->listCount;
    if (first > kByteMax) {
        full_ = true;
        return Frame::Full;
    }
    slot.firstList = static_cast<uint8_t>(first);

    // Restriction words.
    int words = 0;
    if (*p == '(') {
        const char* next = read_field(p + 1, ')');
        if (next == nullptr) {
            ent_report(2, p, "制限語形が( )で囲まれていません");
            return Frame::Failed;
        }
        if (field_[0] == '\0')
            ent_report(1, p, "制限語が空です");
        int pool = areas_->poolUsed;
        words = parse_list(field_.data());
        if (words < 0)
            return Frame::Full;
        // The count shares slot.word with the option bits 16 to 128, so it has to fit the low four
        // bits: 3 words and the option x give 3 | 16 = 19. A list that is too long is taken back
        // out of the list area and the pool, while the slot itself stays taken.
        if (words > CASE_MAX_LIST) {
            areas_->listCount = first;
            areas_->poolUsed = pool;
            ent_report(2, p, "制限語が多すぎます");
            return Frame::Failed;
        }
        slot.word = static_cast<uint8_t>(words);
        p = next;
    }

    // Category, inferred from the label when not given.
    if (is_ascii_alnum(*p)) {
        slot.category = static_cast<uint8_t>(*p++);
    } else {
        // Restriction words silence this report. A label without a default category is reported
        // below but, unlike the other level 2 reports of this method, does not fail the frame.
        if (words == 0)
            ent_report(1, p, "ケースカテゴリが省略されています");
        switch (slot.label) {
            case 'S':
            case 'O':
            case 'P':
                slot.category = 'N';
                break;
            case 'C':
                slot.category = 'A';
                break;
            case 'V':
                slot.category = 'V';
                break;
            case 'D':
                slot.category = 'D';
                break;
            default:
                ent_report(2, p, "ケースカテゴリを推定できませんでした");
                break;
        }
    }

    // Restriction features.
    if (*p == '<') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-')
            slot.form = *q++ == '+' ? CASE_FORM_PLUS : CASE_FORM_MINUS;
        const char* next = read_field(q, '>');
        if (next == nullptr) {
            ent_report(2, p, "制限素性が< >で囲まれていません");
            return Frame::Failed;
        }
        if (field_[0] == '\0')
            ent_report(1, p, "制限素性が空です");
        // Taken after the words were added, so undoing a feature list that is too long leaves the
        // words in place.
        int before = areas_->listCount;
        int pool = areas_->poolUsed;
        int features = parse_list(field_.data());
        if (features < 0)
            return Frame::Full;
        if (features > CASE_MAX_LIST) {
            areas_->listCount = before;
            areas_->poolUsed = pool;
            ent_report(2, p, "制限素性が多すぎます");
            return Frame::Failed;
        }
        slot.feature = static_cast<uint8_t>(features);
        p = next;
    }

    // Options up to ']'.
    if (*p == ':') {
        // Steps by whole characters, because the second byte of a double-byte character may equal
        // ']' and would otherwise end the options early.
        for (++p; *p != '\0' && *p != ']'; p += text_char_bytes(p)) {
            switch (*p) {
                case 'x':
                    slot.word |= 16;
                    break;
                case '?':
                    slot.word |= 32;
                    break;
                case '!':
                    slot.word |= 64;
                    break;
                case '%':
                    slot.word |= 128;
                    break;
                case '-':
                    slot.feature |= 16;
                    break;
                case '=':
                    slot.feature |= 32;
                    break;
                case '+':
                    slot.feature |= 64;
                    break;
                case '$':
                    slot.feature |= 128;
                    break;
                default:
                    ent_report(1, p, "制限情報の指定が間違っています");
                    break;
            }
        }
    }
    if (*p != ']') {
        ent_report(2, p, "ケース指定が [ ] で囲まれていません");
        return Frame::Failed;
    }
    p = skip_blanks(p + 1);

    // Okurigana in braces, optionally after a conjugation-form letter.
    const char* brace = nullptr;
    int form = -1;
    if (*p == '{') {
        brace = p;
    } else if (*p != '\0' && !text_is_lead(*p) && p[1] == '{') {
        brace = p + 1;
        form = rec_conj_form_of_letter(static_cast<unsigned char>(*p));
    }
    if (brace != nullptr) {
        const char* next = read_field(brace + 1, '}');
        if (next == nullptr) {
            ent_report(2, brace, "送りの記述が{ }で囲まれていません");
            return Frame::Failed;
        }
        if (form >= 0) {
            // Replaces the value that a leading '+' or '-' in the features may have put here.
            slot.form = static_cast<uint8_t>(form);
            const ConjFormRow& row = REC_CONJ_FORMS[form];
            if (std::strncmp(field_.c_str(), row.ending, row.checkLength) != 0)
                ent_report(1, brace, "送りが正しくない可能性があります");
        }
        // Either character suggests that the '}' found belongs to a later frame. The text is
        // stored all the same.
        if (ent_find_char(field_.c_str(), ']') != nullptr ||
            ent_find_char(field_.c_str(), '>') != nullptr)
            ent_report(1, brace, "送りが } で閉じられる前に > ] が使われています");
        // The limit is one below CASE_NO_OKURIGANA, so that a stored offset cannot be mistaken for
        // that marker.
        int at = pool_add(field_.c_str(), CASE_NO_OKURIGANA - 1);
        if (at < 0)
            return Frame::Full;
        slot.okurigana = static_cast<uint16_t>(at);
        p = next;
    }

    // The closing parenthesis is expected behind the okurigana, not directly behind ']'. The bit
    // is added last because a form letter assigns slot.form as a whole and would wipe it.
    if (omittable) {
        if (*p != ')') {
            ent_report(2, p, "ケース指定の省略が ( ) で囲まれていません");
            return Frame::Failed;
        }
        ++p;
        slot.form |= CASE_OMITTABLE;
    }
    p = skip_blanks(p);
    return Frame::Done;
}

}  // namespace entry_detail
