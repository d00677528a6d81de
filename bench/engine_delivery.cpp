// Deliveries on the headless match scene, from the bowling panel's lock to the ball passing the
// batsman's crease (the three bowler types in turn, by the computer), and a delivery with the
// user's shot until the ball is done with. Reported per ball and as a multiple of real time
// (game seconds simulated per wall second).
#include <benchmark/benchmark.h>

#include "engine/BallFlight.h"
#include "engine/BowlerZoom.h"
#include "engine/StruckBall.h"
#include "support/DeliveryHarness.h"
#include "support/TempDataDir.h"

namespace {

// The `n`th ball asked for (a new over every six) and, untimed, the camera landed behind the
// bowler; then the bowling panel opened, so the computer locks and the delivery starts. False
// (with the run marked failed) when the camera never landed.
bool StartDelivery(benchmark::State& state, DeliveryHarness& ball, int n) {
    GameEngine& e = *ball.engine;
    state.PauseTiming();
    if (n % 6 == 0) e.NewOver();
    ball.Bowl();
    bool ready = ball.RunUntil([&] { return e.zoom.state.canShowFCLPowers; });
    state.ResumeTiming();
    if (!ready) {
        state.SkipWithError("the camera never landed behind the bowler");
        return false;
    }
    MatchPanels::HideBowlingControls(false);
    MatchPanels::OpenBowlingControls();
    return true;
}

void BM_DeliveryToTheBatsman(benchmark::State& state) {
    TempDataDir prefs;  // the computer's per-over counters live in the preference store
    Runtime::Get().Reset();
    DeliveryHarness ball({.seed = 2024, .userBats = true});
    GameEngine& e = *ball.engine;
    const int typeCodes[] = {0, 3, 1, 2};
    double gameSeconds = 0;
    int deliveries = 0;
    for (auto _ : state) {
        GameState::bowlerTypeCode = typeCodes[deliveries % 4];
        if (!StartDelivery(state, ball, deliveries)) break;
        int frames = 0;
        while (!e.flight.state.wideTested && frames < 60 * 20) {
            ball.Frames(1);
            ++frames;
        }
        if (!e.flight.state.wideTested) {
            state.SkipWithError("the ball never reached the batsman");
            break;
        }
        gameSeconds += frames * ball.setUp.frameTime;
        ++deliveries;
    }
    state.counters["realtime_multiple"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s_per_delivery"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    Runtime::Get().Reset();
}
BENCHMARK(BM_DeliveryToTheBatsman)->Unit(benchmark::kMillisecond)->UseRealTime();

// A delivery and the user's scripted shot (a lofted swipe straight down the ground as the ball
// passes mid-pitch) until the ball is done with: over the rope, or at rest where fielding would
// take over, or past the batsman untouched.
void BM_DeliveryAndShot(benchmark::State& state) {
    TempDataDir prefs;
    Runtime::Get().Reset();
    DeliveryHarness ball({.seed = 2024, .userBats = true});
    GameEngine& e = *ball.engine;
    double gameSeconds = 0;
    int balls = 0;
    for (auto _ : state) {
        if (!StartDelivery(state, ball, balls)) break;
        int frames = 0;
        bool swiped = false;
        auto done = [&] {
            if (e.action == BallAction::ballPlayed)
                return e.struck.state.ballOnboundaryLine ||
                       Time::time > e.struck.state.shotTime + 6.0f;
            return e.scene.ball->transform->position().z > 14.0f;
        };
        while (!done() && frames < 60 * 30) {
            if (!swiped && e.action == BallAction::ballLive &&
                e.scene.ball->transform->position().z > 0.0f) {
                e.ShotSelected(true, 1);
                swiped = true;
            }
            ball.Frames(1);
            ++frames;
        }
        gameSeconds += frames * ball.setUp.frameTime;
        ++balls;
    }
    state.counters["realtime_multiple"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s_per_ball"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    Runtime::Get().Reset();
}
BENCHMARK(BM_DeliveryAndShot)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
