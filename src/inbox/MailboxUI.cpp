/*
 * Runs the mailbox screen: it builds the template, wires the buttons, switches between the two
 * tabs and clears everything on closing. Events from the news and message managers set a pair of
 * flags per tab, and a completed flag decides whether choosing a tab reuses its rows or starts a
 * load routine. SetUIManager has to come before Show, or texts fall back to their keys and sounds
 * stay silent. Show resets the completed flags, so each opening loads again, and Hide stores the
 * count of uncollected messages in the session before it tells listeners.
 */
#include "inbox/MailboxUI.hpp"

#include <algorithm>
#include <utility>

#include "core/AnalyticsEventsManager.hpp"
#include "core/GameConfigs.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/IMessagesManager.hpp"
#include "core/INewsManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "core/UISFXPlayer.hpp"
#include "inbox/InboxSettings.hpp"
#include "inbox/MailboxTemplates.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "platform/web/WebPicture.hpp"
#include "shell/IUIManager.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

// Text colour of the tab that is not chosen.
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Derives the texture key from the name: "sponsor" gives "ui_mailbox_sponsor". The name is copied,
// not moved, because it is needed twice.
MailboxUI::SpritePtr Named(std::string name) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = name;
    sprite->texture = "ui_mailbox_" + name;
    return sprite;
}

}  // namespace

// --- pictures ----------------------------------------------------------------------------

const std::vector<MailboxUI::SpritePtr>& MailboxUI::leaderboardSprite() {
    // Built on the first call and shared from then on, so the returned reference stays valid. The
    // order matters: indices 0 to 2 are ranks 1 to 3, and index 3 serves every other rank.
    static const std::vector<SpritePtr> medals = {Named("medal_gold"), Named("medal_silver"), Named("medal_bronze"),
                                                  Named("medal_rank")};
    return medals;
}
MailboxUI::SpritePtr MailboxUI::sponsorSprite() {
    // One shared sprite for all callers, so rows showing this picture hold the same pointer.
    static const SpritePtr sprite = Named("sponsor");
    return sprite;
}
const std::vector<MailboxUI::SpritePtr>& MailboxUI::eventSprite() {
    // Callers pick by index: 0 is red, 1 is blue.
    static const std::vector<SpritePtr> sprites = {Named("event_red"), Named("event_blue")};
    return sprites;
}
MailboxUI::SpritePtr MailboxUI::compensationSprite() {
    static const SpritePtr sprite = Named("compensation");
    return sprite;
}
MailboxUI::SpritePtr MailboxUI::placeholderSprite() {
    static const SpritePtr sprite = Named("news_placeholder");
    return sprite;
}

// Reads the active settings on each call and keeps no copy, so a change of settings takes effect
// at once.
std::string MailboxUI::SupportMailAddress() { return InboxSettings::Active().supportMailAddress; }

// The address is taken by value so that it lives in the coroutine across its suspension. `into` is
// a reference, so the caller's sprite pointer has to outlive the routine.
platform::Routine MailboxUI::FetchPicture(std::string url, SpritePtr& into) {
    co_await platform::WebPicture::Fetch(std::move(url), into);
}

// --- template ----------------------------------------------------------------------------

void MailboxUI::BuildTemplate(GameObject& root) {
    using T = MailboxTemplates;
    // Gathers pointers to the template's parts as they are made; the finished set goes to the
    // component at the end.
    Layout l;
    const MailboxTemplates::Frame frame = MailboxTemplates::BuildFrame(root);
    GameObject& window = *frame.window;
    l.titleText = frame.title;
    l.closeButton = frame.close;

    // The label comes back through the last argument, straight into the layout.
    l.newsTabButton = &ScreenTemplates::AddButton(window, "newsTabButton", Vector2(-240.0f, 650.0f),
                                                  Vector2(460.0f, 110.0f), l.newsTabText);
    Theme::StyleButton(*l.newsTabButton);
    l.messagesTabButton = &ScreenTemplates::AddButton(window, "messagesTabButton", Vector2(240.0f, 650.0f),
                                                      Vector2(460.0f, 110.0f), l.messagesTabText);
    Theme::StyleButton(*l.messagesTabButton);
    GameObject& dot = l.messagesTabButton->gameObject().AddChild("messagesNotification");
    // Sits on the button's upper right corner: the button reaches y 55 and the dot 62, so it
    // sticks out by 7.
    ScreenTemplates::Place(dot, Vector2(205.0f, 40.0f), Vector2(44.0f, 44.0f));
    auto& dotImage = dot.AddComponent<platform::Image>();
    dotImage.SetShape(platform::ImageShape::Ellipse);
    dotImage.SetColor(Theme::kDangerBottom);
    l.messagesNotification = &dot;

    // News tab: a scroll view of rows.
    GameObject& news = window.AddChild("newsPanelObject");
    // Both tab panels take the same rectangle, so one of them at most may be active at a time; the
    // tab handlers see to that.
    ScreenTemplates::Place(news, Vector2(0.0f, -90.0f), Vector2(960.0f, 1360.0f));
    l.newsPanelObject = &news;
    T::ScrollView view = T::AddScrollView(news, "newsScrollRect", Vector2(0.0f), Vector2(960.0f, 1360.0f));
    l.newsScrollRect = view.scroll;
    l.newsContainer = view.content;
    // The template hangs on the panel beside the scroll view, not in the container, so the layout
    // does not stack it among the real rows.
    l.newsContent = &T::BuildNewsRow(news);

    // Messages tab: the rows above the collect-all bar.
    GameObject& messages = window.AddChild("messagesPanelObject");
    ScreenTemplates::Place(messages, Vector2(0.0f, -90.0f), Vector2(960.0f, 1360.0f));
    l.messagesPanelObject = &messages;
    // 160 shorter than the panel and moved up by half of that, which keeps the top edges level.
    // The list ends at y -520, and the collect-all button below it begins at -540.
    T::ScrollView list = T::AddScrollView(messages, "messagesScrollRect", Vector2(0.0f, 80.0f), Vector2(960.0f, 1200.0f));
    l.messagesScrollRect = list.scroll;
    l.messagesContainer = list.content;
    l.messagesContent = &T::BuildMessageRow(messages);
    l.messagesLoadMoreContent = &T::BuildLoadMoreRow(messages);
    // All three row templates are inactive and stay outside the container, so they do not count
    // towards its shown children.
    l.messagesBlockContent = &T::BuildBlockedPanel(messages);
    l.collectAllTotalText = &ScreenTemplates::AddLabel(messages, "collectAllTotalText", Vector2(-230.0f, -600.0f),
                                                       Vector2(460.0f, 100.0f), Theme::FontSize(Theme::TextRole::Label));
    Theme::StyleText(*l.collectAllTotalText, Theme::TextRole::Label, Theme::kInkSoft);
    l.collectAllButton = &ScreenTemplates::AddButton(messages, "collectAllButton", Vector2(230.0f, -600.0f),
                                                     Vector2(440.0f, 120.0f), l.collectAllButtonText);
    Theme::StyleButton(*l.collectAllButton, Theme::ButtonKind::Accent);

    // The three status panels over the tabs.
    auto status = [&](std::string name, platform::Text*& text, std::string textName) -> GameObject& {
        return T::AddStatusPanel(window, std::move(name), text, std::move(textName));
    };
    // The lambda returns a reference to an object owned by the window, so keeping its address in
    // the layout is fine while the tree stands.
    l.connectingPanel = &status("connectingPanel", l.connectingText, "connectingText");
    GameObject& noConnection = status("noConnectionPanel", l.noConnectionText, "noConnectionText");
    l.noConnectionPanel = &noConnection;
    // The no-internet line sits under the panel's own text.
    l.noConnectionText->rectTransform()->SetAnchoredPosition(Vector2(0.0f, 50.0f));
    // A child of the panel, so it appears and disappears with it and needs no switching of its
    // own.
    l.noInternetText = &ScreenTemplates::AddLabel(noConnection, "noInternetText", Vector2(0.0f, -90.0f),
                                                  Vector2(760.0f, 80.0f), Theme::FontSize(Theme::TextRole::Caption));
    Theme::StyleText(*l.noInternetText, Theme::TextRole::Caption, Theme::kInkSoft);
    l.noNewMessagesPanel = &status("noNewMessagesPanel", l.noNewMessagesText, "noNewMessagesText");

    // The fixed labels follow the language table when the language changes.
    const std::pair<platform::Text*, std::string_view> keyed[] = {
        {l.titleText, LangID::LABEL_GIFT_MAILBOX_TITLE},     {l.newsTabText, LangID::LABEL_NEWS},
        {l.messagesTabText, LangID::LABEL_GIFT_MESSAGES_TABS}, {l.connectingText, LangID::LABEL_GENERAL_CONNECTING},
        {l.noInternetText, LangID::LABEL_NEWS_NO_INTERNET},  {l.noNewMessagesText, LangID::LABEL_GIFT_POPUP_NO_NEW},
        {l.collectAllButtonText, LangID::LABEL_GIFT_BUTTON_COLLECT_ALL}};
    // noConnectionText and collectAllTotalText are left out of the table on purpose of use: no
    // fixed key feeds them here, and whoever shows them sets their text.
    for (const auto& [text, key] : keyed) text->gameObject().AddComponent<LangText>(key);

    // Awake wires the buttons from m_layout, so the layout has to be in place before it runs. The
    // root is switched off before the component is added, and the layout follows directly.
    root.SetActive(false);
    MailboxUI& screen = root.AddComponent<MailboxUI>();
    screen.SetLayout(l);
}

// After a copy the layout still points into the template; each pointer is exchanged here for its
// counterpart in the copy. A field added to Layout has to be added here too, or the copy would
// drive the template's object.
void MailboxUI::RemapReferences(const platform::CloneMap& map) {
    Layout& l = m_layout;
    // The lists hold addresses of the fields, since RemapInPlace has to overwrite the pointers
    // themselves.
    for (platform::Text** text : {&l.titleText, &l.newsTabText, &l.messagesTabText, &l.connectingText,
                                  &l.noConnectionText, &l.noInternetText, &l.noNewMessagesText, &l.collectAllButtonText,
                                  &l.collectAllTotalText})
        map.RemapInPlace(*text);
    for (platform::Button** button :
         {&l.newsTabButton, &l.messagesTabButton, &l.collectAllButton, &l.closeButton})
        map.RemapInPlace(*button);
    for (GameObject** object :
         {&l.messagesNotification, &l.newsPanelObject, &l.messagesPanelObject, &l.connectingPanel,
          &l.noConnectionPanel, &l.noNewMessagesPanel, &l.newsContent, &l.messagesContent,
          &l.messagesLoadMoreContent, &l.messagesBlockContent})
        map.RemapInPlace(*object);
    map.RemapInPlace(l.newsContainer);
    map.RemapInPlace(l.messagesContainer);
    map.RemapInPlace(l.newsScrollRect);
    map.RemapInPlace(l.messagesScrollRect);
}

// --- frame -------------------------------------------------------------------------------

void MailboxUI::Awake() {
    // A layout without one of these buttons leaves that handler unwired instead of failing.
    if (m_layout.newsTabButton) m_layout.newsTabButton->onClick().SetListener([this] { TabSelectNews(); });
    if (m_layout.messagesTabButton) m_layout.messagesTabButton->onClick().SetListener([this] { TabSelectMessages(); });
    if (m_layout.collectAllButton)
        m_layout.collectAllButton->onClick().SetListener([this] { ClaimAllMessagesReward(); });
    // Goes through CloseButton rather than Hide, so the screen manager takes part in the closing.
    if (m_layout.closeButton) m_layout.closeButton->onClick().SetListener([this] { CloseButton(); });
}

// The handlers capture `this` and the events are class-wide, so they outlive the screen; without
// this they would call into a destroyed object.
void MailboxUI::OnDestroy() { m_subscriptions.clear(); }

// Borrows the managers from the main game manager. A null at any step leaves the pointers after it
// null, and the methods here check before using them.
void MailboxUI::SetUIManager(IUIManager* uiManager) {
    BasicScreenUI::SetUIManager(uiManager);
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_newsManager = m_mainGameManager ? m_mainGameManager->newsManager() : nullptr;
    m_messagesManager = m_mainGameManager ? m_mainGameManager->messagesManager() : nullptr;
    // Old subscriptions go first, so a second call does not make each event fire twice.
    m_subscriptions.clear();
    // Done says that an answer has come, loaded says whether it was good: success gives true and
    // true, failure false and true. Waiting on loaded alone would hang after a failure.
    m_subscriptions.push_back(INewsManager::OnLoadSuccess.Subscribe([this] {
        _newsLoaded = true;
        _newsLoadDataDone = true;
    }));
    m_subscriptions.push_back(INewsManager::OnLoadFailed.Subscribe([this] {
        _newsLoaded = false;
        _newsLoadDataDone = true;
    }));
    // The messages keep their own pair of flags, so one tab's failure leaves the other's result
    // alone.
    m_subscriptions.push_back(IMessagesManager::OnLoadSuccess.Subscribe([this] {
        _messagesLoaded = true;
        _messagesLoadDataDone = true;
    }));
    m_subscriptions.push_back(IMessagesManager::OnLoadFailed.Subscribe([this] {
        _messagesLoaded = false;
        _messagesLoadDataDone = true;
    }));
    // Losing the internet ends both tabs' loads as failed.
    m_subscriptions.push_back(SecuredConnectionManager::InternetReachabilityChanged.Subscribe([this](auto*) {
        // The event also comes when the connection returns; in that case the flags are left as
        // they are.
        if (SecuredConnectionManager::InternetReachable()) return;
        _newsLoaded = false;
        _newsLoadDataDone = true;
    }));
    // Same rule for the messages, in a subscription of its own.
    m_subscriptions.push_back(SecuredConnectionManager::InternetReachabilityChanged.Subscribe([this](auto*) {
        if (SecuredConnectionManager::InternetReachable()) return;
        _messagesLoaded = false;
        _messagesLoadDataDone = true;
    }));
}

// Without a screen manager the key itself is returned, so a label shows something readable instead
// of staying empty.
std::string MailboxUI::Text(std::string_view key) const {
    if (m_uiManager) return m_uiManager->GetLanguage().GetText(key);
    return std::string(key);
}

void MailboxUI::PlaySound(std::string_view name) const {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(name);
}

void MailboxUI::ReportScreen(std::string_view screen) const {
    // There may be no analytics instance; the report is then dropped.
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->SetCurrentScreen(screen);
}

// Sets all three panels in one call, so that none is left over from an earlier state. Callers pass
// at most one true.
void MailboxUI::SetPanels(bool connecting, bool noConnection, bool noNewMessages) {
    if (m_layout.connectingPanel) m_layout.connectingPanel->SetActive(connecting);
    if (m_layout.noConnectionPanel) m_layout.noConnectionPanel->SetActive(noConnection);
    if (m_layout.noNewMessagesPanel) m_layout.noNewMessagesPanel->SetActive(noNewMessages);
}

// The messages tab gets the opposite of `newsActive`, so exactly one tab looks chosen.
void MailboxUI::SetTabLooks(bool newsActive) {
    auto look = [](platform::Button* button, platform::Text* text, bool active) {
        // Covers a missing button and a button without an image in one test; the text below is
        // coloured either way.
        if (platform::Image* image = button ? button->image() : nullptr) {
            image->SetColor(active ? Color::White : GameConfigs::TabGroupButtonDimmedColor);
            // The theme's gradient would hide the dimmed colour; a dimmed tab is flat.
            image->SetGradientBottom(active ? std::optional<Color>(Theme::kCardBottom) : std::nullopt);
        }
        if (text) text->SetColor(active ? GameConfigs::TabGroupTextActiveColor : kGrey);
    };
    look(m_layout.newsTabButton, m_layout.newsTabText, newsActive);
    look(m_layout.messagesTabButton, m_layout.messagesTabText, !newsActive);
}

void MailboxUI::Show() {
    // Has to come first: TabSelectNews at the end starts its load only when the object is active
    // in the hierarchy.
    gameObject().SetActive(true);
    SetPanels(true, false, false);
    // With both completed flags cleared, each tab loads afresh the first time it is chosen in this
    // opening.
    _messagesCompleted = false;
    _newsCompleted = false;
    // Until rows have been built in this opening, Hide leaves the session's count of new messages
    // alone.
    m_messagesBuiltThisOpening = false;
    m_pointer = false;
    // Back to a single page of 20, whatever an earlier opening had grown it to.
    m_messagesPerPage = kMessagesPageSize;
    auto set = [this](platform::Text* text, std::string_view key) {
        if (text) text->SetText(Text(key));
    };
    set(m_layout.connectingText, LangID::LABEL_GENERAL_CONNECTING);
    set(m_layout.noInternetText, LangID::LABEL_NEWS_NO_INTERNET);
    set(m_layout.titleText, LangID::LABEL_GIFT_MAILBOX_TITLE);
    set(m_layout.newsTabText, LangID::LABEL_NEWS);
    set(m_layout.messagesTabText, LangID::LABEL_GIFT_MESSAGES_TABS);
    set(m_layout.collectAllButtonText, LangID::LABEL_GIFT_BUTTON_COLLECT_ALL);
    set(m_layout.noNewMessagesText, LangID::LABEL_GIFT_POPUP_NO_NEW);
    // Without a game manager the dot is hidden, as there is no session to ask for a count.
    if (m_layout.messagesNotification)
        m_layout.messagesNotification->SetActive(m_mainGameManager &&
                                                 m_mainGameManager->playerSession().NewMessages() != 0);
    // Comes last, as it replaces the panels and starts the load with the state reset above.
    TabSelectNews();
}

void MailboxUI::TabSelectNews() {
    // TabSelectMessages switches this button off; leaving that tab has to make it usable again,
    // even when its load was cut short.
    if (m_layout.messagesTabButton) m_layout.messagesTabButton->SetInteractable(true);
    PlaySound(Paths::SFX_UI_GENERAL_POP);
    if (m_layout.newsPanelObject) m_layout.newsPanelObject->SetActive(true);
    if (m_layout.messagesPanelObject) m_layout.messagesPanelObject->SetActive(false);
    SetTabLooks(true);
    // A message load that is stopped here leaves _messagesCompleted false, so choosing that tab
    // again starts it from the beginning.
    StopRoutine(m_messagesRoutine);
    // A finished load keeps its rows and just folds them up; otherwise any partial rows are
    // removed before the new load begins.
    if (_newsCompleted) {
        CloseAllNews();
        SetPanels(false, false, false);
    } else {
        DestroyNewsRows();
        SetPanels(true, false, false);
        // On an inactive object no routine is started, and the connecting panel set above stays as
        // it is.
        if (gameObject().activeInHierarchy()) m_newsRoutine = StartRoutine(NewsLoadRoutine());
    }
    ReportScreen("screen_news");
}

void MailboxUI::TabSelectMessages() {
    // Off while the tab loads, so a second tap cannot start another load. When the rows are
    // already there it is switched on again below.
    if (m_layout.messagesTabButton) m_layout.messagesTabButton->SetInteractable(false);
    PlaySound(Paths::SFX_UI_GENERAL_POP);
    if (m_layout.newsPanelObject) m_layout.newsPanelObject->SetActive(false);
    if (m_layout.messagesPanelObject) m_layout.messagesPanelObject->SetActive(true);
    SetTabLooks(false);
    // Taps on rows are ignored while this is set, so a value left over from a cut-short animation
    // would lock the list.
    m_isCurrentlyOpenCloseMessagesPanel = false;
    StopRoutine(m_newsRoutine);
    if (_messagesCompleted) {
        CloseAllMessagesAtOnce();
        // The load-more row and the blocked panel count as children too, so the "no new messages"
        // panel shows only when the container is truly empty.
        SetPanels(false, false, ShownMessageChildren() == 0);
        if (m_layout.messagesTabButton) m_layout.messagesTabButton->SetInteractable(true);
    } else {
        DestroyMessageRows(true);
        SetPanels(true, false, false);
        if (gameObject().activeInHierarchy()) m_messagesRoutine = StartRoutine(MessagesLoadRoutine());
    }
    ReportScreen("screen_messages");
}

// The order matters: routines end first, then the rows they work on go, then the flags are reset,
// and listeners hear of it once the session is up to date.
void MailboxUI::Hide() {
    PlaySound(Paths::SFX_UI_GENERAL_CLOSE);
    gameObject().SetActive(false);  // ends the loads, downloads and collect all
    DestroyNewsRows();
    DestroyMessageRows(true);
    // Clears the answers of this opening's loads, so the next load does not take an old "done" for
    // its own.
    _newsLoaded = _newsLoadDataDone = _newsCompleted = false;
    _loadedNewsCount = 0;
    _messagesLoaded = _messagesLoadDataDone = _messagesCompleted = false;
    _loadedMessagesCount = 0;
    // Only a count this opening built is news; otherwise the session keeps its own.
    if (m_messagesBuiltThisOpening && m_mainGameManager)
        m_mainGameManager->playerSession().SetNewMessages(std::max(0, m_yetCollectedMessages));
    // Cleared after use, so a second Hide without a new opening does not write the count again.
    m_messagesBuiltThisOpening = false;
    // Raised after the session's count is stored, so a listener that reads it gets the new number.
    backButtonPressed.Raise();
    ReportScreen("screen_mainMenu");
}

void MailboxUI::CloseButton() {
    // The screen manager hides the screen by its path; without one the screen closes itself, so
    // the button works in either case.
    if (m_uiManager)
        m_uiManager->HideUI(Paths::UI_MAILBOX);
    else
        Hide();
}

}  // namespace pimo
