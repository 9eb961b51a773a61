/*
 * Builds the loading screen's template and animates it from the values its callers report. The
 * Show methods store a target share, a download size and a message; Update then moves the bar
 * toward the target each frame and writes the size text, while the UpdateDots routine animates the
 * message. Widgets may be null: texts are then skipped, and the bar's value lives in m_bar
 * instead. A cloned screen needs RemapReferences before use, because its copied pointers still
 * lead to the source's widgets.
 */
#include "shell/minimal/LoadingScreen.hpp"

#include <algorithm>
#include <cmath>

#include "platform/app/Application.hpp"
#include "platform/engine/Time.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Vector2;

namespace {

// Keeps two decimals: 1.2345 becomes 123.45, rounds to 123 and returns 1.23.
float Round2(float value) { return std::round(value * 100.0f) / 100.0f; }

}  // namespace

// Only the widget pointers are copied. Progress, message and dot state start at their defaults, so
// a clone never believes that the source's dots routine is its own.
LoadingScreen::LoadingScreen(const LoadingScreen& other)
    : BasicScreenUI(other),
      progressSlider(other.progressSlider),
      progressPercentageText(other.progressPercentageText),
      progressDescriptionText(other.progressDescriptionText),
      versionNumberText(other.versionNumberText) {}

// Each widget pointer added to the class needs a line here and one in the copy constructor, or a
// clone would lack it or drive the template's widget.
void LoadingScreen::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(progressSlider);
    map.RemapInPlace(progressPercentageText);
    map.RemapInPlace(progressDescriptionText);
    map.RemapInPlace(versionNumberText);
}

void LoadingScreen::BuildTemplate(platform::GameObject& root) {
    LoadingScreen& screen = ScreenTemplates::BuildScreen<LoadingScreen>(root);
    // Over the start-up's splash, which stays until the game is loaded.
    auto& layer = root.AddComponent<platform::Canvas>();
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(kSortingOrder);
    // The backdrop: the splash's warm gradient and the game's name.
    platform::GameObject& backdrop = root.AddChild("Backdrop");
    ScreenTemplates::Stretch(backdrop);
    auto& picture = backdrop.AddComponent<platform::Image>();
    picture.SetColor(Theme::kSplashTop);
    picture.SetGradientBottom(Theme::kSplashBottom);
    platform::Text& title = ScreenTemplates::AddLabel(backdrop, "Title", Vector2(0.0f, 0.0f), Vector2(1000.0f, 300.0f),
                                                      Theme::FontSize(Theme::TextRole::Title) * 2.4f);
    title.SetText("PIMO");  // the game's name, the same in every language
    title.SetColor(Theme::kOnColour);
    title.SetShadow(platform::Color::FromBytes(170, 70, 10, 160), Vector2(0.0f, -6.0f));

    platform::GameObject& panel = root.AddChild("Panel");
    ScreenTemplates::Place(panel, Vector2(0.0f, -560.0f), Vector2(920.0f, 330.0f));
    Theme::StylePanel(panel.AddComponent<platform::Image>());

    screen.progressDescriptionText = &ScreenTemplates::AddLabel(panel, "progressDescriptionText", Vector2(0.0f, 95.0f),
                                                                Vector2(820.0f, 80.0f),
                                                                Theme::FontSize(Theme::TextRole::Label));

    // The bar: a dark track with a sunny fill from the left.
    platform::GameObject& bar = panel.AddChild("progressSlider");
    ScreenTemplates::Place(bar, Vector2(0.0f, -5.0f), Vector2(800.0f, 56.0f));
    screen.progressSlider = &ScreenTemplates::MakeProgressBar(
        bar, {Theme::kCardBottom, Theme::kPrimaryTop, Theme::kPrimaryBottom, 28.0f, true});

    screen.progressPercentageText = &ScreenTemplates::AddLabel(panel, "progressPercentageText", Vector2(0.0f, -95.0f),
                                                               Vector2(820.0f, 70.0f),
                                                               Theme::FontSize(Theme::TextRole::Number));
    screen.versionNumberText = &ScreenTemplates::AddLabel(root, "versionNumberText", Vector2(0.0f, -880.0f),
                                                          Vector2(600.0f, 60.0f),
                                                          Theme::FontSize(Theme::TextRole::Caption));
    screen.versionNumberText->SetColor(Theme::kOnColour);
}

void LoadingScreen::SetUIManager(IUIManager* uiManager) {
    BasicScreenUI::SetUIManager(uiManager);
    if (versionNumberText) versionNumberText->SetText("v." + platform::Application::version());
}

// NaN becomes 0 because std::clamp would let it through, and Update would then blend it into the
// bar.
void LoadingScreen::ShowDownloadProgress(float progress) {
    m_targetValue = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
}

void LoadingScreen::ShowDownloadText(std::string_view text) {
    if (text != m_message) {
        // The bar finishes the step being left. In ShowDownloadProgressAndText the new target is
        // already stored by now, so the jump goes to that one.
        SetBar(m_targetValue);
        m_dotCount = 0;
        m_message = std::string(text);
        ShowDots();  // a new message shows at once, not at the next dot
    }
    // An inactive screen starts no routine here; OnEnable does so later, as the message is kept.
    if (!m_isUpdatingDots && gameObject().activeInHierarchy()) StartRoutine(UpdateDots());
}

void LoadingScreen::ShowDots() {
    if (progressDescriptionText)
        progressDescriptionText->SetText(m_message + std::string(static_cast<std::size_t>(m_dotCount + 1), '.'));
}

void LoadingScreen::ShowDownloadProgressAndText(float progress, float size, std::string_view text) {
    ShowDownloadProgress(progress);
    ShowDownloadText(text);
    // Bytes become kilobytes: 1536 gives 1.5. Negative sizes count as 0, and so do sizes up to 5
    // bytes after rounding, which makes SizeText show a percentage.
    m_fileSize = Round2(std::max(size, 0.0f) / 1024.0f);
}

void LoadingScreen::OnEnable() {
    if (!m_message.empty() && !m_isUpdatingDots) StartRoutine(UpdateDots());
}

float LoadingScreen::barValue() const { return progressSlider ? progressSlider->value() : m_bar; }

void LoadingScreen::SetBar(float value) {
    if (progressSlider) progressSlider->SetValueWithoutNotify(value);
    else m_bar = value;
}

// Without a size, a bar at 0.5 reads "50.00%". With 2048 KB and a target of 0.25 it reads "512 KB/
// 2048 KB"; this form follows the target, not the moving bar.
std::string LoadingScreen::SizeText() const {
    if (m_fileSize == 0.0f) return platform::TextFormat::Format("{0:0.00}%", barValue() * 100.0f);
    return platform::TextFormat::Format("{0} KB/ {1} KB", Round2(m_fileSize * m_targetValue), m_fileSize);
}

void LoadingScreen::Update() {
    // A target of 0 empties the bar at once, so a restarted download does not slide backwards.
    if (m_targetValue == 0.0f) {
        SetBar(0.0f);
    } else {
        const float bar = barValue();
        // Capped at 1 so that a long frame cannot overshoot. A frame of 0.016 s gives 0.16, moving
        // the bar from 0 to 0.08 for a target of 0.5; from 0.1 s on it lands on the target.
        const float t = std::min(platform::Time::deltaTime() * ProgressBarFillSpeed, 1.0f);
        SetBar(bar + (m_targetValue - bar) * t);
    }
    if (!progressPercentageText) return;
    std::string shown = SizeText();
    // The label is written only when its text changes, since this runs every frame.
    if (shown != m_shownSize) {
        progressPercentageText->SetText(shown);
        m_shownSize = std::move(shown);
    }
}

platform::Routine LoadingScreen::UpdateDots() {
    m_isUpdatingDots = true;
    while (gameObject().activeInHierarchy()) {
        ShowDots();
        co_await platform::WaitForSeconds(kDotSeconds);
        // The count runs 0, 1, 2 and back to 0, which ShowDots draws as one, two and three dots.
        m_dotCount = (m_dotCount + 1) % 3;
    }
    m_isUpdatingDots = false;
}

}  // namespace pimo
