#pragma once
// What the hero's lane trigger reports to the hero controller.
#include "track/ControlScheme.hpp"

namespace pimo {

class IChunkObject;

class ICharacterCollision {
public:
    virtual ~ICharacterCollision() = default;
    // The lane trigger reached the entry point of `chunk`.
    virtual void EnterChunk(IChunkObject* chunk) = 0;
    virtual ControlScheme controlScheme() const = 0;
    virtual void SetControlScheme(ControlScheme scheme) = 0;
};

}  // namespace pimo
