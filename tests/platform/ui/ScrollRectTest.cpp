// A scroll view whose heights are measured: rows stacked by a layout group scroll as far as the
// last row, by drag and by the wheel, and a tap on a row's button still reaches it.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFixture.h"

namespace {

class ScrollRectTest : public UiTest {};

TEST_F(ScrollRectTest, MeasuredRowsScrollToTheLastOneAndKeepTheirTaps) {
    SetScreen(1280, 720);
    auto canvas = Ui::Canvas("C");
    auto view = Ui::Panel(canvas, "View").Size(400, 200);  // window y 260..460
    view.gameObject()->AddComponent<RectMask>();
    auto* scroll = view.gameObject()->AddComponent<ScrollRect>();
    auto content = Ui::Node(view, "Content").Anchor({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 10);
    content.VerticalLayout(10);
    scroll->content = content.rect();
    scroll->rowHeight = 110;
    int tapped = -1;
    for (int i = 0; i < 5; ++i)
        Ui::Button(content, "Row" + std::to_string(i), "").Size(400, 100).OnClick([&tapped, i] {
            tapped = i;
        });
    Frames(1);
    EXPECT_FLOAT_EQ(scroll->maxScroll(), 5 * 100 + 4 * 10 - 200);

    Input::InjectMouseMove(view.rect()->GetScreenRect().center());
    Input::InjectScroll({0, -100});
    Frames(2);
    EXPECT_FLOAT_EQ(scroll->scrolled(), 340);
    Tap(view.rect()->GetScreenRect().center() + Vector2{0, -40});
    EXPECT_EQ(tapped, 4) << "the last row shows at the bottom and takes the tap";

    const Vector2 middle = view.rect()->GetScreenRect().center();
    Drag(middle, middle + Vector2{0, -120});
    EXPECT_FLOAT_EQ(scroll->scrolled(), 220);
    tapped = -1;
    Drag(middle, middle + Vector2{0, -500});
    EXPECT_FLOAT_EQ(scroll->scrolled(), 0) << "clamped at the top";
    EXPECT_EQ(tapped, -1) << "a drag is no tap";
}

}  // namespace
