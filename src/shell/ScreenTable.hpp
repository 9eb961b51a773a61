#pragma once
// The screens a screen manager has created, by exact screen path. A screen
// whose object was destroyed behind the manager's back reads as absent.
#include <map>
#include <string>
#include <string_view>

#include "platform/scene/Component.hpp"
#include "platform/scene/Weak.hpp"

namespace pimo {

template <class Screen>
class ScreenTable {
public:
    // The screen registered at `path`, or nullptr.
    Screen* Find(std::string_view path) {
        auto it = m_screens.find(path);
        if (it == m_screens.end()) return nullptr;
        if (!it->second.component) {
            m_screens.erase(it);
            return nullptr;
        }
        return it->second.screen;
    }
    // Registers a screen component; false (and nothing changed) when the path is taken.
    bool Add(std::string_view path, Screen& screen) {
        if (Find(path)) return false;
        auto* component = dynamic_cast<platform::Component*>(&screen);
        m_screens.insert_or_assign(std::string(path), Entry{&screen, platform::Weak<platform::Component>(component)});
        return true;
    }
    // Unregisters and returns the screen at `path`, or nullptr.
    Screen* Remove(std::string_view path) {
        Screen* screen = Find(path);
        if (screen) m_screens.erase(m_screens.find(path));
        return screen;
    }
    std::size_t size() const { return m_screens.size(); }
    void Clear() { m_screens.clear(); }

private:
    struct Entry {
        Screen* screen;                                  // borrowed from the scene
        platform::Weak<platform::Component> component;  // the same screen, for liveness
    };
    std::map<std::string, Entry, std::less<>> m_screens;
};

}  // namespace pimo
