/*
 * Dresses the rider when the object awakes, then moves the car along z each frame until
 * OnAnimationFinished is called. That call, registered by name for the ride animation, is what
 * ends the ride; the elapsed time only sets the position.
 */
#include "economy/SuperCarAnimation.hpp"

#include <algorithm>
#include <string>

#include "core/IMainGameManager.hpp"
#include "economy/CharacterSelectUI.hpp"
#include "economy/CharacterSelectUI3D.hpp"
#include "economy/SuperCarPath.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

void SuperCarAnimation::Awake() {
    RegisterMethod("OnAnimationFinished", [this] { OnAnimationFinished(); });
    SetCostumeSelected();
}

void SuperCarAnimation::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(pimoHead);
    map.RemapInPlace(pimoBody);
    map.RemapInPlace(Xmas_VFX);
    map.RemapInPlace(car);
}

// The stored costume number completes the material path, so 5001 loads kCostumePath followed by
// "5001".
void SuperCarAnimation::SetCostumeSelected() {
    const std::string path = std::string(CharacterSelectUI3D::kCostumePath) + std::to_string(CharacterSelectUI::StoredCostume());
    // A costume without a material leaves the rider as he is.
    if (pimoHead)
        if (platform::MaterialPtr material = platform::Material::Load(path)) pimoHead->SetSharedMaterial(material);
    if (pimoBody)
        if (platform::MaterialPtr material = platform::Material::Load(path)) pimoBody->SetSharedMaterial(material);
    IMainGameManager* game = IMainGameManager::Instance();
    if (Xmas_VFX && game && game->snowOn()) Xmas_VFX->SetActive(true);
}

void SuperCarAnimation::Update() {
    if (isFinished || !car) return;
    m_elapsed += platform::Time::deltaTime();
    // Eases in and out along the road, from its start to the path's finish point.
    const float t = std::clamp(m_elapsed / kRideSeconds, 0.0f, 1.0f);
    // Smoothstep: after 1 of the 4 seconds t is 0.25 and eased about 0.156. Past 4 seconds the
    // clamp holds the car at the path's end.
    const float eased = t * t * (3.0f - 2.0f * t);
    // Only z is replaced; x and y keep their current values.
    platform::Vector3 at = car->localPosition();
    at.z = eased * SuperCarPath::kLength;
    car->SetLocalPosition(at);
}

}  // namespace pimo
