#pragma once
// The camera of "Prefab/UI/UIParticleCamera": renders the screen particle
// effects into the picture that the particle screen shows, only while an
// effect plays or its particles live.
#include <vector>

#include "platform/render/Camera.hpp"
#include "platform/scene/Component.hpp"
#include "shell/UIPModel.hpp"

namespace pimo {

class UIParticleCamera final : public platform::Component {
public:
    PIMO_COMPONENT(UIParticleCamera)

    static constexpr int kPictureSize = 256;  // pixels of its square picture

    // The first model with this id, or nullptr.
    UIPModel* Get(UIPID id);
    // Plays that effect once; nothing when there is no model for `id`.
    void PlayOnce(UIPID id);
    // Not implemented: logged, nothing happens.
    void PlayLoop(UIPID id);
    void StopPlayLoop(UIPID id);
    // An effect plays or has particles left.
    bool Busy() const;

    // Template data: the effects and their particle systems.
    std::vector<UIPModel>& particles() { return m_particles; }
    const std::vector<UIPModel>& particles() const { return m_particles; }

    void RemapReferences(const platform::CloneMap& map) override;
    void Awake() override;
    void Update() override;

private:
    platform::Camera* m_lens = nullptr;
    std::vector<UIPModel> m_particles;
};

}  // namespace pimo
