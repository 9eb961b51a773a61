/*
 * Moves the body by handing the position to the node that transform() returns.
 */
#include "core/IMainCharacter.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

void IMainCharacter::SetLocalPosition(const platform::Vector3& position) { transform().SetLocalPosition(position); }

}  // namespace pimo
