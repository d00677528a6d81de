// Deliveries on the headless match scene, from the bowling panel's lock to the ball passing the
// batsman's crease: the three bowler types in turn, by the computer. Reported per delivery and
// as a multiple of real time (game seconds simulated per wall second).
#include <benchmark/benchmark.h>

#include "engine/BallFlight.h"
#include "engine/BowlerZoom.h"
#include "support/DeliveryHarness.h"
#include "support/TempDataDir.h"

namespace {

void BM_DeliveryToTheBatsman(benchmark::State& state) {
    TempDataDir prefs;  // the computer's per-over counters live in the preference store
    Runtime::Get().Reset();
    DeliveryHarness ball({.seed = 2024, .userBats = true});
    GameEngine& e = *ball.engine;
    const int typeCodes[] = {0, 3, 1, 2};
    double gameSeconds = 0;
    int deliveries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameState::bowlerTypeCode = typeCodes[deliveries % 4];
        if (deliveries % 6 == 0) e.NewOver();
        ball.Bowl();
        bool ready = ball.RunUntil([&] { return e.zoom.state.canShowFCLPowers; });
        state.ResumeTiming();
        if (!ready) {
            state.SkipWithError("the camera never landed behind the bowler");
            break;
        }
        int frames = 0;
        MatchPanels::HideBowlingControls(false);
        MatchPanels::OpenBowlingControls();  // the computer locks and the delivery starts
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

}  // namespace
