#pragma once
// The single full-screen fade of the scene. It stays active once the screen
// manager has activated it; only its image's colour changes. Fades run on
// real time in fixed 0.02 s steps, so they also run while the game is
// paused; the god-ray fade runs at physics steps. The image takes no
// touches, so a fade never blocks the screens below it.
#include <utility>

#include "platform/engine/Routine.hpp"
#include "platform/math/AnimationCurve.hpp"
#include "platform/math/Color.hpp"
#include "platform/scene/Component.hpp"
#include "shell/IChangeUI.hpp"

namespace pimo {

namespace platform {
class Image;
}

class FadeScreenUI final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(FadeScreenUI)

    // Seconds of real time between two steps of a fade.
    static constexpr float kFadeStep = 0.02f;
    // Seconds of game time before a god-ray fade begins.
    static constexpr float kGodrayDelay = 0.5f;

    // The fade screen of the scene; nullptr, with the error
    // "No FadeScreenUI exists in the scene", when there is none.
    static FadeScreenUI* Instance();

    // Starts a fade over `fadeDuration` seconds on this screen.
    platform::RoutineHandle Fade(float fadeDuration);
    // The routine behind Fade, for a caller to start itself: every 0.02 s of
    // real time the image takes fadeColor with alpha fadeCurve(t / duration),
    // t counting up by 0.02 (single precision) while it is below the
    // duration, so the curve's value at 1 itself is never applied.
    platform::Routine FadeRoutine(float fadeDuration);
    // The image becomes white with alpha 1 - fadeCurve(value), at once.
    void SetFade(float value);
    // After 0.5 s of game time, at each physics step while t < fadeOut: the
    // image takes fadeColor with alpha fadeCurve(t / fadeOut), t growing by
    // the physics step.
    platform::RoutineHandle GodrayFade(float fadeOut);
    platform::Routine GodrayFadeRoutine(float fadeOut);

    // Cleared when a fade starts.
    bool IsComplete() const { return m_isComplete; }

    // The fade screen stays as it is: showing and hiding do nothing.
    void Show() override {}
    void Hide() override {}
    void SetUIManager(IUIManager*) override {}

    // --- template data ---
    const platform::Color& fadeColor() const { return m_fadeColor; }
    void SetFadeColor(const platform::Color& color) { m_fadeColor = color; }
    platform::Image* fadeImage() const { return m_fadeImage; }
    void SetFadeImage(platform::Image* image) { m_fadeImage = image; }
    const platform::AnimationCurve& fadeCurve() const { return m_fadeCurve; }
    void SetFadeCurve(platform::AnimationCurve curve) { m_fadeCurve = std::move(curve); }

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void ApplyCurve(float progress);

    static inline FadeScreenUI* s_instance = nullptr;

    platform::Color m_fadeColor = platform::Color::White;
    platform::Image* m_fadeImage = nullptr;  // the full-screen image, in this screen's tree
    platform::AnimationCurve m_fadeCurve;    // progress 0..1 -> alpha
    bool m_isComplete = false;
};

}  // namespace pimo
