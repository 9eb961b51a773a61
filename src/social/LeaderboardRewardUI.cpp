/*
 * Shows the leaderboard rewards in a window with a fixed row of slots, each holding an icon and a
 * quantity. BuildTemplate creates the slots, Awake collects their widgets into two parallel lists,
 * and Show writes reward i into slot i. It starts no load of its own, so the leaderboard manager
 * must already hold the reward list when Show runs. BackButton only hides the window, and the next
 * Show fills it afresh.
 */
#include "social/LeaderboardRewardUI.hpp"

#include <algorithm>
#include <cctype>

#include "core/ILeaderboardManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ItemIcons.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenTemplates.hpp"
#include "social/SocialTemplates.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

void LeaderboardRewardUI::BuildTemplate(GameObject& root) {
    ScreenTemplates::Stretch(root);
    root.AddComponent<LeaderboardRewardUI>();
    GameObject& dim = root.AddChild("Dimmer");
    ScreenTemplates::Stretch(dim);
    Theme::StyleDimmer(dim.AddComponent<platform::Image>());
    platform::Image& card = ScreenTemplates::AddPanel(root, "Window", Vector2(0.0f, 0.0f), Vector2(940.0f, 1000.0f));
    GameObject& window = card.gameObject();
    SocialTemplates::Label(window, "titleText", Vector2(0.0f, 390.0f), Vector2(820.0f, 120.0f), Theme::TextRole::Title,
                           LangID::LABEL_LEADERBOARD_REWARD_TITLE);
    SocialTemplates::Label(window, "messageText", Vector2(0.0f, 250.0f), Vector2(820.0f, 140.0f), Theme::TextRole::Label,
                           LangID::LABEL_LEADERBOARD_REWARD_MESSAGE, Theme::kInkSoft);
    for (int i = 0; i < kSlots; ++i) {
        GameObject& slot = window.AddChild("Reward" + std::to_string(i));
        // Slots are 160 apart and 150 wide, so 10 units stay free between them. Slot 0 sits at
        // -320, slot 2 at 0 and slot 4 at 320: the start value centres a row of five.
        ScreenTemplates::Place(slot, Vector2(-320.0f + 160.0f * static_cast<float>(i), 40.0f), Vector2(150.0f, 220.0f));
        Theme::StylePanel(slot.AddComponent<platform::Image>());
        Theme::AddIcon(slot, "rewardIcon", platform::ImageShape::Coin, Vector2(0.0f, 30.0f), 96.0f);
        SocialTemplates::Label(slot, "rewardQty", Vector2(0.0f, -70.0f), Vector2(130.0f, 60.0f), Theme::TextRole::Number);
    }
    platform::Text* label = nullptr;
    platform::Button& close = ScreenTemplates::AddButton(window, "closeButton", Vector2(0.0f, -360.0f),
                                                         Vector2(420.0f, 140.0f), label, Theme::ButtonKind::Danger);
    label->gameObject().AddComponent<LangText>(LangID::LABEL_GENERAL_BACK);
    (void)close;
}

void LeaderboardRewardUI::Awake() {
    for (int i = 0; i < kSlots; ++i) {
        const std::string slot = "Window/Reward" + std::to_string(i);
        // Both lists get one entry per slot, null included, so an index means the same slot in
        // each; Show depends on that.
        rewardIconList.push_back(SocialTemplates::Find<platform::Image>(gameObject(), slot + "/rewardIcon"));
        rewardQtyList.push_back(SocialTemplates::Find<platform::Text>(gameObject(), slot + "/rewardQty"));
    }
    closeButton = SocialTemplates::Find<platform::Button>(gameObject(), "Window/closeButton");
    if (closeButton) closeButton->onClick().AddListener([this] { BackButton(); });
}

void LeaderboardRewardUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
}

// Maps a reward id to an icon name: three fixed currency ids first, then a numeric id looked up
// among the session's parts, and a general parts icon for anything else. A null session skips the
// lookup.
std::string LeaderboardRewardUI::IconName(const std::string& id, const PlayerSession* session) {
    if (id == "coin") return "ui_icon_coin";
    if (id == "premium") return "ui_icon_diamond";
    if (id == "premium2") return "ui_icon_coin_gacha";
    // The cast matters because std::isdigit is undefined for negative char values. An empty id is
    // ruled out first, since std::all_of is true for an empty range.
    const bool number = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    // At most nine digits go through, so the largest value is 999999999, which fits a 32-bit int,
    // and std::stoi cannot throw.
    if (number && session && id.size() < 10) {
        const int itemId = std::stoi(id);
        // The const_cast is there to call the list getter on a const session; the loop only reads.
        for (const PartsSession& part : const_cast<PlayerSession*>(session)->PartsSessionsList())
            if (part.item_id == itemId) return part.path;
    }
    return "icon_parts_char_random";
}

void LeaderboardRewardUI::Show() {
    gameObject().SetActive(true);
    LangText::RefreshAll(gameObject());
    ILeaderboardManager* leaderboard = m_mainGameManager ? m_mainGameManager->leaderboardManager() : nullptr;
    for (std::size_t i = 0; i < rewardQtyList.size(); ++i) {
        // One branch yields a temporary, so `rows` is bound to a copy that lives until the end of
        // this pass. Without a manager it is empty and all slots go blank.
        const auto& rows = leaderboard ? leaderboard->GetLeaderboardRewardList().leaderboardRewardList
                                       : std::vector<LeaderboardReward>();
        // With 3 rewards, slots 0 to 2 are filled and the others lose both text and icon; rewards
        // beyond the last slot are not shown. A quantity of 5 reads "5x".
        const bool filled = i < rows.size();
        if (rewardQtyList[i]) rewardQtyList[i]->SetText(filled ? std::to_string(rows[i].qty) + "x" : "");
        if (!rewardIconList[i]) continue;
        rewardIconList[i]->gameObject().SetActive(filled);
        // Has to stay ahead of the code below, which indexes `rows` with i.
        if (!filled) continue;
        // The reward's own item icon; a reward no catalogue knows shows a star.
        const ItemIcon icon = ItemIcons::OfReward(rows[i].item_reward_id);
        ItemIcons::Apply(*rewardIconList[i], icon.known ? icon : ItemIcon{platform::ImageShape::Star, Theme::kStar, false});
    }
}

void LeaderboardRewardUI::BackButton() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_CLOSE);
    gameObject().SetActive(false);
}

// Returns the quantity texts in slot order, with an empty string for an unfilled slot.
std::vector<std::string> LeaderboardRewardUI::slotTexts() const {
    std::vector<std::string> out;
    for (platform::Text* qty : rewardQtyList) out.push_back(qty ? qty->text() : "");
    return out;
}

}  // namespace pimo
