#pragma once
// The one popup that covers the screen while server requests run
// ("PopUp/PopupCheckConnection"). Requests hold it open by a count and push
// their connecting texts on a stack of tickets (the newest shows). The dimmer
// and the connecting indicator appear only after a delay of game time (at once
// while the account logs in or syncs), and once they appeared they stay for a
// minimum time on the UTC clock. When the last hold is released after a failure
// that asked for it, the no-connection window (the popup's own title, message
// and OK button) shows instead.
//
// Show activates the popup's object and the hide deactivates it, as for every
// popup. The three parts it switches are objects of its template; an optional
// view sees every change too (tests, a look of its own).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "net/IConnectionPopupView.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/time/DateTime.hpp"
#include "shell/Popup.hpp"

namespace pimo {

class PopupCheckConnection : public Popup {
public:
    PIMO_COMPONENT(PopupCheckConnection)

    // The template's objects the popup switches; each may be absent.
    struct Parts {
        platform::GameObject* dimmer = nullptr;
        platform::GameObject* connectingIndicator = nullptr;
        platform::Text* connectingText = nullptr;
        platform::GameObject* noConnectionWindow = nullptr;
    };

    PopupCheckConnection() = default;
    // `view` is borrowed and must outlive the popup (or be cleared first).
    explicit PopupCheckConnection(IConnectionPopupView* view) : m_view(view) {}

    // The popup template: the shared popup window (its window is the no-connection
    // window), the dimmer, and a connecting indicator with its text.
    static PopupCheckConnection& BuildTemplate(platform::GameObject& root);
    // Registers BuildTemplate as the screen "PopUp/PopupCheckConnection" (below "Prefab/UI/").
    static void RegisterTemplate();
    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& parts() const { return m_parts; }
    void SetView(IConnectionPopupView* view) { m_view = view; }

    // Pushes a connecting text, shows it and returns its ticket.
    int AddConnectingText(std::string text);
    // Drops a ticket's text; shows the newest left, or the language's connecting text.
    void RemoveConnectingText(int index);
    // One more hold.
    void AddPopup();
    // Releases one hold; with none left, the no-connection window when asked, else the hide.
    void RemovePopup(bool showNoConnectionPopup);

    // Activates the popup and starts the delay (nothing when it is already shown).
    void Show() override;
    // Hides the popup, once the dimmer has been up for its minimum time.
    void Hide() override;
    // Switches to the no-connection window.
    void ShowNoConnectionPopup();
    // The no-connection window's OK: the button sound, then the hide.
    void ClickBtnPositive() override;

    int _popuplessTimeOutMs = 1000;  // ms of game time before the dimmer and indicator appear
    int _popupMinLifetimeMs = 750;   // ms (UTC clock) the dimmer and indicator stay once they appeared

    // --- state, for the screens and for tests ---
    bool isActive() const { return _isActive; }
    bool noConnectionPanelShown() const { return _noConnectionPanelShown; }
    bool connectingPanelShown() const { return _connectingPanelShown; }
    int holdCount() const { return _count; }
    const std::string& connectingText() const { return m_shownText; }

    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine DelayRoutine();
    platform::Routine HideRoutine();
    void BaseHide();
    std::string Text(std::string_view labelKey) const;
    void ShowNewestText();
    void SetDimmer(bool active);
    void SetIndicator(bool active);
    void SetWindow(bool active);

    Parts m_parts;
    IConnectionPopupView* m_view = nullptr;
    std::vector<int> _indexes;  // ticket stack, newest first
    std::map<int, std::string> _connectingMessages;
    int _index = 0;  // next ticket; only grows
    int _count = 0;  // holds
    bool _noConnectionAsked = false;  // a released hold asked for the no-connection window
    bool _isActive = false;
    bool _noConnectionPanelShown = false;
    bool _connectingPanelShown = false;
    platform::DateTime _connectingPanelShownUtc;
    std::string m_shownText;
};

}  // namespace pimo
