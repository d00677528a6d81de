// The overlay widgets and the two shared controls.
#include "scenes/HudWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/MenuLook.h"

namespace HudWidgets {

// The anchor is applied first, since the position is measured from it. With anchor {0, 0.5},
// position {30, 0} and size {60, 300}, the widget's left edge lies 30 units inside the parent's
// left edge, centred in height.
Widget Place(Widget w, Vector2 anchor, Vector2 position, Vector2 size) {
    w.Anchor(anchor).Pos(position.x, position.y).Size(size.x, size.y);
    return w;
}

Widget Node(const Widget& parent, const std::string& name, Vector2 anchor, Vector2 position,
            Vector2 size) {
    return Place(Ui::Node(parent, name), anchor, position, size);
}

Widget Panel(const Widget& parent, const std::string& name, Vector2 anchor, Vector2 position,
             Vector2 size, Color color) {
    return Place(Ui::Panel(parent, name, color), anchor, position, size);
}

Widget Holder(const Widget& canvas, const std::string& name) {
    return Ui::Node(canvas, name).Stretch();
}

// Ends the chain with the Text itself, because callers keep it to change the words later.
Text* Label(const Widget& parent, const std::string& name, Vector2 anchor, Vector2 position,
            Vector2 size, const std::string& text, int fontSize, TextAnchor align, Color color) {
    return Place(Ui::Label(parent, name, text, fontSize), anchor, position, size)
        .Align(align)
        .Color(color)
        .Get<Text>();
}

Widget HudButton(const Widget& parent, const std::string& name, Vector2 anchor, Vector2 position,
                 Vector2 size, const std::string& text, Color color) {
    Widget button = Place(Ui::Button(parent, name, text), anchor, position, size).Color(color);
    // The caption must be fetched before it is renamed below: afterwards a search for "Label"
    // under this button no longer finds it.
    Widget caption = button.transform()->Find("Label")->gameObject;
    caption.FontSize(18).Color(Color::white());
    caption.gameObject()->name = name + "Text";
    return button;
}

TimingMeter BuildTimingMeter(const Widget& battingPanel) {
    TimingMeter t;
    // The needle's local x is the timing value (-100 .. 100) and the PERFECT band's x scale
    // its width over 20 per unit of half-width, so the meter is 200 wide and the band 40.
    Widget meter =
        Panel(battingPanel, "BattingMeter", {0.5f, 1}, {0, 0}, {200, 26}, MenuLook::hudPanel);
    // At scale 1 the band covers -20 to 20 on the meter; a half-width of 10 needs scale 0.5, which
    // makes it 20 wide.
    t.perfectRegion =
        Panel(meter, "Perfect", {0.5f, 0.5f}, {}, {40, 26}, {0.1f, 0.85f, 0.2f, 0.9f});
    // Created after the band so that it is drawn over it, and 8 units taller than the meter so
    // that it sticks out at both ends.
    t.pointer = Panel(meter, "Pointer", {0.5f, 0.5f}, {}, {4, 34}, Color::white());
    t.meter = meter;
    t.verdict = Label(meter, "TimingText", {0.5f, 1}, {0, 34}, {300, 30}, "", 22,
                      TextAnchor::MiddleCenter, MenuLook::hudAccent);
    meter.Active(false);
    return t;
}

BowlingMeters BuildBowlingMeters(const Widget& holder) {
    BowlingMeters b;
    Widget panel = Panel(holder, "BowlingPanel", {0, 0.5f}, {30, 0}, {60, 300}, MenuLook::hudPanel);
    b.panel = panel;
    // Leaves a rim of 8 units inside the panel and starts empty, filling vertically.
    b.speedFill = Panel(panel, "SpeedFill", {0.5f, 0.5f}, {}, {44, 284}, MenuLook::hudAccent)
                      .Fill(FillMethod::Vertical, 0, 0.0f)
                      .Get<Image>();
    // The second lock: a swing choice for pace, a needle swinging to and fro for spin.
    Widget swing = Panel(panel, "SwingLines", {1, 0.5f}, {20, -110}, {180, 44}, MenuLook::hudPanel);
    // Overrides the pivot that Place took from the anchor. With the left edge as pivot, the box
    // begins 20 units to the right of the panel instead of lying back across it.
    swing.Pivot({0, 0.5f});
    b.swingLines = swing;
    b.swingLabel = Label(swing, "SwingText", {0.5f, 0.5f}, {}, {180, 44}, "NO SWING", 18);
    // Switched off separately from the panel, so that showing the panel brings up neither second
    // control by itself.
    swing.Active(false);
    Widget spinMeter = Node(panel, "SpinMeter", {1, 0.5f}, {20, -110}, {180, 90});
    spinMeter.Pivot({0, 0.5f});
    b.spinMeter = spinMeter;
    Widget needle = Node(spinMeter, "SpinNeedle", {0.5f, 0}, {}, {6, 80});
    // The needle turns about its pivot, so this keeps its foot in place while the tip swings. The
    // visible bar is a child and turns with it.
    needle.Pivot({0.5f, 0});
    Panel(needle, "NeedleBar", {0.5f, 0.5f}, {}, {6, 80}, MenuLook::hudAccent);
    b.spinNeedle = needle;
    spinMeter.Active(false);
    panel.Active(false);
    return b;
}

}  // namespace HudWidgets
