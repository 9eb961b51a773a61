#pragma once
// The built-in templates of the hero: the controller with the run camera and
// the snow ("Prefab/PlayerCharacter"), the body ("Prefab/Character/Pimo")
// and the lane trigger ("Prefab/Character/PimoEC").
#include <string_view>

namespace pimo {

class HeroPrefabs {
public:
    static constexpr std::string_view PlayerCharacter = "Prefab/PlayerCharacter";
    static constexpr std::string_view Body = "Prefab/Character/Pimo";
    static constexpr std::string_view EntryCollider = "Prefab/Character/PimoEC";
    // The hero's clips: "Animation/Hero/<state name without spaces>".
    static constexpr std::string_view kClipFolder = "Animation/Hero/";

    // The camera's place in the home scene, local to the controller standing at the origin.
    static constexpr float kOpeningHeight = 4.0f;
    static constexpr float kOpeningDepth = -8.0f;
    static constexpr float kOpeningPitch = 15.0f;

    // Registers the three templates with the prefab registry (replacing older ones).
    static void Register();
};

}  // namespace pimo
