#pragma once
// Turns a deep link into a screen of the main menu. The link's query value
// "go_to" (compared in lower case) waits until the main menu is on screen,
// then: "news" opens the inbox, "inbox" opens it on its messages tab (each
// closing the gacha screen first), "gacha_free" and "gacha_premium" open the
// gacha screen on its left or right machine (closing the inbox first). Any
// other value, or a link without "go_to", does nothing and is logged. Every
// link waits and acts on its own.
#include <map>
#include <string>

#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Weak.hpp"

namespace pimo {

namespace platform {
struct DeepLinkActivation;
}  // namespace platform

class IChangeUI;
class IGachaMachines;
class IMailboxTabs;
class MainMenuUI;

class DeepLinkManager final : public platform::Component {
public:
    PIMO_COMPONENT(DeepLinkManager)

    // The link as the receiver reports it; only the query table is read.
    struct LinkActivation {
        std::string Uri;
        std::string RawQueryString;
        std::map<std::string, std::string, std::less<>> QueryString;
    };

    // The handler of the receiver's link-activated event.
    void OnDeepLinkActivated(const platform::DeepLinkActivation& link);
    // Links waiting for the main menu.
    int pendingLinks() const { return m_pending; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Routine Apply(std::string goTo);
    void FindScreens();

    platform::Weak<MainMenuUI> m_mainMenuUI;
    platform::Weak<platform::Component> m_mailBoxUI;   // a MailboxUI
    platform::Weak<platform::Component> m_gachaPonUI;  // a GachaponUI
    bool m_menuFound = false;
    int m_pending = 0;
    platform::Subscription m_subscription;
};

}  // namespace pimo
