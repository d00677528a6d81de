// The toss's steps: tweens, delayed calls by name and tween callbacks; nothing blocks.
#include "match/TossPanel.h"

#include <cmath>
#include <memory>

#include "frontend/BackNavigation.h"
#include "frontend/SceneLoadingPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TweenFactory.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "services/QVAdManager.h"
#include "state/GameState.h"
#include "state/SavedMatchStore.h"

namespace {

// Runs the coin toss as a chain of short steps, each starting tweens and scheduling the next by a
// delayed call or a tween callback. ShowPanel starts the chain, which pauses twice for the player:
// at the swipe, and at the call of heads or tails. After the result the player picks a side or
// accepts the computer's choice, and NextButtonClicked commits the match. The flags swipeAllowed,
// inputAllowed and committed and the text userSelectedTo decide which input counts at each moment.
constexpr Vector3 kCoinRest{0, -5, 30};
constexpr Vector3 kCoinRaised{0, 0, 30};
constexpr Vector3 kCoinLanded{0, 1, 5};
constexpr float kCoinJumpPower = 5.0f;
constexpr Vector2 kButton1At{-250, 65}, kButton2At{250, 65};
constexpr Vector2 kButton1Away{-250, -1000}, kButton2Away{250, -1000};

// Where an anchored widget goes, from where it stands when the tween starts.
Tweener AnchorTo(const TweenFactory& tweens, RectTransform* rect, Vector2 to, float seconds) {
    Ref<RectTransform> rt(rect);
    // Filled by OnStart and read by the step function, so both share one vector. Reading it at the
    // start, not here, matters for tweens that wait in a sequence.
    auto from = std::make_shared<Vector2>();
    return tweens
        .Value(0.0f, 1.0f, seconds,
               [rt, from, to](float e) {
                   if (rt) rt->anchoredPosition = *from + (to - *from) * e;
               })
        .OnStart([rt, from] {
            if (rt) *from = rt->anchoredPosition;
        });
}

Tweener ScaleTo(const TweenFactory& tweens, RectTransform* rect, float to, float seconds) {
    // A missing widget gets an empty delay of the same length, so a sequence keeps its timing.
    return rect ? tweens.Scale(rect->transform, to, seconds) : tweens.DelayedCall(seconds, [] {});
}

Tweener FadeTo(Component* owner, Graphic* graphic, float alpha, float seconds) {
    return graphic ? Tween::Fade(graphic, alpha, seconds).SetOwner(owner)
                   : owner->Tweens().DelayedCall(seconds, [] {});
}

void Show(const Ref<GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

// Each step that this class passes to Invoke by name has an entry here; a new one needs its own,
// spelled the same.
const MethodTable* TossPanel::Methods() const {
    static const MethodTable table = MethodTable::Of<TossPanel>({
        {"AnimateTossPanelIn", &TossPanel::AnimateTossPanelIn},
        {"SlideTossTitle", &TossPanel::SlideTossTitle},
        {"FinishCoinFlip", &TossPanel::FinishCoinFlip},
        {"SetHead", &TossPanel::SetHead},
        {"SetTail", &TossPanel::SetTail},
        {"ShowTossResult", &TossPanel::ShowTossResult},
        {"AnnounceTossOutcome", &TossPanel::AnnounceTossOutcome},
    });
    return &table;
}

RectTransform* TossPanel::RectOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}
RectTransform* TossPanel::RectOf(const FlagView& flag) {
    return flag.tile ? flag.tile->GetComponent<RectTransform>() : nullptr;
}

std::string TossPanel::FillTossTemplate(std::string_view text, std::string_view forHash,
                                        std::string_view forDollar) {
    auto replaceAll = [](std::string s, std::string_view what, std::string_view with) {
        // The search goes on behind the inserted text, so a replacement that contains the pattern
        // is not replaced again.
        for (std::size_t at = s.find(what); at != std::string::npos;
             at = s.find(what, at + with.size()))
            s.replace(at, what.size(), with);
        return s;
    };
    if (text.find("# ") == std::string_view::npos) return "";
    std::string result = replaceAll(std::string(text), "# ", forHash);
    return replaceAll(result, "$", forDollar);
}

const char* TossPanel::OutcomeOf(int draw) {
    // Draws 0 to 50 are heads and 51 to 99 tails.
    return draw < headsPercent ? "Heads" : "Tails";
}

// ---- opening -----------------------------------------------------------------------------------

void TossPanel::Start() {
    inputAllowed = true;
    ResetToss();
}

// Resets the widgets only. The input flags are left to the callers, and userSelectedTo is cleared
// later, by FinishCoinFlip.
void TossPanel::ResetToss() {
    for (const Ref<GameObject>* o :
         {&MakeYourCall, &swipeArrows, &Coin, &RVButton, &Button1, &Button2})
        Show(*o, false);
    if (Coin) {
        Coin->transform->localPosition = kCoinRest;
        Coin->transform->SetLocalEulerAngles({-15, 0, 90});
    }
    // Folded to zero width; AnnounceTossOutcome unfolds it.
    if (auto* plate = RectOf(TossStatus)) plate->transform->localScale = {0, 1, 1};
    if (TossResultText) {
        TossResultText->text = "";
        TossResultText->color.a = 0;
    }
}

void TossPanel::ShowPanel() {
    // Swipes stay shut until ShowCoinForSwipe, so the intro cannot be cut short.
    swipeAllowed = false;
    swipeStarted = false;
    inputAllowed = true;
    committed = false;
    BackNavigation::Clear();  // the toss has no way back
    ResetToss();
    GameState::FreeHit = false;
    GameState::resumeSavedMatch = false;
    const TeamRecord* mine = GameState::Team(GameState::myTeamIndex);
    const TeamRecord* theirs = GameState::Team(GameState::opponentTeamIndex);
    if (mine) flag1.Show(*mine);
    if (theirs) flag2.Show(*theirs);
    Show(NextButton, false);
    Show(backdrop, false);
    Show(coinView, true);
    Show(Panel, true);
    Invoke("AnimateTossPanelIn", 0.15f);
}

void TossPanel::HidePanel() {
    Show(Panel, false);
    Show(coinView, false);
    Show(backdrop, true);
}

// ---- the intro and the coin --------------------------------------------------------------------

void TossPanel::AnimateTossPanelIn() {
    if (TitleText) {
        TitleText->text = "Get Ready For Toss";
        TitleText->color.a = 1;
    }
    RectTransform* f1 = RectOf(flag1);
    RectTransform* f2 = RectOf(flag2);
    if (f1) f1->anchoredPosition = {-600, 0};
    if (f2) f2->anchoredPosition = {600, 0};
    AnchorTo(Tweens(), f1, {-300, 0}, 1.0f).SetEase(Ease::OutExpo);
    // The second flag's tween carries the chain on. It completes even when the flag has no tile,
    // since AnchorTo then runs without moving anything.
    AnchorTo(Tweens(), f2, {300, 0}, 1.0f).SetEase(Ease::OutExpo).OnComplete([this] {
        ContinueTossIntro();
    });
}

void TossPanel::ContinueTossIntro() {
    Invoke("SlideTossTitle", 1.0f);
}

void TossPanel::SlideTossTitle() {
    AnchorTo(Tweens(), RectOf(flag1), {-800, 0}, 0.8f);
    AnchorTo(Tweens(), RectOf(flag2), {800, 0}, 0.8f);
    FadeTo(this, TitleText.get(), 0.0f, 0.5f);
    // The delay equals the flags' slide, so the coin appears once they have left.
    Tweens().DelayedCall(
        0.8f, [this] { ShowCoinForSwipe(); }, true);
}

void TossPanel::ShowCoinForSwipe() {
    Show(Coin, true);
    Show(swipeArrows, true);
    if (Coin) {
        Coin->transform->localScale = Vector3::zero();
        Tweens().Scale(Coin->transform, 1.0f, 0.5f).SetEase(Ease::OutBack);
    }
    swipeAllowed = true;
}

// ---- the swipe ---------------------------------------------------------------------------------

void TossPanel::Update() {
    if (!Panel || !Panel->activeInHierarchy() || !inputAllowed || !swipeAllowed) return;
    // A mouse press is also touch 0: the mouse is read only when no touch came.
    if (Input::touchCount() > 0)
        InputViaTouch();
    else
        InputViaMouse();
}

void TossPanel::InputViaTouch() {
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        swipeStart = touch.position;
        // A release counts only after a press seen here. A finger put down before swipes were
        // allowed has set no start, so lifting it does nothing.
        swipeStarted = true;
    } else if (touch.phase == TouchPhase::Ended && swipeStarted) {
        swipeStarted = false;
        Swiped(swipeStart, touch.position);
    }
}

void TossPanel::InputViaMouse() {
    const Vector3 at = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        swipeStart = {at.x, at.y};
        swipeStarted = true;
    } else if (Input::GetMouseButtonUp(0) && swipeStarted) {
        swipeStarted = false;
        Swiped(swipeStart, {at.x, at.y});
    }
}

void TossPanel::Swiped(Vector2 start, Vector2 end) {
    swipeEnd = end;
    const Vector2 d = end - start;
    const float length = d.magnitude();
    // A tap has almost no length and becomes the zero vector, which fails the upward test below. A
    // swipe of (30, 100) gives about (0.29, 0.96) and passes; (100, 100) gives 0.71 sideways and
    // does not.
    swipeDirection = length > 1e-5f ? d / length : Vector2(0, 0);
    // Only an upward swipe flips the coin.
    if (swipeDirection.y > 0 && swipeDirection.x > -0.5f && swipeDirection.x < 0.5f) {
        // Stops Update from reading further swipes; only ShowPanel, Start or a re-toss opens the
        // input again.
        inputAllowed = false;
        StartCoinFlip();
    }
}

void TossPanel::StartCoinFlip() {
    // Append starts the sequence and the joined tweens run alongside it, so both flags move and
    // grow together.
    TweenSequence flags = Tweens().Sequence();
    flags.Append(AnchorTo(Tweens(), RectOf(flag1), flag1FlipPosition, 0.3f));
    flags.Join(AnchorTo(Tweens(), RectOf(flag2), flag2FlipPosition, 0.3f));
    flags.Join(ScaleTo(Tweens(), RectOf(flag1), 1.25f, 0.3f));
    flags.Join(ScaleTo(Tweens(), RectOf(flag2), 1.25f, 0.3f));
    for (const Ref<GameObject>* button : {&Button1, &Button2})
        if (*button) {
            FadeTo(this, (*button)->GetComponent<Image>(), 1.0f, 0.15f);
            FadeTo(this, (*button)->GetComponentInChildren<Text>(true), 1.0f, 0.15f);
        }
    Show(swipeArrows, false);
    if (Coin) {
        Transform* coin = Coin->transform;
        coin->localPosition = kCoinRest;
        // Must be set before SpinCoinTo, whose tween takes its starting angles from coinEuler.
        coinEuler = {-15, 0, -90};
        coin->SetLocalEulerAngles(coinEuler);
        Show(Coin, true);
        Tweens().LocalMove(coin, kCoinRaised, 1.0f);
        // From -15 to 3930 degrees is 3945 degrees, almost eleven turns in one second.
        SpinCoinTo({3930, 0, -90}, 1.0f);
    }
    // Half of the coin's one-second rise, so the call buttons come up while it is still in the
    // air.
    Invoke("FinishCoinFlip", 0.5f);
}

void TossPanel::SpinCoinTo(Vector3 euler, float seconds) {
    if (!Coin) return;
    Ref<Transform> coin(Coin->transform);
    auto from = std::make_shared<Vector3>();
    Tweens()
        .Value(0.0f, 1.0f, seconds,
               [this, coin, from, euler](float e) {
                   coinEuler = *from + (euler - *from) * e;
                   if (coin) coin->SetLocalEulerAngles(coinEuler);
               })
        .OnStart([this, from] { *from = coinEuler; });
}

void TossPanel::FinishCoinFlip() {
    if (Button1Text) Button1Text->text = "HEADS";
    if (Button2Text) Button2Text->text = "TAILS";
    Show(MakeYourCall, true);
    Show(Button1, true);
    Show(Button2, true);
    AnchorTo(Tweens(), RectOf(Button1), kButton1At, 0.25f);
    AnchorTo(Tweens(), RectOf(Button2), kButton2At, 0.25f);
    // An empty call makes the next button press a call of the toss and not a choice of side.
    userSelectedTo = "";
    if (Image* prompt = MakeYourCall ? MakeYourCall->GetComponent<Image>() : nullptr)
        FadeTo(this, prompt, 0.0f, 0.5f).SetLoops(4, true).SetRealtime(true);
}

// ---- the call and the landing ------------------------------------------------------------------

// The same two buttons call the toss, and after a won toss choose to bat (left) or bowl.
void TossPanel::HeadsCall() {
    Pressed("Heads", 1);
}

void TossPanel::TailsCall() {
    Pressed("Tails", 0);
}

void TossPanel::Pressed(const char* call, int userBatsFirst) {
    // The first press makes the call. A later one is the choice after a won toss, since after a
    // lost toss the buttons stay hidden.
    if (userSelectedTo.empty()) {
        CallToss(call);
        HideCallButtons();
    } else if (!committed) {
        GameState::meFirstBatting = userBatsFirst;
        NextButtonClicked();
    }
    Show(MakeYourCall, false);
}

void TossPanel::HideCallButtons() {
    // The buttons are switched off at once, but the tweens still move them below the screen area,
    // from where they slide up the next time.
    AnchorTo(Tweens(), RectOf(Button1), kButton1Away, 0.25f);
    AnchorTo(Tweens(), RectOf(Button2), kButton2Away, 0.25f);
    Show(Button1, false);
    Show(Button2, false);
}

void TossPanel::CallToss(const std::string& call) {
    userSelectedTo = call;
    lastDraw = Random::Range(0, 100);
    tossOutcome = OutcomeOf(lastDraw);  // the call does not sway it
    FadeTo(this, TitleText.get(), 0.0f, 0.15f);
    Invoke(tossOutcome == "Heads" ? "SetHead" : "SetTail", 0.2f);
}

void TossPanel::SetHead() {
    // A nearly instant turn to the pose from which the last throw starts: 180 degrees about z for
    // heads, 0 for tails.
    SpinCoinTo({25, 0, 180}, 0.01f);
    Invoke("ShowTossResult", 0.01f);
}

void TossPanel::SetTail() {
    SpinCoinTo({25, 0, 0}, 0.01f);
    Invoke("ShowTossResult", 0.01f);
}

void TossPanel::ShowTossResult() {
    const bool heads = tossOutcome == "Heads";
    if (TossResultText) TossResultText->text = heads ? "HEADS" : "TAILS";
    if (Coin) {
        Ref<Transform> coin(Coin->transform);
        auto from = std::make_shared<Vector3>();
        Tweens()
            .Value(0.0f, 1.0f, 1.5f,
                   [coin, from](float e) {
                       if (!coin) return;
                       Vector3 p = *from + (kCoinLanded - *from) * e;
                       // The term 4e(1 - e) is 0 at both ends and 1 at the middle, so the arc adds
                       // 5 at half time and nothing at the landing. The linear ease keeps rise and
                       // fall equally long.
                       p.y += kCoinJumpPower * 4.0f * e * (1.0f - e);  // one jump
                       coin->localPosition = p;
                   })
            .SetEase(Ease::Linear)
            .OnStart([coin, from] {
                if (coin) *from = coin->localPosition;
            });
        // The z angle goes from 180 to 90 for heads and from 0 to -90 for tails, a quarter turn
        // either way, while x makes more than thirty turns.
        SpinCoinTo({11430, 0, heads ? 90.0f : -90.0f}, 1.5f);
    }
    // Leaves half a second after the 1.5 second throw before the result is announced.
    Invoke("AnnounceTossOutcome", 2.0f);
}

void TossPanel::AnnounceTossOutcome() {
    // Both texts are "Heads" or "Tails", so the spelling in HeadsCall and TailsCall must match
    // OutcomeOf.
    if (userSelectedTo == tossOutcome) {
        FadeTo(this, TitleText.get(), 1.0f, 0.15f);
        if (TitleText) TitleText->text = "TOSS WON !";
        if (ResultText1) ResultText1->text = "YOU HAVE WON THE TOSS, CHOOSE TO...";
        if (ResultText2) ResultText2->text = "";
        ShowBatBowlButtons();
    } else {
        Show(NextButton, true);
        if (TitleText) TitleText->text = "TOSS LOST";
        Show(RVButton, true);
        const int choice = Random::Range(0, 4);
        // Draws 0 and 1 mean bat, 2 and 3 mean bowl. If the computer bowls, the user bats first.
        const bool computerBowls = choice >= 2;
        GameState::meFirstBatting = computerBowls ? 1 : 0;
        // The empty replacement removes the "# " from the template; the team's abbreviation goes
        // into the second text.
        if (ResultText1)
            ResultText1->text = FillTossTemplate(tossTemplate, "", computerBowls ? "BOWL" : "BAT");
        const TeamRecord* theirs = GameState::Team(GameState::opponentTeamIndex);
        if (ResultText2) ResultText2->text = " " + (theirs ? theirs->abbr.value_or("") : "") + " ";
        if (RVButton) {
            // An earlier pulse may have been stopped at any size, so the new one starts from the
            // normal size.
            RVButton->transform->localScale = Vector3::one();
            Tweens()
                .Scale(RVButton->transform, 1.2f, 0.5f)
                .SetEase(Ease::OutBack)
                .SetLoops(-1, true)
                .SetDelay(0.25f)
                .SetId("RVButtonPulse");
        }
    }
    // The flags take the first half second; everything inserted at 0.5 follows them together.
    TweenSequence seq = Tweens().Sequence();
    seq.Append(AnchorTo(Tweens(), RectOf(flag1), {-500, 0}, 0.5f));
    seq.Join(AnchorTo(Tweens(), RectOf(flag2), {500, 0}, 0.5f));
    seq.Join(ScaleTo(Tweens(), RectOf(flag1), 1.0f, 0.5f));
    seq.Join(ScaleTo(Tweens(), RectOf(flag2), 1.0f, 0.5f));
    Show(TossStatus, true);
    if (RectTransform* plate = RectOf(TossStatus))
        seq.Insert(0.5f, Tweens().Scale(plate->transform, Vector3{1, 1, 1}, 0.5f));
    if (ResultText1)
        seq.Insert(0.5f, Tweens().Scale(ResultText1->transform, Vector3{1, 1, 1}, 0.5f));
    seq.Insert(0.5f, FadeTo(this, TitleText.get(), 1.0f, 0.5f));
    seq.Insert(0.5f, FadeTo(this, TossResultText.get(), 1.0f, 0.5f));
}

void TossPanel::ShowBatBowlButtons() {
    // The heads and tails buttons are reused. userSelectedTo keeps the call, which makes Pressed
    // read the next press as the choice.
    if (Button1Text) Button1Text->text = "BAT";
    if (Button2Text) Button2Text->text = "BOWL";
    AnchorTo(Tweens(), RectOf(Button1), kButton1At, 0.25f);
    AnchorTo(Tweens(), RectOf(Button2), kButton2At, 0.25f);
    Show(Button1, true);
    Show(Button2, true);
}

// ---- leaving and the re-toss -------------------------------------------------------------------

void TossPanel::StopTossTweens() {
    if (MakeYourCall) Tween::Kill(MakeYourCall->GetComponent<Image>());
    Tween::KillById("RVButtonPulse");
    HideCallButtons();
}

void TossPanel::NextButtonClicked() {
    if (committed) return;
    // Set first, so a second press or a late ad reward finds the match already committed.
    committed = true;
    // Only now does the new match replace the mode's unfinished one.
    GameState::FreeHit = false;
    GameState::resumeSavedMatch = false;
    SavedMatchStore::DeleteSavedMatch();
    HidePanel();
    StopTossTweens();
    Show(Coin, false);
    GameState::matchStarting = true;
    BackNavigation::Clear();
    // Comes after StopTossTweens, which itself starts tweens through HideCallButtons. Together
    // with CancelInvoke it keeps pending steps from running while the match scene loads.
    Tweens().KillAll();
    CancelInvoke();
    if (SceneLoadingPanel* loading = SceneLoadingPanel::Instance())
        loading->ShowSceneLoading("Game");
}

void TossPanel::RewardedReToss() {
    if (committed) return;
    // The reward arrives later through the callback, so RestartTossAfterAd checks the state again.
    if (QVAdManager* ads = QVAdManager::Instance())
        ads->ShowRewarded(this, [this] { RestartTossAfterAd(); });
}

void TossPanel::RestartTossAfterAd() {
    // A reward that comes once the match is on its way changes nothing.
    if (committed || !Panel || !Panel->activeSelf()) return;
    flag1FlipPosition = {-560, 0};
    flag2FlipPosition = {560, 0};
    Tween::KillById("RVButtonPulse");
    // Moves the buttons back to their places; ResetToss must come after it, because it hides them
    // again until FinishCoinFlip.
    ShowBatBowlButtons();
    ResetToss();
    inputAllowed = true;
    swipeAllowed = false;  // until the coin is back
    FadeTo(this, TitleText.get(), 0.0f, 0.5f);
    Show(NextButton, false);
    // Joins the same chain as ShowPanel, so the new toss runs through the full intro, swipe and
    // call.
    Invoke("AnimateTossPanelIn", 0.15f);
}
