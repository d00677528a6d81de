// The toss between the line-up and the match: both flags slide in, an upward swipe flips the 3D
// coin, the player calls heads or tails, the coin lands on a random side; a won toss lets the
// player bat or bowl, a lost one announces the computer's choice and offers a re-toss for a
// rewarded ad. Its one outcome is GameState::meFirstBatting; then the match scene loads. The
// saved unfinished match of the mode is replaced only when the new match is committed.
#pragma once

#include <string>
#include <string_view>

#include "frontend/FlagView.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "state/Singleton.h"

class Camera;
class GameObject;
class RectTransform;
class Text;

class TossPanel : public Singleton<TossPanel> {
public:
    static constexpr const char* tossTemplate = "# HAVE WON THE TOSS,AND ELECTED TO $ FIRST";
    static constexpr int headsPercent = 51;  // of the draws in [0, 100)

    // ---- widgets
    Ref<GameObject> Panel;
    Ref<GameObject> MakeYourCall;  // the blinking call prompt
    Ref<Text> TitleText;
    Ref<GameObject> Button1, Button2;  // heads and tails, then bat and bowl
    Ref<Text> Button1Text, Button2Text;
    FlagView flag1, flag2;  // the user's team and the opponent
    Ref<GameObject> Coin;   // the 3D coin, under the toss camera
    Ref<Text> TossResultText;
    Ref<GameObject> TossStatus;  // the result plate
    Ref<Text> ResultText1, ResultText2;
    Ref<GameObject> swipeArrows;
    Ref<GameObject> RVButton;  // the re-toss through a rewarded ad
    Ref<GameObject> NextButton;
    // The 3D view the coin is drawn in, and the menu's backdrop that would cover it.
    Ref<GameObject> coinView;
    Ref<GameObject> backdrop;

    // ---- state
    std::string userSelectedTo;  // the call, "Heads" or "Tails"; "" while none is made
    std::string tossOutcome;
    int lastDraw = 0;
    bool inputAllowed = true;
    bool swipeAllowed = false;
    Vector2 swipeStart, swipeEnd, swipeDirection;
    Vector2 flag1FlipPosition{-560, 0}, flag2FlipPosition{560, 0};
    bool committed = false;  // Next was taken: the match scene is on its way

    void Start() override;
    void Update() override;
    const MethodTable* Methods() const override;

    void ShowPanel();
    void HidePanel();
    void HeadsCall();
    void TailsCall();
    void NextButtonClicked();
    void RewardedReToss();
    void SetHead();
    void SetTail();
    void InputViaTouch();
    void InputViaMouse();

    // Every "# " replaced by `forHash` (nothing when there is none), then every "$" by
    // `forDollar`.
    static std::string FillTossTemplate(std::string_view text, std::string_view forHash,
                                        std::string_view forDollar);
    // The side a draw in [0, 100) lands on.
    static const char* OutcomeOf(int draw);

    // ---- steps, several called by name after a delay
    void ResetToss();
    void AnimateTossPanelIn();
    void ContinueTossIntro();
    void SlideTossTitle();
    void ShowCoinForSwipe();
    void StartCoinFlip();
    void FinishCoinFlip();
    void CallToss(const std::string& call);
    void HideCallButtons();
    void ShowTossResult();
    void AnnounceTossOutcome();
    void ShowBatBowlButtons();
    void StopTossTweens();
    void RestartTossAfterAd();

private:
    void Swiped(Vector2 start, Vector2 end);
    // Turns the coin through every degree to `euler` (so ten turns are ten turns).
    void SpinCoinTo(Vector3 euler, float seconds);
    // A press of a call button: its call, or once the toss is won the side's choice.
    void Pressed(const char* call, int userBatsFirst);
    static RectTransform* RectOf(const Ref<GameObject>& object);
    static RectTransform* RectOf(const FlagView& flag);
    bool swipeStarted = false;
    Vector3 coinEuler;  // the coin's turn as the spins count it, beyond 360 degrees
};
