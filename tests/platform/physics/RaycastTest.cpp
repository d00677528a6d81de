// Ray and sphere casts against each collider shape (scaled, rotated, mirrored), layer masks and
// the ignored layer pair, what is skipped (inactive, disabled, behind, too far, already inside)
// and the derived velocity of kinematic bodies.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/RuntimeTest.h"

namespace {

// Place puts its objects on this layer. The other constant is not given to any object here; it
// serves only as the layer a query is cast from.
constexpr int kTargetLayer = 8;
constexpr int kBallLayer = 11;

// The position is local, so a scaled or mirrored parent changes where the object ends up in the
// world. A caller wanting another layer sets it afterwards, as this function overwrites it.
GameObject* Place(const char* name, Vector3 at, Transform* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform->localPosition = at;
    g->layer = kTargetLayer;
    return g;
}

// A default box has side 1, so its near face is at z = 5 - 0.5 = 4.5. That is where the distance
// 4.5 in many of these tests comes from.
void BoxAhead() {
    Place("box", {0, 0, 5})->AddComponent<BoxCollider>();
}
void SphereAhead() {
    Place("sphere", {0, 0, 5})->AddComponent<SphereCollider>();
}
// The long axis covers y from -1 to 1, so a ray falling from y = 5 meets the tip after 4, while
// one along z meets the side at 5 - 0.5 = 4.5.
void UprightCapsule() {
    Place("capsule", {0, 0, 5})->AddComponent<CapsuleCollider>();  // y, radius 0.5, height 2
}
void CapsuleAlongX() {
    auto* c = Place("capsule", {0, 0, 5})->AddComponent<CapsuleCollider>();
    // Direction 0 lays the long axis along x. The ends are then at x = -1 and 1, and a ray coming
    // from x = 5 travels 4.
    c->direction = 0;
}
// Stretched 2 along its x, then turned so that x runs along world z.
void TurnedLongBox() {
    GameObject* g = Place("box", {0, 0, 5});
    g->transform->localScale = {2, 1, 1};
    // Scale acts before rotation: the half length along local x becomes 1 and is then turned onto
    // world z, which puts the near face at 5 - 1 = 4. In the other order it would stay at 4.5.
    g->transform->localRotation = Quaternion::Euler(0, 90, 0);
    g->AddComponent<BoxCollider>();
}
// A left-handed rig: the root mirrored in x, the collider offset to the rig's right.
void MirroredBox() {
    GameObject* root = GameObject::Create("rig");
    root->transform->localScale = {-1, 1, 1};
    // The local x of 1 becomes -1 in the world. Two table rows share this scene: the ray at x = -1
    // must hit and the one at x = 1 must miss.
    Place("pad", {1, 0, 5}, root->transform)->AddComponent<BoxCollider>();
}
// A thin capsule turned 45 degrees inside a mirrored rig: the mirror also flips the turn.
void MirroredTurnedCapsule() {
    GameObject* root = GameObject::Create("rig");
    root->transform->localScale = {-1, 1, 1};
    GameObject* bat = Place("bat", {0, 0, 5}, root->transform);
    // Mirrored, the capsule's axis runs along x = z - 5, so at x = -0.5 it lies at z = 4.5. The
    // slanted side is met 0.1 * sqrt(2) earlier, at about 4.359, with a normal halfway between +x
    // and -z. If the mirror did not flip the turn, the axis would be at z = 5.5 there and the x of
    // the normal would change sign.
    bat->transform->localRotation = Quaternion::Euler(0, 45, 0);
    auto* c = bat->AddComponent<CapsuleCollider>();
    c->direction = 0;
    c->radius = 0.1f;
    c->height = 2;
}
void BoxBehind() {
    // The line through the origin does cross this box, but only at negative distances, which a ray
    // must not report.
    Place("box", {0, 0, -5})->AddComponent<BoxCollider>();
}
void BoxOnIgnoreRaycast() {
    GameObject* g = Place("box", {0, 0, 5});
    // This replaces the layer Place has set, so only the mask decides between the two rows that
    // use the scene.
    g->layer = 2;
    g->AddComponent<BoxCollider>();
}

// One row of the table is one scene and one ray. The scene is a function rather than an object
// because the table is built before any test has its runtime; the test calls it once that is set
// up. Distance and normal are read only for rows that hit.
struct RayCase {
    const char* name;
    void (*build)();
    Vector3 origin, direction;
    float maxDistance;
    int layerMask;  // 0: the default mask
    int casterLayer;
    bool hits;
    float distance;
    Vector3 normal;
};

// Masks hold one bit per layer, so layer 8 gives 1 << 8 = 256. Passing the bare layer number as a
// mask would select other layers.
const int kTargetMask = 1 << kTargetLayer;
const Vector3 kFwd{0, 0, 1};
const Vector3 kBack{0, 0, -1};
constexpr float kInf = Physics::Infinity;
constexpr int kNone = Physics::NoCaster;

// clang-format off
const RayCase kRayCases[] = {
    // name                                   build                  origin          direction   reach mask         caster     hits  distance                        normal
    {"box face",                              BoxAhead,              {},             kFwd,       kInf, 0,           kNone,     true, 4.5f,                           kBack},
    {"sphere",                                SphereAhead,           {},             kFwd,       kInf, 0,           kNone,     true, 4.5f,                           kBack},
    {"capsule tip from above",                UprightCapsule,        {0, 5, 5},      {0, -1, 0}, kInf, 0,           kNone,     true, 4.0f,                           {0, 1, 0}},
    {"capsule side",                          UprightCapsule,        {0, 0.3f, 0},   kFwd,       kInf, 0,           kNone,     true, 4.5f,                           kBack},
    {"capsule along x, end cap",              CapsuleAlongX,         {5, 0, 5},      {-1, 0, 0}, kInf, 0,           kNone,     true, 4.0f,                           {1, 0, 0}},
    {"scaled box turned along z",             TurnedLongBox,         {},             kFwd,       kInf, 0,           kNone,     true, 4.0f,                           kBack},
    {"mirrored rig: pad on the left",         MirroredBox,           {-1, 0, 0},     kFwd,       kInf, 0,           kNone,     true, 4.5f,                           kBack},
    {"mirrored rig: nothing on the right",    MirroredBox,           {1, 0, 0},      kFwd,       kInf, 0,           kNone,     false, 0,                             {}},
    {"mirrored rig: turned capsule",          MirroredTurnedCapsule, {-0.5f, 0, 0},  kFwd,       kInf, 0,           kNone,     true, 4.5f - 0.1f * std::sqrt(2.0f), {0.7071f, 0, -0.7071f}},
    {"collider behind the origin",            BoxBehind,             {},             kFwd,       kInf, 0,           kNone,     false, 0,                             {}},
    {"too far",                               BoxAhead,              {},             kFwd,       4.4f, 0,           kNone,     false, 0,                             {}},
    {"just within reach",                     BoxAhead,              {},             kFwd,       4.5f, 0,           kNone,     true, 4.5f,                           kBack},
    {"mask without its layer",                BoxAhead,              {},             kFwd,       kInf, 1 << 9,      kNone,     false, 0,                             {}},
    {"mask with its layer",                   BoxAhead,              {},             kFwd,       kInf, kTargetMask, kNone,     true, 4.5f,                           kBack},
    {"caster layer ignores it",               BoxAhead,              {},             kFwd,       kInf, kTargetMask, kBallLayer, false, 0,                            {}},
    {"other caster layer",                    BoxAhead,              {},             kFwd,       kInf, kTargetMask, 9,         true, 4.5f,                           kBack},
    {"Ignore Raycast layer, default mask",    BoxOnIgnoreRaycast,    {},             kFwd,       kInf, 0,           kNone,     false, 0,                             {}},
    {"Ignore Raycast layer, all layers",      BoxOnIgnoreRaycast,    {},             kFwd,       kInf, Physics::AllLayers, kNone, true, 4.5f,                        kBack},
};
// clang-format on

class PhysicsTest : public RuntimeTest {};

// The fixture comes from PhysicsTest and the table row from gtest's parameter interface, which is
// why this type needs two bases.
class RayCases : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayCases, HitOrMissAsTheTableSays) {
    const RayCase& c = GetParam();
    c.build();
    // The pair is ignored in every row, but it matters only where the caster layer is 11. Rows
    // with caster 9 or with no caster show that it leaves other rays alone.
    Physics::IgnoreLayerCollision(kBallLayer, kTargetLayer);
    RaycastHit hit;
    // Zero in the table means the default mask, so a row cannot ask for a mask that is really
    // empty.
    int mask = c.layerMask ? c.layerMask : Physics::DefaultRaycastLayers;
    bool got = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, mask, c.casterLayer);
    ASSERT_EQ(got, c.hits) << c.name;
    // Each scene holds a single collider, so the two queries must agree: one entry for a hit, none
    // for a miss.
    EXPECT_EQ(Physics::RaycastAll(c.origin, c.direction, c.maxDistance, mask, c.casterLayer).size(),
              c.hits ? 1u : 0u)
        << c.name;
    if (!c.hits) return;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
    // The table gives no hit point; it follows from the distance along the unit direction. From
    // (0, 5, 5) going down 4 it is (0, 1, 5).
    Vector3 expectPoint = c.origin + c.direction.normalized() * c.distance;
    EXPECT_NEAR(Vector3::Distance(hit.point, expectPoint), 0, 1e-4f) << c.name;
    // The tolerance is wider than for the distance because the slanted normal is written rounded,
    // as 0.7071.
    EXPECT_NEAR(Vector3::Distance(hit.normal, c.normal), 0, 1e-3f) << c.name;
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.gameObject, hit.collider->gameObject);
    EXPECT_EQ(hit.transform, hit.collider->transform);
}

// gtest accepts only letters, digits and underscores in these names and needs each to be unique.
// "box face" becomes "box_face"; two rows differing only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Shapes, RayCases, ::testing::ValuesIn(kRayCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// No frame runs between the steps, so each change has to reach the very next query. "far" stands
// behind "near" and is what the ray finds whenever "near" is skipped.
TEST_F(PhysicsTest, InactiveObjectsAndDisabledCollidersAreNotHit) {
    GameObject* parent = GameObject::Create("fielders");
    GameObject* near = Place("near", {0, 0, 3}, parent->transform);
    auto* nearBox = near->AddComponent<BoxCollider>();
    Place("far", {0, 0, 8})->AddComponent<SphereCollider>();
    RaycastHit hit;

    ASSERT_TRUE(Physics::Raycast({}, kFwd, hit));
    EXPECT_EQ(hit.gameObject, near);

    // Only the parent is switched off. The child's own flag is untouched, so the query has to
    // respect the state of the ancestors.
    parent->SetActive(false);
    ASSERT_TRUE(Physics::Raycast({}, kFwd, hit));
    EXPECT_EQ(hit.gameObject->name, "far");

    parent->SetActive(true);
    // Here the object stays active and just its collider is off, which is a separate reason to
    // skip it.
    nearBox->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({}, kFwd, hit));
    EXPECT_EQ(hit.gameObject->name, "far");

    nearBox->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast({}, kFwd, hit));
    EXPECT_EQ(hit.gameObject, near);

    // A destroyed object must drop out of queries at once, without waiting for a frame to finish
    // the destruction.
    Object::Destroy(near);
    ASSERT_TRUE(Physics::Raycast({}, kFwd, hit));
    EXPECT_EQ(hit.gameObject->name, "far");
}

TEST_F(PhysicsTest, NearestFirstAndRaycastAllSortedByDistance) {
    // Made far to near, so registration order is not distance order.
    Place("far", {0, 0, 9})->AddComponent<SphereCollider>();
    Place("middle", {0, 0, 6})->AddComponent<CapsuleCollider>();
    Place("near", {0, 0, 3})->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({}, kFwd, hit));
    EXPECT_EQ(hit.gameObject->name, "near");
    auto all = Physics::RaycastAll({}, kFwd);
    // The surfaces lie at 2.5, 5.5 and 8.5, the reverse of the order in which the objects were
    // made.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject->name, "near");
    EXPECT_EQ(all[1].gameObject->name, "middle");
    EXPECT_EQ(all[2].gameObject->name, "far");
    EXPECT_LT(all[0].distance, all[1].distance);
}

TEST_F(PhysicsTest, ARayStartingInsideAColliderPassesOutOfIt) {
    // This box spans -1 to 1 around the ray's origin. It must be reported neither at distance 0
    // nor at its far wall at 1, so the first hit is the box ahead.
    Place("around", {0, 0, 0})->AddComponent<BoxCollider>()->size = {2, 2, 2};
    Place("ahead", {0, 0, 5})->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({}, kFwd, hit));
    EXPECT_EQ(hit.gameObject->name, "ahead");
}

TEST_F(PhysicsTest, BadRaysHitNothing) {
    // A box stands in the way of a good ray, so the misses below come from the bad argument and
    // not from an empty scene.
    BoxAhead();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({}, Vector3::zero(), hit));
    EXPECT_FALSE(Physics::Raycast({}, {NAN, 0, 1}, hit));
    EXPECT_FALSE(Physics::Raycast({}, kFwd, hit, -1.0f));
    EXPECT_FALSE(Physics::SphereCast({}, -0.5f, kFwd, hit));
    // A direction of any length counts as its unit direction.
    ASSERT_TRUE(Physics::Raycast({}, {0, 0, 20}, hit));
    // The distance is in world units and not in multiples of the vector passed in: 4.5, not 4.5 /
    // 20 = 0.225.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
}

// A NaN or infinite number in a query or in a collider (a broken transform, a bad size) must
// not turn into a hit at distance 0 or an overlap with everything.
TEST_F(PhysicsTest, NonFiniteQueriesAndCollidersMeetNothing) {
    // The one sound collider is behind all the broken ones at z = 5, so a broken one wrongly hit
    // would come first and hide it. Its surface is at 10 - 0.5 = 9.5.
    Place("good", {0, 0, 10})->AddComponent<SphereCollider>();
    auto bad = [](const char* name) { return Place(name, {0, 0, 5}); };
    bad("nan radius")->AddComponent<SphereCollider>()->radius = NAN;
    bad("nan size")->AddComponent<BoxCollider>()->size = {1, NAN, 1};
    bad("inf capsule")->AddComponent<CapsuleCollider>()->radius = INFINITY;
    GameObject* lost = bad("nan position");
    lost->transform->localPosition = {NAN, 0, 5};
    lost->AddComponent<BoxCollider>();
    GameObject* blown = bad("inf scale");
    blown->transform->localScale = {1, INFINITY, 1};
    blown->AddComponent<SphereCollider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({}, kFwd, hit));
    EXPECT_EQ(hit.gameObject->name, "good");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_EQ(Physics::RaycastAll({}, kFwd).size(), 1u);
    ASSERT_TRUE(Physics::SphereCast({}, 0.1f, kFwd, hit));
    EXPECT_EQ(hit.gameObject->name, "good");
    // Nothing is near z = 100. A NaN distance makes every comparison false, so a test written as
    // "skip if farther than" would list the broken colliders here.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 100}, 1).empty());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, 0.1f).size(), 1u);

    for (Vector3 origin : {Vector3{NAN, 0, 0}, Vector3{0, 0, -INFINITY}}) {
        EXPECT_FALSE(Physics::Raycast(origin, kFwd, hit));
        EXPECT_TRUE(Physics::RaycastAll(origin, kFwd).empty());
        EXPECT_FALSE(Physics::SphereCast(origin, 0.1f, kFwd, hit));
        EXPECT_TRUE(Physics::OverlapSphere(origin, 1).empty());
    }
    EXPECT_FALSE(Physics::Raycast({}, kFwd, hit, NAN));
    EXPECT_FALSE(Physics::SphereCast({}, NAN, kFwd, hit));
    // The centre is inside the good sphere, so only the NaN radius can make this empty.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 10}, NAN).empty());
}

// Sizes below zero count as their magnitude; a capsule shorter than its diameter is a ball.
TEST_F(PhysicsTest, DegenerateCollidersKeepASensibleShape) {
    auto* squat = Place("squat", {0, 0, 5})->AddComponent<CapsuleCollider>();
    // A height of 0.2 is less than the diameter of 1, so the shape is a ball of radius 0.5: from y
    // = 5 the ray travels 4.5, not the 4.9 that half the height would give.
    squat->height = 0.2f;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 5}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    squat->radius = -0.5f;
    ASSERT_TRUE(Physics::Raycast({}, kFwd, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    squat->direction = 7;  // out of range: the nearest axis (z)
    // The radius is still -0.5 and counts as 0.5. With the long axis on z, half of the height 4
    // puts the near tip at 5 - 2 = 3.
    squat->height = 4;
    ASSERT_TRUE(Physics::Raycast({}, kFwd, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    Object::Destroy(squat->gameObject);
    Frames(1);

    GameObject* flat = Place("flat", {0, 0, 5});
    flat->transform->localScale = {1, 0, 1};
    // The zero scale leaves a plate without thickness in the plane y = 0, and the size -2 counts
    // as 2, so its front edge is at 5 - 1 = 4. A ray within the plane hits that edge; one 0.1
    // above it passes.
    flat->AddComponent<BoxCollider>()->size = {-2, 1, -2};
    ASSERT_TRUE(Physics::Raycast({0.5f, 0, 0}, kFwd, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({0, 0.1f, 0}, kFwd, hit));
}

TEST_F(PhysicsTest, SphereCastTouchesFacesAndEdges) {
    BoxAhead();
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({}, 0.5f, kFwd, hit));
    // The distance is how far the sphere's centre travels, 4.5 - 0.5 = 4, while the hit point lies
    // on the box at 4.5.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(hit.point, {0, 0, 4.5f}), 0, 1e-4f);

    // Passing beside the box: only the rounded edge is met, later than the face would be.
    ASSERT_TRUE(Physics::SphereCast({0.8f, 0, 0}, 0.5f, kFwd, hit));
    // The centre passes 0.3 beside the edge at x = 0.5. It touches when it is sqrt(0.25 - 0.09) =
    // 0.4 short of the face, so at 4.1, and the normal from edge to centre is (0.3, 0, -0.4) /
    // 0.5.
    EXPECT_NEAR(hit.distance, 4.1f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(hit.point, {0.5f, 0, 4.5f}), 0, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(hit.normal, {0.6f, 0, -0.8f}), 0, 1e-4f);

    // Now the gap to the edge is 1.01 - 0.5 = 0.51, just over the radius. The plain ray below
    // misses at 0.8 too, so the earlier hit was due to the radius alone.
    EXPECT_FALSE(Physics::SphereCast({1.01f, 0, 0}, 0.5f, kFwd, hit));
    EXPECT_FALSE(Physics::Raycast({0.8f, 0, 0}, kFwd, hit));
}

TEST_F(PhysicsTest, OverlapSphereFindsWhatItTouchesOnTheMaskedLayers) {
    Place("box", {0, 0, 2})->AddComponent<BoxCollider>();          // face at 1.5
    Place("capsule", {3, 0, 0})->AddComponent<CapsuleCollider>();  // side at 2.5
    GameObject* ball = Place("ball", {0, 0, -1.2f});               // surface at 0.7
    ball->layer = 9;
    ball->AddComponent<SphereCollider>();

    auto names = [](const std::vector<Collider*>& cs) {
        std::string out;
        for (Collider* c : cs)
            out += c->gameObject->name + " ";
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({}, 1.0f)), "ball ");
    // The box comes first although the ball is nearer (1.5 against 0.7), so the expected order is
    // that of creation and not of distance.
    EXPECT_EQ(names(Physics::OverlapSphere({}, 1.6f)), "box ball ");
    EXPECT_EQ(names(Physics::OverlapSphere({}, 1.6f, kTargetMask)), "box ");
    // The mask now admits every layer; the ball on layer 9 is left out only because the caster's
    // layer ignores it.
    Physics::IgnoreLayerCollision(kBallLayer, 9);
    EXPECT_EQ(names(Physics::OverlapSphere({}, 1.6f, Physics::AllLayers, kBallLayer)), "box ");
}

TEST_F(PhysicsTest, IgnoredLayerPairsWorkBothWaysAndCanBeSwitchedBack) {
    Physics::IgnoreLayerCollision(kBallLayer, kTargetLayer);
    // The pair was set as (11, 8) and is read as (8, 11); below it is also switched back in the
    // swapped order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kTargetLayer, kBallLayer));
    BoxAhead();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({}, kFwd, hit, kInf, Physics::AllLayers, kBallLayer));
    Physics::IgnoreLayerCollision(kTargetLayer, kBallLayer, false);
    EXPECT_TRUE(Physics::Raycast({}, kFwd, hit, kInf, Physics::AllLayers, kBallLayer));
    LogCapture log;
    Physics::IgnoreLayerCollision(40, 1);  // out of range: logged, no effect
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(40, 1));
    EXPECT_EQ(log.Count("0..31"), 1);
}

TEST_F(PhysicsTest, LayersByName) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    LayerMask::SetLayerName(8, "Ball");
    LayerMask::SetLayerName(31, "Stumps");
    EXPECT_EQ(LayerMask::NameToLayer("Ball"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "Ball");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // An unknown name adds no bit and does not spoil the others: 1 + 256 = 257.
    EXPECT_EQ(LayerMask::GetMask("Default", "Ball", std::string("nope")), (1 << 0) | (1 << 8));
    // Layer 31 is the sign bit of an int, so this mask is negative. Code that tests a mask must
    // compare with zero and not ask whether it is greater.
    EXPECT_EQ(LayerMask::GetMask("Stumps"), static_cast<int>(1u << 31));
    EXPECT_EQ(LayerMask::GetMask(), 0);
    LogCapture log;
    LayerMask::SetLayerName(0, "Renamed");  // built in: refused
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(log.Count("built in"), 1);
}

TEST_F(PhysicsTest, KinematicBodyVelocityComesFromItsMotion) {
    GameObject* ball = GameObject::Create("ball");
    auto* body = ball->AddComponent<Rigidbody>();
    EXPECT_TRUE(body->isKinematic);
    Frames(1);
    // A single frame gives no motion to measure, so the velocity starts at zero.
    EXPECT_EQ(body->velocity(), Vector3::zero());

    for (int i = 0; i < 3; ++i) {
        ball->transform->localPosition += Vector3{0.1f, 0, -0.05f};
        Frames(1);
    }
    // Velocity is the move divided by the frame's time. The test frames last 1/60 s, so 0.1 and
    // -0.05 per frame give 6 and -3 per second.
    EXPECT_NEAR(body->velocity().x, 6.0f, 1e-3f);
    EXPECT_NEAR(body->velocity().z, -3.0f, 1e-3f);

    // Paused: no time passes, the last velocity holds and a move meanwhile is no speed.
    Time::timeScale = 0;
    ball->transform->localPosition += Vector3{5, 0, 0};
    Frames(2);
    EXPECT_NEAR(body->velocity().x, 6.0f, 1e-3f);
    Time::timeScale = 1;
    // The move of 5 made during the pause has to be absorbed; measured against this one frame it
    // would read as 5 * 60 = 300.
    Frames(1);
    EXPECT_EQ(body->velocity(), Vector3::zero());

    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
}

}  // namespace
