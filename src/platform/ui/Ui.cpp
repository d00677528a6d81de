// The widget-tree builder: each factory is the recipe of one widget's parts.
#include "platform/ui/Ui.h"

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Ui {

namespace {

// Common start of the factories that take a parent widget: a child object whose sizeDelta is its
// plain size as long as its anchors meet in one point.
GameObject* Make(const Widget& parent, std::string_view name, Vector2 size) {
    GameObject* g = GameObject::Create(name, parent.transform());
    g->AddComponent<RectTransform>()->sizeDelta = size;
    return g;
}

::Text* AddLabel(GameObject* g, std::string_view text, int fontSize, TextAnchor align) {
    auto* t = g->AddComponent<::Text>();
    t->text = std::string(text);
    t->fontSize = fontSize;
    t->alignment = align;
    t->raycastTarget = false;
    return t;
}

// A child stretched over its parent less `inset`.
GameObject* Stretched(GameObject* parent, std::string_view name, float inset = 0.0f) {
    GameObject* g = GameObject::Create(name, parent->transform);
    auto* rt = g->AddComponent<RectTransform>();
    rt->Stretch();
    // Between stretched anchors sizeDelta is added to the parent's size, so an inset of 6 gives
    // -12 and a 40-unit parent leaves 28.
    rt->sizeDelta = {-2 * inset, -2 * inset};
    return g;
}

// Reuses a component that is already there, so calling Alpha or the same layout method twice
// changes one component instead of adding a second.
template <class T>
T* Ensure(GameObject* g) {
    if (auto* c = g->GetComponent<T>()) return c;
    return g->AddComponent<T>();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Widget

RectTransform* Widget::rect() const {
    // Null when the object has no RectTransform, since a Widget can wrap any GameObject; the
    // placing methods then do nothing.
    return object->GetComponent<RectTransform>();
}

Widget& Widget::Anchor(Vector2 point) {
    // With {1, 0} the widget's lower right corner sits on the parent's. This overwrites the pivot,
    // so call Pivot after it when another one is wanted.
    if (auto* r = rect()) r->anchorMin = r->anchorMax = r->pivot = point;
    return *this;
}

Widget& Widget::Anchor(Vector2 min, Vector2 max) {
    // Unlike the one-point form, this leaves the pivot as it was.
    if (auto* r = rect()) r->anchorMin = min, r->anchorMax = max;
    return *this;
}

Widget& Widget::Pivot(Vector2 pivot) {
    if (auto* r = rect()) r->pivot = pivot;
    return *this;
}

Widget& Widget::Size(float width, float height) {
    // With anchors apart this is a difference from the anchored span, not a size: Size(-20, 0)
    // after Stretch() makes the widget 20 narrower than its parent. It also replaces the inset
    // given to Stretch.
    if (auto* r = rect()) r->sizeDelta = {width, height};
    return *this;
}

Widget& Widget::Pos(float x, float y) {
    if (auto* r = rect()) r->anchoredPosition = {x, y};
    return *this;
}

Widget& Widget::Stretch(float inset) {
    if (auto* r = rect()) {
        r->Stretch();
        r->sizeDelta = {-2 * inset, -2 * inset};
    }
    return *this;
}

Widget& Widget::Color(::Color color) {
    // Only a graphic on this very object is coloured. A slider made here has its images on
    // children, so the call leaves it unchanged.
    if (auto* g = object->GetComponent<Graphic>()) g->color = color;
    return *this;
}

Widget& Widget::Sprite(std::string_view path) {
    auto* img = object->GetComponent<::Image>();
    if (!img) return *this;
    // Assigned even when loading fails, so a wrong path also removes the sprite shown before.
    img->sprite = Resources::Load<::Sprite>(path);
    if (!img->sprite) Debug::LogWarning("Ui: no image at '" + std::string(path) + "'");
    return *this;
}

::Text* Widget::Label() const {
    if (auto* t = object->GetComponent<::Text>()) return t;
    // An input field made here has no "Label" child, so the search ends at "Text": FontSize, Align
    // and Style change the typed text and not the placeholder.
    for (const char* child : {"Label", "Text"})
        if (Transform* c = object->transform->Find(child))
            if (auto* t = c->gameObject->GetComponent<::Text>()) return t;
    return nullptr;
}

Widget& Widget::Text(std::string_view text) {
    // The field is tried first because Label() would find its text child too, and writing there
    // would bypass the field.
    if (auto* f = object->GetComponent<::InputField>())
        f->SetTextWithoutNotify(text);
    else if (auto* t = Label())
        t->text = std::string(text);
    return *this;
}

Widget& Widget::FontSize(int size) {
    if (auto* t = Label()) t->fontSize = size;
    return *this;
}

Widget& Widget::Align(TextAnchor alignment) {
    if (auto* t = Label()) t->alignment = alignment;
    return *this;
}

Widget& Widget::Style(FontStyle style) {
    if (auto* t = Label()) t->fontStyle = style;
    return *this;
}

Widget& Widget::RaycastTarget(bool on) {
    if (auto* g = object->GetComponent<Graphic>()) g->raycastTarget = on;
    return *this;
}

Widget& Widget::Fill(FillMethod method, int origin, float amount) {
    if (auto* img = object->GetComponent<::Image>()) {
        // The type is switched as well, so this works on an Image that was not a filled one
        // before.
        img->type = ImageType::Filled;
        img->fillMethod = method;
        img->fillOrigin = origin;
        img->SetFillAmount(amount);
    }
    return *this;
}

Widget& Widget::Active(bool active) {
    object->SetActive(active);
    return *this;
}

Widget& Widget::OnClick(std::function<void()> fn) {
    // Listeners add up: a second OnClick runs its function as well as the first one. A widget from
    // Ui::Toggle has no Button, so it ends in the warning.
    if (auto* b = object->GetComponent<::Button>())
        b->onClick.AddListener(std::move(fn));
    else
        Debug::LogWarning("Ui: OnClick on '" + object->name + "', which is not a button");
    return *this;
}

Widget& Widget::HorizontalLayout(float spacing, TextAnchor alignment) {
    auto* l = Ensure<HorizontalLayoutGroup>(object);
    l->spacing = spacing;
    l->childAlignment = alignment;
    return *this;
}

Widget& Widget::VerticalLayout(float spacing, TextAnchor alignment) {
    auto* l = Ensure<VerticalLayoutGroup>(object);
    l->spacing = spacing;
    l->childAlignment = alignment;
    return *this;
}

Widget& Widget::Grid(Vector2 cellSize, Vector2 spacing, TextAnchor alignment) {
    auto* l = Ensure<GridLayoutGroup>(object);
    l->cellSize = cellSize;
    l->spacing = spacing;
    l->childAlignment = alignment;
    return *this;
}

Widget& Widget::Padding(float left, float right, float top, float bottom) {
    // Call this after HorizontalLayout, VerticalLayout or Grid; without a layout group on the
    // object the padding is dropped silently.
    if (auto* l = object->GetComponent<LayoutGroup>()) l->padding = {left, right, top, bottom};
    return *this;
}

Widget& Widget::Alpha(float alpha) {
    // Selectable::IsInteractable reads the group's interactable flag and not its alpha, so fading
    // a widget does not by itself disable it.
    Ensure<CanvasGroup>(object)->alpha = alpha;
    return *this;
}

// ---------------------------------------------------------------------------------------------
// Factories

Widget Canvas(std::string_view name, int sortingOrder, Transform* parent) {
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<RectTransform>()->Stretch();
    g->AddComponent<::Canvas>()->sortingOrder = sortingOrder;
    // The pointer becomes a Widget through the implicit constructor. A Widget holds just that
    // pointer and does not own the object, so copies refer to the same one.
    return g;
}

Widget Node(const Widget& parent, std::string_view name) {
    return Make(parent, name, {100, 100});
}

Widget Panel(const Widget& parent, std::string_view name, ::Color color) {
    GameObject* g = Make(parent, name, {100, 100});
    g->AddComponent<::Image>()->color = color;
    return g;
}

Widget Image(const Widget& parent, std::string_view name, std::string_view spritePath) {
    Widget w = Panel(parent, name);
    // Without a path the image stays a plain white panel, and the missing-image warning is not
    // logged.
    if (!spritePath.empty()) w.Sprite(spritePath);
    return w;
}

Widget Label(const Widget& parent, std::string_view name, std::string_view text, int fontSize) {
    GameObject* g = Make(parent, name, {300, 50});
    AddLabel(g, text, fontSize, TextAnchor::MiddleCenter);
    return g;
}

Widget Button(const Widget& parent, std::string_view name, std::string_view label) {
    GameObject* g = Make(parent, name, {160, 50});
    // The button's targetGraphic stays null, so Selectable::target() finds this Image and tints it
    // on press. The label is on a child and keeps its colour.
    g->AddComponent<::Image>();
    g->AddComponent<::Button>();
    AddLabel(Stretched(g, "Label"), label, 24, TextAnchor::MiddleCenter)->color = ::Color::black();
    return g;
}

Widget Toggle(const Widget& parent, std::string_view name, std::string_view label, bool isOn) {
    GameObject* g = Make(parent, name, {40, 40});
    g->AddComponent<::Image>();
    auto* toggle = g->AddComponent<::Toggle>();
    GameObject* mark = Stretched(g, "Checkmark", 6);
    auto* markImage = mark->AddComponent<::Image>();
    markImage->color = {0.1f, 0.6f, 0.2f, 1};
    markImage->raycastTarget = false;
    toggle->graphic = markImage;
    // A Toggle starts on, so this changes something only for false. The mark's tint follows at the
    // next UpdateVisuals.
    toggle->SetIsOnWithoutNotify(isOn);
    GameObject* text = GameObject::Create("Label", g->transform);
    auto* rt = text->AddComponent<RectTransform>();
    // Anchored to the box's right edge with the pivot at the label's left middle: the 40-unit box
    // plus the offset of 10 starts the label at 50, and it runs 240 further to 290.
    rt->anchorMin = {1, 0};
    rt->anchorMax = {1, 1};
    rt->pivot = {0, 0.5f};
    rt->sizeDelta = {240, 0};
    rt->anchoredPosition = {10, 0};
    AddLabel(text, label, 24, TextAnchor::MiddleLeft);
    return g;
}

Widget Slider(const Widget& parent, std::string_view name, float minValue, float maxValue,
              float value) {
    GameObject* g = Make(parent, name, {300, 30});
    auto* slider = g->AddComponent<::Slider>();
    GameObject* bg = Stretched(g, "Background");
    bg->AddComponent<::Image>()->color = {0.25f, 0.25f, 0.25f, 1};
    GameObject* fillArea = Stretched(g, "Fill Area");
    // The fill has an area of its own as parent because Slider::UpdateVisuals sets its anchors as
    // fractions of that parent.
    GameObject* fill = Stretched(fillArea, "Fill");
    auto* fillImage = fill->AddComponent<::Image>();
    fillImage->color = {0.2f, 0.6f, 1.0f, 1};
    fillImage->raycastTarget = false;
    GameObject* area = Stretched(g, "Handle Slide Area");
    GameObject* handle = GameObject::Create("Handle", area->transform);
    auto* hr = handle->AddComponent<RectTransform>();
    // UpdateVisuals brings the handle's anchors together in x and spreads them in y, so this means
    // 30 wide and as high as the area.
    hr->sizeDelta = {30, 0};
    auto* handleImage = handle->AddComponent<::Image>();
    // The slider's own object has no graphic, so the press tint needs this explicit target.
    slider->targetGraphic = handleImage;
    slider->fillRect = fill->GetComponent<RectTransform>();
    slider->handleRect = hr;
    // The limits must be set before the value, which is clamped to them: 50 would be cut to 1 by
    // the default range of 0 to 1.
    slider->minValue = minValue;
    slider->maxValue = maxValue;
    slider->SetValueWithoutNotify(value);
    // The setter redraws only when the value changes, and it starts at 0; this call places the
    // fill and handle for a start value of 0 too.
    slider->UpdateVisuals();
    return g;
}

Widget Dropdown(const Widget& parent, std::string_view name,
                const std::vector<std::string>& options) {
    GameObject* g = Make(parent, name, {300, 50});
    g->AddComponent<::Image>();
    auto* dd = g->AddComponent<::Dropdown>();
    GameObject* caption = Stretched(g, "Label");
    // Replaces the full stretch: the caption is 30 narrower than the dropdown, 270 of 300.
    caption->GetComponent<RectTransform>()->sizeDelta = {-30, 0};
    dd->captionText = AddLabel(caption, "", 24, TextAnchor::MiddleLeft);
    dd->captionText->color = ::Color::black();
    dd->AddOptions(options);
    return g;
}

Widget InputField(const Widget& parent, std::string_view name, std::string_view placeholder) {
    GameObject* g = Make(parent, name, {400, 60});
    g->AddComponent<::Image>();
    auto* field = g->AddComponent<::InputField>();
    GameObject* ph = Stretched(g, "Placeholder");
    // The placeholder and the typed text get the same rect, 380 of 400 wide, and the same
    // alignment, so the hint stands where the typing will appear.
    ph->GetComponent<RectTransform>()->sizeDelta = {-20, 0};
    field->placeholder = AddLabel(ph, placeholder, 24, TextAnchor::MiddleLeft);
    field->placeholder->color = {0.5f, 0.5f, 0.5f, 1};
    field->placeholder->fontStyle = FontStyle::Italic;
    GameObject* text = Stretched(g, "Text");
    text->GetComponent<RectTransform>()->sizeDelta = {-20, 0};
    field->textComponent = AddLabel(text, "", 24, TextAnchor::MiddleLeft);
    field->textComponent->color = ::Color::black();
    // Tags typed by the user are shown as plain characters instead of changing the style.
    field->textComponent->supportRichText = false;
    return g;
}

}  // namespace Ui
