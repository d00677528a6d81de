// The shared look of the menu screens: palette, the floodlit-ground background and the game's
// title, so the start-up and home screens read as one game. Images come from assets/UI/
// (made by tools/make-ui-images).
#pragma once

#include <string_view>

#include "platform/core/Math.h"
#include "platform/ui/Ui.h"

class Text;

// 0xRRGGBB as a colour.
constexpr Color HexColor(unsigned hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f,
            static_cast<float>((hex >> 8) & 0xff) / 255.0f, static_cast<float>(hex & 0xff) / 255.0f,
            alpha};
}

class MenuLook {
public:
    static constexpr Color ink = HexColor(0x14284d);    // text on light surfaces
    static constexpr Color muted = HexColor(0x5b6b8a);  // captions on light surfaces
    static constexpr Color gold = HexColor(0xffc93c);   // accents
    static constexpr Color shadow = HexColor(0x000000, 0.45f);
    // The match overlay: dark see-through panels, an amber accent, green to go on, red to stop.
    static constexpr Color hudPanel{0.05f, 0.08f, 0.16f, 0.82f};
    static constexpr Color hudAccent{0.98f, 0.78f, 0.12f, 1.0f};
    static constexpr Color hudGo{0.1f, 0.6f, 0.25f, 0.95f};
    static constexpr Color hudStop{0.75f, 0.15f, 0.15f, 0.95f};

    // A canvas on the 1280x720 landscape reference.
    static Ui::Widget MenuCanvas(std::string_view name);
    // The stadium image over the whole canvas.
    static Ui::Widget Background(const Ui::Widget& canvas);
    // The game's name in large white capitals over a soft shadow, a gold rule beneath; the
    // returned node is `height` tall and as wide as the canvas allows.
    static Ui::Widget Title(const Ui::Widget& parent, int fontSize);
    // The green primary button with its white bold label on the raised face.
    static Ui::Widget PrimaryButton(const Ui::Widget& parent, std::string_view name,
                                    std::string_view label, Vector2 size = {320, 66});
    // A quieter choice beside the primary one: a light rounded field with an ink label.
    static Ui::Widget SecondaryButton(const Ui::Widget& parent, std::string_view name,
                                      std::string_view label, Vector2 size = {320, 66});
    // The rounded light card with its shadow (`size` is the card's face); its own taps stay on
    // it.
    static Ui::Widget Card(const Ui::Widget& parent, std::string_view name, Vector2 size);
    // A label in the menu style: bold, aligned, in a rect of the given size.
    static Ui::Widget Caption(const Ui::Widget& parent, std::string_view name,
                              std::string_view text, int fontSize, Color color, Vector2 size,
                              TextAnchor align = TextAnchor::MiddleLeft);

    // ---- The profile card's look for every menu panel.
    // A full-screen dimmed root that takes every tap, holding one card of this size with its
    // header caption; returns the card (children go on it, header band at its top).
    static Ui::Widget CardPanel(const Ui::Widget& canvas, std::string_view name,
                                std::string_view header, Vector2 size);
    // The loading bar along the bottom of a screen, clear of every button; returns its fill.
    static Image* LoadingBar(const Ui::Widget& parent);
    // A wallet balance: the icon and the number on a light chip; returns the number's label.
    static ::Text* BalanceChip(const Ui::Widget& parent, std::string_view name,
                               std::string_view icon, Vector2 pos);
    // A flag tile: the abbreviation on a coloured rounded tile; returns the tile (its "Label"
    // child is the text).
    static Ui::Widget FlagTile(const Ui::Widget& parent, std::string_view name, Vector2 size);
};
