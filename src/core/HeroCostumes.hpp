#pragma once
// The hero's costumes of the catalogue "CharacterPrice" (5001 to 5009): the
// colours of each figure part and the costume piece its name calls for.
// The hero's figure wears them (`HeroFigure`), the costume screen tints its
// icons with them.
//
//   const HeroCostume& knight = HeroCostumes::Of(5004);  // steel, with a helmet
#include <array>

#include "core/WorldPalette.hpp"
#include "platform/math/Color.hpp"

namespace pimo {

// The shape a costume adds to the figure.
enum class CostumeLook { Plain, RangerHat, SpaceHelmet, KnightHelmet, PirateHat, ChefHat, NinjaMask, BearEars, StarCape };

struct HeroCostume {
    using Color = platform::Color;
    int id = 5001;
    Color body = WorldPalette::kHeroBody;  // body, head and ears
    Color belly = WorldPalette::kHeroBelly;
    Color limbs = WorldPalette::kHeroLimbs;
    Color shoes = WorldPalette::kHeroShoes;
    Color scarf = WorldPalette::kHeroScarf;
    Color accent = WorldPalette::kHeroScarf;     // the costume piece's main colour
    Color trim = WorldPalette::kHeroEyeWhite;    // its second colour
    CostumeLook look = CostumeLook::Plain;
};

struct HeroCostumes {
    using Color = platform::Color;
    static constexpr int kFirst = 5001;
    static constexpr int kCount = 9;

    static constexpr std::array<HeroCostume, kCount> kAll = {{
        {5001},  // Classic Pimo
        {5002, Color::FromBytes(96, 168, 84), Color::FromBytes(226, 236, 180), Color::FromBytes(120, 92, 60),
         Color::FromBytes(92, 64, 40), Color::FromBytes(232, 184, 64), Color::FromBytes(170, 126, 72),
         Color::FromBytes(96, 64, 36), CostumeLook::RangerHat},  // Forest Ranger
        {5003, Color::FromBytes(88, 140, 230), Color::FromBytes(236, 240, 248), Color::FromBytes(236, 240, 248),
         Color::FromBytes(244, 120, 40), Color::FromBytes(244, 120, 40), Color::FromBytes(200, 232, 255),
         Color::FromBytes(244, 120, 40), CostumeLook::SpaceHelmet},  // Space Cadet
        {5004, Color::FromBytes(158, 168, 188), Color::FromBytes(214, 220, 232), Color::FromBytes(110, 118, 136),
         Color::FromBytes(72, 78, 96), Color::FromBytes(40, 80, 180), Color::FromBytes(190, 198, 214),
         Color::FromBytes(220, 40, 52), CostumeLook::KnightHelmet},  // Brave Knight
        {5005, Color::FromBytes(214, 64, 60), Color::FromBytes(250, 246, 236), Color::FromBytes(250, 246, 236),
         Color::FromBytes(52, 40, 36), Color::FromBytes(36, 36, 44), Color::FromBytes(36, 36, 44),
         Color::FromBytes(250, 246, 236), CostumeLook::PirateHat},  // Sea Pirate
        {5006, Color::FromBytes(255, 214, 170), Color::FromBytes(255, 255, 255), Color::FromBytes(255, 255, 255),
         Color::FromBytes(60, 60, 70), Color::FromBytes(230, 70, 70), Color::FromBytes(255, 255, 255),
         Color::FromBytes(230, 70, 70), CostumeLook::ChefHat},  // Little Chef
        {5007, Color::FromBytes(52, 50, 74), Color::FromBytes(90, 86, 120), Color::FromBytes(34, 32, 48),
         Color::FromBytes(22, 22, 30), Color::FromBytes(200, 40, 60), Color::FromBytes(200, 40, 60),
         Color::FromBytes(22, 22, 30), CostumeLook::NinjaMask},  // Shadow Ninja
        {5008, Color::FromBytes(246, 250, 255), Color::FromBytes(206, 232, 252), Color::FromBytes(226, 238, 250),
         Color::FromBytes(120, 170, 230), Color::FromBytes(80, 170, 240), Color::FromBytes(246, 250, 255),
         Color::FromBytes(255, 170, 190), CostumeLook::BearEars},  // Snow Buddy
        {5009, Color::FromBytes(70, 64, 156), Color::FromBytes(255, 226, 120), Color::FromBytes(54, 48, 128),
         Color::FromBytes(255, 200, 60), Color::FromBytes(255, 200, 60), Color::FromBytes(120, 40, 160),
         Color::FromBytes(255, 214, 72), CostumeLook::StarCape},  // Star Voyager
    }};

    // The costume `id`; the classic one for an id outside the catalogue.
    static constexpr const HeroCostume& Of(int id) {
        return id >= kFirst && id < kFirst + kCount ? kAll[static_cast<std::size_t>(id - kFirst)] : kAll[0];
    }
    static constexpr bool Known(int id) { return id >= kFirst && id < kFirst + kCount; }
};

}  // namespace pimo
