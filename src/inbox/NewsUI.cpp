/*
 * Runs the news screen from its template through loading to the finished rows. Show starts
 * LoadRoutine, which asks the news manager for the list and then waits on flags that Loaded sets
 * from the manager's events or from a lost connection. Once the pictures are in and the connecting
 * panel has been up long enough, BuildItems makes the rows and the first one opens. Each load and
 * each Hide advances m_generation, which is how a picture download left behind knows to stop.
 */
#include "inbox/NewsUI.hpp"

#include <algorithm>
#include <utility>

#include "core/AnalyticsEventsManager.hpp"
#include "core/Extensions.hpp"
#include "core/FeatureSetting.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/INewsManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "core/UISFXPlayer.hpp"
#include "inbox/MailboxTemplates.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

namespace {


double DeviceSeconds() { return Extensions::UnixTotalSeconds(platform::Clocks::UtcNow()); }

// Without an analytics instance the screen change simply goes unreported.
void ReportScreen(std::string_view screen) {
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->SetCurrentScreen(screen);
}

}  // namespace

// --- template ----------------------------------------------------------------------------

void NewsUI::BuildTemplate(GameObject& root) {
    Layout l;
    const MailboxTemplates::Frame frame = MailboxTemplates::BuildFrame(root);
    GameObject& window = *frame.window;
    l.titleText = frame.title;
    l.closeButton = frame.close;

    GameObject& list = window.AddChild("newsPanelObject");
    ScreenTemplates::Place(list, Vector2(0.0f, -40.0f), Vector2(960.0f, 1560.0f));
    MailboxTemplates::ScrollView view =
        MailboxTemplates::AddScrollView(list, "newsScrollRect", Vector2(0.0f), Vector2(960.0f, 1560.0f));
    l.newsScrollRect = view.scroll;
    l.newsContainer = view.content;
    // The model row sits beside the scroll view, not inside its content, so clearing the
    // container's children leaves it there to be copied again.
    l.newsContent = &MailboxTemplates::BuildNewsItem(list);

    l.connectingPanel = &MailboxTemplates::AddStatusPanel(window, "connectingPanel", l.connectingText, "connectingText");
    l.noConnectionPanel =
        &MailboxTemplates::AddStatusPanel(window, "noConnectionPanel", l.noInternetText, "noInternetText");

    const std::pair<platform::Text*, std::string_view> keyed[] = {{l.titleText, LangID::LABEL_NEWS},
                                                                  {l.connectingText, LangID::LABEL_GENERAL_CONNECTING},
                                                                  {l.noInternetText, LangID::LABEL_NEWS_NO_INTERNET}};
    for (const auto& [text, key] : keyed) text->gameObject().AddComponent<LangText>(key);

    root.SetActive(false);
    // The layout is copied into the component by value, so it has to be complete by this point.
    root.AddComponent<NewsUI>().m_layout = l;
}

void NewsUI::RemapReferences(const platform::CloneMap& map) {
    // After cloning, the copied layout still points at the template's objects; each pointer is
    // moved to its counterpart in the clone. A pointer added to Layout needs a line here too, or
    // the clone would act on the template.
    Layout& l = m_layout;
    for (platform::Text** text : {&l.titleText, &l.connectingText, &l.noInternetText}) map.RemapInPlace(*text);
    for (GameObject** object : {&l.newsContent, &l.connectingPanel, &l.noConnectionPanel}) map.RemapInPlace(*object);
    map.RemapInPlace(l.newsContainer);
    map.RemapInPlace(l.newsScrollRect);
    map.RemapInPlace(l.closeButton);
}

// --- frame -------------------------------------------------------------------------------

void NewsUI::Awake() {
    // The screen manager is not there to ask: the close button hides the screen itself.
    if (m_layout.closeButton) m_layout.closeButton->onClick().SetListener([this] { Hide(); });
}

// The subscribed handlers capture this, so they must be gone before the screen is.
void NewsUI::OnDestroy() { m_subscriptions.clear(); }

void NewsUI::SetUIManager(IUIManager* uiManager) {
    BasicScreenUI::SetUIManager(uiManager);
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_newsManager = m_mainGameManager ? m_mainGameManager->newsManager() : nullptr;
    // Dropping the old subscriptions first keeps a second call from having every event handled
    // twice.
    m_subscriptions.clear();
    m_subscriptions.push_back(INewsManager::OnLoadSuccess.Subscribe([this] { Loaded(true); }));
    m_subscriptions.push_back(INewsManager::OnLoadFailed.Subscribe([this] { Loaded(false); }));
    m_subscriptions.push_back(SecuredConnectionManager::InternetReachabilityChanged.Subscribe([this](auto*) {
        // Only the loss of the connection matters. It releases a waiting load as failed, and it
        // also marks as failed a load whose list has arrived but whose pictures are still coming.
        if (!SecuredConnectionManager::InternetReachable()) Loaded(false);
    }));
}

void NewsUI::Loaded(bool loaded) {
    // The last report wins: LoadRoutine reads m_newsLoaded only after its final wait, so a later
    // failure overrides an earlier success.
    m_newsLoaded = loaded;
    m_connectionAttemptDone = true;
}

void NewsUI::PlaySound(std::string_view name) const {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(name);
}

void NewsUI::Show() {
    gameObject().SetActive(true);
    if (m_layout.connectingPanel) m_layout.connectingPanel->SetActive(true);
    if (m_layout.noConnectionPanel) m_layout.noConnectionPanel->SetActive(false);
    // Started after the object is made active, because the load is tied to it: deactivating the
    // object in Hide ends the routine.
    m_loadRoutine = StartRoutine(LoadRoutine());
    auto set = [this](platform::Text* text, std::string_view key) {
        if (text && m_uiManager) text->SetText(m_uiManager->GetLanguage().GetText(key));
    };
    set(m_layout.titleText, LangID::LABEL_NEWS);
    set(m_layout.connectingText, LangID::LABEL_GENERAL_CONNECTING);
    set(m_layout.noInternetText, LangID::LABEL_NEWS_NO_INTERNET);
    ReportScreen("screen_news");
}

void NewsUI::Hide() {
    PlaySound(Paths::SFX_UI_GENERAL_CLOSE);
    gameObject().SetActive(false);  // ends the load and its downloads
    // Makes any download still holding the old number stale, so it cannot add pictures to the
    // vector cleared below.
    ++m_generation;
    m_items.Destroy(m_layout.newsContainer);
    m_newsImageFromServer.clear();
    if (m_newsManager) m_newsManager->ClearList();
    backButtonPressed.Raise();
    ReportScreen("screen_mainMenu");
}

// --- load --------------------------------------------------------------------------------

platform::Routine NewsUI::LoadRoutine() {
    // Both flags are reset before the request goes out; resetting them later could wipe out an
    // answer that had already arrived, and the wait below would not end.
    m_newsLoaded = false;
    m_connectionAttemptDone = false;
    m_connectionAttemptUnixTotalSeconds = DeviceSeconds();
    const int generation = ++m_generation;
    // Left over from a load that Hide did not see through.
    m_items.Destroy(m_layout.newsContainer);
    m_newsImageFromServer.clear();
    // With no news manager no event will come, so the attempt is marked done here and the load
    // goes on to end as failed.
    if (m_newsManager) co_await m_newsManager->LoadNewsData();
    else m_connectionAttemptDone = true;
    co_await platform::WaitUntil([this] { return m_connectionAttemptDone; });

    std::vector<std::string> urls = NewsRows::ShownPictureUrls(m_newsManager, m_mainGameManager);
    // The number of addresses fixes the number of rows. FetchAll adds one picture or placeholder
    // for each, so rows, pictures and news items share the same index.
    m_loadedNewsCount = static_cast<int>(urls.size());
    co_await NewsRows::FetchAll(std::move(urls), m_newsImageFromServer, generation, &m_generation);
    co_await platform::WaitUntil([this] { return static_cast<int>(m_newsImageFromServer.size()) >= m_loadedNewsCount; });
    // Keeps the connecting panel from merely flashing by. If the minimum were 2 seconds, a load
    // done in 0.5 would wait another 1.5; a slower one passes straight through. Failed loads wait
    // as well.
    co_await platform::WaitUntil(
        [this] { return DeviceSeconds() - m_connectionAttemptUnixTotalSeconds >= kMinimumConnectingSeconds; });

    if (m_layout.connectingPanel) m_layout.connectingPanel->SetActive(false);
    if (!m_newsLoaded) {
        if (m_layout.noConnectionPanel) m_layout.noConnectionPanel->SetActive(true);
        co_return;
    }
    if (m_layout.noConnectionPanel) m_layout.noConnectionPanel->SetActive(false);
    BuildItems();
    // Goes through the same path as a tap, so the first row opens with the pop sound. BuildItems
    // may have returned early without rows, hence the check.
    if (m_items.count() > 0) OpenCloseNews(0);
    // Set last because building the rows and opening the first one both change the height of the
    // content.
    if (m_layout.newsScrollRect) m_layout.newsScrollRect->SetVerticalNormalizedPosition(1.0f);
    if (m_mainGameManager) {
        PlayerSession& session = m_mainGameManager->playerSession();
        // Records the newest news known from the server as seen. A failed load returns earlier, so
        // its news still counts as unseen.
        session.SetLastNewsID(session.NewsFromServerID());
        m_mainGameManager->SaveSession();
    }
    newsLoadedEvent.Raise();
}

void NewsUI::BuildItems() {
    platform::Scene* scene = gameObject().scene();
    if (!m_layout.newsContent || !m_layout.newsContainer || !m_newsManager || !scene) return;
    // A reference into the manager's list, good only while that list is not replaced; nothing in
    // this method waits, so it holds until the rows are filled.
    const std::vector<News>& news = m_newsManager->GetNewsList().News;
    for (int i = 0; i < m_loadedNewsCount; ++i) {
        GameObject& copy = scene->Instantiate(*m_layout.newsContent, &m_layout.newsContainer->transform());
        copy.SetName("newsContent" + std::to_string(i));
        copy.SetActive(true);
        NewsRows::Row item;
        item.root = &copy;
        item.rect = copy.GetComponent<platform::RectTransform>();
        item.image = copy.GetComponentAt<platform::Image>("ContentContainer/NewsImage");
        // The picture doubles as the row's button, so image and button are read from the same
        // object.
        item.button = copy.GetComponentAt<platform::Button>("ContentContainer/NewsImage");
        item.title = copy.GetComponentAt<platform::Text>("ContentContainer/NewsImage/NewsText");
        item.bodyText = copy.GetComponentAt<platform::Text>("ContentContainer/NewsContentText");
        item.linkButton = copy.GetComponentAt<platform::Button>("ContentContainer/NewsContentText/NewsContentLinkButton");
        item.linkText =
            copy.GetComponentAt<platform::Text>("ContentContainer/NewsContentText/NewsContentLinkButton/NewsContentLinkText");
        // Only these parts are hidden in a closed row; the picture and title stay visible. The
        // link button lies under the body text object and disappears along with it.
        for (platform::Text* text : {item.bodyText, item.linkText})
            if (text) item.shownWhenOpen.push_back(&text->gameObject());
        // The listener keeps the index and not a pointer to the row, as the row vector can
        // reallocate while it grows.
        if (item.button) item.button->onClick().SetListener([this, i] { OpenCloseNews(i); });
        if (item.linkButton) item.linkButton->onClick().SetListener([this, i] { OpenNewsLink(i); });
        m_items.rows().push_back(item);
    }
    // Starts from all rows closed: three rows give three times collapsedHeight. Opening a row
    // later adds its delta on top, so this must be set before the first Toggle.
    m_layout.newsContainer->SetSizeDelta(Vector2(0.0f, collapsedHeight * static_cast<float>(m_loadedNewsCount)));
    for (int i = 0; i < m_items.count(); ++i)
        NewsRows::Fill(m_items.rows()[static_cast<std::size_t>(i)], news[static_cast<std::size_t>(i)],
                       m_newsImageFromServer[static_cast<std::size_t>(i)]);
}

void NewsUI::OpenCloseNews(int item) {
    if (item < 0 || item >= m_items.count()) return;
    PlaySound(Paths::SFX_UI_GENERAL_POP);
    m_items.Toggle(item, m_layout.newsContainer);
}

void NewsUI::OpenNewsLink(int item) {
    // The link is looked up in the manager's list at the moment of the tap, so the check is
    // against that list's size and not the row count. Once the list is cleared, a tap does
    // nothing.
    if (!m_newsManager || item < 0 || item >= static_cast<int>(m_newsManager->GetNewsList().News.size())) return;
    PlaySound(Paths::SFX_UI_GENERAL_POP);
    NewsRows::OpenLink(m_newsManager->GetNewsList().News[static_cast<std::size_t>(item)].link);
}

platform::Button* NewsUI::linkButton(int item) const {
    // An index without a row gives null, as does a row whose copy has no link button, so callers
    // must check the result.
    if (item < 0 || item >= m_items.count()) return nullptr;
    return m_items.rows()[static_cast<std::size_t>(item)].linkButton;
}

}  // namespace pimo
