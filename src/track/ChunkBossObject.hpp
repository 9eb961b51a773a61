#pragma once
// A chunk that starts a boss fight when the hero enters it.
#include <string>

#include "track/ChunkObject.hpp"

namespace pimo {

class ChunkBossObject final : public ChunkObject {
public:
    PIMO_COMPONENT(ChunkBossObject)

    void OnPlayerEnter() override;

    std::string bossName;  // set per template
};

}  // namespace pimo
