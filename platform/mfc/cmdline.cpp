/*
 * Sorts start arguments into flags, a file name and the action to take.
 */
#include "platform/mfc/cmdline.h"

#include <strings.h>

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last) {
    if (flag) {
        if (strcasecmp(param, "Embedding") == 0) {
            m_bRunEmbedded = TRUE;
            m_bShowSplash = FALSE;
        } else if (strcasecmp(param, "Automation") == 0) {
            m_bRunAutomated = TRUE;
            m_bShowSplash = FALSE;
        } else if (strcasecmp(param, "p") == 0) {
            m_nShellCommand = FilePrint;
        }
    } else if (m_strFileName.empty()) {
        // The first name is kept; later ones are ignored.
        m_strFileName = param;
    }
    // Only FileNew is changed, so "p" with a name stays FilePrint.
    if (last && m_nShellCommand == FileNew && !m_strFileName.empty())
        m_nShellCommand = FileOpen;
}
