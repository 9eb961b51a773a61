#pragma once
// The 3D home scene behind the main menu: the hero's house (walls on a
// plinth, a gabled roof, a door, windows and a chimney) in its garden
// (one seamless lawn, a path, a fence, trees, bushes and flowers), with
// the objects of the opening sequence and its MainMenuScene.
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

namespace pimo {

class AudioSourceSoundManager;

class HomeSceneBuilder {
public:
    // Where the house stands; the hero waits at the world origin in front of it.
    static constexpr float kHouseDistance = 8.0f;

    // Builds "QuillonHouse" with everything on it into `scene`.
    static platform::GameObject& Build(platform::Scene& scene, AudioSourceSoundManager* sound);
};

}  // namespace pimo
