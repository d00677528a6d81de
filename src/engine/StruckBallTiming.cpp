// Off the bat: the struck ball's heading by shot (or the swipe, or the computer's aim), the
// edges to the slips and behind with the umpire's first decision, the speed, carry and first
// hop, and the marks the fielders and the keeper read. The live ball's values are recorded and a
// replay restores them.
#include "engine/StruckBall.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "engine/BallContact.h"
#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/ComputerBatsman.h"
#include "engine/DeliveryMarker.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/Reviews.h"
#include "engine/ShotChoice.h"
#include "engine/ShotPlay.h"
#include "engine/WicketKeeping.h"
#include "match/AIFieldSetupController.h"
#include "match/CricketCameraController.h"
#include "match/GameCore.h"
#include "match/MatchPanels.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "state/GameState.h"

namespace {
constexpr float degToRad = GameEngine::degToRad;

// A row marked squareLeg or squareOff applies only while the matching key flag of the shot is set;
// any applies with or without it.
enum class Key { any, squareLeg, squareOff };
// A shot's base heading: base + uniform(-d, d) x spread, or base + uniform(0, d) x spread for a
// one-sided row.
struct HeadingRow {
    // These are views, not copies. Literals outlive the table, but names taken from temporary
    // strings would dangle.
    std::initializer_list<std::string_view> shots;
    Key key;
    float base;
    float d;
    bool slipProne;
    bool oneSided = false;
};
// The first matching row wins, so a row tied to a key must stand above the general row for the
// same shot: bt6OffDrive gives 180 with the square key and 240 without. Headings are a
// right-hander's, in degrees: 270 is straight down the ground, 90 straight behind, 180 square on
// the off side and 0 square on the leg side.
const HeadingRow headingRows[] = {
    {{"lowHookShot"}, Key::any, 20, 20, false},
    {{"bt6HookShot"}, Key::any, 330, 20, false},
    {{"bt6LegGlance", "legGlanceYorkerLength"}, Key::squareLeg, 15, 15, false},
    {{"bt6LegGlance"}, Key::any, 30, 15, false},
    {{"legGlanceYorkerLength", "sweep", "paddleSweep"}, Key::any, 55, 15, false},
    {{"Drumsel_YorkerLegGlanceNew"}, Key::squareLeg, 19, 15, false},
    {{"Drumsel_YorkerLegGlanceNew"}, Key::any, 45, 10, false},
    {{"Drumsel_Ramplift"}, Key::any, 67.5f, 10, false},
    {{"bt6LateCut", "bt6ReverseSweep", "lateCutLowHeight", "reverseSweepSlowBall"},
     Key::any,
     120,
     15,
     false},
    {{"bt6SquareCut"}, Key::any, 160, 15, false},
    {{"squareDrive", "lateSquareDrive", "frontFootOffDrive"}, Key::any, 180, 15, false},
    {{"bt6CoverDrive", "extraCoverDrive"}, Key::any, 210, 15, true},
    {{"insideOutCoverDrive"}, Key::any, 210, 30, false},
    {{"bt6OffDrive"}, Key::squareOff, 180, 15, true},
    {{"bt6OffDrive", "backFootOffDrive", "loftOffSide", "Drumsel_TolmerinShot",
      "Drumsel_LoftedSquareDrive"},
     Key::any,
     240,
     15,
     true},
    {{"bt6StraightDrive", "backFootStraightDrive", "loftStraight"}, Key::any, 270, 15, true},
    {{"bt6Defense", "backFootDefenseHighBall", "frontFootOffSideDefense", "loftStraightShortBall",
      "straightDrivePowerShot"},
     Key::any,
     270,
     15,
     false},
    {{"Drumsel_BackFootPunch"}, Key::any, 225, 15, false},
    {{"Drumsel_Kestrovane_Shot"}, Key::any, 40, 10, false},
    {{"Drumsel_LegGlanceNew"}, Key::squareLeg, 17, 15, false},
    {{"Drumsel_LegGlanceNew"}, Key::any, 22.5f, 15, false, true},
    {{"bt6Sweep"}, Key::any, 26.5f, 15, false, true},
    {{"pullShot", "lowPullShot"}, Key::any, 341, 19, false},
    {{"lowPullShot1"}, Key::any, 355, 19, false},
    {{"bt6OnDrive", "backFootOnDrive", "loftLegSide", "runDownOnDrive"}, Key::any, 303, 19, false},
    {{"backFootOnDrive_new"}, Key::any, 325, 19, false},
    {{"Drumsel_HelicopterShot", "powerfulSweepShot"}, Key::any, 320, 15, false},
    {{"bt6PullShot"}, Key::any, 335, 15, false},
};

// The result points into the static table and stays valid. Null means that the shot has no row,
// and the caller then keeps the heading it had.
const HeadingRow* HeadingRowFor(const std::string& shot, bool squareLeg, bool squareOff) {
    for (const HeadingRow& row : headingRows) {
        if (row.key == Key::squareLeg && !squareLeg) continue;
        if (row.key == Key::squareOff && !squareOff) continue;
        if (std::find(row.shots.begin(), row.shots.end(), shot) != row.shots.end()) return &row;
    }
    return nullptr;
}

bool IsLateCut(const std::string& shot) {
    return shot == "bt6LateCut" || shot == "lateCutLowHeight";
}

// A left-hander's headings are the right-hander's mirrored across the pitch.
float Mirror(float heading) {
    // Straight stays straight (270 gives 270) and a cover drive at 210 becomes 330. The added 360
    // is needed because fmod keeps the sign: 180 - 210 alone would give -30.
    return std::fmod(180.0f - heading + 360.0f, 360.0f);
}

void LogSpeed(float speed) {
    Debug::Log("Ball Speed : " + std::to_string(speed));
}

}  // namespace

// Starts the ball part of the way up a hop of the given height, so that it leaves at the contact
// height and lands after exactly shotDistance. Contact 1 and height 2 give 30 degrees, so the
// phase starts at 210 and 150 degrees remain; over a carry of 20 at speed 28 the rate is 210 a
// second. shotDistance and contactHeight must be set before the call, and shotDistance must not be
// zero.
void StruckBall::SetArc(float height, float speed) {
    FlightState& f = engine.flight.state;
    // The floor avoids a division by zero, and the clamp keeps asin in its range when the contact
    // is higher than the arc.
    float h = std::max(height, minContactHeight);
    float a = std::asin(std::clamp(state.contactHeight / h, -1.0f, 1.0f)) * GameEngine::radToDeg;
    f.bounceHeight = h;
    f.bouncePhase = 180.0f + a;
    engine.flight.bouncePhaseRate = (180.0f - a) / state.shotDistance * speed;
}

// Returns the carry and also sets the speed through the reference. The confidence e runs from 0 to
// 10. The steps build on each other: a base carry, the big hit or a shortening, the user's timing,
// the hard mode, and last the cut for shots played late or reversed.
float StruckBall::LoftedCarry(float e, float& speed) {
    GameEngine& ge = engine;
    const bool userSide = GameState::UserBats();
    const bool computerSide = !userSide;
    const std::string& shot = ge.shot.state.shotPlayed;
    float carry;
    if (ge.cycle.computerBatting) {
        carry = 8.0f * e;
        speed = e + 18.0f + static_cast<float>(Random::Range(1, 6));
    } else {
        // A clip speed away from 0.8 costs the user distance: confidence 7 at clip speed 1.2 gives
        // 56 - 4 = 52.
        carry = 8.0f * e - 10.0f * std::fabs(0.8f - ge.shot.shotClipSpeed);
        speed = 25.0f + static_cast<float>(Random::Range(1, 6));
    }
    // The big hit: likelier for a confident striker and for the computer.
    float m = (GameState::gameMode == GameMode::testMatch ? e : 2.0f * e) / 10.0f;
    // With confidence 8 outside a Test, a user has 1.6 to set against the draw, the computer 5.1,
    // and the computer in hard mode 8.1.
    if (computerSide) m += 3.5f;
    if (computerSide && GameState::difficultyMode == "hard") m += 3.0f;
    if (m > static_cast<float>(Random::Range(0, 10)) && !IsLateCut(shot)) {
        carry = static_cast<float>(Random::Range(85, 105));
    } else {
        // A striker whose confidence is below the draw loses some carry.
        if (e < static_cast<float>(Random::Range(0, 10)) || carry > 90.0f) {
            const TeamRecord* batting = GameCore::BattingTeam();
            // True with fewer than 12 balls left: in a match of 20 overs, from the 109th ball
            // bowled on. In that phase the loss below applies only on a draw of 0 or 1.
            bool lastTwoOvers =
                batting && GameState::matchOvers * 6 - batting->currentMatchBalls < 12;
            if (!lastTwoOvers || Random::Range(0, 10) <= 1)
                carry -= static_cast<float>(Random::Range(10, 20));
        }
        // A short carry is replaced rather than raised to the limit, so it ends at 50 or more.
        if (carry < 40.0f) carry = 40.0f + static_cast<float>(Random::Range(10, 20));
    }
    // The user's timing comes after the luck above and can overrule it: perfect timing replaces
    // the carry, even a poor one, and a mistimed big hit drops to about 60 to 70. In the other
    // cases, a short mistimed hit included, the carry is scaled.
    if (userSide) {
        if (ge.shot.state.perfectTiming)
            carry = 90.0f + static_cast<float>(Random::Range(5, 15));
        else if (ge.shot.mistimed && carry > 60.0f)
            carry = 50.0f + static_cast<float>(Random::Range(10, 20));
        else
            carry *= ge.shot.timingCarryFactor;
    }
    // Applies after perfect timing too: a carry of 95 becomes 85.5.
    if (GameState::difficultyMode == "hard" && ge.cycle.battingController == "user" &&
        !ge.keeper.state.edgeCatch)
        carry *= 0.9f;
    // Kept last so that these shots stay short whatever was decided above: a carry of 60 becomes
    // 15, and the speed is replaced as well.
    if (IsLateCut(shot) || shot == "bt6ReverseSweep") {
        carry *= 0.25f;
        speed = 22.0f + static_cast<float>(Random::Range(0, 5));
    }
    return carry;
}

// Works in a fixed order: heading, edges, speed and first hop, record or restore, and then the
// marks for the fielders and the keeper, which need the final heading and carry. contactHeight and
// the shot's name must be set beforehand. A replay passes through the same steps, and the recorded
// values then overwrite what was drawn.
void StruckBall::BallTiming() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    FlightState& f = e.flight.state;
    float& heading = e.flight.ballAngle;
    const bool replay = e.replays.replayMode;
    const bool userSide = GameState::UserBats();
    const bool computerSide = !userSide;
    const float b = userSide ? 1.0f : 0.0f;
    // A controlFactor of 0.5 halves the user's scatter, so a swipe strays by up to 5 degrees
    // either way. The computer always has the full spread.
    const float spread = 1.0f - b * controlFactor;
    const std::string& shot = e.shot.state.shotPlayed;
    GameCore* core = GameCore::Instance();
    Reviews& reviews = e.reviews;
    bool& edgeCatch = e.keeper.state.edgeCatch;

    // The heading: by shot, then the swipe or the computer's aim.
    bool slipProne = false;
    // For the user, and for a computer aiming at a gap, the heading drawn here is replaced below,
    // but the row's slipProne still counts.
    if (const HeadingRow* row =
            HeadingRowFor(shot, e.shot.state.squareLegKeyShot, e.shot.state.squareOffKeyShot)) {
        float d = row->d * spread;
        heading = row->base + (row->oneSided ? Random::Range(0.0f, d) : Random::Range(-d, d));
        slipProne = row->slipProne;
    }
    const bool defence = ShotChoice::IsDefence(shot);
    if (userSide) {
        // A defensive shot ignores the swipe and goes back down the pitch, within about 10 degrees
        // of straight.
        if (defence) {
            heading = 270.0f + static_cast<float>(Random::Range(-10, 10));
            slipProne = true;
        } else {
            heading = e.shot.shotAngle + Random::Range(-10.0f * spread, 10.0f * spread);
        }
        // This cancels the mirroring further down when currentBatsmanHand is left too, so the ball
        // goes where the swipe pointed: 200 becomes 340 here and 200 again there. Headings set in
        // between, such as the slips' 105, are mirrored once and so change sides for a
        // left-hander.
        if (GameState::strikerHand == "left") heading = Mirror(heading);
    } else if (computerSide && e.computerBatsman.record.computerAimsGap) {
        if (defence) {
            heading = 270.0f + static_cast<float>(Random::Range(-10, 10));
            slipProne = true;
        } else {
            heading = e.computerBatsman.aimedGapAngle;
        }
    }
    // The computer's limit is 98, so about 2 draws in 100 go to the slips. With controlFactor at
    // 0.5 the user's limit is 147, which no draw reaches; the user's chance opens only when the
    // factor falls below about 0.02.
    if (slipProne && Random::Range(0.0f, 100.0f) > (1.0f + b * controlFactor) * 98.0f) {
        heading = 105.0f;
        state.slipShot = true;
    }
    if (auto* follow = CricketCameraController::Instance()) follow->TakeGroundHeading(heading);
    if (core) core->GetFinalBallAngle(heading);
    // Taken before the edge behind and the mirroring below, so neither of them changes it.
    state.struckHeading20To90 = heading > 20.0f && heading < 90.0f;

    // The edge behind off a straight drive, within the match's quota.
    const int mode = GameState::gameMode;
    // AllowEdge counts an edge whenever it says yes, so it must come after the tests for the shot,
    // the replay and the mode; otherwise those balls would use up the quota.
    if (shot == "bt6StraightDrive" && !replay && mode != GameMode::superOver &&
        mode != GameMode::superChase && mode != GameMode::arcadeSixes && AllowEdge() &&
        !e.cycle.lineFreeHit && !e.delivery.record.fullTossMode &&
        !e.delivery.record.overStepBall && e.delivery.pitchDistance <= 14.8f) {
        // The edge behind takes the place of an edge to the slips. With slipShot left set, the
        // slip branch below would give the ball its own speed and arc.
        state.slipShot = false;
        heading = 95.0f + Random::Range(0.1f, 0.6f);
        e.keeper.state.wicketKeeperStatus.clear();
        edgeCatch = true;
        if (core) DisableRunButtons();
        e.fielding.ClearEngaged();
        // The edge is not drawn again in a replay, which reads it back from here.
        reviews.record.recordedEdgeCatch = true;
        SetUmpireFirstDecision();
        // SetUmpireFirstDecision has just set these two flags, so the scene plays only when a side
        // can ask for a review.
        if (reviews.AiCanAskReview || reviews.UserCanAskReview) {
            reviews.UltraEdgeCutscenePlaying = true;
            PlaceEdgeCameras();
        }
    }
    // The headings so far are in right-hander's terms, the edges included; from here on the
    // heading is the real one on the field.
    if (e.cycle.currentBatsmanHand == "left") heading = Mirror(heading);
    if (core && !edgeCatch && !reviews.UltraEdgeCutscenePlaying) core->PlayGameSound("Bat");
    if (auto* field = AIFieldSetupController::Instance()) field->lastHittedAngle = heading;

    // Speed, carry and the first hop.
    state.contactHeight = std::max(state.contactHeight, minContactHeight);
    const float ch = state.contactHeight;
    float& speed = f.ballSpeed;
    const bool lofted = e.shot.record.loftedShot || e.shot.record.recordedLofted;
    // Phase 270 is the top of a hop, so the ball only falls from the bat, through the last 90
    // degrees. Contact at 0.5 and speed 5 give a carry of 1.5 and a rate of 300 a second, so it
    // lands after 0.3 seconds.
    if (defence) {
        speed = 5.0f + static_cast<float>(Random::Range(-1, 1));
        LogSpeed(speed);
        f.bouncePhase = 270.0f;
        f.bounceHeight = ch;
        state.shotDistance = 3.0f * ch;
        e.flight.bouncePhaseRate = 90.0f * speed / state.shotDistance;
    } else if (state.slipShot) {
        // Set before SetArc, which divides by it.
        state.shotDistance = 19.0f;
        speed = 22.0f + Random::Range(0.0f, 4.0f);
        LogSpeed(speed);
        SetArc(static_cast<float>(Random::Range(2, 4)), speed);
    } else if (!lofted) {
        // An edge behind along the ground is left out: it keeps the speed and the hop that the
        // ball already had.
        if (!edgeCatch && !reviews.record.recordedEdgeCatch) {
            if (core && !replay) core->PlayGameSound("Beaten");
            const float tsf = e.shot.timingSpeedFactor;
            // Within 20 degrees of straight the ball leaves level and drops, as in defence but
            // with a longer carry: contact at 0.6 carries 6.
            if (heading > 250.0f && heading < 290.0f) {
                speed = tsf * (23.0f + static_cast<float>(Random::Range(0, 10)));
                f.bouncePhase = 270.0f;
                f.bounceHeight = ch;
                state.shotDistance = 10.0f * ch;
                e.flight.bouncePhaseRate = 90.0f * speed / state.shotDistance;
            } else {
                // A ball met below 0.5 gets a drawn speed, a higher one a fixed 28, and both are
                // scaled by the timing.
                speed =
                    (ch < 0.5f ? 18.0f + static_cast<float>(Random::Range(0, 10)) : 28.0f) * tsf;
                float height = 2.0f * ch;
                // With the height equal to the contact, SetArc starts at the top of the hop, so
                // the drive stays low and its carry is halved: contact at 0.5 carries 5 instead of
                // 10.
                if (shot == "bt6OffDrive" && Random::Range(0, 10) < 8) height = ch;
                state.shotDistance = 10.0f * height;
                SetArc(height, speed);
            }
            LogSpeed(speed);
        }
    } else {
        if (core && !replay) core->PlayGameSound("Beaten");
        const PlayerRecord* striker = GameCore::BattingPlayer(GameState::StrikerIndex);
        // A missing striker counts as no confidence. The clamp keeps LoftedCarry's sums within the
        // range they are built for.
        float confidence = striker ? std::clamp(striker->ConfidenceVal, 0.0f, 10.0f) : 0.0f;
        state.shotDistance = std::max(LoftedCarry(confidence, speed), minShotDistance);
        LogSpeed(speed);
        // An edge keeps its hop though its speed was set above, and a replay gets its hop from the
        // record.
        if (!edgeCatch && !replay) {
            // The peak is about a sixth of the carry: 90 gives 15, or 18 when the draw is -1.
            float h = state.shotDistance / static_cast<float>(6 + Random::Range(-1, 2));
            SetArc(h, speed);
        }
    }
    // An edge along the ground sets no carry and still has the reset's 0, which becomes 0.5 here.
    state.shotDistance = std::max(state.shotDistance, minShotDistance);

    // The live ball is recorded; its replay restores it.
    StruckRecord& r = record;
    // Overwrites everything drawn above. The edge flag is restored as well, because the block that
    // sets it is skipped in a replay.
    if (replay) {
        edgeCatch = reviews.record.recordedEdgeCatch;
        if (edgeCatch) e.keeper.state.wicketKeeperStatus.clear();
        heading = r.recordedBallAngle;
        speed = r.recordedBallSpeed;
        f.bouncePhase = r.recordedBouncePhase;
        e.flight.bouncePhaseRate = r.recordedBouncePhaseRate;
        f.bounceHeight = r.recordedBounceHeight;
        state.slipShot = r.recordedSlipShot;
        state.struckHeading20To90 = r.recordedHeading20To90;
        state.shotDistance = r.recordedShotDistance;
    } else {
        // The values are matched by position, so their order must follow the members of
        // StruckRecord; two swapped floats would compile and spoil the replay.
        r = {heading,
             speed,
             f.bouncePhase,
             e.flight.bouncePhaseRate,
             f.bounceHeight,
             state.slipShot,
             state.struckHeading20To90,
             state.shotDistance};
    }
    // Done after the restore, so that a replay works from the recorded heading.
    if (edgeCatch) {
        e.keeper.state.keeperTakeChosen = false;
        e.flight.ComputeKeeperLineOffset();
    }
    // The first hop's length; MoveStruckBall adds each later hop to it.
    state.rollDistance = state.shotDistance;
    state.shotTime = Time::time;

    Vector3 origin = s.ballTimingOrigin->transform->position();
    Vector3 along{std::cos(heading * degToRad), 0.0f, std::sin(heading * degToRad)};
    // Marks where the first hop lands, keeping the marker's own height. Heading 270 with a carry
    // of 10 puts it 10 below the origin in z with x unchanged.
    Transform* firstBounce = s.ballTimingFirstBounce->transform;
    firstBounce->SetPosition({origin.x + state.shotDistance * along.x, firstBounce->position().y,
                              origin.z + state.shotDistance * along.z});
    if (state.shotDistance > 55.0f && !replay && !reviews.UltraEdgeCutscenePlaying) {
        // A big hit flashes off the bat.
        Transform* effect = s.BallHitEffect->transform;
        effect->SetPosition(s.ball->transform->position());
        effect->localScale = Vector3(0.2f, 0.2f, 0.2f);
        s.BallHitEffect->SetActive(true);
    }
    // Reads the heading and the carry from the shared state, so both must be final by now.
    PlaceCatchingSpot();
    // The bounds belong to the outer sides: 210 is still offSide and 330 is already legSide.
    e.keeper.keeperStumpSide = heading >= 90.0f && heading <= 210.0f  ? "offSide"
                               : heading > 210.0f && heading < 330.0f ? "straight"
                                                                      : "legSide";
}

// A yes also spends one edge from the quota, so call it only when an edge is really wanted. The
// count is kept in Prefs under a key for each game mode, so it outlives this object.
bool StruckBall::AllowEdge() {
    const std::string matchKey = "perMatchEdgeCount" + std::to_string(GameState::gameMode);
    const int n = Prefs::GetInt(matchKey, 0);
    const int choice = GameState::oversSelectedIndex;
    const auto& overs = GameState::oversTable;
    // A short match allows two edges behind, any other four.
    int limit = 4;
    // An index outside the table leaves the limit at four.
    if (choice >= 0 && choice < static_cast<int>(overs.size()) &&
        overs[static_cast<size_t>(choice)] < 2)
        limit = 2;
    if (n >= limit) return false;
    if (!Prefs::HasKey("newUserEdgeCount")) Prefs::SetInt("newUserEdgeCount", 0);
    const int u = Prefs::GetInt("newUserEdgeCount", 0);
    // This second count stops at 5 and plays no part in the answer.
    if (u < 5) Prefs::SetInt("newUserEdgeCount", u + 1);
    Prefs::SetInt(matchKey, n + 1);
    return true;
}

// Draws the umpire's call and the truth separately, so the two can disagree, and then gives at
// most one side the right to a review.
void StruckBall::SetUmpireFirstDecision() {
    Reviews& r = engine.reviews;
    // Both are cleared first because only one of them is assigned below, and the other would keep
    // its value from an earlier edge.
    r.UserCanAskReview = r.AiCanAskReview = false;
    MatchPanels::HideBattingControls(true);
    // The chance is in per cent: at 30, the draws from 1 to 30 give "out".
    r.UmpireInitialDecision = Random::Range(1, 101) <= r.state.edgeOutChance ? "out" : "notout";
    r.edgeTouched = r.state.edgeRealChance >= Random::Range(1, 101);
    // The side the decision goes against may review it, while it has reviews left.
    const bool userBats = GameState::myTeamIndex == GameState::BattingTeamIndex;
    const bool out = r.UmpireInitialDecision == "out";
    // The batting side loses by "out" and the fielding side by "notout". So the user may review
    // when batting and given out, or when fielding and the answer is "notout"; in the other two
    // cases the right is the opponent's.
    const bool userMayReview = userBats == out;
    const int team = userMayReview ? GameState::myTeamIndex : GameState::opponentTeamIndex;
    // The index is tested first, so a team that is not set counts as having no reviews left.
    const bool left = team >= 0 && team < static_cast<int>(GameState::teams.size()) &&
                      GameState::teams[team].reviewsLeft > 0;
    // Nobody is there to ask for the user's side's review when the computer plays it.
    if (userMayReview)
        r.UserCanAskReview = left && !GameState::computerPlaysBothSides;
    else
        r.AiCanAskReview = left;
}

// Places everything from the stored home positions and not from where things stand now, so calling
// it again does not flip them back.
void StruckBall::PlaceEdgeCameras() {
    EngineScene& s = engine.scene;
    const bool right = engine.cycle.currentBatsmanHand == "right";
    Vector3 snicko = s.snickoMeterHome;
    // The meter's home suits a left-hander and is flipped for a right-hander, the reverse of the
    // two cameras below.
    if (right) snicko.x = -snicko.x;
    s.SnickoMeter->transform->localPosition = snicko;
    // For a left-hander the position is mirrored in x and the turn about the vertical axis is
    // reversed, so the camera looks at the same scene from the other side.
    auto place = [right](GameObject* cam, Vector3 position, Vector3 angles) {
        if (!right) {
            position.x = -position.x;
            angles.y = -angles.y;
        }
        cam->transform->SetPosition(position);
        cam->transform->SetEulerAngles(angles);
    };
    place(s.IrCam, s.irCamHomePosition, s.irCamHomeAngles);
    place(s.SideCam, s.sideCamHomePosition, s.sideCamHomeAngles);
}

// Puts the catching spot on the ball's line, short of the landing point by the margin. It needs
// the final ballAngle and shotDistance.
void StruckBall::PlaceCatchingSpot() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    const float heading = e.flight.ballAngle * degToRad;
    const Vector3 origin = s.ballTimingOrigin->transform->position();
    const Vector3 centre = s.groundCenterPoint->transform->position();
    Transform* spot = s.ballCatchingSpot->transform;
    // A reference into the fielding state, so a margin widened here stays widened for the code
    // that reads it later.
    float& margin = e.fielding.state.catchSpotMargin;
    // The spot may lie at most 88 from the centre. For a ball hit from the centre itself with a
    // carry of 95 and no margin, the margin grows to 7. The second test ends the loop if no point
    // along the line qualifies, once the spot is 90 behind the origin.
    for (;;) {
        float d = state.shotDistance - margin;
        Vector3 p{origin.x + d * std::cos(heading), spot->position().y,
                  origin.z + d * std::sin(heading)};
        spot->SetPosition(p);
        // Pulled back inside the rope, a metre at a time.
        if (std::hypot(p.x - centre.x, p.z - centre.z) <= boundaryRadius - 2.0f ||
            d <= -boundaryRadius)
            break;
        margin += 1.0f;
    }
}
