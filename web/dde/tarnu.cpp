#include "web/dde/zdde_state.h"

size_t zdde_copy_data(HDDEDATA) {
    return 0;
}
int tarnu_start(ZddeState&) {
    return 0;
}
void tarnu_stop(ZddeState&) {}
