// ZEdit: the exports (text, HTML, parallel text) and the whole text of a
// side. Text files are written with CR LF line ends; each is saved beside
// its target and renamed over it, so a failed export keeps the old file.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/htmltags/htmltags.h"
#include "editor/workfile/strbuf.h"
#include "editor/workfile/workfile.h"
#include "editor/zedit/zedit.h"
#include "editor/zedit/zedit_strings.h"
#include "platform/fs/path.h"
#include "platform/fs/safe_save.h"
#include "platform/mfc/notice.h"
#include "platform/status.h"
#include "platform/win/input.h"

namespace {

constexpr int kWriteError = -4;

// Text-mode output: every LF becomes CR LF.
std::string with_crlf(const std::string& text) {
    std::string out;
    // Reserves room for one line end in 16 bytes: 1600 bytes get 1700. The input must use bare LF,
    // since an existing CR LF would come out as CR CR LF.
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Saves `content` at the programs' path; 0, or a negative status.
int save_file(const char* path, const std::string& content) {
    // A missing path counts as a file that cannot be opened, so callers choose the same message
    // for both.
    if (path == nullptr)
        return ST_FILE_OPEN;
    std::string native;
    path_resolve(path, native);
    return safe_save(native, [&](std::FILE* f) {
        return std::fwrite(content.data(), 1, content.size(), f) == content.size() ? ST_OK
                                                                                   : kWriteError;
    });
}

std::string gap_text(WorkFile* wf, int number, bool* exists) {
    StrBuf text;
    strbuf_init(&text);
    // A result of 2 means a gap with text, while any positive result means that the gap exists.
    // ExportText needs just the existence, ExportHtml the text. The bytes are copied out before
    // the buffer is freed.
    int found = wrk_get_gap(wf, number, &text);
    *exists = found > 0;
    std::string out = found == 2 && text.data != nullptr ? std::string(text.data, text.length) : "";
    strbuf_free(&text);
    return out;
}

bool single_byte_word(unsigned char c) {
    return c > ' ' && c < 0x80;
}

// Removes the markers "\[" and "\]" that keep a character reference whole.
std::string without_markers(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // A Shift-JIS lead byte is copied together with its trail byte, because a trail byte can
        // be 0x5C, the code of the backslash. Tested alone, it could be taken for the start of a
        // marker and half a character would be lost.
        if (c >= 0x81 && (c <= 0x9F || (c >= 0xE0 && c <= 0xFC)) && i + 1 < s.size())
            out.append(s, i++, 2);
        else if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '[' || s[i + 1] == ']'))
            ++i;
        else
            out += s[i];
    }
    return out;
}

}  // namespace

// Turns LF into CR LF, saves, and reports the outcome to the person, so callers just pass the
// status on. Failures to open get a warning of their own, apart from failures to write.
int ZEdit::SaveExportedText(const char* path, const std::string& text) {
    int status = save_file(path, with_crlf(text));
    if (status < 0) {
        MessageBeep(0);
        Notify(notice_, Notice::Status, IDS_TEXT_FAILED);
        Notify(
            notice_, Notice::Warning,
            status == ST_FILE_OPEN || status == ST_TEMP_OPEN ? IDS_OPEN_FAILED : IDS_TEXT_FAILED);
        return status;
    }
    Notify(notice_, Notice::Status, IDS_TEXT_SAVED);
    return 0;
}

// Joins the sentences of a paragraph into running text and starts a new paragraph where the gap
// number changes. A document that came from HTML is handed to ExportHtml, which exports all of it
// and takes no range.
int ZEdit::ExportText(const char* path, int side, uint32_t first, uint32_t last) {
    if (!model_)
        return -1;
    if (htmlOrigin_ != 0)
        return ExportHtml(path, side);
    uint32_t count = model_->GetCount();
    // Sentences count from 1, and a last number beyond the document is cut to the count. When
    // nothing is left between the two, the file holds a single line end.
    first = std::max<uint32_t>(first, 1);
    last = std::min(last, count);
    std::string out;
    char text[SB_WORK_MAX + 1];
    int16_t previousGap = -1;
    std::string previous;
    for (uint32_t k = first; k <= last; ++k) {
        int16_t gap = -1;
        bool newParagraph = false;
        if (workFile_ != nullptr &&
            model_->ReadWorkRecord(k, &gap, nullptr, 0, nullptr, nullptr, 0, nullptr) >= 0) {
            bool exists = false;
            // Sentences of one paragraph share a gap number. A change to another existing gap
            // writes a blank line, and a sentence without a gap (-1) continues the running text.
            if (gap != previousGap && gap >= 0) {
                gap_text(workFile_, gap, &exists);
                if (exists) {
                    out += "\n\n";
                    newParagraph = true;
                }
            }
            previousGap = gap;
        }
        GetSentenceText(k, text, sizeof text, side, 0);
        uint16_t flags = model_->GetInfo(k);
        // Two sentences of one paragraph keep a blank between their words.
        if (!newParagraph && !previous.empty() && text[0] != 0 &&
            single_byte_word(static_cast<unsigned char>(previous.back())) &&
            single_byte_word(static_cast<unsigned char>(text[0])) && (flags & 0x60) == 0)
            out += ' ';
        // Headings are set off by blank lines on both sides; list items get a tab, a star and a
        // line of their own.
        if ((flags & SI_HEADING) != 0)
            out += std::string("\n\n") + text + "\n\n";
        else if ((flags & SI_LIST_ITEM) != 0)
            out += std::string("\t* ") + text + "\n";
        else
            out += text;
        // Holds the text that the next sentence may need a blank after: "Hello." followed by
        // "World" gives "Hello. World". It is emptied after a sentence with a bit of 0x60, which
        // has ended its own line.
        previous = (flags & 0x60) != 0 ? std::string() : std::string(text);
    }
    out += "\n";
    return SaveExportedText(path, out);
}

// For a document from HTML the page is put together again: the text before the first sentence, the
// gap texts between sentences and the tail are written around the sentences of the chosen side.
// Other documents get simple tags made here.
int ZEdit::ExportHtml(const char* path, int side) {
    if (!model_)
        return -1;
    std::string out;
    bool exists = false;
    if (htmlOrigin_ != 0 && workFile_ != nullptr) {
        StrBuf first;
        strbuf_init(&first);
        if (wrk_get_first_gap(workFile_, &first) == 2 && first.data != nullptr)
            out.append(first.data, first.length);
        strbuf_free(&first);
    }
    int16_t previousGap = -1;
    bool started = false;
    char text[SB_WORK_MAX + 1];
    for (uint32_t k = 1; k <= model_->GetCount(); ++k) {
        int16_t gap = -1;
        if (workFile_ == nullptr ||
            model_->ReadWorkRecord(k, &gap, nullptr, 0, nullptr, nullptr, 0, nullptr) < 0)
            break;
        // The gap text belongs before the first sentence that carries its number; sentences that
        // follow with the same number must not repeat it.
        if ((gap != previousGap || !started) && gap >= 0) {
            std::string between = gap_text(workFile_, gap, &exists);
            if (htmlOrigin_ != 0)
                out += between;
            else if (between.empty())
                out += "\n<P>\n";
        }
        started = true;
        previousGap = gap;
        GetSentenceText(k, text, sizeof text, side, 1);
        // Text from HTML still holds its character references, so escaping it would turn "&amp;"
        // into "&amp;amp;". Plain text must be escaped, or a "<" in it would begin a tag.
        std::string sentence = htmlOrigin_ != 0 ? without_markers(text) : html_escaped(text, false);
        SentenceInfo* info = model_->infoTable->Get(k);
        if (htmlOrigin_ == 0 && info != nullptr && (info->type & 0xF) == 1)
            out += "\n<h4>" + sentence + "</h4>\n";
        else
            out += sentence + "\n";
    }
    // The counterpart of the first gap: the markup behind the last sentence, which ImportSplit
    // stored with wrk_add_tail_gap.
    if (htmlOrigin_ != 0 && workFile_ != nullptr) {
        StrBuf tail;
        strbuf_init(&tail);
        if (wrk_get_tail_gap(workFile_, &tail) == 2 && tail.data != nullptr)
            out.append(tail.data, tail.length);
        strbuf_free(&tail);
    }
    int status = save_file(path, with_crlf(out));
    if (status < 0) {
        MessageBeep(0);
        Notify(notice_, Notice::Status, IDS_HTML_FAILED);
        Notify(notice_, Notice::Warning, IDS_HTML_FAILED);
        return status;
    }
    Notify(notice_, Notice::Status, IDS_HTML_SAVED);
    return 0;
}

// Writes three lines for each sentence: "--", the source and the translation. ImportParallelText
// knows this form by the "-" that begins the first line and finds each block by its "--".
int ZEdit::ExportParallelText(const char* path, uint32_t first, uint32_t last) {
    if (!model_)
        return -1;
    first = std::max<uint32_t>(first, 1);
    last = std::min(last, model_->GetCount());
    std::string out;
    char source[SB_WORK_MAX + 1], translation[SB_WORK_MAX + 1];
    for (uint32_t k = first; k <= last; ++k) {
        GetSentenceText(k, source, sizeof source, 0, 0);
        GetSentenceText(k, translation, sizeof translation, 1, 0);
        out += std::string("--\n") + source + "\n" + translation + "\n";
    }
    int status = save_file(path, with_crlf(out));
    if (status < 0) {
        MessageBeep(0);
        Notify(notice_, Notice::Status, IDS_PARALLEL_FAILED);
        Notify(notice_, Notice::Warning, IDS_PARALLEL_FAILED);
        return status;
    }
    Notify(notice_, Notice::Status, IDS_PARALLEL_SAVED);
    return 0;
}

int ZEdit::WriteTranslationFile(const char*, uint32_t, uint32_t) {
    NotifyText(notice_, Notice::Info, "上のクラスで記述してください m(_ _)m");
    return 0;
}

// Works in two ways: with a positive size it fills the buffer, otherwise buffer is the path of a
// file to write. Both return the number of bytes without a closing null, or -1. An empty document
// returns 0 before buffer or file is touched.
int ZEdit::GetText(int size, char* buffer, int side) {
    if (!model_ || model_->GetCount() == 0 || IsEmpty())
        return buffer == nullptr && size > 0 ? -1 : 0;
    if (size > 0) {
        if (buffer == nullptr)
            return -1;
        int used = 0;
        char text[SB_WORK_MAX + 1];
        for (uint32_t k = 1; k <= model_->GetCount(); ++k) {
            int n = GetSentenceText(k, text, sizeof text, side, 0);
            // A sentence goes in whole or not at all, with one byte kept for the null. With size
            // 10 and sentences of 3 and 4 bytes, 3 + 2 + 4 = 9 bytes are used and the last line
            // end is left out.
            if (n < 0 || used + n >= size)
                break;
            std::memcpy(buffer + used, text, static_cast<size_t>(n));
            used += n;
            if (used + 2 >= size)
                break;
            buffer[used++] = '\r';
            buffer[used++] = '\n';
        }
        buffer[used] = 0;
        return used;
    }
    std::string out;
    char text[SB_WORK_MAX + 1];
    for (uint32_t k = 1; k <= model_->GetCount(); ++k) {
        GetSentenceText(k, text, sizeof text, side, 0);
        out += text;
        out += "\r\n";
    }
    // Goes to save_file directly, because these lines already end in CR LF and with_crlf would
    // double the CR.
    int status = save_file(buffer, out);
    if (status < 0) {
        Notify(
            notice_, Notice::Warning,
            status == ST_FILE_OPEN || status == ST_TEMP_OPEN ? IDS_OPEN_FAILED : IDS_TEXT_FAILED);
        return -1;
    }
    return static_cast<int>(out.size());
}

int ZEdit::GetTextLength(int side) {
    if (!model_ || model_->GetCount() == 0 || IsEmpty())
        return 0;
    // The 1 is for the closing null, and 2 for each CR LF, which is the room GetText needs for
    // everything: sentences of 3 and 4 bytes give 1 + 5 + 6 = 12. An empty document gives 0,
    // without the null.
    int total = 1;
    for (uint32_t k = 1; k <= model_->GetCount(); ++k)
        total += model_->GetByteLength(k, 0, side) + 2;
    return total;
}
