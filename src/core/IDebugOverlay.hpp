#pragma once
// The development overlay as the rest of the game reports to it: the run's
// speed, the chunk entered, the track director's mode counters, and the
// hero body's kinematic switch. It exists only in development builds; in a
// release build Instance() is always nullptr, so every report is skipped.
#include <string_view>

namespace pimo {

class IDebugOverlay {
public:
    virtual ~IDebugOverlay() = default;

    // The overlay in use, or nullptr.
    static IDebugOverlay* Instance() { return s_instance; }

    virtual void ShowSpeed(float speed) = 0;
    virtual void SetCName(std::string_view chunkName) = 0;
    virtual void UpdateModeStatus(int m2c, float m2s, int m3c, int m4c, float m3s, float m4s) = 0;
    virtual void ToggleKinematic(bool value) = 0;

protected:
    static inline IDebugOverlay* s_instance = nullptr;
};

}  // namespace pimo
