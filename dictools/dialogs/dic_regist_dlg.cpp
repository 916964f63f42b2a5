/*
 * Turns a filled-in form into one more pattern and translation of a headword's entry and stores
 * the entry through the server. A change of part of speech or headword runs the same three steps:
 * InferConjugation lists the fitting classes, FetchForms asks the server for the translation's
 * inflected forms, and LayoutForPos shows the controls that apply. OnOK loads the stored entry
 * into the shared editor, merges the new lines and saves it, while CDicEditDlg takes such lines as
 * text from BuildEntryText. Class, pattern and form edits are read straight from their controls;
 * the other fields go through DoDataExchange.
 */
#include "dictools/dialogs/dic_regist_dlg.h"

#include <algorithm>
#include <cstring>

#include "dictools/dialogs/dialog_support.h"
#include "dictools/diccode/dic_codes.h"
#include "dictools/diccode/endings.h"
#include "dictools/dicedit/dic_entry_editor.h"
#include "dictools/host/host.h"
#include "dictools/res/resource.h"
#include "editor/sjis/sjis.h"
#include "platform/mfc/app.h"
#include "platform/status.h"
#include "platform/text/convert.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"

namespace {

constexpr int kFormLabels[4] = {1083, 1086, 1089, 1093}, kFormEdits[4] = {1030, 1035, 1038, 1043};
// Each radio number is the first of three in a row, so slot 0 uses 1001, 1002 and 1003.
constexpr int kSlotGroups[3] = {1149, 1150, 1151}, kSlotRadios[3] = {1001, 1006, 1010};
constexpr int kColumnLabels[4] = {1145, 1146, 1147, 1148};

constexpr std::size_t kHeadwordBytes = 32;
constexpr int kMaxPatterns = 99;

using Code = uint16_t DicCodeBindings::*;
// In the order of the part-of-speech combo. Rows 2 and 3 share the code A, so the code alone
// cannot tell them apart; InferConjugation chooses between them by conjugation class.
constexpr Code kPosCodes[7] = {&DicCodeBindings::N,    &DicCodeBindings::V, &DicCodeBindings::A,
                               &DicCodeBindings::A,    &DicCodeBindings::D, &DicCodeBindings::JSKAK,
                               &DicCodeBindings::JSTAI};
constexpr const char* kPosNames[7] = {"N", "V", "A", "A", "D", "JSKAK", "JSTAI"};
// In the order of the lines of IDS_CLASS_ITEMS, which name these classes by position.
constexpr Code kClasses[20] = {
    &DicCodeBindings::OO, &DicCodeBindings::UL, &DicCodeBindings::K5, &DicCodeBindings::G5,
    &DicCodeBindings::S5, &DicCodeBindings::T5, &DicCodeBindings::N5, &DicCodeBindings::B5,
    &DicCodeBindings::M5, &DicCodeBindings::R5, &DicCodeBindings::W5, &DicCodeBindings::K1,
    &DicCodeBindings::K2, &DicCodeBindings::K3, &DicCodeBindings::S1, &DicCodeBindings::Z1,
    &DicCodeBindings::A1, &DicCodeBindings::D1, &DicCodeBindings::DN, &DicCodeBindings::D3};

// Each particle is one double-byte character and stands for one slot; the flag marks the patterns
// that are offered for adjectives as well as verbs.
struct CasePattern {
    const char* item;
    const char* particles;
    bool adjective;
};
constexpr CasePattern kPatterns[5] = {{"～が", "が", true},
                                      {"～が ～を", "がを", false},
                                      {"～が ～に ～を", "がにを", false},
                                      {"～が ～に", "がに", true},
                                      {"～が ～と", "がと", true}};

constexpr const char* kSemNames[6] = {"HUM", "XORG", "XCON", "XABS", "XLOC", "XTIM"};
constexpr const char* kSemItems[6] = {"人", "組織", "物", "事", "場所", "時間"};
constexpr const char* kSlotCodes[3] = {"/HUM/", "/CON/ABS/", "/TIM/LOC/"};

// The lines of a string-table text.
std::vector<std::string> lines_of(UINT id) {
    std::vector<std::string> out;
    const std::string text = AfxLoadString(id, "");
    std::size_t at = 0;
    // A final line feed yields an empty last line, while an empty text yields no line at all.
    while (at <= text.size() && !text.empty()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

bool has_half_width_kana(const std::string& s) {
    return sjis_strip_half_width_kana(
               nullptr, s.data(), static_cast<uint16_t>(std::min<std::size_t>(s.size(), 65535))) >
           0;
}

bool has_double_byte(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Covers the lead bytes of Shift-JIS; the gap from 0xA0 to 0xDF is where half-width
        // katakana lies, which has its own test.
        return (u >= 0x80 && u <= 0x9F) || u >= 0xE0;
    });
}

// A text between double quotes, or single quotes when it holds a double one.
std::string quoted(const std::string& s) {
    const char q = s.find('"') == std::string::npos ? '"' : '\'';
    return q + s + q;
}

LRESULT cb(HWND dialog, int id, UINT msg, WPARAM w = 0, LPARAM l = 0) {
    return SendDlgItemMessage(dialog, id, msg, w, l);
}

}  // namespace

namespace {

constexpr char kPlacement[] = "DWRT";  // the dialog's rectangle in the settings

}  // namespace

BEGIN_MESSAGE_MAP(CDicRegistDlg, CDialog)
ON_CBN_SELCHANGE(1080, OnPosChange)
ON_CBN_SELCHANGE(1131, OnPatternChange)
ON_CONTROL(EN_KILLFOCUS, 1027, OnHeadwordKillFocus)
ON_CONTROL(EN_KILLFOCUS, 1023, OnTranslationKillFocus)
ON_COMMAND_RANGE(1004, 1013, OnCount)
ON_BN_CLICKED(1135, OnDelete)
ON_MESSAGE(WM_DESTROY, OnDestroyMessage)
END_MESSAGE_MAP()

CDicRegistDlg::CDicRegistDlg(DicServer* server, CWnd* parent)
    : CDialog(IDD_DIC_REGIST, parent), server_(server) {}

// UpdateData(TRUE) copies the controls into these members and UpdateData(FALSE) copies them back,
// so a handler that changes a member must send it back before calling code that reads the controls
// again.
void CDicRegistDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, IDC_HEADWORD, headword);
    DDX_Text(dx, IDC_TRANSLATION, translation);
    DDX_CBIndex(dx, IDC_POS, posIndex);
    DDX_Radio(dx, IDC_UNCOUNTABLE, countIndex);
    DDX_CBIndex(dx, IDC_SEM, semIndex);
    for (int k = 0; k < 3; ++k)
        DDX_Radio(dx, kSlotRadios[k], slotClass[k]);
}

BOOL CDicRegistDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const HWND d = m_hWnd;
    for (const auto& item : lines_of(IDS_POS_ITEMS))
        cb(d, IDC_POS, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    for (const char* item : kSemItems)
        cb(d, IDC_SEM, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendDlgItemMessage(d, IDC_HEADWORD, EM_LIMITTEXT, kHeadwordBytes, 0);
    SendDlgItemMessage(d, IDC_TRANSLATION, EM_LIMITTEXT, 64, 0);
    for (int edit : kFormEdits)
        SendDlgItemMessage(d, edit, EM_LIMITTEXT, 32, 0);
    g_dicEntryEditor.Reset();
    // A headword cut inside a double-byte character loses the lone lead byte.
    std::size_t i = 0;
    // Bytes 82 A0 82 step from 0 to 2, where the last byte is a lead without a trail, so the loop
    // stops and the length becomes 2.
    while (i + 1 < headword.size() || (i < headword.size() && !text_is_lead(headword[i])))
        i += text_char_bytes(headword, i);
    headword.resize(i);
    countIndex = 0;
    semIndex = 0;
    std::fill(std::begin(slotClass), std::end(slotClass), 1);
    CenterWindow();
    // Comes after the combos are filled, since an index selects nothing in an empty list, and
    // before OnPosChange, which reads the controls back into the members.
    UpdateData(FALSE);
    OnPosChange();
    ::ShowWindow(::GetDlgItem(d, IDC_DICT_EDIT), SW_HIDE);
    ::EnableWindow(::GetDlgItem(d, IDC_DICT_EDIT), FALSE);
    if (headword.empty())
        FetchForms();
    dictools_host().LoadWindowRect(kPlacement, this);  // else it stays centred
    return TRUE;
}

LRESULT CDicRegistDlg::OnDestroyMessage(WPARAM, LPARAM) {
    dictools_host().SaveWindowRect(kPlacement, this);
    return 0;
}

int CDicRegistDlg::PosCode() const {
    // Zero stands for no part of speech, as when nothing is selected, and callers test for it.
    return posIndex >= 0 && posIndex < 7 ? g_dicCodeBindings.*kPosCodes[posIndex] : 0;
}

const char* CDicRegistDlg::PosName() const {
    return posIndex >= 0 && posIndex < 7 ? kPosNames[posIndex] : "N";
}

int CDicRegistDlg::ConjClass() const {
    const auto sel = cb(m_hWnd, IDC_CLASS, CB_GETCURSEL);
    // InferConjugation keeps the class in the upper 16 bits of the item data: class 5 is stored as
    // 0x50000 and comes back as 5. Zero means no class is selected.
    return sel == CB_ERR ? 0 : static_cast<int>(cb(m_hWnd, IDC_CLASS, CB_GETITEMDATA, sel) >> 16);
}

// The particles of the selected case pattern (one double-byte character
// each) and their number.
int CDicRegistDlg::PatternParticles(std::string* particles) const {
    const auto sel = cb(m_hWnd, IDC_PATTERN, CB_GETCURSEL);
    if (sel == CB_ERR)
        return 0;
    // The item data holds the index in kPatterns, because adjectives skip two rows: their second
    // item is row 3, not row 1.
    const std::string p = kPatterns[cb(m_hWnd, IDC_PATTERN, CB_GETITEMDATA, sel)].particles;
    if (particles)
        *particles = p;
    return static_cast<int>(p.size() / 2);
}

void CDicRegistDlg::Show(int id, bool shown) const {
    ::ShowWindow(::GetDlgItem(m_hWnd, id), shown ? SW_SHOW : SW_HIDE);
}

bool CDicRegistDlg::Report(int status) const {
    dic_report_status(status);
    // Always false, so that a caller can report and fail in one return statement.
    return false;
}

void CDicRegistDlg::OnPosChange() {
    UpdateData(TRUE);
    // The order matters: the inference can change the part of speech, the forms are asked for by
    // its name, and the layout writes the fetched forms into the edits.
    InferConjugation(false);
    FetchForms();
    LayoutForPos();
}

void CDicRegistDlg::OnHeadwordKillFocus() {
    UpdateData(TRUE);
    InferConjugation(true);
    FetchForms();
    LayoutForPos();
}

void CDicRegistDlg::OnTranslationKillFocus() {
    UpdateData(TRUE);
    FetchForms();
    for (int i = 0; i < 4; ++i)
        ::SetDlgItemText(m_hWnd, kFormEdits[i], forms_[i].c_str());
}

// Fills the class combo for the headword and selects the first matching class. With byHeadword the
// part of speech is also taken from the word's ending; otherwise the selected one stands. It may
// move the selection between the two rows for A and run OnPosChange again.
void CDicRegistDlg::InferConjugation(bool byHeadword) {
    const HWND d = m_hWnd;
    std::string word = dic_trim(headword);
    word.resize(text_fit(word, 255));
    int pos = PosCode();
    if (!byHeadword && pos == 0) {
        cb(d, IDC_POS, CB_SETCURSEL, 0);
        cb(d, IDC_CLASS, CB_RESETCONTENT);
        return;
    }
    cb(d, IDC_CLASS, CB_RESETCONTENT);
    if (byHeadword) {
        EndingMatch any;
        any.start();
        pos = any.next(word) ? any.pos() : 0;
        int item = 0;
        // The first row with the code wins, so A gives row 2 at first; a code that is not in the
        // table selects row 0.
        while (item < 7 && g_dicCodeBindings.*kPosCodes[item] != pos)
            ++item;
        cb(d, IDC_POS, CB_SETCURSEL, item < 7 ? item : 0);
    }
    const auto names = lines_of(IDS_CLASS_ITEMS);
    for (int c = 0; c < 20 && c < static_cast<int>(names.size()); ++c) {
        const int cls = g_dicCodeBindings.*kClasses[c];
        // Only classes whose ending fits the headword are offered, so the combo's positions can
        // differ from those in kClasses and the class travels in the item data.
        if (!ending_check(word, pos, cls))
            continue;
        const auto at =
            cb(d, IDC_CLASS, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(names[c].c_str()));
        cb(d, IDC_CLASS, CB_SETITEMDATA, at, static_cast<LPARAM>(cls) << 16);
    }
    EndingMatch m;
    m.start();
    m.setPosFilter(pos);
    // No ending fits: the class stays unselected and ConjClass gives 0, which MergeIntoEntry
    // refuses. An empty headword passes without a notice.
    if (!m.next(word)) {
        if (!word.empty())
            Notify(dictools_notices(), Notice::Info, IDS_NO_CLASS);
        return;
    }
    const DicCodeBindings& b = g_dicCodeBindings;
    const int cls = m.conjClass();
    for (int i = 0; i < cb(d, IDC_CLASS, CB_GETCOUNT); ++i)
        if ((cb(d, IDC_CLASS, CB_GETITEMDATA, i) >> 16) == cls)
            cb(d, IDC_CLASS, CB_SETCURSEL, i);
    // Class A1 belongs to row 2 and the classes tested below to row 3. After the swap OnPosChange
    // runs this method again with the same word; the row then fits the class, so no second swap
    // follows.
    if (cls == b.A1 && posIndex == 3) {
        posIndex = 2;
        UpdateData(FALSE);
        OnPosChange();
        return;
    }
    UpdateData(TRUE);
    if ((cls == b.OO || cls == b.D1 || cls == b.DN || cls == b.D3) && posIndex == 2) {
        posIndex = 3;
        UpdateData(FALSE);
        OnPosChange();
    }
}

void CDicRegistDlg::FetchForms() {
    const std::string trimmed = dic_trim(translation, " \t");
    if (trimmed != translation) {
        translation = trimmed;
        ::SetDlgItemText(m_hWnd, IDC_TRANSLATION, translation.c_str());
    }
    if (translation.empty() || !server_)
        return;
    // Only the first word is inflected; the rest is put back behind each form. For take off the
    // server is asked about take, and a form took becomes took off.
    const std::size_t blank = translation.find(' ');
    const std::string word = dic_trim(translation.substr(0, blank));
    const std::string complement =
        blank == std::string::npos ? "" : dic_trim(translation.substr(blank));
    std::string texts;
    const int count = server_->GetConjList(PosName(), word, texts);
    if (count < 0) {
        Report(count);
        return;
    }
    // The texts are separated by NUL characters and the first is skipped. With count 3 and the
    // texts a, b and c, forms_[0] is b, forms_[1] is c and the other two are cleared.
    std::size_t at = texts.find('\0');
    for (int i = 0; i < 4; ++i) {
        forms_[i].clear();
        if (i + 1 >= count || at == std::string::npos || at + 1 >= texts.size())
            continue;
        const std::string form = texts.substr(at + 1, texts.find('\0', at + 1) - at - 1);
        if (form.empty())
            continue;
        forms_[i] = dic_trim(form) + (complement.empty() ? "" : " " + complement);
        at = texts.find('\0', at + 1);
    }
}

void CDicRegistDlg::LayoutForPos() {
    UpdateData(TRUE);
    const HWND d = m_hWnd;
    for (int i = 0; i < 4; ++i)
        ::SetDlgItemText(d, kFormEdits[i], forms_[i].c_str());
    struct Layout {
        bool classes, semantic, count;
        int slots;
        std::vector<int> rows;  // lines of the form labels
    };
    static const Layout kLayouts[7] = {
        {false, true, true, 0, {0}},      {true, false, false, 3, {1, 2, 3, 4}},
        {false, false, false, 1, {5, 6}}, {true, false, false, 1, {5, 6}},
        {false, false, false, 0, {5, 6}}, {false, true, false, 0, {}},
        {false, true, false, 0, {}}};
    const Layout& l = kLayouts[posIndex >= 0 && posIndex < 7 ? posIndex : 0];
    Show(IDC_CLASS, l.classes), Show(IDC_CLASS_LABEL, l.classes);
    Show(IDC_SEM, l.semantic), Show(IDC_SEM_LABEL, l.semantic);
    for (int id : {IDC_COUNT_GROUP, IDC_UNCOUNTABLE, IDC_COUNTABLE, IDC_PLURAL})
        Show(id, l.count);
    const auto labels = lines_of(IDS_FORM_LABELS);
    for (int k = 0; k < 4; ++k) {
        const bool row = k < static_cast<int>(l.rows.size());
        if (row)
            ::SetDlgItemText(
                d, kFormLabels[k],
                labels[static_cast<std::size_t>(l.rows[static_cast<std::size_t>(k)])].c_str());
        Show(kFormLabels[k], row), Show(kFormEdits[k], row);
    }
    for (int k = 0; k < 3; ++k) {
        Show(kSlotGroups[k], k < l.slots);
        for (int r = 0; r < 3; ++r)
            Show(kSlotRadios[k] + r, k < l.slots);
    }
    Show(IDC_PATTERN, l.slots > 0), Show(IDC_PATTERN_LABEL, l.slots > 0);
    for (int id : kColumnLabels)
        Show(id, l.slots > 0);
    PluralRule();
    // Emptied for each part of speech, so PatternParticles counts no slots where patterns do not
    // apply.
    cb(d, IDC_PATTERN, CB_RESETCONTENT);
    const int pos = PosCode();
    if (pos != 0 && (pos == g_dicCodeBindings.V || pos == g_dicCodeBindings.A)) {
        for (int p = 0; p < 5; ++p) {
            if (pos == g_dicCodeBindings.A && !kPatterns[p].adjective)
                continue;
            const auto at =
                cb(d, IDC_PATTERN, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kPatterns[p].item));
            cb(d, IDC_PATTERN, CB_SETITEMDATA, at, p);
        }
        cb(d, IDC_PATTERN, CB_SETCURSEL, 0);
        // CB_SETCURSEL sends no CBN_SELCHANGE, hence the direct call. It also narrows the slots: a
        // verb showed three above, and its first pattern, with one particle, leaves one.
        OnPatternChange();
    }
}

void CDicRegistDlg::PluralRule() {
    const bool off = posIndex == 0 && countIndex == 0;
    ::EnableWindow(::GetDlgItem(m_hWnd, kFormLabels[0]), !off);
    ::EnableWindow(::GetDlgItem(m_hWnd, kFormEdits[0]), !off);
}

void CDicRegistDlg::OnCount(UINT id) {
    // The mapped range 1004 to 1013 also takes in slot radios such as 1006 and 1010, which must
    // not alter the count.
    if (id != IDC_UNCOUNTABLE && id != IDC_COUNTABLE && id != IDC_PLURAL)
        return;
    countIndex = id == IDC_UNCOUNTABLE ? 0 : id == IDC_COUNTABLE ? 1 : 2;
    PluralRule();
}

void CDicRegistDlg::OnPatternChange() {
    std::string particles;
    const int n = PatternParticles(&particles);
    // Slot k takes bytes 2k and 2k+1 of the particles as its caption; slots past the pattern's
    // number of particles are hidden.
    for (int k = 0; k < 3; ++k) {
        Show(kSlotGroups[k], k < n);
        for (int r = 0; r < 3; ++r)
            Show(kSlotRadios[k] + r, k < n);
        if (k < n)
            ::SetDlgItemText(m_hWnd, kSlotGroups[k],
                             particles.substr(static_cast<std::size_t>(2 * k), 2).c_str());
    }
}

std::string CDicRegistDlg::BuildPatternText(int pos) const {
    const DicCodeBindings& b = g_dicCodeBindings;
    // For がを with radios 0 and 1 this gives 1/HUM/が 2/CON/ABS/を. Without a valid radio the first
    // slot gets /HUM/CON/ABS/ and later slots get no class.
    if (pos == b.V || pos == b.A) {
        std::string particles, out;
        const int n = PatternParticles(&particles);
        for (int k = 0; k < n; ++k) {
            if (k > 0)
                out += ' ';
            out += std::to_string(k + 1);
            const int cls = slotClass[k];
            out += cls >= 0 && cls < 3 ? kSlotCodes[cls] : k == 0 ? "/HUM/CON/ABS/" : "";
            out += particles.substr(static_cast<std::size_t>(2 * k), 2);
        }
        return out;
    }
    const bool sem = semIndex >= 0 && semIndex < 6;
    if (pos == b.N)
        return sem ? std::string("$/") + kSemNames[semIndex] + "/" : "$";
    if (pos == b.D)
        return "$";
    return sem ? std::string("1/") + kSemNames[semIndex] + "/" : "1";
}

std::string CDicRegistDlg::BuildTranslationText(int pos) {
    const DicCodeBindings& b = g_dicCodeBindings;
    std::string word = translation, complement;
    const std::size_t blank = translation.find(' ');
    // Only V and A split off the words after the first blank; for the others the translation is
    // quoted whole.
    if ((pos == b.V || pos == b.A) && blank != std::string::npos) {
        word = dic_trim(translation.substr(0, blank));
        complement = dic_trim(translation.substr(blank));
    }
    std::string edits[4];
    for (int i = 0; i < 4; ++i)
        edits[i] = GetDlgItemString(m_hWnd, kFormEdits[i]);
    // Writes the forms only when at least one differs from what the server gave and none of the n
    // is empty. A noun form offered as oxes and changed to oxen gives IT="oxen"/.
    auto irregular = [&](int n) {
        bool changed = false, filled = true;
        for (int i = 0; i < n; ++i) {
            changed = changed || edits[i] != forms_[i];
            filled = filled && !edits[i].empty();
        }
        if (!changed || !filled)
            return std::string();
        std::string out = "IT=";
        for (int i = 0; i < n; ++i)
            out += (i ? "," : "") + quoted(edits[i]);
        return out + "/";
    };
    std::string out;
    const int slots = PatternParticles(nullptr);
    if (pos == b.V || pos == b.A) {
        // With two slots and unchanged forms, the verb go out becomes 1 "go"/V/ "out" 2. The
        // digits after it follow the slot numbers that BuildPatternText writes.
        out = (pos == b.V ? "1 " : "1 be/V/ ") + quoted(word) + (pos == b.V ? "/V/" : "/A/") +
              irregular(pos == b.V ? 4 : 2);
        if (!complement.empty())
            out += " " + quoted(complement);
        out += slots >= 2 ? " 2" : "";
        out += pos == b.V && slots >= 3 ? " 3" : "";
    } else if (pos == b.D) {
        out = quoted(translation) + "/D/" + irregular(2);
    } else if (pos == b.N) {
        static const char* const kCount[3] = {"UC/", "C/", "C/PL/"};
        out = quoted(translation) + "/N/" + irregular(1) +
              (countIndex >= 0 && countIndex < 3 ? kCount[countIndex] : "");
    } else {
        out = quoted(translation) + "/P/ 1";
    }
    return out;
}

// Adds the form as one pattern with one translation to the entry that LoadEntry put in the shared
// editor. The checks on the fields come before the editor is touched, so a form they refuse leaves
// the entry unchanged.
bool CDicRegistDlg::MergeIntoEntry() {
    const int pos = PosCode();
    if (pos == 0)
        return Report(ST_DM_NO_POS);
    const int cls = ConjClass();
    if (cls == 0)
        return Report(ST_DM_NO_CONJ);
    std::string pattern = "+ " + BuildPatternText(pos);
    if (has_half_width_kana(pattern)) {
        Notify(dictools_notices(), Notice::Warning, IDS_KANA);
        return false;
    }
    std::string line = "= " + BuildTranslationText(pos);
    if (has_half_width_kana(line)) {
        Notify(dictools_notices(), Notice::Warning, IDS_KANA);
        return false;
    }
    // A translation line must be single-byte throughout; half-width katakana was caught just above
    // with its own notice.
    if (has_double_byte(line))
        return Report(ST_DM_WIDE_TRANSLATION);
    DicEntryEditor& ed = g_dicEntryEditor;
    if (!ed.SelectHeadByPos(pos)) {
        if (!ed.AddHead(pos))
            return Report(ST_DM_HEAD_FAILED);
        ed.SetHeadConj(cls);
    }
    ed.SetPatternIndex(-1);
    if (ed.GetPatternCount() >= kMaxPatterns) {
        Notify(dictools_notices(), Notice::Info, IDS_TOO_MANY_PATTERNS, kMaxPatterns);
        return false;
    }
    if (!ed.AddPattern(pattern))
        return Report(ST_DM_PATTERN_FAILED);
    ed.SetTranslationIndex(-1);
    if (!ed.AddTranslation(line)) {
        // Takes the new pattern out again, so that it does not stay behind without a translation.
        ed.DeletePattern();
        return Report(ST_DM_TRANSLATION_FAILED);
    }
    return true;
}

bool CDicRegistDlg::LoadEntry() {
    const std::string word = headword.substr(0, text_fit(headword, 255));
    if (word.empty()) {
        Notify(dictools_notices(), Notice::Info, IDS_NO_JAPANESE);
        return false;
    }
    std::string image;
    const int st = server_ ? server_->GetDict(word, image) : ST_NOT_INITIALISED;
    // A word that is not in the dictionary is no error: registration starts from an empty entry.
    if (st == ST_RESERVED_MISSING) {
        g_dicEntryEditor.Clear();
        g_dicEntryEditor.SetHeadword(word);
    } else if (st < 0) {
        return Report(st);
    } else if (const int loaded = g_dicEntryEditor.LoadImage(image); loaded != ST_OK) {
        return Report(loaded);
    }
    g_dicEntryEditor.head = g_dicEntryEditor.pattern = g_dicEntryEditor.translation = -1;
    g_dicEntryEditor.modified = 0;
    return true;
}

bool CDicRegistDlg::StoreEntry() {
    const std::string word(g_dicEntryEditor.GetHeadword());
    if (!g_dicEntryEditor.HasPatterns()) {
        Notify(dictools_notices(), Notice::Info, IDS_NO_PATTERN);
        return false;
    }
    std::string image(static_cast<std::size_t>(g_dicEntryEditor.SaveImage(nullptr)), '\0');
    g_dicEntryEditor.SaveImage(image.data());
    const int st = server_ ? server_->SetDict(word, image) : ST_NOT_INITIALISED;
    if (st < 0)
        return Report(st);
    g_dicEntryEditor.modified = 0;
    return true;
}

void CDicRegistDlg::OnOK() {
    UpdateData(TRUE);
    // Both fields are trimmed and tested before anything is loaded, so a refusal leaves the dialog
    // open and the entry untouched.
    for (std::string* field : {&translation, &headword}) {
        const std::string trimmed = dic_trim(*field);
        if (trimmed != *field) {
            *field = trimmed;
            UpdateData(FALSE);
        }
        if (has_half_width_kana(*field)) {
            Notify(dictools_notices(), Notice::Warning, IDS_KANA);
            return;
        }
    }
    if (headword.empty() || translation.empty()) {
        Notify(dictools_notices(), Notice::Warning,
               headword.empty() ? IDS_NO_HEADWORD : IDS_NO_TRANSLATION);
        return;
    }
    const std::string edits[4] = {
        GetDlgItemString(m_hWnd, kFormEdits[0]), GetDlgItemString(m_hWnd, kFormEdits[1]),
        GetDlgItemString(m_hWnd, kFormEdits[2]), GetDlgItemString(m_hWnd, kFormEdits[3])};
    // BuildTranslationText compares the edits with forms_, which must therefore belong to the
    // translation as just trimmed.
    FetchForms();
    for (int i = 0; i < 4; ++i)  // the edits keep what the user typed
        ::SetDlgItemText(m_hWnd, kFormEdits[i], edits[i].c_str());
    if (!LoadEntry() || !MergeIntoEntry())
        return;
    StoreEntry();
    EndDialog(IDOK);
}

void CDicRegistDlg::OnDelete() {
    UpdateData(TRUE);
    const std::string trimmed = dic_trim(headword);
    if (trimmed != headword) {
        headword = trimmed;
        UpdateData(FALSE);
    }
    if (headword.empty()) {
        Notify(dictools_notices(), Notice::Warning, IDS_NO_HEADWORD);
        return;
    }
    const std::string word = headword.substr(0, text_fit(headword, 255));
    NoticeSink* notices = dictools_notices();
    Notice kind = Notice::YesNo;
    // Without a notice sink the question cannot be asked, so nothing is deleted.
    if (notices == nullptr ||
        !Notify(notices, Notice::YesNo, notices->StatusMessage(ST_DM_ASK_DELETE, &kind),
                word.c_str()))
        return;
    const int st = server_ ? server_->DelDict(word) : ST_NOT_INITIALISED;
    if (st < 0) {
        Report(st);
        return;
    }
    EndDialog(IDOK);
}

// Gives the form as entry text for CDicEditDlg, or nothing without a translation or part of
// speech. The head, pattern and translation lines come in the order CheckLine demands, and its
// trimming takes their indents off again.
std::string CDicRegistDlg::BuildEntryText() {
    UpdateData(TRUE);
    if (translation.empty())
        return {};
    const int pos = PosCode();
    if (pos == 0)
        return {};
    std::string head = "*" + quoted(headword) + "/";
    if (!dcode_value_name(pos).empty())
        head += std::string(dcode_value_name(pos)) + "/";
    if ((pos == g_dicCodeBindings.V || pos == g_dicCodeBindings.A) &&
        !dcode_value_name(ConjClass()).empty())
        head += std::string(dcode_value_name(ConjClass())) + "/";
    return head + "\r\n  + " + BuildPatternText(pos) + "\r\n    = " + BuildTranslationText(pos) +
           "\r\n";
}
