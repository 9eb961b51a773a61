#pragma once
// Advances the enabled animators, then the playing sequence players, in the
// systems phase, each in the order in which it was enabled. One process-wide
// instance; it joins the running engine when the first of them is enabled
// and forgets it when the engine shuts down.
#include <cstddef>
#include <vector>

#include "platform/engine/EngineSystem.hpp"

namespace pimo::platform {

class Animator;
class Engine;
class SequencePlayer;

class AnimationSystem final : public EngineSystem {
public:
    static AnimationSystem& Instance();

    void Register(Animator& animator);
    void Unregister(Animator& animator);
    void Register(SequencePlayer& player);
    void Unregister(SequencePlayer& player);
    std::size_t animatorCount() const;
    std::size_t sequencePlayerCount() const;

    void OnSystems() override;
    void OnEngineShutdown() override;

private:
    AnimationSystem() = default;
    void Attach();

    Engine* m_engine = nullptr;
    // Borrowed; nullptr marks a removal during the pass.
    std::vector<Animator*> m_animators;
    std::vector<SequencePlayer*> m_players;
    bool m_inPass = false;
};

}  // namespace pimo::platform
