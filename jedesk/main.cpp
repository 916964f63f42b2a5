// jedesk: the Japanese-to-English translation editor.
//
//   jedesk [--headless] [/FILE_TALM | /FILE_TEXT | ... | /Super | /C | /MC | /NO] [file]
//   jedesk -Embedding | -Automation     started by an automation client
//
// --headless runs without windows on the desktop even where a display is
// present. The string table and resources are read from the program's bin/.
#include "app/morvapp/editor_main.h"
#include "jedesk/jedesk_app.h"

int main(int argc, char** argv) {
    return RunEditor<CJedeskApp>("jedesk", argc, argv);
}
