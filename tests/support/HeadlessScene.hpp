#pragma once
// A headless engine with a fixed frame clock, for stepping a scene in tests.
// It installs fake wall and calendar clocks that move on by dt each frame.
#include <functional>
#include <string>
#include <typeinfo>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "support/FakeClocks.hpp"

namespace pimo::test {

class HeadlessScene {
public:
    explicit HeadlessScene(double dt = 1.0 / 60.0) : m_dt(dt) {}

    platform::Engine& engine() { return m_engine; }
    platform::Scene& scene() { return m_engine.scene(); }
    double dt() const { return m_dt; }
    // The stopwatch and calendar the game reads while this scene lives.
    FakeClocks& clocks() { return m_clocks.fake; }

    platform::GameObject& Create(std::string name = "Object", platform::Transform* parent = nullptr) {
        return scene().CreateObject(std::move(name), parent);
    }
    // A new object carrying one component.
    template <class T, class... A>
    T& Add(A&&... args) {
        return Create(std::string(typeid(T).name())).template AddComponent<T>(std::forward<A>(args)...);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            m_clocks.fake.AdvanceSeconds(m_dt);
            m_engine.Tick(m_dt);
        }
    }
    // Steps whole frames until at least `seconds` of frame time have passed.
    void StepSeconds(double seconds) {
        const int frames = static_cast<int>(seconds / m_dt + 0.5);
        Step(frames < 1 ? 1 : frames);
    }
    int RunUntil(const std::function<bool()>& done, int maxFrames = 10000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return frame;
            Step();
        }
        return done() ? maxFrames : -1;
    }

private:
    FakeClockScope m_clocks;
    platform::Engine m_engine;
    double m_dt;
};

}  // namespace pimo::test
