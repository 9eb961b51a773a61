/*
 * Receives activated deep links and carries each one out as its own routine once the main menu is
 * showing. The handler reads one query value and starts Apply, which waits, closes the competing
 * screen, then drives the menu and the target screen. Update and the waiting routines share
 * FindScreens and its weak pointers, so whichever runs first finds the screens for both.
 */
#include "shell/DeepLinkManager.hpp"

#include <utility>

#include "platform/log/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/services/deeplink/DeepLinks.hpp"
#include "platform/text/InvariantText.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/IDeepLinkScreens.hpp"
#include "shell/MainMenuUI.hpp"

namespace pimo {

namespace {

constexpr const char* kScreenRoot = "GameUI(Clone)";

// Casts sideways from the component to an interface it may also implement; a null component or one
// without that interface gives nullptr.
template <class Interface>
Interface* As(platform::Component* component) {
    return dynamic_cast<Interface*>(component);
}

// Hide is called only on a screen that is active in the hierarchy, so a closed screen does not run
// its closing steps again.
void HideWhenActive(platform::Component* screen) {
    if (!screen || !screen->gameObject().activeInHierarchy()) return;
    if (IChangeUI* ui = As<IChangeUI>(screen)) ui->Hide();
}

}  // namespace

// The handler holds a weak pointer, so a link that arrives after this component is gone does
// nothing.
void DeepLinkManager::Start() {
    m_subscription = platform::DeepLinks::Instance().Subscribe(
        [self = platform::Weak<DeepLinkManager>(this)](const platform::DeepLinkActivation& link) {
            if (DeepLinkManager* me = self.get()) me->OnDeepLinkActivated(link);
        });
}

void DeepLinkManager::OnDestroy() { m_subscription.Release(); }

void DeepLinkManager::Update() {
    if (!m_menuFound) FindScreens();
}

void DeepLinkManager::FindScreens() {
    // Without a scene or a root this returns with nothing changed, and the next call tries again.
    platform::Scene* scene = gameObject().scene();
    platform::GameObject* root = scene ? scene->Find(kScreenRoot) : nullptr;
    if (!root) return;
    m_mainMenuUI = root->GetComponentInChildren<MainMenuUI>(false);
    // The search is by interface, but the weak pointer holds a Component, so the result is cast
    // across here and back again in Apply.
    if (IMailboxTabs* mailbox = root->GetComponentInChildren<IMailboxTabs>(true))
        m_mailBoxUI = dynamic_cast<platform::Component*>(mailbox);
    if (IGachaMachines* gacha = root->GetComponentInChildren<IGachaMachines>(true))
        m_gachaPonUI = dynamic_cast<platform::Component*>(gacha);
    // The menu alone ends the search. A mailbox or gacha screen not found by then stays unset, and
    // Apply skips the steps that need it.
    m_menuFound = m_mainMenuUI.get() != nullptr;
}

void DeepLinkManager::OnDeepLinkActivated(const platform::DeepLinkActivation& link) {
    const auto goTo = link.QueryString.find("go_to");
    if (goTo == link.QueryString.end()) {
        platform::Log::Info("Deep link without \"go_to\"; ignored");
        return;
    }
    StartRoutine(Apply(platform::InvariantText::ToLower(goTo->second)));
}

// The value is taken by copy because the routine outlives the link that carried it.
platform::Routine DeepLinkManager::Apply(std::string goTo) {
    ++m_pending;
    // The condition looks for the screens itself, so the wait does not depend on Update having run
    // before it.
    co_await platform::WaitUntil([this] {
        if (!m_menuFound) FindScreens();
        MainMenuUI* menu = m_mainMenuUI.get();
        return menu && menu->isActive();
    });
    --m_pending;
    // Used below without a null check, since the wait ends only when the menu exists and is
    // active.
    MainMenuUI* menu = m_mainMenuUI.get();
    const bool known = goTo == "news" || goTo == "inbox" || goTo == "gacha_free" || goTo == "gacha_premium";
    if (known) platform::Log::Info("Deep link: opening \"" + goTo + "\"");
    if (goTo == "news" || goTo == "inbox") {
        HideWhenActive(m_gachaPonUI.get());
        menu->ShowNews();
        // Runs after ShowNews, so the tab is chosen on a screen that has already been asked to
        // open.
        if (goTo == "inbox")
            if (IMailboxTabs* mailbox = As<IMailboxTabs>(m_mailBoxUI.get())) mailbox->TabSelectMessages();
    } else if (goTo == "gacha_free" || goTo == "gacha_premium") {
        HideWhenActive(m_mailBoxUI.get());
        menu->ShowLootBox();
        if (IGachaMachines* gacha = As<IGachaMachines>(m_gachaPonUI.get())) {
            if (goTo == "gacha_free")
                gacha->OnLeftButtonClicked();
            else
                gacha->OnRightButtonClicked();
        }
    } else {
        // The value is the sender's text: its length only.
        platform::Log::Info("Deep link \"go_to\" value of " + std::to_string(goTo.size()) +
                            " characters names no screen; ignored");
    }
}

}  // namespace pimo
