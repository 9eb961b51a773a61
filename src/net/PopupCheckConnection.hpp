#pragma once
// The one popup that covers the screen while server requests run. Requests hold
// it open by a count and push their connecting texts on a stack of tickets (the
// newest shows). The dimmer and the indicator appear only after a delay of game
// time (at once while the account logs in or syncs), and once they appeared they
// stay for a minimum time on the UTC clock. When the last hold is released after
// a failure that asked for it, the no-connection window shows instead.
//
// It lives on the popup's own object: Show activates that object, the hide
// deactivates it. The parts it switches are behind IConnectionPopupView.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "net/IConnectionPopupView.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/DateTime.hpp"

namespace pimo {

class IConnectionUi;

class PopupCheckConnection : public platform::Component {
public:
    PIMO_COMPONENT(PopupCheckConnection)

    PopupCheckConnection() = default;
    // The view is borrowed and must outlive the popup (or be cleared first).
    explicit PopupCheckConnection(IConnectionPopupView* view) : m_view(view) {}

    void SetView(IConnectionPopupView* view) { m_view = view; }
    // The screen manager, for the language of the texts (borrowed).
    void SetUIManager(IConnectionUi* uiManager) { m_uiManager = uiManager; }

    // Pushes a connecting text, shows it and returns its ticket.
    int AddConnectingText(std::string text);
    // Drops a ticket's text; shows the newest left, or the language's connecting text.
    void RemoveConnectingText(int index);
    // One more hold.
    void AddPopup();
    // Releases one hold; with none left, the no-connection window when asked, else the hide.
    void RemovePopup(bool showNoConnectionPopup);

    // Activates the popup and starts the delay (nothing when it is already shown).
    void Show();
    // Hides the popup, once the dimmer has been up for its minimum time.
    void Hide();
    // Switches to the no-connection window.
    void ShowNoConnectionPopup();
    // The no-connection window's OK: hides the popup.
    void ClickBtnPositive();

    int _popuplessTimeOutMs = 1000;  // ms of game time before the dimmer and indicator appear
    int _popupMinLifetimeMs = 750;   // ms (UTC clock) the dimmer and indicator stay once they appeared

    // --- state, for the screen and for tests ---
    bool isActive() const { return _isActive; }
    bool noConnectionPanelShown() const { return _noConnectionPanelShown; }
    bool connectingPanelShown() const { return _connectingPanelShown; }
    int holdCount() const { return _count; }
    const std::string& connectingText() const { return m_shownText; }

private:
    platform::Routine DelayRoutine();
    platform::Routine HideRoutine();
    void BaseHide();
    std::string Text(std::string_view labelKey) const;
    void ShowNewestText();

    IConnectionPopupView* m_view = nullptr;
    IConnectionUi* m_uiManager = nullptr;
    std::vector<int> _indexes;                  // ticket stack, newest first
    std::map<int, std::string> _connectingMessages;
    int _index = 0;  // next ticket; only grows
    int _count = 0;  // holds
    bool _isActive = false;
    bool _noConnectionPanelShown = false;
    bool _connectingPanelShown = false;
    platform::DateTime _connectingPanelShownUtc;
    std::string m_shownText;
};

}  // namespace pimo
