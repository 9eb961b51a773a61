// Cost of one frame of the loop: 1,000 objects with a per-frame component
// and 1,000 routines waiting a frame at a time.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Routine.hpp"

using namespace pimo::platform;

namespace {

class Spinner final : public Component {
public:
    PIMO_COMPONENT(Spinner)
    void Update() override { transform().Rotate(Axis::Up, 90.0f * 0.016f); }
};

class Ticker final : public Component {
public:
    PIMO_COMPONENT(Ticker)
    int ticks = 0;
    Routine Run() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
};

void BM_FrameLoopTick(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.scene();
    for (int i = 0; i < 1000; ++i) scene.CreateObject("spinner").AddComponent<Spinner>();
    for (int i = 0; i < 1000; ++i) {
        auto& ticker = scene.CreateObject("ticker").AddComponent<Ticker>();
        ticker.StartRoutine(ticker.Run());
    }
    for (int i = 0; i < 10; ++i) engine.Tick(1.0 / 60.0);  // start hooks, warm pools
    for (auto _ : state) engine.Tick(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameLoopTick)->Unit(benchmark::kMicrosecond);

}  // namespace
