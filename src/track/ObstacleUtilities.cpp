/*
 * Turns an obstacle kind into lists of local offsets for coins and explosions. LayoutOf holds the
 * one table of lanes, steps and heights, and both public methods expand it with the same lane and
 * step loops, so an explosion point lies midway between the two coins of its ground-level pair.
 * Change a kind in the table and both lists follow.
 */
#include "track/ObstacleUtilities.hpp"

namespace pimo {

using platform::Vector3;

namespace {

// The places of a kind's coin pairs and whether the pairs come again one unit up.
struct Layout {
    int laneCount = 0;
    float lanes[2] = {0.0f, 0.0f};  // x of each lane, in order
    int steps = 0;                  // forward steps 0, 2, 4, ... per lane
    bool twoHeights = false;
    float firstStep = 0.0f;
};

// Fields are given in the order lane count, lanes, steps, two heights, first step. C1 reads as
// lanes 0 and -3 with steps at z 0 and 2 on two heights; A5 has a single place, at z 2.
Layout LayoutOf(ObstacleType type) {
    constexpr float L = ObstacleUtilities::LaneOffset;
    switch (type) {
        case ObstacleType::A1:
        case ObstacleType::A4: return {1, {0.0f}, 1, false};
        case ObstacleType::A2:
        case ObstacleType::A3: return {1, {0.0f}, 1, true};
        case ObstacleType::A5: return {1, {0.0f}, 1, false, 2.0f};
        case ObstacleType::B1:
        case ObstacleType::D1:
        case ObstacleType::D3:
        case ObstacleType::E3: return {1, {0.0f}, 2, false};
        case ObstacleType::B2: return {1, {0.0f}, 6, false};
        case ObstacleType::B3: return {1, {0.0f}, 4, true};
        case ObstacleType::B4:
        case ObstacleType::B4S:
        case ObstacleType::B5:
        case ObstacleType::E4: return {1, {0.0f}, 6, true};
        case ObstacleType::C1:
        case ObstacleType::E2: return {2, {0.0f, -L}, 2, true};
        case ObstacleType::C2: return {2, {L, -L}, 2, true};
        case ObstacleType::C3:
        case ObstacleType::D2: return {1, {0.0f}, 2, true};
        case ObstacleType::E1: return {2, {0.0f, -L}, 2, false};
        case ObstacleType::C4:
        case ObstacleType::C5: break;
    }
    // An empty layout has zero lanes and steps, so C4, C5 and unknown values yield empty lists.
    return {};
}

}  // namespace

std::vector<Vector3> ObstacleUtilities::GetCoinPositions(ObstacleType type) {
    const Layout layout = LayoutOf(type);
    std::vector<Vector3> out;
    // Two coins per place, four with two heights: C1 has 2 lanes x 2 steps x 4 = 16 coins.
    out.reserve(static_cast<std::size_t>(layout.laneCount * layout.steps * (layout.twoHeights ? 4 : 2)));
    // Height is the outer loop, so the whole ground level comes before the level at y 1. Within a
    // level the lanes follow the table's order, and the steps run forward.
    for (int height = 0; height < (layout.twoHeights ? 2 : 1); ++height)
        for (int l = 0; l < layout.laneCount; ++l)
            for (int step = 0; step < layout.steps; ++step) {
                const float z = layout.firstStep + 2.0f * static_cast<float>(step);
                out.emplace_back(layout.lanes[l] + HalfPair, static_cast<float>(height), z);
                out.emplace_back(layout.lanes[l] - HalfPair, static_cast<float>(height), z);
            }
    return out;
}

std::vector<Vector3> ObstacleUtilities::GetExplosionPositions(ObstacleType type) {
    const Layout layout = LayoutOf(type);
    std::vector<Vector3> out;
    out.reserve(static_cast<std::size_t>(layout.laneCount * layout.steps));
    for (int l = 0; l < layout.laneCount; ++l)
        for (int step = 0; step < layout.steps; ++step)
            out.emplace_back(layout.lanes[l], 0.0f, layout.firstStep + 2.0f * static_cast<float>(step));
    return out;
}

}  // namespace pimo
