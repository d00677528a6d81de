// One whole 20-over match played headless through the match controller from seeded ball results
// (scoring, scorecards' hand-offs, batter changes and the snapshot after every ball), per match.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "support/HeadlessMatch.h"
#include "support/TempDataDir.h"

namespace {

ScriptedBall SeededBall(int) {
    const int roll = Random::Range(0, 100);
    if (roll < 35) return {1, 1, 0, 0};
    if (roll < 63) return {1, 1, 1, 0};
    if (roll < 72) return {1, 1, 2, 0};
    if (roll < 81) return {1, 1, 4, 0, 0, 0, 0, false, true};
    if (roll < 85) return {1, 1, 6, 0, 0, 0, 0, false, true};
    if (roll < 89) return {0, 0, 0, 1};
    if (roll < 91) return {0, 1, 0, 1};
    if (roll < 95) return {1, 1, 0, 1};
    const int kind = Random::Range(1, 7);
    return {1,     1,    0, 0, 1, kind, kind == 3 ? Random::Range(1, 11) : Random::Range(0, 2),
            false, false};
}

void BM_HeadlessMatch(benchmark::State& state) {
    TempDataDir prefs;  // the saved match is written after every ball
    const std::string squads = std::string(CRICKET_ASSETS) + "/Teams/WorldCupTeams.xml";
    uint32_t seed = 1;
    int balls = 0;
    for (auto _ : state) {
        Runtime::Get().Reset();
        Singleton<GameCore>::ResetForTests();
        if (!headless::SetUpQuickMatch(squads, 3, true)) {
            state.SkipWithError("the squads did not load");
            break;
        }
        Random::InitState(seed++);
        headless::Driver match(SeededBall);
        headless::CreateController();
        if (!match.PlayToEnd()) {
            state.SkipWithError("the match did not finish");
            break;
        }
        balls += match.ballsBowled;
    }
    Runtime::Get().Reset();
    state.counters["balls"] = benchmark::Counter(balls, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeadlessMatch)->Unit(benchmark::kMillisecond);

}  // namespace
