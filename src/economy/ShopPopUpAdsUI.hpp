#pragma once
// The banner screen ("Shop/ShopPopUpAdsUI"): the large picture of the server's
// promotional banner; a tap on it opens the banner's link (web pages only).
#include "platform/engine/Routine.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

class IMainGameManager;
class IShopManager;

class ShopPopUpAdsUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(ShopPopUpAdsUI)

    struct Layout {
        platform::Image* largeAdsImage = nullptr;
        platform::Button* largeAdsButton = nullptr;
        platform::Button* closeButton = nullptr;
        platform::GameObject* connectingPanel = nullptr;
        platform::Text* connectionText = nullptr;
        platform::GameObject* noConnectionPanel = nullptr;
        platform::Text* noConnectionText = nullptr;
    };
    static void BuildTemplate(platform::GameObject& root);
    void SetLayout(const Layout& layout) { m_layout = layout; }
    const Layout& layout() const { return m_layout; }

    void SetUIManager(IUIManager* uiManager) override;
    void Show() override;
    void Hide() override { CloseButton(); }
    void CloseButton();
    void OpenLink();
    void SetConnectingPanel();
    void SetLangText();
    platform::Routine DownloadAdsImage();

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    bool Loaded() const;

    Layout m_layout;
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IShopManager* m_shopManager = nullptr;          // borrowed
};

}  // namespace pimo
