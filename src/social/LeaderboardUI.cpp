/*
 * Builds, wires and runs a two-board ranking screen from one tree of named objects.
 * BuildTemplate() creates the tree, Awake() looks the same names up again and keeps pointers, and
 * SetUIManager() ties the load watchers to the flags that Loading() waits on. Show() resets the
 * panels and starts Loading(), which sends pending data, waits for the boards, copies them into a
 * fixed set of row slots and ends by selecting the global tab. The tab listeners then swap panels
 * and work out the player's rank on the chosen board. Hide() switches the rows off and clears the
 * lists held by the manager.
 */
#include "social/LeaderboardUI.hpp"

#include <array>

#include "account/SecuredAccountManager.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "core/Extensions.hpp"
#include "core/Formats.hpp"
#include "core/GameConfigs.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/ui/SpritePack.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenTemplates.hpp"
#include "social/LeaderboardFormat.hpp"
#include "social/LeaderboardManager.hpp"
#include "social/SocialTemplates.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

constexpr const char* kFlagPack = "Images/Packed/ui_analytical+leaderboard";

// The six rank badges: gold, silver, bronze, then places 4-10, 11-25 and the rest.
constexpr std::array<Color, 6> kBadgeColours = {Color::FromBytes(255, 196, 40), Color::FromBytes(178, 190, 208),
                                                Color::FromBytes(214, 140, 84), Color::FromBytes(86, 150, 255),
                                                Color::FromBytes(76, 190, 170), Color::FromBytes(150, 160, 186)};
// Backing colour of the flag badges and of the group count, slightly see-through (alpha 200 of
// 255). SetFlag() replaces it with white once a flag is shown.
constexpr Color kFlag = Color::FromBytes(38, 52, 89, 200);
// Distance from one row to the next. Rows are 100 high, so 12 units stay free between two cards.
constexpr float kRowHeight = 112.0f;

// Builds one row slot at a depth taken from its index: index 3 sits at y = -336. The child names
// are a contract with Awake(), which looks them up inside the row, so a rename has to be made in
// both places.
void AddRow(GameObject& container, int index) {
    GameObject& row = container.AddChild("Row" + std::to_string(index));
    ScreenTemplates::Place(row, Vector2(0.0f, -kRowHeight * static_cast<float>(index)), Vector2(940.0f, 100.0f));
    platform::Image& card = row.AddComponent<platform::Image>();
    Theme::StylePanel(card);
    platform::Text* ordinal = nullptr;
    SocialTemplates::Badge(row, "LocalPlayerRanking", Vector2(-400.0f, 0.0f), Vector2(100.0f, 90.0f), kBadgeColours[0],
                           &ordinal);
    // Awake() reads the ordinal under the path LocalPlayerRanking/LocalPlayerRankingText, so the
    // badge's text object gets exactly that name.
    ordinal->gameObject().SetName("LocalPlayerRankingText");
    SocialTemplates::Badge(row, "LocalPlayerCountry", Vector2(-290.0f, 0.0f), Vector2(84.0f, 60.0f), kFlag);
    SocialTemplates::Label(row, "LocalPlayerName", Vector2(-20.0f, 0.0f), Vector2(420.0f, 80.0f), Theme::TextRole::Label);
    SocialTemplates::Label(row, "LocalPlayerScore", Vector2(330.0f, 0.0f), Vector2(240.0f, 80.0f), Theme::TextRole::Number);
}

// Adds one tab button. The two tabs differ in x, names and language key; with centres at -230 and
// 230 and a width of 440, a gap of 20 units is left between them.
void Tab(GameObject& root, const char* name, float x, const char* textName, std::string_view key) {
    platform::Text* label = nullptr;
    platform::Button& button =
        ScreenTemplates::AddButton(root, name, Vector2(x, 690.0f), Vector2(440.0f, 120.0f), label);
    label->gameObject().SetName(textName);
    // The label holds a language key rather than fixed words, so Show() can renew it through
    // LangText::RefreshAll() after a language change.
    label->gameObject().AddComponent<LangText>(key);
    (void)button;
}

}  // namespace

// --- template ---

void LeaderboardUI::BuildTemplate(GameObject& root) {
    ScreenTemplates::Stretch(root);
    // The component joins the root before the children exist, so nothing here may rely on its
    // pointers; they are filled in Awake().
    root.AddComponent<LeaderboardUI>();
    SocialTemplates::Backdrop(root);
    SocialTemplates::Title(root, "titleText", LangID::LABEL_LEADERBOARD);
    SocialTemplates::CloseButton(root, "closeButton");
    Tab(root, "globalTabGroupButton", -230.0f, "globalTabGroupText", LangID::LABEL_LEADERBOARD_GLOBAL);
    Tab(root, "groupTabGroupButton", 230.0f, "groupTabGroupText", LangID::LABEL_LEADERBOARD_GROUP);
    // The count badge hangs under the group tab, so it moves and hides together with the button.
    // The pointer is used without a check because Tab() has just created an object of that name.
    GameObject* groupTab = SocialTemplates::FindObject(root, "groupTabGroupButton");
    SocialTemplates::Badge(*groupTab, "groupTabCount", Vector2(170.0f, 40.0f), Vector2(110.0f, 64.0f), kFlag);
    SocialTemplates::Label(root, "groupNameText", Vector2(0.0f, 580.0f), Vector2(900.0f, 70.0f), Theme::TextRole::Caption,
                           {}, Theme::kInkSoft);

    // Both boards get the same place and size, since the tab listeners show one and switch the
    // other off. The content names differ per panel, and Awake() relies on both spellings.
    for (const char* panelName : {"localPanel", "groupPanel"}) {
        GameObject& panel = root.AddChild(panelName);
        ScreenTemplates::Place(panel, Vector2(0.0f, 80.0f), Vector2(960.0f, 900.0f));
        GameObject& content = panel.AddChild(std::string(panelName) == "localPanel" ? "scrollViewContentContainer"
                                                                                    : "scrollViewContentGroupContainer");
        // Eight rows of 112 make a content height of 896, which just fits the panel's 900. Raising
        // kRows makes the content taller than its panel.
        ScreenTemplates::Place(content, Vector2(0.0f, 390.0f), Vector2(940.0f, kRowHeight * kRows));
        for (int i = 0; i < kRows; ++i) AddRow(content, i);
    }

    // The player's own line below the board.
    GameObject& self = root.AddChild("selfPlayerPanel");
    ScreenTemplates::Place(self, Vector2(0.0f, -520.0f), Vector2(960.0f, 150.0f));
    platform::Image& selfCard = self.AddComponent<platform::Image>();
    Theme::StylePanel(selfCard);
    selfCard.SetColor(Theme::kCardBottom);
    platform::Text* rankText = nullptr;
    // The colour is a placeholder; SetRank() picks the real one when the player is found on a
    // board.
    SocialTemplates::Badge(self, "selfPlayerRankingImage", Vector2(-390.0f, 0.0f), Vector2(120.0f, 110.0f),
                           kBadgeColours[3], &rankText);
    rankText->gameObject().SetName("selfPlayerRankingText");
    SocialTemplates::Badge(self, "selfPlayerCountry", Vector2(-270.0f, 0.0f), Vector2(84.0f, 60.0f), kFlag);
    SocialTemplates::Label(self, "selfPlayerNickname", Vector2(-20.0f, 0.0f), Vector2(400.0f, 90.0f),
                           Theme::TextRole::Heading);
    SocialTemplates::Label(self, "selfPlayerScore", Vector2(320.0f, 0.0f), Vector2(260.0f, 90.0f), Theme::TextRole::Number);

    GameObject& connecting = root.AddChild("connectingPanel");
    ScreenTemplates::Place(connecting, Vector2(0.0f, 80.0f), Vector2(900.0f, 300.0f));
    SocialTemplates::Label(connecting, "connectingText", Vector2(0.0f), Vector2(800.0f, 120.0f), Theme::TextRole::Heading,
                           LangID::LABEL_GENERAL_CONNECTING, Theme::kInkSoft);

    GameObject& message = root.AddChild("messagePanel");
    ScreenTemplates::Place(message, Vector2(0.0f, 80.0f), Vector2(900.0f, 600.0f));
    platform::Image& face = ScreenTemplates::AddPanel(message, "messageExpressionImage", Vector2(0.0f, 130.0f),
                                                      Vector2(220.0f, 220.0f));
    face.SetShape(platform::ImageShape::Ellipse);
    face.SetColor(Theme::kDangerTop);
    SocialTemplates::Label(message, "messageText", Vector2(0.0f, -120.0f), Vector2(860.0f, 200.0f),
                           Theme::TextRole::Heading);
    // Both overlays start switched off. Show() turns the connecting panel on, and Loading() later
    // turns it off and may bring up the message instead.
    connecting.SetActive(false);
    message.SetActive(false);
}

// --- creation ---

void LeaderboardUI::Awake() {
    // The paths below repeat the names given in BuildTemplate(). The display methods test these
    // pointers before use, so a name that no longer matches shows up as an element that stays
    // unchanged, not as an error.
    GameObject& root = gameObject();
    titleText = SocialTemplates::Find<platform::Text>(root, "titleText");
    connectingText = SocialTemplates::Find<platform::Text>(root, "connectingPanel/connectingText");
    globalText = SocialTemplates::Find<platform::Text>(root, "globalTabGroupButton/globalTabGroupText");
    groupTabGroupText = SocialTemplates::Find<platform::Text>(root, "groupTabGroupButton/groupTabGroupText");
    groupTabCountText = SocialTemplates::Find<platform::Text>(root, "groupTabGroupButton/groupTabCount/groupTabCountText");
    groupNameText = SocialTemplates::Find<platform::Text>(root, "groupNameText");
    messageTextLabel = SocialTemplates::Find<platform::Text>(root, "messagePanel/messageText");
    messageExpressionImage = SocialTemplates::Find<platform::Image>(root, "messagePanel/messageExpressionImage");
    selfPlayerNickname = SocialTemplates::Find<platform::Text>(root, "selfPlayerPanel/selfPlayerNickname");
    selfPlayerScore = SocialTemplates::Find<platform::Text>(root, "selfPlayerPanel/selfPlayerScore");
    selfPlayerRankingImage = SocialTemplates::Find<platform::Image>(root, "selfPlayerPanel/selfPlayerRankingImage");
    selfPlayerRankingText =
        SocialTemplates::Find<platform::Text>(root, "selfPlayerPanel/selfPlayerRankingImage/selfPlayerRankingText");
    selfPlayerCountry = SocialTemplates::Find<platform::Image>(root, "selfPlayerPanel/selfPlayerCountry");
    selfPlayerCountryText = SocialTemplates::Find<platform::Text>(root, "selfPlayerPanel/selfPlayerCountry/selfPlayerCountryText");
    globalTabGroupButton = SocialTemplates::Find<platform::Button>(root, "globalTabGroupButton");
    groupTabGroupButton = SocialTemplates::Find<platform::Button>(root, "groupTabGroupButton");
    // Same paths as the two buttons above: the Image on the button's own object is what
    // SetTabColours() tints.
    globalTabGroupImage = SocialTemplates::Find<platform::Image>(root, "globalTabGroupButton");
    groupTabGroupImage = SocialTemplates::Find<platform::Image>(root, "groupTabGroupButton");
    closeButton = SocialTemplates::Find<platform::Button>(root, "closeButton");
    localPanel = SocialTemplates::FindObject(root, "localPanel");
    groupPanel = SocialTemplates::FindObject(root, "groupPanel");
    connectingPanel = SocialTemplates::FindObject(root, "connectingPanel");
    messagePanel = SocialTemplates::FindObject(root, "messagePanel");
    // Collects the row slots of both boards in child order, which is the order AddRow() made them.
    // That makes slot 0 the top row and lets FillRows() match slots to board entries by index.
    for (auto [rows, path] : {std::pair{&m_globalRows, "localPanel/scrollViewContentContainer"},
                              std::pair{&m_groupRows, "groupPanel/scrollViewContentGroupContainer"}}) {
        GameObject* container = SocialTemplates::FindObject(root, path);
        if (!container) continue;
        for (int i = 0; i < container->transform().childCount(); ++i) {
            GameObject& object = container->transform().GetChild(i)->gameObject();
            Row row;
            row.root = &object;
            row.name = SocialTemplates::Find<platform::Text>(object, "LocalPlayerName");
            row.score = SocialTemplates::Find<platform::Text>(object, "LocalPlayerScore");
            row.badge = SocialTemplates::Find<platform::Image>(object, "LocalPlayerRanking");
            row.ordinal = SocialTemplates::Find<platform::Text>(object, "LocalPlayerRanking/LocalPlayerRankingText");
            row.flag = SocialTemplates::Find<platform::Image>(object, "LocalPlayerCountry");
            row.flagText = SocialTemplates::Find<platform::Text>(object, "LocalPlayerCountry/LocalPlayerCountryText");
            rows->push_back(row);
        }
    }
    // Closing goes through the UI manager when there is one, so that it handles the screen under
    // its path; without a manager the screen hides itself.
    if (closeButton) closeButton->onClick().AddListener([this] {
        if (m_uiManager) m_uiManager->HideUI(Paths::UI_LEADERBOARD);
        else Hide();
    });
    if (globalTabGroupButton) globalTabGroupButton->onClick().AddListener([this] { GlobalTabButtonListener(); });
    if (groupTabGroupButton) groupTabGroupButton->onClick().AddListener([this] { GroupTabButtonListener(); });
}

// Takes the borrowed managers from the UI manager. If the game's leaderboard manager is of another
// type, the cast gives null and Loading() ends without loading.
void LeaderboardUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_leaderboard = m_mainGameManager ? dynamic_cast<LeaderboardManager*>(m_mainGameManager->leaderboardManager()) : nullptr;
    // Dropping the old subscriptions first keeps a second call from registering the watchers
    // twice.
    m_subscriptions.clear();
    // The watchers get the flags by reference, one pair for the global board (false) and one for
    // the group board (true). Loading() waits on these same members, so they must stay members and
    // not become locals.
    LeaderboardManager::WatchLoad(m_subscriptions, false, connectionAttemptDone, leaderboardsLoaded);
    LeaderboardManager::WatchLoad(m_subscriptions, true, connectionAttemptDone2, leaderboardsGroupLoaded);
}

// --- showing ---

void LeaderboardUI::Show() {
    // The rank is unknown until a board has been searched, so the badge stays hidden until
    // ShowOwnRank() finds the player.
    if (selfPlayerRankingImage) selfPlayerRankingImage->gameObject().SetActive(false);
    gameObject().SetActive(true);
    LangText::RefreshAll(gameObject());
    if (connectingPanel) connectingPanel->SetActive(true);
    if (messagePanel) messagePanel->SetActive(false);
    if (localPanel) localPanel->SetActive(false);
    if (groupPanel) groupPanel->SetActive(false);
    // Nickname, best score and flag come from the local session, so the player's own line can be
    // filled before anything has loaded.
    FillOwnPanel();
    if (groupNameText && m_mainGameManager)
        groupNameText->SetText(m_mainGameManager->playerSession().PlayerAccount().group_name);
    StartRoutine(Loading());
    // Puts the screen back on the global tab, whichever tab was open last. The call also turns
    // localPanel on, which is why the next line has to come after it.
    GlobalTabButtonListener();
    if (localPanel) localPanel->SetActive(false);  // until the boards are in
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->SetCurrentScreen("screen_leaderboard");
}

// Runs one opening from start to finish: send, load, wait, fill. It keeps references to the
// session and account across its waits, so both must outlive the routine.
platform::Routine LeaderboardUI::Loading() {
    if (!m_mainGameManager || !m_leaderboard) co_return;
    PlayerSession& session = m_mainGameManager->playerSession();
    PlayerAccount& account = session.PlayerAccount();
    // The tabs stay locked while the boards are loading. They are unlocked further down, after the
    // rows are filled, so a failed load leaves them locked behind the message.
    if (globalTabGroupButton) globalTabGroupButton->SetInteractable(false);
    if (groupTabGroupButton) groupTabGroupButton->SetInteractable(false);
    // A blocked account (block equal to 1) gets no group tab, and its group board is not requested
    // below.
    if (account.block == 1 && groupTabGroupButton) groupTabGroupButton->gameObject().SetActive(false);
    // The count on the tab belongs to the group of the last successful load. After a change of
    // group it would be wrong, so it is blanked until the new count arrives.
    if (account.group_no != _lastGroupNo && groupTabCountText) groupTabCountText->SetText("");
    // Taken before the sends, so the time they need counts towards the minimum display time of the
    // connecting panel.
    connectionAttemptUnixTotalSeconds = Extensions::UnixTotalSeconds(platform::Clocks::LocalNow());

    // What the server still lacks goes first.
    if (session.SentHighScore() < session.HighScore()) {
        // The flag is class-wide: if another caller is already sending, no second send starts and
        // the routine waits for that one. The wait ends when the flag drops, and the outcome is
        // not checked, so loading goes on either way.
        if (!LeaderboardManager::isSendingScoreToServer) m_leaderboard->SendHighScoreToServer();
        co_await platform::WaitWhile([] { return LeaderboardManager::isSendingScoreToServer; });
    }
    SecuredAccountManager* accounts = SecuredAccountManager::TryInstance();
    if (!session.GroupSent() && accounts) {
        if (!SecuredAccountManager::isSendingGroupNameToServer) accounts->SendGroupToServer();
        co_await platform::WaitWhile([] { return SecuredAccountManager::isSendingGroupNameToServer; });
    }
    if (!session.CountrySent() && accounts) {
        if (!SecuredAccountManager::isSendingCountryToServer) accounts->SendCountryToServer();
        co_await platform::WaitWhile([] { return SecuredAccountManager::isSendingCountryToServer; });
    }

    // Must be cleared before the requests start. Flags left true by an earlier opening would let
    // the waits below pass at once and fill the rows too early.
    connectionAttemptDone = connectionAttemptDone2 = false;
    // Preset to true, so the message branch further down is taken when something during the load
    // sets it to false.
    leaderboardsLoaded = true;
    leaderboardsGroupLoaded = false;
    co_await m_leaderboard->LoadLeaderboardData();
    // Without a group request nothing would set connectionAttemptDone2, and waiting for it would
    // not end. This branch therefore waits for the global flag alone.
    if (account.block == 1) {
        if (groupTabGroupButton) groupTabGroupButton->gameObject().SetActive(false);
        co_await platform::WaitUntil([this] { return connectionAttemptDone; });
    } else {
        co_await m_leaderboard->LoadLeaderboardDataByGroup();
        co_await platform::WaitUntil([this] { return connectionAttemptDone; });
        co_await platform::WaitUntil([this] { return connectionAttemptDone2; });
    }
    // Keeps the connecting panel up for at least one second from the stamp, so it does not just
    // flash. If the sends and loads took 3 seconds, the condition already holds and adds no delay.
    co_await platform::WaitUntil([this] {
        return Extensions::UnixTotalSeconds(platform::Clocks::LocalNow()) - connectionAttemptUnixTotalSeconds >= 1.0;
    });
    if (connectingPanel) connectingPanel->SetActive(false);

    // The global result alone decides whether the message replaces the boards. The early return
    // leaves the rows unfilled and _lastGroupNo unchanged.
    if (!leaderboardsLoaded) {
        if (messageTextLabel && m_uiManager)
            messageTextLabel->SetText(m_uiManager->GetLanguage().GetText(LangID::LABEL_LEADERBOARD_NO_INTERNET));
        if (messagePanel) messagePanel->SetActive(true);
        if (localPanel) localPanel->SetActive(false);
        if (groupPanel) groupPanel->SetActive(false);
        co_return;
    }
    FillRows(m_globalRows, m_leaderboard->GetLeaderboardsList());
    FillRows(m_groupRows, m_leaderboard->GetLeaderboardsGroupList());
    FillOwnPanel();
    if (globalTabGroupButton) globalTabGroupButton->SetInteractable(true);
    if (groupTabGroupButton) groupTabGroupButton->SetInteractable(true);
    if (groupTabCountText) groupTabCountText->SetText(LeaderboardFormat::ShortCount(m_leaderboard->GetGroupCount()));
    // Stored after the count has been written, so the count on the tab and the group it belongs to
    // stay in step.
    _lastGroupNo = account.group_no;
    // Turns the global panel on at last. connectionAttemptDone is true by now, so this call also
    // looks up the player's rank, which the call in Show() could not yet do for this load.
    GlobalTabButtonListener();
}

void LeaderboardUI::FillOwnPanel() {
    if (!m_mainGameManager) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    if (selfPlayerNickname) selfPlayerNickname->SetText(session.PlayerAccount().nickname);
    if (selfPlayerScore) selfPlayerScore->SetText(Formats::GetFormattedNumber(session.HighScore(), 3));
    SetFlag(selfPlayerCountry, selfPlayerCountryText, session.PlayerAccount().country);
}

// Copies the board into the fixed slots. With 3 entries, slots 0 to 2 are shown and 3 to 7
// switched off; with 20 entries, the first 8 are shown and the rest left out.
void LeaderboardUI::FillRows(std::vector<Row>& rows, const LeaderboardsList& board) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        const bool shown = i < board.leaderboards.size();
        row.root->SetActive(shown);
        if (!shown) continue;
        const Leaderboards& entry = board.leaderboards[i];
        if (row.name) row.name->SetText(entry.nickname);
        if (row.score) row.score->SetText(Formats::GetFormattedNumber(entry.score, 3));
        SetFlag(row.flag, row.flagText, entry.country);
        // The rank is the position in the list plus one, so the board must arrive already sorted.
        // Equal scores still get different ranks.
        SetRank(row.badge, row.ordinal, static_cast<int>(i) + 1, false);
    }
}

// Styles a badge for a rank counted from 1. The flag own selects the larger sizes of the player's
// own panel.
void LeaderboardUI::SetRank(platform::Image* badge, platform::Text* ordinal, int rank, bool own) {
    if (badge) {
        // BadgeIndex() has to stay within 0 to 5, because operator[] on the array does not check
        // its index. A new colour band means changing both.
        badge->SetColor(kBadgeColours[static_cast<std::size_t>(LeaderboardFormat::BadgeIndex(rank))]);
        // The podium's badges are drawn larger.
        const float side = rank <= 3 ? (own ? 120.0f : 100.0f) : (own ? 108.0f : 90.0f);
        // The height is 92% of the width: rank 2 in a list gives 100 by 92, while rank 7 in the
        // own panel gives 108 by about 99.
        platform::RectTransform::Ensure(badge->gameObject()).SetSizeDelta(Vector2(side, side * 0.92f));
    }
    if (ordinal) {
        ordinal->SetText(LeaderboardFormat::Ordinal(rank));
        ordinal->SetFontSize(Theme::FontSize(rank <= 3 ? Theme::TextRole::Heading : Theme::TextRole::Caption));
    }
}

// Shared by the rows and the own panel. The sprite pack is a function-local static, loaded on the
// first call and reused after that.
void LeaderboardUI::SetFlag(platform::Image* flag, platform::Text* text, const std::string& country) {
    // A code without a flag shows none.
    static const platform::SpritePack flags = platform::SpritePack::Load(kFlagPack);
    const std::string name = LeaderboardFormat::FlagName(country);
    // A name that is just the prefix carries no country, so the image is switched off and the text
    // emptied.
    const bool known = name != "icon_flag_";
    if (flag) {
        flag->gameObject().SetActive(known);
        if (known) {
            flag->SetSprite(flags.Find(name));
            flag->SetColor(platform::Color::White);  // the flag in its own colours
        }
    }
    // The code stays the row's text; the flag shows it.
    if (text) {
        text->SetText(known ? country : std::string());
        // The text is drawn only where there is no image to stand in for it. It is still filled
        // when disabled, because shownRows() reads the code from it.
        text->SetEnabled(!flag);
    }
}

// Searches the whole board, not just the visible slots: a player at index 11 gets rank 12 although
// the list ends at 8. The match is on guest_id, since nicknames may repeat.
void LeaderboardUI::ShowOwnRank(const LeaderboardsList& board) {
    if (!m_mainGameManager) return;
    const int guest = m_mainGameManager->playerSession().PlayerAccount().guest_id;
    // Zero means not found. The badge is then hidden, and its text keeps whatever was written
    // last.
    int rank = 0;
    for (std::size_t i = 0; i < board.leaderboards.size(); ++i)
        if (board.leaderboards[i].guest_id == guest) {
            rank = static_cast<int>(i) + 1;
            break;
        }
    if (selfPlayerRankingImage) selfPlayerRankingImage->gameObject().SetActive(rank > 0);
    if (rank > 0) SetRank(selfPlayerRankingImage, selfPlayerRankingText, rank, true);
}

// Shows the selected tab in white with the active text colour, and the other one dimmed with grey
// text.
void LeaderboardUI::SetTabColours(bool global) {
    const Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    if (globalTabGroupImage) globalTabGroupImage->SetColor(global ? Color::White : GameConfigs::TabGroupButtonDimmedColor);
    if (groupTabGroupImage) groupTabGroupImage->SetColor(global ? GameConfigs::TabGroupButtonDimmedColor : Color::White);
    if (globalText) globalText->SetColor(global ? GameConfigs::TabGroupTextActiveColor : grey);
    if (groupTabGroupText) groupTabGroupText->SetColor(global ? grey : GameConfigs::TabGroupTextActiveColor);
}

void LeaderboardUI::GlobalTabButtonListener() {
    m_globalSelected = true;
    SetTabColours(true);
    if (localPanel) localPanel->SetActive(true);
    if (groupPanel) groupPanel->SetActive(false);
    // Show() calls this before the boards are in, so the rank lookup waits for the global load to
    // be marked done.
    if (connectionAttemptDone && m_leaderboard) ShowOwnRank(m_leaderboard->GetLeaderboardsList());
    FillOwnPanel();
}

void LeaderboardUI::GroupTabButtonListener() {
    m_globalSelected = false;
    SetTabColours(false);
    if (localPanel) localPanel->SetActive(false);
    if (groupPanel) groupPanel->SetActive(true);
    // Ranks the player again, this time within the group, so the own badge usually changes with
    // the tab.
    if (m_leaderboard) ShowOwnRank(m_leaderboard->GetLeaderboardsGroupList());
    FillOwnPanel();
}

void LeaderboardUI::Hide() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_CLOSE);
    gameObject().SetActive(false);
    // Switches the slots off and then empties the manager's lists, so the next opening does not
    // begin with the old entries. FillRows() turns the needed slots on again.
    for (std::vector<Row>* rows : {&m_globalRows, &m_groupRows})
        for (Row& row : *rows) row.root->SetActive(false);
    if (m_leaderboard) m_leaderboard->ClearList();
    // Raised after the screen is inactive and the lists are cleared, so listeners find it already
    // closed.
    Extensions::TryExecute(backButtonPressed);
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->SetCurrentScreen("screen_mainMenu");
}

// --- reads for tests ---

bool LeaderboardUI::connecting() const { return connectingPanel && connectingPanel->activeSelf(); }
bool LeaderboardUI::messageShown() const { return messagePanel && messagePanel->activeSelf(); }
bool LeaderboardUI::groupTabShown() const { return groupTabGroupButton && groupTabGroupButton->gameObject().activeSelf(); }
std::string LeaderboardUI::messageText() const { return messageTextLabel ? messageTextLabel->text() : std::string(); }
// Returns the last text written, even while the badge is hidden; pair it with ownRankShown() to
// know whether the rank is current.
std::string LeaderboardUI::ownRankText() const { return selfPlayerRankingText ? selfPlayerRankingText->text() : std::string(); }
bool LeaderboardUI::ownRankShown() const {
    return selfPlayerRankingImage && selfPlayerRankingImage->gameObject().activeSelf();
}
std::string LeaderboardUI::groupCountText() const { return groupTabCountText ? groupTabCountText->text() : std::string(); }
bool LeaderboardUI::tabsClickable() const {
    return globalTabGroupButton && globalTabGroupButton->IsInteractable() && groupTabGroupButton &&
           groupTabGroupButton->IsInteractable();
}

// Reads back what the selected tab's slots display, leaving out those that are switched off. The
// ordinal, name and score texts are used without a check, so the template must provide them.
std::vector<std::string> LeaderboardUI::shownRows() const {
    std::vector<std::string> out;
    for (const Row& row : m_globalSelected ? m_globalRows : m_groupRows) {
        if (!row.root->activeSelf()) continue;
        const bool flag = row.flag && row.flag->gameObject().activeSelf();
        out.push_back(row.ordinal->text() + " " + row.name->text() + " " + row.score->text() + " " +
                      (flag ? row.flagText->text() : "-"));
    }
    return out;
}

}  // namespace pimo
