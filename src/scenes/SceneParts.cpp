// The shared scene pieces.
#include "scenes/SceneParts.h"

#include "match/BowlerActions.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ProceduralMesh.h"
#include "scenes/SceneShapes.h"

namespace SceneParts {

// Makes a new material on each call, so recolouring one object leaves the others as they are.
std::shared_ptr<Material> Lit(Color c, const char* name) {
    auto m = std::make_shared<Material>(c, ShaderKind::Lit);
    m->name = name;
    return m;
}

// The fallback is the stand used when the layout has none for this name. The pose is set after
// parenting, and only the yaw comes from the layout; pitch and roll are set to 0.
GameObject* Actor(const GameSceneLayout& layout, const char* name, PlayerRole role,
                  const PlayerKit& kit, const char* clipSet, GameSceneLayout::Placement fallback,
                  Transform* parent) {
    GameSceneLayout::Placement at = layout.Actor(name, fallback);
    GameObject* figure = PlayerBuilder::Build(name, role, kit, parent);
    figure->transform->SetPosition(at.position);
    figure->transform->SetEulerAngles({0, at.yaw, 0});
    figure->AddComponent<Animation>()->LoadClipSet(clipSet);
    return figure;
}

Transform* Bone(GameObject* figure, const char* name) {
    return figure->transform->FindDeep(name);
}

// Parented to the right hand's bone, so the ball follows the hand through the clips, and the
// offset is in the bone's frame. `active` switches the object while the caller gets the renderer:
// after false, enabling the renderer alone does not show the ball.
Renderer* BallInHand(GameObject* figure, const char* name, bool active) {
    auto* ball =
        SceneShapes::Create(name, Bone(figure, "hand_R"), ProceduralMesh::Sphere(0.036f, 12, 8),
                            Lit({0.96f, 0.96f, 0.94f}, "Ball"), {0, -0.1f, 0.03f});
    ball->SetActive(active);
    return ball->GetComponent<MeshRenderer>();
}

// `markName` is the key in the layout and `objectName` the name in the scene; practice uses this
// to put either stance under one name. SetPosition works in world space, so a moved parent does
// not shift the mark.
GameObject* Mark(const GameSceneLayout& layout, const char* markName, const char* objectName,
                 Transform* parent, Vector3 fallback) {
    GameObject* m = SceneShapes::Empty(objectName, parent, {});
    m->transform->SetPosition(layout.Mark(markName, fallback));
    return m;
}

Striker BuildStriker(const GameSceneLayout& layout, Transform* parent) {
    Striker s;
    s.batsman = Actor(layout, "Batsman", PlayerRole::Batsman, layout.battingKit, "batsman",
                      {{0.35f, 0, 9.2f}, 270}, parent);
    Transform* t = s.batsman->transform;
    // The names must match parts the batsman figure is built with, since each result is
    // dereferenced directly.
    s.batCollider = t->FindDeep("BatCollider")->gameObject;
    s.batCollider2 = t->FindDeep("BatCollider2")->gameObject;
    s.leftLowerLeg = t->FindDeep("LeftLowerLeg")->gameObject;
    s.rightLowerLeg = t->FindDeep("RightLowerLeg")->gameObject;
    s.leftUpperLeg = t->FindDeep("LeftUpperLeg")->gameObject;
    s.rightUpperLeg = t->FindDeep("RightUpperLeg")->gameObject;
    return s;
}

Bowler BuildBowler(const GameSceneLayout& layout, Transform* parent) {
    Bowler b;
    b.bowler = Actor(layout, "Bowler", PlayerRole::Bowler, layout.fieldingKit, "bowler",
                     {{0.93f, 0, -25.1f}, 0}, parent);
    // Joins the Animation that Actor put on this same object.
    b.bowler->AddComponent<BowlerActions>();
    b.ballInHand = BallInHand(b.bowler, "BowlerBall");
    return b;
}

DeliveryMarks BuildDeliveryMarks(const GameSceneLayout& layout, Transform* parent) {
    DeliveryMarks d;
    d.ball = PlayerBuilder::BuildBall("Ball", true, parent);
    // The same mark as ballOrigin below, so the ball starts at its release point.
    d.ball->transform->SetPosition(layout.Mark("BallOrigin", {0.91f, 2.1f, -8.8f}));
    d.ball->AddComponent<Rigidbody>();
    d.ball->layer = 8;
    d.ballOrigin = Mark(layout, "BallOrigin", "BallOrigin", parent);
    d.tempBallStartPoint = Mark(layout, "TempBallStartPoint", "TempBallStartPoint", parent);
    d.bowlingSpot = Mark(layout, "BowlingSpot", "BowlingSpot", parent);
    // A child of the spot, so it moves with it. It is raised by 0.005 to keep the flat disc from
    // flickering against the surface it lies on.
    auto* spotModel = SceneShapes::Create(
        "BowlingSpotModel", d.bowlingSpot->transform, ProceduralMesh::Disc(0.22f, 24),
        std::make_shared<Material>(Color{1, 0.85f, 0.1f, 0.9f}, ShaderKind::Unlit), {0, 0.005f, 0});
    // Keeping the renderer lets the marker be hidden while the spot itself stays in use.
    d.bowlingSpotModel = spotModel->GetComponent<MeshRenderer>();
    d.fullTossSpot = Mark(layout, "BowlingSpotFullToss", "BowlingSpotFullToss", parent);
    // No reference to this model is kept, so it is shown and hidden through the spot it hangs on.
    SceneShapes::Create(
        "FullTossModel", d.fullTossSpot->transform, ProceduralMesh::Sphere(0.06f, 12, 8),
        std::make_shared<Material>(Color{1, 0.3f, 0.1f, 0.9f}, ShaderKind::Unlit), {});
    d.fullTossTrigger =
        Mark(layout, "UserBowlingFullTossTrigger", "UserBowlingFullTossTrigger", parent);
    d.creaseSpot = Mark(layout, "BallSpotAtCreaseLine", "BallSpotAtCreaseLine", parent);
    return d;
}

}  // namespace SceneParts
