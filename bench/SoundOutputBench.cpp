// The window's sound output in a run: 12 effects looping at once. Each
// iteration is one frame of the game and the output's Sync; the dummy audio
// device mixes on its own thread meanwhile (mixed_frames counts the frames
// it mixed since start-up). allocs_per_frame counts every
// thread's heap allocations, the audio thread's included.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "HeapCounter.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/presenter/SoundOutput.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

namespace {

using namespace pimo::platform;

void BM_SoundOutputFrame(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        SoundOutput output;
        if (!output.open()) {
            state.SkipWithError("no dummy audio driver");
            return;
        }
        Engine engine;
        const char* effects[] = {"action_crash",      "stage_general_coins", "action_jump",     "boss_rocket",
                                 "powerup_bike_ride", "hit_object",          "running",         "zeph_impact",
                                 "water_flow_pipe",   "tansy_electro_fields", "action_slide",   "boss_encounter"};
        for (const char* name : effects) {
            GameObject& object = engine.scene().CreateObject("Gameplay_Source");
            auto& source = object.AddComponent<AudioSource>(AudioClip::Load(std::string("Sound/SFX/") + name), true);
            source.Play();
        }
        for (int i = 0; i < 10; ++i) {  // every effect read once
            engine.Tick(1.0 / 60.0);
            output.Sync(engine.scene());
        }
        const long long before = pimo::bench::HeapAllocations();
        for (auto _ : state) {
            engine.Tick(1.0 / 60.0);
            output.Sync(engine.scene());
            // Wall-clock time for the device to pull and mix, as between real frames.
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            state.ResumeTiming();
        }
        const SoundOutput::MixStats mixed = output.TakeMixStats();
        state.counters["mixed_frames"] = static_cast<double>(mixed.frames);
        state.counters["allocs_per_frame"] = static_cast<double>(pimo::bench::HeapAllocations() - before) /
                                             static_cast<double>(state.iterations());
        state.counters["voices"] = static_cast<double>(output.voiceCount());
    }
    unsetenv("SDL_AUDIODRIVER");
}
BENCHMARK(BM_SoundOutputFrame)->Iterations(600)->Repetitions(5);

}  // namespace
