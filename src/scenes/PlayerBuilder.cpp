/*
 * Assembles jointed figures from tables of simple shapes, and builds the ball. Build lays out the
 * bone objects, puts one skinned renderer with a material per slot on the root, then hangs one
 * merged mesh on each bone and slot in use. Colour travels through the uv: a part's mesh points at
 * one cell of the kit texture, so the same meshes serve every kit and only the texture differs.
 * Meshes therefore live in static caches that fill on first use and are shared between figures,
 * while textures and materials are made anew for each figure. Changing a cached mesh changes every
 * figure that uses it.
 */
#include "scenes/PlayerBuilder.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TrailRenderer.h"
#include "scenes/SceneShapes.h"

namespace {

// ---- The rig: bone, parent, local position (metres) ----
struct BoneRow {
    const char* name;
    const char* parent;  // nullptr: the root
    Vector3 position;
};
constexpr BoneRow kBones[] = {
    {"pelvis", nullptr, {0, 0.95f, 0}},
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
};

// ---- The parts: which bone, what shape, which kit cell, where ----
enum class Shape { Box, Ball, Capsule, Cylinder };
// Chooses the material slot through Slot and has no say in the colour, which comes from the cell.
// That is why the keeper's gloves and pads can sit in the Skin group: it puts them in his slot 0.
enum class Group { Skin, Body, Gear, Hair };
// One bit per role, so a row can name several wearers at once: Players is 1 + 2 + 4 + 8 = 15,
// everyone but the umpire, and NotBat is 31 - 1 = 30.
enum RoleMask : unsigned {
    Bat = 1,
    Bowl = 2,
    Field = 4,
    Keep = 8,
    Ump = 16,
    All = 31,
    Players = 15,
    NotBat = 30
};

// One rigid piece of a figure. Centre, size and euler are in the bone's own space, and roles says
// which figures wear it.
struct PartRow {
    const char* bone;
    Shape shape;
    PlayerBuilder::Cell cell;
    Group group;
    Vector3 centre;
    Vector3 size;  // box edges; ball diameters; capsule/cylinder (diameter, length, diameter)
    unsigned roles;
    Vector3 euler = {};
};

using C = PlayerBuilder::Cell;
// Rows for one role may overlap on a bone, such as the helmet over the head. The "bat" rows name a
// bone that is not in the rig table; Build adds it for batsmen.
const PartRow kParts[] = {
    // Trunk.
    {"pelvis", Shape::Box, C::Trousers, Group::Body, {0, 0.03f, 0}, {0.34f, 0.17f, 0.22f}, All},
    {"spine", Shape::Box, C::Shirt, Group::Body, {0, 0.09f, 0}, {0.33f, 0.2f, 0.21f}, All},
    {"chest", Shape::Box, C::Shirt, Group::Body, {0, 0.11f, 0}, {0.41f, 0.25f, 0.24f}, All},
    {"chest", Shape::Box, C::Trim, Group::Body, {0, 0.215f, 0.02f}, {0.2f, 0.03f, 0.19f}, Players},
    {"neck", Shape::Capsule, C::Skin, Group::Skin, {0, 0.04f, 0}, {0.1f, 0.13f, 0.1f}, All},
    // Head, nose and what is worn on it.
    {"head", Shape::Ball, C::Skin, Group::Skin, {0, 0.11f, 0.01f}, {0.19f, 0.235f, 0.215f}, All},
    {"head", Shape::Box, C::Skin, Group::Skin, {0, 0.1f, 0.115f}, {0.03f, 0.045f, 0.035f}, All},
    {"head",
     Shape::Ball,
     C::Hair,
     Group::Hair,
     {0, 0.165f, -0.01f},
     {0.2f, 0.15f, 0.215f},
     Bowl | Field},
    {"head", Shape::Ball, C::Helmet, Group::Gear, {0, 0.145f, 0}, {0.235f, 0.21f, 0.255f}, Bat},
    {"head", Shape::Box, C::Helmet, Group::Gear, {0, 0.1f, 0.13f}, {0.21f, 0.02f, 0.09f}, Bat},
    {"head", Shape::Box, C::Grille, Group::Gear, {0, 0.04f, 0.125f}, {0.17f, 0.1f, 0.015f}, Bat},
    {"head", Shape::Ball, C::Cap, Group::Body, {0, 0.165f, -0.005f}, {0.205f, 0.14f, 0.22f}, Keep},
    {"head", Shape::Box, C::Cap, Group::Body, {0, 0.15f, 0.12f}, {0.17f, 0.015f, 0.09f}, Keep},
    {"head", Shape::Cylinder, C::Hat, Group::Body, {0, 0.2f, 0}, {0.21f, 0.1f, 0.21f}, Ump},
    {"head", Shape::Cylinder, C::Hat, Group::Body, {0, 0.155f, 0}, {0.34f, 0.012f, 0.34f}, Ump},
    // The bat: handle from the hand down 0.30, blade to 0.86.
    {"bat", Shape::Cylinder, C::BatGrip, Group::Gear, {0, -0.15f, 0}, {0.034f, 0.3f, 0.034f}, Bat},
    {"bat", Shape::Box, C::BatWood, Group::Gear, {0, -0.58f, 0}, {0.108f, 0.56f, 0.045f}, Bat},
};

// Limb parts, the same on both sides: each row is built on its bone + "_L" and + "_R".
const PartRow kLimbParts[] = {
    // Arms.
    {"upperArm", Shape::Capsule, C::Shirt, Group::Body, {0, -0.14f, 0}, {0.11f, 0.32f, 0.11f}, All},
    {"lowerArm",
     Shape::Capsule,
     C::Skin,
     Group::Skin,
     {0, -0.13f, 0},
     {0.085f, 0.29f, 0.085f},
     NotBat},
    {"lowerArm", Shape::Capsule, C::Shirt, Group::Body, {0, -0.13f, 0}, {0.09f, 0.29f, 0.09f}, Bat},
    {"hand",
     Shape::Box,
     C::Skin,
     Group::Skin,
     {0, -0.045f, 0},
     {0.08f, 0.1f, 0.045f},
     Bowl | Field | Ump},
    {"hand", Shape::Box, C::Gloves, Group::Gear, {0, -0.05f, 0}, {0.1f, 0.12f, 0.075f}, Bat},
    {"hand",
     Shape::Box,
     C::KeeperGloves,
     Group::Skin,
     {0, -0.06f, 0.01f},
     {0.13f, 0.16f, 0.09f},
     Keep},
    // Legs, pads and shoes.
    {"upperLeg",
     Shape::Capsule,
     C::Trousers,
     Group::Body,
     {0, -0.21f, 0},
     {0.16f, 0.5f, 0.16f},
     All},
    {"lowerLeg",
     Shape::Capsule,
     C::Trousers,
     Group::Body,
     {0, -0.21f, 0},
     {0.12f, 0.48f, 0.12f},
     All},
    {"lowerLeg", Shape::Box, C::Pads, Group::Gear, {0, -0.19f, 0.035f}, {0.155f, 0.5f, 0.1f}, Bat},
    {"lowerLeg", Shape::Box, C::Pads, Group::Gear, {0, 0.03f, 0.045f}, {0.16f, 0.12f, 0.11f}, Bat},
    {"lowerLeg",
     Shape::Box,
     C::Pads,
     Group::Skin,
     {0, -0.19f, 0.035f},
     {0.145f, 0.46f, 0.09f},
     Keep},
    {"foot", Shape::Box, C::Shoes, Group::Body, {0, -0.02f, 0.065f}, {0.1f, 0.08f, 0.27f}, All},
};

// Turns a role into its bit for testing against a row's mask. The return after the switch only
// serves values outside the enum.
unsigned RoleBit(PlayerRole r) {
    switch (r) {
        case PlayerRole::Batsman:
            return Bat;
        case PlayerRole::Bowler:
            return Bowl;
        case PlayerRole::Fielder:
            return Field;
        case PlayerRole::Keeper:
            return Keep;
        case PlayerRole::Umpire:
            return Ump;
    }
    return Field;
}

// Material slot of a group, by role (the slot layout the match engine dresses).
int Slot(PlayerRole role, Group g) {
    // The result must stay below SlotCount for the same role, as it indexes the renderer's
    // materials. A batsman's pads (Gear) go to 1, a bowler's hair to 2, and an umpire's hat to 0
    // like all the rest of him.
    switch (role) {
        case PlayerRole::Batsman:
            return g == Group::Gear ? 1 : 0;
        case PlayerRole::Bowler:
            return g == Group::Body ? 1 : g == Group::Hair ? 2 : 0;
        case PlayerRole::Keeper:
            return g == Group::Body ? 1 : 0;
        default:
            return 0;
    }
}

// One more than the highest value Slot returns for the role. Build makes this many materials, so a
// new slot has to be added in both functions.
int SlotCount(PlayerRole role) {
    switch (role) {
        case PlayerRole::Batsman:
            return 2;
        case PlayerRole::Bowler:
            return 3;
        case PlayerRole::Keeper:
            return 2;
        default:
            return 1;
    }
}

// The part's shape with six to eight sides round instead of ten to fourteen, for the shadow
// map: its texels are about ten centimetres, so the shadow looks the same, and the corners lie
// on the fine mesh, so the stand-in stays inside it and never shades its own lit side.
std::shared_ptr<Mesh> ShadowPartMesh(Shape shape, Vector3 size) {
    static std::map<std::string, std::shared_ptr<Mesh>> cache;
    char key[128];
    // The key holds the shape and the size to a tenth of a millimetre; the pelvis box becomes
    // "0/0.3400/0.1700/0.2200". The kit cell is left out because a shadow has no colour, so parts
    // that differ only in colour share one mesh.
    std::snprintf(key, sizeof key, "%d/%.4f/%.4f/%.4f", static_cast<int>(shape), size.x, size.y,
                  size.z);
    // A miss leaves an empty pointer in the map, and the switch below fills it through this
    // reference.
    auto& slot = cache[key];
    if (slot) return slot;
    switch (shape) {
        case Shape::Box:
            slot = ProceduralMesh::Box(size);
            break;
        case Shape::Ball:
            slot = ProceduralMesh::Sphere(0.5f, 8, 6);
            for (auto& v : slot->vertices)
                v = Vector3::Scale(v, size);
            break;
        case Shape::Capsule:
            // Round shapes read only x as the diameter and y as the length; z is ignored here and
            // in PartMesh, so rows simply repeat the diameter there.
            slot = ProceduralMesh::Capsule(size.x / 2, size.y, 6);
            break;
        case Shape::Cylinder:
            slot = ProceduralMesh::Cylinder(size.x / 2, size.y, 6);
            break;
    }
    slot->CompleteArrays();
    slot->MarkModified();
    return slot;
}

// A unit-ish mesh whose uv all point at one kit cell; the chest also carries the jersey
// overlay uv on its back face. Shared between figures.
std::shared_ptr<Mesh> PartMesh(Shape shape, PlayerBuilder::Cell cell, Vector3 size, bool overlay) {
    static std::map<std::string, std::shared_ptr<Mesh>> cache;
    char key[160];
    // Cell and overlay belong in the key because both are baked into the uvs; without them a part
    // could come back in another part's colour. The chest's shirt box gives
    // "0/0/0.4100/0.2500/0.2400/1".
    std::snprintf(key, sizeof key, "%d/%d/%.4f/%.4f/%.4f/%d", static_cast<int>(shape), cell, size.x,
                  size.y, size.z, overlay);
    auto& slot = cache[key];
    if (slot) return slot;
    std::shared_ptr<Mesh> m;
    switch (shape) {
        case Shape::Box:
            m = ProceduralMesh::Box(size);
            break;
        case Shape::Ball: {
            m = ProceduralMesh::Sphere(0.5f, 14, 10);
            for (auto& v : m->vertices)
                v = Vector3::Scale(v, size);
            // Normals of a stretched ball need the inverse scale, or the lighting would lean the
            // wrong way. On the head, 0.19 wide and 0.235 tall, a normal of (0.71, 0.71, 0)
            // becomes about (0.78, 0.63, 0), turned towards the narrower axis. No size may be
            // zero.
            for (auto& n : m->normals)
                n = Vector3{n.x / size.x, n.y / size.y, n.z / size.z}.normalized();
            break;
        }
        case Shape::Capsule:
            m = ProceduralMesh::Capsule(size.x / 2, size.y, 10);
            break;
        case Shape::Cylinder:
            m = ProceduralMesh::Cylinder(size.x / 2, size.y, 12);
            break;
    }
    Vector2 uv = PlayerBuilder::CellUv(cell);
    m->uv.assign(m->vertices.size(), uv);
    // A uv2 of -1 lies outside the 0 to 1 range of the overlay and marks vertices that carry none
    // of it.
    m->uv2.assign(m->vertices.size(), Vector2{-1, -1});
    // Figures face +z, so normals near -z pick out the back face alone. There x and y are mapped
    // from edge to edge: on a chest 0.41 wide, x = -0.205 gives 0 and x = 0.205 gives 1.
    if (overlay)
        for (size_t i = 0; i < m->vertices.size(); ++i)
            if (m->normals[i].z < -0.9f)
                m->uv2[i] = {m->vertices[i].x / size.x + 0.5f, m->vertices[i].y / size.y + 0.5f};
    m->CompleteArrays();
    m->MarkModified();
    slot = m;
    return slot;
}

// The centre is relative to the object. Callers here pass zero and place the object itself, so
// scaling that object resizes the box about its own middle.
void AddBox(GameObject* go, Vector3 center, Vector3 size) {
    auto* box = go->AddComponent<BoxCollider>();
    box->center = center;
    box->size = size;
}

}  // namespace

Vector2 PlayerBuilder::CellUv(Cell cell) {
    // Wraps values past the last cell, so CellCount itself lands on cell 0.
    int c = static_cast<int>(cell) % 16;
    // Column and row of four pixels each, plus 2 to reach the middle, away from neighbouring
    // colours. KeeperGloves is 9, so column 1, row 2, giving (6/16, 10/16) = (0.375, 0.625).
    return {((c % 4) * 4 + 2) / 16.0f, ((c / 4) * 4 + 2) / 16.0f};
}

std::shared_ptr<Texture2D> PlayerBuilder::MakeKitTexture(const PlayerKit& kit) {
    auto tex = std::make_shared<Texture2D>(16, 16, false);
    tex->name = "Kit";
    // Point filtering keeps the cells apart; blending would let neighbouring colours run into each
    // other at the borders.
    tex->filterMode = FilterMode::Point;
    tex->wrapMode = TextureWrapMode::Clamp;
    // Filled by position, so the order must follow the Cell enum exactly. Keeper gloves, bat wood,
    // grip and grille are fixed colours for every kit, while the hat borrows the shirt colour and
    // the cap the helmet colour.
    const Color cells[CellCount] = {kit.shirt,
                                    kit.trim,
                                    kit.trousers,
                                    kit.skin,
                                    kit.hair,
                                    kit.helmet,
                                    kit.pads,
                                    kit.gloves,
                                    kit.shoes,
                                    {0.95f, 0.95f, 0.9f},
                                    {0.9f, 0.78f, 0.55f},
                                    {0.1f, 0.1f, 0.1f},
                                    {0.6f, 0.6f, 0.62f},
                                    kit.shirt,
                                    kit.helmet,
                                    kit.trim};
    // Uses the same column and row sum as CellUv, and the two must change together: cell 9 fills x
    // 4 to 7 and y 8 to 11, around the point CellUv returns.
    for (int c = 0; c < CellCount; ++c)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                tex->SetPixel((c % 4) * 4 + x, (c / 4) * 4 + y, cells[c]);
    tex->Apply();
    return tex;
}

GameObject* PlayerBuilder::Build(std::string_view name, PlayerRole role, const PlayerKit& kit,
                                 Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    std::map<std::string, GameObject*> bones;
    for (const auto& b : kBones) {
        Transform* p = b.parent ? bones.at(b.parent)->transform : root->transform;
        bones[b.name] = SceneShapes::Empty(b.name, p, b.position);
    }
    // Has to exist before the parts are gathered, since rows whose bone is missing are skipped.
    // Hanging it on the right hand makes the bat follow that hand.
    if (role == PlayerRole::Batsman)
        bones["bat"] = SceneShapes::Empty("bat", bones.at("hand_R")->transform, {0, -0.06f, 0.02f});

    auto* skin = root->AddComponent<SkinnedMeshRenderer>();
    auto kitTexture = MakeKitTexture(kit);
    // Materials are pushed in slot order, so a slot number is the index into this list. They are
    // the figure's own, which lets SetLeftHanded mirror one player without touching others.
    for (int i = 0; i < SlotCount(role); ++i) {
        auto m = std::make_shared<Material>(Color::white(), ShaderKind::Lit);
        m->name = std::string(name) + " " + std::to_string(i);
        m->SetTexture("_BaseMap", kitTexture);
        m->SetFloat("_MirrorX", 0);
        skin->materials.push_back(m);
    }
    // The parts that share a bone and a material slot draw as one mesh, made once per role and
    // shared by every figure of it.
    struct Piece {
        std::string bone;
        int slot;
        std::shared_ptr<Mesh> mesh, shadowMesh;
    };
    // Bones are stored by name because bone objects belong to a single figure, while the list
    // outlives it and serves the next one of the role.
    static std::map<PlayerRole, std::vector<Piece>> pieces;
    auto& list = pieces[role];
    // An empty list means no figure of this role has been built yet; later figures skip straight
    // to adding the pieces.
    if (list.empty()) {
        std::map<std::pair<std::string, int>, Piece> groups;
        auto add = [&](const PartRow& p, const std::string& bone) {
            if (!(p.roles & RoleBit(role)) || !bones.count(bone)) return;
            // The first part for a bone and slot creates an empty piece, recognised by its null
            // mesh, and later parts are appended to it. A batsman's head ends up as two pieces:
            // skin and nose in slot 0, helmet, peak and grille in slot 1.
            Piece& piece = groups[{bone, Slot(role, p.group)}];
            if (!piece.mesh) {
                piece = {bone, Slot(role, p.group), std::make_shared<Mesh>(),
                         std::make_shared<Mesh>()};
            }
            // Only the shirt box on the chest qualifies; the trim strip on the same bone has
            // another cell and stays plain.
            bool overlay = p.cell == Shirt && bone == "chest";
            // Each part's place within its bone is baked into the merged vertices, and the shadow
            // mesh gets the same matrix so that both line up.
            Matrix4x4 place = Matrix4x4::TRS(p.centre, Quaternion::Euler(p.euler), Vector3::one());
            piece.mesh->Append(*PartMesh(p.shape, p.cell, p.size, overlay), place);
            piece.shadowMesh->Append(*ShadowPartMesh(p.shape, p.size), place);
        };
        for (const auto& p : kParts)
            add(p, p.bone);
        for (const auto& p : kLimbParts)
            for (const char* side : {"_L", "_R"})
                add(p, p.bone + std::string(side));
        for (auto& [boneSlot, piece] : groups)
            list.push_back(piece);
    }
    // Runs for every figure, finding this figure's own bones by the stored names.
    for (const auto& piece : list)
        skin->AddPart(bones.at(piece.bone), piece.mesh, Matrix4x4{}, piece.slot, piece.shadowMesh);

    if (role == PlayerRole::Batsman) {
        // Each zone is 0.5 tall, so the two centred at -0.7 and -0.3 cover -0.95 to -0.45 and
        // -0.55 to -0.05. They overlap by 0.1, leaving no gap between the halves.
        constexpr Vector3 batZone{0.4f, 0.5f, 0.3f};
        Transform* bat = bones.at("bat")->transform;
        // The blade in two halves, each a hitting zone around its half rather than the wood
        // alone, so a well-timed shot meets the ball along the whole line it swings through;
        // the engine scales both per ball (smaller on "hard" and for a defensive prod).
        AddBox(SceneShapes::Empty("BatCollider", bat, {0, -0.7f, 0}), {}, batZone);
        AddBox(SceneShapes::Empty("BatCollider2", bat, {0, -0.3f, 0}), {}, batZone);
        struct Pad {
            const char* name;
            const char* bone;
            Vector3 centre, size;
        };
        // These boxes are children of the leg bones and so move with the animated legs.
        const Pad pads[] = {
            {"LeftLowerLeg", "lowerLeg_L", {0, -0.2f, 0.03f}, {0.16f, 0.5f, 0.12f}},
            {"RightLowerLeg", "lowerLeg_R", {0, -0.2f, 0.03f}, {0.16f, 0.5f, 0.12f}},
            {"LeftUpperLeg", "upperLeg_L", {0, -0.22f, 0.01f}, {0.17f, 0.44f, 0.17f}},
            {"RightUpperLeg", "upperLeg_R", {0, -0.22f, 0.01f}, {0.17f, 0.44f, 0.17f}}};
        for (const auto& pad : pads)
            AddBox(SceneShapes::Empty(pad.name, bones.at(pad.bone)->transform, pad.centre), {},
                   pad.size);
    }
    return root;
}

void PlayerBuilder::SetLeftHanded(GameObject* player, bool leftHanded) {
    if (!player) return;
    Vector3& s = player->transform->localScale;
    // Taking the absolute value first makes repeated calls harmless: a second left-handed call
    // keeps -1 where a plain sign flip would return to 1. The size of the scale is kept.
    s.x = leftHanded ? -std::fabs(s.x) : std::fabs(s.x);
    // The material flag follows the sign of the scale, so both must be changed here together. A
    // figure without the renderer still gets its scale.
    if (auto* skin = player->GetComponent<SkinnedMeshRenderer>())
        for (auto& m : skin->materials)
            if (m) m->SetFloat("_MirrorX", leftHanded ? 1.0f : 0.0f);
}

GameObject* PlayerBuilder::BuildBall(std::string_view name, bool white, Transform* parent) {
    auto mat = std::make_shared<Material>(
        white ? Color{0.96f, 0.96f, 0.94f} : Color{0.62f, 0.05f, 0.06f}, ShaderKind::Lit);
    mat->name = "Ball";
    const float diameter = 0.072f;
    // Raised by its radius, 0.036 m, so the ball rests on the parent's ground plane instead of
    // sinking half into it.
    auto* ball = SceneShapes::Create(name, parent, ProceduralMesh::Sphere(diameter / 2, 16, 12),
                                     mat, {0, diameter / 2, 0});
    ball->AddComponent<SphereCollider>()->radius = diameter / 2;
    auto* trail = ball->AddComponent<TrailRenderer>();
    // The trail's length follows the speed: 0.15 s at 30 m/s is 4.5 m. It narrows from the ball's
    // width to nothing and fades out along the way.
    trail->time = 0.15f;
    trail->startWidth = diameter;
    trail->endWidth = 0;
    trail->startColor = white ? Color{1, 1, 1, 0.6f} : Color{1, 0.3f, 0.3f, 0.6f};
    trail->endColor = {1, 1, 1, 0};
    auto trailMat = std::make_shared<Material>(Color::white(), ShaderKind::Transparent);
    trailMat->name = "BallTrail";
    trail->SetMaterial(trailMat);
    // Starts off, so whoever puts the ball in flight has to enable it.
    trail->SetEnabled(false);
    return ball;
}
