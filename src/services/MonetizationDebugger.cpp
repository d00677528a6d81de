// The hidden verbose-log button.
#include "services/MonetizationDebugger.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "scenes/MenuLook.h"
#include "services/MonetizationPrefs.h"
#include "services/TaggedLog.h"

namespace {

constexpr int kSortingOrder = 990;  // over everything, so the corner always takes the taps
constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;

}  // namespace

MonetizationDebugger* MonetizationDebugger::Create() {
    if (!Application::isDevelopmentBuild) {
        TaggedLog::LogTaggedWarning(LogTag::AppCycle,
                                    "The verbose-log switch is refused in a release build");
        return nullptr;
    }
    Ui::Widget canvas = MenuLook::MenuCanvas("MonetizationDebugger");
    if (auto* c = canvas.Get<Canvas>()) c->sortingOrder = kSortingOrder;
    auto* self = canvas.gameObject()->AddComponent<MonetizationDebugger>();
    // Sized in the canvas's reference units: 0.2 of 1280 is 256 wide and 0.25 of 720 is 180 high.
    // Zero alpha and an empty label keep it unseen.
    Ui::Button(canvas, "UseLogsButton", "")
        .Anchor({1.0f, 0.0f})
        .Size(widthFraction * kReferenceWidth, heightFraction * kReferenceHeight)
        .Color({1, 1, 1, 0})
        .OnClick([ref = Ref<MonetizationDebugger>(self)] {
            // The click handler holds a Ref, so a tap after the component is gone does nothing.
            if (ref) ref->Tap();
        });
    return self;
}

void MonetizationDebugger::Start() {
    // The component sits on the canvas object itself, so this delayed destroy takes the button
    // along.
    Object::Destroy(gameObject, lifeSeconds);
}

void MonetizationDebugger::Tap() {
    // Equality rather than at-least: the fifth tap enables the logs, and a sixth does not repeat
    // the toast and the save.
    if (++tapCount == tapsToEnable) MonetizationPrefs::EnableLogs();
}
