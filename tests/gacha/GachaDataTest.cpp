/*
 * Checks the gacha data and the small calculations made on it: the binary file that keeps a
 * machine's balls, the built-in price, jar and ball tables, and the screens' ball choice, clocks
 * and scroll curve. The file tests write real files into a temporary folder and read them back,
 * whole and damaged. The table tests first make sure that the rows exist and then pin down what a
 * lookup answers when one does not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "gacha/GachaBallFile.hpp"
#include "gacha/GachaponUI.hpp"
#include "gacha/GachaponUI3D.hpp"
#include "gacha/LootBoxManager.hpp"
#include "platform/storage/TempFolder.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

// Colours of different lengths with negative and fractional numbers; the tests compare them
// exactly, so the floats have to come back unchanged.
std::vector<GachaBallData> SomeBalls() {
    return {{"red", 1.5f, -2.0f, 0.25f, 0.0f, 90.0f, 359.5f}, {"silver", -0.1f, 1e-3f, 4.0f, 10.0f, 20.0f, 30.0f}};
}

TEST(GachaBallFile, WritesAndReadsBackTheSameBalls) {
    TempFolder temp;
    const auto path = temp.Path() / "GachaBallCoinData.gbd";
    ASSERT_TRUE(GachaBallFile::Write(path, SomeBalls()));
    std::vector<GachaBallData> read;
    ASSERT_EQ(GachaBallFile::Read(path, read), GachaBallFile::ReadStatus::Ok);
    EXPECT_EQ(read, SomeBalls());
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    EXPECT_EQ(GachaBallFile::Read(temp.Path() / "absent.gbd", read), GachaBallFile::ReadStatus::Absent);
}

TEST(GachaBallFile, DamagedOrForeignFilesReadAsAbsentAndAreKeptAside) {
    const std::string good = *GachaBallFile::Encode(SomeBalls());
    std::string otherVersion = good;
    otherVersion[4] = 2;
    // 65 in byte 8 claims more balls than a machine holds, with just two balls of data behind it.
    std::string tooMany = good;
    tooMany[8] = static_cast<char>(65);
    std::string unterminated = good;
    for (std::size_t i = 0; i < GachaBallFile::kColorBytes; ++i) unterminated[GachaBallFile::kHeaderBytes + i] = 'x';
    std::string notANumber = good;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(&notANumber[GachaBallFile::kHeaderBytes + GachaBallFile::kColorBytes], &nan, 4);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() - 1)},
        {"longer", good + "x"},
        {"foreign", "{\"balls\": []}"},
        {"other version", otherVersion},
        {"more than a machine holds", tooMany},
        {"unterminated colour", unterminated},
        {"not a number", notANumber},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        TempFolder temp;
        LogCapture log;
        // The inner braces below close the stream, so the bytes are written out before Read()
        // opens the file.
        const auto path = temp.Path() / "GachaBallPremiumData.gbd";
        { std::ofstream(path, std::ios::binary) << bytes; }
        // Filled beforehand, so a failed read that cleared or partly overwrote the list would
        // show.
        std::vector<GachaBallData> read = SomeBalls();
        EXPECT_EQ(GachaBallFile::Read(path, read), GachaBallFile::ReadStatus::Unreadable);
        EXPECT_EQ(read, SomeBalls()) << "nothing half-read";
        // The damaged file is moved aside under a new name, which frees the path for the next
        // write.
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(std::filesystem::exists(path.string() + ".unreadable")) << "kept, not lost";
        EXPECT_TRUE(log.Contains("is not a ball file"));
    }
}

TEST(GachaTables, TheBuiltInTablesHaveEveryRowTheScreensLookUp) {
    GachaPriceNormalList normal;
    GachaPricePremiumList premium;
    GachaCoinShakePriceList coinRefill;
    GachaPremiumShakePriceList premiumRefill;
    GachaCoinJarList jar;
    GachaDataList balls;
    ASSERT_TRUE(LootBoxManager::ReadTable("GachaPriceNormal", normal));
    ASSERT_TRUE(LootBoxManager::ReadTable("GachaPricePremium", premium));
    ASSERT_TRUE(LootBoxManager::ReadTable("GachaCoinShakePrice", coinRefill));
    ASSERT_TRUE(LootBoxManager::ReadTable("GachaPremiumShakePrice", premiumRefill));
    ASSERT_TRUE(LootBoxManager::ReadTable("GachaCoinJar", jar));
    ASSERT_TRUE(LootBoxManager::ReadTable("GachaData", balls));
    // PriceAt() also answers -1 for a count without a row, so the sizes checked here help tell the
    // -1 at 30 from a table that stops short.
    for (const auto* rows : {&normal.rows, &premium.rows, &coinRefill.rows, &premiumRefill.rows})
        EXPECT_EQ(rows->size(), 31u) << "counts 0 to 30";
    EXPECT_EQ(GachaTables::PriceAt(normal.rows, 30), -1) << "a spent machine is out of stock";
    EXPECT_EQ(GachaTables::PriceAt(premium.rows, 30), -1);
    EXPECT_EQ(jar.rows.size(), 10u);
    ASSERT_EQ(balls.rows.size(), 10u);
    // Each row's place equals its id, so the list can be indexed by id.
    for (int id = 0; id < 10; ++id) EXPECT_EQ(balls.rows[static_cast<std::size_t>(id)].id, id);
}

TEST(GachaTables, MissingRowsAndLevelsOutOfRangeAreGuarded) {
    const std::vector<GachaPriceRow> prices = {{0, 300}, {1, 500}};
    const std::pair<int, int> lookups[] = {{0, 300}, {1, 500}, {2, -1}, {-1, -1}, {1000, -1}};
    for (const auto& [count, price] : lookups) EXPECT_EQ(GachaTables::PriceAt(prices, count), price) << count;

    std::vector<GachaCoinJar> jar;
    for (int level = 1; level <= 10; ++level) jar.push_back({level, 100.0f * level, 0, 0});
    // Stored levels are pulled into 1 to 10: -5 and 0 use the first row, 11 and 1000 the last. An
    // empty table has no row to fall back on and gives no value.
    const std::pair<int, int> levels[] = {{-5, 1}, {0, 1}, {1, 1}, {10, 10}, {11, 10}, {1000, 10}};
    for (const auto& [stored, used] : levels) EXPECT_EQ(GachaTables::JarRow(jar, stored)->level, used) << stored;
    EXPECT_FALSE(GachaTables::JarRow({}, 3).has_value());
}

TEST(GachaTables, ColourCodesOfTheBallKinds) {
    // Kinds 5 to 9 repeat the codes of 0 to 4, so kind 6 shares code 2 with kind 1; a kind past
    // the last gives -1.
    const int codes[10] = {0, 2, 1, 3, 4, 0, 2, 1, 3, 4};
    for (int kind = 0; kind < 10; ++kind) EXPECT_EQ(GachaTables::ColorCode(static_cast<GachaType>(kind)), codes[kind]);
    EXPECT_EQ(GachaTables::ColorCode(static_cast<GachaType>(10)), -1);
}

TEST(GachaponUI3D, TheLowestBallOnTheContainersAxisIsDrawn) {
    HeadlessScene world;
    platform::GameObject& container = world.Create("Container");
    auto balls = [&](std::initializer_list<float> zs) {
        std::vector<platform::Rigidbody*> list;
        for (float z : zs) {
            // Parented to the container, so the z set below is the height along the container's
            // axis that LowestBall() compares.
            platform::GameObject& ball = world.Create("Ball", &container.transform());
            ball.transform().SetLocalPosition(platform::Vector3(0.0f, 0.0f, z));
            list.push_back(&ball.AddComponent<platform::Rigidbody>());
        }
        return list;
    };
    EXPECT_EQ(GachaponUI3D::LowestBall(balls({0.3f, 0.1f, 0.1f})), 1) << "the earlier of a tie";
    EXPECT_EQ(GachaponUI3D::LowestBall(balls({0.5f, 0.4f, -0.2f})), 2);
    // The search behaves as if it started from index 0 and height 10: no ball here is lower, so 0
    // stands. An empty list gives 0 too, so a caller has to check for balls before using the
    // index.
    EXPECT_EQ(GachaponUI3D::LowestBall(balls({10.0f, 12.0f})), 0) << "none below 10";
    EXPECT_EQ(GachaponUI3D::LowestBall({}), 0);
}

TEST(GachaponUI, ClocksAndTheScrollCurve) {
    EXPECT_EQ(GachaponUI::FormatClock(7200.0), "02:00:00");
    // Part seconds are cut off, not rounded: 3599.9 would otherwise read 01:00:00.
    EXPECT_EQ(GachaponUI::FormatClock(3599.9), "00:59:59");
    EXPECT_EQ(GachaponUI::FormatClock(9000.0), "02:30:00");
    EXPECT_EQ(GachaponUI::FormatMinutes(120.0), "02:00");
    EXPECT_EQ(GachaponUI::FormatMinutes(61.0), "01:01");
    EXPECT_FLOAT_EQ(GachaponUI::EaseInOutBack(0.0f, 1.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(GachaponUI::EaseInOutBack(0.0f, 1.0f, 0.5f), 0.5f);
    EXPECT_NEAR(GachaponUI::EaseInOutBack(0.0f, 1.0f, 1.0f), 1.0f, 1e-6f);
    EXPECT_LT(GachaponUI::EaseInOutBack(0.0f, 1.0f, 0.1f), 0.0f) << "it overshoots at the start";
}

}  // namespace
}  // namespace pimo::test
