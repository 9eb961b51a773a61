#pragma once
// The callbacks of a tutorial step that waits for something other than a tap:
// Start when the step begins, End once the tutorial marks it complete. Check
// is declared for the concrete tutorials and never called.
#include <functional>

namespace pimo {

struct TutorialAction {
    std::function<void(int)> Start;
    std::function<bool(int)> Check;
    std::function<void(int)> End;
};

}  // namespace pimo
