/*
 * Files one example pair from a modal form. DoDataExchange carries the four texts between the
 * public fields and the edit boxes, so a caller can preset them before the dialog opens and read
 * them after it closes. OnTextChange keeps the OK button off while either sentence is empty, and
 * OnOK widens and checks the texts before it registers them through the engine. A refused text or
 * a failed registration leaves the form open.
 */
#include "dictools/exam/exam_regist_dlg.h"

#include "dictools/dialogs/dialog_support.h"
#include "dictools/res/resource.h"
#include "dictools/search/exam_engine.h"
#include "platform/mfc/app.h"
#include "platform/text/convert.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"

namespace {

constexpr std::size_t kExampleTextBytes = 1024, kNoteBytes = 256;

bool has_double_byte(const std::string& text) {
    for (std::size_t i = 0; i < text.size();
         i += static_cast<std::size_t>(text_char_bytes(text.c_str() + i)))
        if (text_char_bytes(text.c_str() + i) == 2)
            return true;
    return false;
}

void refuse(const char* text) {
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

BEGIN_MESSAGE_MAP(CExamRegistDlg, CDialog)
ON_EN_CHANGE(IDC_JAPANESE, OnTextChange)
ON_EN_CHANGE(IDC_ENGLISH, OnTextChange)
END_MESSAGE_MAP()

CExamRegistDlg::CExamRegistDlg(CWnd* parent, ExamSearchEngine* engine)
    : CDialog(IDD_EXAM_REGIST, parent), engine_(engine) {}

void CExamRegistDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, IDC_JAPANESE, japanese);
    DDX_Text(dx, IDC_ENGLISH, english);
    DDX_Text(dx, IDC_NOTE, note);
    DDX_Text(dx, IDC_KEYS, key);
}

BOOL CExamRegistDlg::OnInitDialog() {
    const struct {
        int id;
        std::size_t limit;
    } limits[] = {{IDC_JAPANESE, kExampleTextBytes},
                  {IDC_ENGLISH, kExampleTextBytes},
                  {IDC_NOTE, kNoteBytes},
                  {IDC_KEYS, kNoteBytes}};
    for (const auto& l : limits)
        SendDlgItemMessage(m_hWnd, l.id, EM_LIMITTEXT, l.limit, 0);
    CDialog::OnInitDialog();
    // The change handler runs once by hand, so that the OK button matches texts preset by the
    // caller.
    OnTextChange();
    return TRUE;
}

// 登録 only while both texts are there.
void CExamRegistDlg::OnTextChange() {
    const bool both = !GetDlgItemString(m_hWnd, IDC_JAPANESE).empty() &&
                      !GetDlgItemString(m_hWnd, IDC_ENGLISH).empty();
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), both);
}

void CExamRegistDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (japanese.empty() || english.empty())
        return refuse("和文もしくは英文が設定されていません。");
    // Widening comes before the checks because one half-width katakana byte can become a two-byte
    // character: 600 of them pass the 1024-byte box limit but make 1200 bytes. It also lets the
    // double-byte test catch half-width kana.
    const std::string wideEnglish = dic_widen_kana(english);
    if (wideEnglish.size() > kExampleTextBytes)
        return refuse("英文の半角カナ変換後のテキストサイズが大き過ぎます。");
    if (has_double_byte(wideEnglish))
        return refuse("英文に漢字等の２バイト文字か半角カナが含まれています。");
    const std::string wideJapanese = dic_widen_kana(japanese);
    if (wideJapanese.size() > kExampleTextBytes)
        return refuse("和文の半角カナ変換後のテキストサイズが大き過ぎます。");
    if (!engine_ ||
        engine_->examDics.Register(wideJapanese, wideEnglish, note, dic_widen_kana(key)) < 0)
        return;
    EndDialog(IDOK);
}
