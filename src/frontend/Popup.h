// The one shared yes/no dialog of the home and match scenes: the caller sets `popupType` and
// calls Show; the type decides the title, the message and what the two buttons do. The scene
// builds it hidden.
#pragma once

#include <functional>

#include "state/Singleton.h"

class Button;
class GameObject;
class Text;

enum class PopupType {
    Exit = 0,
    InsuffCoins = 1,
    InsuffTickets = 2,
    ResetLeague = 3,
    GameplayExit = 4
};

class Popup : public Singleton<Popup> {
public:
    PopupType popupType = PopupType::Exit;
    Ref<GameObject> Panel;
    Ref<Button> YesButton, NoButton;
    Ref<Text> title, content, yesButtonText, noButtonText;

    // Exit has no texts or handlers of its own: the panel shows with whatever it had and both
    // buttons do nothing.
    void Show();
    void Hide();

    void OpenCoinStoreFromPopup();
    void OpenTicketStoreFromPopup();
    void ConfirmResetLeague();
    void ConfirmExitGame();

private:
    void Bind(Ref<Button>& button, std::function<void()> action);
};
