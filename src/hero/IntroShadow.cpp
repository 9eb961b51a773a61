/*
 * Each frame casts a ray down from just above the animated model and lays the shadow where it
 * meets the ground, and on enabling puts the stored costume's material on head and body.
 */
#include "hero/IntroShadow.hpp"

#include <string>

#include "platform/math/VectorMath.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/SkinnedMeshRenderer.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/storage/Preferences.hpp"

namespace pimo {

using platform::Vector3;

void IntroShadow::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(pimoAnimTransform);
    map.RemapInPlace(shadow);
    map.RemapInPlace(pimoHead);
    map.RemapInPlace(pimoBody);
}

void IntroShadow::Update() {
    if (!pimoAnimTransform || !shadow) return;
    const platform::Transform* parent = pimoAnimTransform->parent();
    const Vector3 forward = parent ? parent->forward() : platform::Axis::Forward;
    const Vector3 origin = pimoAnimTransform->position() + Vector3(0.0f, 1.0f, 0.0f) + 0.093f * forward;
    platform::RaycastHit hit;
    // A miss ends the frame here, leaving the shadow as it was last placed.
    if (!platform::Physics::Raycast(origin, -platform::Axis::Up, 15.0f, platform::LayerMask(SHADOWABLE), hit)) return;
    shadow->SetPosition(hit.point);
    shadow->SetUp(worldUp ? platform::Axis::Up : hit.normal);
    // Size falls by a quarter per unit of height above the hit: at 2 units s is 0.5 and the scale
    // 0.11. From 4 units up s is not positive and the last scale stays.
    const float s = 1.0f - 0.25f * (transform().position().y - hit.point.y);
    if (s > 0.0f) shadow->SetLocalScale(Vector3(s * 0.22f));
    if (!shadow->gameObject().activeSelf()) shadow->gameObject().SetActive(true);
}

void IntroShadow::SetCostumeSelected() {
    const int id = platform::Preferences::Instance().GetInt("CostumeSelected", 5001);
    const std::string path = "Character/CharacterSelect/Costume/" + std::to_string(id);
    // Loaded once per renderer because each load is moved away; a failed load keeps the present
    // material.
    if (pimoHead)
        if (auto material = platform::Material::Load(path)) pimoHead->SetSharedMaterial(std::move(material));
    if (pimoBody)
        if (auto material = platform::Material::Load(path)) pimoBody->SetSharedMaterial(std::move(material));
}

}  // namespace pimo
