/*
 * Steps an engine frame after frame in one of three loops until a stop condition holds. The window
 * loop passes measured wall-clock time to Tick and sleeps between frames; the screenshot and
 * headless loops share FixedStep and then WaitOnTransfers, so game time there does not depend on
 * how long a frame took. Stop conditions are polled between frames, so a tick that has begun runs
 * to its end.
 */
#include "platform/presenter/PresenterLoop.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/services/common/ServiceWorker.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/time/SteppedClocks.hpp"
#include "platform/web/WebTransport.hpp"

namespace pimo::platform {

namespace {
using Clock = std::chrono::steady_clock;

// One fixed step: the loop's clock moves first, the local services answer what
// is due by then, and the engine steps.
void FixedStep(Engine& engine) {
    // With any other clock installed the cast yields null and that clock is left alone.
    if (auto* stepped = dynamic_cast<SteppedClocks*>(&Clocks::Current())) stepped->Advance(PresenterLoop::kFrameSeconds);
    ServiceWorker::RunDueJobs();
    engine.Tick(PresenterLoop::kFrameSeconds);
}
}

PresenterLoop::StopReason PresenterLoop::RunWindow(Engine& engine, Presenter& presenter, std::optional<double> seconds,
                                                   const std::function<bool()>& interrupted) {
    presenter.Attach(engine);
    presenter.SetDrawing(true);
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    const double startTime = Time::unscaledTime();
    auto last = Clock::now();
    auto next = last + frame;
    for (;;) {
        if (interrupted && interrupted()) return StopReason::Interrupted;
        if (!presenter.PumpEvents()) return StopReason::WindowClosed;
        if (engine.quitRequested()) return StopReason::GameQuit;
        // The tolerance lets a sum of frame times that ends a rounding error short of the limit
        // count as reached.
        if (seconds && Time::unscaledTime() - startTime >= *seconds - 1e-9) return StopReason::TimeUp;

        const auto now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        engine.Tick(dt);

        // Hold 60 frames a second; after a long stall start counting anew
        // rather than rushing to catch up.
        const auto after = Clock::now();
        // The deadline is an absolute time, so small oversleeps do not add up. A frame 20 ms late
        // skips the sleep and keeps the old schedule; beyond about 67 ms late the schedule
        // restarts from now.
        if (after < next)
            std::this_thread::sleep_until(next);
        else if (after - next > frame * 4)
            next = after;
        next += frame;
    }
}

bool PresenterLoop::RunScreenshot(Engine& engine, Presenter& presenter, double seconds,
                                  const std::filesystem::path& file, const std::function<bool()>& interrupted) {
    presenter.Attach(engine);
    const double safeSeconds = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
    // Half a second gives 30 frames. Negative and non-finite lengths have become 0 by now and
    // still give one frame, so there is a picture to save.
    const long long frames = std::max(1LL, static_cast<long long>(std::llround(safeSeconds / kFrameSeconds)));
    const int drawnBefore = presenter.framesDrawn();
    for (long long k = 0; k < frames; ++k) {
        if (interrupted && interrupted()) {
            Log::Warning("Screenshot run interrupted; no picture written");
            return false;
        }
        // Only the kept frame is drawn; the others step the game alone.
        presenter.SetDrawing(k + 1 == frames);
        FixedStep(engine);
        if (engine.quitRequested()) break;
        WaitOnTransfers();
    }
    if (presenter.framesDrawn() == drawnBefore) presenter.DrawFrame(engine.scene());  // the game quit early
    return presenter.SaveScreenshot(file);
}

PresenterLoop::StopReason PresenterLoop::RunHeadless(Engine& engine, std::optional<double> seconds,
                                                     const std::function<bool()>& interrupted) {
    // Here -1 stands for no limit. Unlike the screenshot run, zero or negative seconds give no
    // frames, and the run ends with TimeUp without a step.
    const long long frames = seconds ? std::llround(std::max(0.0, *seconds) / kFrameSeconds) : -1;
    for (long long frame = 0; frames < 0 || frame < frames; ++frame) {
        if (interrupted && interrupted()) return StopReason::Interrupted;
        if (engine.quitRequested()) return StopReason::GameQuit;
        FixedStep(engine);
        WaitOnTransfers();
    }
    return StopReason::TimeUp;
}

void PresenterLoop::WaitOnTransfers() {
    WebTransport& web = WebTransport::Instance();
    // The wait is in whole milliseconds: 16.67 rounds to 17.
    if (web.activeCount() > 0) web.WaitForActivity(static_cast<int>(std::lround(kFrameSeconds * 1000.0)));
}

}  // namespace pimo::platform
