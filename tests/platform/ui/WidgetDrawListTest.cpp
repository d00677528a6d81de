// What the drawing backend is handed: order, window coordinates, inherited alpha, text runs,
// the caret and the toast.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/app/MobileBridge.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/WidgetDrawList.h"

namespace {

class DrawListTest : public UiTest {
protected:
    std::vector<WidgetDrawItem> Build() {
        std::vector<WidgetDrawItem> items;
        WidgetDrawList::Build(items);
        return items;
    }
};

TEST_F(DrawListTest, ItemsComeBackToFrontInWindowPixels) {
    SetScreen(1920, 1080);
    auto canvas = Ui::Canvas("C");
    auto panel = Ui::Panel(canvas, "Panel", {0, 0, 1, 1}).Anchor({0, 1}).Size(200, 100);
    Ui::Label(panel, "Title", "<b>Hi</b> there", 20).Stretch().Color({1, 0, 0, 1});
    Ui::Panel(canvas, "Hidden").Active(false);
    Ui::Panel(canvas, "Clear", Color::clear());
    auto items = Build();
    ASSERT_EQ(items.size(), 2u);
    const WidgetDrawItem& img = items[0];
    EXPECT_EQ(img.kind, WidgetDrawItem::Kind::Image);
    EXPECT_EQ(img.source, panel.gameObject());
    EXPECT_EQ(img.rect, (Rect{0, 0, 300, 150}));  // the top-left corner, y down
    EXPECT_EQ(img.color, (Color{0, 0, 1, 1}));
    ASSERT_EQ(img.indices.size(), 6u);
    const WidgetDrawItem& text = items[1];
    EXPECT_EQ(text.kind, WidgetDrawItem::Kind::Text);
    EXPECT_FLOAT_EQ(text.fontSize, 30.0f);
    ASSERT_EQ(text.lines.size(), 1u);
    ASSERT_EQ(text.lines[0].size(), 2u);
    EXPECT_TRUE(text.lines[0][0].bold);
    EXPECT_FLOAT_EQ(text.lines[0][0].size, 30.0f);
    EXPECT_EQ(text.lines[0][1].color, (Color{1, 0, 0, 1}));
}

TEST_F(DrawListTest, GroupsAndFadesMultiplyAlphaAndTagColoursKeepTheirHue) {
    auto canvas = Ui::Canvas("C");
    auto panel = Ui::Panel(canvas, "Panel", {1, 1, 1, 0.5f}).Alpha(0.5f);
    Ui::Label(panel, "L", "<color=#00FF00>go</color>").Color({1, 1, 1, 0.8f});
    auto items = Build();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.25f);
    EXPECT_EQ(items[1].lines[0][0].color, (Color{0, 1, 0, 0.4f}));
    panel.Alpha(0.0f);
    EXPECT_TRUE(Build().empty());
}

// A NaN alpha (a fade gone wrong) is invisible, never a NaN colour handed to the drawer; a NaN
// fill draws nothing either.
TEST_F(DrawListTest, NaNAlphaOrFillDrawsNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto canvas = Ui::Canvas("C");
    auto group = Ui::Panel(canvas, "Group").Alpha(nan);
    Ui::Label(group, "L", "text");
    Ui::Panel(canvas, "Faded", {1, 1, 1, nan});
    Ui::Label(canvas, "FadedText", "text").Color({1, 1, 1, nan});
    Ui::Panel(canvas, "Bar").Fill(FillMethod::Horizontal, 0, nan);
    Ui::Panel(canvas, "Dial").Fill(FillMethod::Radial360, 0, nan);
    for (const WidgetDrawItem& item : Build())
        ADD_FAILURE() << item.source->name << " drawn with alpha " << item.color.a;
}

TEST_F(DrawListTest, MaskedChildrenCarryTheClip) {
    auto canvas = Ui::Canvas("C");
    auto view = Ui::Panel(canvas, "View").Size(100, 100);
    view.gameObject()->AddComponent<RectMask>();
    Ui::Panel(view, "Inside").Size(50, 300);
    Ui::Panel(view, "Away").Pos(400, 0);  // wholly outside the view: left out
    auto items = Build();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].clip, (Rect{590, 310, 100, 100}));
}

TEST_F(DrawListTest, FocusedFieldHasABlinkingCaret) {
    auto canvas = Ui::Canvas("C");
    auto* field = Ui::InputField(canvas, "F", "name").Get<InputField>();
    field->SetText("Zoë");
    field->ActivateInputField();
    field->SetCaretPosition(3);
    auto caretOf = [&] {
        for (const auto& it : Build())
            if (it.source == field->textComponent->gameObject)
                return it.caretLine >= 0 ? static_cast<int>(it.caretByte) : -1;
        return -2;
    };
    EXPECT_EQ(caretOf(), 4);  // bytes: 'ë' is two
    Frames(40);               // 0.67 s: the caret is in its hidden half
    EXPECT_EQ(caretOf(), -1);
    field->DeactivateInputField();
    Frames(60);
    EXPECT_EQ(caretOf(), -1);
}

TEST_F(DrawListTest, ToastShowsForTwoSecondsOfRealTimeOverEverything) {
    auto canvas = Ui::Canvas("C", 100);
    Ui::Panel(canvas, "Top").Stretch();
    MobileBridge::ShowToast("Sorry, No Internet Connection!");
    Time::timeScale = 0.0f;
    auto items = Build();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].kind, WidgetDrawItem::Kind::Text);
    EXPECT_EQ(PlainText(items[2].lines), "Sorry, No Internet Connection!");
    EXPECT_EQ(items[1].source, nullptr);
    EXPECT_GT(items[1].cornerRadius, 0.0f);
    Frames(110);
    EXPECT_EQ(Build().size(), 3u);
    Frames(15);
    EXPECT_EQ(Build().size(), 1u);
    Time::timeScale = 1.0f;
    EXPECT_EQ(MobileBridge::ToastLog().size(), 1u);
}

// A turned widget draws turned about its pivot, and so does all below it, turns adding up;
// labels keep their letters upright and move with their centre; touches keep the plain rect.
TEST_F(DrawListTest, ATurnTurnsWhatIsDrawnAboutThePivotAndPassesToChildren) {
    SetScreen(1280, 720);
    auto canvas = Ui::Canvas("C");
    auto wheel = Ui::Panel(canvas, "Wheel").Size(200, 200);  // centred: window (540..740, 260..460)
    auto spoke = Ui::Panel(wheel, "Spoke").Size(20, 20).Pos(0, 80);  // above the centre
    Ui::Label(spoke, "Prize", "50").Size(40, 20);
    auto near = [](Vector2 a, Vector2 b) { return Vector2::Distance(a, b) < 0.01f; };
    wheel.transform()->localRotation = Quaternion::Euler(0, 0, 90);
    auto items = Build();
    ASSERT_EQ(items.size(), 3u);
    // A quarter turn counter-clockwise: the wheel's top-left corner goes to its bottom-left.
    std::vector<Vector2> corners;
    for (const UiVertex& v : items[0].vertices)
        corners.push_back(v.position);
    EXPECT_TRUE(std::any_of(corners.begin(), corners.end(), [&](Vector2 p) {
        return near(p, {540, 460});
    }));
    // The spoke above the centre comes to its left, the label with it, upright.
    Vector2 spokeCentre{};
    for (const UiVertex& v : items[1].vertices)
        spokeCentre += v.position * 0.25f;
    EXPECT_TRUE(near(spokeCentre, {560, 360})) << spokeCentre.x << "," << spokeCentre.y;
    EXPECT_EQ(items[2].rect, (Rect{540, 350, 40, 20}));
    // Turns add up: the spoke turned a further quarter keeps its centre, the wheel's turn moves it.
    spoke.transform()->localRotation = Quaternion::Euler(0, 0, 90);
    items = Build();
    spokeCentre = {};
    for (const UiVertex& v : items[1].vertices)
        spokeCentre += v.position * 0.25f;
    EXPECT_TRUE(near(spokeCentre, {560, 360}));
    EXPECT_EQ(spoke.rect()->GetScreenRect(), (Rect{630, 430, 20, 20})) << "touches: unturned";
}

}  // namespace
