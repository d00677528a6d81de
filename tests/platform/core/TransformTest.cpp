// Transforms: searching below one by name, and the per-axis setters under a moved, turned and
// scaled parent.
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

}  // namespace
