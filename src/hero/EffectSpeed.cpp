/*
 * Counts frames to time a spin and a drift that work apart: _skipFrame spaces the rotation steps
 * and _resetPosition counts the moves until the jump back. Both step by fixed amounts per frame,
 * not by elapsed time.
 */
#include "hero/EffectSpeed.hpp"

#include "platform/engine/Time.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

using platform::Vector3;

void EffectSpeed::Awake() {
    if (initialPosition == Vector3(0.0f)) initialPosition = transform().localPosition();
}

void EffectSpeed::RemapReferences(const platform::CloneMap& map) { map.RemapInPlace(meshRenderer); }

void EffectSpeed::Update() {
    if (platform::Time::timeScale() == 0.0f) return;
    if (_skipFrame > 0) {
        --_skipFrame;
    } else {
        // With skipFrame 1 the mesh turns on every second frame.
        _skipFrame = skipFrame;
        if (rotate) transform().Rotate(platform::Axis::Forward, rotationSpeed, platform::Space::Self);
    }
    if (!moving) return;
    // With resetPosition 3 it moves on three frames and jumps back on the fourth; a hidden mesh
    // holds the count.
    if (_resetPosition >= resetPosition) {
        _resetPosition = 0;
        transform().SetLocalPosition(initialPosition);
    } else if (meshRenderer && meshRenderer->enabled()) {
        ++_resetPosition;
        transform().SetPosition(transform().position() + transform().forward() * moveSpeed);
    }
}

void EffectSpeed::Blinking() {
    if (meshRenderer) meshRenderer->SetEnabled(!meshRenderer->enabled());
}

}  // namespace pimo
