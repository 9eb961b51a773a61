#pragma once
// The mailbox ("MailboxUI"): a title, a news tab and a messages tab, and the
// shared connecting, no-connection and no-messages panels. The news tab shows
// the server's news as an accordion of rows with pictures and links; the
// messages tab shows the inbox in pages of 20 rows in the look of each kind,
// with the time left, a collect button per gift and collect all. A claimed
// gift pays into the wallet and the parts once the server has granted it.
//
// Each Show opens the news tab and loads it afresh; the messages tab loads
// the first time it is chosen after a Show and is kept until the next one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "inbox/NewsRows.hpp"
#include "platform/engine/RoutineHandle.hpp"
#include "platform/events/Event.hpp"
#include "platform/math/Color.hpp"
#include "platform/ui/Sprite.hpp"
#include "shell/BasicScreenUI.hpp"
#include "shell/IDeepLinkScreens.hpp"
#include "shell/MailboxEvents.hpp"

namespace pimo {

namespace platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace platform

class IMainGameManager;
class IMessagesManager;
class INewsManager;
class Popup;
struct Messages;

class MailboxUI final : public BasicScreenUI, public IMailboxTabs {
public:
    PIMO_COMPONENT(MailboxUI)

    using SpritePtr = std::shared_ptr<const platform::Sprite>;

    // Row heights, layout units.
    static constexpr float collapsedHeightNews = 345.0f;
    static constexpr float expandedHeightDeltaNews = 330.0f;
    static constexpr float collapsedHeightMessages = 255.0f;
    static constexpr float expandedHeightDeltaMessages = 200.0f;
    static constexpr int kMessagesPageSize = 20;
    // The claim's answer for a gift whose time is up.
    static constexpr std::string_view kRedeemExpired = "Redeem expired!";

    // Class-wide events (they live with the menu, which hears them).
    static inline platform::Event<>& backButtonPressed = MailboxEvents::backButtonPressed;
    static inline platform::Event<>& onNewsCompleteLoad = MailboxEvents::onNewsCompleteLoad;

    // The parts of the template.
    struct Layout {
        platform::Text* titleText = nullptr;
        platform::Button* newsTabButton = nullptr;
        platform::Text* newsTabText = nullptr;
        platform::Button* messagesTabButton = nullptr;
        platform::Text* messagesTabText = nullptr;
        platform::GameObject* messagesNotification = nullptr;
        platform::GameObject* newsPanelObject = nullptr;
        platform::GameObject* messagesPanelObject = nullptr;
        platform::GameObject* connectingPanel = nullptr;
        platform::Text* connectingText = nullptr;
        platform::GameObject* noConnectionPanel = nullptr;
        platform::Text* noConnectionText = nullptr;
        platform::Text* noInternetText = nullptr;
        platform::GameObject* noNewMessagesPanel = nullptr;
        platform::Text* noNewMessagesText = nullptr;
        platform::Text* collectAllButtonText = nullptr;
        platform::Button* collectAllButton = nullptr;
        platform::Text* collectAllTotalText = nullptr;
        platform::Button* closeButton = nullptr;
        // News tab.
        platform::RectTransform* newsContainer = nullptr;
        platform::GameObject* newsContent = nullptr;  // row template
        platform::ScrollRect* newsScrollRect = nullptr;
        // Messages tab.
        platform::RectTransform* messagesContainer = nullptr;
        platform::GameObject* messagesContent = nullptr;          // row template
        platform::GameObject* messagesLoadMoreContent = nullptr;  // load-more row template
        platform::GameObject* messagesBlockContent = nullptr;     // blocked-account panel template
        platform::ScrollRect* messagesScrollRect = nullptr;
    };
    // Builds the screen's template below `root`.
    static void BuildTemplate(platform::GameObject& root);
    void SetLayout(const Layout& layout) { m_layout = layout; }
    const Layout& layout() const { return m_layout; }

    // Pictures of the kinds (template data): medals for ranks 1, 2, 3 and any
    // other, the sponsor's, the event's red and blue, the compensation's.
    static const std::vector<SpritePtr>& leaderboardSprite();
    static SpritePtr sponsorSprite();
    static const std::vector<SpritePtr>& eventSprite();
    static SpritePtr compensationSprite();
    // The stand-in for a news picture that could not be had.
    static SpritePtr placeholderSprite();

    // --- IChangeUI ---
    void Show() override;
    void Hide() override;
    void SetUIManager(IUIManager* uiManager) override;

    // --- template handlers ---
    void TabSelectNews();
    void TabSelectMessages() override;
    void ClaimAllMessagesReward();
    // The close button: hides the screen through the screen manager.
    void CloseButton();

    // --- news tab ---
    void OpenCloseNews(int row);
    void CloseAllNews();
    void OpenNewsLink(int row);
    int newsRowCount() const { return m_newsRows.count(); }
    bool newsIsOpened(int row) const { return m_newsRows.IsOpened(row); }
    const std::vector<SpritePtr>& newsImageFromServer() const { return m_newsImageFromServer; }

    // --- messages tab ---
    // Opens or closes message row `row` (animated; ignored while one animates).
    void OpenCloseMessages(int row);
    void OpenCloseBanned();
    void LoadMoreMessages();
    // Claims the gift of row `row`.
    void ClaimMessage(int row);
    // Fills the built rows from the sorted list (also after every claim).
    void FillMessageRows();
    int messageRowCount() const { return static_cast<int>(m_messageRows.size()); }
    bool messagesIsOpened(int row) const;
    bool bannedIsOpened() const { return m_bannedIsOpened; }
    bool hasLoadMoreRow() const { return m_loadMoreRow != nullptr; }
    bool hasBannedPanel() const { return m_bannedPanel != nullptr; }
    // The shown children of the messages container (rows, load-more row, blocked panel).
    int ShownMessageChildren() const;
    bool isCurrentlyOpenCloseMessagesPanel() const { return m_isCurrentlyOpenCloseMessagesPanel; }

    // --- state ---
    bool newsLoaded() const { return _newsLoaded; }
    bool newsCompleted() const { return _newsCompleted; }
    bool messagesLoaded() const { return _messagesLoaded; }
    bool messagesCompleted() const { return _messagesCompleted; }
    int loadedNewsCount() const { return _loadedNewsCount; }
    int loadedMessagesCount() const { return _loadedMessagesCount; }
    int messagesPerPage() const { return m_messagesPerPage; }
    int yetCollectedMessages() const { return m_yetCollectedMessages; }
    int collectAllNumberIndex() const { return m_collectAllNumberIndex; }
    bool collectAllRunning() const { return m_collectAllRoutine.IsRunning(); }
    SpritePtr redeemSprite() const { return m_redeemSprite; }
    // The support address the blocked-account panel's info button writes to.
    static std::string SupportMailAddress();

    // Fetches a picture from an http or https address as a sprite with a 10 s
    // time-out; `into` stays empty when none can be had (logged).
    static platform::Routine FetchPicture(std::string url, SpritePtr& into);

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    struct MessageRow {
        platform::GameObject* root = nullptr;
        platform::RectTransform* rect = nullptr;
        platform::Image* image = nullptr;
        platform::RectTransform* separator = nullptr;
        platform::Text* title = nullptr;
        platform::Text* subTitle = nullptr;
        platform::GameObject* body = nullptr;  // "MessagesBackgroundPanel"
        platform::Text* bodyText = nullptr;
        platform::Button* header = nullptr;
        platform::Button* collect = nullptr;
        platform::Text* collectText = nullptr;
        platform::Text* expiredText = nullptr;
        int redeemId = 0;  // the gift the row shows (0: none); its Collect claims this one
        bool opened = false;
        // The template's look, put back for kinds without their own.
        std::string defaultTitle;
        platform::Vector2 defaultImageSize{0.0f};
        SpritePtr defaultSprite;
        float defaultSeparatorX = 0.0f;
    };

    IMainGameManager* game() const { return m_mainGameManager; }
    std::string Text(std::string_view key) const;
    void PlaySound(std::string_view name) const;
    void ReportScreen(std::string_view screen) const;
    void SetTabLooks(bool newsActive);
    void SetPanels(bool connecting, bool noConnection, bool noNewMessages);

    // News tab.
    platform::Routine NewsLoadRoutine();
    void BuildNewsRows();
    void DestroyNewsRows();

    // Messages tab.
    platform::Routine MessagesLoadRoutine();
    void BuildMessageRows();
    void DestroyMessageRows(bool clearList);
    void SetMessagesContainerSize();
    void CloseAllMessagesAtOnce();
    void ApplyLook(MessageRow& row, const Messages& message);
    platform::Routine CollectAllRoutine();

    // Claims.
    enum class ClaimKind { Single, CollectAll };
    void SendClaim(int redeemId, ClaimKind kind);
    void OnClaimSuccess(int redeemId, ClaimKind kind, const std::string& image);
    void OnClaimFailure(int redeemId, ClaimKind kind, const std::string& message);
    platform::Routine ClaimPictureRoutine(int type, std::string text, std::string image);
    // The message with this gift id in the service's list, or nullptr.
    Messages* FindMessage(int redeemId) const;
    void ApplyGift(const Messages& message);
    void CountOneCollected();
    // The reward popup's confetti over a claimed gift, as a redeemed code throws it (with its
    // sounds); false when there is no confetti view. Off again once the popup is closed.
    bool Confetti(bool on);
    std::string CollectAllCounter() const;

    Layout m_layout;
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    INewsManager* m_newsManager = nullptr;          // borrowed
    IMessagesManager* m_messagesManager = nullptr;  // borrowed
    std::vector<platform::Subscription> m_subscriptions;
    platform::RoutineHandle m_newsRoutine;
    platform::RoutineHandle m_messagesRoutine;
    platform::RoutineHandle m_collectAllRoutine;

    bool _newsLoaded = false;
    bool _newsLoadDataDone = false;
    int _loadedNewsCount = 0;
    bool _newsCompleted = false;
    bool _messagesLoaded = false;
    bool _messagesLoadDataDone = false;
    int _loadedMessagesCount = 0;
    bool _messagesCompleted = false;
    bool m_messagesBuiltThisOpening = false;

    int m_messagesPerPage = kMessagesPageSize;
    int m_yetCollectedMessages = 0;
    bool m_isCurrentlyOpenCloseMessagesPanel = false;
    bool m_pointer = false;
    int m_collectAllNumberIndex = 0;
    SpritePtr m_redeemSprite;

    NewsRows m_newsRows{expandedHeightDeltaNews};
    std::vector<SpritePtr> m_newsImageFromServer;
    int m_newsGeneration = 0;  // a download of an abandoned load adds nothing to a later one

    std::vector<MessageRow> m_messageRows;
    platform::GameObject* m_loadMoreRow = nullptr;
    platform::GameObject* m_bannedPanel = nullptr;
    platform::Text* m_bannedContentText = nullptr;
    platform::Button* m_bannedExpandButton1 = nullptr;
    platform::Button* m_bannedExpandButton2 = nullptr;
    platform::Button* m_messagesInfoButton = nullptr;
    platform::GameObject* m_bannedBody = nullptr;
    bool m_bannedIsOpened = false;
};

}  // namespace pimo
