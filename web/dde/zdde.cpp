#include "web/dde/zdde.h"

#include "web/dde/zdde_state.h"

ZddeState& zdde_state() {
    static ZddeState s;
    return s;
}

const char* ZDDE_service_name(int) {
    return "IEXPLORE";
}
const char* ZDDE_verb_name(int) {
    return "";
}
int ZDDE_init(int, int) {
    return 0;
}
void ZDDE_uninit() {}
int ZDDE_IsRunning() {
    return 0;
}
void ZDDE_WatchExit(int) {}
int ZDDE_poke(int, const char*) {
    return 0;
}
const char* ZDDE_req(int, const char*) {
    return nullptr;
}
size_t ZDDE_answer_length() {
    return 0;
}
int ZDDE_progress() {
    return zdde_state().progress;
}
void ZDDE_set_progress(int state) {
    zdde_state().progress = state;
}
const char* ZDDE_buffer() {
    return zdde_state().buffer;
}
