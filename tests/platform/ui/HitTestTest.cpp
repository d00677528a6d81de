// Which widget a touch lands on under scaled canvases, what lets touches through, and how
// presses, drags and releases become clicks.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

// Follows a pointer from injected input to the widget it hits and the click it causes. Direct
// injections are followed by a frame before their effect is read, because the frame is what
// processes them. One group of cases checks hits near the edges of a button on scaled screens. The
// routing tests share a fixture with one centred button and a click counter, and change what lies
// over it, its groups or its state between taps. The dialog cases release two fingers in a single
// frame.
struct HitCase {
    int w, h;
    Vector2 point;
    bool over;
};

// A 200x100 button anchored at (0.25, 0.75) of the 1280x720 layout, on a scaled screen.
class PointerOverScaled : public UiTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(PointerOverScaled, FollowsTheScaledRect) {
    const HitCase& c = GetParam();
    SetScreen(c.w, c.h);
    auto canvas = Ui::Canvas("C");
    auto button = Ui::Button(canvas, "B", "Go").Size(200, 100);
    // Equal anchors pin the button to one point, so its size stays 200x100 in layout units.
    // Pointer y grows with anchor y: 0.75 of 1080 is 810.
    button.rect()->anchorMin = button.rect()->anchorMax = {0.25f, 0.75f};
    // A finger id other than 0 shows that the lookup goes by id and not by the first touch.
    Input::InjectTouchDown(4, c.point);
    Frames(1);
    EXPECT_EQ(EventSystem::IsPointerOverWidget(4), c.over)
        << c.w << "x" << c.h << " at " << c.point.x << "," << c.point.y;
    EXPECT_EQ(EventSystem::current()->IsPointerOverGameObject(4), c.over);
    EXPECT_FALSE(EventSystem::IsPointerOverWidget(5));       // no such finger
    EXPECT_EQ(EventSystem::IsPointerOverWidget(-1), false);  // the mouse is elsewhere (0,0)
}

// 1920x1080: scale 1.5, button centre (480, 810), half size (150, 75).
// 800x600: scale 0.7217, canvas 1108.5x831.4, centre (200, 450), half size (72.2, 36.1).
INSTANTIATE_TEST_SUITE_P(
    Screens, PointerOverScaled,
    ::testing::Values(HitCase{1920, 1080, {480, 810}, true}, HitCase{1920, 1080, {331, 736}, true},
                      HitCase{1920, 1080, {629, 884}, true}, HitCase{1920, 1080, {329, 810}, false},
                      HitCase{1920, 1080, {480, 886}, false}, HitCase{800, 600, {200, 450}, true},
                      HitCase{800, 600, {129, 415}, true}, HitCase{800, 600, {271, 486}, true},
                      HitCase{800, 600, {126, 450}, false}, HitCase{800, 600, {200, 488}, false},
                      HitCase{1280, 720, {320, 540}, true}, HitCase{1280, 720, {421, 540}, false}));

// The count runs on through a test, so later expectations include earlier clicks. A new fixture
// object per test starts it at zero again.
class Routing : public UiTest {
protected:
    void SetUp() override {
        // The override replaces the base SetUp, so it has to be called here, before any widget is
        // built.
        UiTest::SetUp();
        canvas = Ui::Canvas("C");
        button = Ui::Button(canvas, "Button", "Go").Size(200, 100);  // (540, 310)..(740, 410)
        button.Get<Button>()->onClick.AddListener([this] { ++clicks; });
    }
    Ui::Widget canvas{nullptr};
    Ui::Widget button{nullptr};
    int clicks = 0;
};

TEST_F(Routing, TapClicksOnReleaseAndPressTintsTheButton) {
    Input::InjectTouchDown(0, {640, 360});
    Frames(1);
    EXPECT_TRUE(button.Get<Button>()->isPressed());
    // The tint is read after a canvas update, so that it shows the press handled in the frame
    // before.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(button.Get<Image>()->tint, button.Get<Button>()->colors.pressedColor);
    EXPECT_EQ(clicks, 0);
    Input::InjectTouchUp(0, {640, 360});
    Frames(1);
    EXPECT_EQ(clicks, 1);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(button.Get<Image>()->tint, Color::white());
}

TEST_F(Routing, ReleaseOffTheButtonOrNotInteractableIsNoClick) {
    // The release at x 900 is past the right edge at 740, so the press on the button does not
    // become a click.
    Drag({640, 360}, {900, 360});
    EXPECT_EQ(clicks, 0);
    Drag({640, 360}, {700, 380});  // moved, but released on it: still a click
    EXPECT_EQ(clicks, 1);
    button.Get<Button>()->interactable = false;
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(button.Get<Image>()->tint, button.Get<Button>()->colors.disabledColor);
}

TEST_F(Routing, LaterSiblingIsOnTopAndNonTargetsLetTouchesThrough) {
    // The cover spans (590, 310) to (690, 410), so a tap at the middle meets it first. It is
    // created after the button and so lies on top.
    auto cover = Ui::Panel(canvas, "Cover").Size(100, 100);  // over the button's middle
    Tap({640, 360});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::RaycastWidget({640, 360}), cover.Get<Graphic>());
    cover.RaycastTarget(false);
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
    cover.RaycastTarget(true);
    cover.transform()->SetAsFirstSibling();  // now under the button
    Tap({640, 360});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Routing, ATouchOnAChildTargetReachesTheButtonAbove) {
    // The label now takes the hit itself, and the click still has to reach the Button on its
    // parent.
    button.transform()->Find("Label")->gameObject->GetComponent<Text>()->raycastTarget = true;
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, CanvasGroupsBlockAndDisable) {
    auto* group = button.gameObject()->AddComponent<CanvasGroup>();
    // With raycasts off the group is passed over entirely and nothing is hit. This differs from a
    // group that is not interactable, which is hit but gives no click.
    group->blocksRaycasts = false;
    EXPECT_FALSE(EventSystem::RaycastWidget({640, 360}));
    Tap({640, 360});
    EXPECT_EQ(clicks, 0);
    // Raycasts are turned back on first, so the next missing click comes from the outer group
    // alone.
    group->blocksRaycasts = true;
    auto* outer = canvas.gameObject()->AddComponent<CanvasGroup>();
    outer->interactable = false;
    Tap({640, 360});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(EventSystem::RaycastWidget({640, 360}));  // still catches the touch
    // This cuts the button's group off from the outer one, which is still not interactable, and
    // gives the first click of the test.
    group->ignoreParentGroups = true;
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, HigherCanvasWinsAndInactiveOnesDoNot) {
    auto overlay = Ui::Canvas("Overlay", 10);
    // The shade covers the whole canvas, and being half transparent does not stop it from catching
    // touches.
    Ui::Panel(overlay, "Shade").Stretch().Color({0, 0, 0, 0.5f});
    Tap({640, 360});
    EXPECT_EQ(clicks, 0);
    overlay.Active(false);
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
    overlay.Active(true);
    // The new order has to count at the very next tap, with no rebuild asked for in between.
    overlay.Get<Canvas>()->sortingOrder = -1;  // now behind
    Tap({640, 360});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Routing, HidingTheButtonMidPressIsHarmless) {
    Input::InjectTouchDown(0, {640, 360});
    Frames(1);
    // The button goes inactive between press and release, so the release must not click it.
    // Destroying it afterwards checks that no later tap reaches it either.
    button.Active(false);
    Input::InjectTouchUp(0, {640, 360});
    Frames(1);
    Object::Destroy(button.gameObject());
    Frames(1);
    Tap({640, 360});
    EXPECT_EQ(clicks, 0);
}

// Two fingers lift in one frame off two buttons of a dialog; the first click closes the
// dialog, by destroying or hiding it, and the second button hears nothing more.
class ClosingDialog : public UiTest, public ::testing::WithParamInterface<bool> {};

// True destroys the dialog and false hides it. Both must silence the second button at once, within
// the frame already being processed.
TEST_P(ClosingDialog, TakesNoSecondClickInTheSameFrame) {
    const bool destroy = GetParam();
    auto canvas = Ui::Canvas("C");
    auto dialog = Ui::Panel(canvas, "Dialog").Size(600, 200);
    auto yes = Ui::Button(dialog, "Yes", "Yes").Pos(-150, 0);
    auto no = Ui::Button(dialog, "No", "No").Pos(150, 0);
    int yesClicks = 0, noClicks = 0;
    yes.Get<Button>()->onClick.AddListener([&] {
        ++yesClicks;
        if (destroy)
            Object::Destroy(dialog.gameObject());
        else
            dialog.Active(false);
    });
    no.Get<Button>()->onClick.AddListener([&] { ++noClicks; });
    Input::InjectTouchDown(0, Centre(yes));
    Input::InjectTouchDown(1, Centre(no));
    Frames(1);
    // Both releases are queued before the one frame runs. Splitting them over two frames would
    // miss the case, as the dialog would be gone before the second finger lifted.
    Input::InjectTouchUp(0, Centre(yes));
    Input::InjectTouchUp(1, Centre(no));
    Frames(1);
    EXPECT_EQ(yesClicks, 1);
    EXPECT_EQ(noClicks, 0);
}

INSTANTIATE_TEST_SUITE_P(DestroyedOrHidden, ClosingDialog, ::testing::Bool());

TEST_F(Routing, MousePointerOverUsesTheMousePosition) {
    Input::InjectMouseMove({640, 360});
    Frames(1);
    // Called without an id, the query is about the mouse, which needs no button held down.
    EXPECT_TRUE(EventSystem::IsPointerOverWidget());
    Input::InjectMouseMove({10, 10});
    Frames(1);
    EXPECT_FALSE(EventSystem::IsPointerOverWidget());
}

}  // namespace
