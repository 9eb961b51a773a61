/*
 * Sorts trigger contacts by layer and passes them to the bound hero controller; until one is
 * bound, contacts are ignored.
 */
#include "hero/EntryPointCollider.hpp"

#include "hero/ICharacterCollision.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/GameObject.hpp"
#include "track/ControlSchemeTrigger.hpp"
#include "track/IChunkObject.hpp"

namespace pimo {

void EntryPointCollider::SetCharacterCollision(ICharacterCollision* icc) {
    m_icc = icc;
    m_lastEntry = platform::Time::fixedTime();
}

void EntryPointCollider::OnTriggerEnter(platform::Collider& other) {
    if (!m_icc || !other.isTrigger()) return;
    platform::GameObject& object = other.gameObject();
    if (object.layer() == ENTRY) {
        // A small tolerance keeps a step sum like 4 x 0.05 from falling short of 0.2.
        if (platform::Time::fixedTime() - m_lastEntry < DELAY_DELTA - 1e-6) return;
        // The chunk component is looked for on the trigger's direct parent only.
        platform::Transform* parent = object.transform().parent();
        IChunkObject* chunk = parent ? parent->gameObject().GetComponent<IChunkObject>() : nullptr;
        if (!chunk) return;
        // The time is stamped only once a chunk is found, so a contact without one does not hold
        // back the next entry.
        m_lastEntry = platform::Time::fixedTime();
        m_icc->EnterChunk(chunk);
    } else if (object.layer() == CONTROL_SCHEME) {
        if (auto* scheme = object.GetComponent<ControlSchemeTrigger>()) m_icc->SetControlScheme(scheme->controlScheme);
    }
}

}  // namespace pimo
