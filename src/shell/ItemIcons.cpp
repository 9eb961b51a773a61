/*
 * Turns picture names, item ids, currency codes and rewards into a shape, a colour and a flag that
 * is false only for the fallback gear. Most lookups first map their input to a picture name and
 * let Of search the table for it. Costumes go another way, since their shirt takes its colour from
 * HeroCostumes. The rest puts an icon on an image or registers the same faces as inline sprites.
 */
#include "shell/ItemIcons.hpp"

#include <array>
#include <string>
#include <utility>

#include "core/HeroCostumes.hpp"
#include "platform/ui/InlineSprites.hpp"
#include "platform/ui/SpritePack.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Color;
using platform::ImageShape;

namespace {

// The name is only a view, so it must point at text that outlives the table, as the literals below
// do.
struct Named {
    std::string_view picture;
    ImageShape shape;
    Color color;
};

// Searched from the top without regard to case, so the first match wins and names must differ by
// more than case. Several names may share one face, as "coin" and "ui_icon_coin_shop_2k" do.
constexpr std::array<Named, 22> kNamed{{
    {"parts_pimo", ImageShape::Puzzle, ItemIcons::kPimo},
    {"parts_nessa", ImageShape::Puzzle, ItemIcons::kNessa},
    {"parts_brumo", ImageShape::Puzzle, ItemIcons::kBrumo},
    {"parts_zeph", ImageShape::Puzzle, ItemIcons::kZeph},
    {"parts_tansy", ImageShape::Puzzle, ItemIcons::kTansy},
    {"parts_lulo", ImageShape::Puzzle, ItemIcons::kLulo},
    {"parts_coin_jar", ImageShape::Jar, Theme::kCoin},
    {"powerup_pimo", ImageShape::Potion, ItemIcons::kPimo},
    {"powerup_nessa", ImageShape::Potion, ItemIcons::kNessa},
    {"powerup_brumo", ImageShape::Potion, ItemIcons::kBrumo},
    {"powerup_zeph", ImageShape::Potion, ItemIcons::kZeph},
    {"powerup_tansy", ImageShape::Potion, ItemIcons::kTansy},
    {"powerup_lulo", ImageShape::Potion, ItemIcons::kLulo},
    {"costume_parts_thread", ImageShape::Spool, Color::FromBytes(236, 80, 110)},
    {"event_parts_snowflake", ImageShape::Snowflake, Color::FromBytes(120, 196, 255)},
    {"coin", ImageShape::Coin, Theme::kCoin},
    {"diamond", ImageShape::Diamond, Theme::kDiamond},
    {"gacha_coin", ImageShape::GachaCoin, Theme::kGachaCoin},
    {"ui_icon_shop_diamonds_120", ImageShape::Diamond, Theme::kDiamond},
    {"ui_icon_coin_gacha", ImageShape::GachaCoin, Theme::kGachaCoin},
    {"ui_icon_coin_shop_2k", ImageShape::Coin, Theme::kCoin},
    {"gift", ImageShape::Bag, Theme::kBag},
}};

// Item ids to picture names, as the catalogue "PartsData" gives them.
constexpr std::array<std::pair<int, std::string_view>, 16> kIds{{
    {0, "gacha_coin"},
    {3001, "parts_pimo"},
    {3002, "parts_nessa"},
    {3003, "parts_brumo"},
    {3004, "parts_zeph"},
    {3005, "parts_lulo"},
    {3006, "parts_tansy"},
    {3007, "parts_coin_jar"},
    {3008, "powerup_pimo"},
    {3009, "powerup_lulo"},
    {3010, "powerup_tansy"},
    {3011, "powerup_zeph"},
    {3012, "powerup_brumo"},
    {3013, "powerup_nessa"},
    {6001, "costume_parts_thread"},
    {7001, "event_parts_snowflake"},
}};

}  // namespace

// Tries the table, then the form "costume_" plus four characters, and falls back to the gear.
ItemIcon ItemIcons::Of(std::string_view picture) {
    for (const Named& named : kNamed)
        if (platform::SpritePack::EqualsIgnoreCase(named.picture, picture)) return {named.shape, named.color, true};
    constexpr std::string_view kCostume = "costume_";
    // The length, 8 + 4 = 12, is tested first, which keeps both substr calls inside the text.
    if (picture.size() == kCostume.size() + 4 && platform::SpritePack::EqualsIgnoreCase(picture.substr(0, 8), kCostume)) {
        int id = 0;
        // A character that is no digit makes the id negative, and later digits keep it so: "12x4"
        // gives 1, 12, -1000000, -9999996. Four characters reach -1000000000 at the lowest, which
        // fits a 32-bit int.
        for (char c : picture.substr(8)) id = c >= '0' && c <= '9' ? id * 10 + (c - '0') : -1000000;
        if (HeroCostumes::Known(id)) return {ImageShape::Shirt, HeroCostumes::Of(id).body, true};
    }
    return {ImageShape::Gear, Theme::kGear, false};
}

// Costumes are asked first, so an id that HeroCostumes knows wins over the same id in kIds.
// Otherwise 3005 becomes "parts_lulo", which Of turns into a puzzle piece in Lulo's colour. Each
// picture in kIds needs an entry in kNamed, or its item shows the gear.
ItemIcon ItemIcons::OfItem(int itemId) {
    if (HeroCostumes::Known(itemId)) return {ImageShape::Shirt, HeroCostumes::Of(itemId).body, true};
    for (const auto& [id, picture] : kIds)
        if (id == itemId) return Of(picture);
    return {ImageShape::Gear, Theme::kGear, false};
}

// Codes are compared exactly, unlike picture names: "c" is the coin, while "C" gets the gear.
ItemIcon ItemIcons::OfCurrency(std::string_view code) {
    if (code == "c") return Of("coin");
    if (code == "d") return Of("diamond");
    if (code == "t") return Of("gacha_coin");
    return {ImageShape::Gear, Theme::kGear, false};
}

// A reward is either one of the fixed words or an item id in digits; "3001" is read as 3, 30, 300,
// 3001 and passed to OfItem.
ItemIcon ItemIcons::OfReward(std::string_view reward) {
    if (reward == "coin") return Of("coin");
    if (reward == "premium" || reward == "diamond") return Of("diamond");
    if (reward == "premium2" || reward == "gacha" || reward == "gacha_coin") return Of("gacha_coin");
    int id = 0;
    // An empty text would otherwise read as id 0, the gacha coin. Six digits at most keep the id
    // at 999999 or below, so it cannot overflow.
    if (reward.empty() || reward.size() > 6) return {ImageShape::Gear, Theme::kGear, false};
    for (char c : reward) {
        if (c < '0' || c > '9') return {ImageShape::Gear, Theme::kGear, false};
        id = id * 10 + (c - '0');
    }
    return OfItem(id);
}

ItemIcon ItemIcons::OfRewardType(RewardType type) {
    // By the kinds' numbers 0 to 5.
    static constexpr std::string_view kFriendParts[] = {"parts_pimo", "parts_nessa", "parts_brumo",
                                                        "parts_zeph", "parts_tansy", "parts_lulo"};
    switch (type) {
        case RewardType::Coins: return Of("coin");
        case RewardType::Diamonds: return Of("diamond");
        case RewardType::GachaCoins: return Of("gacha_coin");
        // Parts of no particular friend take the theme's puzzle colour instead of a friend's.
        case RewardType::UpgradeParts: return {ImageShape::Puzzle, Theme::IconColor(ImageShape::Puzzle), true};
        case RewardType::Tier1Box:
        case RewardType::Tier2Box:
        case RewardType::Tier3Box:
        case RewardType::Tier4Box:
        case RewardType::Tier5Box: return {ImageShape::Bag, Theme::kBag, true};
        case RewardType::UpgradePartsPimo:
        case RewardType::UpgradePartsNessa:
        case RewardType::UpgradePartsBrumo:
        case RewardType::UpgradePartsZeph:
        case RewardType::UpgradePartsTansy:
        // The enum's number is the index, so these six kinds must keep the numbers 0 to 5 in the
        // array's order. That order puts Tansy before Lulo, unlike the ids in kIds.
        case RewardType::UpgradePartsLulo: return Of(kFriendParts[static_cast<int>(type)]);
    }
    // Reached by a value that has no case above.
    return {ImageShape::Gear, Theme::kGear, false};
}

platform::Image& ItemIcons::Add(platform::GameObject& parent, std::string name, const ItemIcon& icon,
                                const platform::Vector2& at, float size) {
    platform::Image& image = Theme::AddIcon(parent, std::move(name), icon.shape, at, size);
    image.SetColor(icon.color);
    return image;
}

// Sets both shape and colour, so a reused image keeps neither from its previous icon.
void ItemIcons::Apply(platform::Image& image, const ItemIcon& icon) {
    image.SetShape(icon.shape);
    image.SetColor(icon.color);
}

void ItemIcons::RegisterInlineSprites() {
    for (const Named& named : kNamed) platform::InlineSprites::Set(named.picture, {named.shape, named.color});
    // Stops at the first unknown id, so costume ids must follow kFirst without a gap; one after a
    // gap would get no inline sprite.
    for (int id = HeroCostumes::kFirst; HeroCostumes::Known(id); ++id)
        platform::InlineSprites::Set("costume_" + std::to_string(id), {ImageShape::Shirt, HeroCostumes::Of(id).body});
}

}  // namespace pimo
