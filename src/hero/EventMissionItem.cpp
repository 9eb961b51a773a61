/*
 * Parks the taken item at the hidden position without calling Despawn.
 */
#include "hero/EventMissionItem.hpp"

#include "core/GameConfigs.hpp"

namespace pimo {

void EventMissionItem::OnPickUp() { SetPosition(GameConfigs::HIDDEN, 0); }

}  // namespace pimo
