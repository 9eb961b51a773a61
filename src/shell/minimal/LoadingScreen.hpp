#pragma once
// The start-up loading screen ("Intro/LoadingScreenUI"): a progress bar that
// moves toward its target, the share as a percentage or the downloaded and
// total size in kilobytes, a status text with animated dots, and the version.
// The content bundle manager and the run controller report progress to it.
#include <string>
#include <string_view>

#include "platform/engine/Routine.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

namespace platform {
class Slider;
class Text;
}  // namespace platform

class LoadingScreen final : public BasicScreenUI {
public:
    PIMO_COMPONENT(LoadingScreen)

    // How fast the bar closes in on its target: the share of the distance covered per scaled second.
    static constexpr float ProgressBarFillSpeed = 10.0f;
    // Drawn above the splash (100) and below the wait screen (110).
    static constexpr int kSortingOrder = 105;
    // Seconds between two steps of the dots.
    static constexpr double kDotSeconds = 0.4;

    LoadingScreen() = default;
    LoadingScreen(const LoadingScreen& other);

    // The template: backdrop, bar, texts.
    static void BuildTemplate(platform::GameObject& root);

    // Stores the manager and shows "v." and the application version.
    void SetUIManager(IUIManager* uiManager) override;
    // The bar's target, clamped to 0..1.
    void ShowDownloadProgress(float progress);
    // A new status text makes the bar jump to its target and starts the dots again.
    void ShowDownloadText(std::string_view text);
    // The progress display of the content bundle manager: `size` in bytes.
    void ShowDownloadProgressAndText(float progress, float size, std::string_view text);

    float targetValue() const { return m_targetValue; }
    // Kilobytes of the running download, 2 decimals; 0 when there is none.
    float fileSize() const { return m_fileSize; }
    const std::string& message() const { return m_message; }
    bool isUpdatingDots() const { return m_isUpdatingDots; }
    int dotCount() const { return m_dotCount; }
    float barValue() const;
    // What the size text and the status text show now.
    std::string SizeText() const;

    // The widgets of the template.
    platform::Slider* progressSlider = nullptr;
    platform::Text* progressPercentageText = nullptr;
    platform::Text* progressDescriptionText = nullptr;
    platform::Text* versionNumberText = nullptr;

    void OnEnable() override;
    void OnDisable() override { m_isUpdatingDots = false; }  // the dots end with the screen
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // Kept for its readers: the bar's target and the size in bytes, the status text.
    float progress() const { return m_targetValue; }
    float size() const { return m_fileSize * 1024.0f; }
    const std::string& text() const { return m_message; }

private:
    platform::Routine UpdateDots();
    void ShowDots();  // the message with m_dotCount + 1 dots
    void SetBar(float value);

    float m_targetValue = 0.0f;
    float m_fileSize = 0.0f;
    float m_bar = 0.0f;  // without a slider
    std::string m_message;
    bool m_isUpdatingDots = false;
    int m_dotCount = 0;
    std::string m_shownSize;  // the size text last written
};

}  // namespace pimo
