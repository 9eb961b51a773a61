#pragma once
// The hero drawn as a small figure of primitives: legs and shoes, a round
// body with a belly patch and a scarf, arms, and a big head with ears,
// eyes and cheeks, in the colours of a costume. It stands with its feet at
// its parent's origin and faces the parent's +z. A costume of the catalogue
// recolours the parts and shows its own pieces (a hat, a helmet, a cape,
// ears), built for every costume as extra children of "Head", "Body" and
// "LeftArm" and shown only for the costume that wears them.
//
//   HeroFigure::Parts figure = HeroFigure::Build(body);  // default costume
//   HeroFigure::Wear(figure, 5004);                      // the knight, helmet and shield
#include <string_view>

#include "core/HeroCostumes.hpp"
#include "core/WorldPalette.hpp"
#include "platform/math/Color.hpp"

namespace pimo {

namespace platform {
class GameObject;
}

class HeroFigure {
public:
    // The figure's own height, world units.
    static constexpr float kHeight = 1.8f;

    struct Costume {
        platform::Color body = WorldPalette::kHeroBody;  // body, head and ears
        platform::Color belly = WorldPalette::kHeroBelly;
        platform::Color limbs = WorldPalette::kHeroLimbs;
        platform::Color shoes = WorldPalette::kHeroShoes;
        platform::Color scarf = WorldPalette::kHeroScarf;
        platform::Color accent = WorldPalette::kHeroScarf;  // the costume pieces' colours
        platform::Color trim = WorldPalette::kHeroEyeWhite;
        CostumeLook look = CostumeLook::Plain;
    };
    // The catalogue's costume `id` (the classic one for an unknown id).
    static Costume CostumeOf(int id);
    // The same costume in greys (a costume not owned yet).
    static Costume Greyed(const Costume& costume);
    // The name of the costume piece group a look shows ("RangerHat", "StarCape", ...); empty for the plain look.
    static std::string_view LookName(CostumeLook look);

    // The named pieces, for animation and costume changes (all children of `root`).
    struct Parts {
        platform::GameObject* root = nullptr;  // "Figure"
        platform::GameObject* head = nullptr;  // ears, eyes and cheeks are its children
        platform::GameObject* body = nullptr;
        platform::GameObject* belly = nullptr;
        platform::GameObject* scarf = nullptr;
        platform::GameObject* leftArm = nullptr;
        platform::GameObject* rightArm = nullptr;
        platform::GameObject* leftLeg = nullptr;
        platform::GameObject* rightLeg = nullptr;
        platform::GameObject* leftShoe = nullptr;
        platform::GameObject* rightShoe = nullptr;
    };

    // Builds the figure as the child "Figure" of `parent` (live objects and
    // templates alike); its renderers have no colliders.
    static Parts Build(platform::GameObject& parent, const Costume& costume);
    static Parts Build(platform::GameObject& parent);  // the default costume
    // The parts of a figure built before, found by name under its "Figure" object.
    static Parts Find(platform::GameObject& figure);
    // Recolours a built figure and shows the pieces of the costume's look only.
    static void ApplyCostume(const Parts& parts, const Costume& costume);
    static void Wear(const Parts& parts, int costumeId) { ApplyCostume(parts, CostumeOf(costumeId)); }
    // The group of costume pieces for `look` on a built figure, shown or not; nullptr for the plain look.
    static platform::GameObject* LookPieces(const Parts& parts, CostumeLook look);
    // Registers the figure's builder for the folders below the hero's (`IHeroFigures`).
    static void RegisterBuilder();
};

}  // namespace pimo
