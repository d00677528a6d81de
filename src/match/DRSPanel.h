// The ball-tracking review: the offer with its six-second count-down (the computer's side may
// take it itself), the result rows shown during the review, and the trails of the tracked path.
#pragma once

#include <array>
#include <string>

#include "frontend/FlagView.h"
#include "state/Singleton.h"

class GameObject;
class Image;
class Text;

class DRSPanel : public Singleton<DRSPanel> {
public:
    static constexpr int resultRows = 5;

    GameObject* holder = nullptr;
    bool enable = true;      // reviews may be offered
    bool DRSreplay = false;  // a taken review's replay is running
    std::array<GameObject*, resultRows> DRSResultUIPanel{};
    std::array<Image*, resultRows> DRSResultUIImage{};
    std::array<Text*, resultRows> DRSResultUIText{};
    GameObject* DRSResultUIHolder = nullptr;
    FlagView teamFlag;
    Text* teamText = nullptr;
    Text* noOfdrs = nullptr;
    GameObject* userReviewPanel = nullptr;
    GameObject* aiReviewPanel = nullptr;
    Image* timerImage = nullptr;  // empties over the count-down
    Text* timerText = nullptr;
    Text* aiReviewstatus = nullptr;

    // Opens the offer 2 s later.
    void ShowMe();
    void DelayShowMe();
    // The count-down on game time: 6, 5 ... 1 a second apart, then the offer lapses.
    void SetDRSTimer();
    void DrsTimerTick();
    void YesBtnClicked();
    void NoBtnClicked();
    // At the start of a review's first camera shot: the result rows shown, each folded flat
    // until its verdict arrives (the note row keeps its own state).
    void ResetPanelTransition();
    // Row 4 is only a note; row 3 stays empty when the impact was outside off with a shot.
    void ShowDRSResultPanel(int row, const std::string& text, int code);

    const MethodTable* Methods() const override;

    bool ReviewTaken() const { return reviewTaken; }

private:
    void SetSecond();

    bool offerResolved = true;
    bool reviewTaken = false;
    int secondsLeft = 0;
};
