// A ribbon behind a moving object: it keeps the world points its object passed through for
// `time` scaled seconds and draws them as a strip facing the camera, its width and colour
// running from start (newest) to end (oldest).
#pragma once

#include <deque>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

class TrailRenderer : public Renderer {
public:
    TrailRenderer();

    float time = 5;
    float startWidth = 0.1f;
    float endWidth = 0;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    // A new point is kept once the object has moved this far from the last one.
    float minVertexDistance = 0.05f;
    bool emitting = true;

    struct Point {
        Vector3 position;
        float time;
    };
    int positionCount() const { return static_cast<int>(points.size()); }
    // The origin for an index the trail does not have.
    Vector3 GetPosition(int index) const {
        return index >= 0 && index < positionCount() ? points[static_cast<size_t>(index)].position
                                                     : Vector3::zero();
    }
    const std::deque<Point>& Points() const { return points; }
    void Clear() { points.clear(); }
    // Width and colour at `t` from the newest (0) to the oldest (1) point.
    float WidthAt(float t) const { return Mathf::LerpUnclamped(startWidth, endWidth, t); }
    Color ColorAt(float t) const { return Color::Lerp(startColor, endColor, t); }

    void OnEnable() override;
    void LateUpdate() override;

private:
    std::deque<Point> points;
};
