#pragma once
// Plays the tween sequences: a single process-wide instance that attaches to
// the running engine when the first sequence is made, advances every
// sequence in the systems phase on scaled time, and drops them all when the
// engine shuts down.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/EngineSystem.hpp"

namespace pimo::platform {

class Engine;
namespace detail {
struct TweenSequenceState;
}

class TweenSystem final : public EngineSystem {
public:
    static TweenSystem& Instance();
    void EnsureAttached();

    void Add(std::shared_ptr<detail::TweenSequenceState> sequence);
    // Sequences not yet over.
    std::size_t activeCount() const { return m_sequences.size(); }

    void OnSystems() override;
    void OnEngineShutdown() override;

private:
    TweenSystem() = default;

    Engine* m_engine = nullptr;
    std::vector<std::shared_ptr<detail::TweenSequenceState>> m_sequences;
};

}  // namespace pimo::platform
