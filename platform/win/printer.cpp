/*
 * Keeps one print job per printer context and records each page as a list of drawing operations
 * instead of sending dots anywhere. StartDoc, StartPage, EndPage and EndDoc move the job through
 * two flags, inDoc and inPage, and a call out of turn returns SP_ERROR and changes nothing. The
 * pages stay in the job after EndDoc, so GetPrintedDocument can copy them out and ReplayOps can
 * draw them on a surface at another scale. The job is reached only under the lock of gdi().
 */
#include "platform/win/printer.h"

#include <cmath>

#include "platform/win/gdi_state.h"
#include "platform/win/window.h"

using namespace gdistate;

namespace {

// The job of a printer context, or null. Lock held.
PrintJob* job_of(HDC hdc) {
    // The pointer belongs to the context, so it must not be kept once the lock is released. An
    // unknown handle and a context without a job both give null.
    DC* d = dc(hdc);
    return d != nullptr ? d->printer.get() : nullptr;
}

int scaled(double value, double scale) {
    return static_cast<int>(std::lround(value * scale));
}

}  // namespace

int GetDeviceCaps(HDC hdc, int index) {
    // The screen's figures stand unless the context has a print job, so null and unknown handles
    // answer as the screen.
    SIZE page{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    int dpi = kScreenDpi;
    {
        std::lock_guard lock(gdi().mu);
        if (PrintJob* job = job_of(hdc)) {
            page = job->page;
            dpi = job->dpi;
        }
    }
    switch (index) {
        case HORZRES:
            return page.cx;
        case VERTRES:
            return page.cy;
        case LOGPIXELSX:
        case LOGPIXELSY:
            return dpi;
        default:
            return 0;
    }
}

// Integer division drops the fraction: 2100 by 2970 tenths at 300 dpi gives 630000 / 254 = 2480 by
// 891000 / 254 = 3507 dots, and landscape gives 3507 by 2480.
SIZE PaperDots(const PRINTDLG& setup, int dpi) {
    // Tenths of a millimetre: 254 of them an inch.
    const int width = setup.paperWidth * dpi / 254, height = setup.paperHeight * dpi / 254;
    return setup.landscape ? SIZE{height, width} : SIZE{width, height};
}

HDC CreatePrinterDC(SIZE page, int dpi) {
    if (page.cx <= 0 || page.cy <= 0 || dpi <= 0)
        return nullptr;
    auto d = std::make_unique<DC>();
    d->origin = POINT{0, 0};
    d->base = Region(RECT{0, 0, page.cx, page.cy});
    d->font = GetStockObject(SYSTEM_FONT);
    d->pen = GetStockObject(BLACK_PEN);
    d->brush = GetStockObject(WHITE_BRUSH);
    d->bkMode = TRANSPARENT;
    d->printer = std::make_shared<PrintJob>(PrintJob{.page = page, .dpi = dpi});
    std::lock_guard lock(gdi().mu);
    // The handle is the address of the DC and also its key in the map. It is read before the move,
    // which leaves `d` null.
    HDC handle = reinterpret_cast<HDC>(d.get());
    gdi().dcs[reinterpret_cast<uintptr_t>(handle)] = std::move(d);
    return handle;
}

BOOL DeleteDC(HDC hdc) {
    std::lock_guard lock(gdi().mu);
    return gdi().dcs.erase(reinterpret_cast<uintptr_t>(hdc)) > 0;
}

int StartDoc(HDC hdc, const DOCINFO* info) {
    std::lock_guard lock(gdi().mu);
    PrintJob* job = job_of(hdc);
    // A second StartDoc before EndDoc or AbortDoc is refused, so it cannot wipe the pages recorded
    // so far.
    if (job == nullptr || job->inDoc)
        return SP_ERROR;
    job->inDoc = true;
    job->name = info != nullptr ? info->docName : std::string();
    job->pages.clear();
    return 1;
}

int StartPage(HDC hdc) {
    std::lock_guard lock(gdi().mu);
    PrintJob* job = job_of(hdc);
    if (job == nullptr || !job->inDoc || job->inPage)
        return SP_ERROR;
    // The page is added when it starts, so while inPage is set the last entry is the unfinished
    // one; EndDoc and GetPrintedDocument rely on this.
    job->pages.emplace_back();
    job->inPage = true;
    return 1;
}

int EndPage(HDC hdc) {
    std::lock_guard lock(gdi().mu);
    PrintJob* job = job_of(hdc);
    if (job == nullptr || !job->inPage)
        return SP_ERROR;
    job->inPage = false;
    return 1;
}

int EndDoc(HDC hdc) {
    std::lock_guard lock(gdi().mu);
    PrintJob* job = job_of(hdc);
    if (job == nullptr || !job->inDoc)
        return SP_ERROR;
    // A page started but never ended does not count as printed. After three StartPage calls and
    // two EndPage calls, two pages remain.
    if (job->inPage)
        job->pages.pop_back();
    job->inDoc = job->inPage = false;
    return 1;
}

int AbortDoc(HDC hdc) {
    std::lock_guard lock(gdi().mu);
    PrintJob* job = job_of(hdc);
    if (job == nullptr)
        return SP_ERROR;
    job->pages.clear();
    job->inDoc = job->inPage = false;
    return 1;
}

PrintedDocument GetPrintedDocument(HDC hdc) {
    std::lock_guard lock(gdi().mu);
    PrintedDocument out;
    PrintJob* job = job_of(hdc);
    if (job == nullptr)
        return out;
    out.name = job->name;
    out.page = job->page;
    out.dpi = job->dpi;
    // The open page is left out, so this may be called in the middle of a document. The
    // subtraction cannot go below zero, because inPage implies at least one page.
    const size_t finished = job->pages.size() - (job->inPage ? 1 : 0);
    for (size_t i = 0; i < finished; ++i)
        out.pages.push_back(job->pages[i].ops());
    return out;
}

void ReplayOps(const std::vector<DrawOp>& ops, Surface* to, const Region& clip, POINT origin,
               double scale) {
    auto point = [&](POINT p) {
        return POINT{origin.x + scaled(p.x, scale), origin.y + scaled(p.y, scale)};
    };
    // Both corners are mapped, not the size, so rectangles that share an edge still share it after
    // rounding.
    auto rect = [&](const RECT& r) {
        const POINT a = point(POINT{r.left, r.top}), b = point(POINT{r.right, r.bottom});
        return RECT{a.x, a.y, b.x, b.y};
    };
    for (const DrawOp& op : ops) {
        // A thin line would vanish in a small preview: width 2 at scale 0.2 rounds to 0 and is
        // drawn 1 wide.
        const int width = std::max(1, scaled(op.width, scale));
        switch (op.kind) {
            case DrawOp::kFill:
                to->Fill(rect(op.rect), op.color, clip);
                break;
            case DrawOp::kLine:
                to->Line(point(op.start), point(op.end), op.color, width, clip);
                break;
            case DrawOp::kArc:
                to->Arc(rect(op.rect), point(op.start), point(op.end), op.color, width, clip);
                break;
            case DrawOp::kText: {
                // The cells are rounded down: rounded up, a line's glyphs
                // reached into the next line and a run past its column.
                const CellMetrics m = font_cells(op.font);
                LOGFONT font = op.font;
                font.lfHeight = std::max(1, static_cast<int>(m.height * scale));
                font.lfWidth = std::max(1, static_cast<int>(m.cellWidth * scale));
                to->Text(point(POINT{op.rect.left, op.rect.top}), font, op.text, op.color,
                         op.opaque ? &op.background : nullptr, clip);
                break;
            }
        }
    }
}
