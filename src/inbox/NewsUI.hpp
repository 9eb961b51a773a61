#pragma once
// The stand-alone news screen ("NewsUI"): the news service's list as
// collapsible items, each a picture with its title; opening one shows its
// text and link. No screen path hosts it: the mailbox's news tab does the
// same job in the game. The connecting panel stays up at least 0.5 s of the
// device clock.
#include <memory>
#include <vector>

#include "inbox/NewsRows.hpp"
#include "platform/engine/RoutineHandle.hpp"
#include "platform/events/Event.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

namespace platform {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace platform

class IMainGameManager;
class INewsManager;

class NewsUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(NewsUI)

    using SpritePtr = NewsRows::SpritePtr;

    // Item heights, layout units.
    static constexpr float collapsedHeight = 320.0f;
    static constexpr float expandedHeightDelta = 330.0f;
    // The connecting panel's shortest showing, device-clock seconds.
    static constexpr double kMinimumConnectingSeconds = 0.5;

    static inline platform::Event<> backButtonPressed;
    static inline platform::Event<> newsLoadedEvent;

    // The parts of the template.
    struct Layout {
        platform::Text* titleText = nullptr;
        platform::RectTransform* newsContainer = nullptr;
        platform::GameObject* newsContent = nullptr;  // item template
        platform::ScrollRect* newsScrollRect = nullptr;
        platform::GameObject* connectingPanel = nullptr;
        platform::Text* connectingText = nullptr;
        platform::GameObject* noConnectionPanel = nullptr;
        platform::Text* noInternetText = nullptr;
        platform::Button* closeButton = nullptr;
    };
    // Builds the screen's template below `root`.
    static void BuildTemplate(platform::GameObject& root);
    const Layout& layout() const { return m_layout; }

    // --- IChangeUI ---
    void Show() override;
    void Hide() override;
    void SetUIManager(IUIManager* uiManager) override;

    // --- template handlers ---
    void OpenCloseNews(int item);
    void OpenNewsLink(int item);

    // --- state ---
    bool connectionAttemptDone() const { return m_connectionAttemptDone; }
    bool newsLoaded() const { return m_newsLoaded; }
    int loadedNewsCount() const { return m_loadedNewsCount; }
    int itemCount() const { return m_items.count(); }
    bool isOpened(int item) const { return m_items.IsOpened(item); }
    platform::Button* linkButton(int item) const;
    const std::vector<SpritePtr>& newsImageFromServer() const { return m_newsImageFromServer; }

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine LoadRoutine();
    void BuildItems();
    void Loaded(bool loaded);
    void PlaySound(std::string_view name) const;

    Layout m_layout;
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    INewsManager* m_newsManager = nullptr;          // borrowed
    std::vector<platform::Subscription> m_subscriptions;
    platform::RoutineHandle m_loadRoutine;

    bool m_connectionAttemptDone = false;
    bool m_newsLoaded = false;
    double m_connectionAttemptUnixTotalSeconds = 0.0;
    int m_loadedNewsCount = 0;
    NewsRows m_items{expandedHeightDelta};
    std::vector<SpritePtr> m_newsImageFromServer;
    int m_generation = 0;  // a download of an abandoned load adds nothing to a later one
};

}  // namespace pimo
