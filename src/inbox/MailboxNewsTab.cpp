// The mailbox's news tab: the load, the pictures, the accordion rows and the links.
#include <algorithm>

#include "core/FeatureSetting.hpp"
#include "core/IMainGameManager.hpp"
#include "core/INewsManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "inbox/MailboxUI.hpp"
#include "platform/app/Application.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

namespace {

template <class C>
C* Part(GameObject& root, std::string_view path) {
    platform::Transform* found = root.transform().Find(path);
    return found ? found->gameObject().GetComponent<C>() : nullptr;
}

void AddHeight(platform::RectTransform* rect, float change) {
    if (!rect) return;
    const Vector2 size = rect->sizeDelta();
    rect->SetSizeDelta(Vector2(size.x, size.y + change));
}

}  // namespace

platform::Routine MailboxUI::NewsLoadRoutine() {
    _newsCompleted = false;
    _newsLoaded = false;
    _newsLoadDataDone = false;
    const int generation = ++m_newsGeneration;
    if (m_newsManager) co_await m_newsManager->LoadNewsData();
    else _newsLoadDataDone = true;
    co_await platform::WaitUntil([this] { return _newsLoadDataDone; });

    const int maxNews = m_mainGameManager ? m_mainGameManager->featureSetting().maxNewsToDisplay : 10;
    const int items = m_newsManager ? static_cast<int>(m_newsManager->GetNewsList().News.size()) : 0;
    _loadedNewsCount = std::max(0, std::min(maxNews, items));
    co_await NewsPictureRoutine(generation);
    co_await platform::WaitUntil([this] { return static_cast<int>(m_newsImageFromServer.size()) >= _loadedNewsCount; });

    if (m_layout.connectingPanel) m_layout.connectingPanel->SetActive(false);
    if (_newsLoaded) {
        if (m_layout.noConnectionPanel) m_layout.noConnectionPanel->SetActive(false);
        if (m_layout.noNewMessagesPanel) m_layout.noNewMessagesPanel->SetActive(false);
        BuildNewsRows();
        if (!m_newsRows.empty()) OpenCloseNews(0);
        if (m_layout.newsScrollRect) m_layout.newsScrollRect->SetVerticalNormalizedPosition(1.0f);
        if (m_mainGameManager) {
            PlayerSession& session = m_mainGameManager->playerSession();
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

platform::Routine MailboxUI::NewsPictureRoutine(int generation) {
    for (int i = 0; i < _loadedNewsCount; ++i) {
        const std::string url = m_newsManager->GetNewsList().News[static_cast<std::size_t>(i)].imageURL;
        SpritePtr picture;
        co_await FetchPicture(url, picture);
        // A load abandoned meanwhile (the tab was switched) adds nothing to a later one.
        if (generation != m_newsGeneration) co_return;
        // A picture that cannot be had shows the placeholder instead of stalling the tab.
        m_newsImageFromServer.push_back(picture ? picture : placeholderSprite());
    }
}

void MailboxUI::BuildNewsRows() {
    if (!m_layout.newsContent || !m_layout.newsContainer || !m_newsManager) return;
    platform::Scene* scene = gameObject().scene();
    if (!scene) return;
    const std::vector<News>& news = m_newsManager->GetNewsList().News;
    for (int i = 0; i < _loadedNewsCount; ++i) {
        GameObject& copy = scene->Instantiate(*m_layout.newsContent, &m_layout.newsContainer->transform());
        copy.SetName("newsContent" + std::to_string(i));
        copy.SetActive(true);
        NewsRow row;
        row.root = &copy;
        row.rect = copy.GetComponent<platform::RectTransform>();
        row.image = Part<platform::Image>(copy, "NewsImage");
        row.button = Part<platform::Button>(copy, "NewsImage");
        row.title = Part<platform::Text>(copy, "NewsImage/NewsText");
        if (platform::Transform* body = copy.transform().Find("NewsBackground")) row.body = &body->gameObject();
        row.bodyText = Part<platform::Text>(copy, "NewsBackground/NewsContentText");
        row.linkButton = Part<platform::Button>(copy, "NewsBackground/NewsContentText/NewsContentLinkButton");
        row.linkText =
            Part<platform::Text>(copy, "NewsBackground/NewsContentText/NewsContentLinkButton/NewsContentLinkText");
        m_newsRows.push_back(row);
    }
    const Vector2 size = m_layout.newsContainer->sizeDelta();
    m_layout.newsContainer->SetSizeDelta(Vector2(0.0f * size.x, collapsedHeightNews * static_cast<float>(_loadedNewsCount)));
    for (int i = 0; i < static_cast<int>(m_newsRows.size()); ++i) {
        NewsRow& row = m_newsRows[static_cast<std::size_t>(i)];
        const News& item = news[static_cast<std::size_t>(i)];
        // Server texts are shown as written, never as tags.
        if (row.title) row.title->SetText(platform::Text::Escape(item.title));
        if (row.image && i < static_cast<int>(m_newsImageFromServer.size()))
            row.image->SetSprite(m_newsImageFromServer[static_cast<std::size_t>(i)]);
        if (row.bodyText)
            row.bodyText->SetText(platform::Text::Escape(item.content_title) + "\n\n" +
                                  platform::Text::Escape(item.content_text));
        if (row.linkText)
            row.linkText->SetText(item.link.empty() ? std::string()
                                                    : "<color=yellow><u>" + platform::Text::Escape(item.link) + "</u></color>");
        if (row.linkButton) {
            row.linkButton->SetInteractable(!item.link.empty());
            row.linkButton->onClick().SetListener([this, i] { OpenNewsLink(i); });
            row.linkButton->gameObject().SetActive(!item.link.empty());
        }
        if (row.button) row.button->onClick().SetListener([this, i] { OpenCloseNews(i); });
        if (row.body) row.body->SetActive(false);
    }
}

bool MailboxUI::newsIsOpened(int row) const {
    return row >= 0 && row < static_cast<int>(m_newsRows.size()) && m_newsRows[static_cast<std::size_t>(row)].opened;
}

void MailboxUI::OpenCloseNews(int index) {
    if (index < 0 || index >= static_cast<int>(m_newsRows.size())) return;
    PlaySound(Paths::SFX_UI_GENERAL_POP);
    for (int i = 0; i < static_cast<int>(m_newsRows.size()); ++i) {
        NewsRow& other = m_newsRows[static_cast<std::size_t>(i)];
        if (i == index || !other.opened) continue;
        AddHeight(other.rect, -expandedHeightDeltaNews);
        AddHeight(m_layout.newsContainer, -expandedHeightDeltaNews);
        if (other.body) other.body->SetActive(false);
        other.opened = false;
    }
    NewsRow& row = m_newsRows[static_cast<std::size_t>(index)];
    const float change = row.opened ? -expandedHeightDeltaNews : expandedHeightDeltaNews;
    AddHeight(row.rect, change);
    AddHeight(m_layout.newsContainer, change);
    row.opened = !row.opened;
    if (row.body) row.body->SetActive(row.opened);
}

void MailboxUI::CloseAllNews() {
    for (NewsRow& row : m_newsRows) {
        if (!row.opened) continue;
        AddHeight(row.rect, -expandedHeightDeltaNews);
        AddHeight(m_layout.newsContainer, -expandedHeightDeltaNews);
        if (row.body) row.body->SetActive(false);
        row.opened = false;
    }
}

void MailboxUI::OpenNewsLink(int index) {
    if (!m_newsManager || index < 0 || index >= static_cast<int>(m_newsManager->GetNewsList().News.size())) return;
    PlaySound(Paths::SFX_UI_GENERAL_POP);
    const std::string& link = m_newsManager->GetNewsList().News[static_cast<std::size_t>(index)].link;
    // Only web pages: a server link must not start a mail or anything else.
    if (!link.starts_with("http://") && !link.starts_with("https://")) {
        if (!link.empty()) platform::Log::Warning("MailboxUI: a news link that is not http or https is not opened");
        return;
    }
    platform::Application::OpenURL(link);
}

void MailboxUI::DestroyNewsRows() {
    ++m_newsGeneration;
    if (m_layout.newsContainer) {
        platform::Transform& container = m_layout.newsContainer->transform();
        for (int i = 0; i < container.childCount(); ++i) {
            GameObject& child = container.GetChild(i)->gameObject();
            child.SetActive(false);  // out of the layout at once; gone at the end of the frame
            if (platform::Scene* scene = child.scene()) scene->Destroy(child);
        }
        m_layout.newsContainer->SetSizeDelta(Vector2(0.0f, 0.0f));
    }
    m_newsRows.clear();
    m_newsImageFromServer.clear();
    if (m_newsManager) m_newsManager->ClearList();
}

}  // namespace pimo
