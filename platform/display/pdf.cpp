/*
 * Runs a callback once for each page, in order from 1, to paint a document into a PDF through Qt's
 * PDF writer. A single painter stays open from the first page to the last, and one surface wraps
 * it for all the callbacks. The display entry point is the same run at 72 dots an inch, where one
 * dot is one point.
 */
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>

#include "platform/display/display.h"
#include "platform/display/painter_surface.h"
#include "platform/display/pdf.h"
#include "platform/status.h"

namespace {

class PageSurface : public PainterSurface {
public:
    explicit PageSurface(QPainter* painter) : painter_(painter) {}

protected:
    QPainter* Painter() override { return painter_; }

private:
    QPainter* painter_;
};

// Fonts need an application object: without a display, one that draws
// nowhere, kept to the end of the program.
void ensure_application() {
    if (QCoreApplication::instance() != nullptr)
        return;
    // Qt keeps references to argc and argv as long as the application lives, hence the statics.
    static int argc = 3;
    static char program[] = "suite", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {program, option, platform, nullptr};
    static QGuiApplication application(argc, argv);
}

}  // namespace

int write_pdf(const std::string& path, SIZE pageSize, int dpi, int pages,
              const std::function<void(Surface* surface, int page)>& drawPage) {
    ensure_application();
    QPdfWriter writer(QString::fromStdString(path));
    writer.setResolution(dpi);
    // Dots become points: 2480 dots at 300 dpi are 595.2 points.
    writer.setPageSize(
        QPageSize(QSizeF(pageSize.cx * 72.0 / dpi, pageSize.cy * 72.0 / dpi), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (pages < 1 || !painter.begin(&writer))
        return ST_FILE_WRITE;
    PageSurface surface(&painter);
    for (int page = 1; page <= pages; ++page) {
        // begin() has already opened page 1, so a break here too would leave a blank first page.
        if (page > 1)
            writer.newPage();
        drawPage(&surface, page);
    }
    return painter.end() ? ST_OK : ST_FILE_WRITE;
}

int display_write_pdf(const std::string& path, SIZE pageSize, int pages,
                      const std::function<void(Surface* surface, int page)>& drawPage) {
    return write_pdf(path, pageSize, 72, pages, drawPage);
}
