/*
 * Loads the JSON catalogues that the game ships with and checks them against the English texts and
 * the limits the social code counts on. The one test reads them through Read, then walks their
 * entries. Daily tasks and their schedule are read together because the schedule's difficulties
 * point into the tasks' requirements.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "core/FriendshipData.hpp"
#include "core/GameLanguage.hpp"
#include "core/LanguageLoader.hpp"
#include "core/LeaderboardRewardList.hpp"
#include "platform/resources/Resources.hpp"
#include "social/AchievementList.hpp"
#include "social/DailyTaskMissionList.hpp"
#include "social/DailyTaskSchedule.hpp"

namespace pimo::test {
namespace {

// Only EXPECT can be used in a function that returns a value, as ASSERT needs a void one; after a
// failed read the caller gets the record as it stands.
template <class T>
T Read(const char* path) {
    const std::optional<std::string> text = platform::Resources::LoadText(path);
    EXPECT_TRUE(text) << path;
    T record;
    EXPECT_TRUE(text && platform::json::FromJsonOverwrite(*text, record)) << path;
    return record;
}

// The shipped catalogues keep to what the services rely on, and their texts exist.
TEST(SocialData, TheShippedCataloguesKeepTheirLimits) {
    const GameLanguage en = LanguageLoader::Load("EN", "Lang/en");
    auto known = [&](const std::string& key) { return en.HasText(key); };

    const auto power = Read<FriendshipDataList>("Power");
    // Fewer than six entries would let the loop below read past the end, so this stops the test.
    ASSERT_GE(power.friendshipData.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(power.friendshipData[static_cast<std::size_t>(i)].index, i) << "entries 0-5 first";
    for (const FriendshipData& entry : power.friendshipData) {
        EXPECT_GE(entry.friendship_detail.size(), 10u) << entry.name;
        EXPECT_TRUE(known(entry.power_up_name)) << entry.power_up_name;
    }

    const auto tasks = Read<DailyTaskMissionList>("DailyTasks");
    const auto schedule = Read<DailyTaskSchedule>("DailyTaskSchedule");
    std::size_t partRewards = 0;
    for (const DailyTaskConfiguration& day : schedule.dailyTaskConfigurations) {
        EXPECT_GE(day.Difficulties().size(), 1u);
        EXPECT_LE(day.Difficulties().size(), 4u);
        // A difficulty is an index into each task's requirements, so a difficulty of 3 needs at
        // least four of them.
        for (int difficulty : day.Difficulties())
            for (const DailyTaskMissionData& task : tasks.dailyTaskMissions)
                EXPECT_LT(difficulty, static_cast<int>(task.Requirements().size())) << task.Description();
        // The comparison yields 0 or 1 and is added to the sum, so this counts part rewards across
        // the whole schedule.
        for (const RewardData& reward : day.Rewards()) partRewards += static_cast<int>(reward.Type()) <= 5 ||
                                                                      reward.Type() == RewardType::UpgradeParts;
    }
    EXPECT_LE(partRewards, 12u);
    for (int group = 1; group <= 4; ++group) {
        std::set<DailyTaskType> kinds;
        for (const DailyTaskMissionData& task : tasks.dailyTaskMissions) {
            // Both optionals are read just below, so this has to stop the test when one is empty.
            ASSERT_TRUE(task.Type() && task.Group()) << task.Description();
            if (static_cast<int>(*task.Group()) == group) kinds.insert(*task.Type());
            EXPECT_TRUE(known(task.Description())) << task.Description();
        }
        // A day replaces at most one kind per group, so two kinds always leave one to draw.
        EXPECT_GE(kinds.size(), 2u) << "group " << group;
    }

    const auto achievements = Read<AchievementList>("Achievements");
    std::set<std::string> types;
    for (const AchievementData& a : achievements.achievements) {
        EXPECT_TRUE(a.achievementType()) << a.type;
        EXPECT_TRUE(types.insert(a.type).second) << "one per kind: " << a.type;
        EXPECT_EQ(a.tiers.size(), 3u) << a.type;
        EXPECT_TRUE(known(a.name) && known(a.description)) << a.name;
    }

    const auto rewards = Read<LeaderboardRewardList>("LeaderboardReward");
    EXPECT_GE(rewards.leaderboardRewardList.size(), 5u);
    for (const LeaderboardReward& row : rewards.leaderboardRewardList) {
        const std::string& id = row.item_reward_id;
        // all_of is true for an empty string, so the emptiness check must stand beside it; 3002
        // passes, 30x2 does not.
        EXPECT_TRUE(id == "coin" || id == "premium" || id == "premium2" ||
                    (!id.empty() && std::all_of(id.begin(), id.end(), ::isdigit)))
            << id;
    }
}

}  // namespace
}  // namespace pimo::test
