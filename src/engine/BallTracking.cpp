// The ball-tracking review of a leg-before decision: the offer, the rows the tracked replay fills
// as the ball passes the pitch, the pad and the stumps, and the umpire's final word.
#include <cmath>

#include "engine/BallContact.h"
#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BowlerEnd.h"
#include "engine/DeliveryMarker.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/Reviews.h"
#include "engine/ShotPlay.h"
#include "match/GameCore.h"
#include "match/MatchPanels.h"
#include "platform/animation/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/TrailRenderer.h"
#include "state/GameState.h"

namespace {
constexpr Color redTrail{1, 0, 0, 1};
constexpr Color blueTrail{0, 0, 1, 1};
constexpr float redTrailTime = 15.0f;
constexpr float blueTrailTime = 30.0f;

// A team with no record counts as having no review, so callers need no null check of their own.
bool HasReviewLeft(int team) {
    const TeamRecord* t = GameState::Team(team);
    return t && t->reviewsLeft > 0;
}

// The count stops at zero, and a missing team record is passed over.
void SpendReview(int team) {
    if (TeamRecord* t = GameState::Team(team); t && t->reviewsLeft > 0) --t->reviewsLeft;
}

void SetTrail(TrailRenderer* trail, Color colour, float seconds) {
    if (!trail) return;
    trail->startColor = colour;
    trail->endColor = colour;
    trail->time = seconds;
}

// A trail hung from `parent` at its origin, so it draws from there on.
void HangTrail(TrailRenderer* trail, GameObject* parent) {
    // The trail keeps its local values on the change of parent, and zeroing them then puts it
    // exactly on the parent, wherever it hung before.
    if (!trail || !parent) return;
    trail->transform->SetParent(parent->transform, false);
    trail->transform->localPosition = Vector3::zero();
    trail->transform->SetLocalEulerAngles(Vector3::zero());
}
}  // namespace

// ---- the offer
// ------------------------------------------------------------------------------------

int Reviews::ReviewingTeam() const {
    // Any value other than 1 gives the bowling side, including the -1 that stands for no review.
    // The answer therefore holds only between WaitForReview and the reset at the end of
    // ReviewEndRoutine.
    return drsCalledByBattingTeam == 1 ? GameState::BattingTeamIndex : GameState::BowlingTeamIndex;
}

// Settles who may review and whether a review is offered. drsCalledByUser carries the result: 1
// for the user, 0 for the computer, -1 for nobody. On -1, or when the panel turns the offer down,
// all review state is put back and the ball is live again.
void Reviews::WaitForReview() {
    GameEngine& e = engine;
    const bool givenOut = e.contact.lbwGivenOut;
    // Out goes against the batting side, not out against the bowling side.
    const int against = givenOut ? GameState::BattingTeamIndex : GameState::BowlingTeamIndex;
    // With the computer playing both sides nobody is asked, even when the decision goes against
    // myTeamIndex.
    const bool userSide = !GameState::computerPlaysBothSides && against == GameState::myTeamIndex;
    canAiGoForDRS = false;
    drsCalledByBattingTeam = givenOut ? 1 : 0;
    drsCalledByUser = -1;
    // A side with no review left leaves drsCalledByUser at -1, which leads straight to the restart
    // below.
    if (HasReviewLeft(against)) {
        if (userSide)
            drsCalledByUser = 1;
        else
            ComputerConsidersReview(givenOut);
    }
    // The panel is asked only when somebody may review. If it takes the offer, this returns with
    // the review state set for the tracked replay and the verdict to read.
    if (drsCalledByUser != -1 && MatchPanels::OfferBallTrackingReview()) return;
    // No review: the decision stands and the ball goes on.
    drsCalledByBattingTeam = drsCalledByUser = -1;
    canAiGoForDRS = false;
    // ComputerConsidersReview pauses the ball before it draws, so the pause has to be lifted here
    // even when the computer did not want a review.
    e.flight.state.pauseTheBall = false;
    e.action = BallAction::ballLive;
    canShowDRS = false;
}

// Two draws: a batsman sure the ball pitched outside the line, or a bowler sure it was straight,
// nearly always considers a review; otherwise about half the time. Considered, the review is
// taken by the line and the height (the panel's count-down takes it).
void Reviews::ComputerConsidersReview(bool givenOut) {
    GameEngine& e = engine;
    e.flight.state.pauseTheBall = true;
    // The draw a does two jobs: below 26 there is no review at all, and from 26 to 30 the line of
    // the ball still has a say in the answer. Above 30 the line is no longer asked about.
    int a = Random::Range(0, 50);
    const int b = Random::Range(0, 10);
    const float x = std::fabs(e.scene.ball->transform->position().x);
    const bool pitchedInLine = e.flight.state.pitchedInLine;
    // Raising a to 45 passes both limits at once. Given out, pitched out of line, x at 0.20 and b
    // at 3: a becomes 45 and canAiGoForDRS ends up true whatever the height.
    if (givenOut && !pitchedInLine && b <= 8 && x > 0.16f) a = 45;
    if (!givenOut && pitchedInLine && x < 0.172f && b <= 8) a = 45;
    // drsCalledByUser is still -1 here, which WaitForReview reads as no review.
    if (a < 26) return;
    // Set before the choice below, so the panel is offered the review even when canAiGoForDRS
    // comes out false.
    drsCalledByUser = 0;
    const float height = e.delivery.stumpHeightEstimate;
    // The height can only add a reason to review, not take one away. Given out with a at 28 and
    // the ball pitched in line, a height of 0.70 gives false and 0.80 gives true. For a not out
    // the tests turn round: a pitch in line or a height below 0.74 speaks for the review.
    if (givenOut)
        canAiGoForDRS = (a <= 30 ? !pitchedInLine : true) || height > 0.75f;
    else
        canAiGoForDRS = (a <= 30 ? pitchedInLine : true) || height < 0.74f;
}

// ---- the tracked replay -----------------------------------------------------------------------

void Reviews::SetDRSTrailRenderer() {
    GameEngine& e = engine;
    e.SetContactCollidersActive(false);  // the replayed ball passes the pads
    TrailRenderer* red = e.scene.drsRedTrail;
    if (!red) return;
    red->gameObject->SetActive(true);
    // Cleared before it is enabled, so that points left from an earlier path are not drawn with
    // the new one.
    red->Clear();
    red->SetEnabled(true);
    SetTrail(red, redTrail, redTrailTime);
}

// Works as a small state machine on drsCount, at most one step a call, so it has to be called
// repeatedly while the replayed ball moves. Step 0 shows the decision on the field, 1 waits for
// the pitch and 2 for the stumps; 3 and 4 do nothing more. The pad row comes from
// CheckDRSImpactOnPad. trackingVerdictFlag means out and is only ever lowered by the rows, so one
// failed row settles it.
void Reviews::SetDRSReplayUI() {
    GameEngine& e = engine;
    const Vector3 ball = e.scene.ball->transform->position();
    const bool rightHanded = e.cycle.currentBatsmanHand != "left";
    switch (drsCount) {
        case 0:
            umpiresCallResult = false;
            if (record.recordedUmpiresCall)
                MatchPanels::ShowReviewRow(0, "OUT", 0);
            else
                MatchPanels::ShowReviewRow(0, "NOT OUT", 1);
            drsCount = 1;
            break;
        case 1:
            // A full toss has no pitching point: row 1 is left unfilled, the pitching counts as
            // good, and the step only waits for the ball to reach fullTossRowZ.
            if (e.delivery.record.fullTossMode) {
                pitchingCounts = true;
                if (ball.z >= fullTossRowZ) drsCount = 2;
                break;
            }
            // Until the first bounce the x of the ball says nothing about where it pitches, so the
            // step is tried again on the next call.
            if (e.flight.state.bounceCount <= 0) break;
            if (std::fabs(ball.x) < pitchInLine) {
                MatchPanels::ShowReviewRow(1, "IN-LINE", 1);
                pitchingCounts = true;
            } else if ((rightHanded && ball.x <= -pitchInLine) ||
                       (!rightHanded && ball.x >= pitchInLine)) {
                // Off is negative x for a right-hander and positive for a left-hander. Pitching
                // there does not save the batsman; only the leg side does, in the branch below.
                MatchPanels::ShowReviewRow(1, "OUTSIDE OFF", 1);
                pitchingCounts = true;
            } else {
                MatchPanels::ShowReviewRow(1, "OUTSIDE LEG", 0);
                pitchingCounts = false;
            }
            // Pitching outside leg rules out leg before by itself. Going to 4 skips the stumps
            // step, so row 3 is not filled for such a ball.
            if (!pitchingCounts) {
                trackingVerdictFlag = false;
                bDRSPitchingOutsideLeg = true;
                drsCount = 4;
            } else {
                drsCount = 2;
            }
            break;
        case 2:
            if (ball.z < wicketsRowZ) break;
            // The inner box is tested first and the wider one second, so the umpire's call is the
            // margin between them. A hit leaves trackingVerdictFlag alone, since an earlier row
            // may already have lowered it.
            if (ball.y <= hittingHeight && std::fabs(ball.x) < hittingHalfWidth) {
                MatchPanels::ShowReviewRow(3, "HITTING", 1);
            } else if (ball.y <= umpiresCallHeight && std::fabs(ball.x) <= umpiresCallHalfWidth) {
                MatchPanels::ShowReviewRow(3, "UMPIRE'S CALL", 2);
                // showUmpireAfterDrs reads this to let the side keep its review when the decision
                // stands.
                umpiresCallResult = true;
                // The call on the stumps keeps the decision on the field, but cannot undo a row
                // that has already ruled the leg before out.
                trackingVerdictFlag = trackingVerdictFlag && record.recordedUmpiresCall;
            } else {
                MatchPanels::ShowReviewRow(3, "MISSING", 0);
                trackingVerdictFlag = false;
            }
            drsCount = 3;
            break;
        default:
            break;
    }
}

// Marks the point where the ball met the pad and lets the ball go on. The marker must be placed
// first: the red trail is hung from it, and CheckDRSImpactOnPad reads its position rather than
// that of the moving ball.
void Reviews::ProcessOnImpact() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    s.impactBall->transform->SetPosition(s.ball->transform->position());
    s.impactBall->SetActive(true);
    e.flight.state.pauseTheBall = false;
    // The red path stays where the pad was met; the blue one goes on with the ball.
    HangTrail(s.drsRedTrail, s.impactBall);
    if (TrailRenderer* blue = s.drsBlueTrail) {
        blue->gameObject->SetActive(true);
        blue->Clear();
        blue->SetEnabled(true);
        SetTrail(blue, blueTrail, blueTrailTime);
    }
    CheckDRSImpactOnPad();
}

// Fills the pad row and lowers the verdict when the impact does not count. The tests run in order:
// in line, outside off, outside leg, and whatever none of them takes is the umpire's call, which
// still counts towards out.
void Reviews::CheckDRSImpactOnPad() {
    GameEngine& e = engine;
    const float x = e.scene.impactBall->transform->position().x;
    const bool rightHanded = e.cycle.currentBatsmanHand != "left";
    impactOffSideWithAttemptedShot = false;
    const bool offSide = rightHanded ? x <= -impactOutside : x >= impactOutside;
    if (std::fabs(x) < impactInLine) {
        MatchPanels::ShowReviewRow(2, "IN-LINE", 1);
        impactCounts = true;
    } else if (offSide) {
        MatchPanels::ShowReviewRow(2, "OUTSIDE OFF", 0);
        // Outside off only counts when the batsman offered no shot.
        impactCounts = e.shot.batsmanAnimation == "bt6Leave";
        // With a shot offered, an impact outside off ends the matter, so row 4 is set as well and
        // the flag records why.
        if (!impactCounts) {
            impactOffSideWithAttemptedShot = true;
            MatchPanels::ShowReviewRow(4, "", 0);
        }
    } else if (std::fabs(x) >= impactOutsideLeg) {
        MatchPanels::ShowReviewRow(2, "OUTSIDE LEG", 0);
        impactCounts = false;
    } else {
        MatchPanels::ShowReviewRow(2, "UMPIRE'S CALL", 2);
        impactCounts = true;
    }
    if (!impactCounts) trackingVerdictFlag = false;
}

// ---- the verdict ------------------------------------------------------------------------------

void Reviews::showUmpireAfterDrs() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    e.action = BallAction::waiting;
    Time::timeScale = 1.0f;
    drsCount = 0;
    e.replays.replayMode = false;
    for (TrailRenderer* trail : {s.drsRedTrail.get(), s.drsBlueTrail.get()}) {
        if (!trail) continue;
        trail->Clear();
        trail->gameObject->SetActive(false);
    }
    // ProcessOnImpact hung the red trail from the impact marker. It goes back to the ball before
    // the marker is switched off, as a child of an inactive object would not be drawn in the next
    // review.
    HangTrail(s.drsRedTrail, s.ball);
    s.impactBall->SetActive(false);

    const bool battingReviewed = drsCalledByBattingTeam == 1;
    const int team = ReviewingTeam();
    e.replays.ShowUmpireCamera();
    // Both values mean out when true. Given out, but the ball missing the stumps: true against
    // false is a reversal, and as the batting side reviewed, out below becomes false. Given not
    // out and tracked as hitting is also a reversal, but with the bowling side reviewing it makes
    // out true.
    const bool reversed = record.recordedUmpiresCall != trackingVerdictFlag;
    Debug::Log(std::string("Review: the ") + (battingReviewed ? "batting" : "bowling") +
               " side's review of " + (record.recordedUmpiresCall ? "out" : "not out") + " is " +
               (reversed            ? "upheld"
                : umpiresCallResult ? "umpire's call"
                                    : "turned down"));
    // The batting side reviews an out, the bowling side a not out; a reversal turns it over.
    const bool out = battingReviewed != reversed;
    const char* clip = battingReviewed ? (reversed ? "DRS_SorryNotOut" : "DRS_Out")
                                       : (reversed ? "DRS_SorryOut" : "DRS_NotOut");
    s.mainUmpireAnimation->Play(clip);
    if (reversed) {
        if (GameCore* core = GameCore::Instance()) core->PlayGameSound("Cheer");
    } else {
        if (!battingReviewed && !Prefs::HasKey("drs")) Prefs::SetInt("drs", 1);
        // A review is lost only when the decision stands without an umpire's call; a reversal
        // costs nothing.
        if (!umpiresCallResult) SpendReview(team);
    }
    StartReviewEndRoutine(clip, !out);
}

void Reviews::StartReviewEndRoutine(const std::string& clip, bool notOut) {
    engine.StartCoroutine(ReviewEndRoutine(clip, notOut));
}

// The clip name is taken by value because the routine lives on across the wait, when a reference
// to the caller's string could be dead.
Routine Reviews::ReviewEndRoutine(std::string clip, bool notOut) {
    Animation* umpire = engine.scene.mainUmpireAnimation;
    const AnimationState* signal = umpire ? umpire->GetState(clip) : nullptr;
    // Without an umpire or a clip of that name the wait is zero, so the result is still reported
    // and the review still closed.
    float wait = signal ? signal->length() : 0.0f;
    // This one clip is cut short: a length of 3 s gives a wait of 2 s.
    if (clip == "DRS_SorryOut") wait /= 1.5f;
    co_await WaitForSeconds(wait);
    if (notOut)
        ReportReviewNotOut();
    else
        ReportReviewOut();
    MatchPanels::HideReplayCaption();
    GameState::replayLocked = false;
    GameState::replaysEnabled = false;
    GameState::replayInProgress = false;
    MatchPanels::EndBallTrackingReview();
    drsCalledByBattingTeam = drsCalledByUser = -1;
    // The rows only lower the verdict, so it has to start the next review as true.
    trackingVerdictFlag = true;
}

void Reviews::ReportReviewNotOut() {
    // The outcome is written before the ball is reported, here and in ReportReviewOut.
    engine.replays.record.replayOutcome = "drsNotOut";
    engine.bowlerEnd.Report(1, 1, 0, 0, GameState::StrikerIndex, 0, 0,
                            GameState::CurrentBowlerIndex, 0, 0);
}

// Differs from the not-out report in the wicket: a count of 1, its kind, and the striker as the
// last argument.
void Reviews::ReportReviewOut() {
    engine.replays.record.replayOutcome = "drsOut";
    const int striker = GameState::StrikerIndex;
    engine.bowlerEnd.Report(1, 1, 0, 0, striker, 1, WicketKind::legBefore,
                            GameState::CurrentBowlerIndex, 0, striker);
}
