/*
 * Wraps a FILE* in a cookie stream whose callbacks forward to the inner one, and prepares the
 * program folder for the work-file tests. wrap_faulty ties both streams to one heap FaultyStream,
 * whose flags are read at each transfer. Closing the wrapper closes the inner stream and deletes
 * that object, so the returned pointer ends with it.
 */
#include "workfile_fixture.h"

#include <unistd.h>

namespace {

ssize_t faulty_read(void* cookie, char* buf, size_t size) {
    auto* f = static_cast<FaultyStream*>(cookie);
    if (f->failReads)
        return -1;
    return static_cast<ssize_t>(std::fread(buf, 1, size, f->inner));
}

ssize_t faulty_write(void* cookie, const char* buf, size_t size) {
    auto* f = static_cast<FaultyStream*>(cookie);
    if (f->failWrites)
        return -1;
    const size_t n = std::fwrite(buf, 1, size, f->inner);
    // Pushes the bytes out of the inner stream's own buffer, so the file itself shows them.
    std::fflush(f->inner);
    return static_cast<ssize_t>(n);
}

int faulty_seek(void* cookie, off64_t* offset, int whence) {
    auto* f = static_cast<FaultyStream*>(cookie);
    if (std::fseek(f->inner, *offset, whence) != 0)
        return -1;
    *offset = std::ftell(f->inner);
    return 0;
}

int faulty_close(void* cookie) {
    auto* f = static_cast<FaultyStream*>(cookie);
    const int r = std::fclose(f->inner);
    delete f;
    return r;
}

}  // namespace

FaultyStream* wrap_faulty(FILE** stream) {
    auto* f = new FaultyStream{*stream};
    *stream = fopencookie(
        f, "w+", cookie_io_functions_t{faulty_read, faulty_write, faulty_seek, faulty_close});
    return f;
}

void ProgramFolder::SetUp() {
    ASSERT_FALSE(temp_.path().empty());
    std::filesystem::create_directory(folder_ / "work");
    editor_set_program_folder(folder_.string());
    set_program_variant(kJedeskVariant);
}

void ProgramFolder::TearDown() {
    // The folder is a global setting and would outlive the test.
    editor_set_program_folder("");
}
