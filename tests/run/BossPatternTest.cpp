// The boss pattern file: reading, the phase and turn rules, and the limits
// a file must keep for the fight to run on it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/math/Random.hpp"
#include "run/BossModel.hpp"
#include "support/LogCapture.hpp"

namespace pimo {
namespace {

// Three attacks told apart by their first object's cell; `phases` is the `b` list.
std::string File(const std::string& phases, const std::string& pools = R"([{"c":"A1","l":["Crate"]},{"c":"E3","l":["Rocket"]}])") {
    // An attack's id is its place in the `p` list counted from 1, so a rule naming 1, 2 or 3 is
    // recognised by first cell 1, 2 or -1. Both arguments are pasted in as raw JSON, which lets a
    // test pass a broken list on purpose.
    return R"({"name":"BossTest","l":99,"ad":2.5,"p":[)"
           R"({"l":[{"p":1,"n":"A1"}]},{"l":[{"p":2,"n":"A1"},{"p":3,"n":"A1"}]},{"l":[{"p":-1,"n":"E3"}]}],)"
           R"("b":)" + phases + R"(,"o":)" + pools + "}";
}

// EXPECT does not stop the test, so a failed parse is reported here and an empty model is returned
// rather than reading an empty optional.
BossModel Load(const std::string& phases) {
    std::optional<BossModel> model = BossModel::Parse(File(phases), "test");
    EXPECT_TRUE(model.has_value());
    return model.value_or(BossModel{});
}

// The first cell of the attack, which tells the three attacks of File apart.
int FirstCell(const AttackPattern& attack) { return attack.l.front().p; }

TEST(BossPattern, TheRecordsReadTheFileKeysAndTheLastPhaseGivesTheLife) {
    const BossModel model = Load(R"([{"d":1,"a":[{"m":1,"a":[1]}]},{"d":4,"a":[{"m":1,"a":[3]}]}])");
    EXPECT_EQ(model.name, "BossTest");
    EXPECT_EQ(model.Life(), 99);  // the fight manager replaces it with the last d
    EXPECT_EQ(model.BossPatterns().back().DamageTaken(), 4);
    EXPECT_FLOAT_EQ(model.AttackDelay(), 2.5f);
    ASSERT_EQ(model.AttackPatterns().size(), 3u);
    // Both indexes count from 0: this is the second object of attack 2, the one written with `p`
    // 3.
    EXPECT_EQ(model.AttackPatterns()[1].List()[1].Position(), AttackGrid::TopRight);
    EXPECT_EQ(model.AttackPatterns()[2].List()[0].Position(), AttackGrid::Homing);
    EXPECT_TRUE(BossModel::IsRocketAttack(model.AttackPatterns()[2]));
    EXPECT_FALSE(BossModel::IsRocketAttack(model.AttackPatterns()[0]));
    ASSERT_EQ(model.BossObstaclePool().size(), 2u);
    EXPECT_EQ(model.BossObstaclePool()[0].Resources(), std::vector<std::string>{"Crate"});
}

TEST(BossPattern, ThePhaseInForceIsTheFirstWhoseDamageIsAtLeastTheHitsTaken) {
    const BossModel model = Load(R"([{"d":1,"a":[{"m":1,"a":[1]}]},{"d":3,"a":[{"m":1,"a":[2]}]}])");
    // With phases ending at 1 and 3, one hit still belongs to the first phase, since 1 >= 1. Two
    // hits pass it and fall to the phase with d = 3.
    const struct { int hits; int phaseD; } cases[] = {{0, 1}, {1, 1}, {2, 3}, {3, 3}};
    for (const auto& c : cases) EXPECT_EQ(model.PhaseAt(c.hits).DamageTaken(), c.phaseD) << c.hits << " hits";
}

TEST(BossPattern, TheFirstRuleWhoseModuloDividesTheTurnIsUsed) {
    // Rules m = 4, 2, 1 give attacks 3, 2, 1.
    const BossModel model = Load(R"([{"d":5,"a":[{"m":4,"a":[3]},{"m":2,"a":[2]},{"m":1,"a":[1]}]}])");
    BossTurnState state;
    // Turn 4 divides by 4, 2 and 1, and the rule listed first wins, giving attack 3 (cell -1).
    // Turn 6 fails m = 4 but passes m = 2, giving cell 2; turn 13 is left to m = 1.
    const struct { int turn; int cell; } cases[] = {{1, 1}, {2, 2}, {3, 1}, {4, -1}, {6, 2}, {8, -1}, {12, -1}, {13, 1}};
    for (const auto& c : cases) EXPECT_EQ(FirstCell(model.AttackOfTurn(0, c.turn, state)), c.cell) << "turn " << c.turn;
}

TEST(BossPattern, AnOpeningSequenceRunsOncePerPhaseWhileTurnNumbersKeepCounting) {
    // The `m` of a sequence entry has no say in the choice: the entries with 7 are used on turns 1
    // and 2, and the 0 that is refused in a rule is accepted here.
    const BossModel model = Load(R"([{"d":1,"a":[{"m":2,"a":[2]},{"m":1,"a":[1]}],"i":[{"m":7,"a":[3]},{"m":7,"a":[3]}]},)"
                                 R"({"d":3,"a":[{"m":1,"a":[1]}],"i":[{"m":0,"a":[2]}]}])");
    // One state serves all the calls below, because the place in the opening sequence carries over
    // from turn to turn. The calls must stay in turn order.
    BossTurnState state;
    // Phase one: turns 1 and 2 take the sequence, turn 3 the odd rule, turn 4 the even one.
    EXPECT_EQ(FirstCell(model.AttackOfTurn(0, 1, state)), -1);
    EXPECT_EQ(FirstCell(model.AttackOfTurn(0, 2, state)), -1);
    // One hit keeps the phase with d = 1, so its sequence does not start again.
    EXPECT_EQ(FirstCell(model.AttackOfTurn(1, 3, state)), 1);
    EXPECT_EQ(FirstCell(model.AttackOfTurn(1, 4, state)), 2);
    // Two hits: the second phase opens with its own sequence, then its rule.
    EXPECT_EQ(FirstCell(model.AttackOfTurn(2, 5, state)), 2);
    EXPECT_EQ(FirstCell(model.AttackOfTurn(2, 6, state)), 1);
}

TEST(BossPattern, TheAttackIdIsDrawnOverTheWholeListAndAnEmptyListFallsBackToTheFirstAttack) {
    // A fixed seed makes the draws the same on each run.
    platform::Random::Seed(7);
    const BossModel model = Load(R"([{"d":2,"a":[{"m":2,"a":[]},{"m":1,"a":[1,2,3]}]}])");
    BossTurnState state;
    std::set<int> drawn;
    // Odd turns skip the m = 2 rule, so these 100 calls all draw from the list 1, 2, 3.
    for (int turn = 1; turn < 200; turn += 2) drawn.insert(FirstCell(model.AttackOfTurn(0, turn, state)));
    EXPECT_EQ(drawn, (std::set<int>{1, 2, -1}));  // the last id too
    // An even turn matches the m = 2 rule, whose list is empty; the result is attack 1, with cell
    // 1.
    EXPECT_EQ(FirstCell(model.AttackOfTurn(0, 2, state)), 1);
}

TEST(BossPattern, AFileTheFightCannotRunOnIsRefusedWithALogLine) {
    // A valid rule list, shared by rows whose fault lies elsewhere.
    const std::string rule = R"("a":[{"m":1,"a":[1]}])";
    const struct {
        const char* what;
        std::string file;
        const char* logged;
    } cases[] = {
        {"not JSON", R"({"name":"BossTest","b":[)", "not a JSON object"},
        {"no phase", File("[]"), "no fight phase"},
        {"phases out of order", File(R"([{"d":3,)" + rule + R"(},{"d":1,)" + rule + "}]"), "ascending"},
        {"no life", File(R"([{"d":0,)" + rule + "}]"), "below one hit"},
        {"modulo 0", File(R"([{"d":2,"a":[{"m":0,"a":[1]},{"m":1,"a":[1]}]}])"), "modulo 0"},
        {"a turn without a rule", File(R"([{"d":2,"a":[{"m":2,"a":[1]}]}])"), "every turn"},
        {"id 0", File(R"([{"d":2,"a":[{"m":1,"a":[0]}]}])"), "outside 1..3"},
        {"id past the list", File(R"([{"d":2,"a":[{"m":1,"a":[4]}]}])"), "outside 1..3"},
        {"sequence id past the list", File(R"([{"d":2,"a":[{"m":1,"a":[1]}],"i":[{"m":1,"a":[9]}]}])"), "outside 1..3"},
        {"an attack without objects",
         R"({"name":"B","p":[{"l":[]}],"b":[{"d":1,"a":[{"m":1,"a":[1]}]}],"o":[]})", "has no object"},
        {"a kind without templates", File(R"([{"d":2,)" + rule + "}]", R"([{"c":"A1","l":[]}])"), "no template"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so a line logged by an earlier one cannot satisfy this one.
        test::LogCapture log;
        EXPECT_FALSE(BossModel::Parse(c.file, "Prefab/Character/BossTest/Boss").has_value()) << c.what;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.logged)) << c.what;
        // The second argument of Parse has to appear in the log, so that the message tells which
        // file was refused.
        EXPECT_TRUE(log.Contains("Prefab/Character/BossTest/Boss")) << c.what;
    }
}

TEST(BossPattern, RepeatedKindsAndTemplatesCountOnceAndMissingKindsAreReported) {
    // The capture has to exist before Parse runs, as the warnings are logged during the call.
    test::LogCapture log;
    const std::optional<BossModel> model = BossModel::Parse(
        File(R"([{"d":2,"a":[{"m":1,"a":[1]}]}])",
             R"([{"c":"A1","l":["Crate","Crate","Barrel"]},{"c":"A1","l":["Other"]}])"),
        "test");
    ASSERT_TRUE(model.has_value());
    ASSERT_EQ(model->o.size(), 1u);
    // The first entry for a kind is kept and the second is dropped whole, not merged: "Other" is
    // absent.
    EXPECT_EQ(model->o[0].l, (std::vector<std::string>{"Crate", "Barrel"}));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "kind A1 repeated"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "template Crate repeated"));
    // Attack 3 uses E3, which this pool list lacks. That gives a warning and the model still
    // loads, unlike a kind listed with no templates, which is refused.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "E3 is not among its pools"));
}

}  // namespace
}  // namespace pimo
