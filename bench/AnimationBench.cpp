// The hero's animator alone, sampling his figure every frame: the body
// template as the game dresses it (HeroFigure under it), running, with a
// lane-change bounce or a jump now and then so states change and cross-fade.
// Gives the time of one animator step (AdvanceFrame) and its heap
// allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "HeapCounter.hpp"
#include "hero/HeroFigure.hpp"
#include "hero/HeroPrefabs.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"

using namespace pimo;

namespace {

void BM_HeroAnimatorFrame(benchmark::State& state) {
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    platform::Engine engine;
    HeroPrefabs::Register();
    platform::GameObject* body = platform::Prefabs::Instantiate(HeroPrefabs::Body);
    if (!body) {
        state.SkipWithError("no hero body");
        return;
    }
    HeroFigure::Build(*body);
    auto* animator = body->GetComponent<platform::Animator>();
    animator->Play("Run");
    for (int i = 0; i < 120; ++i) engine.Tick(1.0 / 60.0);
    const int targets = animator->BindCurves();
    const char* moves[] = {"Left Jump", "Jump Start", "Right Jump", "Sliding"};
    long long frames = 0;
    const long long before = bench::HeapAllocations();
    for (auto _ : state) {
        if (frames % 90 == 0) animator->Play(moves[(frames / 90) % 4]);
        if (frames % 90 == 60) animator->CrossFade("Run", 0.12f);
        animator->AdvanceFrame(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(std::max<long long>(frames, 1));
    state.counters["figure_pieces"] = targets;
    platform::Log::SetMinimumLevel(platform::LogLevel::Info);
}
BENCHMARK(BM_HeroAnimatorFrame)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

}  // namespace
