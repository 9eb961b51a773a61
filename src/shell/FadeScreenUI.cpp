/*
 * Drives the colour and alpha of one image, either at once or step by step from a routine. Both
 * fades go through ApplyCurve, and Awake and OnDestroy keep the shared instance pointer.
 */
#include "shell/FadeScreenUI.hpp"

#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/ui/Image.hpp"

namespace pimo {

using platform::Color;
using platform::Routine;

FadeScreenUI* FadeScreenUI::Instance() {
    if (!s_instance) platform::Log::Error("No FadeScreenUI exists in the scene");
    return s_instance;
}

void FadeScreenUI::Awake() { s_instance = this; }

// Clears the pointer only if it is still this screen's, so a later screen that took over in Awake
// stays registered.
void FadeScreenUI::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

void FadeScreenUI::RemapReferences(const platform::CloneMap& map) { map.RemapInPlace(m_fadeImage); }

platform::RoutineHandle FadeScreenUI::Fade(float fadeDuration) { return StartRoutine(FadeRoutine(fadeDuration)); }

Routine FadeScreenUI::FadeRoutine(float fadeDuration) {
    m_isComplete = false;
    float t = 0.0f;
    // A duration of 0.05 applies progress 0, 0.4 and 0.8, then stops at t = 0.06. A duration of
    // zero or less skips the loop, so nothing is divided by zero.
    while (t < fadeDuration) {
        ApplyCurve(t / fadeDuration);
        co_await platform::WaitForSecondsRealtime(kFadeStep);
        t += kFadeStep;
    }
}

void FadeScreenUI::SetFade(float value) {
    if (m_fadeImage) m_fadeImage->SetColor(Color::White.WithAlpha(1.0f - m_fadeCurve.Evaluate(value)));
}

platform::RoutineHandle FadeScreenUI::GodrayFade(float fadeOut) { return StartRoutine(GodrayFadeRoutine(fadeOut)); }

Routine FadeScreenUI::GodrayFadeRoutine(float fadeOut) {
    float t = 0.0f;
    co_await platform::WaitForSeconds(kGodrayDelay);
    while (fadeOut > t) {
        ApplyCurve(t / fadeOut);
        co_await platform::WaitForFixedUpdate();
        t += platform::Time::deltaTime();  // the step length, inside a physics step
    }
}

// Without an image a fade still runs its full time and changes nothing.
void FadeScreenUI::ApplyCurve(float progress) {
    if (m_fadeImage) m_fadeImage->SetColor(m_fadeColor.WithAlpha(m_fadeCurve.Evaluate(progress)));
}

}  // namespace pimo
