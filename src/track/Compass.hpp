#pragma once
// Facing of a chunk, the way the road leaves it, and the difficulty tags of
// chunk definitions.
namespace pimo {

enum class Compass { North = 0, East = 1, South = 2, West = 3 };

// Which way the road leaves a chunk; LeftRight is a junction.
enum class Direction { Forward = 0, Left = 1, Right = 2, LeftRight = 3 };

enum class ChunkTag {
    Unaccounted = 0,
    Start = 1,
    VeryEasy = 2,
    Easy = 3,
    Medium = 4,
    Hard = 5,
    VeryHard = 6,
    KillSwitch = 99,
};

// Turns by `steps` quarter turns (left -1, right +1), wrapping West <-> North.
constexpr Compass Turn(Compass compass, int steps) {
    return static_cast<Compass>(((static_cast<int>(compass) + steps) % 4 + 4) % 4);
}

// Yaw of a compass direction in degrees about the vertical axis.
constexpr float CompassYaw(Compass compass) {
    switch (compass) {
        case Compass::East: return 90.0f;
        case Compass::South: return 180.0f;
        case Compass::West: return 270.0f;
        default: return 0.0f;
    }
}

}  // namespace pimo
