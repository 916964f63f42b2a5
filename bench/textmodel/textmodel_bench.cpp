// Builds a document of 9999 sentences in the text model with its work file,
// edits it, and prints the time per operation and the peak memory.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "bench/support/bench_clock.h"
#include "editor/textmodel/text_model.h"
#include "editor/variant/program_variant.h"

namespace {

SentenceBuffer buffer_of(const std::string& s) {
    SentenceBuffer b(2047, SB_FLAGS);
    b.SetString(s.c_str());
    return b;
}

}  // namespace

int main() {
    constexpr int kSentences = 9999;
    // mkdtemp writes the folder's real name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/tmbenchXXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const std::filesystem::path folder = pattern;
    std::filesystem::create_directory(folder / "work");
    // wrk_open takes no path, so the program folder is set and its work folder made before it.
    editor_set_program_folder(folder.string());

    WorkFile* wf = wrk_open(1, 1);
    if (!wf)
        return 1;
    TextModel model(0x12FE);
    model.SetWorkFile(wf);
    // The fixed seed repeats the same draws on each run. The measures share this one generator, so
    // adding or moving one changes the sentences the later ones pick.
    std::mt19937 rng(7);

    // A Japanese source of about 40 characters and an English translation of
    // about 100 bytes; a 200-byte information block and a 60-byte phrase block.
    std::string source;
    for (int i = 0; i < 8; ++i)
        source += "翻訳する文章の例";
    source += "。";
    const std::string translation =
        "This is an example of a sentence that the engine translated into English for the user.";
    const SentenceBuffer sourceBuffer = buffer_of(source);
    const SentenceBuffer translationBuffer = buffer_of(translation);
    const std::string info(200, '\x11'), phrases(60, '\x22');

    // InsertPair takes the number of the sentence to insert after: i = 0 makes sentence 1, which
    // the next measure addresses as i + 1.
    bench_measure("insert sentence pair", kSentences, [&](int i) {
        model.InsertPair(i, sourceBuffer, translationBuffer, nullptr, 0, 0);
    });
    bench_measure("store work record (200+60 bytes)", kSentences, [&](int i) {
        model.UpdateWorkRecord(i + 1, info.data(), 200, phrases.data(), 60);
    });
    bench_measure("type a character, random sentence", 20000, [&](int) {
        const uint32_t k = 1 + rng() % kSentences;
        model.InsertChar(k, 3, CharInfo{0, 0x8341, 0, 0}, rng() % 2);
    });
    // One op is 20 insertions at positions 5 to 24, so divide the figure by 20 to compare it with
    // the measure above.
    bench_measure("type 20 characters in one sentence", 1000, [&](int) {
        const uint32_t k = 1 + rng() % kSentences;
        for (int c = 0; c < 20; ++c)
            model.InsertChar(k, 5 + c, CharInfo{0, 0x6100, 0, 0}, 1);
    });
    bench_measure("delete a character, random sentence", 20000,
                  [&](int) { model.DeleteChar(1 + rng() % kSentences, 2, rng() % 2); });
    // This runs before the records grow: the 256-byte buffers hold the 200 and 60 bytes stored
    // above, but not the 300 or more written next.
    bench_measure("read work record", 20000, [&](int) {
        char a[256], b[256];
        uint16_t la, lb;
        model.ReadWorkRecord(1 + rng() % kSentences, nullptr, a, sizeof a, &la, b, sizeof b, &lb);
    });
    bench_measure("grow work record (moves it)", 2000, [&](int i) {
        // Sizes cycle from 300 to 349 bytes (i = 49 gives 349, i = 50 gives 300), above the 260
        // first stored.
        const std::string bigger(300 + i % 50, '\x33');
        model.UpdateWorkRecord(1 + rng() % kSentences, bigger.data(),
                               static_cast<int32_t>(bigger.size()), nullptr, 0);
    });
    bench_measure("delete and restore a sentence", 2000, [&](int) {
        // k stops at 9998, so the last sentence is never the one deleted. Both sides are copied
        // first; inserting after k - 1 brings the source back as sentence k, and only then can its
        // translation be set.
        const uint32_t k = 1 + rng() % (kSentences - 1);
        SentenceBuffer s(2047, SB_FLAGS), t(2047, SB_FLAGS);
        model.GetSentence(k, s, 0);
        model.GetSentence(k, t, 1);
        model.DeleteSentence(k);
        model.InsertSentence(k - 1, s, 0, nullptr, 0, 0, 1);
        model.SetSentenceText(k, t, 1, 0);
    });
    bench_measure("read both sides of a sentence", 20000, [&](int) {
        SentenceBuffer s(2047, SB_FLAGS);
        const uint32_t k = 1 + rng() % kSentences;
        model.GetSentence(k, s, 0);
        model.GetSentence(k, s, 1);
    });
    model.Commit();

    std::printf(
        "sentences %u, work file %u bytes, source store %u bytes, translation store %u bytes\n",
        model.GetCount(), wf->endOffset, model.sourceStore->GetAllocatedBytes(),
        model.translationStore->GetAllocatedBytes());
    std::printf("peak resident memory %ld KB\n", bench_peak_kilobytes());

    // The work file is closed after endOffset has been read and before its folder is removed.
    wrk_close(wf);
    std::filesystem::remove_all(folder);
    return 0;
}
