// Widget tweens on the core's Tween::To.
#include "platform/ui/UiTweens.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace Tween {

// Each tween gives To a getter, a setter, the target value and, last, the widget it belongs to;
// the lambdas hold the plain widget pointer, so they must not run after it is gone. Fill goes
// through SetFillAmount, while the fades write the alpha directly.
Tweener Fade(Graphic* graphic, float toAlpha, float duration) {
    return To([graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; },
              toAlpha, duration, graphic);
}

Tweener Fade(CanvasGroup* group, float toAlpha, float duration) {
    return To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, toAlpha,
              duration, group);
}

Tweener Fill(Image* image, float toAmount, float duration) {
    return To([image] { return image->fillAmount(); },
              [image](float a) { image->SetFillAmount(a); }, toAmount, duration, image);
}

}  // namespace Tween
