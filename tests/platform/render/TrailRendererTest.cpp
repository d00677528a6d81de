// A trail keeps the points its object passed for `time` game seconds, and starts afresh when
// switched back on.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/TrailRenderer.h"
#include "support/RuntimeTest.h"

namespace {

class TrailRendererTest : public RuntimeTest {};

TEST_F(TrailRendererTest, PointsExpireAfterTheTrailTime) {
    auto* ball = GameObject::Create("Ball");
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    for (int i = 0; i < 30; ++i) {
        ball->transform->localPosition = {0, 0, i * 0.5f};
        Frames(1, 0.05f);
    }
    // 0.5 s at 20 frames a second: about 10 points, the newest where the ball is.
    EXPECT_GE(trail->positionCount(), 10);
    EXPECT_LE(trail->positionCount(), 12);
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), ball->transform->position());
    // Standing still adds nothing; the old points run out.
    Frames(20, 0.05f);
    EXPECT_EQ(trail->positionCount(), 1);
    EXPECT_FLOAT_EQ(trail->WidthAt(0), trail->startWidth);
    EXPECT_FLOAT_EQ(trail->WidthAt(1), trail->endWidth);
}

TEST_F(TrailRendererTest, ReEnabledTrailStartsWhereItsObjectIs) {
    auto* ball = GameObject::Create("Ball");
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->time = 10;
    for (int i = 0; i < 5; ++i) {
        ball->transform->localPosition = {0, 0, static_cast<float>(i)};
        Frames(1);
    }
    EXPECT_EQ(trail->positionCount(), 5);
    trail->SetEnabled(false);
    ball->transform->localPosition = {50, 0, 0};
    trail->SetEnabled(true);
    Frames(1);
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->GetPosition(0), (Vector3{50, 0, 0}));
}

// Asking for a point the trail does not have (the last of an empty trail) gives the origin, not
// an exception out of the frame.
TEST_F(TrailRendererTest, PointsOutOfRangeReadAsTheOrigin) {
    auto* trail = GameObject::Create("Ball")->AddComponent<TrailRenderer>();
    ASSERT_EQ(trail->positionCount(), 0);
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), Vector3::zero());
    Frames(1);
    EXPECT_EQ(trail->GetPosition(5), Vector3::zero());
}

}  // namespace
