/*
 * Checks how a sprite pack is read from JSON and how its sprites are looked up. The fixture writes
 * one pack into a temporary folder and makes that folder the resource root, so Load finds it by a
 * path without the extension. Broken entries cost a warning and are left out, while an unreadable
 * pack comes back empty instead of failing. Sprites made from a whole texture follow a different
 * pivot default from those in a pack.
 */
#include <gtest/gtest.h>

#include "platform/resources/Resources.hpp"
#include "platform/storage/TempFolder.hpp"
#include "platform/ui/SpritePack.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
using pimo::test::LogCapture;
using pimo::test::TempFolder;

namespace {

class SpritePackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two names differ only in case, to tell the two lookups apart. Counting from 0, entry 3
        // has no name and entry 4 has a rect of two numbers, so four of the six are usable.
        temp.Write("assets/Images/Packed/ui_analytical+leaderboard.json", R"({
            "texture": "ui_analytical+leaderboard",
            "sprites": [
                {"name": "Icon_Flag_ID", "rect": [0, 0, 64, 48]},
                {"name": "icon_flag_id", "rect": [64, 0, 64, 48], "pivot": [0, 1]},
                {"name": "icon_flag_kr", "rect": [128, 0, 64, 48], "texture": "flags_2"},
                {"rect": [0, 0, 1, 1]},
                {"name": "bad_rect", "rect": [0, 0]},
                {"name": "medal_1", "rect": [0, 64, 128, 128]}
            ]})");
        Resources::SetRoot(temp / "assets");
    }
    // The root is set through static calls, so it is put back before the temporary folder goes
    // away with the fixture.
    void TearDown() override { Resources::ResetRoot(); }

    TempFolder temp;
};

}  // namespace

TEST_F(SpritePackTest, APackLoadsInOrderAndSkipsBrokenEntries) {
    LogCapture log;
    const SpritePack pack = SpritePack::Load("Images/Packed/ui_analytical+leaderboard");
    ASSERT_EQ(pack.size(), 4u);
    EXPECT_EQ(pack.sprites()[0]->name, "Icon_Flag_ID");
    // The skipped entries leave no gaps: medal_1 is entry 5 in the JSON but sprite 3 in the pack.
    // The warnings below count by position in the JSON.
    EXPECT_EQ(pack.sprites()[3]->name, "medal_1");
    EXPECT_EQ(pack.sprites()[1]->pivot, Vector2(0, 1));
    // A pack entry without a pivot is centred, and one without a texture takes the texture named
    // at the top of the pack.
    EXPECT_EQ(pack.sprites()[0]->pivot, Vector2(0.5f, 0.5f));
    EXPECT_EQ(pack.sprites()[0]->texture, "ui_analytical+leaderboard");
    EXPECT_EQ(pack.sprites()[2]->texture, "flags_2");
    EXPECT_EQ(pack.sprites()[3]->rect, (UiRect{0, 64, 128, 128}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "entry 3 skipped"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "entry 4 skipped"));
}

TEST_F(SpritePackTest, LookupsByExactNameOrIgnoringCaseTakeTheFirstMatch) {
    LogCapture log;  // the broken entries
    const SpritePack pack = SpritePack::Load("Images/Packed/ui_analytical+leaderboard");
    struct Case {
        const char* name;
        bool ignoreCase;
        const char* found;  // nullptr: none
        const char* why;
    };
    const Case cases[] = {
        {"icon_flag_id", false, "icon_flag_id", "exact: the second entry"},
        {"icon_flag_id", true, "Icon_Flag_ID", "ignoring case: the first entry wins"},
        {"ICON_FLAG_KR", true, "icon_flag_kr", "upper-cased query"},
        {"ICON_FLAG_KR", false, nullptr, "exact is case-sensitive"},
        {"icon_flag_jp", true, nullptr, "no such sprite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto sprite = c.ignoreCase ? pack.FindIgnoreCase(c.name) : pack.Find(c.name);
        if (!c.found) {
            EXPECT_EQ(sprite, nullptr);
        } else {
            // Has to be an ASSERT, since the next line dereferences the sprite.
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->name, c.found);
        }
    }
}

TEST_F(SpritePackTest, AMissingOrMalformedPackIsEmptyWithAWarning) {
    LogCapture log;
    EXPECT_TRUE(SpritePack::Load("Images/Packed/ui_super_car").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ui_super_car"));
    EXPECT_TRUE(SpritePack::Parse("{\"sprites\": [", "Images/Packed/broken").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Images/Packed/broken"));
    // This is valid JSON, but a list at the top level holds no sprites to read.
    EXPECT_TRUE(SpritePack::Parse("[1, 2]", "Images/Packed/list").empty());
}

TEST(SpriteTest, ASpriteOfAWholeTextureHasItsFullRectAndPivotAtTheCorner) {
    const auto banner = Sprite::FromTexture("news_banner", 1024, 512);
    EXPECT_EQ(banner->rect, (UiRect{0, 0, 1024, 512}));
    EXPECT_EQ(banner->pivot, Vector2(0, 0));
    EXPECT_EQ(banner->texture, "news_banner");
}
