/*
 * Counts down from the number of colours to 1, one second per number with a sound each, then plays
 * a closing sound and clears the text.
 */
#include "run/CountDownUI.hpp"

#include <string>

#include "core/IMainGameManager.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/ui/Text.hpp"
#include "run/GameplayManager.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

void CountDownUI::SetUIManager(IUIManager* uiManager) {
    BasicScreenUI::SetUIManager(uiManager);
    IMainGameManager* game = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_gameplayManager = game ? dynamic_cast<GameplayManager*>(game->gameplayManager()) : nullptr;
}

void CountDownUI::RemapReferences(const platform::CloneMap& map) { map.RemapInPlace(countDownText); }

void CountDownUI::PlaySound(const char* name) {
    if (m_gameplayManager) m_gameplayManager->PlayGameplaySound(name, false);
}

platform::Routine CountDownUI::Count(bool realTime) {
    // Number i takes colour i - 1: three colours show 3, 2, 1 with the last colour first. Without
    // colours the loop is skipped and only the closing steps run.
    for (int i = static_cast<int>(countDownColors.size()); i > 0; --i) {
        PlaySound("stage_general_revive_count1");
        if (countDownText) {
            countDownText->SetText(std::to_string(i));
            countDownText->SetColor(countDownColors[i - 1]);
        }
        if (realTime)
            co_await platform::WaitForSecondsRealtime(1.0);
        else
            co_await platform::WaitForSeconds(1.0);
    }
    PlaySound("stage_general_revive_count2");
    if (countDownText) countDownText->SetText("");
}

}  // namespace pimo
