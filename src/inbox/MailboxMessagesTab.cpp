// The mailbox's messages tab: pages of gift rows, their looks and texts, the
// blocked-account panel, the animated rows, and the claims with collect all.
#include <algorithm>

#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/IMessagesManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "inbox/GiftTexts.hpp"
#include "inbox/MailboxUI.hpp"
#include "inbox/MessagesManager.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/app/Application.hpp"
#include "platform/json/DictionaryReads.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Tween.hpp"
#include "platform/ui/TweenSequence.hpp"
#include "shell/IUIManager.hpp"
#include "shell/Popup.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using platform::json::JsonValue;

namespace {


// The path is relative to root. A missing child gives nullptr, which the callers keep and test
// before use.
GameObject* Child(GameObject& root, std::string_view path) {
    platform::Transform* found = root.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

// Changes the height at once and relative to its present value, with the width kept. Every
// expansion must therefore be undone exactly once, and the opened flags of the rows and the banned
// panel keep track of that.
void AddHeight(platform::RectTransform* rect, float change) {
    if (!rect) return;
    const Vector2 size = rect->sizeDelta();
    rect->SetSizeDelta(Vector2(size.x, size.y + change));
}

// The label colour of a gift that still waits; a collected one is written in white.
constexpr Color kCollectColor = Color::FromBytes(111, 53, 14, 255);

}  // namespace

// --- load and build ----------------------------------------------------------------------

platform::Routine MailboxUI::MessagesLoadRoutine() {
    // Cleared before the load starts: a done flag left over from an earlier load would let the
    // wait below pass at once and build rows from old data.
    _messagesLoaded = false;
    _messagesLoadDataDone = false;
    _messagesCompleted = false;
    if (m_layout.collectAllButton) m_layout.collectAllButton->SetInteractable(false);
    if (m_layout.collectAllTotalText) m_layout.collectAllTotalText->SetText("");
    // Without a manager nobody would report the end of the load, so the flag is set here to keep
    // the wait from hanging. _messagesLoaded stays false, and the routine goes on to the
    // no-connection panel.
    if (m_messagesManager) co_await m_messagesManager->LoadMessagesData();
    else _messagesLoadDataDone = true;
    // The end of LoadMessagesData alone is not taken as the result; the done flag decides when the
    // list may be read.
    co_await platform::WaitUntil([this] { return _messagesLoadDataDone; });

    const int total = m_messagesManager ? static_cast<int>(m_messagesManager->GetMessagesList().Messages.size()) : 0;
    // The number of rows to build: with a limit of 10, a list of 7 gives 7 rows and a list of 25
    // gives 10.
    _loadedMessagesCount = std::min(total, m_messagesPerPage);
    if (m_layout.connectingPanel) m_layout.connectingPanel->SetActive(false);
    if (_messagesLoaded) {
        // Provisional: BuildMessageRows ends in FillMessageRows, which switches the button off
        // again when no gift is waiting.
        if (m_layout.collectAllButton) m_layout.collectAllButton->SetInteractable(true);
        if (m_layout.noConnectionPanel) m_layout.noConnectionPanel->SetActive(false);
        // Hidden before the rows are built, because SetMessagesContainerSize shows this panel
        // again when nothing is visible. The other order would hide that notice.
        if (m_layout.noNewMessagesPanel) m_layout.noNewMessagesPanel->SetActive(false);
        BuildMessageRows();
        if (m_layout.messagesScrollRect) m_layout.messagesScrollRect->SetVerticalNormalizedPosition(1.0f);
        _messagesCompleted = true;
        m_messagesBuiltThisOpening = true;
    } else {
        if (m_layout.noConnectionPanel) m_layout.noConnectionPanel->SetActive(true);
        if (m_layout.noConnectionText) m_layout.noConnectionText->SetText(Text(LangID::LABEL_MESSAGES_NO_INTERNET));
        if (m_layout.noNewMessagesPanel) m_layout.noNewMessagesPanel->SetActive(false);
    }
    // Reached after success and failure alike, so a failed load does not leave the tab button
    // disabled.
    if (m_layout.messagesTabButton) m_layout.messagesTabButton->SetInteractable(true);
}

void MailboxUI::BuildMessageRows() {
    // Appends to the container, so old rows must have been removed by DestroyMessageRows first.
    // This method creates the objects and stores pointers to their parts; the gifts' own texts and
    // buttons are set by FillMessageRows at the end.
    if (!m_layout.messagesContainer || !m_messagesManager) return;
    platform::Scene* scene = gameObject().scene();
    if (!scene) return;
    platform::Transform* container = &m_layout.messagesContainer->transform();
    const bool blocked = m_mainGameManager && m_mainGameManager->playerSession().PlayerAccount().block == 1;
    // The panel for a blocked account is created first and so stands above the gifts, which are
    // still listed below it.
    if (blocked && m_layout.messagesBlockContent) {
        GameObject& panel = scene->Instantiate(*m_layout.messagesBlockContent, container);
        panel.SetName("messagesBannedPanel");
        panel.SetActive(true);
        m_bannedPanel = &panel;
        // The flag starts as closed, and OpenCloseBanned adds the extra height on the first tap.
        m_bannedIsOpened = false;
        if (auto* t = panel.GetComponentAt<platform::Text>("MessagesContentPanel/MessagesTitle"))
            t->SetText(Text(LangID::LABEL_MESSAGES_BANNED_TITLE));
        if (auto* t = panel.GetComponentAt<platform::Text>("MessagesContentPanel/MessagesTitle/MessagesSubTitle"))
            t->SetText(Text(LangID::LABEL_MESSAGES_BANNED_TEXT));
        if (auto* t = panel.GetComponentAt<platform::Text>("MessagesContentPanel/MessagesReadButton/MessagesReadText"))
            t->SetText(Text(LangID::LABEL_GIFT_BUTTON_READ));
        m_bannedContentText = panel.GetComponentAt<platform::Text>("MessagesBackgroundPanel/MessagesContentText");
        if (m_bannedContentText) m_bannedContentText->SetText(Text(LangID::LABEL_MESSAGES_BANNED_DESCRIPTION));
        if (auto* t = panel.GetComponentAt<platform::Text>("MessagesBackgroundPanel/MessagesInfoButton/MessagesInfoText"))
            t->SetText(Text(LangID::LABEL_MESSAGES_BUTTON_INFO));
        m_bannedBody = Child(panel, "MessagesBackgroundPanel");
        m_bannedExpandButton1 = panel.GetComponentAt<platform::Button>("MessagesContentPanel");
        m_bannedExpandButton2 = panel.GetComponentAt<platform::Button>("MessagesContentPanel/MessagesReadButton");
        m_messagesInfoButton = panel.GetComponentAt<platform::Button>("MessagesBackgroundPanel/MessagesInfoButton");
        // The panel's face and its read button do the same thing, so a tap on either one opens or
        // closes it.
        for (platform::Button* button : {m_bannedExpandButton1, m_bannedExpandButton2})
            if (button) button->onClick().SetListener([this] { OpenCloseBanned(); });
        if (m_messagesInfoButton)
            m_messagesInfoButton->onClick().SetListener([] {
                platform::Application::OpenURL("mailto:" + SupportMailAddress());
            });
    }
    // A missing row template ends the loop before its first pass, leaving m_messageRows empty.
    for (int i = 0; i < _loadedMessagesCount && m_layout.messagesContent; ++i) {
        GameObject& copy = scene->Instantiate(*m_layout.messagesContent, container);
        copy.SetName("messagesContent" + std::to_string(i));
        copy.SetActive(true);
        MessageRow row;
        row.root = &copy;
        row.rect = copy.GetComponent<platform::RectTransform>();
        row.header = copy.GetComponentAt<platform::Button>("MessagesContentPanel");
        row.image = copy.GetComponentAt<platform::Image>("MessagesContentPanel/MessagesImage");
        row.separator = copy.GetComponentAt<platform::RectTransform>("MessagesContentPanel/MessagesImage/Separator");
        row.title = copy.GetComponentAt<platform::Text>("MessagesContentPanel/MessagesTitle");
        row.subTitle = copy.GetComponentAt<platform::Text>("MessagesContentPanel/MessagesTitle/MessagesSubTitle");
        row.collect = copy.GetComponentAt<platform::Button>("MessagesContentPanel/MessagesCollectButton");
        row.collectText = copy.GetComponentAt<platform::Text>("MessagesContentPanel/MessagesCollectButton/MessagesCollectText");
        row.expiredText = copy.GetComponentAt<platform::Text>("MessagesContentPanel/MessagesExpiredPanel/MessagesExpiredText");
        row.body = Child(copy, "MessagesBackgroundPanel");
        row.bodyText = copy.GetComponentAt<platform::Text>("MessagesBackgroundPanel/MessagesContentText");
        // The template's own title, sprite, size and separator are saved while the copy is
        // untouched. A later refill may put another kind of gift in this row, and ApplyLook's
        // default case needs these values to undo the previous look.
        if (row.title) row.defaultTitle = row.title->text();
        if (row.image) {
            row.defaultSprite = row.image->sprite();
            if (platform::RectTransform* r = row.image->rectTransform()) row.defaultImageSize = r->sizeDelta();
        }
        if (row.separator) row.defaultSeparatorX = row.separator->anchoredPosition().x;
        m_messageRows.push_back(std::move(row));
    }
    const int total = static_cast<int>(m_messagesManager->GetMessagesList().Messages.size());
    // Compares with the limit, not with the rows built: 25 gifts and a limit of 20 bring the
    // load-more row, while exactly 20 gifts do not.
    if (total > m_messagesPerPage && m_layout.messagesLoadMoreContent) {
        GameObject& more = scene->Instantiate(*m_layout.messagesLoadMoreContent, container);
        more.SetName("messagesLoadMore");
        more.SetActive(true);
        m_loadMoreRow = &more;
        if (auto* t = more.GetComponentAt<platform::Text>("MessagesLoadMoreButton/MessagesLoadMoreText"))
            t->SetText(Text(LangID::LABEL_MESSAGES_LOAD_MORE));
        if (auto* b = more.GetComponentAt<platform::Button>("MessagesLoadMoreButton"))
            b->onClick().SetListener([this] { LoadMoreMessages(); });
    }
    FillMessageRows();
}

void MailboxUI::ApplyLook(MessageRow& row, const Messages& m) {
    // Sets sprite, shape, colour and size together, because a row is reused for other kinds after
    // a sort and anything left out would remain from the gift shown before.
    auto setImage = [&](const SpritePtr& sprite, Vector2 size, float separatorX, platform::ImageShape shape) {
        if (row.image) {
            row.image->SetSprite(sprite);
            row.image->SetShape(shape);
            row.image->SetColor(Color::White);
            if (platform::RectTransform* r = row.image->rectTransform()) r->SetSizeDelta(size);
        }
        if (row.separator) row.separator->SetAnchoredPosition(Vector2(separatorX, 0.0f));
    };
    // The pictures' own layout sizes, scaled to the row.
    constexpr float kScale = 0.8f;
    // Escaped for display only; the comparisons below use the raw m.text.
    const std::string text = platform::Text::Escape(m.text);
    auto titles = [&](std::string_view titleKey, std::string subTitle) {
        if (row.title) row.title->SetText(Text(titleKey));
        if (row.subTitle) row.subTitle->SetText(std::move(subTitle));
    };
    switch (m.type) {
        case 2: {
            // The text carries the rank: "1", "2" and "3" select pictures 0 to 2, and any other
            // text, such as "10", selects picture 3.
            const int medal = m.text == "1" ? 0 : m.text == "2" ? 1 : m.text == "3" ? 2 : 3;
            titles(LangID::LABEL_GIFT_POPUP_LEADERBOARD_TITLE,
                   platform::Format(Text(LangID::LABEL_GIFT_POPUP_LEADERBOARD_TEXT), text));
            const Vector2 size = medal < 3 ? Vector2(128.0f, 128.0f) : Vector2(102.0f, 145.5f);
            setImage(leaderboardSprite()[static_cast<std::size_t>(medal)], size * kScale / 0.8f,
                     medal < 3 ? 25.0f : 42.0f, platform::ImageShape::Trophy);
            break;
        }
        case 3:
            titles(LangID::LABEL_GIFT_POPUP_LEADERBOARD_TITLE, text);
            setImage(sponsorSprite(), Vector2(192.0f, 192.0f) * kScale, 0.0f, platform::ImageShape::Heart);
            break;
        case 4: {
            titles(LangID::LABEL_GIFT_POPUP_EVENT_TITLE, platform::Format(Text(LangID::LABEL_GIFT_POPUP_EVENT_TEXT), text));
            // A colour other than red or blue falls back to the picture the template came with.
            SpritePtr sprite = m.color == "red" ? eventSprite()[0] : m.color == "blue" ? eventSprite()[1] : row.defaultSprite;
            setImage(sprite, Vector2(192.0f, 192.0f) * kScale, 0.0f, platform::ImageShape::Star);
            break;
        }
        case 5:
            titles(LangID::LABEL_SHOP_SORRY, Text(LangID::LABEL_GIFT_POPUP_COMPENSATION_TEXT));
            setImage(compensationSprite(), Vector2(192.0f, 192.0f) * kScale, 0.0f, platform::ImageShape::Envelope);
            break;
        default:
            // The template's own look and texts.
            if (row.title) row.title->SetText(row.defaultTitle);
            if (row.subTitle) row.subTitle->SetText(text);
            setImage(row.defaultSprite, row.defaultImageSize, row.defaultSeparatorX, platform::ImageShape::Envelope);
            break;
    }
}

void MailboxUI::FillMessageRows() {
    if (!m_messagesManager) return;
    // Counted anew on every fill. It is the number of built rows whose gift still waits, so gifts
    // beyond the current page are not in it.
    m_yetCollectedMessages = 0;
    // Rows are closed first because the sort may give them a different gift, and an open body
    // would then still show the text of the old one.
    CloseAllMessagesAtOnce();
    // Sorting comes before the pairing below, where row i takes the gift at position i.
    m_messagesManager->SortMessages();
    const std::vector<Messages>& list = m_messagesManager->GetMessagesList().Messages;
    const GameLanguage* language = m_uiManager ? &m_uiManager->GetLanguage() : nullptr;
    std::vector<PartsSession> noParts;
    const std::vector<PartsSession>& parts =
        m_mainGameManager ? m_mainGameManager->playerSession().PartsSessionsList() : noParts;
    for (int i = 0; i < static_cast<int>(m_messageRows.size()) && i < static_cast<int>(list.size()); ++i) {
        MessageRow& row = m_messageRows[static_cast<std::size_t>(i)];
        const Messages& m = list[static_cast<std::size_t>(i)];
        // The id ties the row to the gift it shows; ClaimMessage goes by it and not by the
        // position, which a later sort can change.
        row.redeemId = m.redeem_id;
        // An expired gift's row is hidden but stays in m_messageRows, so that row and list
        // positions keep matching.
        if (row.root) row.root->SetActive(!m.expired);
        ApplyLook(row, m);
        if (row.expiredText && language)
            row.expiredText->SetText(GiftTexts::ExpiryText(*language, MessagesManager::SecondsLeft(m)));
        const bool waiting = m.collected == 0;
        if (row.collect) {
            row.collect->SetInteractable(waiting);
            // A collected gift loses the button's picture as well, leaving just the label.
            if (platform::Image* picture = row.collect->image()) picture->SetEnabled(waiting);
        }
        if (row.collectText) {
            row.collectText->SetText(Text(waiting ? LangID::LABEL_GENERAL_COLLECT : LangID::LABEL_GIFT_COLLECTED));
            row.collectText->SetColor(waiting ? kCollectColor : Color::White);
        }
        if (waiting) ++m_yetCollectedMessages;
        // The handlers capture the index by value rather than a reference to the row, since
        // m_messageRows is cleared and refilled on a rebuild.
        if (row.header) row.header->onClick().SetListener([this, i] { OpenCloseMessages(i); });
        if (row.collect) row.collect->onClick().SetListener([this, i] { ClaimMessage(i); });
    }
    // With neither rows nor a banned panel the total text is left alone; the button is then
    // switched off by SetMessagesContainerSize.
    if (!m_messageRows.empty() || m_bannedPanel) {
        const bool any = m_yetCollectedMessages > 0;
        if (m_layout.collectAllTotalText)
            m_layout.collectAllTotalText->SetText(
                any ? platform::Format(Text(LangID::LABEL_GIFT_FULL), m_yetCollectedMessages) : Text(LangID::LABEL_GIFT_EMPTY));
        if (m_layout.collectAllButton) m_layout.collectAllButton->SetInteractable(any);
    }
    if (m_layout.messagesNotification && m_mainGameManager)
        m_layout.messagesNotification->SetActive(m_mainGameManager->playerSession().NewMessages() != 0);
    // Must come last, because the height depends on which rows were just shown or hidden.
    SetMessagesContainerSize();
}

int MailboxUI::ShownMessageChildren() const {
    if (!m_layout.messagesContainer) return 0;
    // Each object's own active flag is used, so the count does not depend on whether the tab
    // around it is visible.
    int shown = 0;
    for (const MessageRow& row : m_messageRows)
        if (row.root && row.root->activeSelf()) ++shown;
    if (m_bannedPanel && m_bannedPanel->activeSelf()) ++shown;
    if (m_loadMoreRow && m_loadMoreRow->activeSelf()) ++shown;
    return shown;
}

void MailboxUI::SetMessagesContainerSize() {
    const int shown = ShownMessageChildren();
    // A banned panel or a load-more row also counts as shown, so the empty notice appears only
    // when there is nothing at all in the list.
    if (shown == 0) {
        if (m_layout.noNewMessagesPanel) m_layout.noNewMessagesPanel->SetActive(true);
        if (m_layout.collectAllButton) m_layout.collectAllButton->SetInteractable(false);
    }
    // The height is set outright for closed rows, so an open row must be closed beforehand. Ten
    // visible gifts with a load-more row make shown 11, and the addition below brings the height
    // to 12 collapsed rows.
    float height = collapsedHeightMessages * static_cast<float>(shown);
    if (m_loadMoreRow) height += collapsedHeightMessages;
    if (m_bannedPanel) height += collapsedHeightMessages;
    if (m_layout.messagesContainer) m_layout.messagesContainer->SetSizeDelta(Vector2(0.0f, height));
}

void MailboxUI::LoadMoreMessages() {
    if (!m_messagesManager) return;
    // The limit grows, and all rows are rebuilt from the list in memory without another load. With
    // a limit and page size of 10 and 25 gifts, the first tap builds 20 rows and the second 25,
    // after which no load-more row is made.
    m_messagesPerPage += kMessagesPageSize;
    const int total = static_cast<int>(m_messagesManager->GetMessagesList().Messages.size());
    _loadedMessagesCount = std::min(total, m_messagesPerPage);
    // The list must survive here, since BuildMessageRows reads it again right away.
    DestroyMessageRows(false);
    BuildMessageRows();
    if (m_layout.messagesScrollRect) m_layout.messagesScrollRect->SetVerticalNormalizedPosition(1.0f);
}

void MailboxUI::DestroyMessageRows(bool clearList) {
    if (m_layout.messagesContainer) {
        platform::Transform& container = m_layout.messagesContainer->transform();
        // The index counts upward, which relies on Destroy not removing the child from the
        // container during the loop. Hiding the child first takes it off the screen whenever the
        // destruction itself happens.
        for (int i = 0; i < container.childCount(); ++i) {
            GameObject& child = container.GetChild(i)->gameObject();
            child.SetActive(false);
            if (platform::Scene* scene = child.scene()) scene->Destroy(child);
        }
        m_layout.messagesContainer->SetSizeDelta(Vector2(0.0f, 0.0f));
    }
    // Everything below pointed into the destroyed objects and is reset together, so the null
    // checks elsewhere see that nothing is built.
    m_messageRows.clear();
    m_loadMoreRow = nullptr;
    m_bannedPanel = nullptr;
    m_bannedBody = nullptr;
    m_bannedContentText = nullptr;
    m_bannedExpandButton1 = m_bannedExpandButton2 = m_messagesInfoButton = nullptr;
    m_bannedIsOpened = false;
    // Released here too, so that an animation cut short by the rebuild cannot leave the new rows
    // refusing taps.
    m_isCurrentlyOpenCloseMessagesPanel = false;
    if (clearList && m_messagesManager) m_messagesManager->ClearList();
}

// --- opening and closing -----------------------------------------------------------------

bool MailboxUI::messagesIsOpened(int row) const {
    // The range is tested before the access, so a stale or negative index answers false.
    return row >= 0 && row < static_cast<int>(m_messageRows.size()) && m_messageRows[static_cast<std::size_t>(row)].opened;
}

// Closes without animation, for use before a redraw. The opened flag guards the subtraction: a
// closed row has no extra height to give back, and a second call changes nothing.
void MailboxUI::CloseAllMessagesAtOnce() {
    for (MessageRow& row : m_messageRows) {
        if (!row.opened) continue;
        AddHeight(row.rect, -expandedHeightDeltaMessages);
        AddHeight(m_layout.messagesContainer, -expandedHeightDeltaMessages);
        if (row.body) row.body->SetActive(false);
        row.opened = false;
    }
    // The banned panel is not part of m_messageRows and needs the same treatment by itself,
    // including its info button, which is hidden apart from the body.
    if (m_bannedIsOpened && m_bannedPanel) {
        AddHeight(m_bannedPanel->GetComponent<platform::RectTransform>(), -expandedHeightDeltaMessages);
        AddHeight(m_layout.messagesContainer, -expandedHeightDeltaMessages);
        if (m_bannedBody) m_bannedBody->SetActive(false);
        if (m_messagesInfoButton) m_messagesInfoButton->gameObject().SetActive(false);
        m_bannedIsOpened = false;
    }
}

void MailboxUI::OpenCloseMessages(int index) {
    // One flag covers the rows and the banned panel, so a tap during a running animation is
    // ignored. Overlapping height changes on the shared container are avoided that way.
    if (m_isCurrentlyOpenCloseMessagesPanel || index < 0 || index >= static_cast<int>(m_messageRows.size())) return;
    m_isCurrentlyOpenCloseMessagesPanel = true;
    PlaySound(Paths::SFX_UI_GENERAL_POP);
    // At most one entry stays open. The others close at once, without animation, and the container
    // gives up their extra height before it grows by the same amount for the tapped row.
    for (int i = 0; i < static_cast<int>(m_messageRows.size()); ++i) {
        MessageRow& other = m_messageRows[static_cast<std::size_t>(i)];
        if (i == index || !other.opened) continue;
        AddHeight(other.rect, -expandedHeightDeltaMessages);
        AddHeight(m_layout.messagesContainer, -expandedHeightDeltaMessages);
        if (other.body) other.body->SetActive(false);
        other.opened = false;
    }
    // The banned panel takes part in the same rule and closes when a gift is opened.
    if (m_bannedIsOpened && m_bannedPanel) {
        AddHeight(m_bannedPanel->GetComponent<platform::RectTransform>(), -expandedHeightDeltaMessages);
        AddHeight(m_layout.messagesContainer, -expandedHeightDeltaMessages);
        if (m_bannedBody) m_bannedBody->SetActive(false);
        if (m_messagesInfoButton) m_messagesInfoButton->gameObject().SetActive(false);
        m_bannedIsOpened = false;
    }
    MessageRow& row = m_messageRows[static_cast<std::size_t>(index)];
    if (!row.rect || !m_layout.messagesContainer) {
        // The busy flag was set above and no animation will follow to release it; leaving it set
        // would block every later tap.
        m_isCurrentlyOpenCloseMessagesPanel = false;
        return;
    }
    // Copied out of the row because the completion handlers run later and should not hold a
    // reference into the vector.
    platform::Button* header = row.header;
    if (!row.opened) {
        std::string content;
        if (m_messagesManager && index < static_cast<int>(m_messagesManager->GetMessagesList().Messages.size()) &&
            m_uiManager && m_mainGameManager)
            content = platform::Format(Text(LangID::LABEL_GIFT_POPUP_DESCRIPTION),
                                       GiftTexts::Plain(m_messagesManager->GetMessagesList().Messages[static_cast<std::size_t>(index)],
                                                        m_uiManager->GetLanguage(),
                                                        m_mainGameManager->playerSession().PartsSessionsList()));
        // The state changes when the animation starts, not when it ends.
        row.opened = true;
        if (header) header->SetInteractable(false);
        if (row.bodyText) row.bodyText->SetText(content);
        // The body is shown before the row grows, so that it is uncovered during the animation.
        if (row.body) row.body->SetActive(true);
        // Join runs the container's growth alongside the row's, by the same amount, time and
        // easing, so the entries below move down in step with the opening row.
        platform::Tween::Sequence()
            .Append(platform::Tween::HeightBy(*row.rect, expandedHeightDeltaMessages, 0.25f, platform::Ease::OutSine))
            .Join(platform::Tween::HeightBy(*m_layout.messagesContainer, expandedHeightDeltaMessages, 0.25f,
                                            platform::Ease::OutSine))
            .OnComplete([this, header] {
                if (header) header->SetInteractable(true);
                m_isCurrentlyOpenCloseMessagesPanel = false;
            });
    } else {
        row.opened = false;
        if (header) header->SetInteractable(false);
        // The body stays active while the row shrinks and is hidden on completion; hiding it here
        // would blank the row before it has closed.
        GameObject* body = row.body;
        platform::Tween::Sequence()
            .Append(platform::Tween::HeightBy(*row.rect, -expandedHeightDeltaMessages, 0.25f, platform::Ease::InSine))
            .Join(platform::Tween::HeightBy(*m_layout.messagesContainer, -expandedHeightDeltaMessages, 0.25f,
                                            platform::Ease::InSine))
            .OnComplete([this, header, body] {
                if (body) body->SetActive(false);
                if (header) header->SetInteractable(true);
                m_isCurrentlyOpenCloseMessagesPanel = false;
            });
    }
}

// The counterpart of OpenCloseMessages for the blocked-account panel, with the same busy flag,
// extra height and timing.
void MailboxUI::OpenCloseBanned() {
    if (m_isCurrentlyOpenCloseMessagesPanel || !m_bannedPanel || !m_layout.messagesContainer) return;
    auto* rect = m_bannedPanel->GetComponent<platform::RectTransform>();
    if (!rect) return;
    m_isCurrentlyOpenCloseMessagesPanel = true;
    PlaySound(Paths::SFX_UI_GENERAL_POP);
    // Open gifts close at once, so the panel and a gift are not expanded together.
    for (MessageRow& other : m_messageRows) {
        if (!other.opened) continue;
        AddHeight(other.rect, -expandedHeightDeltaMessages);
        AddHeight(m_layout.messagesContainer, -expandedHeightDeltaMessages);
        if (other.body) other.body->SetActive(false);
        other.opened = false;
    }
    // The lambda is copied into the completion handler, so it outlives this call; it holds the
    // screen's pointer and looks the buttons up when it runs.
    auto buttons = [this](bool on) {
        for (platform::Button* b : {m_bannedExpandButton1, m_bannedExpandButton2, m_messagesInfoButton})
            if (b) b->SetInteractable(on);
    };
    if (!m_bannedIsOpened) {
        m_bannedIsOpened = true;
        buttons(false);
        if (m_bannedBody) m_bannedBody->SetActive(true);
        // The info button has an active state of its own and must be switched along with the body.
        if (m_messagesInfoButton) m_messagesInfoButton->gameObject().SetActive(true);
        platform::Tween::Sequence()
            .Append(platform::Tween::HeightBy(*rect, expandedHeightDeltaMessages, 0.25f, platform::Ease::OutSine))
            .Join(platform::Tween::HeightBy(*m_layout.messagesContainer, expandedHeightDeltaMessages, 0.25f,
                                            platform::Ease::OutSine))
            .OnComplete([this, buttons] {
                buttons(true);
                m_isCurrentlyOpenCloseMessagesPanel = false;
            });
    } else {
        m_bannedIsOpened = false;
        buttons(false);
        platform::Tween::Sequence()
            .Append(platform::Tween::HeightBy(*rect, -expandedHeightDeltaMessages, 0.25f, platform::Ease::InSine))
            .Join(platform::Tween::HeightBy(*m_layout.messagesContainer, -expandedHeightDeltaMessages, 0.25f,
                                            platform::Ease::InSine))
            .OnComplete([this] {
                if (m_bannedBody) m_bannedBody->SetActive(false);
                if (m_messagesInfoButton) m_messagesInfoButton->gameObject().SetActive(false);
                // The info button is left disabled because its object has just been hidden; the
                // next opening enables it again through buttons(true).
                for (platform::Button* b : {m_bannedExpandButton1, m_bannedExpandButton2})
                    if (b) b->SetInteractable(true);
                m_isCurrentlyOpenCloseMessagesPanel = false;
            });
    }
}

// --- claims ------------------------------------------------------------------------------

Messages* MailboxUI::FindMessage(int redeemId) const {
    // The pointer leads into the manager's list and holds only until that list changes. Code that
    // waits for a reply or a tap therefore keeps the id and searches again.
    if (!m_messagesManager) return nullptr;
    for (Messages& m : m_messagesManager->GetMessagesList().Messages)
        if (m.redeem_id == redeemId) return &m;
    return nullptr;
}

void MailboxUI::ClaimMessage(int row) {
    if (row < 0 || row >= static_cast<int>(m_messageRows.size())) return;
    // The row claims the gift it shows, by its id: a load that replaced or reordered the
    // list since the rows were drawn cannot make it pay another one.
    const int redeemId = m_messageRows[static_cast<std::size_t>(row)].redeemId;
    const Messages* shown = FindMessage(redeemId);
    // A gift that has left the list or is already collected sends no request.
    if (!shown || shown->collected != 0) {
        platform::Log::Warning("MailboxUI: row " + std::to_string(row) + " shows no waiting gift; nothing is claimed");
        return;
    }
    SendClaim(redeemId, ClaimKind::Single);
}

void MailboxUI::SendClaim(int redeemId, ClaimKind kind) {
    auto request = SecuredConnectionRequest::Create("redeem/claim");
    // A plain pointer for the error handler, which reads the response message through it; the
    // handler does not own the request, so the request has to be alive when the handler runs.
    SecuredConnectionRequest* sent = request.get();
    // The answer may arrive after the screen is gone. The weak reference then gives null and the
    // reply is dropped.
    const platform::Weak<MailboxUI> self(this);
    request->AddSignedPayload("redeem_id", redeemId)
        .SetResponsePayloadKeysToVerify({"redeem_id", "image", "text", "premium", "premium2", "coin"})
        .SetConnectionSuccessHandler([self, redeemId, kind](const JsonValue& reply) {
            if (MailboxUI* screen = self.get())
                screen->OnClaimSuccess(redeemId, kind,
                                       reply.is_object() ? platform::json::GetString(reply, "image") : std::string());
        })
        .SetConnectionErrorHandler([self, redeemId, kind, sent](const JsonValue&) {
            if (MailboxUI* screen = self.get()) screen->OnClaimFailure(redeemId, kind, sent->connectionResponseMessage);
        })
        .Build();
    SecuredConnectionManager::Request(request, false, false);
}

std::string MailboxUI::CollectAllCounter() const {
    // During the third of five claims this reads "3/5". The second number comes from the last
    // FillMessageRows, which a collect-all run calls only at its end, so it stays fixed while the
    // popups pass.
    return std::to_string(m_collectAllNumberIndex) + "/" + std::to_string(m_yetCollectedMessages);
}

void MailboxUI::CountOneCollected() {
    if (!m_mainGameManager) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    // Held at zero, so the count cannot go negative when the session's number is already behind.
    session.SetNewMessages(std::max(0, session.NewMessages() - 1));
}

void MailboxUI::OnClaimSuccess(int redeemId, ClaimKind kind, const std::string& image) {
    Messages* message = FindMessage(redeemId);
    auto* popup = m_uiManager ? m_uiManager->GetUI<Popup>(Paths::UI_POPUP_REDEEM) : nullptr;
    if (!message || !popup) {
        platform::Log::Warning("MailboxUI: a claimed gift is no longer listed; the next sync brings its amounts");
        // Lets CollectAllRoutine go on to the next gift; with no popup there will be no tap on OK
        // to do it.
        if (kind == ClaimKind::CollectAll) m_pointer = true;
        return;
    }
    // Started before the popup is shown, which works because the routine first waits for the popup
    // to become active.
    StartRoutine(ClaimPictureRoutine(message->type, message->text, image));
    const std::string body = GiftTexts::WithIcons(*message, m_mainGameManager->playerSession().PartsSessionsList()) +
                             "\n" + GiftTexts::PopupLine(*message, m_uiManager->GetLanguage());
    const platform::Weak<MailboxUI> self(this);
    // The gift is booked when the player taps OK, not when the reply arrives. The message is
    // looked up again by id because the list may have changed while the popup was open.
    Popup::Action ok = [self, redeemId, kind] {
        MailboxUI* screen = self.get();
        if (!screen) return;
        Messages* m = screen->FindMessage(redeemId);
        if (!m) return;
        // Marked before the amounts are added, so a further claim of this gift is turned away by
        // ClaimMessage and skipped by CollectAllRoutine.
        m->collected = 1;
        screen->CountOneCollected();
        screen->ApplyGift(*m);
        // A single claim redraws the rows right away. In a collect-all run the tap just releases
        // the routine, which redraws once when all gifts are through.
        if (kind == ClaimKind::Single) {
            if (screen->m_mainGameManager) screen->m_mainGameManager->SaveSession();
            screen->FillMessageRows();
        } else {
            screen->m_pointer = true;
        }
    };
    popup->Initialize(Text(LangID::LABEL_SETTING_REDEEM_YOU_GOT), body, PopupExpression::None, PopupDimmerBehavior::None,
                      false, true, LangID::LABEL_GENERAL_OK, LangID::LABEL_GENERAL_NO, ok, {}, {}, false, true,
                      m_redeemSprite, kind == ClaimKind::CollectAll ? CollectAllCounter() : std::string());
    popup->Show();
    PlaySound(Paths::SFX_UI_MISSIONS_STAR);
}

void MailboxUI::OnClaimFailure(int redeemId, ClaimKind kind, const std::string& message) {
    if (!m_uiManager) return;
    // An expired gift is a final answer for that gift alone: the player is told, and a collect-all
    // run continues with the next one.
    if (message == kRedeemExpired) {
        auto* popup = m_uiManager->GetUI<Popup>(Paths::UI_POPUP_REDEEM);
        if (!popup) return;
        const platform::Weak<MailboxUI> self(this);
        Popup::Action ok = [self, redeemId, kind, popup] {
            MailboxUI* screen = self.get();
            if (!screen) return;
            if (Messages* m = screen->FindMessage(redeemId)) {
                // Setting both flags hides the row at the next fill and keeps the gift out of the
                // waiting count. No amounts are added on this path.
                m->collected = 1;
                m->expired = true;
            }
            screen->CountOneCollected();
            popup->Hide();
            if (kind == ClaimKind::Single)
                screen->FillMessageRows();
            else
                screen->m_pointer = true;
        };
        popup->Initialize(Text(LangID::LABEL_TITLE_OOPS), Text(LangID::LABEL_GIFT_POPUP_ERROR), PopupExpression::Shocked,
                          PopupDimmerBehavior::None, false, true, LangID::LABEL_GENERAL_OK, LangID::LABEL_GENERAL_NO, ok,
                          {}, {}, false, false, nullptr,
                          kind == ClaimKind::CollectAll ? CollectAllCounter() : std::string());
        popup->Show();
        return;
    }
    if (auto* popup = m_uiManager->GetUI<Popup>(Paths::UI_POPUP_GENERIC)) {
        popup->Initialize(Text(LangID::LABEL_TITLE_OOPS), Text(LangID::LABEL_GENERAL_CONNECTION_ERROR),
                          PopupExpression::Shocked, PopupDimmerBehavior::None, false, true, LangID::LABEL_GENERAL_OK,
                          LangID::LABEL_GENERAL_NO);
        popup->Show();
    }
    if (kind == ClaimKind::CollectAll) {
        // Any other failure ends the whole run instead of trying the remaining gifts. The refill
        // shows what was collected so far and leaves the rest waiting.
        StopRoutine(m_collectAllRoutine);
        FillMessageRows();
    }
}

// The strings are taken by value because the routine goes on after its caller has returned, and
// references to the caller's strings could then be invalid.
platform::Routine MailboxUI::ClaimPictureRoutine(int type, std::string text, std::string image) {
    Popup* popup = m_uiManager ? m_uiManager->GetUI<Popup>(Paths::UI_POPUP_REDEEM) : nullptr;
    if (!popup) co_return;
    co_await platform::WaitUntil([popup] { return popup->gameObject().activeInHierarchy(); });
    switch (type) {
        case 3: {
            SpritePtr picture;
            co_await FetchPicture(image, picture);
            // If the picture cannot be fetched the popup is left as it was opened.
            if (!picture) co_return;
            m_redeemSprite = picture;
            break;
        }
        case 2: {
            // The same rank mapping as in ApplyLook, so popup and row show the same medal; a
            // change to one belongs in the other.
            const int medal = text == "1" ? 0 : text == "2" ? 1 : text == "3" ? 2 : 3;
            m_redeemSprite = leaderboardSprite()[static_cast<std::size_t>(medal)];
            break;
        }
        case 4:
            if (image == "red") m_redeemSprite = eventSprite()[0];
            else if (image == "blue") m_redeemSprite = eventSprite()[1];
            break;
        case 5: m_redeemSprite = compensationSprite(); break;
        default: break;
    }
    // Switched off before the picture is set, since a running animator could write its own
    // expression over it.
    if (platform::Animator* animation = popup->layout().animator) animation->SetEnabled(false);
    popup->ChangeExpressionWithImage(true, m_redeemSprite);
}

// Raises the local copies only and sends nothing. It adds on every call, so it must run once per
// gift; amounts of zero leave their balance untouched.
void MailboxUI::ApplyGift(const Messages& m) {
    if (CurrencyServerManager* wallet = CurrencyServerManager::TryInstance()) {
        // The server granted them already: the confirmed balances rise by exactly the gift.
        if (m.coin != 0) wallet->SetCoin(wallet->coin() + m.coin);
        if (m.premium != 0) wallet->SetDiamond(wallet->diamond() + m.premium);
        if (m.premium2 != 0) wallet->SetGachaCoin(wallet->gachaCoin() + m.premium2);
    } else {
        platform::Log::Warning("MailboxUI: no wallet; the next sync brings the gift's balances");
    }
    if (m.part_item != 0 && m_mainGameManager) {
        std::vector<PartsSession>& parts = m_mainGameManager->playerSession().PartsSessionsList();
        auto it = std::find_if(parts.begin(), parts.end(), [&](const PartsSession& p) { return p.item_id == m.part_item; });
        // A part already in the session gains the gift's number, so 2 owned and 3 given make 5. An
        // unknown part is not created here, just logged.
        if (it != parts.end())
            it->qty += m.part_value;
        else
            platform::Log::Warning("MailboxUI: a gift's part " + std::to_string(m.part_item) +
                                   " is not in the session; the next sync brings it");
    }
}

void MailboxUI::ClaimAllMessagesReward() {
    // A second tap during a run is ignored; otherwise two runs would share one counter and one
    // m_pointer.
    if (m_collectAllRoutine.IsRunning()) return;
    m_collectAllNumberIndex = 0;
    m_collectAllRoutine = StartRoutine(CollectAllRoutine());
}

platform::Routine MailboxUI::CollectAllRoutine() {
    if (!m_messagesManager) co_return;
    // The ids of the page's waiting gifts, in the order the rows show them.
    std::vector<int> waiting;
    for (const MessageRow& row : m_messageRows)
        if (const Messages* m = FindMessage(row.redeemId); m && m->collected == 0) waiting.push_back(row.redeemId);
    for (int redeemId : waiting) {
        const Messages* m = FindMessage(redeemId);
        // Checked again right before sending, as the gift may have been collected or removed while
        // an earlier popup was open.
        if (!m || m->collected != 0) continue;
        // Cleared before the request goes out. Clearing it afterwards could wipe out the signal of
        // an answer that came at once, and the wait below would not end.
        m_pointer = false;
        ++m_collectAllNumberIndex;
        SendClaim(redeemId, ClaimKind::CollectAll);
        // One claim at a time: the next request waits until the popup of this one has been
        // confirmed or its handler has let the run go on.
        co_await platform::WaitUntil([this] { return m_pointer; });
    }
    // One redraw for the whole run brings the collected labels, the total and the container height
    // up to date.
    FillMessageRows();
}

}  // namespace pimo
