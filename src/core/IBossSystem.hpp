#pragma once
// The run controller's boss face: boss chunks start fights through it, the
// fight hands back through it, and the hero's side reads the running boss.
#include <string_view>

namespace pimo {

class IBossCharacter;

class IBossSystem {
public:
    virtual ~IBossSystem() = default;
    // Starts a fight with the named boss unless one is on (then ignored).
    virtual void OnBossSpawn(std::string_view bossName) = 0;
    // The fight ended, for any reason: back to a normal run.
    virtual void OnBossDefeated() {}
    // The boss of the running fight; nullptr when none is on.
    virtual IBossCharacter* GetBossCharacter() const { return nullptr; }
};

}  // namespace pimo
