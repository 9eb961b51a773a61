#pragma once
// The first-run tutorial's templates: the prompt screen "Prefab/UI/TutorialUI"
// and the ten trigger volumes "Prefab/TutorialTriggers", laid along the
// tutorial's first chunk ("tutorial_00", 80 units straight ahead of the start).
#include <array>

namespace pimo {

class TutorialPrefabs {
public:
    // Distances of the triggers from the start of the run, in the order met:
    // past the house at the start (its back wall is 15.25 ahead, the camera 4
    // behind the hero), each prompt 8 ahead of the trigger that waits for it.
    static constexpr std::array<float, 10> kTriggerDistances = {20.0f, 28.0f, 32.0f, 40.0f, 44.0f,
                                                                52.0f, 56.0f, 64.0f, 70.0f, 76.0f};
    static void Register();
};

}  // namespace pimo
