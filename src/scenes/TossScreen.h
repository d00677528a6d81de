// The toss screen on the home canvas and the small 3D stage its coin is flipped on: a camera
// with its light looking at the coin in front of the stadium backdrop. The stage shows only
// while the toss does, with the menu's own backdrop put away so the coin is not covered.
#pragma once

class GameObject;

namespace Ui {
class Widget;
}

namespace TossScreen {
void Build(const Ui::Widget& canvas, GameObject* menuBackdrop);
}  // namespace TossScreen
