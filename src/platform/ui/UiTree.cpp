// The shared widget walk. One pass per tree: visuals, own placement, layout of the children,
// then the children, so a layout group's changes apply in the same pass.
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Selectable.h"

namespace {

// Flattens each root canvas into a list of nodes in draw order and answers hit tests against that
// list. Collect seeds a Parent from the canvas; Visit copies it, changes the copy by the widget's
// own placement, turn, group and mask, and passes the copy down, so siblings do not affect each
// other through it. Raycast reads the finished list backwards and so depends on the order in which
// Visit appended. Nodes hold plain pointers and are good only while their objects live.
struct Parent {
    Rect rect;
    UiFrame frame;
    UiTurn turn;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
};

// The widget's own turn about the view axis, counter-clockwise in degrees (0 when none).
float TurnDegrees(const Transform& t) {
    const Vector3 x = t.localRotation * Vector3::right();
    // Visit compares the result with 0.0f, so rounding noise must come out as exactly 0. The test
    // on x.x keeps a half turn, whose y is also near 0, from passing as no turn.
    if (std::abs(x.y) < 1e-6f && x.x > 0) return 0.0f;
    return std::atan2(x.y, x.x) * Mathf::Rad2Deg;
}

Rect Intersect(const Rect& a, const Rect& b) {
    // Rects that do not meet give a zero size, not a negative one: spans 0..10 and 20..30 give x0
    // = 20, x1 = 10 and width 0.
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Visit(GameObject* g, const Parent& parent, Canvas* canvas, bool isRoot,
           std::vector<UiNode>& out) {
    if (!g->activeSelf() || g->IsDestroying()) return;
    RectTransform* rt = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    LayoutGroup* layout = nullptr;
    Selectable* selectables[4] = {};
    int selectableCount = 0;
    bool mask = false;
    for (const auto& c : g->Components()) {
        auto* ui = dynamic_cast<UiBehaviour*>(c.get());
        if (!ui || ui->IsDestroying()) continue;
        // The cases match the whole value, so a component reporting two role bits at once would
        // match none of them.
        switch (ui->uiRoles()) {
            case UiBehaviour::RectRole:
                if (!rt) rt = static_cast<RectTransform*>(ui);
                break;
            case UiBehaviour::GraphicRole:
                if (!graphic && ui->enabled()) graphic = static_cast<Graphic*>(ui);
                break;
            case UiBehaviour::GroupRole:
                // A later enabled group replaces an earlier one, as with layouts below, while the
                // first enabled graphic wins.
                if (ui->enabled()) group = static_cast<CanvasGroup*>(ui);
                break;
            case UiBehaviour::LayoutRole:
                if (ui->enabled()) layout = static_cast<LayoutGroup*>(ui);
                break;
            case UiBehaviour::MaskRole:
                mask = mask || ui->enabled();
                break;
            case UiBehaviour::SelectableRole:
                if (ui->enabled() && selectableCount < 4)
                    selectables[selectableCount++] = static_cast<Selectable*>(ui);
                break;
        }
    }
    for (int i = 0; i < selectableCount; ++i)
        selectables[i]->UpdateVisuals();
    Parent here = parent;
    if (rt && !isRoot) {
        UiPlacement p = PlaceRect(*rt, parent.rect, parent.frame);
        here.rect = p.rect;
        here.frame = p.frame;
        if (const float degrees = TurnDegrees(*g->transform); degrees != 0.0f) {
            // The pivot is a fraction of the rect: x 100, width 40 and pivot 0.5 give 120.
            const Vector2 pivot{p.rect.x + rt->pivot.x * p.rect.width,
                                p.rect.y + rt->pivot.y * p.rect.height};
            here.turn = here.turn.About(p.frame.Apply(pivot), degrees);
        }
    }
    if (group) {
        // The reset must come before the group's own values: under a parent at 0.5, a group at 0.8
        // gives 0.8 here instead of 0.4.
        if (group->ignoreParentGroups) {
            here.alpha = 1.0f;
            here.interactable = here.blocksRaycasts = true;
        }
        here.alpha *= Mathf::Clamp01(group->alpha);
        here.interactable = here.interactable && group->interactable;
        here.blocksRaycasts = here.blocksRaycasts && group->blocksRaycasts;
    }
    Rect screen = here.frame.Apply(here.rect);
    if (rt) {
        UiNode n;
        n.object = g;
        n.rect = rt;
        n.graphic = graphic;
        n.canvas = canvas;
        n.screenRect = screen;
        n.frame = here.frame;
        n.turn = here.turn;
        n.alpha = here.alpha;
        n.interactable = here.interactable;
        n.blocksRaycasts = here.blocksRaycasts;
        n.clipped = here.clipped;
        n.clip = here.clip;
        out.push_back(n);
    }
    // Comes after the node is stored, so a mask clips its descendants and not its own graphic.
    if (mask && rt) {
        here.clip = here.clipped ? Intersect(here.clip, screen) : screen;
        here.clipped = true;
    }
    if (layout && rt) layout->Arrange({here.rect.width, here.rect.height});
    Transform* t = g->transform;
    for (int i = 0; i < t->childCount(); ++i)
        Visit(t->GetChild(i)->gameObject, here, canvas, false, out);
}

}  // namespace

void UiTree::Collect(std::vector<UiNode>& out) {
    out.clear();
    for (Canvas* c : Canvas::RootCanvases()) {
        Parent root;
        float s = c->scaleFactor();
        root.rect = c->canvasRect();
        root.frame.scale = {s, s};
        Visit(c->gameObject, root, c, true, out);
    }
}

const UiNode* UiTree::Raycast(const std::vector<UiNode>& nodes, Vector2 p) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const UiNode& n = *it;
        if (!n.graphic || !n.graphic->raycastTarget || !n.blocksRaycasts) continue;
        if (!n.screenRect.Contains(p)) continue;
        if (n.clipped && !n.clip.Contains(p)) continue;
        // Points into the caller's vector, so it is stale once that vector is collected again.
        return &n;
    }
    return nullptr;
}
