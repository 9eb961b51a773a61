/*
 * Runs a power in which clones of a template accompany the hero and destroy obstacles.
 * SetTrackManager has to come before OnPowerWarmup, which hands the pool and the hash found there
 * to the new clones. OnPowerBegin hangs the clones on the hero and shows them, the update lets
 * them attack, and DeactivateClones brings them back under the item for the next use.
 */
#include "hero/FriendshipPowerUpZeph.hpp"

#include "core/GameConfigs.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "hero/ZephClone.hpp"
#include "platform/math/StableHash.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "track/ITrackManager.hpp"

namespace pimo {

using platform::Routine;
using platform::Vector3;

void FriendshipPowerUpZeph::SetTrackManager(ITrackManager* manager) {
    FriendshipPowerUp::SetTrackManager(manager);
    IGameplayManager* gm = gameplay();
    m_particlePool = gm ? gm->particlePool() : nullptr;
    m_explosionPoolIdentifierHash = platform::StableHash(explosionPoolIdentifier);
}

ZephClone* FriendshipPowerUpZeph::CloneZeph(float positionX, float positionZ) {
    if (!cloneTemplate || !gameObject().scene()) return nullptr;
    platform::GameObject& copy = gameObject().scene()->Instantiate(*cloneTemplate);
    ZephClone* clone = copy.GetComponent<ZephClone>();
    if (clone) clone->ClonePosition = Vector3(positionX, 0.0f, positionZ + 8.0f);
    copy.SetActive(false);
    return clone;
}

Routine FriendshipPowerUpZeph::OnPowerWarmup() {
    // Clones from an earlier warm-up are reused with the values they got then. If none could be
    // made, the list stays empty, the loops over it do nothing and the next warm-up tries again.
    if (clones.empty()) {
        // With the 8 added in CloneZeph the three stand at (0, 8), (-2.8, 7) and (2.8, 6) in x and
        // z, a staggered row.
        for (const auto& [x, z] : {std::pair{0.0f, 0.0f}, std::pair{-2.8f, -1.0f}, std::pair{2.8f, -2.0f}})
            if (ZephClone* clone = CloneZeph(x, z)) {
                clone->trackManager = TrackManager();
                clone->explosionPoolIdentifierHash = m_explosionPoolIdentifierHash;
                clone->attackRange = attackRange;
                clone->attackTargetLayers = attackTargetLayers;
                clone->gameplayManager = gameplay();
                clone->particlePool = m_particlePool;
                clones.push_back(clone);
            }
    }
    co_return;
}

Routine FriendshipPowerUpZeph::OnPowerBegin() {
    if (ITrackManager* tm = TrackManager()) tm->SetRestrictM2AndM3(true);
    PlaySound("powerup_zeph_smoke");
    GreyOutPowButtons();
    IGameplayManager* gm = gameplay();
    if (gm) gm->isZeph = true;
    ICharacterControl* control = gm ? gm->characterControl() : nullptr;
    for (ZephClone* clone : clones) {
        if (control) {
            platform::Transform& root = control->transform();
            clone->transform().SetParent(&root, true);
            clone->transform().SetRotation(root.rotation());
        }
        clone->transform().SetLocalPosition(Vector3(clone->ClonePosition.x, 0.0f, clone->ClonePosition.z));
        clone->PlayOnTouchAnimation();
        clone->gameObject().SetActive(true);
    }
    // With a character control, the clones hang on the hero by now and do not move away with the
    // item.
    SetPosition(GameConfigs::HIDDEN, 0);
    co_return;
}

void FriendshipPowerUpZeph::OnUpdateWhileActivated() {
    for (ZephClone* clone : clones) clone->TryDestroyObstacles();
}

void FriendshipPowerUpZeph::DeactivateClones() {
    for (ZephClone* clone : clones) {
        // The puff needs the clone's place on the track, which is lost once the clone is back
        // under the item.
        clone->Puff(clone->transform().position() + Vector3(0.0f, 1.0f, 0.0f));
        clone->transform().SetParent(&transform(), false);
        clone->gameObject().SetActive(false);
    }
}

Routine FriendshipPowerUpZeph::OnPowerEnded() {
    co_await FriendshipPowerUp::OnPowerEnded();
    if (ITrackManager* tm = TrackManager()) tm->SetRestrictM2AndM3(false);
    DeactivateClones();
    if (IGameplayManager* gm = gameplay()) gm->isZeph = false;
    ApplyPowButtonRule();
}

void FriendshipPowerUpZeph::CharacterStoppedListener() {
    FriendshipPowerUp::CharacterStoppedListener();
    DeactivateClones();
}

}  // namespace pimo
