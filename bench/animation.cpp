// One frame of clip playback for a match's 22 figures (the scene's own rigs): every figure in a
// looping idle, and the same with half of them in the middle of a cross-fade.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/animation/ClipReader.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "scenes/PlayerBuilder.h"

namespace {

// Every bone a figure has (the bat is keyed too: fielders simply lack it).
const char* const kBones[] = {
    "pelvis",     "spine",  "chest",      "neck",       "head",   "upperArm_L",
    "lowerArm_L", "hand_L", "upperArm_R", "lowerArm_R", "hand_R", "upperLeg_L",
    "lowerLeg_L", "foot_L", "upperLeg_R", "lowerLeg_R", "foot_R", "bat",
};

// A clip keying every bone (and the pelvis height) at `keys` keys, 10 frames apart.
std::shared_ptr<const AnimationClip> MakeClip(const char* name, int keys, float swing) {
    nlohmann::json clip = {{"length", (keys - 1) * 10}, {"wrap", "loop"}};
    for (int k = 0; k < keys; ++k) {
        nlohmann::json bones;
        for (size_t b = 0; b < std::size(kBones); ++b) {
            float a = swing * static_cast<float>((k + static_cast<int>(b)) % 5);
            bones[kBones[b]] = {a, a / 2, 0};
        }
        bones["pelvis"] = {{"rot", bones["pelvis"]}, {"pos", {0, 0.9f + 0.01f * k, 0}}};
        clip["keys"].push_back({{"frame", k * 10}, {"bones", bones}});
    }
    std::string error;
    return ClipReader::Read(clip.dump(), name, nullptr, error);
}

// Two batsmen and twenty others, as the match scene builds them.
std::vector<Animation*> BuildRigs(int count) {
    auto idle = MakeClip("idle", 4, 6.0f);
    auto run = MakeClip("run", 6, 25.0f);
    std::vector<Animation*> rigs;
    for (int i = 0; i < count; ++i) {
        PlayerRole role = i < 2 ? PlayerRole::Batsman : PlayerRole::Fielder;
        GameObject* player = PlayerBuilder::Build("player" + std::to_string(i), role, {});
        auto* anim = player->AddComponent<Animation>();
        anim->AddClip(idle);
        anim->AddClip(run);
        anim->Play("idle");
        (*anim)["idle"].time = 0.05f * static_cast<float>(i);
        rigs.push_back(anim);
    }
    return rigs;
}

void BM_TwentyTwoRigsPlaying(benchmark::State& state) {
    LogCapture quiet;  // fielders have no bat: one line per clip
    auto& rt = Runtime::Get();
    rt.Reset();
    BuildRigs(22);
    rt.Frame(1.0f / 60.0f);
    for (auto _ : state)
        rt.Frame(1.0f / 60.0f);
    rt.Reset();
}
BENCHMARK(BM_TwentyTwoRigsPlaying)->Unit(benchmark::kMicrosecond);

void BM_TwentyTwoRigsHalfCrossFading(benchmark::State& state) {
    LogCapture quiet;
    auto& rt = Runtime::Get();
    rt.Reset();
    auto rigs = BuildRigs(22);
    rt.Frame(1.0f / 60.0f);
    int frame = 0;
    for (auto _ : state) {
        // Keep half the rigs fading between two clips all the time.
        if (frame++ % 30 == 0)
            for (size_t i = 0; i < rigs.size(); i += 2)
                rigs[i]->CrossFade(
                    rigs[i]->IsPlaying("run") && rigs[i]->GetState("run")->weight >= 1 ? "idle"
                                                                                       : "run",
                    1.0f);
        rt.Frame(1.0f / 60.0f);
    }
    rt.Reset();
}
BENCHMARK(BM_TwentyTwoRigsHalfCrossFading)->Unit(benchmark::kMicrosecond);

}  // namespace
