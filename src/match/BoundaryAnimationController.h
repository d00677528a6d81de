// The result banner after a ball (four, six, wicket, hat-trick): shown for two seconds, then the
// screen cover, and at 4.7 s the hand-back to the match flow (or, for a boundary off a no-ball,
// the engine's own report of the boundary ball).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "state/Singleton.h"

class GameObject;
class Image;
class Text;
struct Sprite;

class BoundaryAnimationController : public Singleton<BoundaryAnimationController> {
public:
    static constexpr float bannerSeconds = 2.0f;  // the banner is up
    static constexpr float stopSeconds = 4.7f;    // the match flow takes over
    static constexpr float coverSeconds = 0.25f;  // the cover stays after the hand-back

    Ref<Image> result;
    std::vector<std::shared_ptr<Sprite>> resultSprites;  // by banner kind
    Ref<Text> resultCaption;                             // the kind's word over its sprite
    std::vector<std::string> resultCaptions;             // by banner kind
    Ref<GameObject> Panel;
    Ref<GameObject> transitionCover;  // the screen cover between the banner and the replay
    int bannerKind = -1;              // the kind of the banner that runs (0 four .. 3 hat-trick)

    void StartAnimation(int kind);
    void ShowMe(int kind);
    void HideResultBanner();
    void HideMe();
    void StartSA();
    Routine StopAnimation();

    const MethodTable* Methods() const override;
};
