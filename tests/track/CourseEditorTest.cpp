/*
 * Takes chunk definitions from area text into scene objects and back again, and checks that
 * nothing authored is lost on the way. The usual path is to read an area, show one of its
 * definitions in the editor, which fills one holder per kind of content, and generate a definition
 * from the children of those holders. Records and areas are compared in their written form, so a
 * mismatch prints as readable text. The last test runs the authoring tool as a separate process
 * and judges it by exit code, standard error and output file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/json/JsonRecord.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/storage/TempFolder.hpp"
#include "support/HeadlessScene.hpp"
#include "track/AreaText.hpp"
#include "track/ChunkSceneObject.hpp"
#include "track/CourseEditor.hpp"
#include "track/TrackPrefabs.hpp"
#include "TrackTestWorld.hpp"

using namespace pimo;
using platform::GameObject;
using platform::Vector3;

namespace {

// Prefabs are registered for the whole process, so they go in before the editor is used and are
// cleared when the bench ends, which keeps one test's prefabs out of the next.
struct Bench {
    Bench() {
        TrackPrefabs::Register();
        test::RegisterTestPickups();
        editor = &world.Create("CourseEditor").AddComponent<CourseEditor>();
        editor->EnsureHolders();
    }
    ~Bench() { platform::Prefabs::Clear(); }

    // Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    // After a failure the caller goes on with an empty area, and the recorded failure names the
    // stage or the reason.
    AreaData Area(const std::string& stage) {
        const auto text = platform::Resources::LoadText("World/" + stage);
        EXPECT_TRUE(text) << stage;
        AreaText::Result read = AreaText::Read(text.value_or(""));
        EXPECT_TRUE(read.area) << read.error.reason;
        return read.area.value_or(AreaData{});
    }
    // Loads `name` of `area` the way the tool does.
    void Show(const AreaData& area, const std::string& name, WorldLevel level) {
        editor->worldLevel = level;
        editor->chunkName = name;
        editor->prev = area.GetChunk(name) ? area.GetChunk(name)->prev : "";
        editor->ShowEditor(area);
    }
    static std::string Json(const GridCourseScriptable& def) { return platform::json::ToJson(def); }

    test::HeadlessScene world;
    CourseEditor* editor = nullptr;
};

// Runs the authoring tool; its exit code, with its standard error in `err`.
int RunTool(const std::string& arguments, std::string& err, const std::filesystem::path& scratch) {
    const std::filesystem::path errFile = scratch / "stderr.txt";
    const std::string command = std::string(PIMO_CHUNK_TOOL) + " " + arguments + " > " + (scratch / "stdout.txt").string() +
                                " 2> " + errFile.string();
    const int status = std::system(command.c_str());
    std::ifstream in(errFile);
    std::stringstream text;
    text << in.rdbuf();
    err = text.str();
    // std::system returns a wait status, not the exit code itself; WEXITSTATUS takes the code out
    // of it.
    return WEXITSTATUS(status);
}

}  // namespace

TEST(CourseEditor, EveryWorldsChunksRoundTripThroughTheSceneAndTheAreaText) {
    Bench bench;
    // The position in Stages doubles as the WorldLevel value, so the two must keep the same order
    // for the generated stage to match.
    for (std::size_t w = 0; w < TrackPrefabs::Stages.size(); ++w) {
        const std::string stage(TrackPrefabs::Stages[w]);
        SCOPED_TRACE(stage);
        AreaData area = bench.Area(stage);
        // Taken before the loop, which overwrites each definition with its generated twin. The
        // comparison after the loop therefore tests the regenerated area against the authored one.
        const std::string original = AreaText::Write(area);
        for (GridCourseScriptable& def : area.chunk) {
            SCOPED_TRACE(def.name);
            bench.Show(area, def.name, static_cast<WorldLevel>(w));
            EXPECT_EQ(bench.editor->obstacleHolder->transform().childCount(), static_cast<int>(def.obstacles.size()));
            EXPECT_EQ(bench.editor->itemHolder->transform().childCount(), static_cast<int>(def.pickup.size()));
            EXPECT_EQ(bench.editor->propsHolder->transform().childCount(), static_cast<int>(def.props.size()));
            EXPECT_EQ(bench.editor->chunkHolder->transform().childCount(), 1);
            GridCourseScriptable generated = bench.editor->GenerateData();
            EXPECT_EQ(generated.gridLength, 10);
            // Everything authored comes back: placements, names, difficulty, rules and the stage.
            EXPECT_EQ(Bench::Json(generated), Bench::Json(def));
            def = std::move(generated);
        }
        // Written and read back, the area is the one it was.
        const std::string written = AreaText::Write(area);
        EXPECT_EQ(written, original);
        AreaText::Result again = AreaText::Read(written);
        ASSERT_TRUE(again.area) << again.error.reason;
        EXPECT_EQ(AreaText::Write(*again.area), written);
    }
}

TEST(CourseEditor, ObstaclesAndPickupsSnapToTheFiveColumnsAndPropsStay) {
    struct Row {
        float before;
        float after;
    };
    // Columns lie 1.65 apart from -3.3 to 3.3, and the nearest one wins. A value exactly halfway
    // goes outwards: 2.475 is 1.5 columns and gives 3.3, while 2.474 gives 1.65. Values beyond the
    // last column, such as 9, are held at 3.3.
    const Row rows[] = {{-4.0f, -3.3f}, {-2.475f, -3.3f}, {-2.0f, -1.65f}, {-1.2f, -1.65f}, {-0.825f, -1.65f},
                        {-0.8f, 0.0f},  {0.3f, 0.0f},     {0.825f, 1.65f}, {2.474f, 1.65f}, {2.475f, 3.3f},
                        {9.0f, 3.3f}};
    for (const Row& row : rows) EXPECT_FLOAT_EQ(CourseEditor::ColumnOf(row.before), row.after) << row.before;

    Bench bench;
    AreaData area = bench.Area("AmbrelTown");
    GridCourseScriptable def = *area.GetChunk("straight_00");
    def.obstacles[0].l.SetVector3(Vector3(-1.2f, 0.0f, 48.0f));
    def.pickup[0].l.SetVector3(Vector3(2.6f, 1.0f, 16.0f));
    def.props[0].l.SetVector3(Vector3(-1.2f, 0.0f, 10.0f));
    bench.editor->LoadData(def);
    bench.editor->SnapPosition();
    const GridCourseScriptable snapped = bench.editor->GenerateData();
    EXPECT_FLOAT_EQ(snapped.obstacles[0].l.X(), -1.65f);
    EXPECT_FLOAT_EQ(snapped.obstacles[0].l.Z(), 48.0f) << "y and z stay";
    EXPECT_FLOAT_EQ(snapped.pickup[0].l.X(), 3.3f);
    EXPECT_FLOAT_EQ(snapped.pickup[0].l.Y(), 1.0f);
    EXPECT_FLOAT_EQ(snapped.props[0].l.X(), -1.2f) << "props are not snapped";
}

TEST(CourseEditor, CopyNamesReadBackAsTheirTemplatesNames) {
    struct Row {
        const char* object;
        const char* obstacle;  // both readers
        const char* editorItem;
        const char* sceneItem;  // blanks removed
    };
    // The readers differ on item names with a two-digit copy number: the editor's keeps the blank
    // before the bracket and gives "Coin ", the scene's gives "Coin". With one digit, as in
    // "Barrier (3)", both drop it.
    const Row rows[] = {
        {"Barrier(Clone)", "Barrier", "Barrier", "Barrier"},
        {"Barrier (3)", "Barrier", "Barrier", "Barrier"},
        {"Coin (12)", "Coin", "Coin ", "Coin"},
        {"Coin(Clone) (4)", "Coin", "Coin", "Coin"},
    };
    Bench bench;
    GameObject& holder = bench.world.Create("Holder");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.object);
        bench.world.Create(row.object, &holder.transform());
        // The holder keeps the objects of earlier rows, so the newest one is read from the back.
        EXPECT_EQ(CourseEditor::GetData(holder).back().name, row.obstacle);
        EXPECT_EQ(ChunkSceneObject::GetData(holder).back().name, row.obstacle);
        EXPECT_EQ(CourseEditor::GetItemData(holder).back().name, row.editorItem);
        EXPECT_EQ(ChunkSceneObject::GetItemData(holder).back().name, row.sceneItem);
    }
    // A prop standing plain is written without a turn and with the record's own scale.
    GameObject& props = bench.world.Create("Props");
    bench.world.Create("Tree(Clone)", &props.transform()).transform().SetLocalPosition(Vector3(7.0f, 0.0f, 20.0f));
    const PropsData plain = CourseEditor::GetPropsData(props).front();
    EXPECT_EQ(plain.r.Vector3(), Vector3(0.0f));
    EXPECT_EQ(plain.s.Vector3(), Vector3(1.0f));
    EXPECT_EQ(ChunkSceneObject::GetPath("Coin"), "Coin");
    EXPECT_EQ(ChunkSceneObject::GetPath("DailyTaskItem"), "DailyTask/DailyTaskItem");
    EXPECT_EQ(ChunkSceneObject::GetPath("Magnet"), "FriendshipPowerUp/Magnet");
}

TEST(CourseEditor, TheSceneObjectWritesItsChildrenBackIntoItsDefinition) {
    Bench bench;
    AreaData area = bench.Area("BrackelCave");
    bench.Show(area, "straight_01", WorldLevel::BrackelCave);
    GridCourseScriptable edited;
    auto& scene = bench.world.Create("ChunkScene").AddComponent<ChunkSceneObject>();
    // The scene object gets the address of `edited`, and UpdateChunk writes its result there. It
    // reads the holders that the editor has already filled.
    scene.SetChunkInspector(&edited, "BrackelCave");
    scene.obstacleHolder = bench.editor->obstacleHolder;
    scene.propsHolder = bench.editor->propsHolder;
    scene.pickupHolder = bench.editor->itemHolder;
    scene.chunkHolder = bench.editor->chunkHolder;
    scene.UpdateChunk();
    const GridCourseScriptable& def = *area.GetChunk("straight_01");
    EXPECT_EQ(edited.chunkName, "ChunkForward");
    // Starts from the authored definition and swaps in just the three placement lists, so the
    // comparison tests those lists and leaves the other fields of `edited` out.
    GridCourseScriptable contents = def;  // the definition with the scene's contents in place
    contents.obstacles = edited.obstacles;
    contents.props = edited.props;
    contents.pickup = edited.pickup;
    EXPECT_EQ(Bench::Json(contents), Bench::Json(def));
}

TEST(CourseEditor, AMalformedAreaTextIsRefusedWithItsLineAndReason) {
    struct Row {
        const char* text;
        int line;
        const char* reason;
    };
    const Row rows[] = {
        {"{\n \"name\": \"Broken\",\n \"chunk\": [\n  {\"name\": \"a\",}\n ]\n}", 4, "syntax error"},
        {"{\n \"name\": \"Short\",\n \"res\": \"AmbrelTown\",\n \"chunk\": [{\"name\": \"only\"}]\n}", 4,
         "at least two chunk definitions"},
        {"{\n \"name\": \"Odd\",\n \"chunk\": 7\n}", 3, "\"chunk\" must be a list"},
        {"{\n \"name\": \"Escape\",\n \"res\": \"../../etc\",\n \"chunk\": [{\"name\": \"a\"}, {\"name\": \"b\"}]\n}", 3,
         "plain name"},
        {"{\"name\": \"A\",\n \"chunk\": [{\"name\": \"a\"},\n {\"name\": \"b\", \"props\": {}}]}", 3,
         "\"props\" of \"b\" must be a list"},
        {"", 0, "empty"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const AreaText::Result read = AreaText::Read(row.text);
        EXPECT_FALSE(read.area);
        EXPECT_EQ(read.error.line, row.line);
        EXPECT_NE(read.error.reason.find(row.reason), std::string::npos) << read.error.reason;
    }
}

TEST(CourseEditor, TheToolRegeneratesAChunkIntoAFileAndRefusesABrokenOne) {
    test::TempFolder scratch;
    const std::filesystem::path area = scratch.Path() / "AmbrelTown.json";
    const std::filesystem::path out = scratch.Path() / "out.json";
    // The tool works on a copy, because this test later overwrites the area file with broken text.
    std::filesystem::copy_file(platform::Resources::Root() / "World" / "AmbrelTown.json", area);
    std::string err;

    EXPECT_EQ(RunTool("check " + area.string(), err, scratch.Path()), 0) << err;
    EXPECT_EQ(RunTool("regen " + area.string() + " straight_01 --out " + out.string(), err, scratch.Path()), 0) << err;
    const auto original = AreaText::Read(*platform::Resources::LoadText("World/AmbrelTown"));
    const auto back = AreaText::Read(scratch.Read("out.json"));
    ASSERT_TRUE(back.area) << back.error.reason;
    EXPECT_EQ(AreaText::Write(*back.area), AreaText::Write(*original.area));

    // Snapping moves the off-lane obstacles of the chunk onto columns.
    EXPECT_EQ(RunTool("regen " + area.string() + " straight_01 --snap --out " + out.string(), err, scratch.Path()), 0);
    const auto snapped = AreaText::Read(scratch.Read("out.json"));
    ASSERT_TRUE(snapped.area);
    // ColumnOf gives back a value unchanged just when it already lies on a column, so this holds
    // for snapped obstacles and fails for others.
    for (const ObstacleData& o : snapped.area->GetChunk("straight_01")->obstacles)
        EXPECT_FLOAT_EQ(o.l.X(), CourseEditor::ColumnOf(o.l.X()));

    scratch.Write("AmbrelTown.json", "{\n \"name\": \"AmbrelTown\",\n \"chunk\": [\n");
    // Exit code 1 stands for an area that is refused, with the file's path and a colon in the
    // message, and 2 for a command the tool does not know.
    EXPECT_EQ(RunTool("check " + area.string(), err, scratch.Path()), 1);
    EXPECT_NE(err.find(area.string() + ":"), std::string::npos) << err;
    EXPECT_NE(err.find("syntax error"), std::string::npos) << err;
    EXPECT_EQ(RunTool("regen " + area.string() + " nothing", err, scratch.Path()), 1);
    EXPECT_EQ(RunTool("frobnicate", err, scratch.Path()), 2);
}
