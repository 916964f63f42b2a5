// The job both editors' drivers run (jedeskjob, ejdeskjob): the program's
// application object without windows on the desktop, doing with it what a
// person does with the menus, for the demonstration, the end-to-end tests
// and the screenshot:
//
//   JOB [--stage DIR] translate <text> <translation file> <parallel text>
//       starts the editor on the text, has its server translate each
//       sentence, saves the translation file and the parallel text, and quits;
//   JOB [--stage DIR] show <translation file>
//       starts the editor on a translation file and prints its sentences;
//   JOB [--stage DIR] shot <text> <picture.png>
//       starts the editor in real windows (where a display is present: under
//       xvfb-run on a machine without one) on the text, translates it and
//       writes a PNG of the main window;
//   JOB [--stage DIR] run <text> <translation text> <translation file>
//       starts the editor on the text, translates it with its translate-all
//       command and writes the translation text and the translation file;
//   JOB [--stage DIR] batch <folder> <input>...
//       starts the editor and has its batch command translate the inputs into
//       translation texts and translation files in the folder.
//
// The driver lives outside the program folder, so it starts the server from
// DIR/bin itself before the editor looks for it. translate, show and run print
// each sentence as "number<TAB>source<TAB>translation" and then the
// translation options in force ("mode: ..."), in UTF-8. DIR is the program
// folder (default: $SUITE_STAGE_DIR). Exit codes: 0 done, 1 the editor or a
// step failed, 2 a bad command line.
#pragma once

#include "app/morvapp/morv_app.h"

// What differs between the editors for the job.
struct DeskProgram {
    const char* name;           // the program; its texts are bin/NAME.str and bin/NAME.rct
    const char* serverClsid;    // of the server's class
    const char* serverProgram;  // in bin/
};

// Runs the job the command line names; the exit code.
int run_desk_job(CMorvApp& app, const DeskProgram& program, int argc, char** argv);
