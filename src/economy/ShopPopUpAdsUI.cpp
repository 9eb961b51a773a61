/*
 * Shows the shop's promotional banner as a pop-up: a large picture that opens a web link, a close
 * button, and one panel each for "connecting" and "no connection". Show activates the screen, sets
 * the panels and starts the download while the image has no sprite. The download waits for the
 * shop manager's banner data, fetches the picture and then swaps the panels. The picture's colour
 * doubles as the "loaded" mark, so code that recolours it also changes what Loaded reports.
 */
#include "economy/ShopPopUpAdsUI.hpp"

#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/IShopManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "platform/app/Application.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/web/WebPicture.hpp"
#include "shell/IUIManager.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

void ShopPopUpAdsUI::BuildTemplate(GameObject& root) {
    ScreenTemplates::Stretch(root);
    Theme::StyleDimmer(root.AddComponent<platform::Image>());
    Layout l;
    GameObject& picture = root.AddChild("largeAdsImage");
    ScreenTemplates::Place(picture, Vector2(0.0f, 60.0f), Vector2(960.0f, 1300.0f));
    l.largeAdsImage = &picture.AddComponent<platform::Image>();
    l.largeAdsImage->SetColor(Theme::kPanel);  // opaque white once the picture is in
    l.largeAdsImage->SetCornerRadius(Theme::kCorner);
    l.largeAdsButton = &picture.AddComponent<platform::Button>();
    platform::Text* label = nullptr;
    l.closeButton = &ScreenTemplates::AddButton(root, "CloseButton", Vector2(0.0f, -720.0f), Vector2(460.0f, 140.0f),
                                                label, Theme::ButtonKind::Danger);
    label->gameObject().AddComponent<LangText>(LangID::LABEL_GENERAL_BACK);
    // Builds one message panel, hidden at first, and hands its label back through the reference
    // parameter. Both panels take the same place, so the code below shows one at a time.
    auto panel = [&](std::string name, platform::Text*& text) -> GameObject& {
        GameObject& p = root.AddChild(name);
        ScreenTemplates::Place(p, Vector2(0.0f, 60.0f), Vector2(800.0f, 260.0f));
        Theme::StylePanel(p.AddComponent<platform::Image>());
        text = &ScreenTemplates::AddLabel(p, name + "Text", Vector2(0.0f), Vector2(740.0f, 200.0f),
                                          Theme::FontSize(Theme::TextRole::Heading));
        Theme::StyleText(*text, Theme::TextRole::Heading, Theme::kInkSoft);
        p.SetActive(false);
        return p;
    };
    l.connectingPanel = &panel("connectingPanel", l.connectionText);
    l.noConnectionPanel = &panel("noConnectionPanel", l.noConnectionText);
    // The template stays inactive; Show is what turns an instance on.
    root.SetActive(false);
    root.AddComponent<ShopPopUpAdsUI>().SetLayout(l);
}

// Redirects the layout's pointers from the template's widgets to the clone's; a widget added to
// Layout needs a line here as well.
void ShopPopUpAdsUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(m_layout.largeAdsImage);
    map.RemapInPlace(m_layout.largeAdsButton);
    map.RemapInPlace(m_layout.closeButton);
    map.RemapInPlace(m_layout.connectingPanel);
    map.RemapInPlace(m_layout.connectionText);
    map.RemapInPlace(m_layout.noConnectionPanel);
    map.RemapInPlace(m_layout.noConnectionText);
}

// The handlers capture this instance, and RemapReferences redirects only the layout pointers, so
// the buttons are bound here and not in BuildTemplate.
void ShopPopUpAdsUI::Awake() {
    if (m_layout.closeButton) m_layout.closeButton->onClick().SetListener([this] { CloseButton(); });
    if (m_layout.largeAdsButton) m_layout.largeAdsButton->onClick().SetListener([this] { OpenLink(); });
}

void ShopPopUpAdsUI::SetUIManager(IUIManager* uiManager) {
    BasicScreenUI::SetUIManager(uiManager);
    // Each step tolerates null: without a UI manager both pointers end up null, and Show then
    // starts no download.
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_shopManager = m_mainGameManager ? m_mainGameManager->shopManager() : nullptr;
}

bool ShopPopUpAdsUI::Loaded() const {
    // BuildTemplate gives the image Theme::kPanel and DownloadAdsImage sets white together with
    // the sprite. The test therefore relies on kPanel being a different colour from white.
    return m_layout.largeAdsImage && m_layout.largeAdsImage->color() == Color::White;
}

void ShopPopUpAdsUI::Show() {
    gameObject().SetActive(true);
    SetConnectingPanel();
    const bool enableAds = m_mainGameManager && m_mainGameManager->featureSetting().enableAds;
    // A picture already in place is not fetched again. After a failed fetch the sprite is still
    // null, so the next Show tries once more.
    if (enableAds && m_layout.largeAdsImage && !m_layout.largeAdsImage->sprite()) StartRoutine(DownloadAdsImage());
}

void ShopPopUpAdsUI::CloseButton() { gameObject().SetActive(false); }

void ShopPopUpAdsUI::SetConnectingPanel() {
    if (Loaded()) {
        if (m_layout.connectingPanel) m_layout.connectingPanel->SetActive(false);
        return;
    }
    if (m_layout.connectingPanel) m_layout.connectingPanel->SetActive(true);
    // Clears the error left by an earlier failed attempt before "connecting" appears in the same
    // place.
    if (m_layout.noConnectionPanel) m_layout.noConnectionPanel->SetActive(false);
    // The texts are fetched anew each time the panel is shown, so they follow the language in use
    // at that moment.
    SetLangText();
}

void ShopPopUpAdsUI::SetLangText() {
    if (!m_uiManager) return;
    const GameLanguage& language = m_uiManager->GetLanguage();
    if (m_layout.connectionText) m_layout.connectionText->SetText(language.GetText(LangID::LABEL_GENERAL_CONNECTING));
    if (m_layout.noConnectionText)
        m_layout.noConnectionText->SetText(language.GetText(LangID::LABEL_GENERAL_CONNECTION_ERROR));
}

platform::Routine ShopPopUpAdsUI::DownloadAdsImage() {
    IShopManager* shop = m_shopManager;
    if (!shop) co_return;
    // The address is read only after this wait, because the reply replaces the whole banner
    // record.
    co_await platform::WaitUntil([shop] { return shop->shopAdsLoadComplete(); });
    std::shared_ptr<const platform::Sprite> picture;
    co_await platform::WebPicture::Fetch(shop->shopAds().imageLarge, picture);
    // A null picture after the fetch counts as failure and brings up the error panel; sprite and
    // colour stay as they were, so Loaded remains false.
    if (picture && m_layout.largeAdsImage) {
        m_layout.largeAdsImage->SetSprite(picture);
        m_layout.largeAdsImage->SetColor(Color::White);
    } else if (m_layout.noConnectionPanel) {
        m_layout.noConnectionPanel->SetActive(true);
    }
    // Reached on success and on failure alike, with no suspension since the branch above, so
    // "connecting" goes away in the same step as the result appears.
    if (m_layout.connectingPanel) m_layout.connectingPanel->SetActive(false);
}

void ShopPopUpAdsUI::OpenLink() {
    // Until the picture is in, a tap does nothing and makes no sound.
    if (!m_layout.largeAdsImage || !m_layout.largeAdsImage->sprite() || !m_shopManager) return;
    // The sound comes before the link check, so a tap on a banner with a rejected link is still
    // heard.
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_POP);
    const std::string& link = m_shopManager->shopAds().link;
    // Only web pages: a banner from the server must not open anything else.
    if (!platform::WebPicture::IsWebAddress(link)) {
        platform::Log::Warning("ShopPopUpAdsUI: a banner link that is not http or https is not opened");
        return;
    }
    platform::Application::OpenURL(link);
}

}  // namespace pimo
