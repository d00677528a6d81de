// `--demo ads`: the stand-in ads over the menu background. The banner shows as soon as the ad
// network is up; an interstitial follows behind its overlay whenever one is loaded and its gap
// allows. Each placeholder closes with its CLOSE button.
#pragma once

class DemoAds {
public:
    // Adds the demo's scene to the build list; its name.
    static const char* Register();
};
