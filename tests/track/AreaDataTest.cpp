/*
 * Checks how AreaData turns JSON text into an area: defaults for missing keys, rule presence,
 * lookups, and what it refuses or drops. Most tests build a small text with the Area and Def
 * helpers, parse it and compare fields; the last one loads the real "World/AmbrelTown" resource
 * and checks that its references resolve. A failed Parse gives an empty result, so tests assert
 * success before they dereference it.
 */
#include <gtest/gtest.h>

#include "platform/resources/Resources.hpp"
#include "support/LogCapture.hpp"
#include "track/AreaData.hpp"
#include "TrackTestWorld.hpp"

using namespace pimo;
using pimo::test::Area;
using pimo::test::Def;

namespace {
// Two definitions are the fewest that Parse accepts; the tags are 3 and 5, and neither carries a
// rule.
const std::string kTwo = Area("Two", {Def("a", 3, "ChunkForward", ""), Def("b", 5, "ChunkForward", "")});
}

TEST(AreaData, MissingKeysKeepTheirDefaults) {
    const auto area = AreaData::Parse(kTwo);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->bending, 4.0f);
    EXPECT_TRUE(area->CameraParticleEffects().empty());
    EXPECT_EQ(area->v, 0);
    EXPECT_FALSE(area->chunk[0].m1);
    EXPECT_FALSE(area->chunk[0].HasM2());

    // An explicit 0 must survive: it shows that the default of 4 fills in for an absent key and
    // not for a zero value.
    const auto flat = AreaData::Parse(Area("Flat", {Def("a", 3, "ChunkForward", ""), Def("b", 3, "ChunkForward", "")},
                                           R"([])", R"("bending":0,"e":[2,3])"));
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->bending, 0.0f);
    EXPECT_EQ(flat->CameraParticleEffects(), (std::vector<int>{2, 3}));
}

TEST(AreaData, ARuleIsPresentOnlyWhenItNamesATagOrADefinition) {
    struct Case {
        const char* rule;
        bool present;
        const char* why;
    };
    // The rule object is there in the first three cases, so the third shows that presence depends
    // on the contents of its lists, not on the key.
    const Case cases[] = {
        {R"("m2":{"t":[3],"n":[]})", true, "a tag is enough"},
        {R"("m2":{"t":[],"n":["b"]})", true, "a name is enough"},
        {R"("m2":{"t":[],"n":[]})", false, "an empty rule"},
        {"", false, "no rule at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto area = AreaData::Parse(Area("R", {Def("a", 3, "ChunkForward", c.rule), Def("b", 3, "ChunkForward", "")}));
        ASSERT_TRUE(area);
        EXPECT_EQ(area->chunk[0].HasM2(), c.present);
    }
}

TEST(AreaData, LookupsKeepListOrderAndNameEachDefinitionOnce) {
    const auto area = AreaData::Parse(Area("L", {Def("easy1", 3, "ChunkForward", ""), Def("hard", 5, "ChunkForward", ""),
                                                 Def("easy2", 3, "ChunkForward", ""), Def("easy1", 2, "ChunkLeft", "")}));
    ASSERT_TRUE(area);
    // Tag 3 is asked for twice, yet "easy1" and "easy2" come back once each.
    const auto byTag = area->GetChunks(std::vector<int>{3, 3});
    ASSERT_EQ(byTag.size(), 2u);
    EXPECT_EQ(byTag[0]->name, "easy1");
    EXPECT_EQ(byTag[1]->name, "easy2");
    // Matches come in the area's order, not the order asked: "easy1" at index 0, "hard" at 1 and
    // the second "easy1" at 3. The repeated name adds nothing.
    const auto byName = area->GetChunks(std::vector<std::string>{"easy1", "hard", "easy1"});
    ASSERT_EQ(byName.size(), 3u) << "two definitions share a name, and both match";
    EXPECT_EQ(byName[0]->name, "easy1");
    EXPECT_EQ(byName[1]->name, "hard");
    EXPECT_EQ(byName[2]->chunkName, "ChunkLeft");
    EXPECT_TRUE(area->GetChunks(std::vector<int>{}).empty());
    // With a shared name, GetChunk returns the first match, as a pointer into the area's own list.
    EXPECT_EQ(area->GetChunk("easy1"), &area->chunk[0]);
    EXPECT_EQ(area->GetChunk("EASY1"), nullptr) << "names compare exactly";
}

TEST(AreaData, PlacementScalesDefaultAsThePlacementsReadThem) {
    // Neither placement has a scale key, so both values checked below are defaults.
    const auto area = AreaData::Parse(Area(
        "S", {Def("a", 3, "ChunkForward", "",
                  R"("obstacles":[{"l":{"x":2.8,"y":0,"z":12},"name":"Barrier"}],"props":[{"l":{"x":1,"y":0,"z":2},"name":"Tree"}])"),
              Def("b", 3, "ChunkForward", "")}));
    ASSERT_TRUE(area);
    EXPECT_EQ(area->chunk[0].obstacles[0].s.Vector3(), platform::Vector3(0.0f)) << "an obstacle's missing scale reads zero";
    EXPECT_EQ(area->chunk[0].props[0].s.Vector3(), platform::Vector3(1.0f)) << "a prop's missing scale reads one";
    EXPECT_FLOAT_EQ(area->chunk[0].obstacles[0].l.X(), 2.8f);
}

TEST(AreaData, AnAreaWithFewerThanTwoDefinitionsIsRefusedWithALogLine) {
    // Must exist before Parse runs, or the log line would not be captured.
    pimo::test::LogCapture logs;
    EXPECT_FALSE(AreaData::Parse(Area("Lonely", {Def("only", 3, "ChunkForward", "")})));
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "Area \"Lonely\" refused"));
    // An empty list, broken JSON and empty text give an empty result too, rather than an
    // exception.
    EXPECT_FALSE(AreaData::Parse(R"({"name":"Empty","chunk":[]})"));
    EXPECT_FALSE(AreaData::Parse("{ not json"));
    EXPECT_FALSE(AreaData::Parse(""));
}

TEST(AreaData, NamesThatWouldLeadOutOfTheResourceFoldersAreRefused) {
    pimo::test::LogCapture logs;
    for (const char* res : {"../World", "a/b", "C:\\x", "/abs"}) {
        std::string text = Area("Escape", {Def("a", 3, "ChunkForward", ""), Def("b", 3, "ChunkForward", "")});
        // 18 is the length of "res":"AmbrelTown" with its quotes. Area has to write it exactly so,
        // without spaces: if find() misses, replace() throws std::out_of_range.
        text.replace(text.find("\"res\":\"AmbrelTown\""), 18, std::string("\"res\":\"") + res + "\"");
        EXPECT_FALSE(AreaData::Parse(text)) << res;
    }
    // Pool entries and stage names of that kind are dropped; the rest of the area stands.
    const auto area = AreaData::Parse(
        Area("Mixed",
             {Def("a", 3, "ChunkForward", R"("m1":{"t":[3]},"m3":{"n":["b"],"c":"../../etc"})"),
              Def("b", 3, "ChunkForward", R"("m1":{"t":[3]},"m3":{"n":["a"],"c":"BrackelCave"})")},
             R"([{"n":"ChunkForward","t":4},{"n":"../Chunks/Boss","t":2}])"));
    ASSERT_TRUE(area);
    // Of the two pool entries, only the one with a path in its name is gone.
    ASSERT_EQ(area->c.size(), 1u);
    EXPECT_EQ(area->c[0].n, "ChunkForward");
    // The rule itself stays and only its stage name is emptied; the second definition's plain name
    // is kept, which shows that the filter works per entry.
    EXPECT_TRUE(area->chunk[0].m3->c.empty()) << "never chosen";
    EXPECT_EQ(area->chunk[1].m3->c, "BrackelCave");
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "is not a plain name"));
}

TEST(AreaData, TheAmbrelTownTextHoldsTheDefinitionsARunNeeds) {
    // This reads the real resource, so editing that text can fail the test without any code
    // change.
    const auto text = platform::Resources::LoadText("World/AmbrelTown");
    ASSERT_TRUE(text);
    const auto area = AreaData::Parse(*text);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->name, "AmbrelTown");
    EXPECT_EQ(area->res, "AmbrelTown");
    for (const char* name : {"tutorial_00", "startp_chunk", "junction_00", "boss_00", "left_00", "right_00"})
        EXPECT_NE(area->GetChunk(name), nullptr) << name;
    // Every rule's names and every placement's template exist in the area.
    for (const GridCourseScriptable& def : area->chunk) {
        // Adds the definition's name to failure messages from this pass of the loop.
        SCOPED_TRACE(def.name);
        for (const auto* rule : {&def.m1, &def.m2, &def.m3, &def.m4}) {
            // Rules are optional; an absent one has no names to check.
            if (!*rule) continue;
            for (const std::string& n : (*rule)->n) EXPECT_NE(area->GetChunk(n), nullptr) << n;
        }
        auto pooled = [](const std::vector<PoolData>& list, const std::string& n) {
            return std::any_of(list.begin(), list.end(), [&](const PoolData& p) { return p.n == n; });
        };
        // The template and the placements are looked up in separate pools: c for chunks, o for
        // obstacles and p for props. A name in the wrong pool fails.
        EXPECT_TRUE(pooled(area->c, def.chunkName));
        for (const ObstacleData& o : def.obstacles) EXPECT_TRUE(pooled(area->o, o.name)) << o.name;
        for (const PropsData& p : def.props) EXPECT_TRUE(pooled(area->p, p.name)) << p.name;
        // Stricter than the loop above, which skips absent rules: m1 must exist and offer at least
        // one candidate.
        EXPECT_TRUE(def.m1 && def.m1->HasCandidates()) << "every definition leads on";
    }
}
