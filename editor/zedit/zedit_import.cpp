// ZEdit: the imports. Each reads its input whole (a memory text or a file),
// tests it as text, then adds sentences after the insertion point under one
// undo record of a paste.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "editor/htmlread/htmlread.h"
#include "editor/phrase/phrase_table.h"
#include "editor/sepa/sepaword.h"
#include "editor/sjis/sjis.h"
#include "editor/textimport/textimport.h"
#include "editor/workfile/workfile.h"
#include "editor/zedit/zedit.h"
#include "editor/zedit/zedit_strings.h"
#include "platform/fs/path.h"
#include "platform/mfc/notice.h"
#include "platform/text/convert.h"
#include "platform/win/input.h"

namespace {

// The number of bytes of a file that are tested as text and fed to the splitter at a time.
constexpr int kTestPiece = 4000;
// The largest document file read; far beyond what a document of the most
// sentences an editor holds can be.
constexpr off_t kMaxDocument = off_t{64} << 20;
constexpr int kNotText = -2;  // a piece of the file is not text
// The same for a text in memory, which was already tested as a whole.
constexpr int kMemoryPiece = 32000;
// Room for one unit from the sentence reader with its closing null.
constexpr int kUnitRoom = 1025;
constexpr int kLineRoom = 1024;  // a line keeps at most 1023 bytes

// A line cut at a character boundary to fit `room` - 1 bytes.
std::string cut_line(std::string line) {
    // Lines of up to 1023 bytes pass unchanged. In a longer one, a double-byte character that
    // would start after 1022 bytes needs 1024, so the cut falls at 1022 and no half character is
    // left.
    if (line.size() < static_cast<size_t>(kLineRoom))
        return line;
    size_t at = 0;
    while (at < line.size()) {
        size_t step = text_is_lead(static_cast<unsigned char>(line[at])) ? 2 : 1;
        if (at + step > static_cast<size_t>(kLineRoom - 1))
            break;
        at += step;
    }
    line.resize(at);
    return line;
}

// Whether a text holds markup: a "<" followed later by ">".
bool has_markup(const std::string& s) {
    bool open = false;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // A lead byte takes the next byte with it, so the second half of a character is not tested
        // alone. The order counts as well: "a > b < c" holds no markup.
        if (text_is_lead(c)) {
            ++i;
            continue;
        }
        if (c == '<')
            open = true;
        else if (c == '>' && open)
            return true;
    }
    return false;
}

// Reads a document file whole: 0, or -1 when it cannot be read, is larger
// than kMaxDocument bytes or is not a regular file (a folder, a device such
// as /dev/zero, a FIFO that would wait for a writer).
int read_document(const std::string& native, std::string* out) {
    // O_NONBLOCK keeps the call from waiting on a FIFO. The type and size are then taken from the
    // open descriptor, so what is tested is the very file that is read.
    const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat st {};
    int result = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? 0 : -1;
    if (result == 0 && st.st_size > kMaxDocument)
        result = -1;
    out->clear();
    char buf[65536];
    while (result == 0) {
        const ssize_t n = read(fd, buf, sizeof buf);
        // A read broken off by a signal has not failed and is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            result = n < 0 ? -1 : 0;
            break;
        }
        if (out->size() + static_cast<size_t>(n) > static_cast<size_t>(kMaxDocument))
            result = -1;  // it grew while being read
        else
            out->append(buf, static_cast<size_t>(n));
    }
    close(fd);
    // Swapping with an empty string gives the memory back, which clear() need not do after a large
    // file.
    if (result != 0)
        std::string().swap(*out);
    return result;
}

}  // namespace

// Splits at LF and removes all CRs, so a CR alone does not end a line. "a\r\n\r\nb" gives "a", ""
// and "b" with lastTerminated false. A final LF adds no empty line, and an empty text gives no
// lines.
std::vector<std::string> import_lines(const std::string& text, bool* lastTerminated) {
    std::vector<std::string> lines;
    size_t at = 0;
    bool terminated = false;
    while (at < text.size()) {
        size_t lf = text.find('\n', at);
        std::string line = text.substr(at, lf == std::string::npos ? std::string::npos : lf - at);
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        lines.push_back(cut_line(std::move(line)));
        terminated = lf != std::string::npos;
        at = lf == std::string::npos ? text.size() : lf + 1;
    }
    if (lastTerminated != nullptr)
        *lastTerminated = terminated;
    return lines;
}

// Brings the input into one string and returns 0, or tells the person what is wrong and returns
// -1. The imports call it before BeginImport, so a refused input leaves the document untouched.
int ZEdit::ReadImportInput(int length, const char* textOrPath, ImportKind kind, std::string* out) {
    // A positive length means a text in memory; 0 or less makes textOrPath a path, which is how
    // ImportHtml and ImportTemplate use it.
    bool memory = length > 0;
    UINT openFailed = kind == ImportKind::kText ? IDS_READ_ERROR : IDS_OPEN_FAILED;
    UINT empty = kind == ImportKind::kParallel || kind == ImportKind::kText ? IDS_NOTHING_READ
                                                                            : IDS_OPEN_FAILED;
    UINT notText = kind == ImportKind::kLines && !memory ? IDS_NOTHING_READ : IDS_NOT_TEXT;
    auto fail = [this](UINT id) {
        MessageBeep(0);
        Notify(notice_, Notice::Warning, id);
        return -1;
    };
    if (textOrPath == nullptr)
        return fail(openFailed);
    if (memory) {
        out->assign(textOrPath, static_cast<size_t>(length));
    } else {
        std::string native;
        path_resolve(textOrPath, native);
        if (read_document(native, out) != 0)
            return fail(openFailed);
        if (out->empty())
            return fail(empty);
    }
    // The first piece must look like text (a memory text as a whole); the
    // text imports test each further piece of a file as they read it.
    size_t n = memory ? out->size() : std::min<size_t>(kTestPiece, out->size());
    if (!looks_like_text(out->data(), static_cast<int>(n)))
        return fail(notText);
    return 0;
}

// Settles where the sentences go, then shows the wait cursor and locks redrawing. EndImport undoes
// both, so each import must reach it once this has run.
uint32_t ZEdit::BeginImport(uint32_t after, ImportState* state) {
    layout_->ClearHighlight();
    layout_->ClearSelection();
    model_->ClearEditState(0);
    state->record = SelectionRecord{SEL_WHOLE, 0, 0, 1, 0, 0, 1, 0};
    after = std::min(after, model_->GetCount());
    if (after > 0) {
        // A sentence blank on both sides gives way to the imported ones. If 3 is blank it is
        // deleted and the insertion point becomes 2, so the first new sentence is 3 again. The
        // kind bit notes the removal in the paste record.
        if (model_->GetLength(after, 0) == 0 && model_->GetLength(after, 1) == 0) {
            model_->DeleteSentence(after, 0);
            state->record.kind |= SEL_PLACEHOLDER;
            --after;
        }
    } else {
        // An import at the very beginning drops the mark of an HTML document; ImportSplit sets it
        // again for a page. If one blank sentence was all there was, SEL_NO_UNDO makes EndImport
        // clear the edit state instead of recording a paste.
        htmlOrigin_ = 0;
        if (IsEmpty() && model_->GetCount() == 1) {
            model_->DeleteSentence(1, 0);
            state->record.kind |= SEL_NO_UNDO;
        }
    }
    WaitCursor(1);
    LockRedraw();
    state->after = after;
    state->added = 0;
    return after;
}

// Asked before each sentence is added. At the limit the person is told and the import stops, but
// the sentences added so far stay.
bool ZEdit::ImportRoom(const ImportState& state) {
    if (model_->GetCount() < kMaxImportSentences)
        return true;
    bool small = (style_ & TM_MODE_MASK) == TM_MODE_PAIRS_SMALL;
    UINT id = state.memory ? (small ? IDS_LIMIT_MEMORY_SMALL : IDS_LIMIT_MEMORY)
                           : (small ? IDS_LIMIT_FILE_SMALL : IDS_LIMIT_FILE);
    Notify(notice_, Notice::Warning, id);
    return false;
}

int ZEdit::AddImported(ImportState& state, const char* source, const char* translation,
                       uint16_t type, uint16_t flags, int16_t gap) {
    SentenceBuffer first(SB_WORK_MAX, model_->bufferFlags);
    SentenceBuffer second(SB_WORK_MAX, model_->bufferFlags);
    first.SetString(source);
    second.SetString(translation);
    SentenceInfoRecord info{type, flags};
    // Inserting behind those already added keeps the order of the input: with after 4 and 2 added,
    // the pair goes in after 6 and becomes 7, the number SetInfoBits needs.
    int result = model_->InsertPair(state.after + state.added, first, second, &info, gap, 0);
    if (result < 0)
        return result;
    // The information table keeps the lock bit only through its flags.
    model_->SetInfoBits(state.after + state.added + 1, flags & SI_STATE_BITS);
    ++state.added;
    return 0;
}

// Closes what BeginImport opened and returns the number of sentences added, also after an import
// that broke off halfway.
int ZEdit::EndImport(ImportState& state) {
    uint32_t first = state.after + 1;
    bool replaced = (state.record.kind & SEL_NO_UNDO) != 0;
    // BeginImport may have deleted the one sentence there was. If nothing was added, a blank one
    // is put in so that the caret has a sentence to stand in.
    if (model_->GetCount() == 0)
        model_->InsertSentence(0, SentenceBuffer(0, model_->bufferFlags), 0, nullptr, -1, 0, 0);
    if (state.added > 0 && !replaced) {
        SetModified(first);
        state.record.firstSentence = first;
        state.record.lastSentence = state.after + state.added;
        model_->RecordPaste(state.record);
    } else {
        model_->ClearEditState(0);
    }
    layout_->ResetState();
    // With nothing added at the end of the document, first lies one past the last sentence: after
    // 5 of 5 it is 6 and is cut back to 5.
    layout_->SetCaret(std::min(first, model_->GetCount()), 1, 0);
    WaitCursor(0);
    // The line table is rebuilt while redrawing is still locked, so the old rows are not painted
    // against the new sentences.
    layout_->ClearLineTable();
    layout_->FillRows(std::min(first, model_->GetCount()), 1);
    UnlockRedraw();
    if (state.added > 0)
        Notify(notice_, Notice::Status, IDS_READ_COUNT, static_cast<long>(state.added));
    else
        Notify(notice_, Notice::Status, IDS_NOTHING_READ);
    return state.added;
}

// Takes one block from the reader: stores the gap before it, forms its text into units and adds
// each as a sentence. Returns 0 when the block is done, 1 when the document is full and -1 on an
// error.
int ZEdit::AddSplitText(ImportState& state, SentenceReader* reader, bool html) {
    int16_t gap = 0;
    if (workFile_ != nullptr) {
        // The first gap with text stands before the first sentence and no
        // sentence carries it (-1).
        gap = static_cast<int16_t>(wrk_add_gap(workFile_, &reader->gapText));
        if (gap < 0 && workFile_->lastError != 0)
            return -1;
    }
    // The gap is stored now; left in the buffer, it would be counted again with the next block.
    strbuf_clear(&reader->gapText);
    int length = reader->lines.length;
    // The separator's work area is three times the text, so it never drops
    // units for want of room.
    std::vector<char> work(static_cast<size_t>(std::max(3 * length + 1, 0x10000)), 0);
    if (length > 0)
        std::memcpy(work.data(), reader->lines.data, static_cast<size_t>(length));
    if (quoteStrip_ != 0 && !quoteMarks_.empty()) {
        std::vector<char> stripped(static_cast<size_t>(length) + 1, 0);
        // The stripped text may be shorter, so the work area is zeroed before it is copied back
        // and no old tail remains behind it. A result of 0 or less leaves the text as it was.
        int n = strip_repeated_marks(work.data(), stripped.data(), quoteMarks_.c_str());
        if (n > 0) {
            std::fill(work.begin(), work.end(), 0);
            std::memcpy(work.data(), stripped.data(), static_cast<size_t>(n));
        }
    }
    int unitsLength = 0;
    if (sepaword_format(work.data(), static_cast<int>(work.size()), &unitsLength) != 0)
        return -1;
    strbuf_clear(&reader->lines);
    // The length counts one byte beyond the units, which is left off when they replace the
    // reader's lines.
    if (unitsLength > 1)
        strbuf_append(&reader->lines, work.data(), unitsLength - 1);
    // The reader's lines have new contents, so reading must start again from their beginning.
    reader->cursor = 0;
    reader->state = 0;
    char unit[kUnitRoom];
    SentenceKind kind{};
    bool small = (style_ & TM_MODE_MASK) == TM_MODE_PAIRS_SMALL;
    while (sentreader_next(reader, unit, sizeof unit, &kind) == 1) {
        size_t n = std::strlen(unit);
        if (n > 0 && unit[n - 1] == '\n')
            unit[n - 1] = 0;
        if (!ImportRoom(state))
            return 1;
        // In the small pairs mode the type is dropped and no unit counts as kept, so none is
        // locked here with its source as translation.
        uint16_t type = small ? 0 : kind.type;
        uint16_t flags = kind.flags;
        bool kept = !small && (kind.type & 0xF) == SI_TYPE_KEPT;
        std::string translation;
        std::string source = unit;
        // Units of a page have their tags lifted out by the phrase table. Without a phrase table
        // they are added like plain text, tags included.
        if (html && phrases_) {
            int result = AddHtmlUnit(state, source, kept, gap, type, flags);
            if (result != 0)
                return result;
            continue;
        }
        // A unit to be kept as it stands gets its own text as translation and is locked.
        if (kept) {
            translation = source;
            flags |= SI_LOCK;
            type = 0;
        }
        if (AddImported(state, source.c_str(), translation.c_str(), type, flags, gap) < 0)
            return -1;
    }
    return 0;
}

int ZEdit::ImportText(int length, const char* textOrPath, uint32_t after, int flags) {
    (void)flags;
    return ImportSplit(length, textOrPath, after, false);
}

int ZEdit::ImportHtml(const char* path, uint32_t after) {
    return ImportSplit(0, path, after, true);
}

// Feeds the input to a splitter piece by piece and takes finished blocks out after each piece,
// handing them to AddSplitText. Failures after BeginImport do not return early: they set status,
// and the end of the method frees the objects and calls EndImport.
int ZEdit::ImportSplit(int length, const char* textOrPath, uint32_t after, bool html) {
    if (!model_ || !layout_)
        return 0;
    std::string input;
    if (ReadImportInput(length, textOrPath, ImportKind::kText, &input) < 0)
        return 0;
    ImportState state;
    state.memory = length > 0;
    BeginImport(after, &state);
    sepaword_reset();
    SplitSettings settings;
    split_settings_init(&settings);
    if (state.memory)
        settings.readUtf8 = 0;
    // A file's code is found from its bytes (EUC-JP, JIS escapes as in
    // ISO-2022-JP, UTF-8 or Shift-JIS), and a page's whether it is HTML at
    // all; a text in memory is Shift-JIS already.
    if (html || !state.memory)
        settings.detectCode = 1;
    TextSplitter* splitter = split_create(&settings);
    // The reader is built on the splitter. If either is missing, status is -1 from the start, so
    // the feeding steps are passed over.
    SentenceReader* reader = splitter != nullptr ? sentreader_create(splitter) : nullptr;
    int status = reader != nullptr ? 0 : -1;
    if (html && splitter != nullptr)
        split_set_options(splitter, 3);
    auto drain = [&]() {
        int taken;
        // Takes blocks until none is ready. A status of 1 from AddSplitText, a full document,
        // stops this loop and the feeding too, but is not reported as a read error.
        while (status == 0 && (taken = html ? html_take_block(splitter, reader)
                                            : split_take_sentences(splitter, reader)) != 0) {
            state.hasHtml = split_has_html(splitter);
            status = taken < 0 ? -1 : AddSplitText(state, reader, html);
        }
    };
    // A text in memory of up to 32000 bytes goes in as one piece. A file of 9000 bytes goes in as
    // 4000, 4000 and 1000.
    size_t piece =
        state.memory ? (input.size() < kMemoryPiece + 1 ? input.size() : kMemoryPiece) : kTestPiece;
    for (size_t at = 0; status == 0 && at < input.size(); at += piece) {
        size_t n = std::min(piece, input.size() - at);
        if (!state.memory && !looks_like_text(input.data() + at, static_cast<int>(n))) {
            status = kNotText;
            break;
        }
        if (split_feed(splitter, input.data() + at, static_cast<int>(n)) < 0)
            status = -1;
        drain();
    }
    // What was read before a piece that is not text is still taken.
    bool notText = status == kNotText;
    if (notText)
        status = 0;
    // Feeding nothing tells the splitter that the input has ended, so the drain that follows can
    // take what it still held back.
    if (status == 0 && split_feed(splitter, nullptr, 0) < 0)
        status = -1;
    drain();
    // The person learns that characters were lost before anything else.
    if (splitter != nullptr && splitter->replaced > 0) {
        MessageBeep(0);
        Notify(notice_, Notice::Warning, IDS_CHARS_REPLACED, static_cast<long>(splitter->replaced));
    }
    if (notText) {
        MessageBeep(0);
        Notify(notice_, Notice::Warning, IDS_NOT_TEXT);
    }
    // Done after a complete reading alone, and before the reader is freed, since its gap text now
    // holds what followed the last sentence. ExportHtml writes this tail at the end of the page.
    if (status == 0 && html) {
        htmlOrigin_ = split_is_html(splitter) ? 1 : 0;
        if (htmlOrigin_ != 0 && workFile_ != nullptr)
            wrk_add_tail_gap(workFile_, &reader->gapText);
    }
    if (reader != nullptr)
        sentreader_free(reader);
    if (splitter != nullptr)
        split_free(splitter);
    if (status < 0) {
        MessageBeep(0);
        Notify(notice_, Notice::Warning, IDS_READ_ERROR);
    }
    return EndImport(state);
}

// Adds one unit of a page: the text without tags becomes the source, and the tags stay with the
// phrase table. It counts the sentence in state itself, as AddImported does, and returns 0 or -1.
int ZEdit::AddHtmlUnit(ImportState& state, const std::string& unit, bool kept, int16_t gap,
                       uint16_t type, uint16_t flags) {
    SentenceBuffer lifted(SB_WORK_MAX, model_->bufferFlags);
    int tags = phrases_->LiftTags(unit.c_str(), lifted);
    if (tags < 0)
        return -1;
    uint16_t tagItem = phrases_->tagItem;
    if (kept) {
        flags |= SI_LOCK;
        type = 0;
    } else if (tags > 0) {
        flags |= 0x0002;
    }
    // This comes after the kept case on purpose: in a page that holds HTML, a kept unit also ends
    // with type 1 and not 0.
    if (state.hasHtml != 0)
        type = 1;
    uint32_t at = state.after + state.added;
    SentenceInfoRecord info{type, flags};
    // A kept unit's translation is its text without tags and marks.
    char plain[SB_WORK_MAX + 1];
    lifted.GetStringInto(plain, sizeof plain);
    SentenceBuffer translation(SB_WORK_MAX, model_->bufferFlags);
    if (kept)
        translation.SetString(plain);
    int result = model_->InsertPair(at, lifted, translation, &info, gap, tags > 0 ? tagItem : 0);
    if (result < 0)
        return -1;
    model_->SetInfoBits(at + 1, flags & SI_STATE_BITS);
    ++state.added;
    // A kept unit already has its translation, so its tags are packed into the work record at
    // once. This has to follow InsertPair, because at + 1 is the number the new pair has just
    // received.
    if (kept && tags > 0 && workFile_ != nullptr) {
        std::vector<unsigned char> block;
        phrases_->PackTags(at + 1, block);
        model_->UpdateWorkRecord(at + 1, nullptr, 0, block.data(),
                                 static_cast<int32_t>(block.size()));
    }
    return 0;
}

// Reads pairs of source and translation in one of three forms, told apart by the first line: "#"
// begins a marked text and "-" a text in blocks. For anything else the person is asked, and a yes
// reads the lines as alternating.
int ZEdit::ImportParallelText(int length, const char* textOrPath, uint32_t after, int mode) {
    if (!model_ || !layout_)
        return 0;
    std::string input;
    if (ReadImportInput(length, textOrPath, ImportKind::kParallel, &input) < 0)
        return 0;
    std::vector<std::string> lines = import_lines(input, nullptr);
    enum { kAlternating, kMarked, kBlocks } form = kAlternating;
    size_t i = 0;
    // Mode 2 skips the test, because Paste already knows the form. A copied sentence that happens
    // to begin with "#" or "-" must not be taken for a header.
    if (mode != 2 && !lines.empty()) {
        if (lines[0].rfind("#", 0) == 0) {
            form = kMarked;
            i = 1;  // the header
        } else if (lines[0].rfind("-", 0) == 0) {
            form = kBlocks;
        } else if (Notify(notice_, Notice::YesNo, IDS_UNKNOWN_FORMAT) != 1) {
            Notify(notice_, Notice::Info, IDS_READ_STOPPED);
            return 0;
        }
    }
    ImportState state;
    state.memory = length > 0;
    BeginImport(after, &state);
    auto next = [&](std::string* out) {
        // Lines beginning with "#L" or "#R" are passed over, and the lines that remain are taken
        // in turn as source and translation.
        if (form == kMarked)
            while (i < lines.size() &&
                   (lines[i].rfind("#L", 0) == 0 || lines[i].rfind("#R", 0) == 0))
                ++i;
        if (i >= lines.size())
            return false;
        *out = lines[i++];
        return true;
    };
    for (;;) {
        if (form == kBlocks) {
            // Looks for the next "--" line and so ignores surplus lines: a block with A, B and C
            // gives the pair A and B.
            while (i < lines.size() && lines[i].rfind("--", 0) != 0)
                ++i;
            if (i >= lines.size())
                break;
            ++i;
        }
        std::string source, translation;
        if (!next(&source))
            break;
        // Asked once a source has been read, so a text that exactly fills the document ends
        // without the warning.
        if (!ImportRoom(state))
            break;
        // The result is not needed: a last source without a partner is added with an empty
        // translation.
        next(&translation);
        bool lock = false;
        if (form == kAlternating)
            lock = !translation.empty();
        else if (mode == 1)
            lock = !translation.empty();
        else if (form == kBlocks && mode == 0)
            lock = translation.empty() ? !source.empty() && !has_markup(source)
                                       : !has_markup(translation);
        if (AddImported(state, source.c_str(), translation.c_str(), 0, lock ? SI_LOCK : 0, -1) < 0)
            break;
    }
    return EndImport(state);
}

// Makes one sentence of each line on the given side and leaves the other side empty; a blank line
// gives a blank sentence. Paste uses it for lines copied from a single side.
int ZEdit::ImportLines(int length, const char* textOrPath, uint32_t after, int side) {
    if (!model_ || !layout_)
        return 0;
    std::string input;
    if (ReadImportInput(length, textOrPath, ImportKind::kLines, &input) < 0)
        return 0;
    ImportState state;
    state.memory = length > 0;
    BeginImport(after, &state);
    for (const std::string& line : import_lines(input, nullptr)) {
        if (!ImportRoom(state))
            break;
        const char* source = side == 0 ? line.c_str() : "";
        const char* translation = side == 0 ? "" : line.c_str();
        if (AddImported(state, source, translation, 0, 0, -1) < 0)
            break;
    }
    return EndImport(state);
}

int ZEdit::ImportTemplate(const char* path, uint32_t after) {
    // The length -1 marks a path, and mode 0 chooses the locking by markup, so pairs with tags
    // stay open to editing.
    return ImportParallelText(-1, path, after, 0);
}

int ZEdit::ImportConverted(const char*, uint32_t) {
    NotifyText(notice_, Notice::Info, "上のクラスで記述してください m(_ _)m");
    return 0;
}

int ZEdit::ReadOldTranslationFile(const char*, uint32_t) {
    NotifyText(notice_, Notice::Info, "上のクラスで記述してください m(_ _)m");
    return 0;
}

// A document with one sentence blank on both sides counts as empty too, since EndImport and Paste
// put such a sentence into a document that has none.
bool ZEdit::IsEmpty() {
    if (!model_ || model_->GetCount() == 0)
        return true;
    return model_->GetCount() == 1 && model_->GetLength(1, 0) == 0 && model_->GetLength(1, 1) == 0;
}
