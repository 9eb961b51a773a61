/*
 * Animates a progress bar that follows elapsed time rather than real progress, and describes the
 * stage reached. Build creates the panel and bar hidden; SetUIManager shows the panel and lets
 * Update run, and ActivateSlider reveals the bar. Each Update first eases the bar towards the
 * target, then moves the target along the curve, or on to 1 once SetComplete was called. StartDots
 * runs a separate routine that writes to the same description text.
 */
#include "account/PrePlatformLoginWaitScreen.hpp"

#include <algorithm>

#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Vector2;

namespace {

// Quick at first, slower through each stage, never quite full.
platform::AnimationCurve DefaultProgressCurve() {
    // Time in seconds against the target: half way after 2 seconds, 0.8 after 5, 0.95 after 12.
    // The last key lies below 1 because the fourth description is reserved for completion.
    platform::AnimationCurve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(2.0f, 0.5f);
    curve.AddKey(5.0f, 0.8f);
    curve.AddKey(12.0f, 0.95f);
    return curve;
}

}  // namespace

PrePlatformLoginWaitScreen::PrePlatformLoginWaitScreen() : progressCurve(DefaultProgressCurve()) {}

// Copies the curve and widget pointers but no running state: timer, targets, flags and dots
// routine start fresh in the copy. The pointers still name the source's widgets until
// RemapReferences runs.
PrePlatformLoginWaitScreen::PrePlatformLoginWaitScreen(const PrePlatformLoginWaitScreen& other)
    : BasicScreenUI(other),
      progressCurve(other.progressCurve),
      panel(other.panel),
      progressSlider(other.progressSlider),
      progressPercentageText(other.progressPercentageText),
      progressDescriptionText(other.progressDescriptionText) {}

void PrePlatformLoginWaitScreen::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(panel);
    map.RemapInPlace(progressSlider);
    map.RemapInPlace(progressPercentageText);
    map.RemapInPlace(progressDescriptionText);
}

PrePlatformLoginWaitScreen& PrePlatformLoginWaitScreen::Build(platform::GameObject& root) {
    auto& screen = root.AddComponent<PrePlatformLoginWaitScreen>();
    // The panel is laid out on the 1080 x 1920 design, like every screen.
    if (!root.GetComponent<platform::CanvasScaler>()) {
        auto& scaler = root.AddComponent<platform::CanvasScaler>();
        scaler.SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution(Vector2(1080.0f, 1920.0f));
        scaler.SetMatchWidthOrHeight(0.5f);
    }
    platform::GameObject& card = root.AddChild("Panel");
    ScreenTemplates::Place(card, Vector2(0.0f, -560.0f), Vector2(920.0f, 330.0f));
    Theme::StylePanel(card.AddComponent<platform::Image>());
    screen.panel = &card;
    screen.progressDescriptionText =
        &ScreenTemplates::AddLabel(card, "progressDescriptionText", Vector2(0.0f, 95.0f), Vector2(820.0f, 80.0f),
                                   Theme::FontSize(Theme::TextRole::Label));

    // The bar: a dark track with a sunny fill from the left, its percentage below.
    platform::GameObject& bar = card.AddChild("progressSlider");
    ScreenTemplates::Place(bar, Vector2(0.0f, -40.0f), Vector2(800.0f, 150.0f));
    platform::GameObject& trackObject = bar.AddChild("Track");
    ScreenTemplates::Place(trackObject, Vector2(0.0f, 35.0f), Vector2(800.0f, 56.0f));
    // The slider sits inside the bar object, next to the percentage label. ActivateSlider relies
    // on this nesting when it switches on the slider's parent.
    screen.progressSlider = &ScreenTemplates::MakeProgressBar(
        trackObject, {Theme::kCardBottom, Theme::kPrimaryTop, Theme::kPrimaryBottom, 28.0f, true});
    screen.progressPercentageText =
        &ScreenTemplates::AddLabel(bar, "progressPercentageText", Vector2(0.0f, -40.0f), Vector2(820.0f, 70.0f),
                                   Theme::FontSize(Theme::TextRole::Number));
    screen.progressPercentageText->SetText(platform::TextFormat::Format("{0:0.00}%", 0.0f));
    // Both start hidden: the panel waits for a screen manager and the bar for ActivateSlider, so
    // either call may come first.
    bar.SetActive(false);
    card.SetActive(false);
    return screen;
}

void PrePlatformLoginWaitScreen::SetUIManager(IUIManager* uiManager) {
    BasicScreenUI::SetUIManager(uiManager);
    // Passing null unbinds the screen: the panel hides again and Update stops advancing.
    if (panel) panel->SetActive(uiManager != nullptr);
}

void PrePlatformLoginWaitScreen::ActivateSlider() {
    m_sliderIsActivated = true;
    // The parent is the bar object, so the track and the percentage appear together.
    if (progressSlider) progressSlider->transform().parent()->gameObject().SetActive(true);
}

float PrePlatformLoginWaitScreen::barValue() const { return progressSlider ? progressSlider->value() : 0.0f; }

void PrePlatformLoginWaitScreen::Describe(std::string_view key) {
    // The bound manager's game comes first, then the registered one. With neither, the old
    // description stays.
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    if (!game) game = IMainGameManager::Instance();
    if (progressDescriptionText && game) progressDescriptionText->SetText(game->language().GetText(key));
}

void PrePlatformLoginWaitScreen::Update() {
    if (!m_uiManager) return;
    const float dt = platform::Time::deltaTime();
    if (m_sliderIsActivated && progressSlider) {
        // Each frame covers a share of the remaining gap: with a 0.02 second frame the share is
        // 0.2, so a bar at 0.40 with its target at 0.50 moves to 0.42. The target is the one left
        // by the previous frame.
        const float bar = platform::Mathf::Lerp(progressSlider->value(), m_targetValue, kBarSpeed * dt);
        progressSlider->SetValueWithoutNotify(bar);
        if (progressPercentageText)
            progressPercentageText->SetText(platform::TextFormat::Format("{0:0.00}%", bar * 100.0f));
    }
    if (!m_isComplete) {
        m_timer += dt;
        m_targetValue = progressCurve.Evaluate(m_timer);
        const float previous = m_previousTarget;
        const float target = m_targetValue;
        // A description is set when the target crosses into a stage, not on each frame within it:
        // 0.49 to 0.51 selects the second. A long frame that jumps from 0.4 to 0.85 goes straight
        // to the third. The first applies while the previous target is still zero.
        if (previous <= 0.0f && target >= 0.0f && target < 0.5f)
            Describe(LangID::LABEL_GAME_CENTER_1);
        else if (previous < 0.5f && target >= 0.5f && target < 0.8f)
            Describe(LangID::LABEL_GAME_CENTER_2);
        else if (previous < 0.8f && target >= 0.8f && target < 1.0f)
            Describe(LangID::LABEL_GAME_CENTER_3);
    } else {
        // Starts from wherever the curve had got to. From 0.8 with 0.02 second frames the target
        // rises by 0.1 a frame and reaches 1 in two.
        m_targetValue = platform::Mathf::MoveTowards(m_targetValue, 1.0f, kCompleteSpeed * dt);
        // True on a single frame, because the previous target is 1 from then on.
        if (m_targetValue >= 1.0f && m_previousTarget < 1.0f) Describe(LangID::LABEL_GAME_CENTER_4);
    }
    // Has to come last: the crossing tests above compare this frame's target with the one stored
    // here.
    m_previousTarget = m_targetValue;
}

void PrePlatformLoginWaitScreen::StartDots(std::string_view message) {
    m_message = std::string(message);
    m_dotCount = 0;
    // Ends an earlier run first; otherwise two loops would write to the same label. On an inactive
    // object the message is stored but no routine starts.
    StopRoutine(m_dots);
    if (gameObject().activeInHierarchy()) m_dots = StartRoutine(AnimateDots());
}

platform::Routine PrePlatformLoginWaitScreen::AnimateDots() {
    while (true) {
        // The count cycles 0, 1, 2, which gives one, two, then three dots. The loop has no exit of
        // its own and runs until its routine is stopped.
        if (progressDescriptionText)
            progressDescriptionText->SetText(m_message + std::string(static_cast<std::size_t>(m_dotCount + 1), '.'));
        m_dotCount = (m_dotCount + 1) % 3;
        co_await platform::WaitForSeconds(kDotSeconds);
    }
}

}  // namespace pimo
