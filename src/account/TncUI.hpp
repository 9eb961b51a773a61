#pragma once
// The terms-of-service consent screen ("Intro/TosScreenUI"): a toggle that
// accepts the terms (it shows the OK and partner buttons while on), a toggle
// for personalised ads, OK, which records the consent, the partner sign-in
// button, and a button that opens the terms page. Consent is recorded only on
// OK. UpdateTexts builds the terms text into the screen's blocks.
#include <string>
#include <string_view>
#include <vector>

#include "core/LegalSettings.hpp"
#include "platform/scene/Component.hpp"
#include "shell/IChangeUI.hpp"

namespace pimo {

namespace platform {
class Button;
class Text;
class Toggle;
}  // namespace platform

class IMainGameManager;

class TncUI final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(TncUI)

    static constexpr int kBlocks = 20;

    struct Layout {
        platform::Toggle* tocToggle = nullptr;
        platform::Toggle* personalizedAdsToggle = nullptr;
        platform::Button* okButton = nullptr;
        platform::Button* veltaButton = nullptr;
        platform::Button* tosButton = nullptr;
        platform::Button* closeButton = nullptr;
        std::vector<platform::Text*> texts;  // block 0 the preamble, block n clause n
        platform::Text* agreeText = nullptr;
        platform::Text* adsText = nullptr;
        platform::Text* okText = nullptr;
    };
    void SetLayout(const Layout& layout) { m_layout = layout; }
    const Layout& layout() const { return m_layout; }
    static void BuildTemplate(platform::GameObject& root);

    void SetUIManager(IUIManager* uiManager) override;
    void Show() override;
    void Hide() override;
    void TocToggleListener(bool value);
    void OkButtonListener();
    void VeltaButtonListener();
    void ToSButtonListener();
    // The terms text, block by block.
    void UpdateTexts();
    // The text of one block (n from 0) in the current language.
    std::string BlockText(int n) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    std::string Text(std::string_view key) const;

    Layout m_layout;
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
};

}  // namespace pimo
