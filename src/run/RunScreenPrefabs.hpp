#pragma once
// The templates of the run's screens under "Prefab/UI/": the HUD, the pause
// and count-down screens, the revive offer and the result screen with its 3D
// view. Registered after the shell's screens, so these replace any stand-in.
namespace pimo {

class RunScreenPrefabs {
public:
    static void Register();
};

}  // namespace pimo
