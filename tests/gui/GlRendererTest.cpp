// The GL renderer against a real context: a camera drawing into a render texture, read back
// through Texture2D::ReadPixels (the jersey path), with a viewport rect and an unlit quad of a
// known colour. Needs a display (a hidden window); skips without.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/EngineScene.h"
#include "engine/GameEngine.h"
#include "platform/app/QualitySettings.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/sdl/GlMeshCache.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/GlShaders.h"
#include "platform/sdl/GlTextureCache.h"
#include "scenes/PlayerBuilder.h"
#include "scenes/SceneShapes.h"
#include "scenes/TeamPictures.h"
#include "state/GameState.h"
#include "state/JerseyTextureManager.h"
#include "state/KitContainer.h"
#include "state/TeamColour.h"
#include "support/DeliveryHarness.h"
#include "support/RuntimeTest.h"

namespace {

// One window and context for the whole run: the GL driver is loaded once, as in the game.
class GlRendererTest : public RuntimeTest {
protected:
    static void SetUpTestSuite() {
        if (!std::getenv("DISPLAY") || SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("gl", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) context = SDL_GL_CreateContext(window);
    }
    // The window and context stay until the process ends: unloading the GL driver between
    // suites leaves its allocations unreachable, which the leak checker would blame on us.
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        ASSERT_NE(context, nullptr) << SDL_GetError();
        RuntimeTest::SetUp();
        textures = std::make_unique<GlTextureCache>();
        renderer = std::make_unique<GlRenderer>(*textures);
        ASSERT_TRUE(renderer->ok());
    }
    void TearDown() override {
        renderer.reset();
        textures.reset();
        RenderTexture::SetActive(nullptr);
        RuntimeTest::TearDown();
    }
    // A camera clearing an 8 x 8 target to blue, and what it drew, read back the game's way.
    static Camera* BlueCamera(const std::shared_ptr<RenderTexture>& target) {
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = Color{0, 0, 1, 1};
        cam->targetTexture = target;
        return cam;
    }
    static Color32 Middle(const std::shared_ptr<RenderTexture>& target) {
        RenderTexture::SetActive(target);
        Texture2D tex(8, 8, false);
        tex.ReadPixels(Rect(0, 0, 8, 8), 0, 0);
        return At(tex, 4, 4);
    }
    // Everything a camera drew into `target`, read back the game's way.
    static std::vector<Color32> All(const std::shared_ptr<RenderTexture>& target) {
        RenderTexture::SetActive(target);
        Texture2D tex(target->width(), target->height(), false);
        tex.ReadPixels(
            Rect(0, 0, static_cast<float>(target->width()), static_cast<float>(target->height())),
            0, 0);
        return tex.GetPixels32();
    }
    static Light* Sun(Vector3 euler) {
        return SceneShapes::Empty("Sun", nullptr, {0, 30, 0}, euler)->AddComponent<Light>();
    }
    // A light grey ground under a low sun, seen straight down from 10 m into `target`: what
    // stands on it casts its shadow about 1.4 m along +z.
    static void LitGroundFromAbove(const std::shared_ptr<RenderTexture>& target) {
        auto* cam =
            SceneShapes::Empty("Camera", nullptr, {0, 10, 0}, {90, 0, 0})->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = Color::black();
        cam->targetTexture = target;
        Sun({60, 0, 0});
        SceneShapes::Create("Ground", nullptr, ProceduralMesh::Plane(30, 30),
                            std::make_shared<Material>(Color{0.8f, 0.8f, 0.8f}), {});
    }
    static Color32 At(const Texture2D& t, int x, int y) {
        return t.GetPixels32()[static_cast<size_t>(y) * t.width() + x];
    }
    static inline SDL_Window* window = nullptr;
    static inline SDL_GLContext context = nullptr;
    std::unique_ptr<GlTextureCache> textures;
    std::unique_ptr<GlRenderer> renderer;
};

TEST_F(GlRendererTest, ReadPixelsGivesWhatTheCameraDrew) {
    EXPECT_EQ(RenderDevice::current(), renderer.get());
    auto rt = std::make_shared<RenderTexture>(32, 16);
    auto* camGo = GameObject::Create("JerseyCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color{0, 0, 1, 1};
    cam->targetTexture = rt;
    cam->orthographic = true;
    cam->orthographicSize = 1;
    // An unlit red quad over the right half of the view (the view is 4 x 2 units).
    SceneShapes::Create("Quad", nullptr, ProceduralMesh::Quad(2, 2),
                        std::make_shared<Material>(Color::red(), ShaderKind::Unlit), {1, 0, 5});
    cam->Render();

    Texture2D tex(32, 16, false);
    RenderTexture::SetActive(rt);
    tex.ReadPixels(Rect(0, 0, 32, 16), 0, 0);
    tex.Apply();
    EXPECT_EQ(At(tex, 4, 8), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(At(tex, 28, 8), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(tex, 28, 1), (Color32{255, 0, 0, 255}));

    // A camera with half a viewport clears only its half.
    cam->rect = {0, 0, 0.5f, 1};
    cam->backgroundColor = Color{0, 1, 0, 1};
    camGo->transform->localPosition = {0, 10, 0};  // looking past the quad
    cam->Render();
    tex.ReadPixels(Rect(0, 0, 32, 16), 0, 0);
    EXPECT_EQ(At(tex, 4, 8), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(tex, 28, 8), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlRendererTest, UnreadTargetFallsBackToItsClearColour) {
    auto rt = std::make_shared<RenderTexture>(4, 4);
    rt->clearedColor = Color{1, 1, 0, 1};
    RenderTexture::SetActive(rt);
    Texture2D tex(4, 4, false);
    tex.ReadPixels(Rect(0, 0, 4, 4), 0, 0);
    EXPECT_EQ(At(tex, 1, 1), (Color32{255, 255, 0, 255}));
}

// An error some earlier GL call left behind is not the read-back's own: the drawn pixels still
// come back, not the clear colour the model falls back to.
TEST_F(GlRendererTest, ReadPixelsIsNotFooledByAnEarlierGlError) {
    auto rt = std::make_shared<RenderTexture>(8, 8);
    Camera* cam = BlueCamera(rt);
    SceneShapes::Create("Quad", nullptr, ProceduralMesh::Quad(4, 4),
                        std::make_shared<Material>(Color::red(), ShaderKind::Unlit), {0, 0, 5});
    cam->Render();
    glEnable(0xFFFF);  // not a capability: leaves GL_INVALID_ENUM pending
    EXPECT_EQ(Middle(rt), (Color32{255, 0, 0, 255}));
}

// Meshes with no vertices, or triangles pointing past their vertices, draw what they can and
// leave GL without an error.
TEST_F(GlRendererTest, EmptyAndBadlyIndexedMeshesDrawWhatTheyCan) {
    auto rt = std::make_shared<RenderTexture>(8, 8);
    Camera* cam = BlueCamera(rt);
    auto red = std::make_shared<Material>(Color::red(), ShaderKind::Unlit);
    SceneShapes::Create("Empty", nullptr, std::make_shared<Mesh>(), red, {0, 0, 5});
    auto bad = ProceduralMesh::Quad(4, 4);
    bad->triangles.insert(bad->triangles.end(), {0, 1, 4000000000u, 2});
    bad->MarkModified();
    SceneShapes::Create("Bad", nullptr, bad, red, {0, 0, 5});
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    cam->Render();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(Middle(rt), (Color32{255, 0, 0, 255}));
}

// A shader that does not compile or link is logged with the compiler's words and reported as
// a failure; nothing is left half made.
TEST_F(GlRendererTest, ShaderFailuresAreLoggedNotFatal) {
    LogCapture log;
    GlProgram broken;
    EXPECT_FALSE(broken.Build("broken", "void main() { not glsl }", "void main() {}"));
    EXPECT_EQ(broken.id(), 0u);
    EXPECT_TRUE(log.Contains("gl: shader broken does not compile"));
    GlProgram unlinked;
    // Each stage compiles; the vertex stage has no main, which only linking finds.
    EXPECT_FALSE(unlinked.Build("unlinked", "void notMain() {}",
                                "out vec4 c;\nvoid main() { c = vec4(1.0); }"));
    EXPECT_EQ(unlinked.id(), 0u);
    EXPECT_TRUE(log.Contains("gl: program unlinked does not link"));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// GPU copies of meshes, textures and render targets no longer drawn (a scene that was left)
// are given back to GL once idle, so scene loads do not pile them up.
TEST_F(GlRendererTest, IdleGpuCopiesAreFreed) {
    GlMeshCache meshes;
    auto mesh = ProceduralMesh::Quad(1, 1);
    const GlMeshCache::Entry e = meshes.Get(*mesh, 1);
    ASSERT_TRUE(glIsVertexArray(e.vao) && glIsBuffer(e.vbo) && glIsBuffer(e.ebo));
    mesh.reset();
    meshes.Purge(2, 600);
    EXPECT_TRUE(glIsVertexArray(e.vao));  // not idle long enough yet
    meshes.Purge(700, 600);
    EXPECT_FALSE(glIsVertexArray(e.vao) || glIsBuffer(e.vbo) || glIsBuffer(e.ebo));

    Texture2D picture(4, 4, false);
    RenderTexture target(4, 4);
    unsigned tex = textures->Get(picture, 1);
    const GlTextureCache::Target t = textures->GetTarget(target, 1);
    ASSERT_TRUE(glIsTexture(tex) && glIsFramebuffer(t.fbo) && glIsTexture(t.color));
    textures->Purge(700, 600);
    EXPECT_FALSE(glIsTexture(tex) || glIsFramebuffer(t.fbo) || glIsTexture(t.color) ||
                 glIsRenderbuffer(t.depth));
    EXPECT_EQ(textures->FindTarget(target), nullptr);
}

// Still objects sharing a material draw as one merged group and a figure as one buffer; the
// picture must be the one their separate draws give (shadows, a mirrored box and the sky
// included), in far fewer draws.
TEST_F(GlRendererTest, MergedDrawsGiveTheSamePictureAsSeparateOnes) {
    auto rt = std::make_shared<RenderTexture>(96, 64);
    auto* cam =
        SceneShapes::Empty("Camera", nullptr, {0, 6, -12}, {20, 0, 0})->AddComponent<Camera>();
    cam->targetTexture = rt;
    Sun({50, 30, 0});
    SceneShapes::Create("Ground", nullptr, ProceduralMesh::Plane(30, 30),
                        std::make_shared<Material>(Color{0.6f, 0.7f, 0.6f}), {});
    auto box = ProceduralMesh::Shared(PrimitiveType::Cube);
    auto lit = std::make_shared<Material>(Color{0.9f, 0.5f, 0.2f});
    auto unlit = std::make_shared<Material>(Color{0.2f, 0.3f, 0.9f}, ShaderKind::Unlit);
    const struct {
        Vector3 position, euler, scale;
        bool unlit;
    } boxes[] = {{{-4, 0.5f, 0}, {}, {1, 1, 1}, false},
                 {{-2, 1, 1}, {0, 30, 0}, {1, 2, 1}, false},
                 {{0, 0.5f, 2}, {0, 0, 20}, {-1.5f, 1, 1}, false},  // mirrored
                 {{2, 0.5f, -1}, {}, {1, 1, 3}, false},
                 {{4, 1.5f, 0}, {}, {0.5f, 3, 0.5f}, true},
                 {{5, 0.3f, -3}, {45, 0, 0}, {1, 0.6f, 1}, true}};
    for (const auto& b : boxes)
        SceneShapes::Create("Box", nullptr, box, b.unlit ? unlit : lit, b.position, b.euler,
                            b.scale);
    auto* figure = GameObject::Create("Figure");
    figure->transform->localPosition = {-1, 0, -3};
    auto* hip = SceneShapes::Empty("hip", figure->transform, {0, 1, 0});
    auto* arm = SceneShapes::Empty("arm", hip->transform, {0.4f, 0.6f, 0}, {0, 0, 40});
    auto* skin = figure->AddComponent<SkinnedMeshRenderer>();
    skin->materials = {std::make_shared<Material>(Color{0.9f, 0.9f, 0.3f}),
                       std::make_shared<Material>(Color{0.3f, 0.8f, 0.8f})};
    skin->AddPart(hip, ProceduralMesh::Box({0.6f, 1.2f, 0.4f}), Matrix4x4{}, 0);
    skin->AddPart(arm, ProceduralMesh::Capsule(0.12f, 0.8f), Matrix4x4{}, 1);
    skin->AddPart(arm, ProceduralMesh::Sphere(0.2f), Matrix4x4::TRS({0, 0.5f, 0}, {}, {1, 1, 1}),
                  0);

    renderer->SetMerging(false);
    renderer->Render(96, 64);
    const int separateDraws = renderer->lastDrawCalls();
    const auto separate = All(rt);
    renderer->SetMerging(true);
    renderer->Render(96, 64);
    const int mergedDraws = renderer->lastDrawCalls();
    const auto merged = All(rt);

    ASSERT_EQ(separate.size(), merged.size());
    int differing = 0;
    for (size_t i = 0; i < merged.size(); ++i) {
        const Color32 a = separate[i], b = merged[i];
        int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        if (d > 3) ++differing;
    }
    EXPECT_LE(differing, static_cast<int>(merged.size()) / 200) << "of " << merged.size();
    EXPECT_LT(mergedDraws, separateDraws - 4);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A merged object that moves, is hidden or changes material shows so in the very next frame:
// no group keeps drawing it where or as it was.
TEST_F(GlRendererTest, MergedObjectsFollowTheirChanges) {
    auto rt = std::make_shared<RenderTexture>(8, 8);
    Camera* cam = BlueCamera(rt);
    cam->orthographic = true;
    cam->orthographicSize = 2;  // the view is 4 x 4 units
    auto red = std::make_shared<Material>(Color::red(), ShaderKind::Unlit);
    auto quad = ProceduralMesh::Quad(2, 2);
    auto* left = SceneShapes::Create("Left", nullptr, quad, red, {-1, 0, 5});
    auto* right = SceneShapes::Create("Right", nullptr, quad, red, {1, 0, 5});
    auto pixels = [&] {
        renderer->Render(8, 8);
        return All(rt);
    };
    auto px = pixels();
    EXPECT_EQ(renderer->lastDrawCalls(), 1);  // the two quads as one group
    EXPECT_EQ(px[4 * 8 + 1], (Color32{255, 0, 0, 255}));
    EXPECT_EQ(px[4 * 8 + 6], (Color32{255, 0, 0, 255}));

    right->transform->localPosition = {1, 10, 5};  // out of view
    px = pixels();
    EXPECT_EQ(px[4 * 8 + 6], (Color32{0, 0, 255, 255}));
    EXPECT_EQ(px[4 * 8 + 1], (Color32{255, 0, 0, 255}));

    right->transform->localPosition = {1, 0, 5};
    left->SetActive(false);
    px = pixels();
    EXPECT_EQ(px[4 * 8 + 1], (Color32{0, 0, 255, 255}));
    EXPECT_EQ(px[4 * 8 + 6], (Color32{255, 0, 0, 255}));

    left->SetActive(true);
    right->GetComponent<MeshRenderer>()->SetMaterial(
        std::make_shared<Material>(Color::green(), ShaderKind::Unlit));
    px = pixels();
    EXPECT_EQ(px[4 * 8 + 1], (Color32{255, 0, 0, 255}));
    EXPECT_EQ(px[4 * 8 + 6], (Color32{0, 255, 0, 255}));
}

// An object outside the camera's view is not drawn at all; one in view is.
TEST_F(GlRendererTest, ObjectsOutsideTheViewAreNotDrawn) {
    auto rt = std::make_shared<RenderTexture>(8, 8);
    Camera* cam = BlueCamera(rt);
    auto* ahead =
        SceneShapes::Create("Ahead", nullptr, ProceduralMesh::Quad(4, 4),
                            std::make_shared<Material>(Color::red(), ShaderKind::Unlit), {0, 0, 5});
    SceneShapes::Create("Behind", nullptr, ProceduralMesh::Quad(4, 4),
                        std::make_shared<Material>(Color::green(), ShaderKind::Unlit), {0, 0, -5});
    cam->Render();
    EXPECT_EQ(renderer->lastDrawCalls(), 1);
    EXPECT_EQ(renderer->lastCulled(), 1);
    EXPECT_EQ(Middle(rt), (Color32{255, 0, 0, 255}));

    ahead->transform->localPosition = {30, 0, 5};  // off to the side
    cam->Render();
    EXPECT_EQ(renderer->lastDrawCalls(), 0);
    EXPECT_EQ(renderer->lastCulled(), 2);
    EXPECT_EQ(Middle(rt), (Color32{0, 0, 255, 255}));
}

// Every quality level draws a whole frame; the sun's shadow is there from the low level up
// and off at the lowest.
TEST_F(GlRendererTest, EachQualityLevelDrawsAFrame) {
    auto rt = std::make_shared<RenderTexture>(64, 64);
    LitGroundFromAbove(rt);
    SceneShapes::Create("Block", nullptr, ProceduralMesh::Shared(PrimitiveType::Cube),
                        std::make_shared<Material>(Color::red(), ShaderKind::Unlit), {0, 2, 0});
    // Rows of the picture (up is +z): the middle shows the block, row 40 the ground its
    // shadow falls on (about 1.4 m along +z), row 15 open ground.
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE("quality level " + std::to_string(level));
        QualitySettings::SetQualityLevel(level);
        renderer->Render(64, 64);
        const auto px = All(rt);
        EXPECT_EQ(px[32 * 64 + 32], (Color32{255, 0, 0, 255}));
        const Color32 shaded = px[40 * 64 + 32], open = px[15 * 64 + 32];
        EXPECT_GT(open.g, 60);
        if (level == 0)
            EXPECT_NEAR(shaded.g, open.g, 4);
        else
            EXPECT_LT(shaded.g, open.g * 0.8);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

// A figure part's shadow mesh is what casts its shadow: a small part with a big stand-in
// shades ground round its own small shadow, and the same part without one does not.
TEST_F(GlRendererTest, FigurePartsCastTheirShadowMeshes) {
    auto rt = std::make_shared<RenderTexture>(64, 64);
    LitGroundFromAbove(rt);
    // Shadows fall about 1.4 m along +z (row 38); the figures stand 2 m either side, their
    // shadows 11 px from the middle.
    for (float x : {-2.0f, 2.0f}) {
        auto* figure = GameObject::Create("Figure");
        auto* bone = SceneShapes::Empty("bone", figure->transform, {x, 2, 0});
        auto* skin = figure->AddComponent<SkinnedMeshRenderer>();
        skin->materials = {std::make_shared<Material>(Color::red(), ShaderKind::Unlit)};
        skin->AddPart(bone, ProceduralMesh::Box({0.2f, 0.2f, 0.2f}), Matrix4x4{}, 0,
                      x < 0 ? ProceduralMesh::Box({1, 1, 1}) : nullptr);
    }
    renderer->Render(64, 64);
    const auto px = All(rt);
    const float open = px[15 * 64 + 32].g;
    ASSERT_GT(open, 60);
    // Shaded pixels of the ground round each figure's shadow (rows 34 to 42, 0.9 m across);
    // which figure shows on which side follows the camera's handedness, so both are counted.
    int shaded[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        for (int row = 34; row <= 42; ++row)
            for (int col = -2; col <= 2; ++col)
                shaded[i] += px[row * 64 + (i ? 43 : 21) + col].g < open * 0.8f;
    EXPECT_GE(std::max(shaded[0], shaded[1]), 30) << "the big stand-in's shadow";
    EXPECT_LE(std::min(shaded[0], shaded[1]), 4) << "the small part's own shadow only";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Two sides' figures seen from behind, each in the kit made from its colour, with the jersey
// backs made through the jersey camera on this context. The picture is written to the test's
// temporary folder (its path is printed) to be looked at.
TEST_F(GlRendererTest, KitsAndJerseyBacksShowOnTheFigures) {
    GameState::Reset();
    GameState::teams.assign(2, TeamRecord{});
    const char* colours[] = {"0B6E3A", "1F4FA3"};
    const char* names[] = {"Mufri", "Kulote"};
    for (int t = 0; t < 2; ++t) {
        TeamRecord& team = GameState::teams[static_cast<size_t>(t)];
        team.color = colours[t];
        team.players.resize(11);
        for (int i = 0; i < 11; ++i) {
            team.players[static_cast<size_t>(i)].shortName = names[t];
            team.players[static_cast<size_t>(i)].jersey = std::to_string(7 + i);
        }
    }
    GameState::BattingTeamIndex = 0;
    GameState::BowlingTeamIndex = 1;
    JerseyTextureManager* jerseys = TeamPictures::AddJerseys(nullptr);
    jerseys->GenerateJerseyTextures();
    ASSERT_EQ(jerseys->battingTeamJerseys.size(), 11u);

    struct Figure {
        PlayerRole role;
        int team;
        float x;
        Color32 shirt;
    };
    const Figure figures[] = {{PlayerRole::Batsman, 0, -0.45f, {11, 110, 58, 255}},
                              {PlayerRole::Fielder, 1, 0.45f, {31, 79, 163, 255}}};
    auto rt = std::make_shared<RenderTexture>(320, 240);
    auto* cam =
        SceneShapes::Empty("Camera", nullptr, {0, 1.35f, -2.6f}, {6, 0, 0})->AddComponent<Camera>();
    cam->fieldOfView = 40;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color{0.55f, 0.7f, 0.9f, 1};
    cam->targetTexture = rt;
    Sun({50, 20, 0});
    std::vector<Vector3> backs;
    for (const Figure& f : figures) {
        const TeamRecord& team = GameState::teams[static_cast<size_t>(f.team)];
        GameObject* go =
            PlayerBuilder::Build("Figure", f.role, TeamPictures::KitFor(TeamColour::Of(team)));
        go->transform->localPosition = {f.x, 0, 0};
        const auto& side = f.team == 0 ? jerseys->battingTeamJerseys : jerseys->bowlingTeamJerseys;
        go->GetComponent<SkinnedMeshRenderer>()->GetMaterial(0)->SetTexture("_OverlayMap", side[3]);
        backs.push_back(go->transform->Find("pelvis/spine/chest")->position() +
                        Vector3{0, 0.11f, -0.13f});
    }
    cam->Render();
    RenderTexture::SetActive(rt);
    Texture2D picture(320, 240, false);
    picture.ReadPixels(Rect(0, 0, 320, 240), 0, 0);
    RenderTexture::SetActive(nullptr);
    const auto& px = picture.GetPixels32();

    std::vector<unsigned char> rgb;
    for (int y = 239; y >= 0; --y)
        for (int x = 0; x < 320; ++x)
            for (uint8_t c :
                 {px[static_cast<size_t>(y) * 320 + x].r, px[static_cast<size_t>(y) * 320 + x].g,
                  px[static_cast<size_t>(y) * 320 + x].b})
                rgb.push_back(c);
    const std::string file = ::testing::TempDir() + "team_kits.png";
    if (stbi_write_png(file.c_str(), 320, 240, 3, rgb.data(), 320 * 3))
        std::printf("picture: %s\n", file.c_str());

    // On each back: the lettering's light ring on the shoulders, and below it, away from the
    // letters, the shirt in its side's hue (the kit still showing where a jersey is laid over).
    auto count = [&](Vector3 world, int halfW, int halfH, auto test) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        int n = 0;
        for (int y = static_cast<int>(s.y) - halfH; y <= static_cast<int>(s.y) + halfH; ++y)
            for (int x = static_cast<int>(s.x) - halfW; x <= static_cast<int>(s.x) + halfW; ++x)
                n += test(px[static_cast<size_t>(std::clamp(y, 0, 239)) * 320 +
                             static_cast<size_t>(std::clamp(x, 0, 319))]);
        return n;
    };
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "batting side" : "fielding side");
        const bool greenSide = i == 0;
        auto shirt = [&](Color32 p) {
            return greenSide ? p.g > p.r + 20 && p.g > p.b + 10 : p.b > p.r + 30 && p.b > p.g + 20;
        };
        auto light = [](Color32 p) { return p.r > 170 && p.g > 170 && p.b > 170; };
        EXPECT_GT(count(backs[i], 14, 10, light), 15);
        EXPECT_EQ(count(backs[i] + Vector3{0, -0.17f, 0.01f}, 4, 2, shirt), 45);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    GameState::teams.clear();
}

// The match scene as an innings starts, PAK bowling to IND: the fielders in the green kit, the
// batsmen in the blue one, and the keeper's back (from behind him) showing his jersey. The
// picture is written to the test's temporary folder to be looked at.
TEST_F(GlRendererTest, TheMatchSceneDressesBothSidesWithJerseyBacks) {
    DeliveryHarness ball(DeliverySetUp{.seed = 5});  // the user's side (team 0) bowls
    const char* abbr[] = {"PAK", "IND"};
    const char* colours[] = {"0B6E3A", "1F4FA3"};
    for (int t = 0; t < 2; ++t) {
        TeamRecord& team = GameState::teams[static_cast<size_t>(t)];
        team.abbr = abbr[t];
        team.color = colours[t];
        for (size_t i = 0; i < team.players.size(); ++i) {
            team.players[i].shortName = t == 0 ? "Kabbari" : "Kulote";
            team.players[i].jersey = std::to_string(10 + i);
        }
        team.players[5].isKeeper = true;
        // As the scene makes them for the teams it finds loaded.
        auto kit = PlayerBuilder::MakeKitTexture(TeamPictures::KitFor(TeamColour::Of(team)));
        kit->name = abbr[t];
        KitContainer::Instance()->kits.push_back(kit);
    }
    GameEngine* e = ball.engine;
    e->NewInnings();
    e->UpdateBowlingSideJersey();
    e->UpdateBowlerHair();
    ball.Bowl();
    ball.Frames(1);

    Camera* cam = e->scene.mainCamera.get();
    cam->transform->SetPosition({0.6f, 1.7f, 27});
    cam->transform->LookAt(Vector3{0.2f, 1.1f, 12});
    cam->fieldOfView = 18;
    auto rt = std::make_shared<RenderTexture>(640, 360);
    cam->targetTexture = rt;
    cam->Render();
    const auto px = All(rt);
    std::vector<unsigned char> rgb;
    for (int y = 359; y >= 0; --y)
        for (int x = 0; x < 640; ++x) {
            const Color32 p = px[static_cast<size_t>(y) * 640 + x];
            rgb.insert(rgb.end(), {p.r, p.g, p.b});
        }
    const std::string file = ::testing::TempDir() + "match_kits.png";
    if (stbi_write_png(file.c_str(), 640, 360, 3, rgb.data(), 640 * 3))
        std::printf("picture: %s\n", file.c_str());

    auto count = [&](Vector3 world, int half, auto test) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        int n = 0;
        for (int y = static_cast<int>(s.y) - half; y <= static_cast<int>(s.y) + half; ++y)
            for (int x = static_cast<int>(s.x) - half; x <= static_cast<int>(s.x) + half; ++x)
                n += test(px[static_cast<size_t>(std::clamp(y, 0, 359)) * 640 +
                             static_cast<size_t>(std::clamp(x, 0, 639))]);
        return n;
    };
    auto green = [](Color32 p) { return p.g > p.r + 20 && p.g > p.b + 10; };
    auto blue = [](Color32 p) { return p.b > p.r + 30 && p.b > p.g + 20; };
    // The back is turned from the sun: the white ring shows as a neutral grey there.
    auto grey = [](Color32 p) {
        const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
        return hi > 45 && hi - lo < 18;
    };
    const Vector3 keeperBack =
        e->scene.wicketKeeper->transform->FindDeep("chest")->position() + Vector3{0, 0.11f, 0.13f};
    EXPECT_GT(count(keeperBack, 8, grey), 15);  // the number's ring
    EXPECT_GT(count(keeperBack + Vector3{0, -0.19f, 0}, 2, green), 20);
    const Vector3 batsman = e->scene.batsman->transform->FindDeep("chest")->position();
    EXPECT_GT(count(batsman, 2, blue), 15);
    cam->targetTexture = nullptr;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
