#pragma once
// The colours of the 3D world in one place: sky and fog, ground and lanes,
// the hero's house, nature, pickups, obstacles and props. A few warm,
// saturated colours on a light sky; every shape keeps its own colour, and
// the sun and fog give the depth.
//
//   Shape(door, PrimitiveShape::Box, {1.4f, 2.2f, 0.2f}, WorldPalette::kDoor);
#include "platform/math/Color.hpp"

namespace pimo {

struct WorldPalette {
    using Color = platform::Color;

    // --- sky, light and fog ---
    static constexpr Color kSkyTop = Color::FromBytes(72, 152, 236);
    static constexpr Color kHorizon = Color::FromBytes(206, 232, 252);  // the fog colour
    static constexpr float kFogDensity = 0.012f;                       // per world unit

    // --- ground and track ---
    static constexpr Color kGrass = Color::FromBytes(118, 196, 96);
    static constexpr Color kGrassDark = Color::FromBytes(92, 170, 82);
    static constexpr Color kPath = Color::FromBytes(238, 218, 176);  // the garden path
    static constexpr Color kRoad = Color::FromBytes(96, 104, 124);   // the track's lanes
    static constexpr Color kLaneLine = Color::FromBytes(250, 248, 236);
    static constexpr Color kCurb = Color::FromBytes(236, 232, 240);

    // --- the hero's house ---
    static constexpr Color kWall = Color::FromBytes(255, 238, 210);
    static constexpr Color kWallTrim = Color::FromBytes(232, 196, 156);
    static constexpr Color kRoof = Color::FromBytes(228, 94, 78);
    static constexpr Color kRoofDark = Color::FromBytes(184, 66, 60);
    static constexpr Color kDoor = Color::FromBytes(152, 98, 62);
    static constexpr Color kWindow = Color::FromBytes(156, 214, 252);
    static constexpr Color kFrame = Color::FromBytes(255, 255, 255);
    static constexpr Color kChimney = Color::FromBytes(176, 112, 96);
    static constexpr Color kFence = Color::FromBytes(255, 250, 240);

    // --- nature ---
    static constexpr Color kTrunk = Color::FromBytes(142, 98, 62);
    static constexpr Color kLeaves = Color::FromBytes(76, 174, 92);
    static constexpr Color kLeavesLight = Color::FromBytes(128, 206, 108);
    static constexpr Color kFlowerPink = Color::FromBytes(255, 132, 176);
    static constexpr Color kFlowerYellow = Color::FromBytes(255, 220, 70);
    static constexpr Color kRock = Color::FromBytes(164, 170, 182);

    // --- pickups ---
    static constexpr Color kCoin = Color::FromBytes(255, 200, 40);  // flat gold discs
    static constexpr Color kGachaCoin = Color::FromBytes(178, 112, 255);
    static constexpr Color kPowerUp = Color::FromBytes(86, 206, 255);
    static constexpr Color kItem = Color::FromBytes(255, 120, 170);

    // --- obstacles and props ---
    static constexpr Color kBarrier = Color::FromBytes(238, 76, 68);  // jump over
    static constexpr Color kBarrierStripe = Color::FromBytes(255, 255, 255);
    static constexpr Color kCrate = Color::FromBytes(200, 142, 84);  // slide under or break
    static constexpr Color kCone = Color::FromBytes(255, 140, 36);
    static constexpr Color kVehicle = Color::FromBytes(72, 118, 214);  // blocks a whole lane
    static constexpr Color kVehicleWindow = Color::FromBytes(196, 228, 255);
    static constexpr Color kBin = Color::FromBytes(88, 160, 112);
    static constexpr Color kSign = Color::FromBytes(255, 208, 58);
    static constexpr Color kMetal = Color::FromBytes(150, 160, 178);
    static constexpr Color kBoss = Color::FromBytes(128, 84, 196);

    // --- the hero (default costume) ---
    static constexpr Color kHeroBody = Color::FromBytes(255, 148, 54);
    static constexpr Color kHeroBelly = Color::FromBytes(255, 232, 196);
    static constexpr Color kHeroLimbs = Color::FromBytes(236, 120, 40);
    static constexpr Color kHeroShoes = Color::FromBytes(60, 98, 200);
    static constexpr Color kHeroEyeWhite = Color::FromBytes(255, 255, 255);
    static constexpr Color kHeroPupil = Color::FromBytes(34, 40, 60);
    static constexpr Color kHeroCheek = Color::FromBytes(255, 130, 140);
    static constexpr Color kHeroScarf = Color::FromBytes(236, 60, 80);
};

}  // namespace pimo
