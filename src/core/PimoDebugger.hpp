#pragma once
// The game's diagnostics logger. It is silent: every method takes its
// message and writes nothing, so the call sites can stay in the code. Tests
// may attach a sink to see what would have been logged.
#include <functional>
#include <string_view>

#include "platform/math/Color.hpp"
#include "platform/math/MathTypes.hpp"

namespace pimo {

namespace platform {
class GameObject;
}

class PimoDebugger {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    // Off at start; nothing turns it on. Only the debug drawing reads it.
    static inline bool print = false;

    static void Print(std::string_view log);
    static void Print(std::string_view log, const platform::GameObject* ctx);
    static void PrintError(std::string_view err);
    static void PrintWarning(std::string_view war);

    // While `print` is on: 22 red debug lines of one unit from `point`, each
    // shown for 10 s.
    static void DrawBloom(const platform::Vector3& point);
    // The same, the first line red and the others in `color`.
    static void DrawBloom(const platform::Vector3& point, const platform::Color& color);
    // The 22 unit directions of a bloom, in drawing order.
    static const platform::Vector3 (&BloomDirections())[22];

    // Test hook: receives every message; empty (nothing at all) by default.
    // Returns the previous sink.
    static Sink SetSink(Sink sink);

private:
    static void Emit(Level level, std::string_view message);
    static inline Sink s_sink;
};

}  // namespace pimo
