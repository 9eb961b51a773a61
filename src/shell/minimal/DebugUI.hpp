#pragma once
// The development overlay (development builds only) ("[DEBUG]/DebugUI"); so
// far it shows, hides and switches the hero body's kinematic flag.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class DebugUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(DebugUI)

    // The overlay of the scene, or nullptr.
    static DebugUI* Instance() { return s_instance; }
    // Sets the kinematic flag of every physics body under the hero controller.
    void ToggleKinematic(bool value);

    void Awake() override { s_instance = this; }
    void OnDestroy() override {
        if (s_instance == this) s_instance = nullptr;
    }

private:
    static inline DebugUI* s_instance = nullptr;
};

}  // namespace pimo
