// ejdeskjob: ejdesk's application driven by a program (tools/deskjob/job.h);
// its server is morvsrv, started as bin/ejdesk.srv.
#include "ejdesk/ejdesk_app.h"
#include "server/trnproto/trnproto.h"
#include "tools/deskjob/job.h"

int main(int argc, char** argv) {
    CEjdeskApp app;
    return run_desk_job(app, DeskProgram{"ejdesk", kMorvsrvClsid, kMorvsrvProgram}, argc, argv);
}
