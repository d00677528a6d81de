/*
 * Builds the whole cricket ground from the numbers in a GroundLayout, using generated meshes and
 * textures. Build makes the root object, sets the global sky, fog and ambient light, and then runs
 * one helper per part, each hanging its objects under that root. The objects needed later, such as
 * the stumps, ad boards, big screen, sun and main camera, are handed back as plain pointers in
 * Result. Round the ground, places are given as headings in degrees, which AtHeading turns into
 * positions and YawFacing into rotations, so the two must keep the same convention. Only the ad
 * boards and the stumps get colliders here.
 */
#include "scenes/GroundBuilder.h"

#include <cmath>
#include <string>

#include "platform/app/QualitySettings.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture2D.h"
#include "scenes/GroundTextures.h"
#include "scenes/SceneShapes.h"

namespace {

// Each call makes a new material. The helpers make one per kind of part and share it, so changing
// it later changes every object that uses it.
std::shared_ptr<Material> Lit(Color c) {
    return std::make_shared<Material>(c, ShaderKind::Lit);
}

// Used for the creases, inner circle, lamps and big screen, which keep their own colour whatever
// the sun and ambient light are.
std::shared_ptr<Material> Unlit(Color c) {
    return std::make_shared<Material>(c, ShaderKind::Unlit);
}

// Centre and size are in the object's local space, so the object's scale multiplies them.
void AddBox(GameObject* go, Vector3 center, Vector3 size) {
    auto* box = go->AddComponent<BoxCollider>();
    box->center = center;
    box->size = size;
}

// Heading 0 is +x and 90 is +z: heading 90 at radius 80 gives (0, y, 80).
Vector3 AtHeading(float degrees, float radius, float y) {
    float r = degrees * Mathf::Deg2Rad;
    return {std::cos(r) * radius, y, std::sin(r) * radius};
}

// How many pieces a size asks for, within lo..hi: a huge or NaN size from a layout must not
// become a count past any int.
int PieceCount(float pieces, int lo, int hi) {
    // NaN is tested first because it would pass through a clamp, and converting it to int is
    // undefined. Clamping before the cast keeps huge values within int range as well.
    return std::isnan(pieces) ? lo
                              : static_cast<int>(Mathf::Clamp(pieces, static_cast<float>(lo),
                                                              static_cast<float>(hi)));
}

// The share of the layout's crowd seated at the quality level: the lower levels thin it out,
// since every spectator costs vertices on a slow machine.
float CrowdShare(int level) {
    // This multiplies the layout's own fill, so a fill of 0.8 at level 0 seats about 0.32. It is
    // read while the crowd mesh is being made, so a later change of level does not alter a crowd
    // already built.
    return level <= 0 ? 0.4f : level == 1 ? 0.7f : 1.0f;
}

// Euler y that turns an object's +z to point along heading `degrees` on the ground.
float YawFacing(float degrees) {
    // Heading 0 gives yaw 90, turning +z to +x; heading 90 gives yaw 0. An object placed with
    // AtHeading and turned by this has its +z pointing outwards and its -z facing the centre.
    return 90.0f - degrees;
}

void BuildPitch(const GroundLayout& g, Transform* parent) {
    auto pitchMat = Lit(Color::white());
    pitchMat->name = "Pitch";
    pitchMat->SetMainTexture(GroundTextures::Pitch(g.pitchColor, 7));
    // The strip is meshed at full size instead of being scaled, so the crease lines parented to it
    // can be placed in metres. It lies 0.01 above the outfield, as surfaces at the same height
    // would flicker.
    auto* pitch = SceneShapes::Create("Pitch", parent,
                                      ProceduralMesh::Plane(g.pitchWidth, g.pitchLength, 2, 12),
                                      pitchMat, {0, 0.01f, 0});
    auto white = Unlit(Color{0.97f, 0.97f, 0.95f});
    white->name = "Crease";
    auto line = ProceduralMesh::Shared(PrimitiveType::Cube);
    Transform* t = pitch->transform;
    // These are relative to the strip: the lines are centred 0.012 above it and 0.004 thick, so
    // their undersides clear it by 0.01.
    const float y = 0.012f, thick = 0.004f;
    // The sign mirrors the markings, so one set of positive distances serves both ends.
    for (float s : {1.0f, -1.0f}) {
        // Popping crease, across the whole strip and a little beyond.
        SceneShapes::Create("PoppingCrease", t, line, white, {0, y, s * g.creaseLineZ}, {},
                            {g.pitchWidth + 0.6f, thick, g.creaseWidth});
        // Bowling crease through the stumps, between the return creases.
        SceneShapes::Create("BowlingCrease", t, line, white, {0, y, s * g.stumpsZ}, {},
                            {2 * g.returnCreaseX, thick, g.creaseWidth});
        // Return creases from the popping crease back past the bowling crease.
        float zFrom = s * g.creaseLineZ, zTo = s * (g.stumpsZ + 1.22f);
        // With a crease line at 8.84 and stumps at 10.06, the +z end runs from 8.84 to 11.28:
        // centre 10.06, length 2.44. At the other end both values are negative and the difference
        // changes sign, so abs keeps the scale positive.
        for (float side : {1.0f, -1.0f})
            SceneShapes::Create("ReturnCrease", t, line, white,
                                {side * g.returnCreaseX, y, (zFrom + zTo) / 2}, {},
                                {g.creaseWidth, thick, std::abs(zTo - zFrom)});
    }
}

void BuildRings(const GroundLayout& g, Transform* parent) {
    auto ropeMat = Lit(Color{0.92f, 0.92f, 0.95f});
    ropeMat->name = "BoundaryRope";
    // The rope is lifted by the same 0.08 as its tube, so it rests on the grass instead of being
    // half sunk in it.
    SceneShapes::Create("BoundaryRope", parent,
                        ProceduralMesh::Torus(g.boundaryRadius, 0.08f, 256, 6), ropeMat,
                        {0, 0.08f, 0});
    auto circleMat = Unlit(Color{0.95f, 0.95f, 0.95f});
    circleMat->name = "InnerCircle";
    // The y scale of 0.1 squashes the 0.05 tube to 0.005, leaving a ring that looks painted yet
    // still stands just above the grass.
    SceneShapes::Create("InnerCircle", parent,
                        ProceduralMesh::Torus(g.innerCircleRadius, 0.05f, 128, 4), circleMat,
                        {0, 0.0f, 0}, {}, {1, 0.1f, 1});
}

void BuildAdBoards(const GroundLayout& g, Transform* parent, GameObject*& boardsParent) {
    boardsParent = SceneShapes::Empty("Ad Boards", parent, {});
    // The match finds the boards by name, so a layout without colours still gets white ones.
    std::vector<Color> colours = g.adBoardColors;
    // This also keeps mats from being empty; the modulo by mats.size() below would otherwise
    // divide by zero.
    if (colours.empty()) colours.push_back(Color::white());
    std::vector<std::shared_ptr<Material>> mats;
    // One material is made per colour, and the boards take them in turn: with three colours, board
    // 4 uses material 1.
    for (size_t i = 0; i < colours.size(); ++i) {
        auto m = Lit(Color::white());
        m->name = "AdBoard";
        m->SetMainTexture(GroundTextures::AdBoard(colours[i], static_cast<int>(i)));
        mats.push_back(m);
    }
    float circumference = 2 * Mathf::PI * g.adBoardRadius;
    // The count is rounded down and the width is then recomputed so that whole boards close the
    // ring. At radius 70 and width 6, the circumference of about 439.8 gives 73 boards of about
    // 6.02. The floor of 1 on the width avoids a division by zero.
    int count = PieceCount(circumference / std::max(1.0f, g.adBoardWidth), 8, 512);
    float width = circumference / count;
    auto cube = ProceduralMesh::Shared(PrimitiveType::Cube);
    for (int i = 0; i < count; ++i) {
        float h = 360.0f * i / count;
        // Front face (-z) towards the centre.
        auto* board = SceneShapes::Create(
            "AdBoard", boardsParent->transform, cube, mats[static_cast<size_t>(i) % mats.size()],
            AtHeading(h, g.adBoardRadius, g.adBoardHeight / 2), {0, YawFacing(h), 0},
            {width * 1.01f, g.adBoardHeight, 0.12f});
        // The board's transform already scales a unit cube, so a unit box fits it; passing the
        // real size here would apply the scale twice.
        AddBox(board, Vector3::zero(), Vector3::one());
    }
}

void BuildSightScreens(const GroundLayout& g, Transform* parent) {
    auto mat = Lit(g.sightScreenColor);
    mat->name = "SightScreen";
    auto cube = ProceduralMesh::Shared(PrimitiveType::Cube);
    for (float s : {1.0f, -1.0f}) {
        // Half the height as y stands the screen on the ground, since the cube's pivot is at its
        // centre.
        auto* screen = SceneShapes::Create("SightScreen", parent, cube, mat,
                                           {0, g.sightScreenHeight / 2, s * g.sightScreenDistance},
                                           {}, {g.sightScreenWidth, g.sightScreenHeight, 0.4f});
        auto legs = Lit(Color{0.3f, 0.3f, 0.32f});
        // The supports inherit the screen's scale, so these numbers are fractions of it. Height
        // 0.8 centred at -0.1 runs from the ground to 80% of the way up; along z, 2.5 and 12 times
        // the 0.4 thickness give a 1 m shift away from the field and a 4.8 m length.
        for (float x : {-0.4f, 0.4f})
            SceneShapes::Create("Support", screen->transform, cube, legs, {x, -0.1f, s * 2.5f}, {},
                                {0.02f, 0.8f, 12.0f});
    }
}

void BuildStands(const GroundLayout& g, Transform* parent) {
    auto standMat = Lit(Color::white());
    standMat->name = "Stand";
    auto crowdMat = Lit(Color::white());
    crowdMat->name = "Crowd";
    // The spectators are flat quads, which would vanish from behind if only one side were drawn.
    crowdMat->doubleSided = true;
    auto* stands = SceneShapes::Empty("Stands", parent, {});
    // Counting up from a fixed start gives each stand its own seed, and the same seeds on every
    // build.
    uint32_t seed = 11;
    auto roofMat = Lit(Color{0.85f, 0.86f, 0.88f});
    roofMat->name = "StandRoof";
    auto cube = ProceduralMesh::Shared(PrimitiveType::Cube);
    for (const auto& sector : g.stands) {
        // The same spec shapes both the tiers and the crowd, which keeps the spectators on their
        // seats. Fields not set here keep StandSpec's defaults, and the roof below reads its depth
        // and rise from them, so the roof follows if those change.
        StandSpec layout;
        layout.innerRadius = g.standRadius;
        layout.tiers = sector.tiers;
        layout.startHeading = sector.startHeading;
        layout.endHeading = sector.endHeading;
        layout.seatColor = sector.seatColor;
        auto* stand = SceneShapes::Create("Stand", stands->transform,
                                          ProceduralMesh::StandTiers(layout), standMat, {});
        // The crowd casts no shadows, which keeps its many quads out of the shadow pass.
        SceneShapes::Create(
            "Crowd", stand->transform,
            ProceduralMesh::CrowdQuads(
                layout, g.crowdFill * CrowdShare(QualitySettings::GetQualityLevel()), seed++),
            crowdMat, {})
            ->GetComponent<MeshRenderer>()
            ->shadowCastingMode = ShadowCastingMode::Off;
        // A roof over the back rows, on a few posts: one mesh per stand.
        float outer = layout.innerRadius + layout.tiers * layout.tierDepth;
        float top = layout.baseHeight + layout.tiers * layout.tierRise;
        // About one roof piece per 6 degrees: a 90 degree stand gets 15. A very short or reversed
        // sector still gets 2.
        int pieces = PieceCount((layout.endHeading - layout.startHeading) / 6, 2, 60);
        auto roof = std::make_shared<Mesh>();
        roof->name = "Roof";
        for (int i = 0; i < pieces; ++i) {
            // The half step centres each piece in its share of the sector: 15 pieces over 0 to 90
            // degrees sit at 3, 9 and so on up to 87.
            float h = layout.startHeading +
                      (layout.endHeading - layout.startHeading) * (i + 0.5f) / pieces;
            // The slab width is the arc length at the outer radius, where the pieces spread
            // furthest apart. For 6 degrees at radius 100 it is about 10.5; nearer the field the
            // slabs overlap instead of leaving gaps.
            float arc = (layout.endHeading - layout.startHeading) / pieces * Mathf::Deg2Rad * outer;
            float depthR = layout.tiers * layout.tierDepth * 0.6f;
            // The slab is pushed in by half its depth, so it covers the back 60% of the tiers and
            // ends about at the outer edge. Positions can be baked in ground coordinates because
            // the stand objects sit at the origin, unrotated.
            roof->Append(*cube, Matrix4x4::TRS(AtHeading(h, outer - depthR / 2, top + 4.5f),
                                               Quaternion::Euler(-8, YawFacing(h), 0),
                                               {arc * 1.02f, 0.3f, depthR}));
            // A post per piece, centred at half its height so that it runs from the ground up to
            // the roof's level.
            roof->Append(*cube, Matrix4x4::TRS(AtHeading(h, outer - 0.3f, (top + 4.5f) / 2),
                                               Quaternion::Euler(0, YawFacing(h), 0),
                                               {0.3f, top + 4.5f, 0.3f}));
        }
        SceneShapes::Create("Roof", stand->transform, roof, roofMat, {});
    }
}

// The towers are only meshes and add no Light; the unlit lamps look bright, but the scene is lit
// by the sun and ambient light set in Build.
void BuildFloodlights(const GroundLayout& g, Transform* parent) {
    auto steel = Lit(Color{0.55f, 0.56f, 0.6f});
    steel->name = "Steel";
    auto lamps = Unlit(Color::white());
    lamps->name = "Floodlight";
    lamps->SetMainTexture(GroundTextures::FloodlightLamps());
    auto cube = ProceduralMesh::Shared(PrimitiveType::Cube);
    auto* lights = SceneShapes::Empty("Floodlights", parent, {});
    for (float h : g.floodlightHeadings) {
        // The tower itself is not scaled, so its parts are placed in metres, and its turn makes
        // local -z point to the centre: the lamps at z -1 hang on the field side of the mast.
        auto* tower = SceneShapes::Empty("Floodlight", lights->transform,
                                         AtHeading(h, g.floodlightRadius, 0), {0, YawFacing(h), 0});
        SceneShapes::Create("Mast", tower->transform, cube, steel, {0, g.floodlightHeight / 2, 0},
                            {}, {1.2f, g.floodlightHeight, 1.2f});
        // Lamp head tilted down towards the middle; its front (-z) faces the centre.
        SceneShapes::Create("Lamps", tower->transform, cube, lamps, {0, g.floodlightHeight + 2, -1},
                            {-20, 0, 0}, {9, 5, 0.6f});
    }
}

void BuildBigScreen(const GroundLayout& g, Transform* parent, GroundBuilder::Result& r) {
    auto mat = Unlit(Color::white());
    mat->name = "DigitalScreen";
    mat->SetMainTexture(GroundTextures::BigScreenDefault());
    // The frame is an unscaled parent at the screen's centre. The backing and legs are siblings of
    // the screen, not its children, so bigScreenScale does not stretch them.
    auto* frame = SceneShapes::Empty("BigScreen", parent, g.bigScreen.position, g.bigScreen.euler);
    auto cube = ProceduralMesh::Shared(PrimitiveType::Cube);
    auto steel = Lit(Color{0.2f, 0.2f, 0.22f});
    SceneShapes::Create("Back", frame->transform, cube, steel, {0, 0, 0.4f}, {},
                        {g.bigScreenScale.x + 1.2f, g.bigScreenScale.y + 1.2f, 0.6f});
    // The legs reach from the screen's centre down to the ground: with the screen at height 20,
    // each is 20 long and centred at local -10. This relies on the ground at y 0 and on a screen
    // that is not pitched or rolled.
    for (float x : {-0.3f, 0.3f})
        SceneShapes::Create("Leg", frame->transform, cube, steel,
                            {x * g.bigScreenScale.x, -g.bigScreen.position.y / 2, 0.6f}, {},
                            {1.0f, g.bigScreen.position.y, 1.0f});
    // The material belongs to this object alone, so a new picture on it shows nowhere else.
    r.digitalScreen =
        SceneShapes::Create("digitalScreen", frame->transform, cube, mat, {}, {}, g.bigScreenScale);
    r.digitalScreenRenderer = r.digitalScreen->GetComponent<MeshRenderer>();
    r.digitalScreenRenderer->shadowCastingMode = ShadowCastingMode::Off;
}

}  // namespace

// Returns the parent of one wicket. Stumps, bails and collider hang under it in local coordinates,
// so moving the parent moves the whole set.
GameObject* GroundBuilder::BuildStumps(std::string_view name, std::string_view colliderName,
                                       float z, const GroundLayout& g, Transform* parent) {
    auto* set = SceneShapes::Empty(name, parent, {0, 0, z});
    auto wood = Lit(Color{0.93f, 0.9f, 0.82f});
    wood->name = "Stumps";
    const float radius = 0.019f;
    // stumpsWidth is measured between the outer faces, so the radius comes off each side: a width
    // of 0.2286 puts the outer stumps at 0.0953 from the middle.
    float spacing = g.stumpsWidth / 2 - radius;
    auto stump = ProceduralMesh::Cylinder(radius, g.stumpHeight, 10);
    // Each stump's pivot is at its foot, so a clip can tip it over from the ground.
    const char* names[] = {"off", "middle", "leg"};
    for (int i = 0; i < 3; ++i) {
        auto* pivot = SceneShapes::Empty(names[i], set->transform, {(i - 1) * spacing, 0, 0});
        SceneShapes::Create("Stump", pivot->transform, stump, wood, {0, g.stumpHeight / 2, 0});
    }
    // The bails' centres are 0.012 above the stump tops; with a radius of 0.007 that leaves a gap
    // of 0.005.
    auto* bails = SceneShapes::Empty("bails", set->transform, {0, g.stumpHeight + 0.012f, 0});
    auto bail = ProceduralMesh::Cylinder(0.007f, spacing * 1.05f, 8);
    // Each bail is centred over the gap between two stumps. The cylinder stands upright, so it is
    // laid along x by a 90 degree turn on the child, which leaves the pivot's own rotation at zero
    // for anything that moves it.
    for (float side : {-1.0f, 1.0f}) {
        auto* b = SceneShapes::Empty(side < 0 ? "left" : "right", bails->transform,
                                     {side * spacing / 2, 0, 0});
        SceneShapes::Create("Bail", b->transform, bail, wood, {}, {0, 0, 90});
    }
    // One box covers the whole wicket and sits on its own object, so it stays put when a stump or
    // bail pivot moves. Half of the extra 0.03 lies above the stumps, reaching just past the
    // bails' centre line.
    auto* collider = SceneShapes::Empty(colliderName, set->transform, {0, g.stumpHeight / 2, 0});
    AddBox(collider, Vector3::zero(), {g.stumpsWidth, g.stumpHeight + 0.03f, 0.04f});
    return set;
}

GroundBuilder::Result GroundBuilder::Build(const GroundLayout& g, Transform* parent) {
    Result r;
    r.root = SceneShapes::Empty("Ground", parent, {});
    Transform* root = r.root->transform;
    r.groundCenterPoint = SceneShapes::Empty("groundCenterPoint", root, {});

    // These settings are global and not tied to the ground object, so they stay in force after it
    // is gone, until something else sets them.
    RenderSettings::skyColor = g.skyColor;
    RenderSettings::skyHorizonColor = g.skyHorizonColor;
    // Fog takes the horizon's colour so that distant parts fade into the sky without an edge. A
    // density of zero or less turns it off below.
    RenderSettings::fogColor = g.skyHorizonColor;
    RenderSettings::ambientLight = g.ambientLight;
    RenderSettings::fogDensity = g.fogDensity;
    RenderSettings::fog = g.fogDensity > 0;

    auto grass = Lit(Color::white());
    grass->name = "Outfield";
    grass->SetMainTexture(GroundTextures::GrassStripes(g.grassColor, g.grassStripeColor, 3));
    // The disc's uv is metres; one texture repeat covers a light and a dark stripe.
    float repeat = 1.0f / std::max(0.5f, 2 * g.stripeWidth);
    grass->mainTextureScale = {repeat, repeat};
    // The offset lines the stripes up with the strip. With 5 m stripes the repeat is 0.1, and a 3
    // m pitch gives 0.65, so the strip's edge at x -1.5 falls on 0.5, the middle of the texture.
    grass->mainTextureOffset = {0.5f + g.pitchWidth / 2 * repeat, 0};
    // The disc runs 2 m under the front of the stands so that no gap shows there. Being flat and
    // lowest, it has nothing to cast a shadow on.
    SceneShapes::Create("Outfield", root, ProceduralMesh::Disc(g.standRadius + 2, 128), grass, {})
        ->GetComponent<MeshRenderer>()
        ->shadowCastingMode = ShadowCastingMode::Off;

    BuildPitch(g, root);
    // stump1 is always the set at +z and stump2 the one at -z; swapping them would exchange the
    // ends for whoever uses Result.
    r.stump1 = BuildStumps("stump1", "Stump1Collider", g.stumpsZ, g, root);
    r.stump2 = BuildStumps("stump2", "Stump2Collider", -g.stumpsZ, g, root);
    BuildRings(g, root);
    BuildAdBoards(g, root, r.adBoards);
    BuildSightScreens(g, root);
    BuildStands(g, root);
    BuildFloodlights(g, root);
    BuildBigScreen(g, root, r);

    // For a directional light only the rotation counts; the height of 50 has no effect on the
    // lighting.
    auto* sun = SceneShapes::Empty("Directional Light", root, {0, 50, 0}, g.sunEuler);
    r.sun = sun->AddComponent<Light>();
    r.sun->color = g.sunColor;
    r.sun->intensity = g.sunIntensity;
    r.sun->shadows = LightShadows::Soft;

    auto* cam = SceneShapes::Empty("Main Camera", root, g.mainCamera.position, g.mainCamera.euler);
    cam->tag = "MainCamera";
    r.mainCamera = cam->AddComponent<Camera>();
    r.mainCamera->fieldOfView = g.mainCamera.fieldOfView;
    r.mainCamera->nearClipPlane = 0.3f;
    // The far plane has to reach the stands and towers on the opposite side, as anything beyond
    // 600 is cut off. Widening the near-to-far range costs depth precision, which the crease lines
    // lying close above the pitch depend on.
    r.mainCamera->farClipPlane = 600;
    return r;
}
