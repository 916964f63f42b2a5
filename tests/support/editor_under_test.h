// What tells one editor from the other in the tests of its application.
#pragma once

#include "server/trnproto/trnproto.h"

struct EditorUnderTest {
    const char* program;      // names its texts, resources and module: "jedesk"
    const char* profile;      // its section of the registry: "CompaVerbant/je"
    const char* serverClsid;  // the translation server it attaches to
    const char* serverProgId;
    const char* serverProgram;  // the server's name in bin/
};

inline constexpr EditorUnderTest kJedeskUnderTest{"jedesk", "CompaVerbant/je", kJesrvClsid,
                                                  kJesrvProgId, kJesrvProgram};
inline constexpr EditorUnderTest kEjdeskUnderTest{"ejdesk", "CompaVerbant/ej", kMorvsrvClsid,
                                                  kMorvsrvProgId, kMorvsrvProgram};
