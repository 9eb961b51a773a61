#pragma once
// Builds the main scene "MainScene" in code: the main object (tagged
// "MainGameManager") with its services and the sound service on a child, the
// hero's house with its opening sequence and snow, the hero, the main camera,
// and the start-up canvas, splash and wait screens. The main game manager
// creates the 2D and 3D screen roots itself when it is added.
namespace pimo {

namespace platform {
class Scene;
}

class MainSceneBuilder {
public:
    static constexpr const char* kSceneName = "MainScene";
    // Seconds of the home scene's opening sequence and the moments of its events.
    static constexpr double kOpeningDuration = 3.0;
    static constexpr double kCrashAt = 0.8;
    static constexpr double kFadeInAt = 1.2;

    struct Options {
        // A game server address was given (`pimo --server URL`): the device is
        // taken to have internet. Without one the game starts offline.
        bool gameServerGiven = false;
    };
    static Options& options();

    // Registers the templates the scene uses (screens, track, celebration).
    static void RegisterPrefabs();
    // The whole scene; the engine calls it at every load of build index 0.
    static void Build(platform::Scene& scene);
};

}  // namespace pimo
