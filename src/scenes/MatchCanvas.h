// The match scene's canvas: the score strip, batting and bowling panels, field set-up panel,
// pause menu, six-distance meter, result banner, review offers, the rebowl offer and the resume
// count-down, each with the panel component that drives it.
#pragma once

#include <memory>

class GameObject;
class Image;
class Text;
struct Sprite;

class MatchCanvas {
public:
    // The widgets the engine keeps itself.
    struct Widgets {
        GameObject* resumePanel = nullptr;
        Text* one = nullptr;
        Text* two = nullptr;
        Text* three = nullptr;
        // The edge-detection strip and its pictures.
        GameObject* snickoMeter = nullptr;
        GameObject* waveImg = nullptr;
        GameObject* impactImg = nullptr;
        Image* snickoStatus = nullptr;
        std::shared_ptr<Sprite> snickoEdged;
        std::shared_ptr<Sprite> snickoNotEdged;
        // The controller's rebowl offer: the popup (a button), its text and its draining bar.
        GameObject* rvPopup = nullptr;
        Text* rvPopupText = nullptr;
        Image* rvFill = nullptr;
        // The replay's Skip button and its blinking caption.
        GameObject* skipBtn = nullptr;
        GameObject* actionTxt = nullptr;
    };
    static Widgets Build();
};
