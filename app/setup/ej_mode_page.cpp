/*
 * Carries ejdesk's switches between the settings, the page's own copies and the check boxes, all
 * matched by index.
 */
#include "app/setup/ej_mode_page.h"

#include <iterator>

// Adding a switch without a check box ID stops the build, as the exchange indexes both together.
static_assert(std::size(IDC_EJ_MODE_FLAGS) == EjTranslationMode::FLAGS);

CEjModePage::CEjModePage(CSettings& store) : CSetupPage(IDD_EJ_PAGE_MODE, store) {
    for (int i = 0; i < EjTranslationMode::FLAGS; ++i)
        flag[i] = store.ejMode.flag[i];
}

void CEjModePage::DoDataExchange(CDataExchange* dx) {
    for (int i = 0; i < EjTranslationMode::FLAGS; ++i)
        DDX_Check(dx, IDC_EJ_MODE_FLAGS[i], flag[i]);
}

void CEjModePage::Reset() {
    const EjTranslationMode defaults;
    for (int i = 0; i < EjTranslationMode::FLAGS; ++i)
        flag[i] = defaults.flag[i];
}

void CEjModePage::Save(EjTranslationMode& mode) const {
    // Any non-zero value is stored as 1.
    for (int i = 0; i < EjTranslationMode::FLAGS; ++i)
        mode.flag[i] = flag[i] != 0 ? 1 : 0;
}
