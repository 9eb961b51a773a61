#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/PimoEventCallbacks.hpp"
#include "social/FriendshipManager.hpp"
#include "social/SocialWorld.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

using platform::json::JsonValue;

// `entries` friends with ids 100 + i; row r costs r + 1 parts and 10 (r + 1) coins.
std::string Catalogue(int entries) {
    std::string rows;
    // Row index 1, for example, becomes level 2 at 2 parts and 20 coins. The comma goes before
    // each row but the first, which keeps the array valid JSON.
    for (int r = 0; r < 10; ++r)
        rows += (r ? "," : "") + std::string("{\"level\":") + std::to_string(r + 1) + ",\"req_part\":" +
                std::to_string(r + 1) + ",\"req_coin\":" + std::to_string(10 * (r + 1)) + "}";
    std::string list;
    for (int i = 0; i < entries; ++i)
        list += (i ? "," : "") + std::string("{\"index\":") + std::to_string(i) + ",\"powerup_id\":" +
                std::to_string(100 + i) + ",\"name\":\"Friend" + std::to_string(i) + "\",\"friendship_detail\":[" + rows + "]}";
    return "{\"friendshipData\":[" + list + "]}";
}

class FriendshipTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        resources.Write("Power", Catalogue(6));
        friendship.SetMainGameManager(game);
        manager->StartRoutine(friendship.LoadData());
        std::vector<PartsSession>& parts = game.session.PartsSessionsList();
        // One slot more than the six friends. A part sits at its friend's index: entry 5 spends
        // from slot 5.
        parts.resize(7);
        for (int i = 0; i < 7; ++i) parts[static_cast<std::size_t>(i)].item_id = 3001 + i;
    }
    // The server holds the same levels and parts as the device.
    void MirrorOnServer() {
        // This is a local copy, so the changes reach the server only with PutAccount. Call this
        // after the test has set its levels and parts; a later change on the device is not carried
        // over.
        StandInAccount guest = Guest();
        guest["powerups"] = nlohmann::ordered_json::array();
        for (const FriendshipLevel& level : game.session.FriendshipLevelList())
            guest["powerups"].push_back({{"powerup_id", level.powerup_id}, {"level", level.level}});
        guest["part"] = nlohmann::ordered_json::array();
        for (const PartsSession& part : game.session.PartsSessionsList())
            guest["part"].push_back({{"item_id", part.item_id}, {"qty", part.qty}});
        server.PutAccount(guest);
    }
    // The expected multiplier is 1 plus the levels the first six friends have gained above 1: all
    // at level 1 gives 1, one friend at level 3 gives 3.
    int Multiplier() {
        int m = 1;
        for (std::size_t i = 0; i < 6; ++i) m += game.session.FriendshipLevelList()[i].level - 1;
        return m;
    }

    ResourceFolder resources;
    LogCapture log;
    FriendshipManager friendship;
};

TEST_F(FriendshipTest, ACatalogueThatGainsAnEntryKeepsTheLevelsById) {
    game.session.FriendshipLevelList()[2].level = 6;
    game.session.FriendshipLevelList()[5].level = 10;
    resources.Write("Power", Catalogue(7));
    // The same manager loads again over a session that already has levels. They are read right
    // after StartRoutine, so the load has to finish without pumping.
    manager->StartRoutine(friendship.LoadData());
    const std::vector<FriendshipLevel>& levels = game.session.FriendshipLevelList();
    ASSERT_EQ(levels.size(), 7u);
    EXPECT_EQ(levels[2].level, 6);
    EXPECT_EQ(levels[5].level, 10);
    EXPECT_EQ(levels[6].level, 1) << "the new entry starts at 1";
    EXPECT_EQ(levels[6].powerup_id, 106);
}

TEST_F(FriendshipTest, ALevelUpChargesRaisesTheLevelAndTheMultiplier) {
    game.session.PartsSessionsList()[5].qty = 5;
    MirrorOnServer();
    int levelThree = 0;
    platform::Subscription onAchievement = PimoEventCallbacks::OnAchievementEvent.Subscribe(
        [&](AchievementActionType type, float, AchievementProgressionType) {
            levelThree += type == AchievementActionType::LevelThreeFriendshipReached;
        });
    std::optional<FriendshipManager::LevelUp> done;
    auto levelUp = [&] {
        // Without this reset the second wait would end at once on the first call's result.
        done.reset();
        bool failed = false;
        ASSERT_TRUE(friendship.SendLevelUp(5, [&](const FriendshipManager::LevelUp& up) { done = up; }, [&] { failed = true; }));
        // Waiting for either callback lets a refusal end the wait too. A failed ASSERT leaves only
        // this lambda, not the test, so the caller checks done again.
        ASSERT_TRUE(Pump([&] { return done.has_value() || failed; }));
    };
    levelUp();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->level, 2);
    EXPECT_EQ(done->cost, 20) << "row 1 prices the level-up from level 1";
    EXPECT_EQ(game.session.FriendshipLevelList()[5].level, 2);
    EXPECT_EQ(game.session.PartsSessionsList()[5].qty, 3) << "the server's parts";
    EXPECT_EQ(wallet->Coin(), 480);
    EXPECT_EQ(Guest()["coin"], 480);
    EXPECT_EQ(Multiplier(), 2);
    EXPECT_EQ(levelThree, 0);
    // From level 2 the price is row index 2, 3 parts and 30 coins: the 3 parts left just cover it,
    // and the coins go from 480 to 450.
    levelUp();
    EXPECT_EQ(game.session.FriendshipLevelList()[5].level, 3);
    EXPECT_EQ(levelThree, 1);
    EXPECT_EQ(wallet->Coin(), 450);
}

TEST_F(FriendshipTest, TheHighestLevelIsRefusedBeforeAnyRequest) {
    game.session.FriendshipLevelList()[1].level = 10;
    EXPECT_FALSE(friendship.SendLevelUp(1, {}, {}));
    EXPECT_FALSE(friendship.SendLevelUp(42, {}, {})) << "no such entry";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("powerup/save"), 0u);
}

TEST_F(FriendshipTest, ALevelUpThatTheServerRefusesChangesNothing) {
    MirrorOnServer();  // no parts on either side
    bool failed = false;
    // SendLevelUp accepts the call although the device has no parts; the refusal comes from the
    // server, through the failure callback.
    ASSERT_TRUE(friendship.SendLevelUp(0, {}, [&] { failed = true; }));
    ASSERT_TRUE(Pump([&] { return failed; }));
    EXPECT_EQ(game.session.FriendshipLevelList()[0].level, 1);
    EXPECT_EQ(wallet->Coin(), 500);
}

// A reply is taken only for the entry's own power-up and its next level.
TEST_F(FriendshipTest, AReplyAboutAnotherPowerUpOrLevelIsIgnored) {
    game.session.FriendshipLevelList()[2].level = 4;
    struct Case {
        JsonValue reply;
        bool taken;
    } cases[] = {
        {JsonValue{{"powerup_id", 999}, {"level", 5}, {"qty", 0}, {"coin", 100}}, false},
        {JsonValue{{"powerup_id", 103}, {"level", 5}, {"qty", 0}, {"coin", 100}}, false},  // another entry's
        {JsonValue{{"powerup_id", 102}, {"level", 7}, {"qty", 0}, {"coin", 100}}, false},
        {JsonValue{{"powerup_id", 102}, {"level", 4}, {"qty", 0}, {"coin", 100}}, false},
        {JsonValue{{"powerup_id", 102}, {"level", 5}, {"qty", 3}, {"coin", 100}}, true},
    };
    // Entry 2 has id 102 and level 4, so only 102 with level 5 fits. That reply comes last because
    // taking it moves the entry on, and the earlier rows are written against level 4.
    for (const Case& c : cases) {
        const bool taken = friendship.ApplyLevelUp(2, c.reply).has_value();
        EXPECT_EQ(taken, c.taken) << platform::json::WriteJson(c.reply);
    }
    EXPECT_EQ(game.session.FriendshipLevelList()[2].level, 5);
    EXPECT_EQ(game.session.FriendshipLevelList()[3].level, 1);
    EXPECT_EQ(game.session.PartsSessionsList()[2].qty, 3);
    EXPECT_EQ(wallet->Coin(), 100);

    // Level 11 does follow 10, but the catalogue has ten rows, so the reply is refused even with
    // the right id.
    game.session.FriendshipLevelList()[2].level = 10;
    EXPECT_FALSE(friendship.ApplyLevelUp(2, JsonValue{{"powerup_id", 102}, {"level", 11}}).has_value());
    EXPECT_EQ(game.session.FriendshipLevelList()[2].level, 10);
}

}  // namespace
}  // namespace pimo::test
