// A view of the scene: perspective (vertical field of view in degrees) or orthographic, clip
// planes, a viewport rectangle in 0..1 of its target, a depth that orders cameras (lower
// draws first), an optional render texture as target and how it clears. A camera looks along
// its transform's +z. Screen points are pixels from the bottom-left of the target, z the
// distance in front of the camera.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};
    float depth = 0;
    std::shared_ptr<RenderTexture> targetTexture;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    // Layers this camera draws (bit n = layer n).
    int cullingMask = ~0;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();
    // Enabled cameras on active objects, by depth (ties keep creation order).
    static std::vector<Camera*> allCameras();

    // Size in pixels of what the camera draws into (its texture, else the screen).
    int targetWidth() const;
    int targetHeight() const;
    Rect pixelRect() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    // Maps view space (looking along +z) to GL clip space.
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // Draws this camera now (into its target texture); headless only clears that texture.
    void Render();

    // Perspective projection for a left-handed view space into GL clip space.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);
};
