// The edge-review offer and its count-down; taking it starts the review replay, declining it
// scores the parked ball with the umpire's first decision.
#include "match/ReviewSystemPanel.h"

#include <algorithm>
#include <string>

#include "engine/GameEngine.h"
#include "engine/Reviews.h"
#include "match/GameCore.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TweenFactory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "state/FlagManager.h"
#include "state/GameState.h"
#include "state/TeamColour.h"

namespace {
void SetText(Text* label, const std::string& text) {
    if (label) label->text = text;
}
void SetActive(GameObject* o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

// Fills the panel for the side that may ask. The user's right is tested first, so it wins if both
// flags are set. StartTimer then opens the offer for an answer.
void ReviewSystemPanel::ShowUltraEdgeReview() {
    auto* engine = GameEngine::Instance();
    const bool user = engine && engine->reviews.UserCanAskReview;
    const bool ai = engine && engine->reviews.AiCanAskReview;
    if (user) {
        SetActive(yesBtn, true);
        SetActive(noBtn, true);
        // Kept beyond the texts: YesBtnClicked charges the review to this side and names it to the
        // engine.
        TeamIndex = GameState::myTeamIndex;
        SetText(AiReviewText, "Do you want to challenge umpire's decision ?");
        SetText(yesBtnText, "YES");
    } else if (ai) {
        TeamIndex = GameState::opponentTeamIndex;
        SetText(AiReviewText, "Please wait... Check to review umpire's decision");
        SetText(yesBtnText, "OK");
        // The computer's offer has no buttons, so only the count-down can settle it.
        SetActive(yesBtn, false);
        SetActive(noBtn, false);
    }
    SetActive(Panel, true);
    const TeamRecord* team = GameState::Team(TeamIndex);
    // The panel is already open here, so an unknown side costs only the flag, name and review
    // count.
    if (!team) {
        Debug::LogWarning("ReviewSystemPanel: no team at index " + std::to_string(TeamIndex));
        return;
    }
    const std::string abbr = team->abbr.value_or("");
    if (AiFlag) {
        auto* flags = FlagManager::Instance();
        AiFlag->sprite = flags ? flags->SearchByName(abbr) : nullptr;
        // Without its picture the side still shows in its own colour.
        AiFlag->color = AiFlag->sprite ? Color::white() : TeamColour::Of(*team);
    }
    SetText(countryName, GameState::ToUpperCase(abbr));
    SetText(reviewsLeftText, "REVIEWS LEFT: " + std::to_string(team->reviewsLeft));
}

// Tweens of an earlier offer are dropped before the new one opens, or an old completion could
// settle it at once.
void ReviewSystemPanel::StartTimer() {
    Tweens().KillAll();
    offerResolved = false;
    if (timeFill) timeFill->SetFillAmount(1.0f);
    SetText(timerText, "7");
    // The value falls from 6 to 1 over five seconds, one a second, and the label drops the
    // fraction: 2.5 seconds in it is 3.5 and shows 3. Running out counts as a No.
    Tweens()
        .Value(6.0f, 1.0f, countdownTime, [this](float v) { SetReviewTimerText(v); })
        .SetEase(Ease::Linear)
        .SetRealtime()
        .OnComplete([this] { NoBtnClicked(); });
    auto* engine = GameEngine::Instance();
    if (timeFill) {
        // Here the fade serves as a delay: its end, three seconds in, changes the text two seconds
        // before the count-down settles the offer. Without a fill image the text stays, but the
        // count-down above still runs.
        if (engine && engine->reviews.AiCanAskReview)
            Tween::Fade(timeFill, 1.0f, aiAnnounceAfter)
                .SetRealtime()
                .SetOwner(this)
                .OnComplete([this] { ShowAiAskedForReview(); });
        Tween::Fill(timeFill, 0.0f, countdownTime)
            .SetEase(Ease::Linear)
            .SetRealtime()
            .SetOwner(this);
    }
}

void ReviewSystemPanel::SetReviewTimerText(float value) {
    if (offerResolved) return;
    SetText(timerText, std::to_string(static_cast<int>(value)));
}

// The side's name is looked up afresh and left blank if there is no such team.
void ReviewSystemPanel::ShowAiAskedForReview() {
    if (offerResolved) return;
    const TeamRecord* team = GameState::Team(GameState::opponentTeamIndex);
    const std::string name = team ? team->name.value_or("") : std::string();
    SetText(AiReviewText, GameState::ToUpperCase(name) + " HAS ASKED FOR REVIEW");
}

// Common to both answers. The flag goes up first, which turns away later taps and tween callbacks,
// and the time scale returns to 1 so that the game moves again behind the closed panel.
void ReviewSystemPanel::Resolve() {
    offerResolved = true;
    Tweens().KillAll();
    Time::timeScale = 1.0f;
    SetActive(Panel, false);
}

void ReviewSystemPanel::YesBtnClicked() {
    if (offerResolved) return;
    Resolve();
    if (const TeamRecord* team = GameState::Team(TeamIndex))
        Debug::Log("Review: edge review taken by " + team->name.value_or("a side"));
    // Set before AnimationCompleted below, which shows a replay only while replaysEnabled is true
    // and otherwise goes straight to ReplayIsNotShown.
    GameState::replayLocked = true;
    GameState::replaysEnabled = true;
    if (TeamRecord* team = GameState::Team(TeamIndex))
        team->reviewsLeft = std::max(0, team->reviewsLeft - 1);
    // The engine learns of the review before AnimationCompleted asks it for a replay.
    if (auto* engine = GameEngine::Instance()) engine->reviews.EdgeReviewTaken(TeamIndex);
    if (auto* core = GameCore::Instance()) core->AnimationCompleted();
}

void ReviewSystemPanel::NoBtnClicked() {
    if (offerResolved) return;
    auto* engine = GameEngine::Instance();
    // For the computer's side a No turns into a Yes. The offer must still be open at this point:
    // calling Resolve first would make YesBtnClicked return without doing anything.
    if (engine && engine->reviews.AiCanAskReview) {
        SetText(timerText, "0");
        YesBtnClicked();
        return;
    }
    Resolve();
    // The parked ball lives in the engine, so without one there is nothing to score.
    if (!engine) return;
    Reviews& reviews = engine->reviews;
    reviews.UltraEdgeCutscenePlaying = false;
    const BallResult& r = reviews.parked;
    // The wicket comes from the umpire's first call, not from the parked result: "out" gives 1 and
    // any other text 0. The rest of the ball is scored as it was parked.
    const int isWicket = reviews.UmpireInitialDecision == "out" ? 1 : 0;
    if (auto* core = GameCore::Instance())
        core->UpdateCurrentBall(r.validBall, r.canCountBall, r.runsScored, r.extraRun, r.batsmanID,
                                isWicket, r.wicketType, r.bowlerID, r.catcherID, r.batsmanOut,
                                r.isBoundary);
}
