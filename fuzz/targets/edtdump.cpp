// Dictionary source pairs (".edt" records, ".edx" index) dumped as text.
#include <string>
#include <vector>

#include "dict/ixf/ixf.h"
#include "fuzz/support.h"
#include "fuzz/target.h"
#include "platform/bytes.h"
#include "platform/status.h"
#include "server/dump/edt_dump.h"

namespace {

// Records are keyed by their number, four little-endian bytes.
int number_length(const void*, int) {
    return 4;
}
int compare_numbers(const void* key, const void* stored) {
    const auto a = int32_t(le_get32(key)), b = int32_t(le_get32(stored));
    return (a > b) - (a < b);
}

// A record as the source editor stores it: flags, four unused fields, the
// offsets of the key and value texts, then the two texts.
std::string record(uint16_t flags, const std::string& key, const std::string& value) {
    std::string out;
    for (size_t field :
         {size_t(flags), size_t(0), size_t(0), size_t(0), size_t(0), size_t(14), 15 + key.size()})
        le_append16(out, uint32_t(field));
    return out + key + '\0' + value + '\0';
}

}  // namespace

// Input: the .edt file and the .edx file.
bool fuzz_read(const uint8_t* data, size_t size) {
    const std::vector<FuzzBytes> parts = fuzz_split({data, size}, 2);
    fuzz_put("source.edt", parts[0]);
    fuzz_put("source.edx", parts[1]);
    return edt_dump((fuzz_dir() + "/source.edt").c_str(), (fuzz_dir() + "/source.txt").c_str()) ==
           ST_OK;
}

std::vector<FuzzSeed> fuzz_seeds() {
    const std::string edt = fuzz_dir() + "/seed.edt", edx = fuzz_dir() + "/seed.edx";
    const int h =
        ixf_open(IXF_NO_MEANING | IXF_SEPARATE_INDEX | IXF_UNIQUE | IXF_CREATE, edt.c_str(),
                 edx.c_str(), 16384, number_length, compare_numbers, 12000, 4000, 0);
    const struct {
        int32_t number;
        std::string bytes;
    } records[] = {{1, record(0, "book", "本")},
                   {2, record(EDT_DELETED, "gone", "")},
                   {5, record(0, "take off", "離陸する")}};
    for (const auto& r : records) {
        int32_t position = 0;
        ixf_write(h, &r.number, int(r.bytes.size()), r.bytes.data(), &position);
    }
    ixf_close(h);
    return {{"pair", fuzz_join({fuzz_get(edt), fuzz_get(edx)})}};
}
