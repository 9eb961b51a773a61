/*
 * Pins down the leaderboard's text and picture rules with tables of inputs and expected results:
 * rank endings, shortened counts, badge bands and flag names. The last test goes past the
 * formatting and joins the country list, the sprite pack and the picture files on disk, which must
 * agree for each listed country.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/CountryList.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/ui/SpritePack.hpp"
#include "social/LeaderboardFormat.hpp"

namespace pimo::test {
namespace {

// The last two digits decide before the last one: 111 and 1011 end in 11 and take th, while 121
// and 1002 follow their last digit. Rank 0 gives an empty text.
TEST(LeaderboardFormat, OrdinalsTakeThForElevenToThirteenOfEveryHundred) {
    struct Case {
        int rank;
        const char* text;
    } cases[] = {{0, ""},        {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {11, "11th"},
                 {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},   {23, "23rd"},   {101, "101st"},
                 {111, "111th"}, {112, "112th"}, {113, "113th"}, {121, "121st"}, {1011, "1011th"}, {1002, "1002nd"}};
    for (const Case& c : cases) EXPECT_EQ(LeaderboardFormat::Ordinal(c.rank), c.text) << c.rank;
}

// Counts are cut, not rounded: 15999 gives 15K and 2500000 gives 2M. From 1000000000 up the text
// stays at 999M.
TEST(LeaderboardFormat, ShortCountsRoundDown) {
    struct Case {
        long long value;
        const char* text;
    } cases[] = {{0, "0"},          {523, "523"},        {999, "999"},         {1000, "1K"},
                 {15999, "15K"},    {999999, "999K"},    {1000000, "1M"},      {2500000, "2M"},
                 {999999999, "999M"}, {1000000000, "999M"}, {2000000000, "999M"}};
    for (const Case& c : cases) EXPECT_EQ(LeaderboardFormat::ShortCount(c.value), c.text) << c.value;
}

TEST(LeaderboardFormat, BadgesAndFlags) {
    // Ranks 1 to 3 have a badge each, 4 to 10 share badge 3, 11 to 25 badge 4, and 26 onwards
    // badge 5. The two lists pair up by position and test both sides of each edge.
    const int ranks[] = {1, 2, 3, 4, 10, 11, 25, 26, 500};
    const int badges[] = {0, 1, 2, 3, 3, 4, 4, 5, 5};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(LeaderboardFormat::BadgeIndex(ranks[i]), badges[i]) << ranks[i];
    EXPECT_EQ(LeaderboardFormat::FlagName("ID"), "icon_flag_indonesia");
    EXPECT_EQ(LeaderboardFormat::FlagName("KR"), "icon_flag_southkorea");
    EXPECT_EQ(LeaderboardFormat::FlagName("FR"), "icon_flag_") << "no flag";
    EXPECT_EQ(LeaderboardFormat::FlagName("id"), "icon_flag_") << "codes are exact";
    EXPECT_EQ(LeaderboardFormat::FlagName("GB"), "icon_flag_uk") << "the code the country list uploads";
    EXPECT_EQ(LeaderboardFormat::FlagName("IE"), "icon_flag_ireland");
}

// Every country the game lists has its flag in the pack, both as the lists name it and as the boards do,
// and the build copied each flag's picture into its art folder.
TEST(LeaderboardFormat, EveryListedCountryHasItsFlagPicture) {
    const platform::SpritePack flags = platform::SpritePack::Load("Images/Packed/ui_analytical+leaderboard");
    const std::optional<CountryList> list = CountryList::Load("Countries");
    ASSERT_TRUE(list);
    // An empty list would let the loop below pass without checking a single flag.
    ASSERT_FALSE(list->CountryDataList().empty());
    for (const CountryData& country : list->CountryDataList()) {
        SCOPED_TRACE(country.CountryCode());
        // The country list's name is matched without regard to case, the leaderboard's exactly;
        // both must lead to the same texture.
        auto listed = flags.FindIgnoreCase("icon_flag_" + country.FileName());
        ASSERT_NE(listed, nullptr) << "the country list's flag";
        auto boarded = flags.Find(LeaderboardFormat::FlagName(country.CountryCode()));
        ASSERT_NE(boarded, nullptr) << "the leaderboard's flag";
        EXPECT_EQ(listed->texture, boarded->texture);
        EXPECT_TRUE(std::filesystem::is_regular_file(platform::Resources::ArtRoot() / (listed->texture + ".png")))
            << listed->texture << " is not in " << platform::Resources::ArtRoot();
    }
}

}  // namespace
}  // namespace pimo::test
