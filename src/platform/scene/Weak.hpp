#pragma once
// A non-owning reference that knows when its target has been destroyed.
#include <memory>

namespace pimo::platform {

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : m_target(target) {  // NOLINT: implicit on purpose, like a pointer
        if (target) m_life = target->LifeToken();
    }

    // The target, or nullptr once it is destroyed.
    T* get() const { return Alive() ? m_target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return Alive(); }
    bool Alive() const {
        auto life = m_life.lock();
        return m_target && life && *life;
    }
    void Reset() { *this = Weak(); }

private:
    T* m_target = nullptr;
    std::weak_ptr<const bool> m_life;
};

}  // namespace pimo::platform
