// Every item of the catalogues has its own icon, and the icon pack's picture
// names only items that have one.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/resources/Resources.hpp"
#include "platform/ui/InlineSprites.hpp"
#include "platform/ui/SpritePack.hpp"
#include "shell/ItemIcons.hpp"

namespace pimo {
namespace {

// EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand in a
// function that returns one. Text that is not valid JSON makes parse throw, which fails the test.
nlohmann::json Catalogue(const char* path) {
    const std::optional<std::string> text = platform::Resources::LoadText(path);
    EXPECT_TRUE(text) << path;
    return text ? nlohmann::json::parse(*text) : nlohmann::json::object();
}

// Turns the look of an icon into a text key, so that a std::set can find duplicates. Only the
// shape and the red, green and blue values count; whether the icon is known does not.
std::string Describe(const ItemIcon& icon) {
    return std::to_string(static_cast<int>(icon.shape)) + "/" + std::to_string(icon.color.r) + "," +
           std::to_string(icon.color.g) + "," + std::to_string(icon.color.b);
}

}  // namespace

TEST(ItemIcons, EveryItemOfTheCataloguesHasAKnownIconByPictureAndById) {
    const nlohmann::json parts = Catalogue("PartsData"), costumeParts = Catalogue("CostumePartsData"),
                         eventParts = Catalogue("EventPartsData"), items = Catalogue("ItemsData"),
                         costumeRows = Catalogue("CharacterPrice"), boardRewards = Catalogue("LeaderboardReward");
    // Filled from the parts rows alone and read again at the end of the test, where the friends'
    // items are compared by picture name.
    std::map<std::string, ItemIcon> seen;  // picture name -> icon
    for (const auto& row : parts["PartsData"]) {
        const std::string picture = row["image"];
        const ItemIcon icon = ItemIcons::Of(picture);
        EXPECT_TRUE(icon.known) << picture;
        // The id and the picture are two separate ways to an icon, and both must lead to the same
        // one. Otherwise an item would change its look depending on which of them a screen uses.
        EXPECT_EQ(ItemIcons::OfItem(row["item_id"]), icon) << "item " << row["item_id"] << " and its picture " << picture;
        seen[picture] = icon;
    }
    // The costume and event rows spell their fields "Image" and "ID", where the parts rows have
    // "image" and "item_id". JSON keys are case-sensitive, so the loops cannot share one set of
    // names.
    for (const auto& row : costumeParts["CostumePartsData"]) {
        EXPECT_TRUE(ItemIcons::Of(std::string(row["Image"])).known) << row["Image"];
        EXPECT_TRUE(ItemIcons::OfItem(row["ID"]).known) << row["ID"];
    }
    for (const auto& row : eventParts["EventPartsData"]) {
        EXPECT_TRUE(ItemIcons::Of(std::string(row["Image"])).known) << row["Image"];
        EXPECT_TRUE(ItemIcons::OfItem(row["ID"]).known) << row["ID"];
    }
    for (const auto& row : items["ItemsData"]) EXPECT_TRUE(ItemIcons::OfItem(row["ID"]).known) << row["ID"];
    std::set<std::string> costumes;
    for (const auto& row : costumeRows["CharacterPrice"]) {
        const ItemIcon icon = ItemIcons::OfItem(row["item_id"]);
        EXPECT_TRUE(icon.known) << row["item_id"];
        // insert reports false in second when the set already holds an equal key, so this fails
        // for the later of two costumes with the same shape and colour.
        EXPECT_TRUE(costumes.insert(Describe(icon)).second) << "costume " << row["item_id"] << " looks like another";
    }
    for (const auto& row : boardRewards["leaderboardRewardList"])
        EXPECT_TRUE(ItemIcons::OfReward(std::string(row["item_reward_id"])).known) << row["item_reward_id"];
    for (const char* code : {"c", "d", "t"}) EXPECT_TRUE(ItemIcons::OfCurrency(code).known) << code;
    EXPECT_FALSE(ItemIcons::Of("parts_nobody").known);
    // A reward id has to be a number as a whole. A parser that stopped at the first letter would
    // read 12 from "12ab" and might find an item.
    EXPECT_FALSE(ItemIcons::OfReward("12ab").known);
    EXPECT_EQ(ItemIcons::OfReward("premium"), ItemIcons::OfCurrency("d"));
    EXPECT_EQ(ItemIcons::OfReward("premium2"), ItemIcons::OfCurrency("t")) << "the boards' second premium is gacha coins";
    // A reward id may also be an item id written as text: "3002" gives the same icon as the
    // picture parts_nessa.
    EXPECT_EQ(ItemIcons::OfReward("3002"), ItemIcons::Of("parts_nessa"));

    // No two of one friend's items alike, nor two friends' parts.
    std::set<std::string> friendParts;
    for (const char* friendName : {"pimo", "nessa", "brumo", "zeph", "tansy", "lulo"}) {
        SCOPED_TRACE(friendName);
        // operator[] adds a default icon for a name that the catalogue lacks. If both of a
        // friend's items were absent, the two defaults would look alike and the next check would
        // fail.
        const ItemIcon part = seen["parts_" + std::string(friendName)];
        const ItemIcon power = seen["powerup_" + std::string(friendName)];
        EXPECT_NE(Describe(part), Describe(power));
        EXPECT_TRUE(friendParts.insert(Describe(part)).second) << "two friends' parts look alike";
        // Since the colours must be equal, the difference required above can only come from the
        // shape.
        EXPECT_EQ(part.color, power.color) << "a friend's items share its colour";
    }
}

TEST(ItemIcons, EverySpriteOfTheIconPackIsAnItemIcon) {
    const platform::SpritePack pack = platform::SpritePack::Load("Images/Packed/ui_icons");
    // An empty pack has to stop the test here, because the loop below would otherwise pass without
    // checking a single sprite.
    ASSERT_FALSE(pack.empty());
    std::set<std::string> names;
    for (const auto& sprite : pack.sprites()) {
        EXPECT_TRUE(ItemIcons::Of(sprite->name).known) << sprite->name;
        EXPECT_TRUE(names.insert(sprite->name).second) << sprite->name << " twice";
    }
    const nlohmann::json parts = Catalogue("PartsData");
    // The reverse direction: the loop above shows that each sprite is an item icon, this one that
    // each picture of the parts catalogue is in the pack. The other catalogues are not compared
    // with the pack.
    for (const auto& row : parts["PartsData"])
        EXPECT_TRUE(names.contains(std::string(row["image"]))) << row["image"] << " has no picture in the pack";
}

TEST(ItemIcons, EveryRewardKindHasItsIconAndAFriendsPartsAreThatFriends) {
    // The values are written out because they have gaps, from 5 to 10 and from 13 to 90. A new
    // reward kind is covered only once its number is added here.
    for (int n : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 90, 91, 92, 93, 94}) {
        const RewardType type = static_cast<RewardType>(n);
        EXPECT_TRUE(ItemIcons::OfRewardType(type).known) << RewardTypeName(type);
    }
    EXPECT_EQ(ItemIcons::OfRewardType(RewardType::UpgradePartsTansy), ItemIcons::Of("parts_tansy"));
    EXPECT_EQ(ItemIcons::OfRewardType(RewardType::UpgradePartsLulo), ItemIcons::Of("parts_lulo"));
    EXPECT_EQ(ItemIcons::OfRewardType(RewardType::GachaCoins), ItemIcons::OfCurrency("t"));
    // Compares the shapes alone, so a different colour would not be enough to pass.
    EXPECT_NE(ItemIcons::OfRewardType(RewardType::UpgradePartsPimo).shape, ItemIcons::OfRewardType(RewardType::Tier1Box).shape)
        << "a friend's parts are no box";
}

TEST(ItemIcons, EveryPartOfTheCataloguesDrawsAsItsIconInsideAText) {
    // Has to run before the lookups, which search the registered pictures. Each one found must
    // carry the shape and colour that ItemIcons::Of gives, so that an item looks the same inside a
    // text as it does elsewhere.
    ItemIcons::RegisterInlineSprites();
    const nlohmann::json parts = Catalogue("PartsData");
    for (const auto& row : parts["PartsData"]) {
        const std::string picture = row["image"];
        const platform::InlineSprites::Picture* drawn = platform::InlineSprites::Find(picture);
        ASSERT_TRUE(drawn) << picture << " has no picture in gift and reward lines";
        const ItemIcon icon = ItemIcons::Of(picture);
        EXPECT_EQ(drawn->shape, icon.shape) << picture;
        EXPECT_EQ(drawn->color, icon.color) << picture;
    }
    // The same registration also covers costumes, checked here through one name.
    const platform::InlineSprites::Picture* costume = platform::InlineSprites::Find("costume_5003");
    ASSERT_TRUE(costume);
    EXPECT_EQ(costume->shape, platform::ImageShape::Shirt);
}

}  // namespace pimo
