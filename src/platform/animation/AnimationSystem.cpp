/*
 * Steps borrowed animators and sequence players once per systems phase and tolerates list changes
 * while it does so. Registering an item also attaches the system to the current engine if needed.
 * OnSystems walks both lists by index; a removal during the walk only nulls its slot, and the
 * nulls are erased after both walks.
 */
#include "platform/animation/AnimationSystem.hpp"

#include <algorithm>

#include "platform/animation/Animator.hpp"
#include "platform/animation/SequencePlayer.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"

namespace pimo::platform {

namespace {

template <class T>
void Add(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void Remove(std::vector<T*>& list, T& item, bool inPass) {
    auto it = std::find(list.begin(), list.end(), &item);
    if (it == list.end()) return;
    // Erasing here would shift later items under the running index, and one of them would miss its
    // frame.
    if (inPass)
        *it = nullptr;
    else
        list.erase(it);
}

template <class T>
std::size_t CountLive(const std::vector<T*>& list) {
    return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](T* p) { return p != nullptr; }));
}

}  // namespace

AnimationSystem& AnimationSystem::Instance() {
    static AnimationSystem instance;
    return instance;
}

void AnimationSystem::Attach() {
    Engine* engine = Engine::TryCurrent();
    // With no current engine the item is still listed, and a later Register tries to attach again.
    if (!engine || engine == m_engine) return;
    engine->AddSystem(*this);
    m_engine = engine;
}

void AnimationSystem::Register(Animator& animator) {
    Attach();
    Add(m_animators, animator);
}
void AnimationSystem::Unregister(Animator& animator) { Remove(m_animators, animator, m_inPass); }
void AnimationSystem::Register(SequencePlayer& player) {
    Attach();
    Add(m_players, player);
}
void AnimationSystem::Unregister(SequencePlayer& player) { Remove(m_players, player, m_inPass); }

std::size_t AnimationSystem::animatorCount() const { return CountLive(m_animators); }
std::size_t AnimationSystem::sequencePlayerCount() const { return CountLive(m_players); }

void AnimationSystem::OnSystems() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    m_inPass = true;
    // Items enabled during the pass are appended and start next frame.
    const std::size_t animators = m_animators.size();
    for (std::size_t i = 0; i < animators; ++i)
        if (Animator* a = m_animators[i]) a->AdvanceFrame(scaled);
    // Counted after the animators ran, so a player that one of them enables still runs this frame.
    const std::size_t players = m_players.size();
    for (std::size_t i = 0; i < players; ++i)
        if (SequencePlayer* p = m_players[i]) p->AdvanceFrame(scaled, unscaled);
    m_inPass = false;
    std::erase(m_animators, nullptr);
    std::erase(m_players, nullptr);
}

void AnimationSystem::OnEngineShutdown() {
    // Clearing the pointer lets the next Register attach again.
    m_engine = nullptr;
    m_animators.clear();
    m_players.clear();
}

}  // namespace pimo::platform
