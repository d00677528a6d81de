// The engine's scene references: one table of what the builder must fill, the objects and
// components creation looks up beside it, and what creation takes from a complete scene.
#include "engine/EngineScene.h"

#include <functional>

#include "match/ReplayCameraMovement.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// Pairs a field's name with a test that it is filled. The test takes the scene as an argument, so
// one table serves any EngineScene.
struct Required {
    // Made from the macro's argument, so an array element keeps its index, as in
    // hotspotReference[2].
    const char* name;
    std::function<bool(const EngineScene&)> present;
};

// One row per reference the builder must fill, named as the field.
#define SCENE_REF(member)                                                         \
    Required {                                                                    \
#member, [](const EngineScene& s) { return static_cast<bool>(s.member); } \
    }

// The table is built on the first call and kept for the whole run, so the returned reference stays
// valid. A field is checked only if it has a row here: impactBall has none, and Missing() does not
// report it when empty. The fielders array is checked slot by slot in Missing() instead.
const std::vector<Required>& RequiredReferences() {
    static const std::vector<Required> rows = {
        SCENE_REF(batsman),
        SCENE_REF(runner),
        SCENE_REF(bowler),
        SCENE_REF(wicketKeeper),
        SCENE_REF(mainUmpire),
        SCENE_REF(sideUmpire),
        SCENE_REF(stump1),
        SCENE_REF(stump2),
        SCENE_REF(fielder10),
        SCENE_REF(fielder10FastInit),
        SCENE_REF(fielder10SpinInit),
        SCENE_REF(fieldersParent),
        SCENE_REF(batsmanSkinRenderer),
        SCENE_REF(runnerSkinRenderer),
        SCENE_REF(bowlerSkinRenderer),
        SCENE_REF(wicketKeeperSkinRenderer),
        SCENE_REF(mainUmpireSkinRenderer),
        SCENE_REF(sideUmpireSkinRenderer),
        SCENE_REF(fielder10SkinRenderer),
        SCENE_REF(bowlerBall),
        SCENE_REF(wicketKeeperBall),
        SCENE_REF(Fielder10BallSkinRendererComponent),
        SCENE_REF(batsmanAnimationComponent),
        SCENE_REF(stump1Animation),
        SCENE_REF(stump2Animation),
        SCENE_REF(ball),
        SCENE_REF(ballOriginGO),
        SCENE_REF(TempBallStartPoint),
        SCENE_REF(ballRayCastReferenceGOTransform),
        SCENE_REF(bowlingSpotGO),
        SCENE_REF(bowlingSpotModel),
        SCENE_REF(bowlingSpotFullTossGO),
        SCENE_REF(ballSpotAtCreaseLine),
        SCENE_REF(ballSpotAtStump),
        SCENE_REF(groundCenterPoint),
        SCENE_REF(batCollider),
        SCENE_REF(batCollider2),
        SCENE_REF(leftLowerLegObject),
        SCENE_REF(rightLowerLegObject),
        SCENE_REF(leftUpperLegObject),
        SCENE_REF(rightUpperLegObject),
        SCENE_REF(boardCollider),
        SCENE_REF(stump1Collider),
        SCENE_REF(stump2Collider),
        SCENE_REF(stump1Crease),
        SCENE_REF(stump2Crease),
        SCENE_REF(batsmanLeftShoeBackEdge),
        SCENE_REF(batsmanRightShoeBackEdge),
        SCENE_REF(batsmanLeftLegEdgePoint),
        SCENE_REF(LHBMaxWideLimit),
        SCENE_REF(RHBMinWideLimit),
        SCENE_REF(RHBatsmanMaxBowlLimitGO),
        SCENE_REF(RHBatsmanMinBowlLimitGO),
        SCENE_REF(LHBatsmanMaxBowlLimitGO),
        SCENE_REF(LHBatsmanMinBowlLimitGO),
        SCENE_REF(userBowlingMinLimit),
        SCENE_REF(userBowlingMaxLimit),
        SCENE_REF(userBowlingFullTossTrigger),
        SCENE_REF(hideBowlingInterfaceSpot),
        SCENE_REF(RHBatsmanInitPos),
        SCENE_REF(LHBatsmanInitPos),
        SCENE_REF(umpireLeftSideSpot),
        SCENE_REF(umpireRightSideSpot),
        SCENE_REF(mainCamera),
        SCENE_REF(previewCamera),
        SCENE_REF(umpireCamera),
        SCENE_REF(introCamera),
        SCENE_REF(introCameraPivot),
        SCENE_REF(replayCamera),
        SCENE_REF(UltraEdgeCam),
        SCENE_REF(IrCam),
        SCENE_REF(SideCam),
        SCENE_REF(SnickoMeter),
        SCENE_REF(edgeRefs),
        SCENE_REF(hotspotReference[0]),
        SCENE_REF(hotspotReference[1]),
        SCENE_REF(hotspotReference[2]),
        SCENE_REF(hotspotReference[3]),
        SCENE_REF(ballPath1[0]),
        SCENE_REF(ballPath1[1]),
        SCENE_REF(ballPath1[2]),
        SCENE_REF(ballPath1[3]),
        SCENE_REF(digitalScreen),
        SCENE_REF(DigitalScreenRenderer),
        SCENE_REF(ResumePanel),
        SCENE_REF(one),
        SCENE_REF(two),
        SCENE_REF(three),
    };
    return rows;
}
#undef SCENE_REF

// Reports a component only when its object exists. A missing object is thus listed once under its
// own name, without a second entry for a component it could not have.
template <class C>
void NeedComponent(std::vector<std::string>& missing, const Ref<GameObject>& object,
                   const std::string& what) {
    if (object && !object->GetComponent<C>()) missing.push_back(what);
}
}  // namespace

// Presets are passed as 1 to 25 and slots from 0, but the name counts fielders from 1: preset 3,
// slot 0 gives FieldRestriction3_Fielder1.
std::string EngineScene::PresetMarkName(int preset, int slot) {
    return "FieldRestriction" + std::to_string(preset) + "_Fielder" + std::to_string(slot + 1);
}

// Unlike the preset marks, these names count from 0: slot 0 gives FielderChasePoint0.
std::string EngineScene::ChasePointName(int slot) {
    return "FielderChasePoint" + std::to_string(slot);
}

// Goes through the whole scene without stopping at the first gap, so that one run names everything
// to be mended. Whatever TakeFromScene uses without a null test has to be checked here; a new
// lookup there needs its check in this method.
std::vector<std::string> EngineScene::Missing() const {
    std::vector<std::string> missing;
    for (const auto& row : RequiredReferences())
        if (!row.present(*this)) missing.push_back(row.name);

    // Components taken from the actors and the ball at creation.
    for (auto [actor, name] : {std::pair{runner, "runner"},
                               {bowler, "bowler"},
                               {wicketKeeper, "wicketKeeper"},
                               {mainUmpire, "mainUmpire"},
                               {sideUmpire, "sideUmpire"},
                               {fielder10, "fielder10"}})
        NeedComponent<Animation>(missing, actor, std::string("Animation on ") + name);
    // Three separate entries, so a ball lacking two of its components is reported with both.
    NeedComponent<Renderer>(missing, ball, "Renderer on ball");
    NeedComponent<SphereCollider>(missing, ball, "SphereCollider on ball");
    NeedComponent<TrailRenderer>(missing, ball, "TrailRenderer on ball");
    // The table already lists an absent camera; this test keeps its gameObject from being read
    // through a null handle.
    if (replayCamera)
        NeedComponent<ReplayCameraMovement>(missing, Ref<GameObject>(replayCamera->gameObject),
                                            "ReplayCameraMovement on replayCamera");

    // Objects found by name.
    auto needNamed = [&](const std::string& n) {
        if (!GameObject::Find(n)) missing.push_back(n);
    };
    // The loops use the same name arrays as TakeFromScene, so the check and the lookup can't drift
    // apart.
    for (const char* n : keeperStandNames)
        needNamed(n);
    for (const char* n : stumpingSpotNames)
        needNamed(n);
    // Each slot is checked from two sides: the FielderN child under fieldersParent, which supplies
    // the body parts, and fielders[s], which supplies the Animation.
    for (int s = 0; s < fielderSlots; ++s) {
        std::string slot = "Fielder" + std::to_string(s);
        // Without a parent, f stays null and the child checks below are skipped. The parent itself
        // is already listed by the table, so nine more entries would add nothing.
        Transform* f = fieldersParent ? fieldersParent->Find(slot) : nullptr;
        if (fieldersParent && !f) missing.push_back(slot + " under fieldersParent");
        // Either the child or its Renderer is named, not both, since the second test needs the
        // child to exist.
        if (f && !f->Find("Fielder"))
            missing.push_back("Fielder under " + slot);
        else if (f && !f->Find("Fielder")->gameObject->GetComponent<Renderer>())
            missing.push_back("Renderer on " + slot + "/Fielder");
        // Searched through the whole depth of the fielder, as TakeFromScene does, while the
        // "Fielder" child above is looked up with the plain Find.
        if (f && !f->FindDeep("ballRef")) missing.push_back("ballRef under " + slot);
        if (f && !f->FindDeep("fielderball")) missing.push_back("fielderball under " + slot);
        if (!fielders[s])
            missing.push_back("fielders[" + std::to_string(s) + "]");
        else
            NeedComponent<Animation>(missing, fielders[s],
                                     "Animation on fielders[" + std::to_string(s) + "]");
        needNamed(ChasePointName(s));
        // Nine slots with 25 presets make 225 marks to find by name.
        for (int n = 1; n <= fieldPresetCount; ++n)
            needNamed(PresetMarkName(n, s));
    }
    return missing;
}

// Call it only once Missing() has come back empty: nearly every lookup here is dereferenced
// without a null test. It must also run before play moves anything, because the positions it reads
// become the homes that later resets go back to.
void EngineScene::TakeFromScene() {
    ballRenderer = ball->GetComponent<Renderer>();
    ballCollider = ball->GetComponent<SphereCollider>();
    ballTrail = ball->GetComponent<TrailRenderer>();
    // A copy of the position at this moment; moving the ball later does not change it.
    ballInitialPosition = ball->transform->position();

    runnerAnimation = runner->GetComponent<Animation>();
    bowlerAnimation = bowler->GetComponent<Animation>();
    keeperAnimation = wicketKeeper->GetComponent<Animation>();
    mainUmpireAnimation = mainUmpire->GetComponent<Animation>();
    sideUmpireAnimation = sideUmpire->GetComponent<Animation>();
    fielder10Animation = fielder10->GetComponent<Animation>();
    replayCameraMovement = replayCamera->GetComponent<ReplayCameraMovement>();
    // The chase runs only in replays; its camera starts each replay from its own place.
    if (replayCameraMovement) replayCameraMovement->SetEnabled(false);
    replayCameraInitialPosition = replayCamera->transform->position();

    RHBatsmanInitialPosition = RHBatsmanInitPos->transform->position();
    LHBatsmanInitialPosition = LHBatsmanInitPos->transform->position();
    runnerInitialPosition = runner->transform->position();
    // ShowReviewResult sets up the umpire camera from this stored place, not from where the umpire
    // happens to be.
    mainUmpireInitialPosition = mainUmpire->transform->position();

    for (int s = 0; s < fielderSlots; ++s) {
        Transform* f = fieldersParent->Find("Fielder" + std::to_string(s));
        // From here on code can index a fielder's parts by slot and needs no search by name during
        // play.
        fieldersTransform[s] = f;
        fieldersRenderer[s] = f->Find("Fielder")->gameObject->GetComponent<Renderer>();
        // Comes from the fielders array and not from f, matching the object whose Animation
        // Missing() has checked.
        fieldersAnimation[s] = fielders[s]->GetComponent<Animation>();
        // The ball marks ride on the fielder's throwing hand, wherever the rig puts it.
        Transform* ref = f->FindDeep("ballRef");
        // The same mark is kept as object and as transform, so both handles refer to one thing.
        fieldersBallRef[s] = ref->gameObject;
        fieldersBallRefTransform[s] = ref;
        fieldersBallInHand[s] = f->FindDeep("fielderball")->gameObject;
        // The preset number counts from 1 and the array from 0: FieldRestriction1_Fielder1 goes to
        // fieldPresets[0][0]. Only the position is kept, so moving a mark later has no effect on
        // the preset.
        for (int n = 1; n <= fieldPresetCount; ++n)
            fieldPresets[n - 1][s] = GameObject::Find(PresetMarkName(n, s))->transform->position();
        // Kept as an object, unlike the presets, so its position is read when it is needed.
        fielderChasePoints[s] = GameObject::Find(ChasePointName(s));
    }

    // The indexes rely on the order of keeperStandNames: right-hander before left-hander, first
    // for pace and then for spin. Reordering that array would swap the stands without any error.
    wicketKeeperInitPosRHBFast = GameObject::Find(keeperStandNames[0])->transform->position();
    wicketKeeperInitPosLHBFast = GameObject::Find(keeperStandNames[1])->transform->position();
    wicketKeeperInitPosRHBSpin = GameObject::Find(keeperStandNames[2])->transform->position();
    wicketKeeperInitPosLHBSpin = GameObject::Find(keeperStandNames[3])->transform->position();
    // Here the order of stumpingSpotNames counts: straight, leg side, off side.
    keeperStraightStumpingSpot = GameObject::Find(stumpingSpotNames[0]);
    keeperLegSideStumpingSpot = GameObject::Find(stumpingSpotNames[1]);
    keeperOffSideStumpingSpot = GameObject::Find(stumpingSpotNames[2]);

    // The scene has no such object, so it is created here. Each call makes another one, a further
    // reason to run this method once per scene.
    fielder10FocusObject = GameObject::Create("Fielder10FocusGObjToCollectTheBall");
    fielder10FocusObject->transform->SetPosition(Vector3::zero());

    // Stored as a local position because EndEdgeCutscene writes it back to localPosition; a world
    // position would put the rig in the wrong place under a moved parent.
    edgeRefsHome = edgeRefs->transform->localPosition;
    for (int i = 0; i < 4; ++i) {
        // The index ties each home to its mark, and EndEdgeCutscene restores the same four pairs
        // after every edge review.
        hotspotHomes[i] = hotspotReference[i]->transform->localPosition;
        ballPathHomes[i] = ballPath1[i]->transform->localPosition;
    }
    snickoMeterHome = SnickoMeter->transform->localPosition;
    // The two side cameras are stored in world space, position and angles, unlike the local homes
    // above. Code that restores them has to use the world setters.
    irCamHomePosition = IrCam->transform->position();
    irCamHomeAngles = IrCam->transform->eulerAngles();
    sideCamHomePosition = SideCam->transform->position();
    sideCamHomeAngles = SideCam->transform->eulerAngles();
}
