/*
 * Turns camera settings into projection matrices, maps points between world, viewport and screen,
 * and hands the camera to the render device. pixelRect is the shared base: it gives the aspect
 * that both the matrices and the rays use. Both also pass the lens settings through the same
 * helpers, so drawn points and cast rays agree even on unusable values. In the points, z is the
 * depth along the view direction, not a projected depth.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTexture.h"

namespace {

// Values no projection can use are taken at the nearest usable ones (NaN: the defaults), the
// same way for drawing, projecting points and casting screen rays.
constexpr float kMinNear = 0.01f;

float UsableFov(float fov) {
    // Toward 180 degrees the tangent of the half angle grows without bound, and toward 0 its
    // inverse does.
    return std::isnan(fov) ? 60.0f : Mathf::Clamp(fov, 0.01f, 179.0f);
}

// A perspective near plane must lie in front of the eye; an orthographic one may be anywhere.
void UsablePlanes(float& n, float& f, bool perspective) {
    if (!std::isfinite(n)) n = 0.3f;
    if (perspective) n = std::max(n, kMinNear);
    if (!std::isfinite(f)) f = 1000.0f;
    // Both projections divide by f - n, so it must stay above 0. The gap grows with n so that
    // float rounding cannot swallow it: n = 10000 puts f at least 10 further.
    f = std::max(f, n + std::max(1e-3f, std::fabs(n) * 1e-3f));
}

float UsableHalfHeight(float h) {
    return std::isnan(h) ? 5.0f : Mathf::Clamp(h, 1e-4f, 1e6f);
}

// Viewport edges in 0..1; NaN counts as 0, so a NaN rectangle is an empty one.
float Unit(float v) {
    return std::isnan(v) ? 0.0f : Mathf::Clamp01(v);
}

}  // namespace

// The first tagged camera in depth order, else the one with the lowest depth; null when no camera
// is enabled.
Camera* Camera::main() {
    auto cams = allCameras();
    for (auto* c : cams)
        if (c->gameObject->tag == "MainCamera") return c;
    return cams.empty() ? nullptr : cams.front();
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (auto* c : GameObject::FindObjectsOfType<Camera>())
        if (c->enabled() && !c->IsDestroying()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

int Camera::targetWidth() const {
    return targetTexture ? targetTexture->width() : std::max(1, Screen::width);
}

int Camera::targetHeight() const {
    return targetTexture ? targetTexture->height() : std::max(1, Screen::height);
}

Rect Camera::pixelRect() const {
    float tw = static_cast<float>(targetWidth()), th = static_cast<float>(targetHeight());
    // The viewport is clipped to the target, as drawing clips it.
    float x0 = Unit(rect.x), y0 = Unit(rect.y);
    // Edges are clamped, not sizes: x = 0.5 with width 1 ends at 1 and covers half the target.
    float x1 = Unit(rect.x + rect.width), y1 = Unit(rect.y + rect.height);
    return {x0 * tw, y0 * th, std::max(0.0f, x1 - x0) * tw, std::max(0.0f, y1 - y0) * th};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    // An empty viewport gets aspect 1, as the projections divide by it.
    return r.height > 0 && r.width > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The object's scale is left out, so a scaled parent does not stretch the view.
    return Matrix4x4::TRS(transform->position(), transform->rotation(), Vector3::one()).Inverse();
}

Matrix4x4 Camera::Perspective(float fov, float aspect, float n, float f) {
    Matrix4x4 p;
    float t = 1.0f / std::tan(UsableFov(fov) * Mathf::Deg2Rad * 0.5f);
    UsablePlanes(n, f, true);
    p(0, 0) = t / aspect;
    p(1, 1) = t;
    // After the divide by w, which is the view depth, near lands on -1 and far on 1. With n = 1
    // and f = 3 the depth is (2z - 3) / z: -1 at z = 1 and 1 at z = 3.
    p(2, 2) = (f + n) / (f - n);
    p(2, 3) = -2 * f * n / (f - n);
    p(3, 2) = 1;
    p(3, 3) = 0;
    return p;
}

Matrix4x4 Camera::Orthographic(float halfHeight, float aspect, float n, float f) {
    Matrix4x4 p;
    halfHeight = UsableHalfHeight(halfHeight);
    UsablePlanes(n, f, false);
    p(0, 0) = 1.0f / (halfHeight * aspect);
    p(1, 1) = 1.0f / halfHeight;
    p(2, 2) = 2.0f / (f - n);
    p(2, 3) = -(f + n) / (f - n);
    return p;
}

Matrix4x4 Camera::projectionMatrix() const {
    return orthographic ? Orthographic(orthographicSize, aspect(), nearClipPlane, farClipPlane)
                        : Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 v = worldToCameraMatrix().MultiplyPoint(world);
    Matrix4x4 p = projectionMatrix();
    float cx = p(0, 0) * v.x + p(0, 2) * v.z + p(0, 3);
    float cy = p(1, 1) * v.y + p(1, 2) * v.z + p(1, 3);
    float cw = orthographic ? 1.0f : v.z;
    // A point level with the eye has no projection; this only avoids dividing by zero. In
    // perspective, points behind the eye come out mirrored, so callers must check that the
    // returned z is positive.
    if (std::fabs(cw) < 1e-6f) cw = 1e-6f;
    return {(cx / cw + 1) * 0.5f, (cy / cw + 1) * 0.5f, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 vp = WorldToViewportPoint(world);
    Rect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1;
    Quaternion rot = transform->rotation();
    float n = nearClipPlane, f = farClipPlane;
    UsablePlanes(n, f, !orthographic);
    // Orthographic rays run parallel and differ in origin; perspective rays fan out from the eye.
    // Both start on the near plane.
    if (orthographic) {
        float h = UsableHalfHeight(orthographicSize);
        Vector3 local{nx * h * aspect(), ny * h, n};
        return {transform->position() + rot * local, rot * Vector3::forward()};
    }
    float t = std::tan(UsableFov(fieldOfView) * Mathf::Deg2Rad * 0.5f);
    Vector3 dir{nx * t * aspect(), ny * t, 1};
    return {transform->position() + rot * (dir * n), rot * dir};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Rect r = pixelRect();
    // An empty viewport answers with its centre instead of dividing by zero.
    Vector3 vp{r.width > 0 ? (screen.x - r.x) / r.width : 0.5f,
               r.height > 0 ? (screen.y - r.y) / r.height : 0.5f, screen.z};
    return ViewportPointToRay(vp);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Ray ray = ViewportPointToRay(viewport);
    // The ray's direction has z = 1 in view space before normalising, so scale by depth.
    Vector3 local = transform->rotation().Inverse() * ray.direction;
    float n = nearClipPlane, f = farClipPlane;
    UsablePlanes(n, f, !orthographic);
    // Depth counts from the eye but the ray starts at the near plane, hence the - n; dividing by
    // local.z turns depth into length along a slanted ray. With n = 1, depth 5 and local.z = 0.8,
    // along is 5.
    float along = local.z > 1e-6f ? (viewport.z - n) / local.z : 0.0f;
    if (orthographic) along = viewport.z - n;
    return ray.GetPoint(along);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect r = pixelRect();
    return ViewportToWorldPoint({r.width > 0 ? (screen.x - r.x) / r.width : 0.5f,
                                 r.height > 0 ? (screen.y - r.y) / r.height : 0.5f, screen.z});
}

void Camera::Render() {
    // With no device nothing is drawn, but a target texture still records the colour it would be
    // cleared to and is marked as drawn.
    if (auto* device = RenderDevice::current()) {
        device->RenderCamera(*this);
    } else if (targetTexture && clearFlags != CameraClearFlags::Depth &&
               clearFlags != CameraClearFlags::Nothing) {
        targetTexture->clearedColor = backgroundColor;
    }
    if (targetTexture) targetTexture->MarkDrawn();
}
