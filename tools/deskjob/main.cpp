// jedeskjob: jedesk's application driven by a program (tools/deskjob/job.h).
#include "jedesk/jedesk_app.h"
#include "server/trnproto/trnproto.h"
#include "tools/deskjob/job.h"

int main(int argc, char** argv) {
    CJedeskApp app;
    return run_desk_job(app, DeskProgram{"jedesk", kJesrvClsid, kJesrvProgram}, argc, argv);
}
