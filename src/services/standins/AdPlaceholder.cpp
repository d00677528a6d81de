// Building the placeholder ads with the Ui builder in the menu look.
#include "services/standins/AdPlaceholder.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/MenuLook.h"

namespace {

// Draws the test ads and handles their closing. Build makes a canvas that outlives the scene,
// attaches the component and then takes one of two paths: a full-screen format freezes time and
// gets a dimmed card with a close button, while a banner or MREC gets a small panel anchored at an
// SDK position. A full-screen panel ends through Close, which reports to the owner, or through
// Dismiss, which does not; both give the time scale back. Place finds the small panel again by its
// object name.
constexpr Color kBody = HexColor(0xf3f7ff);
constexpr Color kBand = HexColor(0x2c64d8);
constexpr float kCardWidth = 780, kCardHeight = 450, kCardShadow = 24, kHeader = 116;

std::string Title(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTERSTITIAL AD";
        case AdFormat::Rewarded:
            return "REWARDED AD";
        case AdFormat::AppOpen:
            return "APP-OPEN AD";
        case AdFormat::MRec:
            return "MREC AD";
        default:
            return "BANNER AD";
    }
}

// Anchor point of each SDK position on the canvas.
Vector2 AnchorOf(int sdkPosition) {
    // Indexed by SDK position, with y = 1 at the top: 1 gives {0.5, 0}, the bottom centre. A
    // number outside 0 to 6 falls back to the centre entry.
    constexpr Vector2 anchors[] = {{0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f},
                                   {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.5f}};
    return sdkPosition >= 0 && sdkPosition < 7 ? anchors[sdkPosition] : anchors[6];
}

void BuildFullScreen(const Ui::Widget& canvas, AdFormat format, std::string_view sdkName,
                     std::string_view unit, AdPlaceholder* self) {
    // Takes every touch, so nothing underneath can be pressed while the ad shows.
    Ui::Panel(canvas, "Dim", MenuLook::shadow).Stretch().Color(HexColor(0x050b18, 0.92f));
    Ui::Widget card = Ui::Node(canvas, "AdCard").Size(kCardWidth, kCardHeight);
    // The sprite includes its shadow, so it is drawn larger than the card by 24 on each side: 828
    // by 498 around a card of 780 by 450.
    Ui::Image(card, "Card", "UI/Card")
        .Size(kCardWidth + 2 * kCardShadow, kCardHeight + 2 * kCardShadow)
        .RaycastTarget(true);
    MenuLook::Caption(card, "Title", Title(format), 30, Color::white(), {kCardWidth - 40, kHeader},
                      TextAnchor::MiddleCenter)
        .Anchor({0.5f, 1.0f});
    const std::string body = format == AdFormat::Rewarded
                                 ? "Test video ad. Close it to collect the reward."
                                 : "Test ad. A real ad would show here.";
    MenuLook::Caption(card, "Body", body, 24, MenuLook::ink, {kCardWidth - 80, 60},
                      TextAnchor::MiddleCenter)
        .Pos(0, 40);
    MenuLook::Caption(card, "Unit", std::string(sdkName) + " \u00b7 " + std::string(unit), 18,
                      MenuLook::muted, {kCardWidth - 80, 40}, TextAnchor::MiddleCenter)
        .Pos(0, -20);
    // The handler holds a Ref and tests it, so a press that arrives after the component has gone
    // does nothing.
    Ui::Widget close = Ui::Button(card, AdPlaceholder::closeButtonName, "CLOSE")
                           .Size(320, 66)
                           .Pos(0, -150)
                           .Sprite("UI/ButtonGreen")
                           .FontSize(24)
                           .Style(FontStyle::Bold)
                           .OnClick([ref = Ref<AdPlaceholder>(self)] {
                               if (ref) ref->Close();
                           });
    if (Transform* label = close.transform()->Find("Label")) {
        label->gameObject->GetComponent<Text>()->color = Color::white();
        label->gameObject->GetComponent<RectTransform>()->anchoredPosition = {0, 3};
    }
}

// Sizes come from the format first: an MREC is 300 by 250 whatever the flag says, and a banner is
// 320 by 50 when half is set, otherwise 728 by 90.
void BuildView(const Ui::Widget& canvas, AdFormat format, std::string_view unit, int position,
               bool half) {
    const bool mrec = format == AdFormat::MRec;
    const float width = mrec ? 300.0f : (half ? 320.0f : 728.0f);
    const float height = mrec ? 250.0f : (half ? 50.0f : 90.0f);
    // An MREC has its title band across the top, 56 high. A banner has it at the left, 190 wide
    // and as high as the banner itself.
    const float band = mrec ? 56.0f : height;
    Ui::Widget view = Ui::Panel(canvas, "AdView", kBody).Size(width, height);
    view.Anchor(AnchorOf(position));
    Ui::Widget header = Ui::Panel(view, "Band", kBand)
                            .Anchor({0.0f, 1.0f})
                            .Size(mrec ? width : 190.0f, band)
                            .RaycastTarget(false);
    MenuLook::Caption(header, "Title", Title(format), mrec ? 22 : 20, Color::white(),
                      {mrec ? width : 190.0f, band}, TextAnchor::MiddleCenter);
    // On a banner the text gets what the band leaves, less 20 for margins: 728 - 210 = 518, or 320
    // - 210 = 110 on the small one.
    Ui::Widget text = MenuLook::Caption(
        view, "Unit", std::string("Test ad \u00b7 ") + std::string(unit), 16, MenuLook::muted,
        {mrec ? width - 20 : width - 210, mrec ? 120.0f : height}, TextAnchor::MiddleCenter);
    if (mrec)
        text.Pos(0, -30);
    else
        text.Anchor({1.0f, 0.5f}).Pos(-10, 0);
}

}  // namespace

bool AdPlaceholder::IsFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded ||
           format == AdFormat::AppOpen;
}

AdPlaceholder* AdPlaceholder::Build(AdFormat format, std::string_view sdkName,
                                    std::string_view unit, int sdkPosition, bool halfWidthBanner,
                                    std::function<void()> onClose) {
    // Each placeholder has a canvas of its own, so destroying this component's object takes the
    // whole ad with it.
    Ui::Widget canvas = MenuLook::MenuCanvas("AdPlaceholder " + Title(format));
    Object::DontDestroyOnLoad(canvas.gameObject());
    if (auto* c = canvas.Get<Canvas>()) c->sortingOrder = sortingOrder;
    auto* self = canvas.gameObject()->AddComponent<AdPlaceholder>();
    self->format = format;
    // The close callback is kept and time is frozen only for full-screen formats; for a banner or
    // MREC onClose is ignored and the game runs on.
    if (IsFullScreen(format)) {
        self->onClose = std::move(onClose);
        self->freeze.Freeze();
        BuildFullScreen(canvas, format, sdkName, unit, self);
    } else {
        BuildView(canvas, format, unit, sdkPosition, halfWidthBanner);
    }
    return self;
}

void AdPlaceholder::Close() {
    // The object may still be there for a while after Destroy, so a second press on the button
    // must not report another close.
    if (IsDestroying()) return;
    // Released before the report, so the owner's callback already sees the restored scale: 1 for a
    // running match, still 0 for one that was paused before the ad.
    freeze.Release();
    // Moved to a local so that the callback no longer depends on this component, whose object is
    // destroyed before it is called.
    auto report = std::move(onClose);
    onClose = nullptr;
    Object::Destroy(gameObject);
    if (report) report();
}

void AdPlaceholder::Dismiss() {
    // Dropped first, so that no close can reach an owner that is being destroyed.
    onClose = nullptr;
    freeze.Release();
    Object::Destroy(gameObject);
}

void AdPlaceholder::Place(int sdkPosition) {
    // The name must match the panel made in BuildView. A full-screen ad has no such child, so the
    // call leaves it where it is.
    if (Transform* view = transform->Find("AdView"))
        Ui::Widget(view->gameObject).Anchor(AnchorOf(sdkPosition));
}
