// Image fills as shapes (area and which side is filled) and the widget tweens.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTweens.h"

namespace {

// Checks image fills as polygons in the unit square, then the clamp on the fill amount and the
// tweens that change widgets over time. Each parameterised case sets up an image, takes its
// polygon and tests it twice: the shoelace area must match the expected share, and two sample
// points must fall inside and outside it. The tween test instead builds live widgets and steps
// frames, since a tween moves its target only as frames run.
float Area(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        // Each edge adds a cross product, and the sum is twice the signed area. A 0.3 by 1 strip
        // sums to 0.6 and halves to 0.3. The sign depends on the winding, so it is dropped at the
        // end.
        a += u.x * v.y - v.x * u.y;
    }
    return std::abs(a) * 0.5f;
}

// Inside the fan polygon: in one of its triangles.
bool Inside(const std::vector<Vector2>& p, Vector2 q) {
    auto cross = [](Vector2 a, Vector2 b, Vector2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    // Writing the bound as i + 1 < size avoids an unsigned wrap on an empty polygon. With fewer
    // than three points there is no triangle, so no point is inside.
    for (size_t i = 1; i + 1 < p.size(); ++i) {
        float d1 = cross(p[0], p[i], q), d2 = cross(p[i], p[i + 1], q),
              d3 = cross(p[i + 1], p[0], q);
        // Mixed signs put the point on different sides of the edges, so outside. A zero counts for
        // neither sign, which makes points on an edge count as inside for either winding.
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

// Coordinates are in the unit rect, whose whole area is 1, so the expected area equals the fill
// amount. Cases are aggregate initialised, so the field order must match the table.
struct FillCase {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;
    Vector2 filled, empty;  // a point in the filled part and one outside it
};

class Fills : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fills, CoverTheRightPartOfTheRect) {
    const FillCase& c = GetParam();
    Image img;
    img.type = ImageType::Filled;
    img.fillMethod = c.method;
    img.fillOrigin = c.origin;
    img.fillClockwise = c.clockwise;
    img.SetFillAmount(c.amount);
    auto poly = img.FillPolygon();
    EXPECT_NEAR(Area(poly), c.area, 1e-4f);
    // The area alone can't tell which side is filled: a half fill covers 0.5 clockwise or not. The
    // two points settle that.
    EXPECT_TRUE(Inside(poly, c.filled));
    EXPECT_FALSE(Inside(poly, c.empty));
}

INSTANTIATE_TEST_SUITE_P(
    Methods, Fills,
    ::testing::Values(
        FillCase{FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        FillCase{FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        FillCase{FillMethod::Vertical, 0, true, 0.5f, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
        FillCase{FillMethod::Vertical, 1, true, 0.25f, 0.25f, {0.5f, 0.9f}, {0.5f, 0.5f}},
        // From the bottom, clockwise: the bottom-left eighth first, then the left side.
        FillCase{FillMethod::Radial360, 0, true, 0.125f, 0.125f, {0.4f, 0.1f}, {0.6f, 0.1f}},
        FillCase{FillMethod::Radial360, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.5f}},
        FillCase{FillMethod::Radial360, 0, false, 0.5f, 0.5f, {0.8f, 0.8f}, {0.2f, 0.5f}},
        FillCase{FillMethod::Radial360, 2, true, 0.75f, 0.75f, {0.8f, 0.2f}, {0.2f, 0.8f}},
        FillCase{FillMethod::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        FillCase{FillMethod::Radial90, 0, false, 0.5f, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
        FillCase{FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        FillCase{FillMethod::Radial180, 1, false, 0.5f, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
        FillCase{FillMethod::Radial360, 1, true, 1.0f, 1.0f, {0.1f, 0.1f}, {1.5f, 0.5f}}));

TEST(FillAmount, IsClampedAndEmptyDrawsNothing) {
    Image img;
    img.type = ImageType::Filled;
    img.SetFillAmount(1.7f);
    EXPECT_EQ(img.fillAmount(), 1.0f);
    img.SetFillAmount(-2.0f);
    EXPECT_EQ(img.fillAmount(), 0.0f);
    std::vector<UiVertex> v;
    std::vector<uint16_t> idx;
    img.Geometry({0, 0, 100, 100}, true, v, idx);
    EXPECT_TRUE(idx.empty());
    img.type = ImageType::Simple;  // a simple image ignores the fill
    img.Geometry({10, 20, 100, 50}, true, v, idx);
    // Six indices make the two triangles of one quad. The index list was still empty after the
    // zero fill, so they come from this call alone.
    ASSERT_EQ(idx.size(), 6u);
    EXPECT_EQ(v[0].position, (Vector2{10, 70}));  // unit (0,0) is the bottom-left: y down
    EXPECT_EQ(v[0].uv, (Vector2{0, 1}));
}

class UiTweenTest : public UiTest {};

TEST_F(UiTweenTest, FillAndFadeReachTheirTargetsAndDieWithTheWidget) {
    auto canvas = Ui::Canvas("C");
    auto bar = Ui::Panel(canvas, "Bar").Fill(FillMethod::Horizontal, 0, 0.0f);
    auto* img = bar.Get<Image>();
    auto* group = canvas.gameObject()->AddComponent<CanvasGroup>();
    bool done = false;
    Tween::Fill(img, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Tween::Fade(img, 0.0f, 0.5f);
    Tween::Fade(group, 0.25f, 0.5f);
    // The fill is linear over 0.5 s and is expected to be half done here, which puts 15 frames at
    // 0.25 s. One frame moves it by about 0.033, so the tolerance allows a slip of one frame. The
    // 20 frames after that take it past the end.
    Frames(15);
    EXPECT_NEAR(img->fillAmount(), 0.5f, 0.05f);
    Frames(20);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(img->color.a, 0.0f);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    // One second is far longer than the five frames that follow, so a count of zero means the
    // tween was dropped with its image and did not simply finish.
    Tween::Fill(img, 0.0f, 1.0f);
    Object::Destroy(bar.gameObject());
    Frames(5);  // the tween goes with the image
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

}  // namespace
