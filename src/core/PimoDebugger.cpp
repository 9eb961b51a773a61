/*
 * Forwards diagnostic messages to an optional callback and walks a fixed fan of directions for
 * debug drawing. The print methods pass through Emit, which reads the one shared sink that SetSink
 * swaps. The print flag gates DrawBloom alone, so messages reach an attached sink even while it is
 * false.
 */
#include "core/PimoDebugger.hpp"


namespace pimo {

using platform::Vector3;

namespace {
constexpr float kBloomSeconds = 10.0f;

// Debug lines only ever showed in an editor's views; there is none here.
void DrawDebugLine(const Vector3&, const Vector3&, const platform::Color&, float) {}
}  // namespace

// Calling an empty std::function throws, so the test is what makes logging without a sink a no-op.
// The message is a view: a sink that keeps it after returning must copy the characters.
void PimoDebugger::Emit(Level level, std::string_view message) {
    if (s_sink) s_sink(level, message);
}

void PimoDebugger::Print(std::string_view log) { Emit(Level::Info, log); }
void PimoDebugger::Print(std::string_view log, const platform::GameObject*) { Emit(Level::Info, log); }
void PimoDebugger::PrintError(std::string_view err) { Emit(Level::Error, err); }
void PimoDebugger::PrintWarning(std::string_view war) { Emit(Level::Warning, war); }

// The old sink is handed back so that a caller can restore it later; passing an empty one
// detaches.
PimoDebugger::Sink PimoDebugger::SetSink(Sink sink) {
    Sink previous = std::move(s_sink);
    s_sink = std::move(sink);
    return previous;
}

// Built once, on the first call, and shared by reference afterwards. The sums are not normalised:
// up + right + forward is (1, 1, 1), about 1.73 long. Nine entries point up, nine down and four
// along the horizontal axes; horizontal diagonals such as left + forward are absent.
const Vector3 (&PimoDebugger::BloomDirections())[22] {
    const Vector3 up{0, 1, 0}, down{0, -1, 0}, left{-1, 0, 0}, right{1, 0, 0}, forward{0, 0, 1}, back{0, 0, -1};
    static const Vector3 directions[22] = {
        up,           up + forward,           up + back,    up + right,
        up + right + forward, up + right + back, up + left, up + left + forward,
        up + left + back, down + forward,     down + back,  down + right,
        down + right + forward, down + right + back, down + left, down + left + forward,
        down + left + back, down,             left,         right,
        forward,      back,
    };
    return directions;
}

void PimoDebugger::DrawBloom(const Vector3& point) { DrawBloom(point, platform::Color::Red); }

void PimoDebugger::DrawBloom(const Vector3& point, const platform::Color& color) {
    if (!print) return;
    bool first = true;
    for (const Vector3& direction : BloomDirections()) {
        // The first entry is up, so the line that stays red whatever the colour marks that
        // direction.
        DrawDebugLine(point, point + direction, first ? platform::Color::Red : color, kBloomSeconds);
        first = false;
    }
}

}  // namespace pimo
