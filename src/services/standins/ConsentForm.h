// The consent stand-in's form, drawn by the game in the menu look over everything: a card
// that asks to accept personalised ads or manage the choice, and a manage page with one
// switch for personalised ads. It takes every touch while it shows.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameObject;
class Toggle;

class ConsentForm : public Component {
public:
    static constexpr int sortingOrder = 950;  // above the ads, as a system dialog would be
    static constexpr const char* acceptButtonName = "AcceptButton";
    static constexpr const char* manageButtonName = "ManageButton";
    static constexpr const char* saveButtonName = "SaveButton";

    // `manage` opens on the manage page (the privacy options); `onAnswer` gets whether
    // personalised ads were allowed, once.
    static ConsentForm* Build(bool manage, std::function<void(bool personalised)> onAnswer);

    void Accept();
    void Manage();
    void Save();

    Ref<GameObject> choicePage;
    Ref<GameObject> managePage;
    Ref<Toggle> personalisedToggle;

private:
    void Answer(bool personalised);
    std::function<void(bool)> onAnswer;
};
