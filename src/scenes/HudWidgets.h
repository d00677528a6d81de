// The overlay widgets both 3D scenes' canvases are laid out with (on the 1280x720 reference):
// placed nodes, panels, labels and buttons in the match overlay's look, and the two controls
// the match and practice share: the batting timing meter and the bowling meters.
#pragma once

#include <string>

#include "platform/ui/Ui.h"

class GameObject;
class Image;
class Text;

namespace HudWidgets {

using Ui::Widget;

// A widget anchored at `anchor` (fractions of the parent), its pivot there too.
Widget Place(Widget w, Vector2 anchor, Vector2 position, Vector2 size);
Widget Node(const Widget& parent, const std::string& name, Vector2 anchor, Vector2 position,
            Vector2 size);
Widget Panel(const Widget& parent, const std::string& name, Vector2 anchor, Vector2 position,
             Vector2 size, Color color);
// Panel components live on an always-active holder over the whole canvas, so they register at
// creation while the panel itself (a child) starts hidden.
Widget Holder(const Widget& canvas, const std::string& name);
Text* Label(const Widget& parent, const std::string& name, Vector2 anchor, Vector2 position,
            Vector2 size, const std::string& text, int fontSize,
            TextAnchor align = TextAnchor::MiddleCenter, Color color = Color::white());
// A coloured button with a white 18-point caption named after it ("RunButton" holds
// "RunButtonText").
Widget HudButton(const Widget& parent, const std::string& name, Vector2 anchor, Vector2 position,
                 Vector2 size, const std::string& text, Color color);

// The timing meter at the top of a batting panel (hidden): its perfect zone, the pointer that
// moves to local x = the meter's value (-100 .. 100) and the verdict above it.
struct TimingMeter {
    GameObject* meter = nullptr;
    GameObject* perfectRegion = nullptr;
    GameObject* pointer = nullptr;
    Text* verdict = nullptr;
};
TimingMeter BuildTimingMeter(const Widget& battingPanel);
// Hands the meter to a batting panel of either scene (their fields are named alike).
template <class Controls>
void Wire(Controls& c, const TimingMeter& t) {
    c.battingMeter = t.meter;
    c.perfectRegion = t.perfectRegion;
    c.battingMeterPointer = t.pointer;
    c.battingTimingNeedleText = t.verdict;
}

// The bowling panel at the screen's left edge (hidden): the speed fill, and beside it the swing
// choice (pace) and the spin needle (spin), both hidden.
struct BowlingMeters {
    GameObject* panel = nullptr;
    Image* speedFill = nullptr;
    GameObject* swingLines = nullptr;
    Text* swingLabel = nullptr;
    GameObject* spinMeter = nullptr;
    GameObject* spinNeedle = nullptr;
};
BowlingMeters BuildBowlingMeters(const Widget& holder);
// The bowling panel component of either scene on a holder named `name`, given its meters and
// the length guide (which lies on the pitch, outside the canvas).
template <class Controls>
Controls* BuildBowlingPanel(const Widget& canvas, const std::string& name) {
    Widget holder = Holder(canvas, name);
    auto* controls = holder.gameObject()->AddComponent<Controls>();
    BowlingMeters m = BuildBowlingMeters(holder);
    controls->Panel = m.panel;
    controls->SpeedBallFill = m.speedFill;
    controls->SwingLines = m.swingLines;
    controls->SwingLabel = m.swingLabel;
    controls->SpinBallAngle = m.spinMeter;
    controls->SpinBall = m.spinNeedle;
    controls->Lengths = GameObject::Create("LengthGuide");
    controls->Lengths->SetActive(false);
    return controls;
}

}  // namespace HudWidgets
