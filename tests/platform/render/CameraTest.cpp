// Camera projection both ways, viewport rectangles, render-texture targets and which camera is
// the main one.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "support/RuntimeTest.h"

namespace {

class CameraTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Screen::width = 1280;
        Screen::height = 720;
    }
    Camera* Make(const char* name, Vector3 pos, Vector3 euler, float fov = 60) {
        auto* go = GameObject::Create(name);
        go->transform->localPosition = pos;
        go->transform->SetLocalEulerAngles(euler);
        auto* cam = go->AddComponent<Camera>();
        cam->fieldOfView = fov;
        return cam;
    }
};

TEST_F(CameraTest, PointsAheadProjectToWhereTheyAre) {
    Camera* cam = Make("cam", {0, 2, -10}, {0, 0, 0}, 60);
    // Straight ahead: the middle of the screen, z = distance.
    Vector3 s = cam->WorldToScreenPoint({0, 2, 10});
    EXPECT_NEAR(s.x, 640, 1e-3);
    EXPECT_NEAR(s.y, 360, 1e-3);
    EXPECT_NEAR(s.z, 20, 1e-4);
    // A point on the upper edge of a 60 degree view is at the top of the screen.
    float up = std::tan(30 * Mathf::Deg2Rad) * 20;
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 2 + up, 10}).y, 720, 1e-2);
    // +x is to the right on screen (left-handed, y up).
    EXPECT_GT(cam->WorldToScreenPoint({1, 2, 10}).x, 640);
}

TEST_F(CameraTest, ScreenRaysPassThroughTheProjectedPoint) {
    Camera* cam = Make("cam", {3, 6.8f, -45}, {7.5f, 10, 0}, 17);
    const Vector3 points[] = {{0, 0, 10}, {-4, 0.5f, 0}, {12, 3, 30}, {0.3f, 0, 9.4f}};
    for (Vector3 p : points) {
        Vector3 s = cam->WorldToScreenPoint(p);
        Ray ray = cam->ScreenPointToRay(s);
        Vector3 toP = p - ray.origin;
        float along = Vector3::Dot(toP, ray.direction);
        EXPECT_LT((ray.GetPoint(along) - p).magnitude(), 1e-3f) << p.x << "," << p.z;
        // The ray starts on the near plane.
        EXPECT_NEAR(cam->transform->InverseTransformPoint(ray.origin).z, cam->nearClipPlane, 1e-4);
        // And back: screen point and depth give the world point.
        Vector3 w = cam->ScreenToWorldPoint(s);
        EXPECT_LT((w - p).magnitude(), 2e-3f);
    }
}

TEST_F(CameraTest, ViewportRectAndTargetTextureSetThePixels) {
    Camera* cam = Make("cam", {0, 0, 0}, {0, 0, 0});
    cam->rect = {0.5f, 0, 0.5f, 0.5f};
    EXPECT_EQ(cam->pixelRect(), (Rect{640, 0, 640, 360}));
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 5}).x, 960, 1e-3);
    EXPECT_NEAR(cam->aspect(), 640.0f / 360.0f, 1e-5);
    cam->targetTexture = std::make_shared<RenderTexture>(256, 128);
    EXPECT_EQ(cam->pixelRect(), (Rect{128, 0, 128, 64}));
    // A rectangle reaching past the target is clipped to it.
    cam->rect = {0.75f, 0.5f, 0.5f, 1};
    EXPECT_EQ(cam->pixelRect(), (Rect{192, 64, 64, 64}));
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirstByDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = Make("a", {}, {});
    Camera* b = Make("b", {}, {});
    a->depth = 2;
    b->depth = -1;
    EXPECT_EQ(Camera::main(), b);
    ASSERT_EQ(Camera::allCameras().size(), 2u);
    EXPECT_EQ(Camera::allCameras()[0], b);
    a->gameObject->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    b->gameObject->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, OrthographicKeepsSizeWithDistance) {
    Camera* cam = Make("cam", {0, 0, 0}, {});
    cam->orthographic = true;
    cam->orthographicSize = 2;
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 2, 5}).y, 720, 1e-2);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 2, 50}).y, 720, 1e-2);
    Ray r = cam->ScreenPointToRay({640, 720, 0});
    EXPECT_NEAR(r.origin.y, 2, 1e-4);
    EXPECT_NEAR(r.direction.z, 1, 1e-5);
}

bool Finite(const Matrix4x4& m) {
    for (float v : m.m)
        if (!std::isfinite(v)) return false;
    return true;
}

// Depth after projection (GL's -1 near .. 1 far) of a point `distance` ahead of the camera.
float NdcDepth(const Camera& cam, float distance) {
    Matrix4x4 p = cam.projectionMatrix();
    return (p(2, 2) * distance + p(2, 3)) / (p(3, 2) * distance + p(3, 3));
}

// A field of view no projection can use (0, past 180, NaN) is taken at the nearest usable one,
// the same for drawing and for screen rays, so a tap still lands where the view shows it.
TEST_F(CameraTest, UnusableFieldsOfViewProjectAndCastAlike) {
    for (float fov : {0.0f, -30.0f, 200.0f, 540.0f, NAN}) {
        Camera* cam = Make("cam", {0, 1, 0}, {0, 20, 0}, fov);
        EXPECT_TRUE(Finite(cam->projectionMatrix())) << fov;
        Ray ray = cam->ViewportPointToRay({0.75f, 0.6f, 0});
        Vector3 v = cam->WorldToViewportPoint(ray.GetPoint(10));
        EXPECT_NEAR(v.x, 0.75f, 1e-3f) << fov;
        EXPECT_NEAR(v.y, 0.6f, 1e-3f) << fov;
        Object::Destroy(cam->gameObject);
        Frames(1);
    }
}

// Clip planes the wrong way round, at or behind the eye, or NaN still give a projection that
// keeps near things in front of far ones.
TEST_F(CameraTest, UnusableClipPlanesStillOrderDepth) {
    struct Planes {
        float nearPlane, farPlane;
    };
    for (Planes c : {Planes{0, 100}, Planes{-1, 100}, Planes{NAN, 100}, Planes{0.3f, NAN},
                     Planes{0.3f, INFINITY}, Planes{5, 5}, Planes{10, 2}}) {
        Camera* cam = Make("cam", {}, {});
        cam->nearClipPlane = c.nearPlane;
        cam->farClipPlane = c.farPlane;
        EXPECT_TRUE(Finite(cam->projectionMatrix())) << c.nearPlane << " " << c.farPlane;
        if (c.farPlane > 50 || std::isnan(c.farPlane)) {
            EXPECT_LT(NdcDepth(*cam, 1), NdcDepth(*cam, 50)) << c.nearPlane << " " << c.farPlane;
        }
        EXPECT_TRUE(std::isfinite(cam->ViewportPointToRay({0.5f, 0.5f, 0}).origin.z));
        cam->orthographic = true;
        EXPECT_TRUE(Finite(cam->projectionMatrix())) << c.nearPlane << " " << c.farPlane;
        Object::Destroy(cam->gameObject);
        Frames(1);
    }
}

// A viewport rectangle of NaN, or one wholly outside its target, is an empty view.
TEST_F(CameraTest, ViewportRectOutsideOrNaNIsEmpty) {
    Camera* cam = Make("cam", {}, {});
    for (Rect r : {Rect{NAN, 0, 1, 1}, Rect{0, 0, NAN, 1}, Rect{1.5f, 0, 1, 1}, Rect{0, -2, 1, 1},
                   Rect{0.5f, 0.5f, -1, 1}}) {
        cam->rect = r;
        Rect px = cam->pixelRect();
        EXPECT_TRUE(std::isfinite(px.x) && std::isfinite(px.y)) << r.x << " " << r.width;
        EXPECT_EQ(px.width * px.height, 0.0f) << r.x << " " << r.width;
        EXPECT_EQ(cam->aspect(), 1.0f);
        Vector3 s = cam->WorldToScreenPoint({0, 0, 5});
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    }
}

}  // namespace
