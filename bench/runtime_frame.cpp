// One headless frame with 2,000 objects carrying an Update component, 500 running tweens and
// 200 routines.
#include <benchmark/benchmark.h>

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"

namespace {

class Spinner : public Component {
public:
    float angle = 0;
    void Update() override { angle += Time::deltaTime; }
    // Never returns. At the benchmark's 1/60 s step a 0.1 s wait spans about six frames, and since
    // the routines all start together they come due together, not spread evenly over the frames.
    Routine Loop() {
        for (;;)
            co_await WaitForSeconds(0.1f);
    }
};

void BM_RuntimeFrame(benchmark::State& state) {
    auto& rt = Runtime::Get();
    rt.Reset();
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 2000; ++i)
        spinners.push_back(GameObject::Create("o")->AddComponent<Spinner>());
    // One pass of 1e6 s would take 60 million frames, so no tween ends mid-run and the load stays
    // constant.
    for (int i = 0; i < 500; ++i)
        Tween::Move(spinners[i]->transform, {1, 2, 3}, 1e6f).SetLoops(-1, true);
    // These 200 also carry a tween, as both loops index from 0; the counts must stay within the
    // 2000 created.
    for (int i = 0; i < 200; ++i)
        spinners[i]->StartCoroutine(spinners[i]->Loop());
    for (auto _ : state)
        rt.Frame(1.0f / 60.0f);
    rt.Reset();
}
BENCHMARK(BM_RuntimeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
