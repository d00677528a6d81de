// Small pieces both 3D scenes (the match and practice) are built from: a lit material, a figure
// placed as the layout says with its clips, a bone of a figure, a ball in a player's hand and a
// named mark at the layout's point.
#pragma once

#include <memory>

#include "scenes/GameSceneLayout.h"
#include "scenes/PlayerBuilder.h"

class GameObject;
class Material;
class Renderer;
class Transform;

namespace SceneParts {

std::shared_ptr<Material> Lit(Color c, const char* name);
// A figure with its clip set, placed and turned as the layout says.
GameObject* Actor(const GameSceneLayout& layout, const char* name, PlayerRole role,
                  const PlayerKit& kit, const char* clipSet, GameSceneLayout::Placement fallback,
                  Transform* parent);
Transform* Bone(GameObject* figure, const char* name);
// A small ball drawn in a player's hand (the match ball itself is hidden until the release).
Renderer* BallInHand(GameObject* figure, const char* name, bool active = true);
GameObject* Mark(const GameSceneLayout& layout, const char* markName, const char* objectName,
                 Transform* parent, Vector3 fallback = {});

// The striker at the layout's "Batsman" stand and the colliders of his bat and pads.
struct Striker {
    GameObject* batsman = nullptr;
    GameObject* batCollider = nullptr;
    GameObject* batCollider2 = nullptr;
    GameObject* leftLowerLeg = nullptr;
    GameObject* rightLowerLeg = nullptr;
    GameObject* leftUpperLeg = nullptr;
    GameObject* rightUpperLeg = nullptr;
};
Striker BuildStriker(const GameSceneLayout& layout, Transform* parent);
// The bowler at the layout's "Bowler" stand, his run-up events relayed, the ball in his hand.
struct Bowler {
    GameObject* bowler = nullptr;
    Renderer* ballInHand = nullptr;
};
Bowler BuildBowler(const GameSceneLayout& layout, Transform* parent);

// The delivered ball (hidden until the release) and the marks its path is worked out from.
struct DeliveryMarks {
    GameObject* ball = nullptr;
    GameObject* ballOrigin = nullptr;  // the release point
    GameObject* tempBallStartPoint = nullptr;
    GameObject* bowlingSpot = nullptr;  // the bowling marker, with its model
    Renderer* bowlingSpotModel = nullptr;
    GameObject* fullTossSpot = nullptr;  // with its own model
    GameObject* fullTossTrigger = nullptr;
    GameObject* creaseSpot = nullptr;  // where the ball crosses the batting crease
};
DeliveryMarks BuildDeliveryMarks(const GameSceneLayout& layout, Transform* parent);

// Hand the pieces to an engine's scene references; the match's and practice's are named alike.
template <class Scene>
void Wire(Scene& s, const Striker& striker) {
    s.batsman = striker.batsman;
    s.batCollider = striker.batCollider;
    s.batCollider2 = striker.batCollider2;
    s.leftLowerLegObject = striker.leftLowerLeg;
    s.rightLowerLegObject = striker.rightLowerLeg;
    s.leftUpperLegObject = striker.leftUpperLeg;
    s.rightUpperLegObject = striker.rightUpperLeg;
}
template <class Scene>
void Wire(Scene& s, const DeliveryMarks& d) {
    s.ball = d.ball;
    s.ballOriginGO = d.ballOrigin;
    s.TempBallStartPoint = d.tempBallStartPoint;
    s.bowlingSpotGO = d.bowlingSpot;
    s.bowlingSpotModel = d.bowlingSpotModel;
    s.bowlingSpotFullTossGO = d.fullTossSpot;
    s.userBowlingFullTossTrigger = d.fullTossTrigger;
    s.ballSpotAtCreaseLine = d.creaseSpot;
}

}  // namespace SceneParts
