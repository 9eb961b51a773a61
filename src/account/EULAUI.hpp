#pragma once
// The privacy-policy reader: the policy's numbered clauses, built from the
// language table into rich text on every show, in a scrolling list under
// its title, with an OK button that closes it. Its first showing marks the
// policy as read in the session.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.hpp"
#include "shell/IChangeUI.hpp"

namespace pimo {

namespace platform {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace platform

class IMainGameManager;

class EULAUI final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(EULAUI)

    static constexpr int kBlocks = 15;

    struct Layout {
        platform::ScrollRect* eulaScrollRect = nullptr;
        platform::Button* okButton = nullptr;
        platform::Text* titleText = nullptr;
        platform::Text* okText = nullptr;
        std::vector<platform::Text*> texts;  // block 0 the preamble, block n clause n
    };
    void SetLayout(const Layout& layout) { m_layout = layout; }
    const Layout& layout() const { return m_layout; }
    static void BuildTemplate(platform::GameObject& root);

    void SetUIManager(IUIManager* uiManager) override;
    void SetMainGameManager(IMainGameManager* game) { m_mainGameManager = game; }
    void Show() override;
    void Hide() override;
    void SetLangText();
    // The policy, block by block, stacked in the scrolling list.
    void UpdateTexts();
    // The text of one block (n from 0) in the current language.
    std::string BlockText(int n) const;

    void OnEnable() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    std::string Text(std::string_view key) const;

    Layout m_layout;
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    bool m_activated = false;
};

}  // namespace pimo
