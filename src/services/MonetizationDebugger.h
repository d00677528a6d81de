// The hidden verbose-log switch: an invisible button over the bottom-right corner (a fifth of
// the width, a quarter of the height) that turns the ad layer's logs on at the fifth tap and
// is gone 10 seconds after it was made. Development builds only: a release build refuses to
// make it.
#pragma once

#include "platform/core/Component.h"

class MonetizationDebugger : public Component {
public:
    static constexpr float widthFraction = 0.2f;
    static constexpr float heightFraction = 0.25f;
    static constexpr float lifeSeconds = 10.0f;
    static constexpr int tapsToEnable = 5;

    // On a new object named "MonetizationDebugger"; null (logged) in a release build.
    static MonetizationDebugger* Create();

    int tapCount = 0;

    void Start() override;
    void Tap();
};
