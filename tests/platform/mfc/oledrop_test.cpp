// OLE drops of URLs and text onto a window with a drop target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/oledrop.h"
#include "platform/win/window.h"

namespace {

// Records every call as "<name>@<x>,<y>" with the formats it saw.
class RecordingTarget : public COleDropTarget {
public:
    // Both OnDragEnter and OnDragOver return this, and OnDrop expects it as the effect, so a test
    // steers the whole drag by setting it.
    DROPEFFECT answer = DROPEFFECT_COPY;
    std::vector<std::string> calls;
    // Holds what the latest call with a data object saw, because Note clears it first, while calls
    // keeps growing until a test clears it.
    std::vector<CLIPFORMAT> formats;
    std::string text;

    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* data, DWORD, POINT at) override {
        Note("enter", data, at);
        return answer;
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject* data, DWORD, POINT at) override {
        Note("over", data, at);
        return answer;
    }
    void OnDragLeave(CWnd*) override { calls.push_back("leave"); }
    BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT effect, POINT at) override {
        Note("drop", data, at);
        EXPECT_EQ(effect, answer);
        return data->GetGlobalData(CF_TEXT, &text);
    }

private:
    void Note(const char* name, COleDataObject* data, POINT at) {
        calls.push_back(std::string(name) + "@" + std::to_string(at.x) + "," +
                        std::to_string(at.y));
        formats.clear();
        FORMATETC f;
        // Starts the walk at the first format again, so a data object already walked to its end by
        // an earlier call still lists everything.
        data->BeginEnumFormats();
        while (data->GetNextFormat(&f))
            formats.push_back(f.cfFormat);
    }
};

class OleDropTest : public ::testing::Test {
protected:
    OleDropTest() {
        top.CreateEx(0, nullptr, "top", WS_VISIBLE, RECT{100, 100, 400, 300}, nullptr, 0);
        // Covers the client points of top from 10,10 up to 110,60. It is not registered as a
        // target, so a drag over it has to be handed up to top.
        child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE, RECT{10, 10, 110, 60}, &top, 1);
    }
    // Ends a drag that a test left open while top and child still exist, since members are
    // destroyed after this body has run.
    ~OleDropTest() override { OleDragLeave(); }
    // The desktop point of a client point of the top window.
    POINT At(LONG x, LONG y) {
        POINT p{x, y};
        ClientToScreen(top.m_hWnd, &p);
        return p;
    }
    CWnd top, child;
};

TEST_F(OleDropTest, UrlDragReachesTheNearestTargetWithItsFormatsInOrder) {
    RecordingTarget target;
    ASSERT_TRUE(target.Register(&top));
    // A window takes one registration; the second is refused and the first stays in force.
    EXPECT_FALSE(target.Register(&top));
    const auto formats = ole_url_formats("http://h/a?b=1");
    const auto locator = static_cast<CLIPFORMAT>(RegisterClipboardFormat("UniformResourceLocator"));
    EXPECT_EQ(RegisterClipboardFormat("uniformresourcelocator"), locator);
    // The name comes back as first spelled; predefined formats have none.
    char name[256] = {};
    EXPECT_EQ(GetClipboardFormatName(locator, name, sizeof name), 22);
    EXPECT_STREQ(name, "UniformResourceLocator");
    // A buffer of 8 holds 7 characters and the ending zero, and the result counts the characters
    // alone.
    EXPECT_EQ(GetClipboardFormatName(locator, name, 8), 7);
    EXPECT_STREQ(name, "Uniform");
    EXPECT_EQ(GetClipboardFormatName(CF_TEXT, name, sizeof name), 0);
    // In the child's own coordinates this point would be 10,10. The target is given 20,20,
    // measured in the window it is registered on.
    EXPECT_EQ(OleDragOver(formats, At(20, 20), 0), DROPEFFECT_COPY);  // over the child
    EXPECT_EQ(OleDragOver(formats, At(30, 25), 0), DROPEFFECT_COPY);
    // The drop point differs from the last drag point, so the target gets one more "over" at 31,25
    // before the drop itself.
    EXPECT_TRUE(OleDrop(formats, At(31, 25), 0));
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"enter@20,20", "over@30,25", "over@31,25", "drop@31,25"}));
    EXPECT_EQ(target.formats, (std::vector<CLIPFORMAT>{locator, CF_TEXT}));
    // CF_TEXT data carries its ending zero, which GetGlobalData hands over as part of the bytes.
    EXPECT_EQ(target.text, std::string("http://h/a?b=1") + '\0');
}

TEST_F(OleDropTest, RefusedOrLeftDragsNeverDrop) {
    RecordingTarget target;
    target.answer = DROPEFFECT_NONE;
    ASSERT_TRUE(target.Register(&top));
    const auto text = ole_text_formats("plain words");
    // No drag came before, so OleDrop enters the target first; the answer DROPEFFECT_NONE then
    // turns the drop into a leave.
    EXPECT_FALSE(OleDrop(text, At(5, 5), 0));
    EXPECT_EQ(target.calls, (std::vector<std::string>{"enter@5,5", "leave"}));
    target.answer = DROPEFFECT_COPY;
    target.calls.clear();
    OleDragOver(text, At(5, 5), 0);
    EXPECT_EQ(OleDragOver(text, At(1000, 1000), 0), DROPEFFECT_NONE);  // off the window
    EXPECT_EQ(target.calls, (std::vector<std::string>{"enter@5,5", "leave"}));
    target.Revoke();
    target.calls.clear();
    EXPECT_FALSE(OleDrop(text, At(5, 5), 0));
    EXPECT_TRUE(target.calls.empty());
}

TEST(OleDataObject, AnswersOnlyForItsFormats) {
    COleDataObject data(ole_text_formats("x"));
    std::string out;
    EXPECT_TRUE(data.IsDataAvailable(CF_TEXT));
    EXPECT_FALSE(data.IsDataAvailable(2));
    EXPECT_FALSE(data.GetGlobalData(2, &out));
    FORMATETC f;
    data.BeginEnumFormats();
    EXPECT_TRUE(data.GetNextFormat(&f));
    EXPECT_FALSE(data.GetNextFormat(&f));
    // The enumeration was used up above; starting over makes the single format available again.
    data.BeginEnumFormats();
    EXPECT_TRUE(data.GetNextFormat(&f));
}

}  // namespace
