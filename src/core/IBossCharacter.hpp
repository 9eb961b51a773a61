#pragma once
// A boss as the hero sees it during the reward phase: where he clings to it,
// and the count-down that starts once he does.
namespace pimo::platform {
class Transform;
}

namespace pimo {

class IBossCharacter {
public:
    virtual ~IBossCharacter() = default;
    // The node the hero hangs from; nullptr when the boss has none.
    virtual platform::Transform* StickPoint() = 0;
    virtual void StartRewardCountdown() = 0;
};

}  // namespace pimo
