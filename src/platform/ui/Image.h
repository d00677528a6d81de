// A coloured or textured rectangle, optionally filled only in part (progress bars, timers):
// `fillAmount` 0..1 of the rect, horizontally, vertically or as a sweep around a corner, an
// edge's middle or the centre. Fill origins:
//   Horizontal: 0 left, 1 right.  Vertical: 0 bottom, 1 top.
//   Radial90 (around a corner): 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
//   Radial180 (around an edge's middle): 0 bottom, 1 left, 2 top, 3 right.
//   Radial360 (around the centre, starting from): 0 bottom, 1 right, 2 top, 3 left.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/Graphic.h"

struct Sprite;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A vertex of what to fill: position and texture coordinate ((0,0) = the texture's top-left).
struct UiVertex {
    Vector2 position;
    Vector2 uv;
};

class Image : public Graphic {
public:
    Kind graphicKind() const override { return Kind::Image; }

    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fill; }
    void SetFillAmount(float amount);  // clamped to 0..1

    // Triangles covering the visible part of `rect` (any y direction: vertex positions are
    // mapped from the unit square with v = 0 at rect.y). `yDown` says whether rect.y is the top.
    void Geometry(const Rect& rect, bool yDown, std::vector<UiVertex>& vertices,
                  std::vector<uint16_t>& indices) const;
    // The visible part as a polygon in the unit square (u right, v up), fan from the first point;
    // empty when nothing is visible.
    std::vector<Vector2> FillPolygon() const;

private:
    float fill = 1.0f;
};
