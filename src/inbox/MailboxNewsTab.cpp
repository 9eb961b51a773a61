// The mailbox's news tab: the load, the pictures, the accordion rows and the links.
#include <algorithm>

#include "core/FeatureSetting.hpp"
#include "core/IMainGameManager.hpp"
#include "core/INewsManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "inbox/MailboxUI.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "platform/web/WebPicture.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

// Runs one load of the news tab from start to finish: reset the flags, wait for the data, fetch
// the pictures, then either build the rows or show the no-connection panel. The flags are cleared
// before the first await because the later waits and the final branch read them, and a value left
// from an earlier run would let this one pass too soon.
platform::Routine MailboxUI::NewsLoadRoutine() {
    _newsCompleted = false;
    _newsLoaded = false;
    _newsLoadDataDone = false;
    // Takes a new number for this run. The fetch below receives both this copy and the address of
    // the live counter, so the two differ once another load starts or DestroyNewsRows runs.
    const int generation = ++m_newsGeneration;
    // With no manager nothing would end the wait below, so the flag is set here; _newsLoaded stays
    // false and the run ends in the no-connection branch.
    if (m_newsManager) co_await m_newsManager->LoadNewsData();
    else _newsLoadDataDone = true;
    co_await platform::WaitUntil([this] { return _newsLoadDataDone; });

    std::vector<std::string> urls = NewsRows::ShownPictureUrls(m_newsManager, m_mainGameManager);
    // The number of picture URLs decides how many rows are built. With 0 URLs the wait after the
    // fetch passes at once, since 0 >= 0, and no row is made.
    _loadedNewsCount = static_cast<int>(urls.size());
    co_await NewsRows::FetchAll(std::move(urls), m_newsImageFromServer, generation, &m_newsGeneration);
    co_await platform::WaitUntil([this] { return static_cast<int>(m_newsImageFromServer.size()) >= _loadedNewsCount; });

    if (m_layout.connectingPanel) m_layout.connectingPanel->SetActive(false);
    if (_newsLoaded) {
        if (m_layout.noConnectionPanel) m_layout.noConnectionPanel->SetActive(false);
        if (m_layout.noNewMessagesPanel) m_layout.noNewMessagesPanel->SetActive(false);
        BuildNewsRows();
        // Uses the same handler as a tap on the row, so the pop sound plays here too.
        if (m_newsRows.count() > 0) OpenCloseNews(0);
        if (m_layout.newsScrollRect) m_layout.newsScrollRect->SetVerticalNormalizedPosition(1.0f);
        if (m_mainGameManager) {
            PlayerSession& session = m_mainGameManager->playerSession();
            // The server's news ID is stored as the last one only after a successful load; a
            // failed load leaves the saved ID as it was.
            session.SetLastNewsID(session.NewsFromServerID());
            m_mainGameManager->SaveSession();
        }
        _newsCompleted = true;
    } else {
        if (m_layout.noConnectionPanel) m_layout.noConnectionPanel->SetActive(true);
        if (m_layout.noConnectionText) m_layout.noConnectionText->SetText(Text(LangID::LABEL_NEWS_NO_INTERNET));
        if (m_layout.noNewMessagesPanel) m_layout.noNewMessagesPanel->SetActive(false);
    }
}

// Works in two passes: the first clones the template and collects each clone's components, the
// second fills the rows and wires the buttons. Row i shows news item i, so _loadedNewsCount must
// not exceed the length of the news list.
void MailboxUI::BuildNewsRows() {
    if (!m_layout.newsContent || !m_layout.newsContainer || !m_newsManager) return;
    platform::Scene* scene = gameObject().scene();
    if (!scene) return;
    const std::vector<News>& news = m_newsManager->GetNewsList().News;
    for (int i = 0; i < _loadedNewsCount; ++i) {
        GameObject& copy = scene->Instantiate(*m_layout.newsContent, &m_layout.newsContainer->transform());
        copy.SetName("newsContent" + std::to_string(i));
        copy.SetActive(true);
        NewsRows::Row row;
        row.root = &copy;
        row.rect = copy.GetComponent<platform::RectTransform>();
        row.image = copy.GetComponentAt<platform::Image>("NewsImage");
        row.button = copy.GetComponentAt<platform::Button>("NewsImage");
        row.title = copy.GetComponentAt<platform::Text>("NewsImage/NewsText");
        if (platform::Transform* body = copy.transform().Find("NewsBackground"))
            row.shownWhenOpen.push_back(&body->gameObject());
        row.bodyText = copy.GetComponentAt<platform::Text>("NewsBackground/NewsContentText");
        row.linkButton = copy.GetComponentAt<platform::Button>("NewsBackground/NewsContentText/NewsContentLinkButton");
        row.linkText =
            copy.GetComponentAt<platform::Text>("NewsBackground/NewsContentText/NewsContentLinkButton/NewsContentLinkText");
        m_newsRows.rows().push_back(row);
    }
    // Sizes the container for all rows closed: 3 rows give 3 times collapsedHeightNews.
    m_layout.newsContainer->SetSizeDelta(Vector2(0.0f, collapsedHeightNews * static_cast<float>(_loadedNewsCount)));
    for (int i = 0; i < m_newsRows.count(); ++i) {
        NewsRows::Row& row = m_newsRows.rows()[static_cast<std::size_t>(i)];
        const News& item = news[static_cast<std::size_t>(i)];
        // A row with no picture at its index gets an empty sprite, so the text still appears.
        NewsRows::Fill(row, item, i < static_cast<int>(m_newsImageFromServer.size())
                                      ? m_newsImageFromServer[static_cast<std::size_t>(i)]
                                      : SpritePtr());
        if (row.linkButton) {
            // The listener captures the index, not the row reference, and looks the link up when
            // pressed.
            row.linkButton->onClick().SetListener([this, i] { OpenNewsLink(i); });
            row.linkButton->gameObject().SetActive(!item.link.empty());
        }
        if (row.button) row.button->onClick().SetListener([this, i] { OpenCloseNews(i); });
    }
}

void MailboxUI::OpenCloseNews(int index) {
    if (index < 0 || index >= m_newsRows.count()) return;
    PlaySound(Paths::SFX_UI_GENERAL_POP);
    m_newsRows.Toggle(index, m_layout.newsContainer);
}

void MailboxUI::CloseAllNews() { m_newsRows.CloseAll(m_layout.newsContainer); }

void MailboxUI::OpenNewsLink(int index) {
    // Checks against the news list rather than the rows, because the link is read from that list
    // and DestroyNewsRows empties it.
    if (!m_newsManager || index < 0 || index >= static_cast<int>(m_newsManager->GetNewsList().News.size())) return;
    PlaySound(Paths::SFX_UI_GENERAL_POP);
    NewsRows::OpenLink(m_newsManager->GetNewsList().News[static_cast<std::size_t>(index)].link);
}

void MailboxUI::DestroyNewsRows() {
    // Moves the counter on first, so a fetch still running holds an outdated number by the time
    // the pictures are cleared.
    ++m_newsGeneration;
    m_newsRows.Destroy(m_layout.newsContainer);
    m_newsImageFromServer.clear();
    if (m_newsManager) m_newsManager->ClearList();
}

}  // namespace pimo
