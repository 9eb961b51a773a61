/*
 * Drives the connecting popup from a count of holds, a stack of text tickets and two timed
 * routines. Show starts a delay, at whose end the dimmer and indicator come up; releasing the last
 * hold leads either to the no-connection window or to the hide, which may first wait out a minimum
 * time. The routines read the state flags after their waits, so each transition has to keep those
 * flags right. Every visible change goes to the template part and to the view, and either may be
 * absent.
 */
#include "net/PopupCheckConnection.hpp"

#include <algorithm>

#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "net/IConnectionAccount.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/ScreenTemplates.hpp"

namespace pimo {

PopupCheckConnection& PopupCheckConnection::BuildTemplate(platform::GameObject& root) {
    const Popup::Layout layout = ScreenTemplates::BuildPopupLayout(root);
    // A card of its own in the middle, over the dimmer: its text never lies across the screen below.
    platform::GameObject& indicator = root.AddChild("ConnectingIndicator");
    ScreenTemplates::Place(indicator, platform::Vector2(0.0f), platform::Vector2(720.0f, 200.0f));
    Theme::StylePanel(indicator.AddComponent<platform::Image>());
    platform::Text& text = ScreenTemplates::AddLabel(indicator, "ConnectingText", platform::Vector2(0.0f),
                                                     platform::Vector2(640.0f, 120.0f), 44.0f);
    PopupCheckConnection& popup = root.AddComponent<PopupCheckConnection>();
    popup.SetLayout(layout);
    Parts parts;
    // Both parts are found by name in the shared layout; one that is not found stays null, and the
    // setters skip it.
    if (platform::Transform* dimmer = root.transform().Find("Dimmer")) parts.dimmer = &dimmer->gameObject();
    if (platform::Transform* window = root.transform().Find("Window")) parts.noConnectionWindow = &window->gameObject();
    parts.connectingIndicator = &indicator;
    parts.connectingText = &text;
    popup.SetParts(parts);
    // Hidden parts until a request shows them.
    for (platform::GameObject* part : {parts.dimmer, parts.connectingIndicator, parts.noConnectionWindow})
        if (part) part->SetActive(false);
    return popup;
}

void PopupCheckConnection::RemapReferences(const platform::CloneMap& map) {
    Popup::RemapReferences(map);
    // A clone starts with pointers to the template's objects; without the remap it would switch
    // the template's parts instead of its own. The view is no scene object and stays as it is.
    map.RemapInPlace(m_parts.dimmer);
    map.RemapInPlace(m_parts.connectingIndicator);
    map.RemapInPlace(m_parts.connectingText);
    map.RemapInPlace(m_parts.noConnectionWindow);
}

std::string PopupCheckConnection::Text(std::string_view labelKey) const {
    // Without a screen manager the label comes from the request code's language lookup instead.
    return m_uiManager ? LabelText(labelKey) : SecuredConnectionRequest::LanguageText(labelKey);
}

void PopupCheckConnection::SetDimmer(bool active) {
    if (m_parts.dimmer) m_parts.dimmer->SetActive(active);
    if (m_view) m_view->SetDimmerActive(active);
}

void PopupCheckConnection::SetIndicator(bool active) {
    if (m_parts.connectingIndicator) m_parts.connectingIndicator->SetActive(active);
    if (m_view) m_view->SetConnectingIndicatorActive(active);
}

void PopupCheckConnection::SetWindow(bool active) {
    if (m_parts.noConnectionWindow) m_parts.noConnectionWindow->SetActive(active);
    if (m_view) m_view->SetNoConnectionWindowActive(active);
}

void PopupCheckConnection::ShowNewestText() {
    // The lookup finds its entry because a ticket enters and leaves the stack and the map
    // together.
    m_shownText = _indexes.empty() ? Text(LangID::LABEL_GENERAL_CONNECTING) : _connectingMessages[_indexes.front()];
    if (m_parts.connectingText) m_parts.connectingText->SetText(m_shownText);
    if (m_view) m_view->SetConnectingText(m_shownText);
}

int PopupCheckConnection::AddConnectingText(std::string text) {
    // The newest ticket goes in front: with 0 and 1 pushed the stack is {1, 0}, and the next push
    // makes it {2, 1, 0}.
    _indexes.insert(_indexes.begin(), _index);
    _connectingMessages[_index] = std::move(text);
    ShowNewestText();
    return _index++;
}

void PopupCheckConnection::RemoveConnectingText(int index) {
    // Requests may end in any order, so the ticket can sit anywhere in the stack: dropping 1 from
    // {2, 1, 0} leaves the text of 2 showing.
    std::erase(_indexes, index);
    _connectingMessages.erase(index);
    ShowNewestText();
}

void PopupCheckConnection::AddPopup() { ++_count; }

void PopupCheckConnection::RemovePopup(bool showNoConnectionPopup) {
    // A failure that asks for the window keeps asking while other requests still hold the popup.
    _noConnectionAsked = _noConnectionAsked || showNoConnectionPopup;
    // With two holds, RemovePopup(true) leaves one and returns; a later RemovePopup(false) reaches
    // zero and still shows the window.
    --_count;
    if (_count > 0) return;
    const bool window = _noConnectionAsked;
    // Cleared before acting, so the request does not carry over to the next round of holds.
    _noConnectionAsked = false;
    if (window)
        ShowNoConnectionPopup();
    else
        Hide();
}

void PopupCheckConnection::Show() {
    // A second request must not start another delay or reset panels that are already up.
    if (_isActive) return;
    Popup::Show();
    _connectingPanelShown = false;
    _isActive = true;
    _noConnectionPanelShown = false;

    const IConnectionAccount& account = IConnectionAccount::Current();
    // A busy account brings the panel up at once; DelayRoutine still runs and sets the time from
    // which the minimum is counted.
    const bool accountBusy =
        account.logStatus() != AccountLogStatus::LoggedIn || account.syncStatus() != AccountSyncStatus::Synced;
    SetDimmer(accountBusy);
    SetIndicator(accountBusy);
    SetWindow(false);

    // The no-connection window, ready for RemovePopup(true).
    const std::string title = "OOPS!";
    const std::string message = Text(LangID::LABEL_GENERAL_CONNECTION_ERROR);
    const std::string ok = Text(LangID::LABEL_GENERAL_OK);
    SetTitleText(title);
    SetMessageText(message);
    SetPositiveButtonText(ok);
    SetPositiveButtonActive(true);
    SetNegativeButtonActive(false);
    if (m_view) m_view->SetNoConnectionTexts(title, message, ok);

    StartRoutine(DelayRoutine());
}

platform::Routine PopupCheckConnection::DelayRoutine() {
    // Dividing by 1000.0 keeps fractions: 1500 ms gives 1.5 s, where integer division would give
    // 1.
    co_await platform::WaitForSeconds(_popuplessTimeOutMs / 1000.0);
    // During the wait the popup may have been hidden or switched to the no-connection window,
    // which the indicator must not replace.
    if (!_isActive || _noConnectionPanelShown) co_return;
    _connectingPanelShown = true;
    _connectingPanelShownUtc = platform::Clocks::UtcNow();
    SetDimmer(true);
    SetIndicator(true);
    SetWindow(false);
}

void PopupCheckConnection::Hide() {
    _noConnectionAsked = false;  // a hide (the device log-out's too) drops a window still waiting
    // With the object inactive there is nothing on screen to keep up, so the hide happens at once,
    // without the routine.
    if (!gameObject().activeInHierarchy()) {
        BaseHide();
        return;
    }
    StartRoutine(HideRoutine());
}

platform::Routine PopupCheckConnection::HideRoutine() {
    // With the default 750 ms, a hide 300 ms after the panel appeared waits about 450 ms more, and
    // one after 900 ms does not wait. A quick request whose panel never came up hides without this
    // wait.
    if (_connectingPanelShown)
        co_await platform::WaitUntil([this] {
            return (platform::Clocks::UtcNow() - _connectingPanelShownUtc).TotalMilliseconds() >= _popupMinLifetimeMs;
        });
    BaseHide();
}

void PopupCheckConnection::BaseHide() {
    _isActive = false;
    Popup::Hide();
}

void PopupCheckConnection::ShowNoConnectionPopup() {
    // One look whether the request timed out or was refused at once.
    SetDimmer(true);
    SetIndicator(false);
    SetWindow(true);
    // The first flag keeps a delay still running from replacing the window; clearing the second
    // lets the OK button hide it without the minimum time.
    _noConnectionPanelShown = true;
    _connectingPanelShown = false;
}

void PopupCheckConnection::ClickBtnPositive() {
    PlayUISound(Paths::SFX_UI_GENERAL_POP);
    Hide();
}

void PopupCheckConnection::RegisterTemplate() {
    // Only the recipe is handed over here; the objects are built when it is called with a root.
    platform::Prefabs::Register(std::string(Paths::UIPrefab) + std::string(Paths::UI_POPUP_CHECK_CONNECTION),
                                [](platform::GameObject& root) { BuildTemplate(root); });
}

}  // namespace pimo
