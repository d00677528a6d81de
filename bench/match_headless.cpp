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
    if (roll < 35) return balls::Legal(0);
    if (roll < 63) return balls::Legal(1);
    if (roll < 72) return balls::Legal(2);
    if (roll < 81) return balls::Boundary(4);
    if (roll < 85) return balls::Boundary(6);
    if (roll < 89) return balls::Wide(1);
    if (roll < 91) return balls::NoBall(0);
    if (roll < 95) return balls::Byes(1);
    const int kind = Random::Range(1, 7);
    return balls::Wicket(kind,
                         kind == WicketKind::caught ? Random::Range(1, 11) : Random::Range(0, 2));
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
