/*
 * Builds the achievement rows, fills them from the session's tracker list and hands collect
 * presses to the achievement service. FindRows caches by name what BuildTemplate laid out,
 * Initialize wires the buttons and events, and a refresh sorts the trackers in place before
 * writing them out. Row i therefore stands for position i in that list, and a press is resolved
 * through the same index. Payment stays with the service, whose events (reward given, collect
 * refused) lead back to the refresh. Initialize has to come first, as a refresh does nothing
 * without the managers.
 */
#include "social/AchievementsUI.hpp"

#include <algorithm>
#include <string>

#include "core/AchievementProgressTracker.hpp"
#include "core/GameConfigs.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenTemplates.hpp"
#include "social/AchievementsManager.hpp"
#include "social/SocialTemplates.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

// The child names are the link to FindRows, which looks the parts up by these exact strings; a
// name changed only here is no longer found there.
void AchievementsUI::BuildTemplate(GameObject& root) {
    root.AddComponent<AchievementsUI>();
    GameObject& parent = root.AddChild("achievementDescriptionsParent");
    ScreenTemplates::Place(parent, Vector2(0.0f, -60.0f), Vector2(980.0f, 1480.0f));
    for (int i = 0; i < kRows; ++i) {
        // Rows are 110 high and step down by 118, which leaves a gap of 8: row 0 is centred at
        // 610, row 1 at 492 and row 11 at -688.
        GameObject& row = parent.AddChild("Achievement" + std::to_string(i));
        // Twelve rows fit between the tabs and the bottom edge.
        ScreenTemplates::Place(row, Vector2(0.0f, 610.0f - 118.0f * static_cast<float>(i)), Vector2(960.0f, 110.0f));
        Theme::StylePanel(row.AddComponent<platform::Image>());
        // Stars run from left to right, 40 apart from x -440, so the second sits at -400. The
        // refresh lights them from index 0 upwards.
        for (int s = 0; s < GameConfigs::MaxAchievementTierCount; ++s)
            Theme::AddIcon(row, "Star" + std::to_string(s), platform::ImageShape::Star,
                           Vector2(-440.0f + 40.0f * static_cast<float>(s), 30.0f), 38.0f);
        SocialTemplates::Label(row, "nameText", Vector2(-140.0f, 28.0f), Vector2(420.0f, 52.0f), Theme::TextRole::Label);
        SocialTemplates::Label(row, "descriptionText", Vector2(-180.0f, -22.0f), Vector2(560.0f, 46.0f),
                               Theme::TextRole::Caption, {}, Theme::kInkSoft);
        GameObject& bar = row.AddChild("progressBar");
        ScreenTemplates::Place(bar, Vector2(-180.0f, -48.0f), Vector2(540.0f, 12.0f));
        platform::Image& track = bar.AddComponent<platform::Image>();
        track.SetColor(Theme::kCardEdge);
        track.SetCornerRadius(6.0f);
        GameObject& fill = bar.AddChild("progressSlider");
        ScreenTemplates::Stretch(fill);
        platform::Image& fillImage = fill.AddComponent<platform::Image>();
        fillImage.SetColor(Theme::kAccentTop);
        // The fill spans the whole bar; progress is shown through its fill amount, not its width,
        // which is why the type must be Filled.
        fillImage.SetType(platform::Image::Type::Filled);
        fillImage.SetCornerRadius(6.0f);
        Theme::AddIcon(row, "rewardImage", platform::ImageShape::Diamond, Vector2(160.0f, 0.0f), 56.0f);
        SocialTemplates::Label(row, "rewardText", Vector2(230.0f, 0.0f), Vector2(90.0f, 60.0f), Theme::TextRole::Number);
        platform::Text* label = nullptr;
        platform::Button& collect = ScreenTemplates::AddButton(row, "rewardCollectButton", Vector2(375.0f, 0.0f),
                                                               Vector2(190.0f, 88.0f), label, Theme::ButtonKind::Accent);
        label->gameObject().SetName("AchievementCollectText");
        label->gameObject().AddComponent<LangText>(LangID::LABEL_GENERAL_COLLECT);
        // Being a child of the button, the dimmer goes out of sight with it once the achievement
        // is completed.
        GameObject& dimmer = collect.gameObject().AddChild("rewardCollectButtonDimmer");
        ScreenTemplates::Stretch(dimmer);
        platform::Image& shade = dimmer.AddComponent<platform::Image>();
        shade.SetColor(Theme::kPanel.WithAlpha(0.7f));
        shade.SetCornerRadius(Theme::kCorner);
        // Has the same place and size as the button; the refresh shows one or the other, depending
        // on completion.
        GameObject& done = row.AddChild("completedTextObject");
        ScreenTemplates::Place(done, Vector2(375.0f, 0.0f), Vector2(190.0f, 88.0f));
        SocialTemplates::Label(done, "completedText", Vector2(0.0f), Vector2(180.0f, 70.0f), Theme::TextRole::Label,
                               LangID::LABEL_MISSIONS_COMPLETED, Theme::kAccentBottom);
    }
}

void AchievementsUI::Awake() { FindRows(); }

// Called from both Awake and Initialize, in either order; once rows are cached, later calls return
// at once. A row object that is not found is skipped, so m_rows can be shorter than kRows and the
// other methods go by its size.
void AchievementsUI::FindRows() {
    if (!m_rows.empty()) return;
    for (int i = 0; i < kRows; ++i) {
        GameObject* row = SocialTemplates::FindObject(gameObject(), "achievementDescriptionsParent/Achievement" + std::to_string(i));
        if (!row) continue;
        Row r;
        r.root = row;
        r.nameText = SocialTemplates::Find<platform::Text>(*row, "nameText");
        r.descriptionText = SocialTemplates::Find<platform::Text>(*row, "descriptionText");
        r.rewardText = SocialTemplates::Find<platform::Text>(*row, "rewardText");
        r.completedTextObject = SocialTemplates::FindObject(*row, "completedTextObject");
        r.rewardCollectButton = SocialTemplates::Find<platform::Button>(*row, "rewardCollectButton");
        r.rewardCollectButtonDimmer = SocialTemplates::FindObject(*row, "rewardCollectButton/rewardCollectButtonDimmer");
        r.progressSlider = SocialTemplates::Find<platform::Image>(*row, "progressBar/progressSlider");
        for (int s = 0; s < GameConfigs::MaxAchievementTierCount; ++s)
            r.starImages.push_back(SocialTemplates::Find<platform::Image>(*row, "Star" + std::to_string(s)));
        m_rows.push_back(r);
    }
}

// Only the LangText labels are refreshed here. Stars, bars and collect buttons keep their last
// state until UpdateAchievementsUI runs.
void AchievementsUI::OnEnable() { LangText::RefreshAll(gameObject()); }

void AchievementsUI::Initialize(IUIManager* uiManager) {
    m_uiManager = uiManager;
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    FindRows();  // the tab may still be inactive, and so not yet awake
    // Null when the manager is absent or is another implementation of the interface; a collect
    // press then plays its sound and does nothing more.
    m_achievements = m_mainGameManager ? dynamic_cast<AchievementsManager*>(m_mainGameManager->achievementManager()) : nullptr;
    FitRows();
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        if (platform::Button* button = m_rows[static_cast<std::size_t>(i)].rewardCollectButton) {
            // Dropping the old listeners keeps a second Initialize from making one press collect
            // twice. The new one captures the index, not a tracker, because sorting moves trackers
            // to other positions.
            button->onClick().RemoveAllListeners();
            button->onClick().AddListener([this, i] { CollectRewardButtonListener(i); });
        }
    }
    // The old subscriptions go first, so binding again does not double the sounds and refreshes.
    m_subscriptions.clear();
    m_subscriptions.push_back(AchievementsManager::AchievementRewardGiven.Subscribe([this](AchievementProgressTracker&) {
        if (m_mainGameManager) {
            m_mainGameManager->PlayUISound("UI/general_diamond_reward");
            m_mainGameManager->PlayUISound(Paths::SFX_UI_MISSIONS_STAR);
        }
        // A payment can move the achievement to another group, so the whole list is sorted and
        // redrawn rather than the one row.
        UpdateAchievementsUI();
    }));
    m_subscriptions.push_back(AchievementsManager::CollectRefused.Subscribe([this] { UpdateAchievementsUI(); }));
}

// Shows as many rows as there are both trackers and slots: 5 trackers hide rows 5 and up, while 15
// trackers with 12 slots show the first 12. Without a manager the count is 0 and the rows are all
// hidden.
void AchievementsUI::FitRows() {
    const int trackers = m_mainGameManager ? static_cast<int>(m_mainGameManager->playerSession().AchievementProgressTrackers().size()) : 0;
    m_rowCount = std::min(trackers, static_cast<int>(m_rows.size()));
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) m_rows[static_cast<std::size_t>(i)].root->SetActive(i < m_rowCount);
}

// Strict ordering as std::sort requires: the group decides first, then the name key, and a tracker
// never comes before itself. The names compared are language keys, not the translated titles, so
// the order does not change with the language.
bool AchievementsUI::ComesBefore(const AchievementProgressTracker& x, const AchievementProgressTracker& y) {
    auto group = [](const AchievementProgressTracker& t) {
        if (AchievementsManager::IsWaiting(t)) return 0;
        return t.IsCompleted() ? 2 : 1;
    };
    const int gx = group(x);
    const int gy = group(y);
    if (gx != gy) return gx < gy;
    return x.achievement.name < y.achievement.name;
}

// Reorders the session's own vector, not a copy, so that row and list positions agree. A reference
// or index taken before this call may denote a different achievement afterwards.
void AchievementsUI::SortAchievementPanel() {
    if (!m_mainGameManager) return;
    std::vector<AchievementProgressTracker>& trackers = m_mainGameManager->playerSession().AchievementProgressTrackers();
    std::sort(trackers.begin(), trackers.end(), ComesBefore);
}

void AchievementsUI::UpdateAchievementsUI() {
    SortAchievementPanel();
    UpdateAchievementDescriptions();
}

// Expects the list to be sorted already and writes tracker i into row i. Trackers beyond the last
// slot are not shown.
void AchievementsUI::UpdateAchievementDescriptions() {
    if (!m_mainGameManager || !m_uiManager) return;
    // The catalogue merge may finish after the screens were bound: rows follow the tracker list.
    FitRows();
    const std::vector<AchievementProgressTracker>& trackers = m_mainGameManager->playerSession().AchievementProgressTrackers();
    const GameLanguage& language = m_uiManager->GetLanguage();
    for (int i = 0; i < m_rowCount && i < static_cast<int>(trackers.size()); ++i) {
        const AchievementProgressTracker& t = trackers[static_cast<std::size_t>(i)];
        Row& row = m_rows[static_cast<std::size_t>(i)];
        // The next tier to collect, which may lie above the progress made so far. When there is
        // none the pointer is null, and requirement and reward are shown as 0.
        const AchievementTier* tier = t.GetTier(t.lastUnrewardedTierIndex);
        const int requirement = tier ? tier->Requirement() : 0;
        if (row.nameText) row.nameText->SetText(language.GetText(t.achievement.name));
        if (row.descriptionText) {
            std::string text = language.GetCountText(t.achievement.description, requirement);
            // Fills in the first "{0}" if the text still holds one; 3 is the length of that
            // placeholder. With a requirement of 50, "Win {0} games" becomes "Win 50 games".
            if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(requirement));
            row.descriptionText->SetText(text);
        }
        if (row.rewardText) row.rewardText->SetText(std::to_string(tier ? tier->Reward() : 0));
        // Tiers are collected in order from index 0, so the index of the next one equals the
        // number already collected: index 2 lights two stars. A completed achievement lights them
        // all.
        const int stars = t.IsCompleted() ? GameConfigs::MaxAchievementTierCount : t.lastUnrewardedTierIndex;
        for (std::size_t s = 0; s < row.starImages.size(); ++s)
            if (row.starImages[s]) row.starImages[s]->SetColor(static_cast<int>(s) < stars ? Theme::kStar : Theme::kCardEdge);
        // Progress of 30 towards 50 fills 0.6 of the bar, and 70 is clamped to 1. A requirement of
        // 0 gives a full bar and avoids dividing by zero.
        if (row.progressSlider)
            row.progressSlider->SetFillAmount(requirement > 0 ? std::clamp(t.currentValue / static_cast<float>(requirement), 0.0f, 1.0f) : 1.0f);
        if (row.rewardCollectButton) row.rewardCollectButton->gameObject().SetActive(!t.IsCompleted());
        // Dimmed while progress is short of the next tier: 49 of 50 dims the button, 50 of 50 does
        // not.
        if (row.rewardCollectButtonDimmer)
            row.rewardCollectButtonDimmer->SetActive(!t.IsCompleted() && t.currentValue < static_cast<float>(requirement));
        if (row.completedTextObject) row.completedTextObject->SetActive(t.IsCompleted());
    }
}

// The sound answers the press even when nothing can be paid. The index is checked against the
// current list, which may have changed since the rows were drawn, and TryGiveReward itself decides
// whether the tier is collectable.
void AchievementsUI::CollectRewardButtonListener(int index) {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_POP);
    if (!m_mainGameManager || !m_achievements) return;
    std::vector<AchievementProgressTracker>& trackers = m_mainGameManager->playerSession().AchievementProgressTrackers();
    if (index < 0 || index >= static_cast<int>(trackers.size())) return;
    m_achievements->TryGiveReward(trackers[static_cast<std::size_t>(index)]);
}

std::vector<std::string> AchievementsUI::rowTexts() const {
    std::vector<std::string> out;
    for (int i = 0; i < m_rowCount; ++i) {
        const Row& row = m_rows[static_cast<std::size_t>(i)];
        int stars = 0;
        // Lit stars are recognised by the colour the refresh gave them, so both places must use
        // Theme::kStar. Each match adds 1, and an empty slot adds 0.
        for (platform::Image* star : row.starImages) stars += star && star->color() == Theme::kStar;
        std::string text = row.nameText->text() + "|" + row.descriptionText->text() + "|" + row.rewardText->text() + "|" +
                           std::to_string(stars);
        if (row.rewardCollectButton->gameObject().activeSelf()) text += "|collect";
        if (row.rewardCollectButtonDimmer->activeSelf()) text += "|dimmed";
        if (row.completedTextObject->activeSelf()) text += "|completed";
        out.push_back(text);
    }
    return out;
}

}  // namespace pimo
