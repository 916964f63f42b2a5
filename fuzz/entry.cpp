// The entry point that fuzzing engines call once per input.
#include "fuzz/target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_read(data, size);
    return 0;
}
