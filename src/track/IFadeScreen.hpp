#pragma once
// The full-screen white fade as the white door drives it (the screen
// "FadeScreenUI" of the screen framework).
namespace pimo {

class IFadeScreen {
public:
    virtual ~IFadeScreen() = default;
    // 0 clear to 1 fully white.
    virtual void SetFade(float value) = 0;
    // Fades the white out with the god-ray effect over `duration` seconds.
    virtual void GodrayFade(float duration) = 0;
};

}  // namespace pimo
