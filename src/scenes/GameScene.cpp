// Builds the match scene and wires the engine's scene fields: actors from the player builder
// on the ground from the ground builder, the ball and its marks, the keeper stands, the 25 field
// sets as named marks, chase points, limits, the review rig, the screens and the cameras.
#include "scenes/GameScene.h"

#include <string>

#include "engine/GameEngine.h"
#include "frontend/BackNavigation.h"
#include "match/AIFieldSetupController.h"
#include "match/BallReplayRecorder.h"
#include "match/CinematicStandByCamera.h"
#include "match/CricketCameraController.h"
#include "match/DRSCameraMovement.h"
#include "match/GameCore.h"
#include "match/MatchIntroManager.h"
#include "match/ReplayCameraMovement.h"
#include "platform/animation/Animation.h"
#include "platform/animation/ClipLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/GroundBuilder.h"
#include "scenes/GroundLayout.h"
#include "scenes/GroundTextures.h"
#include "scenes/MatchCanvas.h"
#include "scenes/SceneParts.h"
#include "scenes/SceneShapes.h"
#include "scenes/TeamPictures.h"
#include "state/JerseyTextureManager.h"

namespace {
using SceneParts::Actor;
using SceneParts::BallInHand;
using SceneParts::Bone;
using SceneParts::Lit;
using SceneParts::Mark;

// Assembles the match as object trees and fills EngineScene, the set of references the engine
// works from. Build makes the ground first, then the actors, fielders, ball marks, limits and
// cameras under one "Match" root, and after them the canvas widgets and the managers. The order
// matters, because later steps read fields that earlier ones set. Cameras, actors and marks are
// looked up by name in GameSceneLayout, so a name here and its entry there have to change
// together. Register hands Build to the SceneManager as a function to run later.
Camera* AddCamera(const GameSceneLayout& layout, const char* name, Transform* parent,
                  bool enabled = false) {
    GameSceneLayout::CameraPlacement c = layout.Camera(name, {{0, 5, -20}, {10, 0, 0}, 40});
    GameObject* go = SceneShapes::Empty(name, parent, {});
    // Position and angles are set in world terms after the parent is attached, so a camera under a
    // moved parent still lands on its layout spot and from then on moves with that parent.
    go->transform->SetPosition(c.position);
    go->transform->SetEulerAngles(c.euler);
    auto* cam = go->AddComponent<Camera>();
    cam->fieldOfView = c.fieldOfView;
    cam->farClipPlane = 600;
    cam->depth = 1;
    // No call in this file passes true, so the cameras made here start disabled and show nothing
    // until other code switches them on.
    cam->SetEnabled(enabled);
    return cam;
}

void BuildFielders(EngineScene& e, const GameSceneLayout& layout, Transform* root) {
    GameObject* parent = SceneShapes::Empty("Fielders", root, {});
    e.fieldersParent = parent->transform;
    for (int s = 0; s < GameEngine::fielderSlots; ++s) {
        std::string slot = "Fielder" + std::to_string(s);
        GameObject* holder = SceneShapes::Empty(slot, parent->transform, {});
        // Fielders start on the first field set, which is index 0 of fieldPresets.
        holder->transform->SetPosition(layout.fieldPresets[0][s]);
        GameObject* figure = PlayerBuilder::Build("Fielder", PlayerRole::Fielder,
                                                  layout.fieldingKit, holder->transform);
        // The Animation sits on the holder, one level above the figure, and e.fielders keeps the
        // holder too, so GetComponent on a fielder finds it directly.
        holder->AddComponent<Animation>()->LoadClipSet("fielder");
        // The catch and throw marks ride on the throwing hand.
        Transform* hand = Bone(figure, "hand_R");
        // Each fielder gets a child with this same name, so it has to be searched for from the
        // fielder and not across the scene.
        SceneShapes::Empty("ballRef", hand, {0, -0.1f, 0.03f});
        BallInHand(figure, "fielderball", false);
        e.fielders[s] = holder;

        // Field sets are named from 1 but stored from 0, hence n - 1 below: set 1, slot 3 is
        // fieldPresets[0][3]. The marks hang from root and not from the holder, so they stay put
        // when the fielder runs.
        for (int n = 1; n <= GameEngine::fieldPresetCount; ++n) {
            GameObject* mark = SceneShapes::Empty(EngineScene::PresetMarkName(n, s), root, {});
            mark->transform->SetPosition(layout.fieldPresets[n - 1][s]);
        }
        SceneShapes::Empty(EngineScene::ChasePointName(s), root, layout.chasePoints[s]);
    }
}

// Reads the ball, the bat collider, the batsman, the bowler and the keeper from e, so it has to
// run after BuildActors and BuildBallAndMarks. The fly-over's Animation goes back to the caller
// through the last parameter, because the intro manager that needs it is made later.
void BuildCameras(EngineScene& e, const GameSceneLayout& layout, Transform* root,
                  Camera* mainCamera, float boundaryRadius, Animation*& introAnimation) {
    e.mainCamera = mainCamera;
    e.previewCamera = AddCamera(layout, "PreviewCamera", root);
    // The rect is in fractions of the screen: on a width of 1280 the picture starts at 921.6 and
    // is 332.8 wide. The depth of 3 puts it above the 1 that AddCamera gives.
    e.previewCamera->rect = {0.72f, 0.05f, 0.26f, 0.36f};
    e.previewCamera->depth = 3;
    e.umpireCamera = AddCamera(layout, "UmpireCamera", root);

    // The fly-over rig: its clip turns "rig" and moves "rig/camera".
    GameObject* introRig = SceneShapes::Empty("IntroCameraRig", root, {});
    introAnimation = introRig->AddComponent<Animation>();
    introAnimation->playAutomatically = false;
    introAnimation->LoadClipSet("camera");
    e.introCameraPivot = SceneShapes::Empty("rig", introRig->transform, {});
    e.introCamera = AddCamera(layout, "IntroCamera", e.introCameraPivot->transform);
    // Renamed only after AddCamera has looked up the placement under "IntroCamera". The clip finds
    // its target by the path "rig/camera", so with the old name it would turn the rig but leave
    // the camera still.
    e.introCamera->gameObject->name = "camera";

    e.replayCamera = AddCamera(layout, "ReplayCamera", root);
    e.replayController = SceneShapes::Empty("ReplayController", root, {});
    // The chase of replays trails the controller, which rides with the ball.
    e.replayCamera->gameObject->AddComponent<ReplayCameraMovement>()->target =
        e.replayController->transform;
    e.ultraMotionCamera = AddCamera(layout, "UltraMotionCamera", root);

    // The standby camera behind the scorecards and the over's and the target's panels: hung
    // high and wide from a pivot at the ground's centre, which turns it slowly round the ground.
    GameObject* standbyPivot = SceneShapes::Empty("StandbyCameraPivot", root, {});
    const Vector3 centre =
        e.groundCenterPoint ? e.groundCenterPoint->transform->position() : Vector3{0, 0, 0};
    standbyPivot->transform->SetPosition(centre);
    Camera* standbyCam = AddCamera(layout, "StandbyCamera", standbyPivot->transform);
    // Replaces the spot, angles and field of view AddCamera took from the layout. LookAt has to
    // follow SetPosition, as it aims from where the camera stands. Being a child of the pivot, the
    // camera is carried round a circle of radius 95 at 38 above the centre when the pivot turns,
    // and keeps facing inwards.
    standbyCam->transform->SetPosition(centre + Vector3{0.0f, 38.0f, -95.0f});
    standbyCam->transform->LookAt(centre);
    standbyCam->fieldOfView = 50.0f;
    auto* standby = standbyPivot->AddComponent<CinematicStandByCamera>();
    standby->pivot = standbyPivot->transform;
    standby->cinematicCam = standbyCam;

    // The follow camera: its controller drives the camera's own object. The ball's kinematic
    // body gives the speed and travel it follows; the rope is this ground's.
    Camera* followCamera = AddCamera(layout, "FollowCamera", root);
    // The layout knows this camera as "FollowCamera", so the new name must not be given before
    // AddCamera has run.
    followCamera->gameObject->name = "CricketCamera";
    auto* follow = followCamera->gameObject->AddComponent<CricketCameraController>();
    follow->ResetPosition();
    follow->ball = e.ball->transform;
    follow->ballRb = e.ball->GetComponent<Rigidbody>();
    follow->batsman = e.batsman->transform;
    follow->bowler = e.bowler->transform;
    follow->keeper = e.wicketKeeper->transform;
    follow->pitchCenter = e.groundCenterPoint->transform;
    follow->boundaryRadius = boundaryRadius;

    Camera* drs = AddCamera(layout, "DRSCamera", root);
    auto* drsMove = drs->gameObject->AddComponent<DRSCameraMovement>();
    drsMove->reviewCamera = drs;
    // Lifted by 0.01 to keep it off the plane y = 0, because surfaces lying in one plane flicker
    // against each other.
    drsMove->LBWINlineIndicator = SceneShapes::Create(
        "LBWInlineIndicator", root, ProceduralMesh::Box({0.23f, 0.005f, 20.12f}),
        std::make_shared<Material>(Color{0.1f, 0.4f, 1.0f, 0.35f}, ShaderKind::Transparent),
        {0, 0.01f, 0});

    // The edge-detection rig: two close cameras and, just behind the bat of the straight drive
    // (where the side camera sees the ball go past between the batsman's legs), the reference
    // points the edge cutscene's scripted ball path is laid out from. The strip itself is on the
    // match canvas (wired after it is built).
    e.UltraEdgeCam = SceneShapes::Empty("UltraEdgeCam", root, {});
    // Two switches hold these cameras off: the Camera component is disabled by AddCamera, and the
    // UltraEdgeCam parent is made inactive at the end of this method. Both have to be on before
    // either camera shows a picture. The fields keep the objects, not the Camera components.
    e.IrCam = AddCamera(layout, "IrCam", e.UltraEdgeCam->transform)->gameObject;
    e.SideCam = AddCamera(layout, "SideCam", e.UltraEdgeCam->transform)->gameObject;
    GameObject* rig = SceneShapes::Empty("EdgeRig", root, {});
    e.edgeRefs = SceneShapes::Empty("edgeRefs", rig->transform, {0.2f, 0.5f, 8.7f});
    const Vector3 hotspots[4] = {
        {0.15f, 0.5f, 8.45f}, {0.15f, 0.5f, 8.95f}, {0.1f, 0.6f, 8.7f}, {0.05f, 0.6f, 9.05f}};
    // The path's holder is turned side-on by the cutscene; the points sit close to its centre.
    GameObject* path = SceneShapes::Empty("EdgeBallPath", rig->transform, {0.15f, 0.0f, 8.7f});
    for (int i = 0; i < 4; ++i) {
        // The hotspots hang from the rig and not from the path's holder, so they keep their places
        // when the cutscene turns the holder.
        e.hotspotReference[i] =
            SceneShapes::Empty("hotspotReference" + std::to_string(i), rig->transform, hotspots[i]);
        // Local to the holder, 0.1 apart: i = 0 to 3 gives z of -0.2, -0.1, 0 and 0.1, which is
        // 8.5 to 8.8 in the rig while the holder is not turned.
        e.ballPath1[i] = SceneShapes::Empty("ballPath" + std::to_string(i), path->transform,
                                            {0.0f, 0.55f, -0.2f + 0.1f * i});
    }
    e.referencePath = SceneShapes::Empty("referencePath", rig->transform, {0.15f, 0.25f, 8.5f});
    // The glow where the ball meets the bat, riding on the bat.
    e.ultraEdgeImpact = SceneShapes::Create(
        "ultraEdgeImpact", e.batCollider->transform, ProceduralMesh::Sphere(0.03f, 10, 6),
        std::make_shared<Material>(Color{1.0f, 0.9f, 0.35f, 0.85f}, ShaderKind::Transparent), {});
    // Being a child of the bat collider, the glow follows the bat even while inactive, so showing
    // it takes no placing.
    e.ultraEdgeImpact->SetActive(false);
    e.UltraEdgeCam->SetActive(false);
}

void BuildBallAndMarks(EngineScene& e, const GameSceneLayout& layout, Transform* root) {
    SceneParts::Wire(e, SceneParts::BuildDeliveryMarks(layout, root));
    // Beside the ball, not under it: the ball's spin must not turn the ray cast's heading.
    GameObject* rayRef = SceneShapes::Empty("BallRayCastReference", root, {});
    e.ballRayCastReferenceGOTransform = rayRef->transform;
    e.ballSpotAtStump = Mark(layout, "BallSpotAtStump", "BallSpotAtStump", root);
    e.ballTimingOrigin = Mark(layout, "BallTimingOrigin", "BallTimingOrigin", root);
    e.ballTimingFirstBounce = Mark(layout, "BallTimingFirstBounce", "BallTimingFirstBounce", root);
    e.ballCatchingSpot = Mark(layout, "BallCatchingSpot", "BallCatchingSpot", root);
    e.impactBall = SceneShapes::Create("ImpactBall", root, ProceduralMesh::Sphere(0.036f, 12, 8),
                                       Lit({0.2f, 0.4f, 1.0f}, "ImpactBall"), {});
    e.impactBall->SetActive(false);
    // The review's tracked path: each trail hangs from the ball and is off until a review.
    auto reviewTrail = [&](const char* name) {
        // As a child of the ball the holder moves with it and needs no code of its own, but e.ball
        // has to be set before this lambda is first called.
        GameObject* holder = SceneShapes::Empty(name, e.ball->transform, {});
        auto* trail = holder->AddComponent<TrailRenderer>();
        trail->startWidth = trail->endWidth = 0.07f;
        // A new point is added after 0.02 of travel, well under the trail's width of 0.07, so
        // bends in the path stay smooth.
        trail->minVertexDistance = 0.02f;
        // Each trail gets its own material, so recolouring one leaves the other as it is.
        auto material = std::make_shared<Material>(Color::white(), ShaderKind::Transparent);
        material->name = name;
        trail->SetMaterial(material);
        holder->SetActive(false);
        return trail;
    };
    e.drsRedTrail = reviewTrail("DRSRedTrail");
    e.drsBlueTrail = reviewTrail("DRSBlueTrail");
    e.BallHitEffect = SceneShapes::Empty("BallHitEffect", root, {});
    e.BallHitEffect->SetActive(false);
}

void BuildLimits(EngineScene& e, const GameSceneLayout& layout, Transform* root) {
    // Pairs the address of an engine field with the name of its mark, so that one loop can fill
    // fields of the same type. A further limit needs a row in the table and a placement of that
    // name in the layout.
    struct Row {
        Ref<GameObject>* field;
        const char* mark;
    };
    // The string is what Mark searches the layout with, and it does not always equal the field's
    // name: shotActivationMinLimit differs in its first letter, and RHBatsmanMaxBowlLimitGO drops
    // its ending. Renaming a field is harmless to the lookup; renaming the string is not.
    const Row rows[] = {
        {&e.fielder10FastInit, "Fielder10FastInit"},
        {&e.fielder10SpinInit, "Fielder10SpinInit"},
        {&e.stump1Spot, "Stump1Spot"},
        {&e.stump2Spot, "Stump2Spot"},
        {&e.stump1Crease, "Stump1Crease"},
        {&e.stump2Crease, "Stump2Crease"},
        {&e.LHBMaxWideLimit, "LHBMaxWideLimit"},
        {&e.RHBMinWideLimit, "RHBMinWideLimit"},
        {&e.RHBatsmanInitPos, "RHBatsmanInitPos"},
        {&e.LHBatsmanInitPos, "LHBatsmanInitPos"},
        {&e.RHBatsmanBackwardLimit, "RHBatsmanBackwardLimit"},
        {&e.RHBatsmanForwardLimit, "RHBatsmanForwardLimit"},
        {&e.LHBatsmanBackwardLimit, "LHBatsmanBackwardLimit"},
        {&e.LHBatsmanForwardLimit, "LHBatsmanForwardLimit"},
        {&e.shotActivationMinLimit, "ShotActivationMinLimit"},
        {&e.shotActivationMaxLimit, "ShotActivationMaxLimit"},
        {&e.RHBatsmanMaxBowlLimitGO, "RHBatsmanMaxBowlLimit"},
        {&e.RHBatsmanMinBowlLimitGO, "RHBatsmanMinBowlLimit"},
        {&e.LHBatsmanMaxBowlLimitGO, "LHBatsmanMaxBowlLimit"},
        {&e.LHBatsmanMinBowlLimitGO, "LHBatsmanMinBowlLimit"},
        {&e.userBowlingMinLimit, "UserBowlingMinLimit"},
        {&e.userBowlingMaxLimit, "UserBowlingMaxLimit"},
        {&e.RHBNonStrikerRunningSpot, "RHBNonStrikerRunningSpot"},
        {&e.RHBStrikerRunningSpot, "RHBStrikerRunningSpot"},
        {&e.runnerStrikerRunningSpot, "RunnerStrikerRunningSpot"},
        {&e.runnerNonStrikerRunningSpot, "RunnerNonStrikerRunningSpot"},
        {&e.nonStrikerNearCreaseSpot, "NonStrikerNearCreaseSpot"},
        {&e.strikerNearCreaseSpot, "StrikerNearCreaseSpot"},
        {&e.strikerReachSpot, "StrikerReachSpot"},
        {&e.nonStrikerReachSpot, "NonStrikerReachSpot"},
        {&e.umpireLeftSideSpot, "UmpireLeftSideSpot"},
        {&e.umpireRightSideSpot, "UmpireRightSideSpot"},
        {&e.sideUmpireCameraSpot, "SideUmpireCameraSpot"},
        {&e.umpireCameraPivot, "UmpireCameraPivot"},
        {&e.fielderStraightBallStumping, "FielderStraightBallStumping"},
        {&e.fielderLegSideBallStumping, "FielderLegSideBallStumping"},
        {&e.fielderOffSideBallStumping, "FielderOffSideBallStumping"},
        {&e.hideBowlingInterfaceSpot, "HideBowlingInterfaceSpot"},
    };
    GameObject* marks = SceneShapes::Empty("Marks", root, {});
    for (const auto& r : rows)
        *r.field = Mark(layout, r.mark, r.mark, marks->transform);
    // Found by name at creation.
    for (const char* name : EngineScene::keeperStandNames)
        Mark(layout, name, name, marks->transform);
    // The objects Mark returns are not kept, so the name is the one link to them. It comes from
    // EngineScene's own list, which keeps the maker and the searcher in step.
    for (const char* name : EngineScene::stumpingSpotNames)
        Mark(layout, name, name, marks->transform);
}

// Makes the striker, non-striker, bowler, keeper, umpires and the bowler's follow-through figure,
// and stores each object with its skin renderer in e. It has to come before BuildCameras, which
// points the follow camera at several of them and hangs the impact glow on the bat.
void BuildActors(EngineScene& e, const GameSceneLayout& layout, Transform* root) {
    GameObject* players = SceneShapes::Empty("Players", root, {});
    Transform* p = players->transform;
    // Wire has to run first: it fills e.batsman, from which the components and bones below are
    // fetched.
    SceneParts::Wire(e, SceneParts::BuildStriker(layout, p));
    e.batsmanAnimationComponent = e.batsman->GetComponent<Animation>();
    e.batsmanSkinRenderer = e.batsman->GetComponent<SkinnedMeshRenderer>();
    // The edge points hang from bones, so they follow the limbs and the bat through each clip.
    // Their offsets are in the bone's own axes, not the world's.
    e.batEdgeGO = SceneShapes::Empty("BatEdge", Bone(e.batsman, "bat"), {0.055f, -0.58f, 0});
    e.batsmanRightLegEdge = SceneShapes::Empty("RightLegEdge", Bone(e.batsman, "lowerLeg_R"), {});
    e.batsmanLeftLegEdge = SceneShapes::Empty("LeftLegEdge", Bone(e.batsman, "lowerLeg_L"), {});
    e.batsmanLeftShoeBackEdge =
        SceneShapes::Empty("LeftShoeBackEdge", Bone(e.batsman, "foot_L"), {0, 0, -0.07f});
    e.batsmanRightShoeBackEdge =
        SceneShapes::Empty("RightShoeBackEdge", Bone(e.batsman, "foot_R"), {0, 0, -0.07f});
    e.batsmanLeftLegEdgePoint =
        SceneShapes::Empty("LeftLegEdgePoint", Bone(e.batsman, "lowerLeg_L"), {0, -0.2f, 0.08f});

    // The non-striker's figure is turned within its root, so the engine's stand angle faces
    // him down the pitch towards the striker.
    GameSceneLayout::Placement runnerAt = layout.Actor("Runner", {{1.4f, 0, -9.3f}, 180});
    e.runner = SceneShapes::Empty("Runner", p, {});
    // The root takes the layout's place and yaw, while the body is a separate child. Code that
    // sets the runner's angles should turn this root and leave the figure's own half turn alone.
    e.runner->transform->SetPosition(runnerAt.position);
    e.runner->transform->SetEulerAngles({0, runnerAt.yaw, 0});
    GameObject* runnerFigure = PlayerBuilder::Build("RunnerFigure", PlayerRole::Batsman,
                                                    layout.battingKit, e.runner->transform);
    // The two turns add up: with the default yaw of 180 on the root, the figure's 180 makes 360,
    // so he faces along +z while the root still reads 180.
    runnerFigure->transform->localRotation = Quaternion::Euler(0, 180, 0);
    e.runner->AddComponent<Animation>()->LoadClipSet("batsman");
    e.runnerSkinRenderer = runnerFigure->GetComponent<SkinnedMeshRenderer>();
    // The non-striker is built as a batsman and would bring a second set of bat and leg colliders.
    // Switching them off keeps the ball from touching him as if he were the striker; a name the
    // figure does not have is skipped.
    for (const char* collider : {"BatCollider", "BatCollider2", "LeftLowerLeg", "RightLowerLeg",
                                 "LeftUpperLeg", "RightUpperLeg"})
        if (Transform* t = runnerFigure->transform->FindDeep(collider))
            t->gameObject->SetActive(false);

    SceneParts::Bowler bowler = SceneParts::BuildBowler(layout, p);
    e.bowler = bowler.bowler;
    e.bowlerSkinRenderer = e.bowler->GetComponent<SkinnedMeshRenderer>();
    e.bowlerBall = bowler.ballInHand;

    // The last braces are a default place and yaw. At z 20 he stands behind the striker's end, and
    // the yaw of 180 turns him from +z to face -z, back towards the pitch.
    e.wicketKeeper = Actor(layout, "WicketKeeper", PlayerRole::Keeper, layout.fieldingKit, "keeper",
                           {{-0.3f, 0, 20}, 180}, p);
    e.wicketKeeperSkinRenderer = e.wicketKeeper->GetComponent<SkinnedMeshRenderer>();
    e.wicketKeeperBall = BallInHand(e.wicketKeeper, "KeeperBall");

    e.mainUmpire = Actor(layout, "MainUmpire", PlayerRole::Umpire, layout.umpireKit, "umpire",
                         {{0, 0, -12.2f}, 0}, p);
    e.mainUmpireSkinRenderer = e.mainUmpire->GetComponent<SkinnedMeshRenderer>();
    e.sideUmpire = Actor(layout, "SideUmpire", PlayerRole::Umpire, layout.umpireKit, "umpire",
                         {{21, 0, 8.73f}, 270}, p);
    e.sideUmpireSkinRenderer = e.sideUmpire->GetComponent<SkinnedMeshRenderer>();

    // Built as a bowler: he wears the bowler's jersey and hair in the bowler's material slots.
    e.fielder10 = Actor(layout, "Fielder10", PlayerRole::Bowler, layout.fieldingKit, "fielder",
                        {{0.31f, 0, -3.39f}, 0}, p);
    // The bowler in his follow-through: his clips at the stumps are the bowler's own (the run-ups
    // are left out, their events belong to the bowler).
    if (auto* anim = e.fielder10->GetComponent<Animation>())
        for (const auto& clip : *ClipLibrary::LoadSet("bowler"))
            if (clip->name.rfind("Tavro_", 0) != 0 && clip->name != "Drumsel_BowlerIdle")
                anim->AddClip(clip);
    e.fielder10SkinRenderer = e.fielder10->GetComponent<SkinnedMeshRenderer>();
    e.Fielder10BallSkinRendererComponent = BallInHand(e.fielder10, "Fielder10Ball");
}

}  // namespace

// Returns the engine component that sits on the "Match" object. The object owns it, so the caller
// must not delete it.
GameEngine* GameScene::Build(const GameSceneOptions& options) {
    Runtime& rt = Runtime::Get();
    // Paired with EndBuild at the bottom. No path returns between the two, and an early return
    // added there would leave the build open.
    rt.BeginBuild();
    TeamPictures::AddFlags(nullptr);
    // Kept beyond the ground's own build, because its boundaryRadius also goes to the follow
    // camera.
    GroundLayout groundLayout = GroundLayout::Load();
    GameSceneLayout layout = GameSceneLayout::Load();
    // Comes before the match objects, since the stumps, the centre point, the big screen and the
    // main camera are taken from its result.
    GroundBuilder::Result ground = GroundBuilder::Build(groundLayout);

    GameObject* match = SceneShapes::Empty("Match", nullptr, {});
    Transform* root = match->transform;
    auto* engine = match->AddComponent<GameEngine>();
    // A reference and not a copy, so each assignment through e lands in the engine's own scene.
    EngineScene& e = engine->scene;

    e.groundCenterPoint = ground.groundCenterPoint;
    e.stump1 = ground.stump1;
    e.stump2 = ground.stump2;
    // The ground builder supplies the stumps without handing over an Animation, so each set gets
    // its own here, and the two can be played apart from each other.
    e.stump1Animation = e.stump1->AddComponent<Animation>();
    e.stump1Animation->LoadClipSet("stumps");
    e.stump2Animation = e.stump2->AddComponent<Animation>();
    e.stump2Animation->LoadClipSet("stumps");
    // Relies on the ground builder giving the stump a child of exactly this name, so a rename
    // there has to be repeated here.
    e.stump1Collider = e.stump1->transform->Find("Stump1Collider")->gameObject;
    e.stump2Collider = e.stump2->transform->Find("Stump2Collider")->gameObject;
    e.digitalScreen = ground.digitalScreen;
    e.DigitalScreenRenderer = ground.digitalScreenRenderer;
    // Slot 0 is a plain picture in the colour the screen's material has at this moment, so showing
    // it looks like the blank screen. With no material the slot is left unset.
    if (Material* m = e.DigitalScreenRenderer->material()) {
        auto picture = std::make_shared<Texture2D>(4, 4, false);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                picture->SetPixel(x, y, m->color());
        picture->Apply();
        e.digitalBoardContent[0] = picture;
    }
    // The pictures are told apart by index alone, so the order after the plain one, pending, not
    // out, out, has to stay as it is.
    e.digitalBoardContent[1] = GroundTextures::BigScreenVerdict(GroundTextures::Verdict::pending);
    e.digitalBoardContent[2] = GroundTextures::BigScreenVerdict(GroundTextures::Verdict::notOut);
    e.digitalBoardContent[3] = GroundTextures::BigScreenVerdict(GroundTextures::Verdict::out);
    GameObject* boards = SceneShapes::Empty("BoardCollider", ground.root->transform, {});
    boards->layer = 11;
    e.boardCollider = boards;

    BuildActors(e, layout, root);
    e.bowlerHairsSkins = TeamPictures::BowlerHairs();
    e.jerseyTextureManager = TeamPictures::AddJerseys(root);
    TeamPictures::AddKits(root);
    BuildFielders(e, layout, root);
    BuildBallAndMarks(e, layout, root);
    BuildLimits(e, layout, root);
    // BuildCameras fills this through a reference, and the intro manager below receives it, which
    // is why the cameras are built before the managers.
    Animation* introAnimation = nullptr;
    BuildCameras(e, layout, root, ground.mainCamera, groundLayout.boundaryRadius, introAnimation);

    MatchCanvas::Widgets widgets = MatchCanvas::Build();
    e.ResumePanel = widgets.resumePanel;
    e.one = widgets.one;
    e.two = widgets.two;
    e.three = widgets.three;
    // From here on the strip's widgets complete the edge-detection rig whose cameras and reference
    // points BuildCameras made.
    e.SnickoMeter = widgets.snickoMeter;
    e.waveImg = widgets.waveImg;
    e.impactImg = widgets.impactImg;
    e.snickoStatus = widgets.snickoStatus;
    e.snickoEdged = widgets.snickoEdged;
    e.snickoNotEdged = widgets.snickoNotEdged;

    // Has no parent, so the managers stand beside "Match" and not under it: switching the match
    // objects off does not switch these off.
    GameObject* managers = SceneShapes::Empty("Managers", nullptr, {});
    managers->AddComponent<AIFieldSetupController>();
    managers->AddComponent<BackNavigation>();
    auto* intro = managers->AddComponent<MatchIntroManager>();
    intro->camAnimation = introAnimation;
    intro->introCamera = e.introCamera;
    // The recorder sits on the ball: it records and plays back its own object's path.
    e.ball->AddComponent<BallReplayRecorder>();
    // Without the controller the popup, the fill meter, the skip button and the action text still
    // exist on the canvas, but nothing here connects them.
    if (options.withMatchController) {
        auto* core = managers->AddComponent<GameCore>();
        core->rvPopup = widgets.rvPopup;
        core->rvPopupText = widgets.rvPopupText;
        core->RVFillmeter = widgets.rvFill;
        core->SkipBtn = widgets.skipBtn;
        core->ActionTxt = widgets.actionTxt;
    }
    rt.EndBuild();
    return engine;
}

int GameScene::Register(GameSceneOptions options) {
    // The lambda holds its own copy of the options, so it can run long after Register has
    // returned, and each run builds with the same settings. The engine pointer from Build is
    // dropped here; the returned number is the one AddToBuild gives.
    return SceneManager::AddToBuild(sceneName, [options] { Build(options); });
}
