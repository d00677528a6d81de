// The stadium's small decorations: the crowd's texture steps, the clean-up of extras (a child
// without a renderer stays), the jersey decal's own material and the timed removal.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match/StadiumEffects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/DecalProjector.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "support/RuntimeTest.h"

namespace {

class StadiumEffectsTest : public RuntimeTest {};

TEST_F(StadiumEffectsTest, CrowdOffsetTakesItsFiveValuesOnceASecond) {
    auto* crowd = GameObject::Create("Crowd")->AddComponent<CrowdAnimation>();
    // The material is the test's own, so its offset can be read directly after each step.
    crowd->crowdMat = std::make_shared<Material>();
    crowd->crowdMat->mainTextureOffset = {0.3f, 0};
    std::vector<float> seen;
    for (int second = 0; second < 7; ++second) {
        // A single frame gives the starting value; after that 60 frames make one second. The
        // offset climbs by a quarter to 1.0 and then returns to 0, so seven readings cover the
        // wrap.
        Frames(second == 0 ? 1 : 60);
        seen.push_back(crowd->crowdMat->mainTextureOffset.y);
    }
    // Exact comparison is fine, as quarters have exact float values. The x offset must keep its
    // 0.3.
    EXPECT_EQ(seen, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1.0f, 0, 0.25f}));
    EXPECT_FLOAT_EQ(crowd->crowdMat->mainTextureOffset.x, 0.3f);
}

TEST_F(StadiumEffectsTest, ExtrasGoAndAChildWithoutARendererStays) {
    GameObject* root = GameObject::Create("Stand");
    // Ref turns false once its object is destroyed, where a plain pointer would dangle.
    std::vector<Ref<GameObject>> drawn;
    Ref<GameObject> bare;
    for (int c = 0; c < 2; ++c) {
        GameObject* child = GameObject::Create("Block", root->transform);
        for (int g = 0; g < 3; ++g) {
            GameObject* extra = GameObject::Create("Extra", child->transform);
            // One of the six grandchildren gets no renderer and must survive; the other five go.
            if (c == 1 && g == 1) {
                bare = extra;
                continue;
            }
            extra->AddComponent<MeshRenderer>();
            drawn.emplace_back(extra);
        }
    }
    root->AddComponent<HideExtras>();
    Frames(2);
    for (const Ref<GameObject>& d : drawn)
        EXPECT_FALSE(d);
    EXPECT_TRUE(bare);
    EXPECT_EQ(root->transform->childCount(), 2) << "the children themselves stay";
}

TEST_F(StadiumEffectsTest, JerseyDecalWorksOnItsOwnMaterialCopy) {
    GameObject* object = GameObject::Create("Decal");
    auto* projector = object->AddComponent<DecalProjector>();
    auto shared = std::make_shared<Material>();
    projector->material = shared;
    auto* decal = object->AddComponent<JerseyDecal>();
    auto texture = std::make_shared<Texture>(4, 4);
    decal->SetTexture(texture);
    // The texture goes to a copy, so whatever else uses the shared material keeps its look.
    EXPECT_NE(projector->material, shared);
    EXPECT_EQ(projector->material->GetTexture("Base_Map"), texture);
    EXPECT_EQ(shared->GetTexture("Base_Map"), nullptr);
    decal->EnableProjector(false);
    EXPECT_FALSE(projector->enabled());

    // Without a projector on the object both calls must simply do nothing.
    auto* lone = GameObject::Create("Lone")->AddComponent<JerseyDecal>();
    lone->SetTexture(texture);  // nothing to work on
    lone->EnableProjector(true);
}

TEST_F(StadiumEffectsTest, RemovedTwoSecondsAfterItStarts) {
    Ref<GameObject> object = GameObject::Create("Burst");
    object->AddComponent<DestroyAfterTime>();
    // At 60 frames a second, 110 frames are about 1.83 s and 130 about 2.17 s, one on each side of
    // the two seconds.
    Frames(110);
    EXPECT_TRUE(object);
    Frames(20);
    EXPECT_FALSE(object);
}

}  // namespace
