#pragma once
// The power-up table: the costs and durations of each power-up by level,
// read from the built-in resource "Data/PowerUp". Created empty; lookups
// come with the hero issue.
#include "platform/engine/Routine.hpp"

namespace pimo {

class PowerUpData {
public:
    static constexpr const char* kResourcePath = "Data/PowerUp";

    // Reads the table once (a second call does nothing); finishes in its first step.
    platform::Routine LoadData();
    bool loaded() const { return m_loaded; }

private:
    bool m_loaded = false;
};

}  // namespace pimo
