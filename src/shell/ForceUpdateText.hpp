#pragma once
// A part of a screen template whose animation asks for a refresh: SetValue
// tells the gacha screen to refresh its reward panel, Refresh lays its
// labels out again. Both are named methods for animation events.
#include <vector>

#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class Text;
}

class ForceUpdateText final : public platform::Component {
public:
    PIMO_COMPONENT(ForceUpdateText)

    // Raised by SetValue with the component as sender.
    static inline platform::Event<ForceUpdateText&> forceUpdateTextSetValue;

    void SetValue();
    // Gives every label its own text again.
    void Refresh();

    // --- template data ---
    std::vector<platform::Text*>& tx() { return m_tx; }
    void SetGachaponUI(platform::Component* screen) { m_gachaponUI = screen; }
    platform::Component* gachaponUI() const { return m_gachaponUI; }
    std::vector<int>& rewardValueList() { return m_rewardValueList; }

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    std::vector<platform::Text*> m_tx;   // labels in the template
    platform::Component* m_gachaponUI = nullptr;  // the gacha screen; not read by code
    std::vector<int> m_rewardValueList;  // not used
};

}  // namespace pimo
