/*
 * Checks how the director chooses the chunk that follows a given definition: which of the rules m1
 * to m4 applies, which candidates it offers, and what the choice does to the coin and time
 * counters. A fixture writes two small areas as text, lets the track read them, and then replaces
 * the global random source with a scripted one so that draws are predictable. Tests fill the
 * counters, ask for the next chunk by definition name and look at the result. A choice can zero
 * the counters, so tests fill them again before the next choice that depends on them.
 */
#include <gtest/gtest.h>

#include <deque>

#include "core/PimoDebugger.hpp"
#include "TrackTestWorld.hpp"

using namespace pimo;
using pimo::test::Area;
using pimo::test::Def;

namespace {

// Scripted uniform draws: each Range(lo, hi) takes the next scripted offset.
class ScriptedRandom final : public platform::IRandomSource {
public:
    std::uint32_t NextUInt32() override { return 0; }
    void Seed(std::uint32_t) override {}
    // The answer is lo plus the next scripted offset: Range(0, 3) with 2 at the front of the queue
    // returns 2 and records a count of 3. An empty queue gives offset 0, the first candidate, so
    // tests that script nothing still get a fixed result. Offsets are not clamped, so a script has
    // to stay below the count on offer.
    int Range(int lo, int hi) override {
        counts.push_back(hi - lo);
        int pick = picks.empty() ? 0 : picks.front();
        if (!picks.empty()) picks.pop_front();
        return lo + pick;
    }
    std::deque<int> picks;
    std::vector<int> counts;  // candidates offered per draw
};

class NextChunkRules : public ::testing::Test {
protected:
    void SetUp() override {
        // The number after each name is the tag that a rule's "t" list matches, while "n" lists
        // names: tag 3 finds A, and B with tag 5 is reached by name. Order matters too, because
        // the first and second definitions are the ones returned when there is no previous
        // definition or no candidate.
        track.mgm.assets.texts["Rules"] = Area(
            "Rules",
            {Def("start", 1, "ChunkForward", R"("m1":{"t":[3]})"),
             Def("fallback", 2, "ChunkForward", R"("m1":{"t":[3]})"),
             Def("A", 3, "ChunkForward", R"("m1":{"t":[3]})"),
             Def("B", 5, "ChunkForward", R"("m1":{"t":[3]})"),
             Def("mixed", 4, "ChunkForward", R"("m1":{"n":["A","B"],"t":[3]})"),
             Def("gated", 4, "ChunkForward",
                 R"("m1":{"n":["A"]},"m2":{"n":["B"]},"m3":{"n":["C"],"c":"Cave"},"m4":{"n":["boss"]})"),
             Def("boss", 0, "ChunkBoss", R"("m1":{"n":["fallback"]},"m2":{"n":["C"]})"),
             Def("C", 6, "ChunkForward", R"("m1":{"t":[3]})"),
             Def("nom2", 4, "ChunkForward", R"("m1":{"n":["A"]})"),
             Def("emptyM3", 4, "ChunkForward", R"("m1":{"n":["A"]},"m3":{"n":["C"],"c":""})"),
             Def("nowhere", 4, "ChunkForward", R"("m1":{"n":["missing"],"t":[42]})"),
             Def("noRule", 4, "ChunkForward", "")});
        track.mgm.assets.texts["Cave"] = Area("Cave", {Def("C", 3, "ChunkForward", R"("m1":{"t":[3]})"),
                                                        Def("D", 3, "ChunkForward", R"("m1":{"t":[3]})")});
        track.mgm.assets.available.insert("Cave");
        // The texts must be in place before this call, as set-up reads them. A test that edits a
        // text later has to call ReadStageTexts itself.
        track.SetUp("Rules");
        director = track.director;
        area = director->CurrentAreaData();
        ASSERT_NE(area, nullptr);
        // Swapped in after set-up, so draws made there do not show up in counts. The source is
        // global, and TearDown puts the old one back before the fixture's own source is destroyed.
        previous = platform::Random::SetSource(&random);
    }
    void TearDown() override { platform::Random::SetSource(previous); }

    const GridCourseScriptable& Course(const char* name) const { return *area->GetChunk(name); }
    // Asking changes the director: a choice may zero counters, use up a forced boss or consume the
    // remembered rule, so a second call can answer differently.
    std::string Next(const char* name) { return director->GetNextChunk(*area, &Course(name))->name; }
    void FillCounters(int coins = 1000, float seconds = 1000.0f) {
        director->mode2Coin = director->mode3Coin = director->mode4Coin = coins;
        director->mode2Session = director->mode3Session = director->mode4Session = seconds;
    }
    // The expected seconds are derived from the coins: 0 coins means 0 seconds, and any other
    // number means 1000 seconds. It therefore fits counters filled with the default arguments.
    void ExpectCounters(int c2, int c3, int c4) const {
        EXPECT_EQ(director->mode2Coin, c2);
        EXPECT_EQ(director->mode3Coin, c3);
        EXPECT_EQ(director->mode4Coin, c4);
        EXPECT_EQ(director->mode2Session, c2 ? 1000.0f : 0.0f);
        EXPECT_EQ(director->mode3Session, c3 ? 1000.0f : 0.0f);
        EXPECT_EQ(director->mode4Session, c4 ? 1000.0f : 0.0f);
    }
    ATrackManager& pickups() const { return *director->GetPowerUpManager(); }

    test::TrackWorld track;
    WorldManager* director = nullptr;
    const AreaData* area = nullptr;
    ScriptedRandom random;
    platform::IRandomSource* previous = nullptr;
};

}  // namespace

// Name matches come first (A, B) and tag 3 then adds A again, so the list is A, B, A. Duplicates
// are kept, which gives A two chances in three.
TEST_F(NextChunkRules, CandidatesComeByNameThenByTagAndAreDrawnUniformly) {
    random.picks = {0, 1, 2};
    EXPECT_EQ(Next("mixed"), "A");
    EXPECT_EQ(Next("mixed"), "B");
    EXPECT_EQ(Next("mixed"), "A") << "A matches by name and again by its tag";
    EXPECT_EQ(random.counts, (std::vector<int>{3, 3, 3}));
}

TEST_F(NextChunkRules, TheFirstFulfilledModeWinsInTheOrderBossStageChangeGatedNormal) {
    struct Case {
        bool restrictM4;
        bool caveMissing;
        bool restrictM2AndM3;
        const char* expected;
        const char* why;
    };
    const Case cases[] = {
        {false, false, false, "boss", "mode 4 before mode 3 when both are fulfilled"},
        {true, false, false, "C", "a running friendship power rules out mode 4 only"},
        {true, true, false, "B", "a stage with no text is skipped, mode 2 follows"},
        {false, false, true, "A", "the flight or clone power rules out modes 2, 3 and 4"},
    };
    // The rows share one fixture, so the emptied Cave text stays empty for the last row. That row
    // rules out mode 3 anyway; a new row placed after it would also run without a Cave.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FillCounters();
        pickups().SetRestrictM4(c.restrictM4);
        pickups().SetRestrictM2AndM3(c.restrictM2AndM3);
        if (c.caveMissing) {
            track.mgm.assets.texts["Cave"] = "";
            director->ReadStageTexts("Rules");  // as a run's set-up reads them
        }
        EXPECT_EQ(Next("gated"), c.expected);
    }
}

TEST_F(NextChunkRules, EachModeResetsItsOwnCountersAndThoseBelowIt) {
    FillCounters();
    EXPECT_EQ(Next("gated"), "boss");
    ExpectCounters(0, 0, 0);
    // Compared by address: the director points at the rule inside the definition instead of
    // keeping a copy, so the definition has to outlive the boss fight.
    EXPECT_EQ(director->nextM1AfterBoss(), &*Course("gated").m1);

    FillCounters();
    // Stays set for the rest of the test. Without it the third choice would be the boss again and
    // mode 2 would not get its turn.
    pickups().SetRestrictM4(true);
    EXPECT_EQ(Next("gated"), "C");
    ExpectCounters(0, 0, 1000);

    FillCounters();
    track.mgm.assets.texts["Cave"] = "";
    director->ReadStageTexts("Rules");  // as the next run's set-up reads them
    EXPECT_EQ(Next("gated"), "B");
    ExpectCounters(0, 1000, 1000);
}

TEST_F(NextChunkRules, PlayTimesEqualToTheModifierUseTheFirstThresholdsAndOneMoreTheSecond) {
    GameplaySetting& s = track.mgm.setting;
    s.mode2PlaySessionModifier = 10;
    s.mode3PlaySessionModifier = 20;
    // Each second threshold is higher than its first, so counters that just meet the first column
    // fail in the second: 30 coins and 30 seconds pass mode 2 at 10 play times but not at 11,
    // where 50 and 40 are needed.
    s.mode2CoinPreq = 30, s.mode2CoinPreq2 = 50, s.mode2TimerPreq = 30, s.mode2TimerPreq2 = 40;
    s.mode3CoinPreq = 60, s.mode3CoinPreq2 = 70, s.mode3TimerPreq = 60, s.mode3TimerPreq2 = 65;
    s.mode4CoinPreq = 80, s.mode4CoinPreq2 = 90, s.mode4TimerPreq = 60, s.mode4TimerPreq2 = 75;
    track.gameplay->SetGameSetting(s);
    director->SetGameplayManager(track.gameplay);

    struct Case {
        int mode;
        int playTimes;
        int coins;
        float seconds;
        bool fulfilled;
        const char* why;
    };
    const Case cases[] = {
        {2, 10, 30, 30.0f, true, "at the modifier: first column"},
        {2, 10, 29, 30.0f, false, "one coin short"},
        {2, 10, 30, 29.99f, false, "seconds short by a hair"},
        {2, 11, 30, 30.0f, false, "one run more: second column"},
        {2, 11, 50, 40.0f, true, "second column met"},
        {3, 20, 60, 60.0f, true, "mode 3 at its modifier"},
        {3, 21, 60, 60.0f, false, "mode 3 one above"},
        {3, 21, 70, 65.0f, true, "mode 3 second column"},
        {4, 20, 80, 60.0f, true, "mode 4 reads mode 3's modifier"},
        {4, 21, 80, 60.0f, false, "mode 4 one above mode 3's modifier"},
        {4, 11, 80, 60.0f, true, "mode 2's modifier does not count for mode 4"},
        {4, 21, 90, 75.0f, true, "mode 4 second column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        track.mgm.session.SetPlayTimes(c.playTimes);
        // All three modes get the same counters, so a wrong answer points at the thresholds or the
        // modifier and not at the counter that was filled.
        director->mode2Coin = director->mode3Coin = director->mode4Coin = c.coins;
        director->mode2Session = director->mode3Session = director->mode4Session = c.seconds;
        const bool got = c.mode == 2   ? director->IsMode2Fulfiled()
                         : c.mode == 3 ? director->IsMode3Fulfiled(Course("gated"))
                                       : director->IsMode4Fulfiled();
        EXPECT_EQ(got, c.fulfilled);
    }
}

TEST_F(NextChunkRules, AStageChangeRuleWithoutAStageIsNeverChosen) {
    for (int playTimes : {0, 100}) {
        SCOPED_TRACE(playTimes);
        track.mgm.session.SetPlayTimes(playTimes);
        FillCounters();
        EXPECT_FALSE(director->IsMode3Fulfiled(Course("emptyM3")));
        // With mode 3 ruled out and no rule 2 or 4 in this definition, the choice drops to m1,
        // which names A.
        EXPECT_EQ(Next("emptyM3"), "A");
    }
}

TEST_F(NextChunkRules, ADefinitionWithoutRuleTwoKeepsCountingCoins) {
    FillCounters(500, 500.0f);
    EXPECT_EQ(Next("nom2"), "A");
    EXPECT_EQ(director->mode2Coin, 500);
    director->OnPlayerPickUpCoin();
    EXPECT_EQ(director->mode2Coin, 501);
    EXPECT_EQ(director->mode4Coin, 501);
}

TEST_F(NextChunkRules, AfterTheBossTheRememberedNormalRuleLeadsOnAndEveryCounterRestarts) {
    FillCounters();
    EXPECT_EQ(Next("gated"), "boss");
    director->ResetToNextM1();
    EXPECT_TRUE(director->isUseNextM1());
    // Three answers are possible here and each differs: the remembered rule gives A, the boss
    // chunk's rule 2 gives C and its rule 1 gives the fallback.
    FillCounters();  // enough for the boss chunk's own rule 2 (C)
    EXPECT_EQ(Next("boss"), "A") << "the rule remembered from the definition before the boss";
    ExpectCounters(0, 0, 0);
    EXPECT_EQ(director->nextM1AfterBoss(), nullptr);
    EXPECT_FALSE(director->isUseNextM1());
    director->ResetToNextM1();
    EXPECT_FALSE(director->isUseNextM1()) << "nothing remembered, nothing to use";
}

TEST_F(NextChunkRules, NoCandidateFallsBackToTheSecondDefinitionWithASilentError) {
    std::vector<std::string> silent;
    // The sink writes into a local list, so the old one must be restored before this test returns.
    auto old = PimoDebugger::SetSink([&](PimoDebugger::Level, std::string_view m) { silent.emplace_back(m); });
    EXPECT_EQ(Next("nowhere"), "fallback");
    EXPECT_EQ(Next("noRule"), "fallback");
    PimoDebugger::SetSink(old);
    ASSERT_EQ(silent.size(), 2u);
    EXPECT_EQ(silent[0], "nowhere has no next! tag : [42] name : [missing]");
    EXPECT_EQ(director->GetNextChunk(*area, nullptr), &area->chunk[0]) << "no definition yet: the first";
}

TEST_F(NextChunkRules, AForcedBossIsUsedByTheNextChoiceOnly) {
    director->ForceBoss();
    ASSERT_NE(director->forcedM3(), nullptr);
    // A has no rule 4 and its tag list leads back to A, so the boss can come only from the force.
    EXPECT_EQ(Next("A"), "boss");
    EXPECT_EQ(director->forcedM3(), nullptr);
    EXPECT_EQ(Next("A"), "A");
}
