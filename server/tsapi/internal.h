// The call layer's shared helpers: the last error and the ownership tests.
#pragma once

#include <cstdint>
#include <string>

int& ts_last_error();
// Clears the last error: 0.
int ts_begin();
// Keeps status as the last error and returns it.
int ts_fail(int status);
// A negative status is kept as the last error; the status is returned.
int ts_done(int status);
// The ownership tests: true (the refusal kept as the last error) when the
// caller fails them.
bool ts_owner_fails(int32_t client);
bool ts_lock_fails(int32_t client);
// The program folder (without a trailing separator) that client paths may name.
void ts_set_program_folder(const std::string& folder);
