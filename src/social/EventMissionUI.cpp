/*
 * Builds the event-mission screen and shows on it how far the player's session has come through
 * the mission catalogue. BuildTemplate lays out named objects, Awake finds them again by those
 * names, and SetUIManager supplies the services that Refresh reads. Show runs Refresh, which may
 * first move the session on by one mission and then fills the texts, markers and panels from it.
 * Widgets and services may be null, so they are checked before use.
 */
#include "social/EventMissionUI.hpp"

#include <algorithm>

#include "core/AchievementActionType.hpp"
#include "core/IEventMissionManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenTemplates.hpp"
#include "social/SocialTemplates.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

// The object names given here are the contract with Awake, which looks them up by path, such as
// "detailPanel/requirementText". A rename or a move to another parent has to be made in both
// methods.
void EventMissionUI::BuildTemplate(GameObject& root) {
    ScreenTemplates::Stretch(root);
    root.AddComponent<EventMissionUI>();
    SocialTemplates::Backdrop(root);
    SocialTemplates::Title(root, "titleText", LangID::LABEL_EVENT_MISSION_TITLE);
    SocialTemplates::CloseButton(root, "closeButton");
    GameObject& markers = root.AddChild("ObjectPanel");
    ScreenTemplates::Place(markers, Vector2(0.0f, 560.0f), Vector2(900.0f, 160.0f));
    // Markers are named from 1 and stand 180 apart around the middle: Object1 at x -360, Object3
    // at 0, Object5 at 360. Another kMarkers needs another starting x to stay centred.
    for (int a = 1; a <= kMarkers; ++a)
        Theme::AddIcon(markers, "Object" + std::to_string(a), platform::ImageShape::Star,
                       Vector2(-360.0f + 180.0f * static_cast<float>(a - 1), 0.0f), 130.0f);
    GameObject& detail = ScreenTemplates::AddPanel(root, "detailPanel", Vector2(0.0f, -80.0f), Vector2(920.0f, 980.0f))
                             .gameObject();
    Theme::AddIcon(detail, "missionImage", platform::ImageShape::Star, Vector2(0.0f, 280.0f), 260.0f)
        .SetColor(Theme::kDiamond);
    SocialTemplates::Label(detail, "missionNameText", Vector2(0.0f, 90.0f), Vector2(840.0f, 100.0f),
                           Theme::TextRole::Heading);
    SocialTemplates::Label(detail, "requirementText", Vector2(0.0f, -10.0f), Vector2(600.0f, 90.0f),
                           Theme::TextRole::Number);
    SocialTemplates::Label(detail, "rewardCaption", Vector2(0.0f, -120.0f), Vector2(600.0f, 60.0f),
                           Theme::TextRole::Caption, LangID::LABEL_MISSIONS_REWARD, Theme::kInkSoft);
    struct Reward {
        const char* icon;
        const char* text;
        platform::ImageShape shape;
        float x;
    };
    // One column per reward, with its icon above its amount; only the amount texts are looked up
    // later.
    for (const Reward& r : {Reward{"rewardPartImage", "rewardPartText", platform::ImageShape::Gear, -280.0f},
                            Reward{"rewardCoinImage", "rewardCoinText", platform::ImageShape::Coin, 0.0f},
                            Reward{"rewardDiamondImage", "rewardDiamondText", platform::ImageShape::Diamond, 280.0f}}) {
        Theme::AddIcon(detail, r.icon, r.shape, Vector2(r.x, -230.0f), 110.0f);
        SocialTemplates::Label(detail, r.text, Vector2(r.x, -330.0f), Vector2(240.0f, 80.0f), Theme::TextRole::Number);
    }
    // Lies at the same place as the detail panel and starts hidden, since Refresh shows just one
    // of the two.
    SocialTemplates::Label(root, "completedText", Vector2(0.0f, -80.0f), Vector2(900.0f, 160.0f),
                           Theme::TextRole::Title, LangID::LABEL_MISSIONS_COMPLETED, Theme::kAccentBottom)
        .gameObject()
        .SetActive(false);
}

void EventMissionUI::Awake() {
    GameObject& root = gameObject();
    closeButton = SocialTemplates::Find<platform::Button>(root, "closeButton");
    missionName = SocialTemplates::Find<platform::Text>(root, "detailPanel/missionNameText");
    requirement = SocialTemplates::Find<platform::Text>(root, "detailPanel/requirementText");
    rewardPart = SocialTemplates::Find<platform::Text>(root, "detailPanel/rewardPartText");
    rewardCoin = SocialTemplates::Find<platform::Text>(root, "detailPanel/rewardCoinText");
    rewardDiamond = SocialTemplates::Find<platform::Text>(root, "detailPanel/rewardDiamondText");
    detailPanel = SocialTemplates::FindObject(root, "detailPanel");
    completedText = SocialTemplates::FindObject(root, "completedText");
    // A marker that is not found still takes its place in the list as null, so index i keeps
    // meaning mission i. The list is appended to, so a second Awake would double it.
    for (int a = 1; a <= kMarkers; ++a) objectList.push_back(SocialTemplates::FindObject(root, "ObjectPanel/Object" + std::to_string(a)));
    // The manager is read at the click, not here, so SetUIManager may be called after Awake.
    // Without a manager the screen hides itself directly.
    if (closeButton) closeButton->onClick().AddListener([this] {
        if (m_uiManager) m_uiManager->HideUI(Paths::UI_EVENT_MISSION);
        else Hide();
    });
}

// Each service is taken from the one before it, so a null manager clears all three and Refresh
// then does nothing.
void EventMissionUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_eventMissionManager = m_mainGameManager ? m_mainGameManager->eventMissionManager() : nullptr;
}

void EventMissionUI::Show() {
    gameObject().SetActive(true);
    // The fixed labels are refreshed first; Refresh then writes the texts that depend on the
    // mission.
    LangText::RefreshAll(gameObject());
    Refresh();
}

void EventMissionUI::Hide() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_CLOSE);
    gameObject().SetActive(false);
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_MAIN_MENU);
}

// Returns before touching anything when a service is missing or the catalogue is empty, so the
// widgets keep what they last showed. A call moves on by one mission at most.
void EventMissionUI::Refresh() {
    if (!m_mainGameManager || !m_eventMissionManager) return;
    const std::vector<EventMission>& missions = m_eventMissionManager->GetEventMissionList().EventMission;
    if (missions.empty()) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    EventMissionSession& progress = session.EventMissionSession();
    // The empty check above keeps this at 0 or more, which std::clamp needs for a valid range.
    const int last = static_cast<int>(missions.size()) - 1;
    // Works on the session's own record, so a stored progress beyond the end of the catalogue is
    // corrected there too. With 5 missions a stored 7 becomes 4, and the indexing below stays in
    // range.
    progress.missionProgress = std::clamp(progress.missionProgress, 0, last);
    const EventMissionDetail& reached = missions[static_cast<std::size_t>(progress.missionProgress)].mission_detail;
    if (progress.missionItemCollected >= reached.req && !m_finishReported) {
        PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::EventMissionFinished, 1.0f,
                                                     AchievementProgressionType::Accumulative);
        // With 5 missions, progress 1 and the requirement met, progress becomes 2, the count
        // restarts at 0 and the session is saved. On the last mission progress stays at 4, so it
        // remains a valid index.
        if (progress.missionProgress < last) {
            ++progress.missionProgress;
            progress.missionItemCollected = 0;
            m_mainGameManager->SaveSession();
        } else {
            // The last mission is reported once, however often the screen shows.
            m_isDone = true;
            m_finishReported = true;
        }
    }
    // Progress counts the missions passed: at 2, Object1 and Object2 are lit and the rest are
    // dark.
    for (std::size_t i = 0; i < objectList.size(); ++i)
        if (objectList[i]) objectList[i]->SetActive(static_cast<int>(i) < progress.missionProgress);
    // Looked up again because progress may have moved on above, while "reached" still refers to
    // the finished mission.
    const EventMissionDetail& m = missions[static_cast<std::size_t>(progress.missionProgress)].mission_detail;
    if (missionName) missionName->SetText(m.type + " " + std::to_string(m.req) + " " + m.req_currency);
    // The count against the requirement, such as "3/10".
    if (requirement) requirement->SetText(std::to_string(progress.missionItemCollected) + "/" + std::to_string(m.req));
    if (rewardPart) rewardPart->SetText(std::to_string(m.reward_part) + " x");
    if (rewardCoin) rewardCoin->SetText(std::to_string(m.reward_coin) + " x");
    if (rewardDiamond) rewardDiamond->SetText(std::to_string(m.reward_diamond) + " x");
    // Progress stops at the last index, so the loop above leaves the last mission's marker dark.
    // It is lit here, provided the catalogue has no more missions than there are markers.
    if (m_isDone) {
        const std::size_t lastMarker = static_cast<std::size_t>(last);
        if (lastMarker < objectList.size() && objectList[lastMarker]) objectList[lastMarker]->SetActive(true);
    }
    if (completedText) completedText->SetActive(m_isDone);
    if (detailPanel) detailPanel->SetActive(!m_isDone);
}

std::string EventMissionUI::missionNameText() const { return missionName ? missionName->text() : ""; }
std::string EventMissionUI::requirementText() const { return requirement ? requirement->text() : ""; }
// The order is part, coin, diamond; a text that was not found gives an empty string, so there are
// always three entries.
std::vector<std::string> EventMissionUI::rewardTexts() const {
    return {rewardPart ? rewardPart->text() : "", rewardCoin ? rewardCoin->text() : "",
            rewardDiamond ? rewardDiamond->text() : ""};
}
// Counts each marker's own active flag and skips the null entries Awake may have stored.
int EventMissionUI::markersShown() const {
    return static_cast<int>(std::count_if(objectList.begin(), objectList.end(),
                                          [](GameObject* o) { return o && o->activeSelf(); }));
}
bool EventMissionUI::completedShown() const { return completedText && completedText->activeSelf(); }

}  // namespace pimo
