// The match scene's canvas: the score strip, batting and bowling panels, field set-up panel,
// pause menu, six-distance meter, result banner, review offers, the rebowl offer and the resume
// count-down, each with the panel component that drives it.
#pragma once

class GameObject;
class Image;
class Text;

class MatchCanvas {
public:
    // The widgets the engine keeps itself.
    struct Widgets {
        GameObject* resumePanel = nullptr;
        Text* one = nullptr;
        Text* two = nullptr;
        Text* three = nullptr;
        Image* snickoStatus = nullptr;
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
