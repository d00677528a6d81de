// A widget keeps working when scene code destroys one of its parts (a check mark, a slider's
// handle, a label): the widget lets go of the part instead of reading freed memory.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/WidgetDrawList.h"

namespace {

// One row of the table: make builds a widget under the canvas, part is looked up from that
// widget's own transform, and let is handed the widget's object, not the part's, since by then the
// part has been destroyed.
struct PartCase {
    const char* name;
    std::function<Ui::Widget(const Ui::Widget&)> make;
    const char* part;                      // path under the widget
    bool component;                        // destroy only the part's Graphic, not its object
    std::function<bool(GameObject*)> let;  // the widget no longer points to the part
};

// GetParam gives each run its own PartCase, while UiTest supplies the runtime, the screen size and
// the touch helpers.
class WidgetParts : public UiTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(WidgetParts, DestroyingAPartLeavesAWorkingWidget) {
    const PartCase& c = GetParam();
    auto canvas = Ui::Canvas("C");
    Ui::Widget w = c.make(canvas);
    Transform* part = w.transform()->Find(c.part);
    // A path that finds nothing ends the case here, before part is dereferenced below.
    ASSERT_NE(part, nullptr) << c.part;
    if (c.component)
        Object::Destroy(part->gameObject->GetComponent<Graphic>());
    else
        Object::Destroy(part->gameObject);
    // The pointers are checked only after a frame has run since the Destroy call.
    Frames(1);
    EXPECT_TRUE(c.let(w.gameObject())) << c.name;
    // From here to the draw list nothing is checked step by step: the input only has to run
    // through the code that used the lost part.
    Tap(w.gameObject());
    Input::InjectText("Ab");
    Frames(1);
    // With the default four steps the finger moves 15 pixels a frame, 60 in all.
    Drag(Centre(w.gameObject()), Centre(w.gameObject()) + Vector2{60, 0});
    // Get gives null for the other kinds of widget, so this call and the next run only in their
    // own cases.
    if (auto* s = w.Get<Slider>()) s->SetValue(0.25f);
    if (auto* d = w.Get<Dropdown>()) d->SetValue(1);
    std::vector<WidgetDrawItem> items;
    WidgetDrawList::Build(items);
    // Losing one part must not stop the rest of the widget from being drawn.
    EXPECT_FALSE(items.empty());
}

// The four makers share this signature so that each fits PartCase::make.
Ui::Widget MakeToggle(const Ui::Widget& p) {
    return Ui::Toggle(p, "T", "Wides", true);
}
Ui::Widget MakeSlider(const Ui::Widget& p) {
    return Ui::Slider(p, "S", 0, 1, 0.5f);
}
Ui::Widget MakeDropdown(const Ui::Widget& p) {
    return Ui::Dropdown(p, "D", {"One", "Two"});
}
Ui::Widget MakeField(const Ui::Widget& p) {
    return Ui::InputField(p, "F", "Your name");
}

INSTANTIATE_TEST_SUITE_P(
    Parts, WidgetParts,
    ::testing::Values(
        PartCase{"check mark", MakeToggle, "Checkmark", false,
                 [](GameObject* g) { return g->GetComponent<Toggle>()->graphic == nullptr; }},
        PartCase{"check mark image", MakeToggle, "Checkmark", true,
                 [](GameObject* g) { return g->GetComponent<Toggle>()->graphic == nullptr; }},
        PartCase{"slider handle", MakeSlider, "Handle Slide Area/Handle", false,
                 [](GameObject* g) {
                     auto* s = g->GetComponent<Slider>();
                     // The slider reaches its handle through two pointers, and both must be
                     // cleared.
                     return !s->handleRect && !s->targetGraphic;
                 }},
        PartCase{"slider fill", MakeSlider, "Fill Area", false,
                 [](GameObject* g) { return g->GetComponent<Slider>()->fillRect == nullptr; }},
        PartCase{"dropdown caption", MakeDropdown, "Label", false,
                 [](GameObject* g) { return g->GetComponent<Dropdown>()->captionText == nullptr; }},
        PartCase{
            "field text", MakeField, "Text", true,
            [](GameObject* g) { return g->GetComponent<InputField>()->textComponent == nullptr; }},
        PartCase{
            "field placeholder", MakeField, "Placeholder", false,
            [](GameObject* g) { return g->GetComponent<InputField>()->placeholder == nullptr; }}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here, and names must be unique:
        // "check mark image" becomes "check_mark_image".
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

}  // namespace
