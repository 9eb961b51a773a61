/*
 * Keeps a set of rows whose heights and open flags must change together with the height of the
 * container around them. Toggle and CloseAll both go through Close, so what opening added is taken
 * off again exactly once. The static helpers serve the steps before and after: choosing the
 * pictures, downloading them in row order, filling the rows and following a link.
 */
#include "inbox/NewsRows.hpp"

#include <algorithm>

#include "core/IMainGameManager.hpp"
#include "core/INewsManager.hpp"
#include "core/News.hpp"
#include "inbox/MailboxUI.hpp"
#include "platform/app/Application.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace pimo {

using platform::Vector2;

namespace {

void AddHeight(platform::RectTransform* rect, float change) {
    if (!rect) return;
    const Vector2 size = rect->sizeDelta();
    rect->SetSizeDelta(Vector2(size.x, size.y + change));
}

}  // namespace

bool NewsRows::IsOpened(int row) const { return row >= 0 && row < count() && m_rows[static_cast<std::size_t>(row)].opened; }

void NewsRows::Fill(Row& row, const News& item, const SpritePtr& picture) {
    // Server texts are shown as written, never as tags.
    if (row.title) row.title->SetText(platform::Text::Escape(item.title));
    // Without a picture the image keeps the sprite it already had.
    if (row.image && picture) row.image->SetSprite(picture);
    if (row.bodyText)
        row.bodyText->SetText(platform::Text::Escape(item.content_title) + "\n\n" +
                              platform::Text::Escape(item.content_text));
    if (row.linkText)
        row.linkText->SetText(item.link.empty() ? std::string()
                                                : "<color=yellow><u>" + platform::Text::Escape(item.link) + "</u></color>");
    if (row.linkButton) row.linkButton->SetInteractable(!item.link.empty());
    for (platform::GameObject* part : row.shownWhenOpen) part->SetActive(false);
    // Only the flag and the parts are reset here, not the heights, so a row should be at its
    // collapsed height when it is filled.
    row.opened = false;
}

void NewsRows::Close(Row& row, platform::RectTransform* container) {
    // Takes the delta off unconditionally, so callers must check that the row is open; closing a
    // closed row would shrink it and the container.
    AddHeight(row.rect, -m_delta);
    AddHeight(container, -m_delta);
    for (platform::GameObject* part : row.shownWhenOpen) part->SetActive(false);
    row.opened = false;
}

void NewsRows::Toggle(int index, platform::RectTransform* container) {
    if (index < 0 || index >= count()) return;
    Row& row = m_rows[static_cast<std::size_t>(index)];
    if (row.opened) {
        Close(row, container);
        return;
    }
    // Closing comes first, while this row is still marked closed; done afterwards it would shut
    // the row just opened. With a delta of 300, moving from row 0 to row 2 takes 300 off the
    // container and adds 300 back, so its height ends unchanged.
    CloseAll(container);
    AddHeight(row.rect, m_delta);
    AddHeight(container, m_delta);
    for (platform::GameObject* part : row.shownWhenOpen) part->SetActive(true);
    row.opened = true;
}

void NewsRows::CloseAll(platform::RectTransform* container) {
    for (Row& row : m_rows)
        if (row.opened) Close(row, container);
}

void NewsRows::Destroy(platform::RectTransform* container) {
    if (container) {
        platform::Transform& parent = container->transform();
        // Counting upwards works because Destroy removes the children only at the end of the
        // frame, so the indices do not shift during the loop.
        for (int i = 0; i < parent.childCount(); ++i) {
            platform::GameObject& child = parent.GetChild(i)->gameObject();
            child.SetActive(false);  // out of the layout at once; gone at the end of the frame
            if (platform::Scene* scene = child.scene()) scene->Destroy(child);
        }
        container->SetSizeDelta(Vector2(0.0f, 0.0f));
    }
    // The rows hold plain pointers into the destroyed children, so they are dropped even when
    // there is no container.
    m_rows.clear();
}

std::vector<std::string> NewsRows::ShownPictureUrls(INewsManager* news, IMainGameManager* game) {
    const int maxNews = game ? game->featureSetting().maxNewsToDisplay : 10;
    const int items = news ? static_cast<int>(news->GetNewsList().News.size()) : 0;
    std::vector<std::string> urls;
    // A limit of 10 gives 3 addresses for 3 items and 10 for 14; a negative limit gives none.
    // Empty addresses are kept, so position i stays news item i.
    for (int i = 0; i < std::max(0, std::min(maxNews, items)); ++i)
        urls.push_back(news->GetNewsList().News[static_cast<std::size_t>(i)].imageURL);
    return urls;
}

platform::Routine NewsRows::FetchAll(std::vector<std::string> urls, std::vector<SpritePtr>& into, int generation,
                                     const int* current) {
    for (std::string& url : urls) {
        SpritePtr picture;
        co_await MailboxUI::FetchPicture(std::move(url), picture);
        // Checked after each wait and before into is touched, since a newer load may have cleared
        // and begun refilling the same vector. Both into and current must outlive this routine.
        if (generation != *current) co_return;
        // A picture that cannot be had shows the placeholder instead of stalling the list.
        into.push_back(picture ? picture : MailboxUI::placeholderSprite());
    }
}

void NewsRows::OpenLink(const std::string& link) {
    // Only web pages: a server link must not start a mail or anything else.
    if (!link.starts_with("http://") && !link.starts_with("https://")) {
        // An empty link is ignored without a warning, as it just means the item has none.
        if (!link.empty()) platform::Log::Warning("News: a link that is not http or https is not opened");
        return;
    }
    platform::Application::OpenURL(link);
}

}  // namespace pimo
