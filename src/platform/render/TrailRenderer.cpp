#include "platform/render/TrailRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

TrailRenderer::TrailRenderer() {
    shadowCastingMode = ShadowCastingMode::Off;
    receiveShadows = false;
}

void TrailRenderer::OnEnable() {
    // A trail switched back on starts from where its object is, not from where it was.
    points.clear();
}

void TrailRenderer::LateUpdate() {
    float now = Time::time;
    while (!points.empty() && now - points.front().time > time)
        points.pop_front();
    if (!emitting) return;
    Vector3 p = transform->position();
    if (points.empty() || Vector3::Distance(points.back().position, p) >= minVertexDistance)
        points.push_back({p, now});
    else
        points.back().time = now;  // the head follows the object while it stands still
}
