// The drop-down driven by touches: open, scroll, choose, close.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

// The order matters, because tests refer to rows by index: 3 is England, 7 is Sri Lanka and 14,
// the last, is Ireland.
const std::vector<std::string> kCountries{"Pakistan",     "India",       "Australia",  "England",
                                          "South Africa", "New Zealand", "Bangladesh", "Sri Lanka",
                                          "West Indies",  "Afghanistan", "USA",        "Canada",
                                          "UAE",          "Nepal",       "Ireland"};

// Keeps the dropdown under test and a log of each value its change event reports, so tests can
// check how often it fired as well as the final value.
class DropdownTest : public UiTest {
protected:
    // Call this first in a test that uses the helpers below. The listener is added after the
    // dropdown is made, so the log holds only what the test itself causes.
    void Build(int w, int h) {
        SetScreen(w, h);
        auto canvas = Ui::Canvas("C");
        auto dd = Ui::Dropdown(canvas, "Country", kCountries).Anchor({0.5f, 0.7f});
        dropdown = dd.Get<Dropdown>();
        dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
    }
    // Finds a row by its path in the open list, such as "Content/Item 3: England". It gives null
    // while the list is closed or when no row has that name; i must be a valid index into the
    // countries.
    GameObject* Item(int i) {
        GameObject* list = dropdown->listObject();
        if (!list) return nullptr;
        Transform* t =
            list->transform->Find("Content/Item " + std::to_string(i) + ": " + kCountries[i]);
        return t ? t->gameObject : nullptr;
    }
    // Judges by the row's centre, so a row partly cut off still counts as visible while its middle
    // is inside the list. The list must be open.
    bool Visible(GameObject* item) {
        Rect view = dropdown->listObject()->GetComponent<RectTransform>()->GetScreenRect();
        Vector2 c = Centre(item);
        return view.Contains(c);
    }
    Dropdown* dropdown = nullptr;
    std::vector<int> changes;
};

TEST_F(DropdownTest, ShowsTheFirstOptionAndOpensOnTap) {
    Build(1280, 720);
    EXPECT_EQ(dropdown->captionText->text, "Pakistan");
    EXPECT_FALSE(dropdown->IsExpanded());
    Tap(dropdown->gameObject);
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_TRUE(Item(0));
    EXPECT_TRUE(Visible(Item(0)));
    EXPECT_FALSE(Visible(Item(14)));  // the list scrolls: 15 rows do not fit
    // The list opens under the dropdown.
    Rect ddRect = dropdown->GetComponent<RectTransform>()->GetScreenRect();
    Rect listRect = dropdown->listObject()->GetComponent<RectTransform>()->GetScreenRect();
    // With y growing upwards, the list's top edge meets the dropdown's bottom edge.
    EXPECT_NEAR(listRect.yMax(), ddRect.y, 1e-2f);
}

TEST_F(DropdownTest, TapOnAnItemChoosesItAndCloses) {
    Build(1920, 1080);
    Tap(dropdown->gameObject);
    Tap(Item(3));
    EXPECT_EQ(dropdown->value(), 3);
    // Comparing the whole log shows that the event fired exactly once.
    EXPECT_EQ(changes, (std::vector<int>{3}));
    EXPECT_EQ(dropdown->captionText->text, "England");
    EXPECT_FALSE(dropdown->IsExpanded());
    Frames(1);  // the list objects are gone at the end of the frame
    EXPECT_FALSE(GameObject::Find("Dropdown List"));
}

TEST_F(DropdownTest, DraggingScrollsWithoutChoosingThenAHiddenItemCanBeTapped) {
    Build(800, 600);
    Tap(dropdown->gameObject);
    ASSERT_TRUE(Item(7));
    // Row 7 must start out of view, or the drag would prove nothing.
    EXPECT_FALSE(Visible(Item(7)));
    Vector2 start = Centre(Item(1));
    // Moving up by 200 pixels pulls later rows into view. The drag begins on a row, so the press
    // has to turn into a scroll and not choose that row.
    Drag(start, start + Vector2{0, 200});
    EXPECT_TRUE(dropdown->IsExpanded());
    EXPECT_TRUE(changes.empty());
    ASSERT_TRUE(Visible(Item(7)));
    Tap(Item(7));
    EXPECT_EQ(dropdown->value(), 7);
    EXPECT_EQ(dropdown->options[dropdown->value()].text, "Sri Lanka");
    EXPECT_EQ(changes, (std::vector<int>{7}));
}

// The wheel over the open list scrolls it a row a step, clamped at both ends; elsewhere it
// does nothing. The edge bands show where more rows follow.
TEST_F(DropdownTest, TheWheelScrollsTheOpenListAndItsEdgesShowWhatFollows) {
    Build(800, 600);
    Tap(dropdown->gameObject);
    GameObject* list = dropdown->listObject();
    ASSERT_TRUE(list);
    // True only if the named part exists directly under the list and is switched on; a missing
    // part reads as not shown.
    auto shown = [list](const char* band) {
        Transform* t = list->transform->Find(band);
        return t && t->gameObject->activeSelf();
    };
    EXPECT_FALSE(shown("More Above"));
    EXPECT_TRUE(shown("More Below"));
    EXPECT_TRUE(shown("Scroll Thumb"));
    EXPECT_TRUE(Visible(Item(0)));

    Input::InjectMouseMove({10, 10});  // off the list
    Input::InjectScroll({0, -3});
    Frames(2);
    EXPECT_TRUE(Visible(Item(0)));

    Input::InjectMouseMove(Centre(Item(1)));
    // Negative y moves towards later rows, and one unit is one row, enough to take the centre of
    // row 0 out of view.
    Input::InjectScroll({0, -1});
    Frames(2);
    EXPECT_FALSE(Visible(Item(0))) << "one row further down";
    EXPECT_TRUE(Visible(Item(1)));
    EXPECT_TRUE(shown("More Above"));

    // Far more steps than the 15 rows, to overshoot the end; the opposite scroll below does the
    // same at the top.
    Input::InjectScroll({0, -100});
    Frames(2);
    EXPECT_TRUE(Visible(Item(14)));
    EXPECT_FALSE(shown("More Below")) << "clamped at the last row";
    Input::InjectScroll({0, 100});
    Frames(2);
    EXPECT_TRUE(Visible(Item(0)));
    EXPECT_FALSE(shown("More Above"));
    EXPECT_TRUE(dropdown->IsExpanded());
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, AShortListShowsNoHintOfMoreRows) {
    SetScreen(1280, 720);
    auto canvas = Ui::Canvas("C");
    auto* few = Ui::Dropdown(canvas, "Few", {"One", "Two"}).Get<Dropdown>();
    few->Show();
    GameObject* list = few->listObject();
    ASSERT_TRUE(list);
    // The parts must exist even for a short list, merely switched off, because the result of Find
    // is used directly.
    for (const char* part : {"More Above", "More Below", "Scroll Thumb"})
        EXPECT_FALSE(list->transform->Find(part)->gameObject->activeSelf()) << part;
}

TEST_F(DropdownTest, TapOutsideClosesWithoutChangeAndIsNotPassedOn) {
    Build(1280, 720);
    auto canvas = GameObject::Find("C");
    int behind = 0;
    auto button = Ui::Button(canvas, "Behind", "x").Anchor({0.1f, 0.1f});
    button.OnClick([&] { ++behind; });
    // As first sibling the button comes before the dropdown in the canvas, so it lies beneath it.
    button.transform()->SetAsFirstSibling();
    Tap(dropdown->gameObject);
    // The first tap outside is used up by closing the list, so the button's count stays at zero.
    Tap(button.gameObject());
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(behind, 0);
    EXPECT_TRUE(changes.empty());
    // The same tap with the list closed does reach the button, which shows that the open list was
    // what held the first one back.
    Tap(button.gameObject());
    EXPECT_EQ(behind, 1);
}

TEST_F(DropdownTest, OptionsAndValueStayConsistent) {
    Build(1280, 720);
    // 40 lies beyond the last index, so the value is clamped to 14 and the listener hears 14, not
    // 40.
    dropdown->SetValue(40);
    EXPECT_EQ(dropdown->value(), 14);
    dropdown->SetValueWithoutNotify(2);
    // The log still holds only the 14: the silent setter changed the value to 2 without an event.
    EXPECT_EQ(changes, (std::vector<int>{14}));
    // With no options left the value falls back to 0, although there is no option 0, and the
    // caption is blank.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->captionText->text, "");
    Tap(dropdown->gameObject);  // an empty list opens and closes safely
    EXPECT_TRUE(dropdown->IsExpanded());
    // Switching the dropdown's object off must close its list too.
    dropdown->gameObject->SetActive(false);
    EXPECT_FALSE(dropdown->IsExpanded());
    // The value is already 0, so the first option added becomes the caption without any call to
    // set it.
    dropdown->AddOptions(std::vector<std::string>{"Nepal"});
    EXPECT_EQ(dropdown->captionText->text, "Nepal");
}

}  // namespace
