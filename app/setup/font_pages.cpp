// The font and colour page and the example page of the setup sheet, with
// their colour swatches and font dialog.
#include <cstdlib>
#include <cstring>

#include "app/res/resource.h"
#include "app/setup/setup_sheet.h"
#include "platform/fs/path.h"

namespace {

constexpr LONG kMaxFontHeight = 144;
constexpr const char* kExamExtension = ".cdu";

// The font both pages go back to on Reset.
LOGFONT system_font() {
    LOGFONT font;
    GetFontDescription(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), &font);
    return font;
}

}  // namespace

// The swatch is a child window that fills the client area of its frame control.
BOOL ColorWin1::Create() {
    RECT client;
    frame_->GetClientRect(&client);
    return CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE, client, frame_, 1);
}

// The colour is kept even before the window exists, so the first paint already uses it; an
// existing window is repainted at once.
void ColorWin1::SetColor(COLORREF color) {
    color_ = color;
    if (m_hWnd != nullptr) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

LRESULT ColorWin1::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_PAINT)
        return CWnd::WindowProc(msg, wParam, lParam);
    PAINTSTRUCT ps;
    // BeginPaint also marks the area as painted; without it Windows would keep sending WM_PAINT.
    HDC dc = BeginPaint(m_hWnd, &ps);
    RECT client;
    GetClientRect(&client);
    HBRUSH brush = CreateSolidBrush(color_);
    FillRect(dc, &client, brush);
    // A brush is made for each paint, so it must be deleted here or GDI handles would run out.
    DeleteObject(brush);
    EndPaint(m_hWnd, &ps);
    return 0;
}

CPageFontDialog::CPageFontDialog(LOGFONT* font, CWnd* parent)
    : CFontDialog(font, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, parent), font_(font) {}

// Only face, size and script can be chosen: the style stays the page's.
INT_PTR CPageFontDialog::DoModal() {
    // On any other result the caller's font stays untouched.
    if (CFontDialog::DoModal() != IDOK)
        return IDCANCEL;
    LOGFONT chosen;
    GetCurrentFont(&chosen);
    // The height's sign only tells how it is measured, so the limit is tested on its absolute
    // value: -16 stays, while 200 and -200 both become -144.
    font_->lfHeight =
        std::labs(chosen.lfHeight) > kMaxFontHeight ? -kMaxFontHeight : chosen.lfHeight;
    font_->lfWidth = chosen.lfWidth;
    font_->lfCharSet = chosen.lfCharSet;
    std::memcpy(font_->lfFaceName, chosen.lfFaceName, sizeof font_->lfFaceName);
    // The pages read the face name as a C string, so it must end within the array.
    font_->lfFaceName[sizeof font_->lfFaceName - 1] = '\0';
    return IDOK;
}

BEGIN_MESSAGE_MAP(CFontColorPage, CSetupPage)
ON_BN_CLICKED(IDC_FONT, OnFont)
ON_BN_CLICKED(IDC_COLOR_F1, OnColorF1)
ON_BN_CLICKED(IDC_COLOR_F2, OnColorF2)
ON_BN_CLICKED(IDC_COLOR_HTML, OnColorHtml)
ON_BN_CLICKED(IDC_COLOR_STAY, OnColorStay)
END_MESSAGE_MAP()

CFontColorPage::CFontColorPage(CSettings& store)
    : CSetupPage(IDD_PAGE_FONTCOLOR, store),
      font(store.editorFont),
      colors(store.colors),
      faceName(store.editorFont.lfFaceName) {}

// The order must match IDC_SWATCHES, since the page uses the same index for both. `n` must be 0 to
// 3; it isn't checked.
COLORREF& CFontColorPage::Color(int n) {
    COLORREF* all[] = {&colors.f1, &colors.f2, &colors.html, &colors.stay};
    return *all[n];
}

BOOL CFontColorPage::OnInitDialog() {
    CSetupPage::OnInitDialog();
    for (int n = 0; n < 4; ++n) {
        swatches_[n] = std::make_unique<ColorWin1>(GetDlgItem(IDC_SWATCHES[n]), Color(n));
        swatches_[n]->Create();
    }
    return TRUE;
}

void CFontColorPage::DoDataExchange(CDataExchange* dx) {
    // Nothing is read back from the controls: the font and colours are put into the members as
    // they are picked.
    if (dx->m_bSaveAndValidate)
        return;
    SetDlgItemText(IDC_FACE, faceName.c_str());
    for (int n = 0; n < 4; ++n)
        if (swatches_[n])
            swatches_[n]->SetColor(Color(n));
}

void CFontColorPage::OnFont() {
    CPageFontDialog dialog(&font, this);
    if (dialog.DoModal() != IDOK)
        return;
    faceName = font.lfFaceName;
    UpdateData(FALSE);
}

void CFontColorPage::PickColor(int n) {
    CColorDialog dialog(0, 0, this);
    if (dialog.DoModal() != IDOK)
        return;
    // Color returns a reference, so this changes the page's own colours; the store's copy is not
    // touched here.
    Color(n) = dialog.GetColor();
    swatches_[n]->SetColor(Color(n));
}

// Sets the members only; the controls show the new values at the next UpdateData(FALSE).
void CFontColorPage::Reset() {
    font = system_font();
    faceName = font.lfFaceName;
    colors = EditorColors{};
}

BEGIN_MESSAGE_MAP(CExamPage, CSetupPage)
ON_BN_CLICKED(IDC_EXAM_BROWSE, OnBrowse)
ON_BN_CLICKED(IDC_EXAM_FONT, OnFont)
END_MESSAGE_MAP()

CExamPage::CExamPage(CSettings& store)
    : CSetupPage(IDD_PAGE_EXAM, store),
      font(store.corpusFont),
      userPath(store.corpusUser),
      pageSize(store.corpusPageSize),
      faceName(store.corpusFont.lfFaceName) {}

void CExamPage::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, IDC_EXAM_PAGE_SIZE, pageSize);
    // Must follow its DDX_Text directly, as it checks the value just exchanged; on a save, a
    // number outside 10 to 200 ends the exchange.
    DDV_MinMaxInt(dx, pageSize, 10, 200);
    if (!dx->m_bSaveAndValidate) {
        // userPath has no extension, so ".cdu" is added for display only.
        SetDlgItemText(IDC_EXAM_PATH, (userPath + kExamExtension).c_str());
        SetDlgItemText(IDC_EXAM_FACE, faceName.c_str());
    }
}

void CExamPage::OnBrowse() {
    const std::string shown = GetDlgItemText(IDC_EXAM_PATH);
    const size_t separator = shown.find_last_of("\\/");
    // Splits the shown path for the dialog: "D:\dic\my.cdu" gives folder "D:\dic" and name
    // "my.cdu". Without a separator the folder is empty and the whole text is the name.
    const std::string folder = separator == std::string::npos ? "" : shown.substr(0, separator);
    const std::string name = separator == std::string::npos ? shown : shown.substr(separator + 1);
    // The extension is taken off before it is added, so it never appears twice.
    CFileDialog dialog(TRUE, nullptr, (PathWithoutExtension(name) + kExamExtension).c_str(),
                       OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_CREATEPROMPT,
                       "辞書 ﾌｧｲﾙ (*.cdu)|*.cdu||", this);
    dialog.m_ofn.title = "例文ユーザ辞書選択";
    dialog.m_ofn.initialDir = folder;
    if (dialog.DoModal() != IDOK)
        return;
    const std::string chosen = dialog.GetPathName();
    userPath = PathWithoutExtension(chosen);
    SetDlgItemText(IDC_EXAM_PATH, chosen.c_str());
}

void CExamPage::OnFont() {
    CPageFontDialog dialog(&font, this);
    if (dialog.DoModal() != IDOK)
        return;
    faceName = font.lfFaceName;
    SetDlgItemText(IDC_EXAM_FACE, faceName.c_str());
}

void CExamPage::Reset() {
    // Without an extension, as userPath is kept.
    userPath = path_join(store_.programFolder, "dic/user");
    font = system_font();
    faceName = font.lfFaceName;
    pageSize = 40;
}
