// Canvas: the scaler and the registry of enabled canvases.
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiTree.h"

namespace {
// Canvases join this list in OnEnable and leave it in OnDisable, and RootCanvases filters and
// sorts it for callers. The scale is worked out from the current Screen size on every call, so a
// resize needs no notice. The list is a function-local static, so it exists by the first use.
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> list;
    return list;
}
}  // namespace

// Blends the two ratios as logarithms. A 1600 x 600 screen with an 800 x 600 reference has ratios
// 2 and 1: a match of 0 gives 2, 1 gives 1 and 0.5 gives about 1.41.
float Canvas::scaleFactor() const {
    float w = static_cast<float>(std::max(1, Screen::width));
    float h = static_cast<float>(std::max(1, Screen::height));
    float rw = std::max(1.0f, referenceResolution.x), rh = std::max(1.0f, referenceResolution.y);
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float logW = std::log2(w / rw), logH = std::log2(h / rh);
    return std::exp2(logW + (logH - logW) * m);
}

Rect Canvas::canvasRect() const {
    float s = scaleFactor();
    return {0, 0, static_cast<float>(Screen::width) / s, static_cast<float>(Screen::height) / s};
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform->parent(); t; t = t->parent())
        if (t->gameObject->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* found = const_cast<Canvas*>(this);
    for (Transform* t = transform->parent(); t; t = t->parent())
        if (auto* c = t->gameObject->GetComponent<Canvas>()) found = c;
    return found;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    auto& reg = Registry();
    // Drops references to destroyed canvases before the loop below dereferences them.
    std::erase_if(reg, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> out;
    for (auto& c : reg)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c.get());
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // Equal sorting orders fall back to the instance id, so the result does not depend on
        // which canvas was enabled first.
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    std::vector<UiNode> nodes;
    UiTree::Collect(nodes);
}

void Canvas::OnEnable() {
    EventSystem::Install();
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}
