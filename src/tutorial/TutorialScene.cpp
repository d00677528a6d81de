// The practice scene's references: one table of what the builder must fill and the components
// creation takes beside it.
#include "tutorial/TutorialScene.h"

#include <functional>

#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"

namespace {
// Checks the practice scene and then collects what the engine uses from it. A table pairs each
// required reference with a test for its presence, and Missing() walks that table before looking
// for the components on the players and the ball. TakeFromScene() relies on an empty result from
// Missing() and must be called after it.
struct Required {
    const char* name;
    std::function<bool(const TutorialScene&)> present;
};

// The name is made from the member itself, so the text in the error always matches the field being
// tested.
#define PRACTICE_REF(member)                                                        \
    Required {                                                                      \
#member, [](const TutorialScene& s) { return static_cast<bool>(s.member); } \
    }

// Built once, on first use. A new reference that the engine uses without testing needs its row
// here, or its absence goes unreported at creation.
const std::vector<Required>& RequiredReferences() {
    static const std::vector<Required> rows = {
        PRACTICE_REF(batsman),
        PRACTICE_REF(bowler),
        PRACTICE_REF(fielder10),
        PRACTICE_REF(ball),
        PRACTICE_REF(bowlerBall),
        PRACTICE_REF(mainCamera),
        PRACTICE_REF(batsmanInitPosition),
        PRACTICE_REF(ballOriginGO),
        PRACTICE_REF(bowlingSpotGO),
        PRACTICE_REF(bowlingSpotModel),
        PRACTICE_REF(bowlingSpotFullTossGO),
        PRACTICE_REF(ballSpotAtCreaseLine),
        PRACTICE_REF(TempBallStartPoint),
        PRACTICE_REF(userBowlingFullTossTrigger),
        PRACTICE_REF(hideBowlingInterfaceSpot),
        PRACTICE_REF(shotActivationMinLimit),
        PRACTICE_REF(shotActivationMaxLimit),
        PRACTICE_REF(RHBatsmanMaxBowlLimitGO),
        PRACTICE_REF(RHBatsmanMinBowlLimitGO),
        PRACTICE_REF(LHBatsmanMaxBowlLimitGO),
        PRACTICE_REF(LHBatsmanMinBowlLimitGO),
        PRACTICE_REF(RHBatsmanForwardLimit),
        PRACTICE_REF(RHBatsmanBackwardLimit),
        PRACTICE_REF(LHBatsmanForwardLimit),
        PRACTICE_REF(LHBatsmanBackwardLimit),
        PRACTICE_REF(batCollider),
        PRACTICE_REF(batCollider2),
        PRACTICE_REF(leftLowerLegObject),
        PRACTICE_REF(rightLowerLegObject),
        PRACTICE_REF(leftUpperLegObject),
        PRACTICE_REF(rightUpperLegObject),
        PRACTICE_REF(stump1Collider),
        PRACTICE_REF(stump2Collider),
    };
    return rows;
}
#undef PRACTICE_REF

template <class C>
void NeedComponent(std::vector<std::string>& missing, const Ref<GameObject>& object,
                   const char* what) {
    // An absent object is skipped because its own row already reports it: without a ball the list
    // holds "ball" once, not three component entries as well.
    if (object && !object->GetComponent<C>()) missing.push_back(what);
}
}  // namespace

std::vector<std::string> TutorialScene::Missing() const {
    std::vector<std::string> missing;
    for (const auto& row : RequiredReferences())
        if (!row.present(*this)) missing.push_back(row.name);
    // Only components fetched from a GameObject need this second check. The main camera, the
    // bowler's ball and the marker model are held as components already, so their rows in the
    // table are enough.
    NeedComponent<Animation>(missing, batsman, "Animation on batsman");
    NeedComponent<Animation>(missing, bowler, "Animation on bowler");
    NeedComponent<Animation>(missing, fielder10, "Animation on fielder10");
    NeedComponent<Renderer>(missing, ball, "Renderer on ball");
    NeedComponent<SphereCollider>(missing, ball, "SphereCollider on ball");
    NeedComponent<TrailRenderer>(missing, ball, "TrailRenderer on ball");
    return missing;
}

// Each object and component is used untested, so a new GetComponent here needs a matching
// NeedComponent line in Missing().
void TutorialScene::TakeFromScene() {
    ballRenderer = ball->GetComponent<Renderer>();
    ballCollider = ball->GetComponent<SphereCollider>();
    ballTrail = ball->GetComponent<TrailRenderer>();
    batsmanAnimation = batsman->GetComponent<Animation>();
    bowlerAnimation = bowler->GetComponent<Animation>();
    fielder10Animation = fielder10->GetComponent<Animation>();
    // Stored as a value at creation, so later movement of the ball leaves this start position
    // unchanged.
    ballStartPosition = ball->transform->position();
}
