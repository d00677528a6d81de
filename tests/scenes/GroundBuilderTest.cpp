// The ground and the figures carry the names, places and colliders the match engine finds
// them by; broken layout data falls back to the default ground.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "scenes/GroundBuilder.h"
#include "scenes/GroundLayout.h"
#include "scenes/PlayerBuilder.h"
#include "support/RuntimeTest.h"

namespace {

class GroundBuilderTest : public RuntimeTest {};

TEST_F(GroundBuilderTest, MatchGeometryAndNamedColliders) {
    GroundLayout g = GroundLayout::Load();
    auto r = GroundBuilder::Build(g);
    ASSERT_NE(r.stump1, nullptr);
    EXPECT_EQ(r.stump1->name, "stump1");
    EXPECT_NEAR(r.stump1->transform->position().z, 10.06f, 1e-4);
    EXPECT_NEAR(r.stump2->transform->position().z, -10.06f, 1e-4);
    EXPECT_NEAR(r.stump1->transform->position().z - r.stump2->transform->position().z, 20.12f,
                1e-3);
    EXPECT_EQ(r.groundCenterPoint->transform->position(), Vector3::zero());
    // Three stumps 0.2286 m across their outer edges, 0.711 m high, with two bails.
    Transform* off = r.stump1->transform->Find("off");
    Transform* leg = r.stump1->transform->Find("leg");
    ASSERT_TRUE(off && leg && r.stump1->transform->Find("middle"));
    EXPECT_NEAR(leg->position().x - off->position().x + 2 * 0.019f, 0.2286f, 1e-4);
    ASSERT_NE(r.stump1->transform->Find("bails/left"), nullptr);
    ASSERT_NE(r.stump1->transform->Find("bails/right"), nullptr);
    EXPECT_NEAR(r.stump1->transform->Find("bails")->position().y, 0.711f + 0.012f, 1e-4);
    for (const char* name : {"Stump1Collider", "Stump2Collider"}) {
        GameObject* c = GameObject::Find(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_NE(c->GetComponent<BoxCollider>(), nullptr);
    }
    // Every board is an "AdBoard" with a collider under "Ad Boards", at the board radius.
    ASSERT_EQ(r.adBoards->name, "Ad Boards");
    ASSERT_GT(r.adBoards->transform->childCount(), 40);
    for (int i = 0; i < r.adBoards->transform->childCount(); ++i) {
        GameObject* b = r.adBoards->transform->GetChild(i)->gameObject;
        EXPECT_EQ(b->name, "AdBoard");
        EXPECT_NE(b->GetComponent<BoxCollider>(), nullptr);
        Vector3 p = b->transform->position();
        EXPECT_NEAR(std::hypot(p.x, p.z), g.adBoardRadius, 1e-2);
    }
    // The big screen keeps its home scale and has a swappable texture.
    EXPECT_EQ(r.digitalScreen->name, "digitalScreen");
    EXPECT_EQ(r.digitalScreen->transform->localScale, (Vector3{23.3f, 12.68f, 0.2f}));
    ASSERT_NE(r.digitalScreenRenderer->material(), nullptr);
    auto other = std::make_shared<Texture2D>(4, 4);
    r.digitalScreenRenderer->material()->SetMainTexture(other);
    EXPECT_EQ(r.digitalScreenRenderer->material()->mainTexture(), other);
    // The broadcast camera is the main camera, behind the bowler looking down the pitch.
    EXPECT_EQ(Camera::main(), r.mainCamera);
    EXPECT_LT(r.mainCamera->transform->position().z, -30);
    EXPECT_GT(r.mainCamera->transform->forward().z, 0.9f);
    Vector3 s = r.mainCamera->WorldToViewportPoint(r.stump1->transform->position());
    EXPECT_NEAR(s.x, 0.5f, 0.05f);
    EXPECT_GT(s.z, 0);
}

TEST_F(GroundBuilderTest, BrokenLayoutGivesTheDefaultGround) {
    LogCapture log;
    GroundLayout g = GroundLayout::Parse("{ not json");
    EXPECT_TRUE(log.Contains("not a JSON object"));
    EXPECT_EQ(g.boundaryRadius, 90);
    EXPECT_FALSE(g.stands.empty());
    // Wrong types and bad colours are skipped field by field.
    GroundLayout h = GroundLayout::Parse(
        R"({"boundaryRadius": "far", "adBoardRadius": 95, "grassColor": "#zzz",
            "mainCamera": {"position": [1, 2]}, "stands": [{"startHeading": 50, "endHeading": 10}]})");
    EXPECT_EQ(h.boundaryRadius, 90);
    EXPECT_EQ(h.adBoardRadius, 95);
    EXPECT_EQ(h.grassColor, GroundLayout{}.grassColor);
    EXPECT_EQ(h.mainCamera.position, GroundLayout{}.mainCamera.position);
    EXPECT_EQ(h.stands.size(), GroundLayout::DefaultStands().size());
}

// Layout numbers that would make the ground endless (a stand of many turns, boards around a
// huge circle) give a bounded ground: such a stand is left out, counts are capped.
TEST_F(GroundBuilderTest, LayoutNumbersThatWouldBlowUpTheGroundAreBounded) {
    LogCapture log;
    GroundLayout g = GroundLayout::Parse(
        R"({"adBoardRadius": 1e39, "stands": [{"startHeading": 0, "endHeading": 1e9},
                                              {"startHeading": -1e30, "endHeading": 1e30}]})");
    EXPECT_EQ(g.adBoardRadius, GroundLayout{}.adBoardRadius);
    EXPECT_EQ(g.stands.size(), GroundLayout::DefaultStands().size());
    EXPECT_EQ(g.stands[0].endHeading, GroundLayout::DefaultStands()[0].endHeading);
    EXPECT_EQ(log.Count("is left out"), 2);

    g.adBoardRadius = 1e30f;
    g.stands = {{0, 1e30f, 2, Color::white()}};
    auto r = GroundBuilder::Build(g);
    EXPECT_GE(r.adBoards->transform->childCount(), 8);
    EXPECT_LE(r.adBoards->transform->childCount(), 512);
    Transform* roof = r.root->transform->Find("Stands/Stand/Roof");
    ASSERT_NE(roof, nullptr);
    EXPECT_LE(roof->gameObject->GetComponent<MeshFilter>()->mesh->vertexCount(), 60 * 2 * 24);
}

// A layout made in code may leave its lists empty: no stands, towers or board colours.
TEST_F(GroundBuilderTest, EmptyListsGiveAGroundWithoutThem) {
    GroundLayout g;
    g.adBoardColors.clear();
    g.floodlightHeadings.clear();
    g.stands.clear();
    auto r = GroundBuilder::Build(g);
    EXPECT_GE(r.adBoards->transform->childCount(), 8);
    EXPECT_EQ(r.root->transform->Find("Stands")->childCount(), 0);
}

TEST_F(GroundBuilderTest, FiguresFollowTheRig) {
    PlayerKit kit;
    GameObject* bat = PlayerBuilder::Build("Batsman", PlayerRole::Batsman, kit);
    const char* paths[] = {
        "pelvis/spine/chest/neck/head", "pelvis/spine/chest/upperArm_R/lowerArm_R/hand_R/bat",
        "pelvis/spine/chest/upperArm_L/lowerArm_L/hand_L", "pelvis/upperLeg_L/lowerLeg_L/foot_L",
        "pelvis/upperLeg_R/lowerLeg_R/foot_R"};
    for (const char* p : paths)
        EXPECT_NE(bat->transform->Find(p), nullptr) << p;
    Transform* head = bat->transform->Find("pelvis/spine/chest/neck/head");
    EXPECT_NEAR(head->position().y, 0.95f + 0.12f + 0.18f + 0.22f + 0.08f, 1e-4);
    EXPECT_EQ(bat->transform->Find("pelvis/upperLeg_L")->localPosition,
              (Vector3{-0.1f, -0.05f, 0}));
    for (const char* name : {"BatCollider", "BatCollider2", "LeftLowerLeg", "RightLowerLeg",
                             "LeftUpperLeg", "RightUpperLeg"}) {
        GameObject* c = GameObject::Find(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_NE(c->GetComponent<BoxCollider>(), nullptr) << name;
    }
    // Material slots by role, every one dressed with the kit.
    struct Row {
        PlayerRole role;
        size_t slots;
    };
    for (Row row :
         {Row{PlayerRole::Batsman, 2}, Row{PlayerRole::Bowler, 3}, Row{PlayerRole::Keeper, 2},
          Row{PlayerRole::Fielder, 1}, Row{PlayerRole::Umpire, 1}}) {
        GameObject* p = PlayerBuilder::Build("P", row.role, kit);
        auto* skin = p->GetComponent<SkinnedMeshRenderer>();
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->materials.size(), row.slots);
        for (auto& m : skin->materials)
            EXPECT_NE(m->GetTexture("_BaseMap"), nullptr);
        EXPECT_GT(skin->parts().size(), 15u);
        EXPECT_EQ(
            p->transform->Find("pelvis/spine/chest/upperArm_R/lowerArm_R/hand_R/bat") != nullptr,
            row.role == PlayerRole::Batsman);
    }
    // The kit texture holds the kit's colours where the parts look.
    auto tex = PlayerBuilder::MakeKitTexture(kit);
    Vector2 uv = PlayerBuilder::CellUv(PlayerBuilder::Shirt);
    EXPECT_EQ(Color32::From(tex->GetPixelBilinear(uv.x, uv.y)), Color32::From(kit.shirt));
}

TEST_F(GroundBuilderTest, LeftHandedIsTheMirroredModel) {
    GameObject* p = PlayerBuilder::Build("Batsman", PlayerRole::Batsman, PlayerKit{});
    PlayerBuilder::SetLeftHanded(p, true);
    EXPECT_EQ(p->transform->localScale.x, -1);
    for (auto& m : p->GetComponent<SkinnedMeshRenderer>()->materials)
        EXPECT_EQ(m->GetFloat("_MirrorX"), 1);
    // The right hand now holds the bat on the figure's left side of the world.
    EXPECT_LT(p->transform->Find("pelvis/spine/chest/upperArm_R")->position().x, 0);
    PlayerBuilder::SetLeftHanded(p, false);
    EXPECT_EQ(p->transform->localScale.x, 1);
    EXPECT_EQ(p->GetComponent<SkinnedMeshRenderer>()->material()->GetFloat("_MirrorX"), 0);
}

TEST_F(GroundBuilderTest, BallIsSevenCentimetresAcross) {
    GameObject* ball = PlayerBuilder::BuildBall("Ball", false);
    auto* c = ball->GetComponent<SphereCollider>();
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->radius * 2, 0.072f, 1e-5);
    Color red = ball->GetComponent<MeshRenderer>()->material()->color();
    EXPECT_GT(red.r, red.g * 4);
}

}  // namespace
