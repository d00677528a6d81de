// Dropdown: the option list, and the expanded list built over the canvas while it is open.
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {

// A tap on an item chooses it.
class DropdownItem : public Component, public PointerHandler {
public:
    Ref<Dropdown> owner;
    int index = 0;
    void OnPointerClick(const PointerEvent&) override {
        // The value changes first, so onValueChanged listeners run while the list is still open;
        // Hide then takes this item down with the rest.
        if (Dropdown* d = owner.get()) {
            d->SetValue(index);
            d->Hide();
        }
    }
};

// A tap anywhere else closes the list (and goes no further).
class DropdownBlocker : public Component, public PointerHandler {
public:
    Ref<Dropdown> owner;
    void OnPointerClick(const PointerEvent&) override {
        if (Dropdown* d = owner.get()) d->Hide();
    }
};

RectTransform* AddRect(GameObject* g, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                       Vector2 size, Vector2 position) {
    auto* rt = g->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->anchoredPosition = position;
    return rt;
}

}  // namespace

void Dropdown::SetValue(int index) {
    int n = static_cast<int>(options.size());
    // Empty options need their own case, since clamping to 0..-1 is undefined. With 3 options, 7
    // becomes 2 and -4 becomes 0.
    int v = n == 0 ? 0 : std::clamp(index, 0, n - 1);
    bool changed = v != current;
    current = v;
    // Runs even when the index is unchanged, so an edited option text shows up, and before the
    // event, so listeners find value and caption already in step.
    RefreshShownValue();
    if (changed) onValueChanged.Invoke(current);
}

void Dropdown::SetValueWithoutNotify(int index) {
    int n = static_cast<int>(options.size());
    current = n == 0 ? 0 : std::clamp(index, 0, n - 1);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts)
        options.push_back({t, nullptr});
    // `current` stays as it was: options added to an empty list make the first one the shown
    // choice without a notification. Rows are built in Show, so a list that is already open
    // doesn't gain the new ones.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Resets without onValueChanged, even when another option was chosen.
    current = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    // `options` is public and can shrink behind `current`; the caption is then blank until the
    // index is valid again.
    bool valid = current >= 0 && current < static_cast<int>(options.size());
    captionText->text = valid ? options[current].text : "";
}

bool Dropdown::IsExpanded() const {
    return static_cast<bool>(list);
}

GameObject* Dropdown::listObject() const {
    return list.get();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable() && !IsExpanded()) Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled()) return;
    auto* self = GetComponent<RectTransform>();
    Canvas* root = self ? self->canvas() : nullptr;
    if (!root) {
        Debug::LogWarning("Dropdown '" + name() + "' is not on a canvas; cannot open its list");
        return;
    }
    float scale = root->scaleFactor();
    Rect canvasArea = root->canvasRect();
    Rect screen = self->GetScreenRect();
    // GetScreenRect is in pixels while the list is laid out in canvas units: at a scale of 1.5, a
    // dropdown 300 pixels wide gives a list 200 units wide.
    Rect own{screen.x / scale, screen.y / scale, screen.width / scale, screen.height / scale};
    float rowH = itemHeight > 0 ? itemHeight : std::max(1.0f, own.height);
    int n = static_cast<int>(options.size());
    float contentH = rowH * static_cast<float>(n);
    // No taller than its rows, and capped at maxListHeight but never below one row. With 40-unit
    // rows and a maximum of 300, 3 options give 120 and 10 options give 300.
    float viewH = std::min(contentH, std::max(rowH, maxListHeight));

    // Created before the list under the same parent: later siblings are on top, so rows get their
    // taps first and the blocker catches the others.
    GameObject* b = GameObject::Create("Blocker", root->transform);
    AddRect(b, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Hit testing finds graphics, so the blocker needs an Image even though it is invisible.
    b->AddComponent<Image>()->color = Color::clear();
    b->AddComponent<DropdownBlocker>()->owner = this;
    blocker = b;

    // Below the dropdown when it fits, else above it when that has more room.
    bool below = own.y - viewH >= 0 || own.y >= canvasArea.height - own.yMax();
    // Keeps the right edge on the canvas; a dropdown wider than the canvas starts at 0.
    float x = std::clamp(own.x, 0.0f, std::max(0.0f, canvasArea.width - own.width));
    GameObject* l = GameObject::Create("Dropdown List", root->transform);
    // The pivot is the edge touching the dropdown: the top when below, the bottom when above. On a
    // canvas 720 high, with own.y 200, height 40 and viewH 300, there is no room below and 480
    // above, so the bottom edge goes to min(240, 420) = 240. The max and min keep a list that fits
    // the canvas from running off it.
    AddRect(l, {0, 0}, {0, 0}, {0, below ? 1.0f : 0.0f}, {own.width, viewH},
            {x, below ? std::max(own.y, viewH) : std::min(own.yMax(), canvasArea.height - viewH)});
    l->AddComponent<Image>()->color = listColor;
    l->AddComponent<RectMask>();
    auto* scroller = l->AddComponent<ScrollRect>();
    list = l;

    GameObject* content = GameObject::Create("Content", l->transform);
    // Centres the selected row, then clamps to the scrollable range. With 40-unit rows, 10
    // options, a view of 300 and row 5 selected, 200 - 130 = 70 lies within 0..100 and is kept.
    float scroll = std::clamp(rowH * static_cast<float>(current) - (viewH - rowH) * 0.5f, 0.0f,
                              std::max(0.0f, contentH - viewH));
    // The content hangs from the top of the list, so a positive y offset lifts it and brings later
    // rows into view.
    scroller->content = AddRect(content, {0, 1}, {1, 1}, {0.5f, 1}, {0, contentH}, {0, scroll});
    scroller->viewHeight = viewH;
    scroller->contentHeight = contentH;
    scroller->rowHeight = rowH;

    int fontSize = captionText ? captionText->fontSize : 24;
    for (int i = 0; i < n; ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + options[i].text,
                                              content->transform);
        AddRect(item, {0, 1}, {1, 1}, {0.5f, 1}, {0, rowH}, {0, -rowH * static_cast<float>(i)});
        item->AddComponent<Image>()->color = i == current ? selectedItemColor : itemColor;
        auto* handler = item->AddComponent<DropdownItem>();
        handler->owner = this;
        handler->index = i;
        GameObject* label = GameObject::Create("Item Label", item->transform);
        AddRect(label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, 0}, {0, 0});
        auto* t = label->AddComponent<Text>();
        t->text = options[i].text;
        t->supportRichText = false;
        t->fontSize = fontSize;
        t->color = itemTextColor;
        t->alignment = TextAnchor::MiddleLeft;
        t->raycastTarget = false;
    }
    // Over the rows, so drawn after them; they take no taps.
    auto band = [&](const char* bandName, bool top) {
        GameObject* g = GameObject::Create(bandName, l->transform);
        const float y = top ? 1.0f : 0.0f;
        AddRect(g, {0, y}, {1, y}, {0.5f, y}, {0, moreBandHeight}, {0, 0});
        auto* image = g->AddComponent<Image>();
        image->color = moreRowsColor;
        image->raycastTarget = false;
        return g;
    };
    scroller->moreAbove = band("More Above", true);
    scroller->moreBelow = band("More Below", false);
    GameObject* bar = GameObject::Create("Scroll Thumb", l->transform);
    scroller->thumb = AddRect(bar, {1, 1}, {1, 1}, {1, 1}, {thumbWidth, 0}, {-2, 0});
    auto* thumbImage = bar->AddComponent<Image>();
    thumbImage->color = moreRowsColor;
    thumbImage->raycastTarget = false;
    // Comes last because the content, heights, bands and thumb must all have been handed to the
    // scroller first.
    scroller->ShowWhatFollows();
}

void Dropdown::Hide() {
    // Clearing each reference makes IsExpanded false at once and a repeated Hide harmless.
    // Deactivating before Destroy takes the objects out of use even if their destruction completes
    // later.
    for (Ref<GameObject>* r : {&list, &blocker})
        if (GameObject* g = r->get()) {
            g->SetActive(false);
            Object::Destroy(g);
            *r = nullptr;
        }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list and blocker sit under the root canvas, not under this object, so they wouldn't
    // disappear along with it.
    Hide();
}

void Dropdown::ForgetPart(const Object* part) {
    Selectable::ForgetPart(part);
    // captionText is a plain pointer, which RefreshShownValue would otherwise follow after the
    // Text is gone.
    if (captionText == part) captionText = nullptr;
}

void Dropdown::OnDestroy() {
    Hide();
}
