// A fluent helper for building widget trees, so a panel's code reads as its layout:
//
//   auto canvas = Ui::Canvas("SetupCanvas");
//   auto panel  = Ui::Panel(canvas, "SetupPanel").Stretch().Color({0, 0, 0, 0.8f});
//   auto name   = Ui::InputField(panel, "NameInput", "Your name").Anchor({0.5f, 0.6f}).Size(400,
//   60); Ui::Button(panel, "Continue", "CONTINUE").Anchor({0.5f, 0.2f}).OnClick([this] { ... });
//
// Every factory makes a child GameObject with a RectTransform (100x100 at the parent's centre
// unless the widget has its own default size) and the widget's parts, named as the scene code
// looks them up ("Label", "Text", "Placeholder", "Checkmark", "Fill", "Handle"). Labels made here
// do not take touches, so a tap on a button's label reaches the button.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class RectTransform;

namespace Ui {

class Widget {
public:
    Widget(GameObject* object) : object(object) {}

    GameObject* gameObject() const { return object; }
    operator GameObject*() const { return object; }
    Transform* transform() const { return object->transform; }
    RectTransform* rect() const;
    template <class T>
    T* Get() const {
        return object->GetComponent<T>();
    }

    // Anchors at one point of the parent (pivot too, so the point is where it sits).
    Widget& Anchor(Vector2 point);
    Widget& Anchor(Vector2 min, Vector2 max);
    Widget& Pivot(Vector2 pivot);
    Widget& Size(float width, float height);
    Widget& Pos(float x, float y);
    // Fills the parent less `inset` on every side.
    Widget& Stretch(float inset = 0.0f);
    // The widget's own graphic colour (a button's background, a label's text).
    Widget& Color(::Color color);
    // A texture by resource path; a missing one is logged and the graphic stays plain.
    Widget& Sprite(std::string_view path);
    // The label's text: this Text, else the child "Label" or "Text".
    Widget& Text(std::string_view text);
    Widget& FontSize(int size);
    Widget& Align(TextAnchor alignment);
    Widget& Style(FontStyle style);
    Widget& RaycastTarget(bool on);
    Widget& Fill(FillMethod method, int origin, float amount);
    Widget& Active(bool active);
    // Button onClick.
    Widget& OnClick(std::function<void()> fn);
    Widget& HorizontalLayout(float spacing, TextAnchor alignment = TextAnchor::MiddleCenter);
    Widget& VerticalLayout(float spacing, TextAnchor alignment = TextAnchor::UpperCenter);
    Widget& Grid(Vector2 cellSize, Vector2 spacing, TextAnchor alignment = TextAnchor::UpperLeft);
    Widget& Padding(float left, float right, float top, float bottom);
    // A CanvasGroup (made when missing) with this alpha.
    Widget& Alpha(float alpha);

private:
    ::Text* Label() const;
    GameObject* object;
};

// A root canvas (its own object, or under `parent`).
Widget Canvas(std::string_view name, int sortingOrder = 0, Transform* parent = nullptr);
// A bare rect, to group and place others.
Widget Node(const Widget& parent, std::string_view name);
// A rect with an Image (white unless coloured).
Widget Panel(const Widget& parent, std::string_view name, ::Color color = ::Color::white());
Widget Image(const Widget& parent, std::string_view name, std::string_view spritePath = "");
Widget Label(const Widget& parent, std::string_view name, std::string_view text, int fontSize = 24);
// 160x50, with a stretched "Label".
Widget Button(const Widget& parent, std::string_view name, std::string_view label);
// 40x40 box with a "Checkmark" and a "Label" to its right.
Widget Toggle(const Widget& parent, std::string_view name, std::string_view label, bool isOn);
// 300x30: "Background", "Fill Area"/"Fill", "Handle Slide Area"/"Handle".
Widget Slider(const Widget& parent, std::string_view name, float minValue, float maxValue,
              float value);
// 300x50 with a caption "Label".
Widget Dropdown(const Widget& parent, std::string_view name,
                const std::vector<std::string>& options);
// 400x60 with "Placeholder" and "Text".
Widget InputField(const Widget& parent, std::string_view name, std::string_view placeholder);

}  // namespace Ui
