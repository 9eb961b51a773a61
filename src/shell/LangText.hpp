#pragma once
// On a label: shows the language table's text for its key, taken from the
// game manager's table when the label becomes active and on Refresh (after
// a language change), so a switch of language switches the label too.
#include <string>
#include <string_view>

#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class Text;
}  // namespace platform

class LangText final : public platform::Component {
public:
    PIMO_COMPONENT(LangText)

    LangText() = default;
    explicit LangText(std::string_view key) : m_key(key) {}
    LangText(const LangText& other) : Component(other), m_key(other.m_key) {}

    const std::string& key() const { return m_key; }
    void SetKey(std::string_view key);
    // Puts the current table's text on the label beside it; without a game
    // manager the label keeps what it shows.
    void Refresh();
    // Refreshes every LangText at or below `root`, inactive ones included.
    static void RefreshAll(platform::GameObject& root);

    void OnEnable() override { Refresh(); }

private:
    std::string m_key;
};

}  // namespace pimo
