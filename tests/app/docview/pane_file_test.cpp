// The pane's translation files: what a save writes comes back on reading,
// with the settings blocks reaching the server; the .jto reading; the
// readers' and the writer's failures.
#include <cstdio>
#include <filesystem>

#include "app/messages/messages.h"
#include "platform/status.h"

#include "editor/phrase/phrase_table.h"
#include "editor/trfile/trfile.h"
#include "editor/variant/program_variant.h"
#include "editor/workfile/workfile.h"
#include "tests/app/docview/docview_env.h"

namespace {

using Sentences = std::vector<std::pair<std::string, std::string>>;

// The four pairs cover a translated sentence, one still untranslated, one empty on both sides and
// another translated one. Their order matters to the tests below: cutting the end of a saved file
// damages the fourth record and leaves the empty third one as the last that reads.
const Sentences kSentences = {{"今日は晴れです。", "It is fine today."},
                              {"明日は雨です。", ""},
                              {"", ""},
                              {"本を読む。", "I read a book."}};

class PaneFileTest : public DocviewTest {
protected:
    // Needs a document made beforehand. The range 0 to 9999 takes in every sentence, since
    // numbering starts at 1. A failed save is only recorded by the EXPECT, so the path comes back
    // either way.
    std::string Saved(const Sentences& sentences) {
        Fill(sentences);
        const std::string path = dir.file("doc.jtw");
        EXPECT_EQ(pane->WriteTranslationFile(path.c_str(), 0, 9999), 0);
        return path;
    }
    // Gathers both sides of every sentence, from 1 up to and including the count, in the shape of
    // kSentences so that the two can be compared directly.
    Sentences Read() {
        Sentences out;
        for (uint32_t k = 1; k <= pane->GetSentenceCount(); ++k)
            out.emplace_back(Text(k, 0), Text(k, 1));
        return out;
    }
};

TEST_F(PaneFileTest, ASavedFileReadsBackWithItsSentencesFlagsGapsAndSettings) {
    StartServer();
    MakeDocument();
    Fill(kSentences);
    ASSERT_EQ(pane->GetSentenceCount(), 4u);
    // Locked by hand before the save, so that the lock found after reading must have travelled
    // through the file.
    pane->SetSentenceInfoBits(1, SI_LOCK);
    WorkFile* wf = pane->GetWorkFile();
    ASSERT_NE(wf, nullptr);
    // The first gap with text stands before the first sentence; a later one
    // gets a number.
    StrBuf gap;
    strbuf_init(&gap);
    strbuf_append(&gap, "<p>", 3);
    ASSERT_EQ(wrk_add_gap(wf, &gap), -1);
    // Append adds to what the buffer holds; without the clear the second gap would be "<p><br>".
    strbuf_clear(&gap);
    strbuf_append(&gap, "<br>", 4);
    const int number = wrk_add_gap(wf, &gap);
    ASSERT_EQ(number, 1);
    strbuf_free(&gap);
    // Translation information for sentence 4. It is compared further down by length and content,
    // so a record that comes back longer or shorter fails as well.
    const unsigned char info[] = {1, 2, 3, 4, 5};
    ASSERT_GE(pane->Model()->UpdateWorkRecord(4, info, sizeof info, nullptr, 0), 0);
    // The value has to be set before the save to get into the file's settings block. The different
    // value set after the save makes sure that "<me>" can come back only by reading the file.
    g_settings.mode.sSyugo = "<me>";
    const std::string path = dir.file("doc.jtw");
    ASSERT_EQ(pane->WriteTranslationFile(path.c_str(), 0, 9999), 0);
    EXPECT_EQ(Status(), Message(40012));

    g_settings.mode.sSyugo = "<S>";
    // Empties the pane, so that the four sentences counted and compared next come from the file
    // alone.
    pane->ResetContent(0);
    EXPECT_EQ(pane->ReadTranslationFile(path.c_str(), 0, 0), 4);
    EXPECT_EQ(Read(), kSentences);
    EXPECT_EQ(pane->GetSentenceInfo(1) & SI_LOCK, SI_LOCK);
    EXPECT_EQ(g_settings.mode.sSyugo, "<me>");
    EXPECT_FALSE(fake.Calls(TRN_SET_MODE).empty());
    EXPECT_FALSE(fake.Calls(TRN_SET_DICT_NAME).empty());
    unsigned char back[16] = {};
    uint16_t length = 0;
    int16_t gapNumber = 0;
    pane->Model()->ReadWorkRecord(4, &gapNumber, back, sizeof back, &length, nullptr, 0, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back), length),
              std::string(reinterpret_cast<const char*>(info), sizeof info));
    StrBuf text;
    strbuf_init(&text);
    // The 2 is a result code and not a length: the two texts are 3 and 4 bytes long and both calls
    // give 2.
    EXPECT_EQ(wrk_get_first_gap(pane->GetWorkFile(), &text), 2);
    EXPECT_EQ(std::string(text.data, text.length), "<p>");
    // The buffer still holds "<p>" here and is passed on without a clear; the check for "<br>"
    // alone relies on the call replacing the old content.
    EXPECT_EQ(wrk_get_gap(pane->GetWorkFile(), number, &text), 2);
    EXPECT_EQ(std::string(text.data, text.length), "<br>");
    strbuf_free(&text);
    // The first three characters of the message text give way to the number of sentences read, so
    // the status must begin with 4 and go on with the rest of the message.
    EXPECT_EQ(Status(), Message(40008).replace(0, 3, "4"));
}

TEST_F(PaneFileTest, AnOldTranslationFileLocksWhatIsTranslatedAndKeepsNoInformation) {
    StartServer();
    MakeDocument();
    Fill({{"訳した文。", "A translated sentence."}, {"訳さない文。", ""}});
    const unsigned char info[] = {9, 9, 9};
    // These three bytes are saved with sentence 1, so the length of 0 checked at the end shows
    // that the reader dropped them, not that there were none.
    ASSERT_GE(pane->Model()->UpdateWorkRecord(1, info, sizeof info, nullptr, 0), 0);
    const std::string path = dir.file("old.jto");
    ASSERT_EQ(pane->WriteTranslationFile(path.c_str(), 0, 9999), 0);
    pane->ResetContent(0);

    // The last argument, 1, asks for the old reading; the file itself comes from the ordinary
    // writer. No lock was set before the save, so the lock on sentence 1 follows from its having a
    // translation, and sentence 2 without one stays open.
    ASSERT_EQ(pane->ReadTranslationFile(path.c_str(), 0, 1), 2);
    EXPECT_EQ(pane->GetSentenceInfo(1) & SI_LOCK, SI_LOCK);
    EXPECT_EQ(pane->GetSentenceInfo(2) & SI_LOCK, 0);
    // Starts at a wrong value, so that the 0 expected below has to be written by ReadWorkRecord.
    uint16_t length = 99;
    unsigned char back[16];
    int16_t gap;
    pane->Model()->ReadWorkRecord(1, &gap, back, sizeof back, &length, nullptr, 0, nullptr);
    EXPECT_EQ(length, 0);
}

TEST_F(PaneFileTest, SavingAnyRangeWritesTheBlocksAndTheSentencesInside) {
    MakeDocument();
    Fill(kSentences);
    struct Case {
        uint32_t first, last;
        size_t count;
    };
    // With four sentences, 0 to 9999 gives all 4 and 2 to 3 gives 2. The reversed range 3 to 2 and
    // the range starting at 5, past the end, give none but still succeed and write a file with its
    // blocks.
    for (const Case& c : {Case{0, 9999, 4}, Case{2, 3, 2}, Case{3, 2, 0}, Case{5, 9999, 0}}) {
        const std::string path = dir.file("range.jtw");
        // Each turn saves to the same path, so a save must also replace the file left by the turn
        // before.
        ASSERT_EQ(pane->WriteTranslationFile(path.c_str(), c.first, c.last), 0);
        TranslationFile* trf = trf_alloc();
        ASSERT_EQ(trf_open(trf, path), 1);
        TrfBytes block;
        EXPECT_GT(trf_read_settings_block(trf, block), 0) << c.first << "-" << c.last;
        EXPECT_GT(trf_read_dict_block(trf, block), 0);
        size_t count = 0;
        int16_t gap;
        std::string_view source, translation;
        SentenceInfoRecord info;
        TrfBytes translationInfo, phrases;
        // Any result other than 1 ends the loop, the end of the file as well as an error. The gap
        // blocks are not read first, so the first call has to get from the dictionary block to the
        // sentences by itself.
        while (trf_read_sentence(trf, &gap, source, translation, &info, translationInfo, phrases) ==
               1)
            ++count;
        EXPECT_EQ(count, c.count) << c.first << "-" << c.last;
        trf_close(trf);
        trf_free(trf);
    }
}

TEST_F(PaneFileTest, OptionsOrADictionaryListThatCannotBeTakenLeaveTheSettingsAsTheyWere) {
    MakeDocument();
    const std::vector<uint8_t> mode = g_settings.GetModeBlock();
    const std::vector<uint8_t> dict = g_settings.GetDictBlock();
    const std::vector<uint8_t> garbage(7, 0xFF);
    struct Case {
        const std::vector<uint8_t>& mode;
        const std::vector<uint8_t>& dict;
        UINT warning;
    };
    // Each case spoils one block and keeps the other valid, so the warning shows which block was
    // refused: 40460 for the options, 40461 for the dictionary list.
    for (const Case& c : {Case{garbage, dict, 40460}, Case{mode, garbage, 40461}}) {
        const std::string path = dir.file("blocks.jtw");
        TranslationFile* trf = trf_alloc();
        ASSERT_EQ(trf_create(trf, path), 1);
        trf_write_settings_block(trf, c.mode.data(), static_cast<int32_t>(c.mode.size()));
        trf_write_dict_block(trf, c.dict.data(), static_cast<int32_t>(c.dict.size()));
        // Both gap blocks are written even when empty, to keep the file's order of settings,
        // dictionary list, gap table, gap texts and sentences.
        trf_write_gap_table_block(trf, nullptr, 0);
        trf_write_gap_text_block(trf, nullptr, 0);
        trf_write_sentence(trf, -1, "文。", "A sentence.", SentenceInfoRecord{}, nullptr, 0,
                           nullptr, 0);
        ASSERT_EQ(trf_finish(trf), 1);
        trf_free(trf);
        const TranslationMode before = g_settings.mode;
        const DictList listBefore = g_settings.dictList;
        const size_t boxes = responder.boxes().size();

        // A refused block does not stop the reading: the one sentence still comes in, with a
        // single warning box.
        EXPECT_EQ(pane->ReadTranslationFile(path.c_str(), 0, 0), 1);
        ASSERT_EQ(responder.boxes().size(), boxes + 1);
        EXPECT_EQ(responder.boxes().back().text, Message(c.warning));
        EXPECT_EQ(g_settings.mode, before);
        EXPECT_EQ(g_settings.dictList, listBefore);
        pane->ResetContent(0);
    }
}

// The message a failed read or write shows: the status's own, else the
// fallback with the status.
std::string failure_text(int status, UINT fallback) {
    short severity;
    // An id of 0 means that the status has no message of its own, and the fallback is taken.
    UINT id = GetStatusMessageId(status, &severity);
    char text[512];
    // The loaded string serves as the format. A message without a place for the status ignores the
    // extra argument, and a text over 511 characters is cut.
    std::snprintf(text, sizeof text, AfxLoadString(id != 0 ? id : fallback, "").c_str(),
                  static_cast<long>(status));
    return text;
}

TEST_F(PaneFileTest, AReaderThatFailsKeepsWhatItReadAndSaysWhy) {
    MakeDocument();
    const std::string good = Saved(kSentences);
    const std::string whole = read_file(good);
    struct Case {
        const char* name;
        std::string content;
        int count;
        int status;
        UINT fallback;
    };
    // A record cut short: the sentences before it stay.
    const Case cases[] = {
        {"missing.jtw", "", 0, ST_FILE_OPEN, 40222},
        {"foreign.jtw", std::string(300, 'x'), 0, ST_FILE_READ, 40222},
        {"cut.jtw", whole.substr(0, whole.size() - 10), 3, ST_FILE_READ, 40224},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file(c.name);
        // Empty content stands for a file that is not created at all, which is how missing.jtw
        // comes to fail on opening and not on reading.
        if (!c.content.empty())
            write_file(path, c.content);
        pane->ResetContent(0);
        const size_t boxes = responder.boxes().size();
        EXPECT_EQ(pane->ReadTranslationFile(path.c_str(), 0, 0), c.count) << c.name;
        EXPECT_EQ(pane->LastReadStatus(), c.status) << c.name;
        ASSERT_EQ(responder.boxes().size(), boxes + 1) << c.name;
        EXPECT_EQ(responder.boxes().back().text, failure_text(c.status, c.fallback)) << c.name;
    }
    // The pane still holds what the last case, cut.jtw, left there, so that case must stay last in
    // the table. Its third sentence is the empty pair.
    EXPECT_EQ(Text(3, 0), "");
    EXPECT_EQ(Text(2, 0), kSentences[1].first);
}

TEST_F(PaneFileTest, AWriterThatCannotPutItsFileInPlaceSaysSoAndLeavesThePlaceAlone) {
    MakeDocument();
    Fill(kSentences);
    // A folder stands where the file should go: the rename fails.
    const std::string path = dir.file("taken.jtw");
    std::filesystem::create_directories(path + "/inside");
    const int status = pane->WriteTranslationFile(path.c_str(), 0, 9999);
    EXPECT_LT(status, 0);
    EXPECT_EQ(Status(), Message(40007));
    ASSERT_FALSE(responder.boxes().empty());
    // The text is built from the status the writer returned, so the test does not depend on which
    // error the system gives for the rename.
    EXPECT_EQ(responder.boxes().back().text, failure_text(status, 40223));
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              3);  // desk, prog and the folder: no temporary file left
}

TEST_F(PaneFileTest, TheOlderLineFormReadsItsPairsWithTheirLocks) {
    MakeDocument();
    const std::string path = dir.file("old.jtv");
    // After the heading line, an entry opens with two numbers. "1 64" takes the next two lines as
    // a pair and locks it, "1 0" takes a pair without a lock, here with an empty translation, and
    // the entry starting with 3 adds no sentence. That makes 2.
    write_file(path,
               "VerbantJE\r\n1 64\r\n原文一。\r\nFirst.\r\n3 0\r\nskipped\r\n"
               "1 0\r\n原文二。\r\n\r\n");
    EXPECT_EQ(pane->ReadOldTranslationFile(path.c_str(), 0), 2);
    EXPECT_EQ(Text(1, 0), "原文一。");
    EXPECT_EQ(Text(1, 1), "First.");
    EXPECT_EQ(pane->GetSentenceInfo(1) & SI_LOCK, SI_LOCK);
    EXPECT_EQ(Text(2, 0), "原文二。");
    EXPECT_EQ(pane->GetSentenceInfo(2) & SI_LOCK, 0);
    EXPECT_EQ(pane->LastReadStatus(), 0);

    pane->ResetContent(0);
    // A file that cannot be opened gives 0 sentences, not a negative result; the reason is found
    // only in LastReadStatus.
    EXPECT_EQ(pane->ReadOldTranslationFile(dir.file("none.jtv").c_str(), 0), 0);
    EXPECT_EQ(pane->LastReadStatus(), ST_FILE_OPEN);
}

TEST_F(PaneFileTest, EjdeskHasNoReaderForTheOlderLineForm) {
    MakeDocument();
    const std::string path = dir.file("old.jtv");
    write_file(path, "VerbantJE\r\n1 0\r\n原文一。\r\nFirst.\r\n");
    set_program_variant(kEjdeskVariant);
    const int read = pane->ReadOldTranslationFile(path.c_str(), 0);
    // Put back before the checks, so that whatever runs next finds the usual variant again.
    set_program_variant(kJedeskVariant);
    EXPECT_EQ(read, 0);
    EXPECT_TRUE(pane->IsEmpty());
}

TEST_F(PaneFileTest, AConvertedFileComesInAsParallelTextAndItsTemporaryFileGoes) {
    StartServer();
    MakeDocument();
    char name[32];
    // The pane builds this name from the client's handle, padded to five digits, so the test has
    // to build it the same way. The converter's output is put there in advance, ready for the
    // import to read.
    std::snprintf(name, sizeof name, "work/$ej%05ld", client->GetHandle());
    const std::string temporary = program + name;
    write_file(temporary, "--\r\n変換した文。\r\nConverted.\r\n");
    EXPECT_EQ(pane->ImportConverted(dir.file("source.edt").c_str(), 0), 1);
    EXPECT_EQ(Text(1, 1), "Converted.");
    EXPECT_FALSE(std::filesystem::exists(temporary));
    ASSERT_FALSE(fake.Calls(TRN_EDT_TO_TEXT).empty());
    const FakeCall call = fake.Calls(TRN_EDT_TO_TEXT).back();
    EXPECT_EQ(call.args[0].bytes, dir.file("source.edt"));
    // Built with the platform's separator, never a backslash of its own.
    EXPECT_EQ(call.args[1].bytes, temporary);

    {
        // The status table is changed under the fake's lock. The inner block ends the guard before
        // the import below calls the server.
        std::lock_guard guard(fake.lock());
        fake.statuses[TRN_EDT_TO_TEXT] = -5;
    }
    const size_t boxes = Boxes().size();
    // The server's status is handed back unchanged, and the text from the first import stays in
    // the pane.
    EXPECT_EQ(pane->ImportConverted(dir.file("source.edt").c_str(), 0), -5);
    ASSERT_EQ(Boxes().size(), boxes + 1);
    EXPECT_EQ(Boxes().back(), Message(40225));
    EXPECT_EQ(Text(1, 1), "Converted.");
}

}  // namespace
