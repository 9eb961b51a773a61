/*
 * Checks the power-up table from JSON text to the level record a player gets. One test loads the
 * shipped data through a routine, while the others pass text straight to LoadFromText. A lookup
 * takes the friendship level for the power-up from a PlayerSession and uses it to pick a record
 * that the table owns and shares with its callers. Missing entries give null and unreadable text
 * leaves the table empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "core/PowerUpData.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo;

namespace {

// The entry's second value is the power-up id the session is searched by, so callers pass the
// numeric value of a PowerUpType.
PlayerSession SessionWithLevel(int id, int level) {
    PlayerSession session;
    session.FriendshipLevelList().push_back({0, id, "friend", level});
    return session;
}

// Collects debugger lines while it lives and puts the earlier sink back when it ends. The sink
// holds a pointer to this object, so it must not be copied or moved, and nested ones must end in
// reverse order.
struct SilentLines {
    SilentLines() {
        previous = PimoDebugger::SetSink([this](PimoDebugger::Level, std::string_view m) { lines.emplace_back(m); });
    }
    ~SilentLines() { PimoDebugger::SetSink(std::move(previous)); }
    std::vector<std::string> lines;
    PimoDebugger::Sink previous;
};

}  // namespace

TEST(PowerUpData, TheShippedTableHasTenLevelsForEveryPowerLookedUpAndIsReadOnce) {
    test::HeadlessScene world;
    // A routine needs a component to run on, and this empty one exists only for that.
    struct Host final : platform::Component {
        PIMO_COMPONENT(Host)
    };
    Host& host = world.Create().AddComponent<Host>();
    PowerUpData table;
    EXPECT_FALSE(host.StartRoutine(table.LoadData()).IsRunning());  // done within its first step
    ASSERT_TRUE(table.initialized());
    for (PowerUpType type : {PowerUpType::Magnet, PowerUpType::Bike, PowerUpType::Nessa, PowerUpType::Brumo,
                             PowerUpType::Zeph, PowerUpType::Lulo}) {
        const PowerUpModel* model = table.Find(type);
        ASSERT_NE(model, nullptr) << static_cast<int>(type);
        // ASSERT stops the test here, because the code below indexes into the levels.
        ASSERT_EQ(model->levels.size(), 10u);
        // Equal neighbours are allowed. Together with the check that level 1 is above zero, this
        // makes every duration positive.
        for (std::size_t i = 1; i < model->levels.size(); ++i)
            EXPECT_GE(model->levels[i].duration, model->levels[i - 1].duration);
        EXPECT_GT(model->levels[0].duration, 0.0f);
    }
    // A second load keeps the records, and any duration written into them.
    table.GetLevel(PowerUpType::Bike, 1)->duration = 123.0f;
    host.StartRoutine(table.LoadData());
    EXPECT_EQ(table.GetLevel(PowerUpType::Bike, 1)->duration, 123.0f);
}

TEST(PowerUpData, TheLookupGivesTheSharedRecordOfTheFriendshipLevelAndNothingOutsideTheTable) {
    PowerUpData table;
    // Id 6 appears twice: level 1 must give 5, not 99, and level 4 must not run on into the second
    // entry. Id 9 exists but has no levels, which has to behave like a missing id.
    table.LoadFromText(R"({"list":[
        {"id":6,"levels":[{"duration":5},{"duration":6},{"duration":7}]},
        {"id":6,"levels":[{"duration":99}]},
        {"id":9,"levels":[]}]})");

    struct Case {
        PowerUpType type;
        int level;
        float duration;  // < 0: no record
    };
    const Case cases[] = {
        {PowerUpType::Nessa, 1, 5}, {PowerUpType::Nessa, 3, 7},  // first entry of the id, level L at L - 1
        {PowerUpType::Nessa, 0, -1}, {PowerUpType::Nessa, 4, -1},  // outside the levels
        {PowerUpType::Lulo, 1, -1}, {PowerUpType::Magnet, 1, -1},  // no level, no entry
    };
    for (const Case& c : cases) {
        SilentLines silent;
        const PlayerSession session = SessionWithLevel(static_cast<int>(c.type), c.level);
        const PowerUpLevelModel* record = table.GetPowerUp(c.type, session);
        if (c.duration < 0) {
            EXPECT_EQ(record, nullptr) << static_cast<int>(c.type) << " level " << c.level;
            // A failed lookup reports itself exactly once.
            EXPECT_EQ(silent.lines.size(), 1u);
        } else {
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->duration, c.duration);
        }
    }
    // Two readers share one record.
    const PlayerSession session = SessionWithLevel(6, 2);
    // Writing through the returned pointer changes the table itself: level 2 held 6 and now reads
    // 60 through GetLevel too.
    table.GetPowerUp(PowerUpType::Nessa, session)->duration = 60;
    EXPECT_EQ(table.GetLevel(PowerUpType::Nessa, 2)->duration, 60);
    // No friendship entry at all reads as level 0: no record.
    SilentLines silent;
    EXPECT_EQ(table.GetPowerUp(PowerUpType::Nessa, PlayerSession{}), nullptr);
}

TEST(PowerUpData, AnUnreadableTableIsReportedAndLeftEmpty) {
    test::LogCapture logs;
    PowerUpData table;
    table.LoadFromText("{\"list\": [");
    // The flag says that a load was attempted, not that it produced records, so code that waits
    // for it must still handle a null lookup.
    EXPECT_TRUE(table.initialized());
    EXPECT_TRUE(table.PowerUpModels().empty());
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "Data/PowerUp"));
}
