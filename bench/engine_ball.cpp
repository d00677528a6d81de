// Whole balls on the headless match scene, bowled to reported: a delivery, the bat sent through
// the ball as it reaches the striker with the heading turned round the field, the batsmen
// running while the ball is loose, and the fielding until the ball is reported (fielded and
// thrown back, or caught) or at the rope. Reported as balls per second and as a multiple of real
// time (game seconds simulated per wall second).
#include <benchmark/benchmark.h>

#include <iterator>

#include "engine/BallContact.h"
#include "engine/BallFlight.h"
#include "engine/Fielding.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "engine/WicketKeeping.h"
#include "support/DeliveryHarness.h"
#include "support/TempDataDir.h"

namespace {

void BM_WholeBall(benchmark::State& state) {
    TempDataDir prefs;
    Runtime::Get().Reset();
    DeliveryHarness ball({.seed = 2024, .userBats = true});
    GameEngine& e = *ball.engine;
    static const char* const shots[] = {"bt6CoverDrive", "bt6OnDrive",  "bt6SquareCut",
                                        "bt6LegGlance",  "loftOffSide", "bt6StraightDrive"};
    double gameSeconds = 0;
    int balls = 0;
    for (auto _ : state) {
        if (balls % 6 == 0) e.NewOver();
        GameState::fielderChangeIndex = 1 + balls % 25;
        const float start = Time::time;
        if (!ball.Deliver()) {
            state.SkipWithError("the ball was not released");
            break;
        }
        ball.StrikeAsItArrives(shots[balls % std::size(shots)],
                               static_cast<float>((balls * 47) % 360));
        ball.RunUntil(
            [&] {
                RunningState& run = e.running.state;
                if (run.runsPossible && !e.fielding.state.ballFielded &&
                    (run.bowlerEndState == "backToCrease" || run.bowlerEndState == "comeToHalt"))
                    e.InitRun(true);
                return e.cycle.reported.has_value() || e.struck.state.ballOnboundaryLine ||
                       (e.action != BallAction::ballPlayed &&
                        e.scene.ball->transform->position().z > 14.0f);
            },
            60 * 60);
        gameSeconds += Time::time - start;
        ++balls;
    }
    state.counters["balls_per_s"] = benchmark::Counter(balls, benchmark::Counter::kIsRate);
    state.counters["realtime_multiple"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    Runtime::Get().Reset();
}
BENCHMARK(BM_WholeBall)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
