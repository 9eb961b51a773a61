#pragma once
// The prologue ("Intro/PrologueUI"), shown near the end of every start-up.
// Its own short timeline calls SkipAnimation at its end, so an unattended
// start passes it; a tap (on its release) or the back key ends it earlier.
// It ends once.
#include "platform/scene/Component.hpp"
#include "platform/scene/Weak.hpp"
#include <string>

#include "shell/IChangeUI.hpp"
#include "shell/PrologueScenery.hpp"

namespace pimo {

namespace platform {
class SequencePlayer;
class Text;
}  // namespace platform

class PrologueAnimation final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(PrologueAnimation)

    // Length of the prologue's timeline, seconds.
    static constexpr double kDuration = 4.0;

    // Builds the screen template: the night sky with the title, the hills,
    // the house and the running hero, the story line, the skip hint and the timeline.
    static void BuildTemplate(platform::GameObject& root);

    void Hide() override;
    void Show() override;
    void SetUIManager(IUIManager* uiManager) override { m_uiManager = uiManager; }
    // Ends the prologue, once.
    void SkipAnimation();

    // Scene data: the skip hint and the player of the prologue's timeline.
    void SetParts(platform::GameObject* skipIcon, platform::SequencePlayer* sequence);

    bool hiddenCalled() const { return m_hiddenCalled; }
    platform::GameObject* skipIcon() const { return m_skipIcon.get(); }

    void Awake() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    static PrologueScenery::Parts BuildScenery(platform::GameObject& root);
    // Shows the story line of a panel ("1" to "3").
    void ShowPanel(const std::string& panel);
    std::string Text(const std::string& key) const;

    IUIManager* m_uiManager = nullptr;  // borrowed
    bool m_hiddenCalled = false;
    platform::Weak<platform::GameObject> m_skipIcon;
    platform::Weak<platform::SequencePlayer> m_sequence;
    platform::Weak<platform::Text> m_story;
    platform::Weak<platform::Text> m_skipText;
};

}  // namespace pimo
