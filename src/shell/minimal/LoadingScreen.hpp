#pragma once
// The start-up loading screen ("Intro/LoadingScreenUI"); so far it keeps the
// progress it is given (clamped to 0..1), the size and the status text.
#include <algorithm>
#include <string>
#include <string_view>

#include "shell/BasicScreenUI.hpp"

namespace pimo {

class LoadingScreen final : public BasicScreenUI {
public:
    PIMO_COMPONENT(LoadingScreen)

    void ShowDownloadProgressAndText(float progress, float size, std::string_view text) {
        ShowDownloadProgress(progress);
        m_size = size;
        m_text = std::string(text);
    }
    void ShowDownloadProgress(float progress) { m_progress = std::clamp(progress, 0.0f, 1.0f); }

    float progress() const { return m_progress; }
    float size() const { return m_size; }
    const std::string& text() const { return m_text; }

private:
    float m_progress = 0.0f;
    float m_size = 0.0f;
    std::string m_text;
};

}  // namespace pimo
