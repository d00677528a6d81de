// One frame of clip playback for a match's 22 rigs (the full humanoid bone list, bat included):
// every rig in a looping idle, and the same with half of them in the middle of a cross-fade.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/animation/ClipReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace {

struct BoneRow {
    const char* name;
    const char* parent;  // "" for the root
    Vector3 at;
};

const BoneRow kRig[] = {
    {"pelvis", "", {0, 0.95f, 0}},
    {"spine", "pelvis", {0, 0.12f, 0}},
    {"chest", "spine", {0, 0.18f, 0}},
    {"neck", "chest", {0, 0.22f, 0}},
    {"head", "neck", {0, 0.08f, 0}},
    {"upperArm_L", "chest", {-0.19f, 0.18f, 0}},
    {"lowerArm_L", "upperArm_L", {0, -0.29f, 0}},
    {"hand_L", "lowerArm_L", {0, -0.26f, 0}},
    {"upperArm_R", "chest", {0.19f, 0.18f, 0}},
    {"lowerArm_R", "upperArm_R", {0, -0.29f, 0}},
    {"hand_R", "lowerArm_R", {0, -0.26f, 0}},
    {"upperLeg_L", "pelvis", {-0.1f, -0.05f, 0}},
    {"lowerLeg_L", "upperLeg_L", {0, -0.44f, 0}},
    {"foot_L", "lowerLeg_L", {0, -0.43f, 0}},
    {"upperLeg_R", "pelvis", {0.1f, -0.05f, 0}},
    {"lowerLeg_R", "upperLeg_R", {0, -0.44f, 0}},
    {"foot_R", "lowerLeg_R", {0, -0.43f, 0}},
    {"bat", "hand_R", {0, -0.06f, 0.02f}},
};

// A clip keying every bone (and the pelvis height) at `keys` keys, 10 frames apart.
std::shared_ptr<const AnimationClip> MakeClip(const char* name, int keys, float swing) {
    nlohmann::json clip = {{"length", (keys - 1) * 10}, {"wrap", "loop"}};
    for (int k = 0; k < keys; ++k) {
        nlohmann::json bones;
        for (size_t b = 0; b < std::size(kRig); ++b) {
            float a = swing * static_cast<float>((k + static_cast<int>(b)) % 5);
            bones[kRig[b].name] = {a, a / 2, 0};
        }
        bones["pelvis"] = {{"rot", bones["pelvis"]}, {"pos", {0, 0.9f + 0.01f * k, 0}}};
        clip["keys"].push_back({{"frame", k * 10}, {"bones", bones}});
    }
    std::string error;
    return ClipReader::Read(clip.dump(), name, nullptr, error);
}

std::vector<Animation*> BuildRigs(int count) {
    auto idle = MakeClip("idle", 4, 6.0f);
    auto run = MakeClip("run", 6, 25.0f);
    std::vector<Animation*> rigs;
    for (int i = 0; i < count; ++i) {
        GameObject* root = GameObject::Create("player" + std::to_string(i));
        std::map<std::string, Transform*> bones{{"", root->transform}};
        for (const BoneRow& row : kRig) {
            GameObject* bone = GameObject::Create(row.name, bones.at(row.parent));
            bone->transform->localPosition = row.at;
            bones[row.name] = bone->transform;
        }
        auto* anim = root->AddComponent<Animation>();
        anim->AddClip(idle);
        anim->AddClip(run);
        anim->Play("idle");
        (*anim)["idle"].time = 0.05f * static_cast<float>(i);
        rigs.push_back(anim);
    }
    return rigs;
}

void BM_TwentyTwoRigsPlaying(benchmark::State& state) {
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
