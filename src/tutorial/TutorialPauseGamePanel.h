// The practice menu: shown and hidden (practice never stops time), it holds the ways on from the
// practice scene: bowl again (the scene once more: one delivery per visit) and back home. It
// comes up by itself a moment after the shot, and from the scene's menu button at any time.
#pragma once

#include "platform/core/Object.h"
#include "state/Singleton.h"

class GameObject;

class TutorialPauseGamePanel : public Singleton<TutorialPauseGamePanel> {
public:
    Ref<GameObject> Panel;

    static constexpr const char* homeScene = "Home";
    static constexpr const char* practiceScene = "Tutorial";
    static constexpr float afterShotDelay = 2.5f;  // seconds after the shot's clip starts

    // The device back key leaves practice for home.
    void Start() override;
    void Hide(bool hide);
    void ShowAfterShot();
    void BowlAgain();
    void GoHome();

    const MethodTable* Methods() const override;

private:
    void ShowPanel() { Hide(false); }
};
