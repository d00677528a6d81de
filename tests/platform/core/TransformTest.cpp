// Transforms: searching below one by name, checked references to them, and the per-axis
// setters under a moved, turned and scaled parent.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "support/RuntimeTest.h"

namespace {

class TransformTest : public RuntimeTest {
protected:
    static Transform* Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform;
    }
};

TEST_F(TransformTest, FindDeepGoesDownEachChildBeforeTheNextAndCountsInactiveOnes) {
    // target (root) > a > a1 "target" > "target"
    //               > b "target"
    //               > c > "only"
    Transform* root = Make("target");
    Transform* a = Make("a", root);
    Transform* a1 = Make("target", a);
    Transform* a1child = Make("target", a1);
    Transform* b = Make("target", root);
    Transform* c = Make("c", root);
    Transform* only = Make("only", c);
    a->gameObject->SetActive(false);
    EXPECT_EQ(root->FindDeep("target"), a1);     // below the first child before the second child
    EXPECT_EQ(a->FindDeep("target"), a1);        // a child before what is below it
    EXPECT_EQ(a1->FindDeep("target"), a1child);  // never the transform itself
    EXPECT_EQ(root->FindDeep("only"), only);
    EXPECT_EQ(root->FindDeep("missing"), nullptr);
    EXPECT_EQ(only->FindDeep("only"), nullptr);
    b->SetSiblingIndex(0);  // order is the children's order
    EXPECT_EQ(root->FindDeep("target"), b);
}

TEST_F(TransformTest, ARefToATransformReadsNullOnceItsObjectIsDestroyed) {
    Transform* root = Make("root");
    Transform* child = Make("child", root);
    Transform* other = Make("other");
    Ref<Transform> toChild = child, toOther = other, none = nullptr, fromEmpty;
    EXPECT_EQ(toChild.get(), child);
    EXPECT_EQ(toChild->gameObject->name, "child");
    EXPECT_TRUE(toChild == Ref<Transform>(child));
    EXPECT_FALSE(toChild == toOther);
    EXPECT_FALSE(none);
    EXPECT_FALSE(fromEmpty);
    EXPECT_TRUE(none == fromEmpty);
    Object::Destroy(root->gameObject, 0.5f);  // the child goes with its parent, later
    Frames(6);
    EXPECT_EQ(static_cast<Transform*>(toChild), child);
    Frames(30);
    EXPECT_EQ(toChild.get(), nullptr);  // read without touching the freed transform
    EXPECT_FALSE(toChild);
    EXPECT_EQ(toOther.get(), other);
}

// Under a parent that is moved, turned and scaled unevenly, so world and local axes differ.
class ParentedSetters : public TransformTest {
protected:
    void SetUp() override {
        TransformTest::SetUp();
        parent = Make("parent");
        parent->localPosition = {1, 2, 3};
        parent->localRotation = Quaternion::Euler(10, 40, 5);
        parent->localScale = {2, 1, 0.5f};
        child = Make("child", parent);
        child->localPosition = {0.5f, -1, 2};
        child->localRotation = Quaternion::Euler(20, 15, -10);
    }
    static void ExpectNear(Vector3 got, Vector3 want) {
        EXPECT_NEAR(got.x, want.x, 1e-4f);
        EXPECT_NEAR(got.y, want.y, 1e-4f);
        EXPECT_NEAR(got.z, want.z, 1e-4f);
    }
    Transform* parent = nullptr;
    Transform* child = nullptr;
};

TEST_F(ParentedSetters, WorldPositionAxesKeepTheOtherTwoWorldAxes) {
    struct Case {
        void (*set)(Transform* t, float v);
        int axis;
    };
    const Case cases[] = {
        {[](Transform* t, float v) { t->SetPositionX(v); }, 0},
        {[](Transform* t, float v) { t->SetPositionY(v); }, 1},
        {[](Transform* t, float v) { t->SetPositionZ(v); }, 2},
    };
    for (const Case& c : cases) {
        child->localPosition = {0.5f, -1, 2};
        Vector3 want = child->position();
        want[c.axis] = 7.5f;
        c.set(child, 7.5f);
        ExpectNear(child->position(), want);
    }
}

TEST_F(ParentedSetters, LocalAxesKeepTheOtherTwoLocalValues) {
    Vector3 pos = child->localPosition, scale = child->localScale;
    child->SetLocalPositionX(4);
    child->SetLocalPositionY(5);
    child->SetLocalPositionZ(6);
    child->SetLocalScaleX(3);
    EXPECT_EQ(child->localPosition, Vector3(4, 5, 6));
    EXPECT_EQ(child->localScale, Vector3(3, scale.y, scale.z));
    child->SetLocalPositionY(pos.y);
    EXPECT_EQ(child->localPosition, Vector3(4, pos.y, 6));
}

TEST_F(ParentedSetters, YawSetsTheWorldHeadingAndKeepsTheOtherWorldAngles) {
    Vector3 before = child->eulerAngles();
    Vector3 pos = child->position();
    child->SetYaw(123);
    Vector3 after = child->eulerAngles();
    EXPECT_NEAR(after.y, 123, 1e-3f);
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.z, before.z, 1e-3f);
    ExpectNear(child->position(), pos);
    // The same as the engine's spelling of it.
    Transform* twin = Make("twin", parent);
    twin->localPosition = {0.5f, -1, 2};
    twin->localRotation = Quaternion::Euler(20, 15, -10);
    Vector3 e = twin->eulerAngles();
    twin->SetEulerAngles({e.x, 123, e.z});
    EXPECT_LT(Quaternion::Angle(twin->rotation(), child->rotation()), 1e-3f);
}

}  // namespace

// The hierarchy's active state is kept between questions; every switch or move anywhere in the
// tree must still show at once, however deep.
TEST_F(TransformTest, ActiveInHierarchyFollowsEverySwitchAndMove) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    GameObject* leaf = GameObject::Create("Leaf");
    b->transform->SetParent(a->transform);
    leaf->transform->SetParent(b->transform);
    EXPECT_TRUE(leaf->activeInHierarchy());
    a->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_FALSE(b->activeInHierarchy());
    leaf->transform->SetParent(c->transform);  // moved out from under the switched-off root
    EXPECT_TRUE(leaf->activeInHierarchy());
    EXPECT_FALSE(b->activeInHierarchy());
    c->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    leaf->transform->SetParent(nullptr);
    EXPECT_TRUE(leaf->activeInHierarchy());
    leaf->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    a->SetActive(true);
    EXPECT_TRUE(b->activeInHierarchy());
    // A parent destroyed takes its children with it; the survivor outside reads its own state.
    Object::Destroy(a);
    Frames(1);
    c->SetActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
}

// Looking along no direction (at a point on the object, or a zero forward) keeps the last
// rotation; any real direction is taken.
TEST_F(TransformTest, ALookWithNoDirectionKeepsTheLastRotation) {
    GameObject* o = GameObject::Create("Looker");
    o->transform->SetPosition({1, 2, 3});
    o->transform->SetEulerAngles({10, 40, 0});
    const Quaternion held = o->transform->rotation();
    o->transform->LookAt(Vector3{1, 2, 3});
    EXPECT_LT(Quaternion::Angle(o->transform->rotation(), held), 1e-3f);
    o->transform->SetForward(Vector3::zero());
    EXPECT_LT(Quaternion::Angle(o->transform->rotation(), held), 1e-3f);
    o->transform->SetForward({1, 0, 0});
    EXPECT_NEAR(o->transform->eulerAngles().y, 90.0f, 1e-3f);
}
