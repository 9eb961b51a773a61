/*
 * Builds a global leaderboard screen, loads the board at each opening and fills one row per entry.
 * BuildTemplate lays out named objects, Awake finds them again by path, and SetUIManager fetches
 * the managers and ties two flags to the board's load events. Show puts up the connecting panel
 * and starts Loading, which uploads an unsent best score, requests the board and the rewards, and
 * ends in a message or in BuildRows. Hide stops that routine, destroys the rows and clears the
 * lists. SetUIManager has to come before Show, as Loading gives up without the managers.
 */
#include "social/LeaderboardNewUI.hpp"

#include <algorithm>
#include <array>

#include "core/Extensions.hpp"
#include "core/Formats.hpp"
#include "core/GameLanguage.hpp"
#include "core/ILeaderboardManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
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

// One plate colour serves all countries: the code written on the plate tells them apart, and
// SetFlag only shows or hides it.
constexpr Color kFlag = Color::FromBytes(38, 52, 89, 200);
constexpr float kBadgeHeight = 120.0f;

// The badges: none for rank 0, then gold, silver, bronze and the rest.
const std::vector<Color> kBadges = {Color::Clear, Color::FromBytes(255, 196, 40), Color::FromBytes(178, 190, 208),
                                    Color::FromBytes(214, 140, 84), Color::FromBytes(86, 150, 255),
                                    Color::FromBytes(150, 160, 186)};

// Where the ordinal sits inside its badge and how large it is written. BuildRows picks the entry
// by rank, so the top three get larger text placed higher than the rest.
struct OrdinalLook {
    Vector2 position;
    float size;
};
// Ranks 1, 2, 3 and the rest.
constexpr std::array<OrdinalLook, 4> kOrdinals = {
    OrdinalLook{{0.0f, 20.0f}, 46.0f}, {{4.0f, 20.0f}, 46.0f}, {{0.0f, 20.0f}, 46.0f}, {{0.0f, -15.0f}, 32.0f}};

// Accepts null, so a widget that was not found in the template is skipped instead of crashing the
// screen.
void HideObject(GameObject* object) {
    if (object) object->SetActive(false);
}
// Accepts null like HideObject. With `shown` false it hides the object, which lets BuildRows pass
// its condition straight in.
void ShowObject(GameObject* object, bool shown = true) {
    if (object) object->SetActive(shown);
}

// The row template: badge with its ordinal, flag, name and score.
void BuildRowTemplate(GameObject& row) {
    // Cards are 16 units lower than the row pitch: at a pitch of 200 they are 184 high, which
    // leaves a gap of 16 between neighbours.
    ScreenTemplates::Place(row, Vector2(0.0f), Vector2(940.0f, LeaderboardNewUI::kRowHeight - 16.0f));
    Theme::StylePanel(row.AddComponent<platform::Image>());
    platform::Text* ordinal = nullptr;
    SocialTemplates::Badge(row, "LocalPlayerRanking", Vector2(-380.0f, 0.0f), Vector2(120.0f, kBadgeHeight), kBadges[1],
                           &ordinal);
    // BuildRows finds this text as "LocalPlayerRanking/LocalPlayerRankingText", so the name set
    // here and that path have to change together.
    ordinal->gameObject().SetName("LocalPlayerRankingText");
    SocialTemplates::Badge(row, "LocalPlayerCountry", Vector2(-240.0f, 0.0f), Vector2(84.0f, 60.0f), kFlag);
    SocialTemplates::Label(row, "LocalPlayerName", Vector2(20.0f, 0.0f), Vector2(380.0f, 80.0f), Theme::TextRole::Label);
    SocialTemplates::Label(row, "LocalPlayerScore", Vector2(340.0f, 0.0f), Vector2(220.0f, 80.0f),
                           Theme::TextRole::Number);
}

}  // namespace

// --- template ---

void LeaderboardNewUI::BuildTemplate(GameObject& root) {
    ScreenTemplates::Stretch(root);
    // The badge colours are handed to the component because BuildRows indexes `rankingSprites` by
    // rank; with an empty list it leaves the badges in the template's colour.
    root.AddComponent<LeaderboardNewUI>().rankingSprites = kBadges;
    SocialTemplates::Backdrop(root);
    SocialTemplates::Title(root, "titleText", LangID::LABEL_LEADERBOARD);
    SocialTemplates::CloseButton(root, "closeButton");
    SocialTemplates::Label(root, "globalText", Vector2(0.0f, 690.0f), Vector2(800.0f, 90.0f), Theme::TextRole::Heading,
                           LangID::LABEL_LEADERBOARD_GLOBAL);

    // The rows' scroll view; the row template waits hidden beside the container.
    GameObject& panel = root.AddChild("localPanel");
    platform::RectTransform& viewport = ScreenTemplates::Place(panel, Vector2(0.0f, 80.0f), Vector2(960.0f, 1100.0f));
    panel.AddComponent<platform::RectMask2D>();
    panel.AddComponent<platform::Image>().SetColor(Color::Clear);  // takes the drags
    GameObject& content = panel.AddChild("scrollViewContentContainer");
    platform::RectTransform& contentRect = platform::RectTransform::Ensure(content);
    // Anchored along the viewport's top edge with the pivot at the top, the container grows
    // downwards when BuildRows raises its height, and a width delta of 0 keeps it as wide as the
    // viewport.
    contentRect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    contentRect.SetPivot(Vector2(0.5f, 1.0f));
    contentRect.SetSizeDelta(Vector2(0.0f));
    auto& scroll = panel.AddComponent<platform::ScrollRect>();
    scroll.SetContent(&contentRect);
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    // Kept outside the container on purpose: BuildRows takes a container without children as the
    // sign that rows are still to be made, and Hide destroys whatever is in there.
    GameObject& row = root.AddChild("scrollViewContentPanel");
    BuildRowTemplate(row);
    // Clones are made from this hidden object, which is why BuildRows activates each one itself.
    row.SetActive(false);

    // The player's own line below the board.
    GameObject& self = root.AddChild("selfPlayerPanel");
    ScreenTemplates::Place(self, Vector2(0.0f, -600.0f), Vector2(960.0f, 150.0f));
    platform::Image& selfCard = self.AddComponent<platform::Image>();
    Theme::StylePanel(selfCard);
    selfCard.SetColor(Theme::kCardBottom);
    platform::Text* rankText = nullptr;
    SocialTemplates::Badge(self, "selfPlayerRankingImage", Vector2(-390.0f, 0.0f), Vector2(120.0f, 110.0f), kBadges[4],
                           &rankText);
    // Same rule as in the rows: Awake looks for this name below "selfPlayerRankingImage".
    rankText->gameObject().SetName("selfPlayerRankingText");
    SocialTemplates::Badge(self, "selfPlayerCountry", Vector2(-260.0f, 0.0f), Vector2(84.0f, 60.0f), kFlag);
    SocialTemplates::Label(self, "selfPlayerNickname", Vector2(0.0f, 0.0f), Vector2(360.0f, 90.0f),
                           Theme::TextRole::Heading);
    SocialTemplates::Label(self, "selfPlayerScore", Vector2(330.0f, 0.0f), Vector2(240.0f, 90.0f),
                           Theme::TextRole::Number);

    platform::Text* label = nullptr;
    ScreenTemplates::AddButton(root, "rankingRewardsButton", Vector2(0.0f, -800.0f), Vector2(560.0f, 140.0f), label,
                               Theme::ButtonKind::Accent);
    label->gameObject().SetName("rewardButtonText");
    label->gameObject().AddComponent<LangText>(LangID::LABEL_LEADERBOARD_REWARD_BUTTON);

    GameObject& connecting = root.AddChild("connectingPanel");
    ScreenTemplates::Place(connecting, Vector2(0.0f, 80.0f), Vector2(900.0f, 300.0f));
    SocialTemplates::Label(connecting, "connectingText", Vector2(0.0f), Vector2(800.0f, 120.0f), Theme::TextRole::Heading,
                           LangID::LABEL_GENERAL_CONNECTING, Theme::kInkSoft);
    GameObject& message = root.AddChild("messagePanel");
    ScreenTemplates::Place(message, Vector2(0.0f, 80.0f), Vector2(900.0f, 600.0f));
    platform::Image& face = ScreenTemplates::AddPanel(message, "messageExpressionImage", Vector2(0.0f, 130.0f),
                                                      Vector2(220.0f, 220.0f));
    face.SetShape(platform::ImageShape::Ellipse);
    SocialTemplates::Label(message, "messageText", Vector2(0.0f, -120.0f), Vector2(860.0f, 200.0f),
                           Theme::TextRole::Heading);
    // Both panels share the board's place on the screen, so they start hidden and Show and Loading
    // switch between them.
    connecting.SetActive(false);
    message.SetActive(false);
}

void LeaderboardNewUI::RegisterTemplate() {
    platform::Prefabs::Register(std::string(kTemplatePath), BuildTemplate);
}

// --- creation ---

void LeaderboardNewUI::Awake() {
    // Each path below has to match the object names and nesting in BuildTemplate. The other
    // methods test a pointer before using it, so a renamed object shows up as a blank or unchanged
    // widget and not as a crash.
    GameObject& root = gameObject();
    scrollViewContentContainer = SocialTemplates::FindObject(root, "localPanel/scrollViewContentContainer");
    scrollViewContentPanel = SocialTemplates::FindObject(root, "scrollViewContentPanel");
    localPanel = SocialTemplates::FindObject(root, "localPanel");
    connectingPanel = SocialTemplates::FindObject(root, "connectingPanel");
    messagePanel = SocialTemplates::FindObject(root, "messagePanel");
    selfPlayerCountry = SocialTemplates::Find<platform::Image>(root, "selfPlayerPanel/selfPlayerCountry");
    selfPlayerCountryText =
        SocialTemplates::Find<platform::Text>(root, "selfPlayerPanel/selfPlayerCountry/selfPlayerCountryText");
    selfPlayerNickname = SocialTemplates::Find<platform::Text>(root, "selfPlayerPanel/selfPlayerNickname");
    selfPlayerScore = SocialTemplates::Find<platform::Text>(root, "selfPlayerPanel/selfPlayerScore");
    selfPlayerRankingImage = SocialTemplates::Find<platform::Image>(root, "selfPlayerPanel/selfPlayerRankingImage");
    selfPlayerRankingText =
        SocialTemplates::Find<platform::Text>(root, "selfPlayerPanel/selfPlayerRankingImage/selfPlayerRankingText");
    messageTextLabel = SocialTemplates::Find<platform::Text>(root, "messagePanel/messageText");
    messageExpressionImage = SocialTemplates::Find<platform::Image>(root, "messagePanel/messageExpressionImage");
    titleText = SocialTemplates::Find<platform::Text>(root, "titleText");
    connectingText = SocialTemplates::Find<platform::Text>(root, "connectingPanel/connectingText");
    globalText = SocialTemplates::Find<platform::Text>(root, "globalText");
    rewardButtonText = SocialTemplates::Find<platform::Text>(root, "rankingRewardsButton/rewardButtonText");
    closeButton = SocialTemplates::Find<platform::Button>(root, "closeButton");
    rankingRewardsButton = SocialTemplates::Find<platform::Button>(root, "rankingRewardsButton");
    if (closeButton) closeButton->onClick().AddListener([this] { Hide(); });
    if (rankingRewardsButton) rankingRewardsButton->onClick().AddListener([this] { RankingRewardsButton(); });
}

// Accepts null, which leaves all three manager pointers null; the methods that use them check
// first.
void LeaderboardNewUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_leaderboard = m_mainGameManager ? m_mainGameManager->leaderboardManager() : nullptr;
    // Kept as subscriptions: they end with the screen's object.
    m_subscriptions.clear();
    LeaderboardManager::WatchLoad(m_subscriptions, false, connectionAttemptDone, leaderboardsLoaded);
}

// --- showing ---

void LeaderboardNewUI::Show() {
    if (m_uiManager) {
        // The texts are read again at each opening, so a language changed since the last one takes
        // effect here.
        const GameLanguage& lang = m_uiManager->GetLanguage();
        for (auto [text, key] : {std::pair{titleText, LangID::LABEL_LEADERBOARD},
                                 std::pair{connectingText, LangID::LABEL_GENERAL_CONNECTING},
                                 std::pair{globalText, LangID::LABEL_LEADERBOARD_GLOBAL},
                                 std::pair{rewardButtonText, LangID::LABEL_LEADERBOARD_REWARD_BUTTON}})
            if (text) text->SetText(lang.GetText(key));
    }
    // This screen never shows the player's own badge and ordinal.
    if (selfPlayerRankingImage) selfPlayerRankingImage->gameObject().SetActive(false);
    gameObject().SetActive(true);
    ShowObject(connectingPanel);
    HideObject(messagePanel);
    HideObject(localPanel);
    // The player's own line comes from the session and not from the board, so it is filled before
    // any answer arrives and stays correct when the load fails.
    FillOwnPanel();
    StartRoutine(Loading());
    // Brings the list back to its top, whatever scroll position the previous opening left behind.
    if (auto* scroll = localPanel ? localPanel->GetComponent<platform::ScrollRect>() : nullptr)
        scroll->SetVerticalNormalizedPosition(1.0f);
}

// Runs one opening from the upload to the final panel. It suspends several times, and Hide may
// stop it at any of those points. The results come back through the two flags, which the load
// events set, and through the list held by the leaderboard manager.
platform::Routine LeaderboardNewUI::Loading() {
    // Taken before the upload, so the time spent uploading counts towards the minimum display time
    // checked further down.
    connectionAttemptUnixTotalSeconds = Extensions::UnixTotalSeconds(platform::Clocks::LocalNow());
    if (!m_mainGameManager || !m_leaderboard) co_return;
    PlayerSession& session = m_mainGameManager->playerSession();
    // Uploads only a best score the server has not been sent: with 1200 sent and a best of 1500 it
    // uploads, with 1500 sent it goes straight on. Waiting here keeps the board request behind the
    // upload, so the answer can already include the new score.
    if (session.SentHighScore() < session.HighScore()) {
        // The flag is class-wide, so an upload started elsewhere is waited for and not started a
        // second time.
        if (!LeaderboardManager::isSendingScoreToServer) m_leaderboard->SendHighScoreToServer();
        co_await platform::WaitWhile([] { return LeaderboardManager::isSendingScoreToServer; });
    }
    // Reset after the upload wait and right before the request. Flags left true by an earlier load
    // would let the wait below pass at once and show an old result.
    connectionAttemptDone = false;
    leaderboardsLoaded = false;
    co_await m_leaderboard->LoadLeaderboardData();
    co_await m_leaderboard->LoadLeaderboardRewardData();
    // The answer is known only when a load event has set this flag; the end of the two load
    // routines is not taken as proof of it. A lost connection sets it too, with
    // `leaderboardsLoaded` left false.
    co_await platform::WaitUntil([this] { return connectionAttemptDone; });
    // Keeps the connecting panel from flashing by. An answer 0.3 seconds after the start is held
    // for about another 0.7; if the upload alone took 2 seconds, nothing is added.
    co_await platform::WaitUntil([this] {
        return Extensions::UnixTotalSeconds(platform::Clocks::LocalNow()) - connectionAttemptUnixTotalSeconds >= 1.0;
    });
    HideObject(connectingPanel);
    if (!leaderboardsLoaded) {
        ShowMessage(LangID::LABEL_LEADERBOARD_NO_INTERNET, true);
        HideObject(localPanel);
        co_return;
    }
    // This refers to the manager's own list, which Hide asks it to clear. It is used up before the
    // routine could suspend again, so it never goes stale here.
    const LeaderboardsList& board = m_leaderboard->GetLeaderboardsList();
    if (board.leaderboards.empty()) {
        // An empty board is a successful load, so it gets its own message and the calmer look, not
        // the connection error.
        ShowMessage(LangID::LABEL_LEADERBOARD_RESET, false);
    } else {
        HideObject(messagePanel);
        BuildRows(board);
    }
    ShowObject(localPanel);
}

// Opens the message panel with a text and a look. The face is told by its colour alone, while
// `m_expression` keeps the same choice as a word that can be read back. The panel opens even when
// there is no UI manager to supply the text.
void LeaderboardNewUI::ShowMessage(std::string_view key, bool shocked) {
    if (messageTextLabel && m_uiManager) messageTextLabel->SetText(m_uiManager->GetLanguage().GetText(key));
    m_expression = shocked ? "shocked" : "persuasive";
    if (messageExpressionImage) messageExpressionImage->SetColor(shocked ? Theme::kDangerTop : Theme::kPrimaryTop);
    ShowObject(messagePanel);
}

// Called by Show and again by BuildRows, so a best score that changed during the load is picked
// up.
void LeaderboardNewUI::FillOwnPanel() {
    if (!m_mainGameManager) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    if (selfPlayerNickname) selfPlayerNickname->SetText(session.PlayerAccount().nickname);
    if (selfPlayerScore) selfPlayerScore->SetText(Formats::GetFormattedNumber(session.HighScore(), 3));
    SetFlag(selfPlayerCountry, selfPlayerCountryText, session.PlayerAccount().country);
}

// The comparison is exact: "ID" has a flag, while "id", an empty string and other codes have none.
bool LeaderboardNewUI::HasFlag(std::string_view countryCode) {
    for (std::string_view code : {"ID", "PH", "SG", "MY", "VN", "TH"})
        if (countryCode == code) return true;
    return false;
}

// Hides the plate and empties its text for a country without a flag. Both are written each time,
// so a row filled again keeps nothing of its former entry.
void LeaderboardNewUI::SetFlag(platform::Image* flag, platform::Text* text, const std::string& country) const {
    const bool known = HasFlag(country);
    if (flag) flag->gameObject().SetActive(known);
    if (text) text->SetText(known ? country : std::string());
}

// With six badges, rank 2 gives 2 and rank 9 gives 5, the last one; a negative rank gives 0. The
// inner max keeps the upper bound from falling below the lower one, which std::clamp requires.
// With no badges the result is still 0, so the caller has to check for an empty list before
// indexing.
int LeaderboardNewUI::BadgeIndex(int rank, int badges) { return std::clamp(rank, 0, std::max(badges - 1, 0)); }

// Works in two passes: the first creates the rows if the container is empty, the second writes the
// entries into them. A second call without Hide in between reuses the existing rows and adds none,
// even for a longer board.
void LeaderboardNewUI::BuildRows(const LeaderboardsList& board) {
    if (!scrollViewContentContainer || !scrollViewContentPanel) return;
    platform::Transform& container = scrollViewContentContainer->transform();
    if (container.childCount() == 0) {
        platform::Scene* scene = gameObject().scene();
        for (std::size_t i = 0; scene && i < board.leaderboards.size(); ++i) {
            GameObject& row = scene->Instantiate(*scrollViewContentPanel, &container);
            row.SetName("Row" + std::to_string(i));
            row.SetActive(true);
            platform::RectTransform& place = platform::RectTransform::Ensure(row);
            place.SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
            // Anchored to the container's top centre and placed by its middle: row 0 lies at -100,
            // row 1 at -300, so each fills one 200 unit band.
            place.SetAnchoredPosition(Vector2(0.0f, -kRowHeight * (static_cast<float>(i) + 0.5f)));
            // The five lists run in parallel: index i means the same row in each. One push per
            // list and row, null included, keeps them aligned, and the second pass relies on it
            // when it checks only the length of `m_names`.
            m_names.push_back(SocialTemplates::Find<platform::Text>(row, "LocalPlayerName"));
            m_scores.push_back(SocialTemplates::Find<platform::Text>(row, "LocalPlayerScore"));
            m_badges.push_back(SocialTemplates::Find<platform::Image>(row, "LocalPlayerRanking"));
            m_ordinals.push_back(SocialTemplates::Find<platform::Text>(row, "LocalPlayerRanking/LocalPlayerRankingText"));
            m_flags.push_back(SocialTemplates::Find<platform::Image>(row, "LocalPlayerCountry"));
        }
    }
    if (selfPlayerRankingImage) selfPlayerRankingImage->gameObject().SetActive(false);
    FillOwnPanel();
    ShowObject(localPanel, !board.leaderboards.empty());
    const int badges = static_cast<int>(rankingSprites.size());
    for (std::size_t i = 0; i < m_names.size() && i < board.leaderboards.size(); ++i) {
        const Leaderboards& entry = board.leaderboards[i];
        // Ranks follow from the order of the board's entries, starting at 1; no rank is read from
        // the entry, and equal scores still get different ranks.
        const int rank = static_cast<int>(i) + 1;
        if (m_names[i]) m_names[i]->SetText(entry.nickname);
        if (m_scores[i]) m_scores[i]->SetText(Formats::GetFormattedNumber(entry.score, 3));
        platform::Image* flag = m_flags[i];
        SetFlag(flag, flag ? SocialTemplates::Find<platform::Text>(flag->gameObject(), "LocalPlayerCountryText") : nullptr,
                entry.country);
        if (platform::Image* badge = m_badges[i]) {
            if (badges > 0) badge->SetColor(rankingSprites[static_cast<std::size_t>(BadgeIndex(rank, badges))]);
            platform::RectTransform& place = platform::RectTransform::Ensure(badge->gameObject());
            // Only the width changes, from 120 to 140, and the height stays. A row keeps its rank
            // for life, so no widened badge ever has to be narrowed again.
            if (rank >= 4) place.SetSizeDelta(Vector2(kWideBadge, place.sizeDelta().y));
        }
        if (platform::Text* ordinal = m_ordinals[i]) {
            // Ranks 1 to 3 use entries 0 to 2, and anything from 4 on uses entry 3.
            const OrdinalLook& look = kOrdinals[static_cast<std::size_t>(std::min(rank, 4) - 1)];
            ordinal->SetText(LeaderboardFormat::Ordinal(rank));
            ordinal->SetFontSize(look.size);
            platform::RectTransform::Ensure(ordinal->gameObject()).SetAnchoredPosition(look.position);
        }
    }
    // The scroll range follows from this height: 10 entries give 200 * 10 - 7 = 1993 units.
    platform::RectTransform::Ensure(*scrollViewContentContainer)
        .SetSizeDelta(Vector2(0.0f, kRowHeight * static_cast<float>(board.leaderboards.size()) - 7.0f));
}

// The reward preview fetches nothing itself; it shows the list that Loading had the manager read.
void LeaderboardNewUI::RankingRewardsButton() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_POP);
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_LEADERBOARD_REWARD);
}

void LeaderboardNewUI::Hide() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_CLOSE);
    gameObject().SetActive(false);
    // Stops a Loading that is still waiting, which would otherwise build rows into the closed
    // screen.
    StopAllRoutines();
    if (scrollViewContentContainer) {
        platform::Transform& container = scrollViewContentContainer->transform();
        // Counting down keeps the remaining indices valid even if a child leaves the container as
        // soon as it is destroyed.
        for (int i = container.childCount() - 1; i >= 0; --i) platform::Destroy(container.GetChild(i)->gameObject());
    }
    // These lists hold plain pointers into the rows just destroyed. Left uncleared, they would
    // dangle, and the next opening would append its rows behind them.
    m_names.clear();
    m_scores.clear();
    m_badges.clear();
    m_ordinals.clear();
    m_flags.clear();
    // The manager's entries go as well, so the next opening starts without the old board.
    if (m_leaderboard) m_leaderboard->ClearList();
}

// --- reads for tests ---

std::vector<LeaderboardNewUI::ShownRow> LeaderboardNewUI::shownRows() const {
    std::vector<ShownRow> out;
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        ShownRow row;
        row.name = m_names[i] ? m_names[i]->text() : "";
        row.score = m_scores[i] ? m_scores[i]->text() : "";
        row.ordinal = m_ordinals[i] ? m_ordinals[i]->text() : "";
        row.ordinalSize = m_ordinals[i] ? m_ordinals[i]->fontSize() : 0.0f;
        const platform::Image* flag = m_flags[i];
        // The lookup takes a non-const object, hence the const_cast; nothing is modified through
        // it.
        const platform::Text* code =
            flag ? SocialTemplates::Find<platform::Text>(const_cast<GameObject&>(flag->gameObject()), "LocalPlayerCountryText")
                 : nullptr;
        row.flag = flag && flag->gameObject().activeSelf() && code ? code->text() : "-";
        if (const platform::Image* badge = m_badges[i]) {
            // Turns the colour back into a badge index, which works because the colours in the
            // list all differ. Without a match the index stays 0.
            for (std::size_t b = 0; b < rankingSprites.size(); ++b)
                if (rankingSprites[b] == badge->color()) row.badge = static_cast<int>(b);
            row.badgeWidth = badge->gameObject().GetComponent<platform::RectTransform>()->sizeDelta().x;
        }
        out.push_back(row);
    }
    return out;
}

bool LeaderboardNewUI::connecting() const { return connectingPanel && connectingPanel->activeSelf(); }
bool LeaderboardNewUI::messageShown() const { return messagePanel && messagePanel->activeSelf(); }
bool LeaderboardNewUI::rowsShown() const { return localPanel && localPanel->activeSelf(); }
std::string LeaderboardNewUI::messageText() const { return messageTextLabel ? messageTextLabel->text() : std::string(); }
std::string LeaderboardNewUI::ownPanelText() const {
    // The object's active state decides, as in shownRows: a hidden flag reads as "-".
    const bool flag = selfPlayerCountry && selfPlayerCountry->gameObject().activeSelf();
    return (selfPlayerNickname ? selfPlayerNickname->text() : std::string()) + " " +
           (selfPlayerScore ? selfPlayerScore->text() : std::string()) + " " +
           (flag && selfPlayerCountryText ? selfPlayerCountryText->text() : std::string("-"));
}
float LeaderboardNewUI::containerHeight() const {
    return scrollViewContentContainer ? platform::RectTransform::Ensure(*scrollViewContentContainer).sizeDelta().y : 0.0f;
}

}  // namespace pimo
