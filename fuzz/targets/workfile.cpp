// The gap table and gap texts of a translation file, as a work file takes
// them in: loaded, read gap by gap, extended and stored again.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/variant/program_variant.h"
#include "editor/workfile/workfile.h"
#include "fuzz/support.h"
#include "fuzz/target.h"
#include "platform/bytes.h"

namespace {

// A work file in this process's folder.
WorkFile* open_work_file() {
    std::filesystem::create_directories(fuzz_dir() + "/work");
    editor_set_program_folder(fuzz_dir());
    return wrk_open(1, 1);
}

void add_gap(WorkFile* wf, const char* text) {
    StrBuf buf;
    strbuf_init(&buf);
    strbuf_append(&buf, text, int32_t(std::char_traits<char>::length(text)));
    wrk_add_gap(wf, &buf);
    strbuf_free(&buf);
}

std::vector<uint8_t> stored_table(WorkFile* wf) {
    std::vector<uint8_t> table(size_t(wrk_gap_table_size(wf)));
    wrk_store_gap_table(wf, table.data(), int32_t(table.size()));
    return table;
}

}  // namespace

// Input: the remembered first and tail gap (two 16-bit numbers), the gap
// table, the gap texts.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 3);
    WorkFile* wf = open_work_file();
    if (!wf)
        std::abort();
    const FuzzBytes table = parts[1], text = parts[2];
    bool ok =
        parts[0].size() == 4 && wrk_load_gap_table(wf, table.data(), int32_t(table.size())) == 1 &&
        wrk_load_gap_text(wf, reinterpret_cast<const char*>(text.data()), int32_t(text.size())) ==
            1;
    if (ok) {
        wrk_set_remembered_gaps(wf, le_get16(parts[0].data()), le_get16(parts[0].data() + 2));
        // What was loaded is stored unchanged.
        if (stored_table(wf) != std::vector<uint8_t>(table.begin(), table.end()))
            std::abort();
    }
    StrBuf out;
    strbuf_init(&out);
    for (int i = 0; i < wf->gapCount; ++i)
        wrk_get_gap(wf, i, &out);
    wrk_get_first_gap(wf, &out);
    wrk_get_tail_gap(wf, &out);
    ok = ok && wf->lastError == 0;
    add_gap(wf, "<p>");
    wrk_get_gap(wf, wf->gapCount - 1, &out);
    stored_table(wf);
    strbuf_free(&out);
    wrk_close(wf);
    return ok;
}

std::vector<FuzzSeed> fuzz_seeds() {
    WorkFile* wf = open_work_file();
    for (const char* text : {"<html><body>", "", "<br>\r\n", "</table>", ""})
        add_gap(wf, text);
    std::vector<uint8_t> head(4);
    le_put16(head.data(), wf->firstGap);
    le_put16(head.data() + 2, 3);
    int32_t length = 0;
    const char* text = wrk_gap_text(wf, &length);
    std::vector<uint8_t> input = fuzz_join({head, stored_table(wf), {text, text + length}});
    wrk_close(wf);
    return {{"gaps", input}};
}
