// CMorvEdit: construction, the server client and the virtual hooks.
#include "app/docview/morv_edit.h"

#include "app/docview/morv_view.h"

CMorvEdit::CMorvEdit(CMorvView* view) : ZEdit(nullptr, 0, 0, 0, 0, 0), view_(view) {}

CMorvEdit::~CMorvEdit() = default;

void CMorvEdit::OnSentenceNumberClick(uint32_t, uint32_t) {}

ZEditServerClient* CMorvEdit::GetServerClient() {
    return nullptr;
}

int CMorvEdit::ImportConverted(const char*, uint32_t) {
    return 0;
}

int CMorvEdit::ReadOldTranslationFile(const char*, uint32_t) {
    return 0;
}

int CMorvEdit::ExportText(const char*, int, uint32_t, uint32_t) {
    return 0;
}

int CMorvEdit::WriteTranslationFile(const char*, uint32_t, uint32_t) {
    return 0;
}

int CMorvEdit::ReadTranslationFile(const char*, uint32_t, int) {
    return 0;
}

int CMorvEdit::GetParagraphText(int, uint32_t*, uint32_t, std::string*, uint16_t*, int) {
    return 0;
}

LRESULT CMorvEdit::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    return ZEdit::WindowProc(msg, wParam, lParam);
}

BOOL CMorvEdit::OnCmdMsg(UINT id, int code, void* extra) {
    return ZEdit::OnCmdMsg(id, code, extra);
}

bool EndsWithDoubleByte(const char*) {
    return false;
}
