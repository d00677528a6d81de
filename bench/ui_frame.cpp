// One frame's widget work on a canvas of 300 widgets (panels in layout groups holding buttons
// with labels, images and filled bars): the layout pass with ten hit tests, the draw list,
// and runtime frames routing taps.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/WidgetDrawList.h"

namespace {

// 20 rows of a panel with a horizontal layout of 3 buttons (each with a label), a filled
// bar and a label: 20 * (1 + 3 * 2 + 1 + 1 + 6) = 300 widgets with the row labels.
void BuildCanvas() {
    Screen::width = 1920;
    Screen::height = 1080;
    auto canvas = Ui::Canvas("Bench");
    auto column = Ui::Node(canvas, "Column").Stretch(10).VerticalLayout(2);
    for (int r = 0; r < 20; ++r) {
        auto row =
            Ui::Panel(column, "Row", {0.1f, 0.1f, 0.1f, 0.8f}).Size(1200, 32).HorizontalLayout(4);
        for (int b = 0; b < 3; ++b)
            Ui::Button(row, "Button", "<b>Go</b>").Size(150, 30);
        Ui::Image(row, "Bar").Size(200, 20).Fill(FillMethod::Radial360, 0, 0.6f);
        Ui::Label(row, "Score", "<color=#FFD700>123/4</color> (<i>18.2</i>)", 18).Size(200, 30);
        for (int k = 0; k < 6; ++k)
            Ui::Panel(row, "Dot").Size(20, 20);
        Ui::Label(row, "Name", "Player", 18).Size(100, 30);
    }
}

void BM_UiLayoutAndHitTests(benchmark::State& state) {
    Runtime::Get().Reset();
    BuildCanvas();
    std::vector<UiNode> nodes;
    UiTree::Collect(nodes);
    state.counters["widgets"] = static_cast<double>(nodes.size());
    for (auto _ : state) {
        UiTree::Collect(nodes);
        for (int i = 0; i < 10; ++i)
            benchmark::DoNotOptimize(
                UiTree::Raycast(nodes, {100.0f + 170.0f * i, 60.0f + 100.0f * i}));
    }
    Runtime::Get().Reset();
}
BENCHMARK(BM_UiLayoutAndHitTests)->Unit(benchmark::kMicrosecond);

void BM_UiDrawList(benchmark::State& state) {
    Runtime::Get().Reset();
    BuildCanvas();
    std::vector<WidgetDrawItem> items;
    for (auto _ : state) {
        WidgetDrawList::Build(items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["items"] = static_cast<double>(items.size());
    Runtime::Get().Reset();
}
BENCHMARK(BM_UiDrawList)->Unit(benchmark::kMicrosecond);

// Taps across the canvas: every frame a touch begins or ends, so every frame hit-tests.
void BM_UiFrameWithTaps(benchmark::State& state) {
    Runtime::Get().Reset();
    BuildCanvas();
    auto& rt = Runtime::Get();
    float x = 300;
    bool down = false;
    for (auto _ : state) {
        if (down) {
            Input::InjectTouchUp(0, {x, 500});
        } else {
            x = x > 1500 ? 300 : x + 37;
            Input::InjectTouchDown(0, {x, 500});
        }
        down = !down;
        rt.Frame(1.0f / 60.0f);
    }
    rt.Reset();
}
BENCHMARK(BM_UiFrameWithTaps)->Unit(benchmark::kMicrosecond);

}  // namespace
