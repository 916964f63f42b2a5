// The 192-byte header of a translation file, written and read field by
// field.
#pragma once

#include <cstdint>

#include "editor/trfile/trfile.h"
#include "platform/bytes.h"

inline constexpr char kTrfMaker[16] = "ZENK Inc. Tokyo";  // with its NUL: 16 bytes

void trf_encode_header(const TranslationFileHeader& h, unsigned char* out);
// False when the bytes do not carry the maker string.
bool trf_decode_header(const unsigned char* in, TranslationFileHeader& h);
// Sets the last error and returns 0.
int trf_fail(TranslationFile* ctx, int status);
