// Widget tweens beside the core ones: fade a graphic's or a group's alpha, run an image's fill.
// They die with the widget and take the core's SetEase/SetDelay/OnComplete.
#pragma once

#include "platform/core/Tween.h"

class CanvasGroup;
class Graphic;
class Image;

namespace Tween {
Tweener Fade(Graphic* graphic, float toAlpha, float duration);
Tweener Fade(CanvasGroup* group, float toAlpha, float duration);
Tweener Fill(Image* image, float toAmount, float duration);
}  // namespace Tween
