// ejdesk's translation-options page (dialog IDD_EJ_PAGE_MODE): one check box
// per switch of its MODE group, copied from the settings store when the
// page is made and back by Save. The numeric parameters have no controls.
#pragma once

#include "app/setup/setup_sheet.h"

class CEjModePage : public CSetupPage {
public:
    explicit CEjModePage(CSettings& store);
    void Reset() override;
    // Copies the switches into `mode`; its numbers stay.
    void Save(EjTranslationMode& mode) const;

    int flag[EjTranslationMode::FLAGS];

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
