// The plain loader: only the timed bar, then the next scene by build index.
#pragma once

#include "frontend/SplashCallback.h"

class Image;

class SplashLoadingDummy : public SplashCallback {
public:
    Ref<Image> LoadingBar;
    float LoadingDuration = 7.0f;
    int SceneToLoadIndex = 1;

    void OnPolicyAccepted() override;

private:
    Routine FillLoadingBar();
};
