/*
 * Shows a banner only while a run is in play and logs the tutorial's beginning when the screen is
 * shown. BuildTemplate makes the banner and its label under the template root and keeps a pointer
 * to each; RemapReferences passes both through the clone map, so that a copy works on its own
 * children. Update polls the run's state.
 */
#include "shell/TutorialUITitle.hpp"

#include "core/AnalyticsEventsManager.hpp"
#include "core/GameLanguage.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

void TutorialUITitle::Show() {
    gameObject().SetActive(true);
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) analytics->LogEventTutorialBegin();
}

void TutorialUITitle::Update() {
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    const IGameplayManager* run = game ? game->gameplayManager() : nullptr;
    const bool running = run && run->isRunning;
    // Only a difference gets past this line: with the banner off and a run in play it is switched
    // on, and the next update finds both true and returns. A missing manager counts as not
    // running, so the banner goes off.
    if (!group || group->activeSelf() == running) return;
    group->SetActive(running);
    // The title is read as the banner comes up, so a change of language shows.
    if (running && titleText && game) titleText->SetText(game->language().GetText(LangID::LABEL_TUTORIAL_TITLE));
}

void TutorialUITitle::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(group);
    map.RemapInPlace(titleText);
}

void TutorialUITitle::BuildTemplate(GameObject& root) {
    auto& title = ScreenTemplates::BuildScreen<TutorialUITitle>(root);
    GameObject& banner = root.AddChild("group");
    ScreenTemplates::Place(banner, Vector2(0.0f, 700.0f), Vector2(640.0f, 150.0f));
    platform::Image& ribbon = banner.AddComponent<platform::Image>();
    Theme::StylePanel(ribbon);
    ribbon.SetColor(Theme::kPrimaryTop);
    ribbon.SetGradientBottom(Theme::kPrimaryBottom);
    ribbon.SetOutline(Theme::kOutline, Theme::kPrimaryEdge);
    // As a raycast target the ribbon would catch touches meant for what lies beneath it.
    ribbon.SetRaycastTarget(false);
    title.titleText = &ScreenTemplates::AddLabel(banner, "titleText", Vector2(0.0f), Vector2(600.0f, 130.0f),
                                                 Theme::FontSize(Theme::TextRole::Heading));
    title.titleText->SetColor(Theme::kOnColour);
    title.titleText->SetShadow(Theme::kTextShade, Vector2(0.0f, -4.0f), 4.0f);
    title.group = &banner;
}

}  // namespace pimo
