/*
 * Holds the rockets and targets that BossCharacter loads for a turn and releases them when the
 * animation calls a hand's event by name. The two lists are filled together by the Prepare methods
 * and emptied together, one entry of each per shot, so they stay the same length. Rockets leave in
 * loading order while targets are picked by hand, so a rocket need not get the target it was
 * loaded with. A hit on the boss clears both lists before the next turn.
 */
#include "run/BossAttackAnimation.hpp"

#include "core/PimoDebugger.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "run/BossCharacter.hpp"
#include "run/BossSystem.hpp"
#include "track/ObstacleRocketObject.hpp"

namespace pimo {

using platform::Vector3;

void BossAttackAnimation::RemapReferences(const platform::CloneMap& map) {
    leftHand = map.Remap(leftHand);
    rightHand = map.Remap(rightHand);
    bubble = map.Remap(bubble);
}

void BossAttackAnimation::Awake() {
    RegisterMethod("ThrowObstacles", [this] { ThrowObstacles(); });
    RegisterMethod("LeftRocket", [this] { LeftRocket(); });
    RegisterMethod("RightRocket", [this] { RightRocket(); });
    RegisterMethod("Rotate180", [this] { Rotate180(); });
    RegisterMethod("Bubbles", [this] { Bubbles(); });
}

void BossAttackAnimation::ThrowObstacles() {
    if (!bossCharacter) return;
    if (BossSystem* system = bossCharacter->GetBossSystem()) system->PlaySound("boss_obstacle");
    // The sound plays either way, but a routine is started only while the object is active.
    if (gameObject().activeInHierarchy()) StartRoutine(bossCharacter->OnThrowObstacle());
}

void BossAttackAnimation::Load(ObstacleRocketObject& rocket, const Vector3& target, int turn, PlayerLanePosition hand) {
    m_obsRockets.push_back(&rocket);
    // One value serves all loaded rockets: the last load wins, and Fire passes it on with each
    // shot.
    attackIndex = turn;
    m_targets.push_back({hand, target});
}

void BossAttackAnimation::PrepareLeftRocket(ObstacleRocketObject& rocket, const Vector3& target, int turn) {
    Load(rocket, target, turn, PlayerLanePosition::Right);
}

void BossAttackAnimation::PrepareRightRocket(ObstacleRocketObject& rocket, const Vector3& target, int turn) {
    Load(rocket, target, turn, PlayerLanePosition::Left);
}

void BossAttackAnimation::PrepareMiddleRocket(ObstacleRocketObject& rocket, const Vector3& target, int turn) {
    Load(rocket, target, turn, PlayerLanePosition::Mid);
}

void BossAttackAnimation::LeftRocket() { Fire(leftHand, PlayerLanePosition::Left, "Left rocket is unloaded"); }

void BossAttackAnimation::RightRocket() { Fire(rightHand, PlayerLanePosition::Right, "Right rocket is unloaded"); }

void BossAttackAnimation::Fire(platform::Transform* hand, PlayerLanePosition side, const char* unloadedWarning) {
    if (m_obsRockets.empty()) {
        PimoDebugger::PrintWarning(unloadedWarning);
        return;
    }
    // This hand's own target, else one for either hand.
    auto target = m_targets.end();
    for (auto it = m_targets.begin(); it != m_targets.end(); ++it)
        if (it->targetLane == side) {
            target = it;
            break;
        }
    // Example: with targets tagged Left and Mid, the left hand takes its own, then the right hand
    // finds no Right and takes Mid.
    if (target == m_targets.end())
        for (auto it = m_targets.begin(); it != m_targets.end(); ++it)
            if (it->targetLane == PlayerLanePosition::Mid) {
                target = it;
                break;
            }
    if (target == m_targets.end()) {
        // Two rockets aimed at one side column leave the other hand without a target.
        PimoDebugger::PrintWarning("No target left for this hand");
        // The rocket stays loaded along with the other hand's target, until that hand fires or
        // CleanTargetAndRocket runs.
        return;
    }
    ObstacleRocketObject* rocket = m_obsRockets.front();
    m_obsRockets.erase(m_obsRockets.begin());
    // Copied first, because the erase invalidates the iterator.
    const Vector3 pos = target->pos;
    m_targets.erase(target);
    // The rotation is that of the boss's parent, so turns of the boss itself, such as Rotate180,
    // don't enter it.
    const platform::Transform* parent = bossCharacter ? bossCharacter->transform().parent() : transform().parent();
    const Vector3 rotation = parent ? parent->eulerAngles() : Vector3(0.0f);
    rocket->SetInitialPosition(hand ? hand->position() : transform().position(), pos, rotation);
    rocket->Spawn();
    rocket->SetRocketPosition(pos, attackIndex);
    if (bossCharacter)
        if (BossSystem* system = bossCharacter->GetBossSystem()) system->PlaySound("boss_rocket");
}

void BossAttackAnimation::CleanTargetAndRocket() {
    m_targets.clear();
    // The list holds plain pointers, so clearing it alone would leave the rockets as they are.
    for (ObstacleRocketObject* rocket : m_obsRockets) rocket->Despawn();
    m_obsRockets.clear();
}

void BossAttackAnimation::Rotate180() { transform().Rotate(Vector3(0.0f, 180.0f, 0.0f)); }

void BossAttackAnimation::Bubbles() {
    if (bubble) bubble->Play();
}

}  // namespace pimo
