// The edge-review offer: which side may challenge the umpire's caught-behind call, its
// five-second count-down on real time (the game is frozen behind it), and taking or declining
// the review. The computer's side always takes a review it is offered, when the time runs out.
#pragma once

#include "state/Singleton.h"

class GameObject;
class Image;
class Text;

class ReviewSystemPanel : public Singleton<ReviewSystemPanel> {
public:
    GameObject* Panel = nullptr;
    GameObject* yesBtn = nullptr;
    GameObject* noBtn = nullptr;
    Text* timerText = nullptr;
    Text* AiReviewText = nullptr;
    Text* reviewsLeftText = nullptr;
    Text* yesBtnText = nullptr;
    Text* countryName = nullptr;
    Image* timeFill = nullptr;
    Image* AiFlag = nullptr;
    int TeamIndex = 0;  // the side that may ask; it gets its review back when the call is reversed

    // Called one after the other by the match controller, which has parked the ball's result.
    void ShowUltraEdgeReview();
    void StartTimer();
    // Both act once per offer: a second tap, or the count-down after a tap, changes nothing.
    void YesBtnClicked();
    void NoBtnClicked();
    void ShowAiAskedForReview();
    void SetReviewTimerText(float value);

    bool OfferOpen() const { return !offerResolved; }

    static constexpr float countdownTime = 5.0f;
    static constexpr float aiAnnounceAfter = 3.0f;

private:
    // Closes the offer: the count-down stops and the panel goes.
    void Resolve();

    bool offerResolved = true;
};
