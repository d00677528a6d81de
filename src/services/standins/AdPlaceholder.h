// What the ad stand-in shows where a real ad would be: a labelled panel in the menu look. A
// full-screen ad (interstitial, rewarded, app-open) covers the screen, holds the game frozen
// while it shows and has a CLOSE button, as the real format does; a banner or MREC sits at its
// screen position and takes no close. The object survives scene changes like a system overlay.
#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Component.h"
#include "services/AdFormat.h"
#include "services/TimeFreeze.h"

class AdPlaceholder : public Component {
public:
    static constexpr int sortingOrder = 900;  // above every game canvas
    static constexpr const char* closeButtonName = "CloseButton";

    // `sdkPosition` places a banner or MREC (top 0, bottom 1, top left 2, top right 3, bottom
    // left 4, bottom right 5, centre 6); `onClose` runs when the player closes a full-screen
    // ad.
    static AdPlaceholder* Build(AdFormat format, std::string_view sdkName, std::string_view unit,
                                int sdkPosition, bool halfWidthBanner,
                                std::function<void()> onClose);

    static bool IsFullScreen(AdFormat format);
    // The close button: unfreezes, removes the panel and reports the close once.
    void Close();
    // The owning service is going: the panel goes without reporting.
    void Dismiss();
    // Moves a banner or MREC to another SDK position.
    void Place(int sdkPosition);

    AdFormat format = AdFormat::Banner;

    void OnDestroy() override { freeze.Release(); }

private:
    TimeFreeze freeze;
    std::function<void()> onClose;
};
