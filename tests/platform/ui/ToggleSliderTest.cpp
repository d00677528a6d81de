// Toggles and groups, sliders by press and drag.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiFixture.h"

namespace {

// Works toggles and sliders through taps and drags, then checks their value, the events they raise
// and what they show. Visual state such as the mark's tint or the fill's width is read after a
// forced canvas update, since it follows the value. The toggle tests cover a single toggle and a
// group that keeps one on. The slider tests add direct value setting and unusual ranges.
class ToggleTest : public UiTest {};

TEST_F(ToggleTest, TapFlipsAndTheMarkFollows) {
    auto canvas = Ui::Canvas("C");
    auto* t = Ui::Toggle(canvas, "Music", "Music", true).Get<Toggle>();
    std::vector<bool> seen;
    t->onValueChanged.AddListener([&](bool v) { seen.push_back(v); });
    Tap(t->gameObject);
    EXPECT_FALSE(t->isOn());
    Canvas::ForceUpdateCanvases();
    // The mark is hidden by a fully transparent tint.
    EXPECT_EQ(t->graphic->tint.a, 0.0f);
    Tap(t->gameObject);
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
    auto canvas = Ui::Canvas("C");
    auto* group = canvas.gameObject()->AddComponent<ToggleGroup>();
    auto* easy = Ui::Toggle(canvas, "Easy", "Easy", true).Anchor({0.2f, 0.5f}).Get<Toggle>();
    auto* hard = Ui::Toggle(canvas, "Hard", "Hard", false).Anchor({0.6f, 0.5f}).Get<Toggle>();
    easy->SetGroup(group);
    hard->SetGroup(group);
    int easyOff = 0;
    // Counts only changes to off, to show that the group's switch reaches the listener of the
    // toggle that was not tapped, and does so once.
    easy->onValueChanged.AddListener([&](bool v) { easyOff += v ? 0 : 1; });
    Tap(hard->gameObject);
    EXPECT_TRUE(hard->isOn());
    EXPECT_FALSE(easy->isOn());
    EXPECT_EQ(easyOff, 1);
    Tap(hard->gameObject);  // the one that is on stays on
    EXPECT_TRUE(hard->isOn());
    // Until this is set, a tap on the toggle that is on changes nothing. Afterwards the group may
    // be left with none on.
    group->allowSwitchOff = true;
    Tap(hard->gameObject);
    EXPECT_FALSE(group->AnyTogglesOn());
}

class SliderTest : public UiTest {};

TEST_F(SliderTest, PressAndDragSetTheValueAndTheFillFollows) {
    SetScreen(1920, 1080);
    auto canvas = Ui::Canvas("C");
    auto* s = Ui::Slider(canvas, "Volume", 0, 1, 0.5f).Get<Slider>();
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    Rect r = s->GetComponent<RectTransform>()->GetScreenRect();  // 450 wide
    Vector2 at75{r.x + r.width * 0.75f, r.center().y};
    Tap(at75);
    EXPECT_NEAR(s->value(), 0.75f, 1e-3f);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(s->fillRect->GetScreenRect().width, r.width * 0.75f, 0.5f);
    // The drag ends 40 pixels off in y and still gives 0.25, so only x sets the value.
    Drag(at75, {r.x + r.width * 0.25f, r.center().y + 40});
    EXPECT_NEAR(s->value(), 0.25f, 1e-3f);
    // The drag starts on the slider and ends 500 pixels left of it. The value stops at the minimum
    // exactly, so no tolerance is needed.
    Drag({r.x + 10, r.center().y}, {r.x - 500, r.center().y});
    EXPECT_EQ(s->value(), 0.0f);
    EXPECT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 0.0f);
}

TEST_F(SliderTest, WholeNumbersAndRangeClamp) {
    auto canvas = Ui::Canvas("C");
    auto* s = Ui::Slider(canvas, "Overs", 1, 10, 5).Get<Slider>();
    s->wholeNumbers = true;
    s->SetValue(6.4f);
    EXPECT_EQ(s->value(), 6.0f);
    s->SetValue(99);
    EXPECT_EQ(s->value(), 10.0f);
    // Comparisons with NaN are false, so a plain min and max clamp could let it through. It must
    // come out as the minimum, 1, which is 0 when normalised.
    s->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(s->value(), 1.0f);
    EXPECT_NEAR(s->normalizedValue(), 0.0f, 1e-5f);
}

// An empty range (min == max) holds its one value whatever is pressed or dragged; a reversed
// range still maps the pointer between its ends.
TEST_F(SliderTest, EmptyOrReversedRange) {
    auto canvas = Ui::Canvas("C");
    auto* s = Ui::Slider(canvas, "Fixed", 2, 2, 2).Get<Slider>();
    int changes = 0;
    s->onValueChanged.AddListener([&](float) { ++changes; });
    // With min equal to max the range is zero, and dividing by it would give NaN or infinity. The
    // value, the normalised value and the handle's position must stay finite, and no change is
    // reported.
    Drag(Centre(s->gameObject), Centre(s->gameObject) + Vector2{100, 0});
    EXPECT_EQ(s->value(), 2.0f);
    EXPECT_EQ(s->normalizedValue(), 0.0f);
    EXPECT_EQ(changes, 0);
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(std::isfinite(s->handleRect->GetScreenRect().x));
    s->minValue = 5;
    s->maxValue = 1;
    // The reversed range runs from 5 down to 1, so a quarter of the way is 5 + 0.25 * (1 - 5) = 4.
    // Clamping must allow for a minimum above the maximum.
    s->SetNormalizedValue(0.25f);
    EXPECT_EQ(s->value(), 4.0f);
}

}  // namespace
