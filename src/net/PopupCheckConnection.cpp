#include "net/PopupCheckConnection.hpp"

#include <algorithm>

#include "account/SecuredAccountManager.hpp"
#include "core/GameLanguage.hpp"
#include "core/LangID.hpp"
#include "net/IConnectionUi.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Clocks.hpp"

namespace pimo {

std::string PopupCheckConnection::Text(std::string_view labelKey) const {
    if (m_uiManager)
        if (const GameLanguage* language = m_uiManager->GetLanguage()) return language->GetText(labelKey);
    return std::string(labelKey);
}

void PopupCheckConnection::ShowNewestText() {
    m_shownText = _indexes.empty() ? Text(LangID::LABEL_GENERAL_CONNECTING) : _connectingMessages[_indexes.front()];
    if (m_view) m_view->SetConnectingText(m_shownText);
}

int PopupCheckConnection::AddConnectingText(std::string text) {
    _indexes.insert(_indexes.begin(), _index);
    _connectingMessages[_index] = std::move(text);
    ShowNewestText();
    return _index++;
}

void PopupCheckConnection::RemoveConnectingText(int index) {
    std::erase(_indexes, index);
    _connectingMessages.erase(index);
    ShowNewestText();
}

void PopupCheckConnection::AddPopup() { ++_count; }

void PopupCheckConnection::RemovePopup(bool showNoConnectionPopup) {
    --_count;
    if (_count > 0) return;
    if (showNoConnectionPopup)
        ShowNoConnectionPopup();
    else
        Hide();
}

void PopupCheckConnection::Show() {
    if (_isActive) return;
    gameObject().SetActive(true);
    _connectingPanelShown = false;
    _isActive = true;
    _noConnectionPanelShown = false;

    const bool accountBusy = SecuredAccountManager::logStatus() != AccountLogStatus::LoggedIn ||
                             SecuredAccountManager::syncStatus() != AccountSyncStatus::Synced;
    if (m_view) {
        m_view->SetDimmerActive(accountBusy);
        m_view->SetConnectingIndicatorActive(accountBusy);
        m_view->SetNoConnectionWindowActive(false);
        m_view->SetNoConnectionTexts("OOPS!", Text(LangID::LABEL_GENERAL_CONNECTION_ERROR), Text(LangID::LABEL_GENERAL_OK));
    }
    StartRoutine(DelayRoutine());
}

platform::Routine PopupCheckConnection::DelayRoutine() {
    co_await platform::WaitForSeconds(_popuplessTimeOutMs / 1000.0);
    if (!_isActive || _noConnectionPanelShown) co_return;
    _connectingPanelShown = true;
    _connectingPanelShownUtc = platform::Clocks::UtcNow();
    if (m_view) {
        m_view->SetDimmerActive(true);
        m_view->SetConnectingIndicatorActive(true);
        m_view->SetNoConnectionWindowActive(false);
    }
}

void PopupCheckConnection::Hide() {
    if (!gameObject().activeInHierarchy()) {
        BaseHide();
        return;
    }
    StartRoutine(HideRoutine());
}

platform::Routine PopupCheckConnection::HideRoutine() {
    if (_connectingPanelShown)
        co_await platform::WaitUntil([this] {
            return (platform::Clocks::UtcNow() - _connectingPanelShownUtc).TotalMilliseconds() >= _popupMinLifetimeMs;
        });
    BaseHide();
}

void PopupCheckConnection::BaseHide() {
    _isActive = false;
    gameObject().SetActive(false);
}

void PopupCheckConnection::ShowNoConnectionPopup() {
    if (m_view) {
        m_view->SetConnectingIndicatorActive(false);
        m_view->SetNoConnectionWindowActive(true);
    }
    _noConnectionPanelShown = true;
    _connectingPanelShown = false;
}

void PopupCheckConnection::ClickBtnPositive() { Hide(); }

}  // namespace pimo
