// The menu screens' shared pieces: canvas, background and title.
#include "scenes/MenuLook.h"

#include <cctype>
#include <string>

#include "platform/core/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
namespace {

// Works on its own copy, byte by byte. The cast to unsigned char matters because std::toupper is
// undefined for negative values, which a plain char can hold. An empty string comes back empty.
std::string UpperCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

Ui::Widget MenuLook::MenuCanvas(std::string_view name) {
    Ui::Widget canvas = Ui::Canvas(name);
    auto* scaler = canvas.Get<Canvas>();
    scaler->referenceResolution = {1280.0f, 720.0f};
    // Halfway between following the width and following the height, so a screen that is not 16:9
    // spreads the mismatch over both axes.
    scaler->matchWidthOrHeight = 0.5f;
    return canvas;
}

Ui::Widget MenuLook::Background(const Ui::Widget& canvas) {
    return Ui::Image(canvas, "Background", "UI/Background").Stretch().RaycastTarget(false);
}

Ui::Widget MenuLook::Title(const Ui::Widget& parent, int fontSize) {
    const std::string name = UpperCase(Application::productName);
    // Everything in the title scales from the font size: at 48 the node is 72 tall, the shadow
    // drops by 2 and the rule is about 106 by 3.4.
    const float height = static_cast<float>(fontSize) * 1.5f;
    Ui::Widget title = Ui::Node(parent, "Title").Size(1000, height);
    const float drop = static_cast<float>(fontSize) / 24.0f;
    // The shadow goes in before the white text because later siblings draw on top; the other way
    // round it would darken the letters.
    Caption(title, "Shadow", name, fontSize, shadow, {1000, height}, TextAnchor::MiddleCenter)
        .Pos(0, -drop);
    Caption(title, "Text", name, fontSize, Color::white(), {1000, height},
            TextAnchor::MiddleCenter);
    Ui::Panel(title, "Rule", gold)
        .Anchor({0.5f, 0.0f})
        .Size(static_cast<float>(fontSize) * 2.2f, static_cast<float>(fontSize) / 14.0f)
        .RaycastTarget(false);
    return title;
}

Ui::Widget MenuLook::Caption(const Ui::Widget& parent, std::string_view name, std::string_view text,
                             int fontSize, Color color, Vector2 size, TextAnchor align) {
    return Ui::Label(parent, name, text, fontSize)
        .Size(size.x, size.y)
        .Color(color)
        .Style(FontStyle::Bold)
        .Align(align);
}

namespace {

// Margin the card image adds on each side of the face for the shadow: a 400 by 300 card gets a 448
// by 348 image.
constexpr float kCardShadow = 24;

Ui::Widget StyledButton(const Ui::Widget& parent, std::string_view name, std::string_view label,
                        Vector2 size, const char* sprite, Color ink, float lift) {
    Ui::Widget button = Ui::Button(parent, name, label)
                            .Size(size.x, size.y)
                            .Sprite(sprite)
                            .FontSize(24)
                            .Style(FontStyle::Bold);
    // The label is looked up by its child name; without such a child the button keeps its default
    // ink and position. A child of that name must carry both a Text and a RectTransform, since
    // both are used directly.
    if (Transform* text = button.transform()->Find("Label")) {
        text->gameObject->GetComponent<Text>()->color = ink;
        text->gameObject->GetComponent<RectTransform>()->anchoredPosition = {0, lift};
    }
    return button;
}

}  // namespace

Ui::Widget MenuLook::PrimaryButton(const Ui::Widget& parent, std::string_view name,
                                   std::string_view label, Vector2 size) {
    // The label sits on the raised face, above the darker base.
    return StyledButton(parent, name, label, size, "UI/ButtonGreen", Color::white(), 3);
}

Ui::Widget MenuLook::SecondaryButton(const Ui::Widget& parent, std::string_view name,
                                     std::string_view label, Vector2 size) {
    return StyledButton(parent, name, label, size, "UI/Field", ink, 0);
}

Ui::Widget MenuLook::Card(const Ui::Widget& parent, std::string_view name, Vector2 size) {
    // The returned node has the size of the face alone, so children laid out on it line up with
    // the visible edge and not with the shadow's.
    Ui::Widget card = Ui::Node(parent, name).Size(size.x, size.y);
    Ui::Image(card, "Card", "UI/Card")
        .Size(size.x + 2 * kCardShadow, size.y + 2 * kCardShadow)
        .RaycastTarget(true);
    return card;
}

Ui::Widget MenuLook::CardPanel(const Ui::Widget& canvas, std::string_view name,
                               std::string_view header, Vector2 size) {
    Ui::Widget root = Ui::Panel(canvas, name, HexColor(0x000000, 0.35f)).Stretch();
    constexpr float headerHeight = 116;
    // The caller gets this card, not the dimmed root above it, so closing the panel means hiding
    // the card's parent; hiding the card alone would leave the dimming up.
    Ui::Widget card = Ui::Node(root, "Card").Size(size.x, size.y).Pos(0, -10);
    Ui::Image(card, "Face", "UI/Card")
        .Size(size.x + 2 * kCardShadow, size.y + 2 * kCardShadow)
        .RaycastTarget(true);
    Caption(card, "Header", header, 30, Color::white(), {size.x - 40, headerHeight * 0.8f},
            TextAnchor::MiddleCenter)
        .Anchor({0.5f, 1.0f});
    return card;
}

Ui::Widget MenuLook::FlagTile(const Ui::Widget& parent, std::string_view name, Vector2 size) {
    Ui::Widget tile = Ui::Panel(parent, name, HexColor(0x1c3f7a)).Size(size.x, size.y);
    tile.RaycastTarget(false);
    // The text starts empty for the caller to fill in, and its size is cut to a whole number: a
    // tile 66 tall gives 26.
    Caption(tile, "Label", "", static_cast<int>(size.y * 0.4f), Color::white(), size,
            TextAnchor::MiddleCenter);
    return tile;
}

Image* MenuLook::LoadingBar(const Ui::Widget& parent) {
    Ui::Widget track = Ui::Image(parent, "LoadingBar", "UI/BarTrack")
                           .Anchor({0.5f, 0.0f})
                           .Size(840, 26)
                           .Pos(0, 40)
                           .RaycastTarget(false);
    // The fill is 8 units smaller than the track both ways, which leaves a rim of 4 units around a
    // full bar.
    return Ui::Image(track, "Fill", "UI/BarFill")
        .Size(832, 18)
        .Fill(FillMethod::Horizontal, 0, 0.0f)
        .RaycastTarget(false)
        .Get<::Image>();
}

::Text* MenuLook::BalanceChip(const Ui::Widget& parent, std::string_view name,
                              std::string_view icon, Vector2 pos) {
    Ui::Widget chip = Ui::Image(parent, name, "UI/Chip").Size(190, 54).Pos(pos.x, pos.y);
    chip.RaycastTarget(false);
    Ui::Image(chip, "Icon", icon).Anchor({0.0f, 0.5f}).Size(44, 44).Pos(8, 0).RaycastTarget(false);
    // Shows 0 until the caller writes a balance through the returned pointer.
    return Caption(chip, "Value", "0", 24, ink, {120, 54})
        .Anchor({0.0f, 0.5f})
        .Pos(60, 0)
        .Get<::Text>();
}
