// The command line of a program: what to do at start (a new document, open
// a file) and the start switches. ParseParam sees each argument in turn; a
// switch (starting with '/' or '-') comes without its mark and with `flag`
// TRUE. A file name turns the start into opening it only when the argument
// that ends the line was handed to this class's ParseParam.
#pragma once

#include <string>

#include "platform/win/types.h"

class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, FilePrint, FileNothing = -1 };

    virtual ~CCommandLineInfo() = default;
    // Known switches (any case): Embedding and Automation (started by an
    // automation client), p (print the file). Other switches are ignored.
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    BOOL m_bShowSplash = TRUE;
};
