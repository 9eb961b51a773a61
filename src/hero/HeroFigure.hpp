#pragma once
// The hero drawn as a small figure of primitives: legs and shoes, a round
// body with a belly patch and a scarf, arms, and a big head with ears,
// eyes and cheeks, in the colours of a costume. It stands with its feet at
// its parent's origin and faces the parent's +z.
//
//   HeroFigure::Parts figure = HeroFigure::Build(body);          // default costume
//   HeroFigure::ApplyCostume(figure, HeroFigure::Costume{...});  // another one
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
    };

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
    // Recolours a built figure.
    static void ApplyCostume(const Parts& parts, const Costume& costume);
};

}  // namespace pimo
