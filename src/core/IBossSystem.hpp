#pragma once
// Starting a boss fight, as boss chunks ask for it.
#include <string_view>

namespace pimo {

class IBossCharacter;

class IBossSystem {
public:
    virtual ~IBossSystem() = default;
    // Starts a fight with the named boss unless one is on (then ignored).
    virtual void OnBossSpawn(std::string_view bossName) = 0;
    // The boss of the running fight; nullptr when none is on.
    virtual IBossCharacter* GetBossCharacter() const { return nullptr; }
};

}  // namespace pimo
