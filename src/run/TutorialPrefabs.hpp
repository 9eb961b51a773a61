#pragma once
// The first-run tutorial's templates: the prompt screen "Prefab/UI/TutorialUI"
// and the ten trigger volumes "Prefab/TutorialTriggers", laid along the
// tutorial's first chunk ("tutorial_00", 80 units straight ahead of the start).
#include <array>

namespace pimo {

class TutorialPrefabs {
public:
    // Distances of the triggers from the start of the run, in the order met.
    static constexpr std::array<float, 10> kTriggerDistances = {10.0f, 16.0f, 24.0f, 30.0f, 38.0f,
                                                                44.0f, 52.0f, 58.0f, 66.0f, 74.0f};
    static void Register();
};

}  // namespace pimo
