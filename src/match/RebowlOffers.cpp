// Rebowl offers: at a few painful moments the player may watch a rewarded ad to have the ball
// taken back and bowled again. A popup with a draining bar stays 5 s of real time while the game
// runs slowly; a wicket waits for the outcome. Each kind is offered once per match and mode (its
// marker is stored when taken). Taking the offer puts back the whole match as it stood before
// the ball and goes on with exactly one after-ball step, which bowls the ball again.
#include "match/GameCore.h"

#include "engine/BallCycle.h"
#include "engine/GameEngine.h"
#include "engine/Reviews.h"
#include "match/MatchPanels.h"
#include "match/RebowlSnapshot.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/core/Time.h"
#include "platform/core/TweenFactory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/MonetizationPrefs.h"
#include "services/QVAdManager.h"
#include "state/GameState.h"

namespace {

bool MarkerUsed(const char* marker) {
    return ProtectedPrefs::HasKey(GameCore::ModeKey(marker));
}

}  // namespace

bool GameCore::RebowlAvailable() {
    if (GameState::gameMode < GameMode::quickMatch || GameState::gameMode > GameMode::superChase)
        return false;
    QVAdManager* ads = QVAdManager::Instance();
    return ads && ads->HasRewarded() && MonetizationPrefs::IsInternetReachable();
}

void GameCore::TakePreBallSnapshot() {
    preBall = RebowlAvailable()
                  ? std::make_shared<const RebowlSnapshot>(RebowlSnapshot::Take(*this))
                  : nullptr;
}

// ---- when an offer is made ---------------------------------------------------------------------

void GameCore::TestBallRebowlOffers(int validBall, int runsScored, int extraRun, int isWicket,
                                    bool wide) {
    rebowlMarker = "";  // the marker names the offer of this ball only
    const TeamRecord* batting = BattingTeam();
    if (!preBall || !batting) return;
    const bool userBats = UserBats();

    // The user's third, fifth, seventh ... wide of the innings.
    const int widesBefore = GameState::WideInAOver;
    if (isWicket != 1 && wide && widesBefore >= 1 && widesBefore % 2 == 0 && !userBats &&
        !MarkerUsed("3wides")) {
        lastBallRuns = extraRun;
        SetRVStatus("3wides");
    }
    if (validBall != 1) return;

    // Its marker as well as the count: once the six is taken back the count is 0 again.
    if (runsScored == 6 && !userBats && CounterOppSix == 0 && !MarkerUsed("aifirstsix")) {
        lastBallRuns = 6;
        SetRVStatus("aifirstsix");
    }

    // The last ball of the user's chase leaves it 1 to 6 short (byes count towards the chase).
    const int mode = GameState::gameMode;
    const bool chase = GameState::currentInnings == 1 || mode == GameMode::superChase;
    const bool lastBall = GameState::matchOvers * 6 == batting->currentMatchBalls + 1;
    if (chase && mode != GameMode::superOver && lastBall && userBats && rebowlMarker.empty() &&
        !MarkerUsed("lastball")) {
        const int shortBy = GameState::target - batting->currentMatchScores - runsScored - extraRun;
        if (shortBy >= 1 && shortBy <= 6) {
            lastBallRuns = runsScored;
            SetRVStatus("lastball");
        }
    }
}

void GameCore::TestWicketRebowlOffers(int validBall, int batsmanID, int wicketType, int bowlerID,
                                      int catcherID, int batsmanOut) {
    if (!preBall || ballWasNoBall || rebowlStatus == 0 || !UserBats()) return;
    if (const GameEngine* e = Engine(); e && e->reviews.UltraEdgeCutscenePlaying) return;
    const TeamRecord* batting = BattingTeam();
    const PlayerRecord* out = BattingPlayer(batsmanOut);
    if (!batting || !out) return;

    const int lost = batting->currentMatchWickets;
    const char* marker = nullptr;
    if (lost == 0 && !MarkerUsed("firstwicket"))
        marker = "firstwicket";
    else if (lost == GameState::wicketsPerInnings - 1 && !MarkerUsed("lastwicket"))
        marker = "lastwicket";
    if (!marker && out->batting.RunsScored == 0 && !MarkerUsed("duckout")) marker = "duckout";
    if (!marker) return;

    HoldWicketForRebowl(validBall, batsmanID, wicketType, bowlerID, catcherID, batsmanOut);
    if (!SetRVStatus(marker)) {
        wicketHeld = false;  // no offer after all: the wicket stands at once
        Time::timeScale = 1.0f;
    }
}

void GameCore::HoldWicketForRebowl(int validBall, int batsmanID, int wicketType, int bowlerID,
                                   int catcherID, int batsmanOut) {
    vBall = validBall;
    bID = batsmanID;
    wType = wicketType;
    baID = bowlerID;
    cID = catcherID;
    bOut = batsmanOut;
    wicketHeld = true;
    if (GameState::gameMode != GameMode::testMatch) Time::timeScale = 0.0f;
}

// ---- the popup ---------------------------------------------------------------------------------

bool GameCore::SetRVStatus(const std::string& marker) {
    if (RVFillmeter) RVFillmeter->SetFillAmount(1.0f);
    if (!RebowlAvailable()) {
        rebowlMarker = "";
        return false;
    }
    rebowlMarker = marker;
    rebowlStatus = -1;
    rebowled = false;
    if (rvPopupText) rvPopupText->text = UserBats() ? "FACE LAST BALL AGAIN" : "REBOWL LAST BALL";
    if (rvPopup) rvPopup->SetActive(true);
    // The ball's banner and replay are skipped: whatever the outcome, one after-ball step follows.
    canShowAnimation = false;
    Time::timeScale = rebowlOfferTimeScale;
    seq.Kill();
    seq = Tweens()
              .Value(1.0f, 0.0f, rebowlOfferSeconds,
                     [this](float fill) {
                         if (RVFillmeter) RVFillmeter->SetFillAmount(fill);
                     })
              .SetEase(Ease::Linear)
              .SetRealtime(true)
              .OnComplete([this] { OnRebowlOfferExpired(); });
    return true;
}

void GameCore::OnRebowlOfferExpired() {
    // While the ad plays its end decides.
    if (!rebowlAdShowing) DisableRVPopUp();
}

void GameCore::RebowlSelected() {
    if (rebowlStatus != -1 || rebowlAdShowing) return;
    QVAdManager* ads = QVAdManager::Instance();
    if (!ads) return;
    rebowlAdShowing = true;
    ads->ShowRewarded(
        this, [this] { RebowlLastBall(); },
        [this](AdResult) {
            rebowlAdShowing = false;
            // Ended without the reward after the offer's time ran out: declined now.
            if (rebowlStatus == -1 && !seq.IsActive()) DisableRVPopUp();
        });
}

void GameCore::CloseRebowlOffer() {
    seq.Kill();
    if (rvPopup) rvPopup->SetActive(false);
    // A fifty or hundred celebrated on the ball ends with the offer.
    if (milestoneRoutine && !milestoneRoutine.IsDone()) {
        StopCoroutine(milestoneRoutine);
        if (auto* e = Engine()) e->DestroyCelebrationBatsman();
    }
}

// ---- the outcome -------------------------------------------------------------------------------

void GameCore::DisableRVPopUp() {
    if (rebowled || rebowlStatus == 2) return;
    rebowlStatus = 0;
    CloseRebowlOffer();
    Time::timeScale = 1.0f;
    MatchPanels::UpdateScoreStrip();
    canShowAnimation = true;
    if (wicketHeld) {
        // The wicket stands (no new offer while declining) and goes on through its banner.
        wicketHeld = false;
        WicketBall(vBall, bID, wType, baID, cID, bOut);
        CurrentBallUpdate(RvCanCount, RvExtras);
    } else {
        FinishBall();
    }
    rebowlStatus = 2;
    rebowled = true;
}

void GameCore::RebowlLastBall() {
    if (rebowlStatus != -1 || !preBall) return;  // only while the offer is open
    ProtectedPrefs::SetInt(ModeKey(rebowlMarker.c_str()), 1);
    CloseRebowlOffer();
    Time::timeScale = 1.0f;
    rebowled = true;
    rebowlStatus = 1;
    MatchPanels::ShowBattingCard(false);
    if (auto* e = Engine()) {
        e->cycle.lastBowledBall = lastBallKind;
        e->cycle.lineFreeHit = lastBallKind == "overstep";
    }

    preBall->Restore(*this);
    wicketHeld = false;
    canShowAnimation = true;
    CurrentBallUpdate(0, 0);  // the snapshot on disk is the match before the ball again
    if (auto* e = Engine()) e->ResetGamePlay();
    MatchPanels::UpdateScoreStrip();
    rebowlMarker = "";
    rebowlStatus = 2;
    RefreshBothScorecards();
    FinishBall();  // the same ball, bowled again
}
