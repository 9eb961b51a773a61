/*
 * Shows two sets of progress figures side by side and passes the player's pick to the caller's
 * handlers. BuildTemplate lays out five labels per column and a close button; InitializeChoice
 * reserves the popup through the base class, then fills one column from the running session and
 * the other from its arguments. The two choice buttons play a sound and run their handler without
 * hiding the popup, while CloseButton signs the games service out and hides it.
 */
#include "account/PopupSignInLoadData.hpp"

#include <string>

#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/services/Services.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ScreenTemplates.hpp"

namespace pimo {

using platform::Vector2;

namespace {

// The values must come in the column's own order, since they are matched by position alone. A
// label that is not set is skipped.
void Fill(const PopupSignInLoadData::Column& column, const int (&values)[5]) {
    for (std::size_t i = 0; i < column.size(); ++i)
        if (column[i]) column[i]->SetText(std::to_string(values[i]));
}

}  // namespace

void PopupSignInLoadData::BuildTemplate(platform::GameObject& root) {
    PopupSignInLoadData& popup = ScreenTemplates::BuildPopup<PopupSignInLoadData>(root);
    // The layout holds no pointer to the window, so it is reached as the parent of the title text.
    platform::GameObject& window = popup.layout().titleText->gameObject().transform().parent()->gameObject();
    Column local{};
    Column cloud{};
    const char* names[5] = {"Multiplier", "HighScore", "Coin", "Diamond", "GachaCoin"};
    for (int i = 0; i < 5; ++i) {
        // Five rows, 45 units apart and centred on zero: 90, 45, 0, -45, -90.
        const float y = 90.0f - 45.0f * static_cast<float>(i);
        local[i] = &ScreenTemplates::AddLabel(window, std::string(names[i]) + "Local", Vector2(-200.0f, y),
                                              Vector2(320.0f, 44.0f), 34.0f);
        cloud[i] = &ScreenTemplates::AddLabel(window, std::string(names[i]) + "Cloud", Vector2(200.0f, y),
                                              Vector2(320.0f, 44.0f), 34.0f);
    }
    popup.SetColumns(local, cloud);
    platform::Text* closeLabel = nullptr;
    platform::Button& close =
        ScreenTemplates::AddButton(window, "CloseButton", Vector2(380.0f, 200.0f), Vector2(90.0f, 90.0f), closeLabel);
    closeLabel->SetText("X");
    popup.SetCloseButton(&close);
}

void PopupSignInLoadData::Awake() {
    Popup::Awake();
    if (m_closeButton) m_closeButton->onClick().AddListener([this] { CloseButton(); });
}

void PopupSignInLoadData::RemapReferences(const platform::CloneMap& map) {
    Popup::RemapReferences(map);
    // The loops take each pointer by reference so that the column entry itself is replaced.
    for (platform::Text*& label : m_local) map.RemapInPlace(label);
    for (platform::Text*& label : m_cloud) map.RemapInPlace(label);
    map.RemapInPlace(m_closeButton);
}

bool PopupSignInLoadData::InitializeChoice(std::string_view title, int multiplier, int highscore, int coin, int diamond,
                                           int gachaCoin, PopupDimmerBehavior dimmerBehavior,
                                           std::string_view localButtonText, std::string_view cloudButtonText,
                                           Action onLocalClick, Action onCloudClick) {
    // Reserve first, fill later: when the base class refuses, the figures on display stay as they
    // are. The message is empty because the columns take its place.
    if (!Initialize(title, "", PopupExpression::Thinking, dimmerBehavior, false, false, localButtonText,
                    cloudButtonText, std::move(onLocalClick), std::move(onCloudClick)))
        return false;
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : IMainGameManager::Instance();
    // Without a game manager the local column shows these defaults; the multiplier also stays 1
    // when no gameplay manager exists.
    int mine[5] = {1, 0, 0, 0, 0};
    if (game) {
        PlayerSession& session = game->playerSession();
        if (IGameplayManager* run = game->gameplayManager()) mine[0] = run->Multiplier();
        mine[1] = session.HighScore();
        // Coins and gacha coins are the sum of the stored amount and its delta: 500 stored with a
        // delta of 20 shows 520. Diamonds have no such second part here.
        mine[2] = session.Coin() + session.DeltaCoin();
        mine[3] = session.Diamond();
        mine[4] = session.GachaCoin() + session.DeltaGachaCoin();
    }
    Fill(m_local, mine);
    const int theirs[5] = {multiplier, highscore, coin, diamond, gachaCoin};
    Fill(m_cloud, theirs);
    return true;
}

// Replaces the base behaviour completely, so the popup remains open behind whatever the handler
// shows next. An empty handler leaves just the sound.
void PopupSignInLoadData::ClickBtnPositive() {
    PlayUISound(Paths::SFX_UI_GENERAL_POP);
    if (m_onPositiveClick) m_onPositiveClick();
}

void PopupSignInLoadData::ClickBtnNegative() {
    PlayUISound(Paths::SFX_UI_GENERAL_CLOSE);
    if (m_onNegativeClick) m_onNegativeClick();
}

void PopupSignInLoadData::CloseButton() {
    // Giving up the choice also ends the service sign-in, so the client is not left signed in to
    // an account whose progress was neither loaded nor replaced.
    platform::Services::games().SignOut();
    Hide();
}

}  // namespace pimo
