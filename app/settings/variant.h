// What differs between the two editors that share the settings store and
// the file dialogs: the registry profile, the file kinds of their
// extensions, the user-dictionary extension, the suffixes of proposed file
// names, the checker's dialog, the toolbars and their string table.
#pragma once

#include "platform/win/types.h"

// File kinds: those of file names (FileKindFromPath) are the numbers of the
// command line's file-kind switches; 6 and 7 are one side of a document.
enum FileKind : int {
    FK_BY_EXTENSION = 0,
    FK_OLD_TRANSLATION = 1,
    FK_PARALLEL = 2,
    FK_TEXT = 3,
    FK_HTML = 4,
    FK_OLDEST_TRANSLATION = 5,
    FK_SOURCE_SIDE = 6,
    FK_TRANSLATION_SIDE = 7,
    FK_TEMPLATE = 9,
    FK_TRANSLATION = 10,
};

struct FileKindOfExtension {
    const char* extension;  // with its dot, compared without regard to case
    int kind;
};

struct AppVariant {
    const char* profileName;  // below Software\<registryKey>
    const char* registryKey;
    const char* stringTable;  // the program's message table in bin/
    // Extensions with a kind of their own; an extension that begins with
    // ".ht" is HTML, anything else plain text.
    const FileKindOfExtension* fileKinds;
    int fileKindCount;
    const char* userDicExtension;   // of a user dictionary's file
    const char* translationSuffix;  // of proposed names: the translation side
    const char* sourceSuffix;       // and the source side
    int checkerDialog;              // template of the checker's correction dialog
    UINT toolBars[3];               // by toolbar mode 0, 1, 2
    bool buttonTable;               // a toolbar load builds the frame's button table
    bool corpus;                    // the program has the example-sentence group
    bool ejMode;                    // the MODE group is ejdesk's (EjTranslationMode)
};

extern const AppVariant kJedesk;
extern const AppVariant kEjdesk;

// The file kind of `path` by its extension (the part of its file name from
// the last dot).
int FileKindFromPath(const AppVariant& variant, const char* path);
// The extension, with its dot, of the variant's files of `kind` (for
// FK_TRANSLATION ".jtw" or ".etw"); "" when no extension has that kind.
const char* KindExtension(const AppVariant& variant, int kind);
