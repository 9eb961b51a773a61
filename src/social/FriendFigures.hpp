#pragma once
// The five friends as figures of primitives, in the hero's style: each its
// own colour and shape, standing with its feet at the parent's origin and
// facing the parent's +z. Every figure is the child "Figure" with the parts
// "Body", "Belly", "Head" (with its eyes and the friend's own pieces),
// "LeftArm", "RightArm", "LeftLeg", "RightLeg" and the friend's extras:
//   Nessa  pink cat: "LeftEar"/"RightEar" points, "Tail", "Bow"
//   Brumo  brown bear: round ears, "Muzzle", big "Body"
//   Zeph   sky-blue bird: "LeftWing"/"RightWing", "Beak", "Crest"
//   Tansy  green rabbit: long ears, "Flower", "Tail" puff
//   Lulo   purple fox: pointed ears, "Tail" with a white "TailTip", "Mask"
//
//   FriendFigures::Build(model, FriendFigures::Friend::Brumo);
#include <optional>
#include <string_view>

#include "platform/math/Color.hpp"

namespace pimo {

namespace platform {
class GameObject;
}

class FriendFigures {
public:
    enum class Friend { Nessa, Brumo, Zeph, Tansy, Lulo };

    // The friend named as the friendship catalogue names it ("Nessa", ...); none for another name.
    static std::optional<Friend> Named(std::string_view name);
    static platform::Color ColourOf(Friend who);
    // Builds the friend as the child "Figure" of `parent`.
    static platform::GameObject& Build(platform::GameObject& parent, Friend who);
};

}  // namespace pimo
