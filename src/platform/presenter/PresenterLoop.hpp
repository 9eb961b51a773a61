#pragma once
// The frame loops that drive an engine: the window loop (60 frames a second,
// the engine stepped with the wall clock), the off-screen screenshot run
// (fixed 1/60 s steps, the last frame kept) and the headless run (fixed steps,
// nothing drawn). The fixed-step runs go as fast as the machine allows, except
// that while a web transfer is under way each frame waits on it for up to a
// frame's time, so a server's replies arrive after as many frames as in a
// real run.
//
// The fixed-step runs are the same run on any machine when stepped clocks are
// installed (`SteppedClocksScope`, before the engine is made): each frame moves
// them 1/60 s, so everything that reads `Clocks` (calendar, stopwatch) and the
// local services' delays wait on game time, not on the wall clock.
#include <filesystem>
#include <functional>
#include <optional>

namespace pimo::platform {

class Engine;
class Presenter;

class PresenterLoop {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    enum class StopReason { WindowClosed, GameQuit, TimeUp, Interrupted };

    // Steps `engine` with the real time between frames (the engine caps a
    // long frame), holding 60 frames a second, until the window closes, the
    // game quits, `seconds` of game time have passed, or `interrupted` holds.
    static StopReason RunWindow(Engine& engine, Presenter& presenter, std::optional<double> seconds,
                                const std::function<bool()>& interrupted = {});

    // Runs `seconds` of game time in fixed frames (at least one), draws the
    // last one and writes it to `file` as PNG; false if the file could not
    // be written or the run was interrupted.
    static bool RunScreenshot(Engine& engine, Presenter& presenter, double seconds, const std::filesystem::path& file,
                              const std::function<bool()>& interrupted = {});

    // Runs `seconds` of game time in fixed frames (for ever without), until
    // the game quits or `interrupted` holds.
    static StopReason RunHeadless(Engine& engine, std::optional<double> seconds,
                                  const std::function<bool()>& interrupted = {});

    // One frame's wait on the web transfers under way; returns at once when none is.
    static void WaitOnTransfers();
};

}  // namespace pimo::platform
