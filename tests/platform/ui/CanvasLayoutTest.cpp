// The canvas scaler, rect placement through parents and scales, and the layout groups.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

// Compares a rectangle field by field within a thousandth of a pixel, since the scale factors
// leave rounding errors. x and y are the left and bottom edges, and y grows upwards, so a lower
// row has a smaller y.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

// A screen size in pixels, the width/height weight (0 follows width, 1 follows height) and the
// pixels per canvas unit that should result.
struct ScaleCase {
    int w, h;
    float match, scale;
};

class CanvasScale : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

// The two ratios are taken against 1280 x 720 and blended as a geometric mean, not a plain
// average. For 800 x 600 they are 0.625 and 0.8333: at weight 0.5 the scale is sqrt(0.625 *
// 0.8333) = 0.7217, where an average would give 0.7292.
TEST_P(CanvasScale, BlendsWidthAndHeightRatios) {
    const ScaleCase& c = GetParam();
    SetScreen(c.w, c.h);
    auto* canvas = Ui::Canvas("C").Get<Canvas>();
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    // The canvas is measured in its own units, so units times scale must give back the whole
    // screen: 800 x 600 at weight 0 is a canvas of 1280 x 960 units.
    Rect area = canvas->canvasRect();
    EXPECT_NEAR(area.width * c.scale, static_cast<float>(c.w), 1e-2f);
    EXPECT_NEAR(area.height * c.scale, static_cast<float>(c.h), 1e-2f);
}

// At 1280 x 720 and 1920 x 1080 both ratios are equal, so the weight cannot matter; the 800 x 600
// and 2400 x 1080 rows are the ones that tell a wrong blend apart.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{1280, 720, 0.5f, 1.0f},
                                           ScaleCase{1920, 1080, 0.5f, 1.5f},
                                           ScaleCase{800, 600, 0.0f, 0.625f},
                                           ScaleCase{800, 600, 1.0f, 0.833333f},
                                           ScaleCase{800, 600, 0.5f, 0.721688f},
                                           ScaleCase{2400, 1080, 0.5f, 1.6770510f}));

class RectPlacement : public UiTest {};

TEST_F(RectPlacement, AnchorsPivotSizeAndOffsetUnderAScaledCanvas) {
    SetScreen(1920, 1080);  // scale 1.5
    auto canvas = Ui::Canvas("C");
    // With no anchor given the panel sits centred on its parent: 200 x 100 units become 300 x 150
    // pixels around (960, 540).
    auto centred = Ui::Panel(canvas, "Centred").Size(200, 100);
    ExpectRect(centred.rect()->GetScreenRect(), 960 - 150, 540 - 75, 300, 150);
    // A single-point anchor moves the pivot to that corner as well, so the offset is measured from
    // the panel's top-right corner: 10 units in from the right is 15 pixels.
    auto corner = Ui::Panel(canvas, "Corner").Anchor({1, 1}).Size(100, 50).Pos(-10, -20);
    ExpectRect(corner.rect()->GetScreenRect(), 1920 - 15 - 150, 1080 - 30 - 75, 150, 75);
    // Along a stretched axis the size is added to the anchor span, so -40 means 1280 - 40 = 1240
    // units, or 1860 pixels starting at 30.
    auto strip = Ui::Panel(canvas, "Strip").Anchor({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-40, 80);
    ExpectRect(strip.rect()->GetScreenRect(), 30, 0, 1920 - 60, 120);
    // The local rectangle is in unscaled units relative to the pivot; with the pivot halfway
    // along, its left edge is at -620.
    ExpectRect(strip.rect()->rect(), -(1280 - 40) / 2.0f, 0, 1280 - 40, 80);
    // An inset of 10 units is 15 pixels on each side of the strip, giving 1860 - 30 wide and 120 -
    // 30 high.
    auto child = Ui::Panel(strip, "Child").Stretch(10);
    ExpectRect(child.rect()->GetScreenRect(), 45, 15, 1920 - 90, 90);
}

TEST_F(RectPlacement, ScalesComposeAboutEachPivot) {
    auto canvas = Ui::Canvas("C");
    auto panel = Ui::Panel(canvas, "Panel").Size(200, 200);  // (540, 260)..(740, 460)
    auto child = Ui::Panel(panel, "Child").Anchor({1, 1}).Size(20, 20);
    // Scale works about the panel's pivot, its centre (640, 360), so doubling pushes every edge
    // out by 100 pixels.
    panel.transform()->localScale = {2, 2, 1};
    ExpectRect(panel.rect()->GetScreenRect(), 440, 160, 400, 400);
    // The child (pivot at its top-right) sat in the panel's top-right corner, and stays there.
    ExpectRect(child.rect()->GetScreenRect(), 840 - 40, 560 - 40, 40, 40);
    // Zero scale must collapse the child onto the panel's pivot with no size, and not yield NaN.
    panel.transform()->localScale = {0, 0, 1};  // an entrance tween's first frame
    ExpectRect(child.rect()->GetScreenRect(), 640, 360, 0, 0);
}

// The first argument is the axis, 0 for width and 1 for height. The bar's anchors span the
// 1280-unit canvas, so a width of 1000 needs a size offset of -280; vertically the anchors
// coincide and the size is the height itself.
TEST_F(RectPlacement, SetSizeWithCurrentAnchorsKeepsStretchedWidgetsStretched) {
    auto canvas = Ui::Canvas("C");
    auto bar = Ui::Panel(canvas, "Bar").Anchor({0, 0.5f}, {1, 0.5f}).Size(0, 40);
    bar.rect()->SetSizeWithCurrentAnchors(0, 1000);
    EXPECT_NEAR(bar.rect()->rect().width, 1000, 1e-3f);
    bar.rect()->SetSizeWithCurrentAnchors(1, 60);
    EXPECT_NEAR(bar.rect()->rect().height, 60, 1e-3f);
}

class LayoutGroups : public UiTest {};

// A minimised window reports 0x0: layout groups with negative spacing, a stretched inset
// panel, a slider and an empty drop-down list all come out finite, and touches or drawing
// find nothing to hit or show.
TEST_F(LayoutGroups, AMinimisedWindowLaysOutFinitely) {
    SetScreen(0, 0);
    auto canvas = Ui::Canvas("C");
    auto panel = Ui::Panel(canvas, "Panel").Stretch(10);
    auto row = Ui::Node(panel, "Row").Stretch().HorizontalLayout(-20).Padding(5, 5, 5, 5);
    for (int i = 0; i < 3; ++i)
        Ui::Button(row, "B", "x");
    Ui::Node(panel, "EmptyRow").VerticalLayout(-5);
    Ui::Slider(panel, "S", 0, 1, 0.5f);
    // No options at all, so the opened list has no rows to take its size from.
    auto dd = Ui::Dropdown(panel, "D", {});
    dd.Get<Dropdown>()->Show();
    Input::InjectTouchDown(0, {0, 0});
    // The touch stays down and moves, so both press and drag handling run against a screen with no
    // area.
    Input::InjectTouchMove(0, {30, 0});
    Frames(3);
    std::vector<UiNode> nodes;
    UiTree::Collect(nodes);
    // Without this check an empty collection would let the loop below pass having tested nothing.
    ASSERT_FALSE(nodes.empty());
    for (const UiNode& n : nodes) {
        const Rect& r = n.screenRect;
        EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
                    std::isfinite(r.height))
            << n.object->name;
    }
}

TEST_F(LayoutGroups, HorizontalCentresTheRowWithSpacing) {
    auto canvas = Ui::Canvas("C");
    // The padding is equal on all sides, so it narrows the row without shifting its centre. The
    // block is 3 * 100 + 2 * 10 = 320 wide.
    auto row = Ui::Node(canvas, "Row").Size(400, 100).HorizontalLayout(10).Padding(5, 5, 5, 5);
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 3; ++i)
        kids.push_back(Ui::Panel(row, "K").Size(100, 40).rect());
    // Runs the layout at once, so the positions can be read without waiting for a frame.
    Canvas::ForceUpdateCanvases();
    // Row spans x 440..840; the block is 320 wide, centred: starts at 480.
    for (int i = 0; i < 3; ++i)
        ExpectRect(kids[i]->GetScreenRect(), 480.0f + 110.0f * i, 360 - 20, 100, 40);
}

TEST_F(LayoutGroups, VerticalStacksFromTheTopAndSkipsInactiveChildren) {
    auto canvas = Ui::Canvas("C");
    auto col = Ui::Node(canvas, "Col").Size(200, 300).VerticalLayout(4, TextAnchor::UpperLeft);
    auto a = Ui::Panel(col, "A").Size(50, 20);
    // Were it counted, this 500-high child would push B far below the place expected for it.
    Ui::Panel(col, "Hidden").Size(50, 500).Active(false);
    auto b = Ui::Panel(col, "B").Size(80, 30);
    Canvas::ForceUpdateCanvases();
    // Column spans x 540..740, y 210..510 (top).
    ExpectRect(a.rect()->GetScreenRect(), 540, 510 - 20, 50, 20);
    // B's bottom edge is the top 510, less A's 20, the spacing of 4 and its own height of 30, so
    // 456.
    ExpectRect(b.rect()->GetScreenRect(), 540, 510 - 24 - 30, 80, 30);
}

TEST_F(LayoutGroups, GridFillsRowsAndHonoursAFixedColumnCount) {
    auto canvas = Ui::Canvas("C");
    // Three cells need 3 * 100 + 2 * 10 = 320 of the 330 available; a fourth would need 430. The
    // cells get no size of their own: the grid sets it.
    auto grid = Ui::Node(canvas, "Grid").Size(330, 300).Grid({100, 50}, {10, 10});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Ui::Panel(grid, "Cell").rect());
    Canvas::ForceUpdateCanvases();
    // 3 columns fit in 330; grid top-left is (475, 510).
    ExpectRect(cells[0]->GetScreenRect(), 475, 460, 100, 50);
    ExpectRect(cells[2]->GetScreenRect(), 695, 460, 100, 50);
    // The fourth cell wraps to the next row, one cell height plus spacing (60) lower.
    ExpectRect(cells[3]->GetScreenRect(), 475, 400, 100, 50);
    auto* g = grid.Get<GridLayoutGroup>();
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // The fixed count wins even though three would still fit, so index 2 now starts the second row
    // and index 4 the third.
    g->constraintCount = 2;
    Canvas::ForceUpdateCanvases();
    ExpectRect(cells[2]->GetScreenRect(), 475, 400, 100, 50);
    ExpectRect(cells[4]->GetScreenRect(), 475, 340, 100, 50);
}

// Zero-width cells all fit on one row, however small the spacing; with no room at all each
// cell gets a row of its own; a grid with no children is left alone.
TEST_F(LayoutGroups, GridColumnCountCopesWithDegenerateCells) {
    auto canvas = Ui::Canvas("C");
    // Dividing the width by cell plus spacing gives about 300 / 1e-10 = 3e12 columns, more than a
    // 32-bit int holds, so the count has to be bounded before it is used as one.
    auto grid = Ui::Node(canvas, "Grid").Size(300, 300).Grid({0, 10}, {1e-10f, 0});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(Ui::Panel(grid, "Cell").rect());
    // Here a cell plus its spacing is -10, a negative step, with no children to place.
    Ui::Node(canvas, "Empty").Size(10, 10).Grid({10, 10}, {-20, -20});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(cells[0]->GetScreenRect().y, cells[2]->GetScreenRect().y);
    // A 50-wide cell cannot fit in zero width, yet there must be at least one column: the cells
    // share an x and go down the page.
    grid.rect()->sizeDelta = {0, 300};
    grid.Get<GridLayoutGroup>()->cellSize = {50, 10};
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(cells[0]->GetScreenRect().x, cells[2]->GetScreenRect().x);
    EXPECT_GT(cells[0]->GetScreenRect().y, cells[2]->GetScreenRect().y);
}

}  // namespace
