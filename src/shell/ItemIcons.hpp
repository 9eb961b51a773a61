#pragma once
// The icon of every item the game gives or sells: a shape of the engine's
// shape painter in a colour, by the item's picture name in the catalogues
// ("parts_nessa", "powerup_zeph", "costume_5003", "coin", ...) or by its item
// id. A friend's parts are a jigsaw piece and its power-up a flask, both in
// the friend's own colour; costumes are shirts in their body colour. Screens
// draw the shape itself (`Add`, `Apply`); the sprite pack "Images/Packed/ui_icons"
// shows the same icons as pictures, which the build paints with `pimo-icons`.
//
//   ItemIcons::Add(slot, "ItemImage", "parts_brumo", Vector2(0, 20), 128);
#include <string>
#include <string_view>

#include "core/RewardType.hpp"
#include "platform/math/Color.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/ui/Image.hpp"

namespace pimo {

namespace platform {
class GameObject;
}

struct ItemIcon {
    platform::ImageShape shape = platform::ImageShape::Gear;
    platform::Color color;
    bool known = false;  // false: a stand-in for a name no catalogue gives
    friend bool operator==(const ItemIcon&, const ItemIcon&) = default;
};

class ItemIcons {
public:
    // The six friends' colours.
    static constexpr platform::Color kPimo = platform::Color::FromBytes(255, 148, 54);
    static constexpr platform::Color kNessa = platform::Color::FromBytes(238, 98, 170);
    static constexpr platform::Color kBrumo = platform::Color::FromBytes(160, 104, 64);
    static constexpr platform::Color kZeph = platform::Color::FromBytes(72, 176, 240);
    static constexpr platform::Color kTansy = platform::Color::FromBytes(92, 190, 96);
    static constexpr platform::Color kLulo = platform::Color::FromBytes(150, 110, 230);

    // The icon of a catalogue picture name (case ignored).
    static ItemIcon Of(std::string_view picture);
    // The icon of an item id: parts and power-ups (3001-3013), costumes (5001-5009), costume parts (6001),
    // event parts (7001); 0 is the gacha coin.
    static ItemIcon OfItem(int itemId);
    // The icon of a currency code: "c" coin, "d" diamond, "t" gacha coin.
    static ItemIcon OfCurrency(std::string_view code);
    // The icon of a reward id as the reward tables give it: an item id in digits, "coin", "premium"
    // (diamonds) or "premium2" (gacha coins).
    static ItemIcon OfReward(std::string_view reward);
    // The icon of a daily task's or the mailbox's reward kind: a currency, a friend's parts (a plain
    // jigsaw piece for parts of no friend yet), or a box.
    static ItemIcon OfRewardType(RewardType type);

    // An icon image named `name` under `parent`, centred at `at`, `size` square.
    static platform::Image& Add(platform::GameObject& parent, std::string name, const ItemIcon& icon,
                                const platform::Vector2& at, float size);
    static void Apply(platform::Image& image, const ItemIcon& icon);
    // Makes every picture name an inline sprite of rich text, so `<sprite name="parts_nessa">` in a
    // gift or reward line draws the item's icon.
    static void RegisterInlineSprites();
};

}  // namespace pimo
