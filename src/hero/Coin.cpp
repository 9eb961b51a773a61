#include "hero/Coin.hpp"

#include <memory>

#include "core/GameConfigs.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "hero/IMainCharacter.hpp"
#include "platform/math/Color.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "track/ITrackManager.hpp"
#include "track/ITreadmillManager.hpp"

namespace pimo {

namespace {

IGameplayManager* Run(const ATrackObject& coin) {
    ITrackManager* manager = coin.TrackManager();
    ITreadmillManager* track = manager ? manager->GetTreadMillManager() : nullptr;
    return track ? track->GetGameplayManager() : nullptr;
}

}  // namespace

void Coin::Spawn() {
    IsPickedUp = false;
    APickableTrackObject::Spawn();
}

void Coin::Update() {
    if (!Spawned()) return;
    IGameplayManager* run = Run(*this);
    if (!run || !run->isRunning || !CheckPickUp()) return;
    IsPickedUp = true;
    OnPickUp();
}

bool Coin::CheckPickUp() const {
    IGameplayManager* run = Run(*this);
    ICharacterControl* hero = run ? run->characterControl() : nullptr;
    IMainCharacter* body = hero ? hero->mainCharacter() : nullptr;
    if (!body) return false;
    const float reach = run->gameplaySetting().powerUpPickupDistance;
    const platform::Vector3 from = body->transform().position() + platform::Vector3(0.0f, 1.0f, 0.0f);
    return platform::SqrDistance(transform().position(), from) < reach * reach;
}

void Coin::OnPickUp() {
    if (IGameplayManager* run = Run(*this)) run->PickUpCoin(1);
    if (ITrackManager* manager = TrackManager()) manager->DeactivateTrackObject(*this);
}

void Coin::RegisterTemplate() {
    platform::Prefabs::Register(kTemplate, [](platform::GameObject& root) {
        root.AddComponent<Coin>();
        // Standing on its rim, facing along the track.
        platform::GameObject& model = root.AddChild("Model");
        model.transform().SetLocalEulerAngles(platform::Vector3(90.0f, 0.0f, 0.0f));
        auto material = std::make_shared<platform::Material>("Coin");
        material->SetColor(platform::Color::FromBytes(255, 196, 40));
        model.AddComponent<platform::MeshRenderer>(platform::PrimitiveShape::Cylinder, platform::Vector3(0.8f, 0.12f, 0.8f))
            .SetSharedMaterial(std::move(material));
    });
}

}  // namespace pimo
