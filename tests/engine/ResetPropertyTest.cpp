// The per-ball reset leaves nothing of the ball before it: after a ball left in any mess (every
// area's state scribbled on, the actors moved, turned, mirrored and hidden), the reset gives
// the same engine and the same scene as a reset after a clean ball, for many seeds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/BallContact.h"
#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BallReset.h"
#include "engine/BowlerEnd.h"
#include "engine/BowlerZoom.h"
#include "engine/ComputerBatsman.h"
#include "engine/DeliveryMarker.h"
#include "engine/EngineFixture.h"
#include "engine/FieldPlacement.h"
#include "engine/Fielding.h"
#include "engine/MatchCameras.h"
#include "engine/PauseControl.h"
#include "engine/Replays.h"
#include "engine/Reviews.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "engine/WicketKeeping.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "support/DeliveryHarness.h"

namespace {

// Everything the reset is responsible for.
struct AfterReset {
    int action = 0;
    // The states are held by value. The clean snapshot is taken once and compared after three more
    // rounds of scribbling, so it must not share anything with the engine that those rounds
    // overwrite.
    DeliveryState delivery;
    FlightState flight;
    ShotState shot;
    ContactState contact;
    StruckState struck;
    FieldingState fielding;
    RunningState running;
    BowlerEndState bowlerEnd;
    KeeperState keeper;
    ComputerBatsmanState computerBatsman;
    CamerasState cameras;
    ReplaysState replays;
    ReviewsState reviews;
    FieldState field;
    PauseState pause;
    ZoomState zoom;
    // Facing is kept as a forward vector because the same turn can be written as different Euler
    // angles, such as 0 and 360. A roll about that vector would not show.
    struct Pose {
        Vector3 position;
        Vector3 forward;
        Vector3 scale;
        bool active = false;
    };
    std::vector<Pose> poses;
    std::vector<bool> renderers;
    float fieldOfView = 0.0f;
};

// The actors the reset places, and the objects it switches off.
std::vector<GameObject*> Actors(GameEngine& e) {
    EngineScene& s = e.scene;
    // A failure prints "actor i" by this order: 0 is the batsman, 2 the bowler, 6 the ball, 7 the
    // camera, then come the fielders and last the objects from SwitchedOff. Adding an actor in the
    // middle shifts those numbers.
    std::vector<GameObject*> actors = {
        s.batsman,    s.runner,    s.bowler, s.wicketKeeper,
        s.mainUmpire, s.fielder10, s.ball,   s.mainCamera->gameObject};
    for (auto& f : s.fieldersTransform)
        actors.push_back(f->gameObject);
    return actors;
}
// Only the active flag of these objects is scribbled on and compared; where they stand is not
// looked at.
std::vector<GameObject*> SwitchedOff(GameEngine& e) {
    return {e.scene.boardCollider, e.scene.UltraEdgeCam, e.scene.bowlingSpotFullTossGO};
}
// The actors a left-handed player mirrors.
std::vector<GameObject*> Mirrored(GameEngine& e) {
    // All four are in Actors as well, which is what brings their scale into the snapshot.
    return {e.scene.batsman, e.scene.runner, e.scene.bowler, e.scene.mainUmpire};
}

// The enabled flags are compared as one list, so a failure shows the whole list and the position
// in it has to be matched to this order.
std::vector<Renderer*> Renderers(GameEngine& e) {
    EngineScene& s = e.scene;
    std::vector<Renderer*> all = {s.bowlerSkinRenderer, s.bowlerBall, s.wicketKeeperBall,
                                  s.ballRenderer};
    for (auto& r : s.fieldersRenderer)
        all.push_back(r);
    return all;
}

AfterReset Capture(GameEngine& e) {
    AfterReset a;
    a.action = e.action;
    a.delivery = e.delivery.state;
    a.flight = e.flight.state;
    a.shot = e.shot.state;
    a.contact = e.contact.state;
    a.struck = e.struck.state;
    a.fielding = e.fielding.state;
    a.running = e.running.state;
    a.bowlerEnd = e.bowlerEnd.state;
    a.keeper = e.keeper.state;
    a.computerBatsman = e.computerBatsman.state;
    a.cameras = e.cameras.state;
    a.replays = e.replays.state;
    a.reviews = e.reviews.state;
    a.field = e.field.state;
    a.pause = e.pause.state;
    a.zoom = e.zoom.state;
    for (GameObject* o : Actors(e))
        a.poses.push_back({o->transform->position(), o->transform->forward(),
                           o->transform->localScale, o->activeSelf()});
    // Position, forward and scale are the same empty vectors in both snapshots, so only the active
    // flag can differ in these entries.
    for (GameObject* o : SwitchedOff(e))
        a.poses.push_back({{}, {}, {}, o->activeSelf()});
    for (Renderer* r : Renderers(e))
        a.renderers.push_back(r->enabled());
    a.fieldOfView = e.scene.mainCamera->fieldOfView;
    return a;
}

// Draws from the same generator as the reset, so every call shifts the numbers that follow. That
// is why the test seeds again between Mess and ResetGamePlay. Whole-number arguments become floats
// here, unlike the direct Range(0, 2) calls below, which give 0 or 1.
float Any(float from, float to) {
    return Random::Range(from, to);
}

// A ball left in a mess: the areas' states scribbled on, the actors moved and hidden.
void Mess(GameEngine& e) {
    e.delivery.state = {true, true, true, true};
    // A member not named here falls back to its default. When FlightState gains a member, give it
    // a value here that differs from what the reset leaves, or a reset that forgets it can pass
    // unnoticed.
    e.flight.state = {.ballState = "bowled",
                      .ballSpeed = Any(5, 40),
                      .bouncePhase = Any(0, 360),
                      .bounceHeight = Any(0, 3),
                      .bounceCount = 3,
                      .driftPhase = 1,
                      .swingAmount = 2,
                      .pitchedInLine = true,
                      .heavyDamping = true,
                      .wideTested = true,
                      .pauseTheBall = true,
                      .bowlingPanelHidden = true,
                      .keeperLineComputed = true,
                      .ballSpinRateRight = Any(-9, 9),
                      .ballSpinRateForward = Any(-9, 9)};
    e.shot.state.shotPlayed = "Drumsel_Sweep";
    e.shot.state.shotWindowOpen = e.shot.state.leftArrowKeyDown = e.shot.state.perfectTiming = true;
    e.shot.state.batsmanStartX = Any(-3, 3);
    e.contact.state.batContactMade = true;
    e.contact.state.firstMet = "BatCollider";
    // The values need not agree with each other, as with 4 boundary runs beside "six". The reset
    // must overwrite them all whatever the combination.
    e.struck.state = {.rollDistance = Any(0, 80),
                      .reboundHeight = Any(0, 2),
                      .ballOnboundaryLine = true,
                      .ballOverAdBoards = true,
                      .ballStoppedAtBoards = true,
                      .boundaryRuns = 4,
                      .boundaryState = "six",
                      .struckHeading20To90 = true,
                      .slipShot = true,
                      .decelerationChosen = true,
                      .sixDistanceShown = 70,
                      .contactHeight = Any(0, 2),
                      .shotDistance = Any(0, 90)};
    e.fielding.state.fieldingResult = "throw";
    e.fielding.state.throwTarget = e.scene.bowler;
    e.fielding.state.boundaryFielderIndex = 3;
    e.fielding.state.collectDistance = Any(0, 5);
    // Filled by position, so a member added to or moved within RunningState shifts the values
    // after it.
    e.running.state = {true, true, true, true, -1, "running", "turning", true,
                       3,    {},   {},   {},   {}, 0.0f,      4.0f};
    // Leaves the runner at the striker's end, so the reset also has to undo swapped ends.
    e.running.state.strikerEndBatsman = e.scene.runner;
    e.bowlerEnd.state = {"runOutAppeal", Any(0, 2), false, true, true, true};
    e.keeper.state = {"collected", true, true, true, true, true, "chestCatch", 4.0f, 2};
    e.computerBatsman.state.computerRunLooked = true;
    e.cameras.state = {true, Any(0, 9), true, true};
    e.replays.state.replayTurnDone = true;
    e.reviews.state = {true, 7, 93};
    e.field.state.slipFielders = {e.scene.fielders[2]};
    e.field.state.slipWarmUpNumbers = {4, 4, 4, 4, 4};
    e.pause.state.aimInputEnabled = true;
    e.zoom.state = {Any(0, 9), true};
    e.action = BallAction::ballPlayed;

    // Players run, turn and dive over the ground; the camera follows the ball.
    for (GameObject* o : Actors(e)) {
        // Only x and z are scattered, each between -60 and 60. The actors keep their height, so a
        // height the reset failed to restore would not be caught by this step.
        Vector3 p = o->transform->position();
        o->transform->SetPosition({Any(-60, 60), p.y, Any(-60, 60)});
        // The bowler runs straight in and is never turned, so the reset does not turn him.
        if (o != e.scene.bowler.get()) o->transform->SetEulerAngles({0, Any(0, 360), 0});
    }
    // Range(0, 2) leaves out its upper end, so each is mirrored about half the time. A single draw
    // may happen to match the clean state; three rounds on each of four set-ups give twelve
    // chances to differ.
    for (GameObject* o : Mirrored(e))
        o->transform->localScale.x = Random::Range(0, 2) ? -1.0f : 1.0f;
    for (GameObject* o : SwitchedOff(e))
        o->SetActive(Random::Range(0, 2) == 1);
    for (Renderer* r : Renderers(e))
        r->SetEnabled(Random::Range(0, 2) == 1);
    e.scene.mainCamera->fieldOfView = Any(20, 80);
}

// The states are compared exactly, floats included, which holds only if both resets draw the same
// random numbers in the same order. A failed state check prints just the seed, not the member that
// differs.
void ExpectSame(const AfterReset& clean, const AfterReset& messy, uint32_t seed) {
    EXPECT_EQ(messy.action, clean.action) << seed;
    EXPECT_TRUE(messy.delivery == clean.delivery) << seed;
    EXPECT_TRUE(messy.flight == clean.flight) << seed;
    EXPECT_TRUE(messy.shot == clean.shot) << seed;
    EXPECT_TRUE(messy.contact == clean.contact) << seed;
    EXPECT_TRUE(messy.struck == clean.struck) << seed;
    EXPECT_TRUE(messy.fielding == clean.fielding) << seed;
    EXPECT_TRUE(messy.running == clean.running) << seed;
    EXPECT_TRUE(messy.bowlerEnd == clean.bowlerEnd) << seed;
    EXPECT_TRUE(messy.keeper == clean.keeper) << seed;
    EXPECT_TRUE(messy.computerBatsman == clean.computerBatsman) << seed;
    EXPECT_TRUE(messy.cameras == clean.cameras) << seed;
    EXPECT_TRUE(messy.replays == clean.replays) << seed;
    EXPECT_TRUE(messy.reviews == clean.reviews) << seed;
    EXPECT_TRUE(messy.field == clean.field) << seed;
    EXPECT_TRUE(messy.pause == clean.pause) << seed;
    // ZoomState is compared by this flag alone, although Mess writes to its other value too.
    EXPECT_EQ(messy.zoom.canShowFCLPowers, clean.zoom.canShowFCLPowers) << seed;
    // Ends this function before the loop could index past the shorter list. An ASSERT in a helper
    // returns from the helper only, so the test goes on to its next round.
    ASSERT_EQ(messy.poses.size(), clean.poses.size());
    for (size_t i = 0; i < clean.poses.size(); ++i) {
        // Positions and directions get a small tolerance for rounding, while the scale below must
        // match exactly.
        EXPECT_LT(Vector3::Distance(messy.poses[i].position, clean.poses[i].position), 1e-3f)
            << "actor " << i << ", seed " << seed;
        EXPECT_LT(Vector3::Distance(messy.poses[i].forward, clean.poses[i].forward), 1e-3f)
            << "actor " << i << ", seed " << seed;
        EXPECT_EQ(messy.poses[i].scale, clean.poses[i].scale) << "actor " << i << ", seed " << seed;
        EXPECT_EQ(messy.poses[i].active, clean.poses[i].active) << "actor " << i;
    }
    EXPECT_EQ(messy.renderers, clean.renderers) << seed;
    EXPECT_EQ(messy.fieldOfView, clean.fieldOfView) << seed;
}

class ResetPropertyTest : public EngineTest {};

TEST_F(ResetPropertyTest, AResetAfterAMessyBallEqualsOneAfterACleanBall) {
    // Members not named keep the defaults of DeliverySetUp. The rows vary who bats, the type and
    // hand of the bowler, the striker's hand, the field, the power play and the difficulty, as the
    // reset may take a different branch for each.
    const DeliverySetUp setUps[] = {
        {.seed = 1},
        {.seed = 2, .userBats = true, .bowlerTypeCode = 1, .strikerHand = "left"},
        {.seed = 3, .bowlerTypeCode = 3, .bowlerHand = "left", .field = 17, .powerPlay = false},
        {.seed = 4, .userBats = true, .bowlerTypeCode = 2, .difficulty = "hard", .field = 9},
    };
    for (const DeliverySetUp& setUp : setUps) {
        // The harness of the set-up before has gone out of scope by now, and the runtime is reset
        // before the next harness is built on it.
        Runtime::Get().Reset();
        DeliveryHarness ball(setUp);
        ball.Bowl();
        ball.Frames(30);
        GameEngine& e = *ball.engine;

        // The reset draws random values, the spin rate among them, so the clean reset and each
        // messy one start from the same seed. Set-up 2 uses 2 * 7919 = 15838 each time.
        Random::InitState(setUp.seed * 7919u);
        e.ResetGamePlay();
        const AfterReset clean = Capture(e);

        Random::InitState(setUp.seed);
        for (int round = 0; round < 3; ++round) {
            Mess(e);
            Random::InitState(setUp.seed * 7919u);
            e.ResetGamePlay();
            ExpectSame(clean, Capture(e), setUp.seed);
            // After equal resets the generator stands at the same point, so without a new seed the
            // later rounds would repeat one mess. Set-up 3 scribbles from seeds 3, 103 and 203.
            Random::InitState(setUp.seed + 100u * (round + 1));
        }
    }
}

}  // namespace
