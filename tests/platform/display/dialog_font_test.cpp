// The programs' dialogs laid out in the face the display draws their
// controls with: every label's text fits the rectangle its template gives
// it, measured with that face's own metrics.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/chrome.h"
#include "platform/status.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/resources.h"

namespace {

// The ids of the dialogs a resource file defines ("dialog ID ..." lines).
std::vector<UINT> dialog_ids(const std::string& path) {
    std::vector<UINT> ids;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string word;
        UINT id = 0;
        if (words >> word && word == "dialog" && words >> id)
            ids.push_back(id);
    }
    return ids;
}

// A Qt application for measuring (off screen when none runs) with the
// display's dialog font given to the layer, both gone at the end.
class MeasuringFont {
public:
    MeasuringFont() {
        if (QCoreApplication::instance() == nullptr) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            app_ = std::make_unique<QGuiApplication>(argc_, argv_);
        }
        SetDialogFont(DialogFont{control_text_width, control_text_height()});
    }
    ~MeasuringFont() {
        SetDialogFont(DialogFont{});
        if (app_ != nullptr) {
            app_.reset();
            qunsetenv("QT_QPA_PLATFORM");
        }
    }

private:
    int argc_ = 1;
    char name_[12] = "dialog_font";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

TEST(DialogFont, EveryLabelOfTheProgramsDialogsFitsItsRectangle) {
    MeasuringFont font;
    const char* files[] = {"/jedesk/res/jedesk.rct", "/grammar/res/grammar.res",
                           "/server/morvsrv/res/morvsrv.rct"};
    int labels = 0;
    for (const char* file : files) {
        const std::string path = std::string(SUITE_SOURCE_DIR) + file;
        ResourceSet resources;
        std::string message;
        ASSERT_EQ(resources.Load(path, nullptr, &message), ST_OK) << message;
        const std::vector<UINT> ids = dialog_ids(path);
        ASSERT_FALSE(ids.empty()) << path;
        for (UINT id : ids) {
            const DialogTemplate* dialog = resources.FindDialog(id);
            ASSERT_NE(dialog, nullptr) << file << " " << id;
            for (const DialogItemTemplate& item : dialog->items) {
                const RECT r = DialogUnitsToPixels(item.rect);
                const int room = control_text_room(item.className, static_cast<LONG>(item.style),
                                                   r.right - r.left);
                if (room < 0 || item.text.empty())
                    continue;
                const bool marks = item.className != "Static" || (item.style & SS_NOPREFIX) == 0;
                const std::string shown = marks ? without_access_marks(item.text) : item.text;
                ++labels;
                EXPECT_LE(control_text_width(shown), room)
                    << file << " dialog " << id << " control " << item.id;
                EXPECT_LE(control_text_height(), r.bottom - r.top)
                    << file << " dialog " << id << " control " << item.id;
            }
        }
    }
    EXPECT_GT(labels, 0);
}

}  // namespace
