// A whole two-over match played by the computer on both sides, headless, through the real match
// scene, engine and match controller (the `--demo match` scene), at the headless 1/60 s step.
// Reported: the wall time of the match, its game time, the multiple of real time (game seconds
// per wall second) and where a frame's time goes: the engine, the animation, the match
// controller, the panels (UI) and the rest.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "app/DemoMatch.h"
#include "engine/GameEngine.h"
#include "match/GameCore.h"
#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBehaviour.h"
#include "state/GameState.h"

namespace {

constexpr float step = 1.0f / 60.0f;
constexpr int frameBound = 2 * 60 * 60 * 60;  // two hours of game time

struct Played {
    int frames = -1;  // -1: the match never ended
    double gameSeconds = 0;
};

// A fresh runtime, the demo's scene loaded from `seed`, and frames until the match has a
// result, counted after the load.
Played PlayToResult(const char* scene, uint32_t seed) {
    Runtime::Get().Reset();
    Random::InitState(seed);
    SceneManager::LoadScene(scene);
    Runtime::Get().Frame(step);  // the scene switch lands at the first frame's end
    const float start = Time::time;
    int frames = 0;
    while (!GameState::matchFinished && !Runtime::Get().quitRequested() && frames < frameBound) {
        Runtime::Get().Frame(step);
        ++frames;
    }
    if (!GameState::matchFinished) return {};
    return {frames, Time::time - start};
}

// Which share of the frame a timed call belongs to.
std::string ShareOf(const Component* owner, const char* section) {
    const std::string name = section;
    if (name == "animation") return "animation";
    if (name == "render" || name == "tweens" || name == "input" || name == "physics" ||
        name == "endOfFrame")
        return name;
    if (!owner) return "other";
    if (dynamic_cast<const GameEngine*>(owner)) return "engine";
    if (dynamic_cast<const GameCore*>(owner)) return "controller";
    // Widgets, and the panels' own components, which sit on widgets.
    if (dynamic_cast<const UiBehaviour*>(owner) ||
        (owner->gameObject && owner->gameObject->GetComponent<RectTransform>()))
        return "ui";
    return "other components";
}

void BM_ComputerMatch(benchmark::State& state) {
    LogCapture quiet;  // the engine's and the controller's log lines
    const char* scene = DemoMatch::Register({.overs = 2, .print = false});
    std::map<std::string, double> shares;
    double gameSeconds = 0;
    double profiledSeconds = 0;
    int frames = 0;
    uint32_t seed = static_cast<uint32_t>(state.range(0));
    // First a match profiled for the shares, apart from the timed one (the profiler's clock
    // reads would skew it); it also loads the clips and pictures the timed match then finds.
    Runtime::Get().SetProfiler([&](const Component* owner, const char* section, double s) {
        shares[ShareOf(owner, section)] += s;
        profiledSeconds += s;
    });
    PlayToResult(scene, seed);
    Runtime::Get().SetProfiler(nullptr);
    for (auto _ : state) {
        const Played played = PlayToResult(scene, seed);
        if (played.frames < 0) {
            state.SkipWithError("the match did not finish");
            break;
        }
        gameSeconds += played.gameSeconds;
        frames += played.frames;
    }
    Runtime::Get().Reset();

    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["realtime_multiple"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    for (const auto& [share, seconds] : shares)
        state.counters["share_" + share] = profiledSeconds > 0 ? seconds / profiledSeconds : 0.0;
}
BENCHMARK(BM_ComputerMatch)
    ->Arg(7)
    ->Arg(11)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
