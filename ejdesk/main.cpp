// ejdesk: the English-to-Japanese translation editor.
//
//   ejdesk [--headless] [/FILE_TALM | /FILE_TEXT | ... | /Super | /C | /MC | /NO | /AS | /NS]
//   [file] ejdesk -Embedding | -Automation     started by an automation client
//
// --headless runs without windows on the desktop even where a display is
// present. The string table and resources are read from the program's bin/.
#include "app/morvapp/editor_main.h"
#include "ejdesk/ejdesk_app.h"
#include "ejdesk/web_bar_hooks.h"
#include "ejdesk/web_drop_hooks.h"
#include "ejdesk/web_link_hooks.h"
#include "ejdesk/web_road_hooks.h"
#include "ejdesk/web_schedule_hooks.h"
#include "web/schedule_dlg/schedule_dlg.h"

int main(int argc, char** argv) {
    InstallWebDropHooks();
    InstallWebLinkHooks();
    InstallWebRoadHooks();
    InstallWebBarHooks();
    InstallWebScheduleHooks();
    schedule_dlg_install();
    return RunEditor<CEjdeskApp>("ejdesk", argc, argv);
}
