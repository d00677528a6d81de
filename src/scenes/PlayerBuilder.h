// Builds the humanoid figures (batsmen, bowler, fielders, keeper, umpires) on the shared rig:
// bones named as the clips expect, each carrying rigid shaded parts drawn by one
// SkinnedMeshRenderer on the root. Every material of a figure takes the kit texture as
// "_BaseMap"; the parts sample fixed cells of it (shirt, trousers, skin, pads, ...), so a kit
// made by MakeKitTexture dresses the whole figure. A left-handed figure is the same model with
// root x scale -1 and "_MirrorX" 1 on its materials. Also builds the ball.
#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Math.h"

class GameObject;
class Material;
class SkinnedMeshRenderer;
class Texture2D;
class Transform;

enum class PlayerRole { Batsman, Bowler, Fielder, Keeper, Umpire };

struct PlayerKit {
    Color shirt{0.1f, 0.3f, 0.8f};
    Color trim{1.0f, 0.8f, 0.1f};
    Color trousers{0.1f, 0.25f, 0.7f};
    Color skin{0.78f, 0.58f, 0.42f};
    Color hair{0.12f, 0.08f, 0.05f};
    Color helmet{0.1f, 0.2f, 0.55f};
    Color pads{0.95f, 0.95f, 0.93f};
    Color gloves{0.95f, 0.95f, 0.93f};
    Color shoes{0.92f, 0.92f, 0.92f};
};

class PlayerBuilder {
public:
    // Kit cells of the 16 x 16 kit texture (4 x 4 cells of 4 x 4 pixels).
    enum Cell {
        Shirt,
        Trim,
        Trousers,
        Skin,
        Hair,
        Helmet,
        Pads,
        Gloves,
        Shoes,
        KeeperGloves,
        BatWood,
        BatGrip,
        Grille,
        Hat,
        Cap,
        Spare,
        CellCount
    };
    static std::shared_ptr<Texture2D> MakeKitTexture(const PlayerKit& kit);
    // The uv at the middle of a cell.
    static Vector2 CellUv(Cell cell);

    // A figure standing at the origin of `parent` facing +z, in rest pose. Material slots by
    // role: batsman [0] body, [1] pads, gloves, helmet and bat; bowler [0] skin, [1] body,
    // [2] hair; keeper [0] skin and gloves, [1] body; fielder and umpire [0] everything.
    // Batsmen get a "bat" bone with "BatCollider" and "BatCollider2", and the pad colliders
    // "LeftLowerLeg", "RightLowerLeg", "LeftUpperLeg", "RightUpperLeg".
    static GameObject* Build(std::string_view name, PlayerRole role, const PlayerKit& kit,
                             Transform* parent = nullptr);
    // Mirrors a figure for a left-hander (root x scale -|x| and "_MirrorX" 1) or back.
    static void SetLeftHanded(GameObject* player, bool leftHanded);
    // The match ball, 0.072 m across, red or white, with a trail (off) and a sphere collider.
    static GameObject* BuildBall(std::string_view name, bool white, Transform* parent = nullptr);
};
