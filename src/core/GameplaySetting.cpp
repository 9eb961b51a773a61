#include "core/GameplaySetting.hpp"

#include <algorithm>

namespace pimo {

void GameplaySetting::OnValidate() {
    coinRotationSpeed = std::max(coinRotationSpeed, 0.0f);
    coinRotationScrollOffset = std::max(coinRotationScrollOffset, 0.0f);
}

}  // namespace pimo
