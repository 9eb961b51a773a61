/*
 * Checks the object model: the order of component hooks, lookups, copying, destruction, scene
 * reload and transforms. Components defined here append a line to one shared list for each hook
 * they receive, and tests compare that list with the expected order. Activation and reparenting
 * take effect at once, while Start, the per-frame hooks, delayed destruction and a reload need the
 * world to be stepped. Tests therefore clear the list just before the action they measure. The
 * transform tests use no hooks and compare poses, version numbers and the change log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Time.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/Weak.hpp"
#include "support/HeadlessScene.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;

namespace {

// One list for all components, so the order between different objects can be checked too. The
// fixture empties it before each of its tests.
std::vector<std::string> g_hooks;

// Records every hook it receives as "<name>.<hook>".
class Recorder : public Component {
public:
    PIMO_COMPONENT(Recorder)
    explicit Recorder(std::string name = "r") : label(std::move(name)) {}
    // Tells several recorders in one test apart. The default lets the component be created without
    // arguments.
    std::string label;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* hook) { g_hooks.push_back(label + "." + hook); }
};

// Not a component itself, so a lookup for it has to match through the component that implements
// it.
struct IShape {
    virtual ~IShape() = default;
    virtual int Corners() const = 0;
};

class Square final : public Component, public IShape {
public:
    PIMO_COMPONENT(Square)
    int Corners() const override { return 4; }
};

// Adds nothing of its own. It lets a lookup for the base class meet a subclass.
class SpecialRecorder final : public Recorder {
public:
    PIMO_COMPONENT(SpecialRecorder)
};

// Holds references into its own tree, which a copy must point into the copy.
class Linker final : public Component {
public:
    PIMO_COMPONENT(Linker)
    Transform* target = nullptr;
    Square* square = nullptr;
    GameObject* outside = nullptr;
    // Runs on a fresh copy whose pointers still lead into the original. The map swaps those it
    // knows for their copies and leaves others alone, so every pointer into the tree has to be
    // listed here or the copy keeps using the original's objects.
    void RemapReferences(const CloneMap& map) override {
        map.RemapInPlace(target);
        map.RemapInPlace(square);
        map.RemapInPlace(outside);
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { g_hooks.clear(); }
    HeadlessScene world;
};

TEST_F(SceneTest, HooksRunInLifecycleOrderAndStartWaitsForTheNextFrame) {
    auto& r = world.Add<Recorder>();
    // Both hooks run inside the call that adds the component, before any frame.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_hooks.clear();
    // Sets the physics step so that the frame below holds exactly one FixedUpdate, as the expected
    // list requires.
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    world.Step();
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    g_hooks.clear();
    r.SetEnabled(false);
    world.Step();
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"r.OnDisable"})) << "a disabled component gets no per-frame hooks";
    g_hooks.clear();
    world.scene().Destroy(r.gameObject());
    world.Step();
    // The component was already disabled, so no second OnDisable comes before OnDestroy.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"r.OnDestroy"}));
}

TEST_F(SceneTest, AComponentAddedDuringAFrameStartsInTheNextOne) {
    class Spawner final : public Component {
    public:
        PIMO_COMPONENT(Spawner)
        void Update() override {
            // Adds the recorder in the middle of a pass, and just once, so the second frame shows
            // the new component alone.
            if (!spawned) gameObject().AddComponent<Recorder>("late");
            spawned = true;
        }
        bool spawned = false;
    };
    world.Add<Spawner>();
    world.Step();
    // The new component gets nothing more in this frame, not even the LateUpdate that follows.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    world.Step();
    // Entries 0 and 1 are from the first frame, so index 2 is the first hook of the second.
    EXPECT_EQ(g_hooks[2], "late.Start");
}

// Runs `onUpdate` in its Update; has no other per-frame hook.
class Hook final : public Component {
public:
    PIMO_COMPONENT(Hook)
    std::function<void()> onUpdate;
    void Update() override {
        g_hooks.push_back("hook.Update");
        // An empty function would throw when called, and none is set during the first frames.
        if (onUpdate) onUpdate();
    }
};

TEST_F(SceneTest, PerFrameHooksKeepCreationOrderWhateverIsSwitchedDuringAPass) {
    // The creation order a, hook, b, c is the order every case below expects. The recorder b has
    // its turn after the hook and a has it before.
    auto& a = world.Create("a").AddComponent<Recorder>("a");
    auto& hook = world.Create("hook").AddComponent<Hook>();
    auto& b = world.Create("b").AddComponent<Recorder>("b");
    auto& c = world.Create("c").AddComponent<Recorder>("c");
    // Gets the Start calls out of the way before the cases begin.
    world.Step();
    // The dot in the suffix keeps FixedUpdate and LateUpdate out, since those names have no dot
    // right before "Update".
    const auto updates = [] {
        std::vector<std::string> out;
        for (const std::string& h : g_hooks)
            if (h.ends_with(".Update")) out.push_back(h);
        return out;
    };
    struct Case {
        const char* what;
        std::function<void()> before;  // between frames
        std::function<void()> during;  // in the hook's Update
        std::vector<std::string> frame;
        std::vector<std::string> next;
    };
    // The cases build on each other: b is switched off in the second and comes back in the third.
    // The last one destroys c, so nothing that needs c can follow it.
    const Case cases[] = {
        {"re-enabled after a pause: back in its place", [&] { a.SetEnabled(false); world.Step(); a.SetEnabled(true); },
         {}, {"a.Update", "hook.Update", "b.Update", "c.Update"}, {"a.Update", "hook.Update", "b.Update", "c.Update"}},
        {"switched off before its turn: skipped at once", {}, [&] { b.SetEnabled(false); },
         {"a.Update", "hook.Update", "c.Update"}, {"a.Update", "hook.Update", "c.Update"}},
        {"switched on before its turn: runs in this pass", {}, [&] { b.SetEnabled(true); },
         {"a.Update", "hook.Update", "b.Update", "c.Update"}, {"a.Update", "hook.Update", "b.Update", "c.Update"}},
        {"switched on after its turn: from the next pass",
         [&] { a.gameObject().SetActive(false); }, [&] { a.gameObject().SetActive(true); },
         {"hook.Update", "b.Update", "c.Update"}, {"a.Update", "hook.Update", "b.Update", "c.Update"}},
        {"destroyed before its turn: skipped", {}, [&] { world.scene().DestroyImmediate(c.gameObject()); },
         {"a.Update", "hook.Update", "b.Update"}, {"a.Update", "hook.Update", "b.Update"}},
    };
    for (const Case& k : cases) {
        if (k.before) k.before();
        // Limits the change to the first of the two frames, so the second shows the settled state
        // and c is not destroyed twice. The function holds this flag and the case by reference, so
        // it may run just in frames stepped within this round.
        bool once = true;
        hook.onUpdate = [&] {
            if (once && k.during) k.during();
            once = false;
        };
        // Drops the hooks caused by the preparation, which may itself step a frame.
        g_hooks.clear();
        world.Step();
        EXPECT_EQ(updates(), k.frame) << k.what;
        g_hooks.clear();
        world.Step();
        EXPECT_EQ(updates(), k.next) << k.what << " (next frame)";
    }
}

TEST_F(SceneTest, ActiveAndEnabledFollowsTheFlagObjectAndLifecycle) {
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    auto& parent = world.Create("parent");
    auto& child = world.Create("child", &parent.transform());
    auto& r = child.AddComponent<Recorder>();
    // True as soon as the component is added, before its Start has run.
    EXPECT_TRUE(r.isActiveAndEnabled());
    r.SetEnabled(false);
    EXPECT_FALSE(r.isActiveAndEnabled());
    r.SetEnabled(true);
    // The component's own flag stays on. It is the object above that makes it inactive.
    parent.SetActive(false);
    EXPECT_FALSE(r.isActiveAndEnabled()) << "an inactive parent";
    // The move out takes effect immediately, without a frame in between.
    child.transform().SetParent(nullptr);
    EXPECT_TRUE(r.isActiveAndEnabled()) << "moved out from under it";
    child.transform().SetParent(&parent.transform());
    EXPECT_FALSE(r.isActiveAndEnabled());
    parent.SetActive(true);
    g_hooks.clear();
    world.Step();
    // Start was still owed through all the switching. It must come once, and the component must
    // not be listed twice for any hook.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}))
        << "started once, with every hook, after all that";
}

TEST_F(SceneTest, AnInactiveObjectAwakesOnItsFirstActivation) {
    auto& object = world.Create("sleeper");
    object.SetActive(false);
    // Adding to an inactive object runs no hook at all, so Awake is still to come.
    object.AddComponent<Recorder>();
    EXPECT_TRUE(g_hooks.empty());
    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);
    // Awake comes once in a lifetime, while OnEnable comes with every activation.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
}

TEST_F(SceneTest, LookupsFindByTypeInterfaceSubclassAndPlace) {
    auto& root = world.Create("root");
    auto& mid = world.Create("mid", &root.transform());
    auto& leaf = world.Create("leaf", &mid.transform());
    leaf.AddComponent<Square>();
    mid.AddComponent<SpecialRecorder>();
    leaf.SetTag("Goal");
    // This makes the leaf below it inactive as well, so lookups for either have to ask for
    // inactive objects where they skip them by default.
    mid.SetActive(false);

    EXPECT_EQ(root.GetComponentInChildren<Square>(), nullptr) << "inactive objects are skipped by default";
    EXPECT_NE(root.GetComponentInChildren<Square>(true), nullptr);
    EXPECT_NE(root.GetComponentInChildren<IShape>(true), nullptr) << "lookups match interfaces";
    EXPECT_NE(mid.GetComponent<Recorder>(), nullptr) << "a class lookup matches subclasses";
    // The leaf has no recorder, so the search climbs to its parent and accepts it although it is
    // inactive.
    EXPECT_NE(leaf.GetComponentInParent<Recorder>(), nullptr);
    // The path is relative to this transform, and inactive children are still found.
    EXPECT_EQ(root.transform().Find("mid/leaf"), &leaf.transform());
    EXPECT_EQ(root.transform().Find("mid/none"), nullptr);
    EXPECT_EQ(world.scene().FindWithTag("Goal"), nullptr) << "scene finds see active objects only";
    EXPECT_EQ(world.scene().FindObjectsOfType<IShape>(true).size(), 1u);
    mid.SetActive(true);
    EXPECT_EQ(world.scene().FindWithTag("Goal"), &leaf);
    // A scene search accepts a bare name at any depth as well as a full path from a root.
    EXPECT_EQ(world.scene().Find("leaf"), &leaf);
    EXPECT_EQ(world.scene().Find("root/mid/leaf"), &leaf);
}

TEST_F(SceneTest, InstantiateMakesADeepCopyWhoseReferencesPointIntoTheCopy) {
    // Stands apart from the prefab's tree, so copying the prefab does not copy it.
    auto outside = GameObject::CreateTemplate("outside");
    auto prefab = GameObject::CreateTemplate("Coin");
    prefab->SetTag("Pickup");
    prefab->transform().SetLocalPosition({1, 2, 3});
    GameObject& model = prefab->AddChild("Model");
    auto& linker = prefab->AddComponent<Linker>();
    linker.target = &model.transform();
    linker.square = &model.AddComponent<Square>();
    linker.outside = outside.get();
    EXPECT_TRUE(g_hooks.empty());

    GameObject& a = world.scene().Instantiate(*prefab);
    // Places the second copy under the first, to see whether the position is meant in the world or
    // relative to the parent.
    GameObject& b = world.scene().Instantiate(*prefab, {5, 0, 0}, kIdentity, &a.transform());
    EXPECT_EQ(a.name(), "Coin(Clone)");
    EXPECT_EQ(a.tag(), "Pickup");
    // Without a position argument the copy keeps the template's own.
    EXPECT_EQ(a.transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(b.transform().parent(), &a.transform());
    // The parent sits at (1, 2, 3), so this holds just if the position given was a world position.
    EXPECT_EQ(b.transform().position(), Vector3(5, 0, 0));
    ASSERT_NE(a.transform().Find("Model"), nullptr);
    EXPECT_EQ(a.transform().Find("Model")->gameObject().name(), "Model") << "only the root is renamed";
    auto* copy = a.GetComponent<Linker>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &linker);
    EXPECT_EQ(copy->target, a.transform().Find("Model"));
    // The second copy now hangs below this one and has a square too, but Model comes first among
    // the children.
    EXPECT_EQ(copy->square, a.GetComponentInChildren<Square>());
    EXPECT_EQ(copy->outside, outside.get()) << "references outside the tree are kept";
    EXPECT_EQ(linker.target, &model.transform()) << "the template is untouched";
    // The suffix is added to the name as it stands, so a copy of a copy carries it twice.
    EXPECT_EQ(world.scene().Instantiate(b).name(), "Coin(Clone)(Clone)");
}

TEST_F(SceneTest, ACopyOfAnInactiveTemplateWaitsForActivation) {
    auto prefab = GameObject::CreateTemplate("Ghost");
    prefab->AddComponent<Recorder>();
    prefab->SetActive(false);
    GameObject& copy = world.scene().Instantiate(*prefab);
    // The inactive flag is copied with the template, which holds back Awake until the object is
    // switched on.
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_TRUE(g_hooks.empty());
    copy.SetActive(true);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrameOrTheDelay) {
    auto& now = world.Create("now");
    auto& later = world.Create("later");
    auto& r = now.AddComponent<Recorder>();
    // Watches the component without keeping it alive, so it can tell when the component is gone.
    Weak<Recorder> weak(&r);
    world.scene().Destroy(now);
    world.scene().Destroy(later, 0.5f);
    EXPECT_EQ(world.scene().Find("now"), &now) << "still findable until the end of the frame";
    EXPECT_TRUE(weak);
    world.Step();
    EXPECT_EQ(world.scene().Find("now"), nullptr);
    EXPECT_FALSE(weak) << "references read as gone";
    EXPECT_EQ(weak.get(), nullptr);
    // The single frame above and these 0.4 seconds stay below the delay of 0.5.
    world.StepSeconds(0.4);
    EXPECT_NE(world.scene().Find("later"), nullptr);
    // The total is now over 0.6 seconds, past the delay.
    world.StepSeconds(0.2);
    EXPECT_EQ(world.scene().Find("later"), nullptr);
}

TEST_F(SceneTest, DestroyingAComponentLeavesItsObject) {
    auto& object = world.Create("host");
    auto& r = object.AddComponent<Recorder>();
    object.AddComponent<Square>();
    world.scene().Destroy(r);
    world.Step();
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(object.GetComponent<Square>(), nullptr);
    EXPECT_EQ(g_hooks.back(), "r.OnDestroy");
}

int g_restarts = 0;  // class-wide state a restart must keep

TEST_F(SceneTest, ReloadRebuildsTheSceneKeepsSurvivorsAndStatics) {
    // The callback runs again for each load, so the counter shows how often the scene was built.
    world.engine().RegisterScene(0, "MainScene", [](Scene& scene) {
        ++g_restarts;
        scene.CreateObject("Level").AddComponent<Recorder>("level");
    });
    g_restarts = 0;
    world.engine().LoadScene(0);
    // Created outside the callback, so a reload would not bring it back. Its presence afterwards
    // means it was kept.
    world.Create("Partner").SetSurvivesReload(true);
    world.Step();
    g_hooks.clear();
    Time::SetTimeScale(0.0f);  // no physics step noise in the hook list
    // Takes effect at the end of the next frame, so the old level still gets its Update and
    // LateUpdate.
    world.engine().ReloadScene();
    world.Step();
    // One build for the first load and one for the reload.
    EXPECT_EQ(g_restarts, 2);
    EXPECT_NE(world.scene().Find("Partner"), nullptr);
    // The survivor and the newly built level; the old level is gone.
    EXPECT_EQ(world.scene().roots().size(), 2u);
    EXPECT_EQ(world.scene().name(), "MainScene");
    // The old level is taken down completely before the new one is built. The new recorder's Start
    // is absent because it waits for the following frame.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"level.Update", "level.LateUpdate", "level.OnDisable",
                                                 "level.OnDestroy", "level.Awake", "level.OnEnable"}));
}

// Reaches another root in its disable hook, as a screen switching off the picture it shows does.
class ReachesOut final : public Component {
public:
    PIMO_COMPONENT(ReachesOut)
    GameObject* other = nullptr;
    void OnDisable() override {
        // Reads the other object during the scene's end, which works just while no object has been
        // freed. The suffix records that its destruction had already begun.
        g_hooks.push_back("holder.OnDisable:" + other->name() + (other->IsDestroyed() ? " ending" : ""));
        // Must not cause a second OnDisable on an object that is already ending.
        other->SetActive(false);
    }
    void OnDestroy() override { g_hooks.push_back("holder.OnDestroy"); }
};

TEST_F(SceneTest, TheScenesEndRunsEveryDisableHookBeforeAnyDestroyAndFreesNothingBefore) {
    {
        // Lives in its own block, because it is the world's destructor that is being tested.
        HeadlessScene scene;
        GameObject& holder = scene.Create("Holder");
        GameObject& picture = scene.Create("Picture");
        picture.AddComponent<Recorder>("picture");
        holder.AddComponent<ReachesOut>().other = &picture;
        scene.Step();
        g_hooks.clear();
    }
    // One OnDisable and one OnDestroy for each of the two components. A hook that ran twice or was
    // left out would show here.
    ASSERT_EQ(g_hooks.size(), 4u);
    const auto at = [](const std::string& hook) { return std::find(g_hooks.begin(), g_hooks.end(), hook) - g_hooks.begin(); };
    // The later of the two disables must come before the earlier of the two destroys. Which object
    // goes first within either group is left open.
    EXPECT_LT(std::max(at("picture.OnDisable"), at("holder.OnDisable:Picture ending")),
              std::min(at("picture.OnDestroy"), at("holder.OnDestroy")))
        << "the holder reached the picture while it was still there";
}

TEST_F(SceneTest, SiblingOrderCanBeReadAndMoved) {
    auto& parent = world.Create("p");
    auto& a = world.Create("a", &parent.transform());
    auto& b = world.Create("b", &parent.transform());
    auto& c = world.Create("c", &parent.transform());
    // The order goes from a, b, c to c, a, b, and after the next line to c, b, a.
    c.transform().SetAsFirstSibling();
    a.transform().SetAsLastSibling();
    EXPECT_EQ(parent.transform().GetChild(0), &c.transform());
    EXPECT_EQ(parent.transform().GetChild(1), &b.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 2);
}

TEST_F(SceneTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    auto& parent = world.Create("p");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotation(Euler(0, 90, 0));
    auto& kept = world.Create("kept");
    kept.transform().SetPosition({0, 0, 5});
    // With true the world position stays, so the local one has to change: under a parent at (10,
    // 0, 0) turned by 90 degrees, (0, 0, 5) becomes (-5, 0, -10).
    kept.transform().SetParent(&parent.transform(), true);
    EXPECT_NEAR(glm::distance(kept.transform().position(), Vector3(0, 0, 5)), 0.0f, 1e-5f);

    auto& local = world.Create("local");
    local.transform().SetLocalPosition({0, 0, 5});
    // With false the local values stay and the world position follows the parent: 5 along the
    // turned axis from x 10 gives x 15.
    local.transform().SetParent(&parent.transform(), false);
    EXPECT_EQ(local.transform().localPosition(), Vector3(0, 0, 5));
    EXPECT_NEAR(glm::distance(local.transform().position(), Vector3(15, 0, 0)), 0.0f, 1e-5f)
        << "yaw 90 turns +z into +x";

    parent.SetActive(false);
    EXPECT_FALSE(local.activeInHierarchy());
    // Leaving the inactive parent is enough to be active again, as the object's own flag was never
    // switched off.
    local.transform().SetParent(nullptr);
    EXPECT_TRUE(local.activeInHierarchy());
}

TEST(Transform, RotateAroundMovesThePositionAndTurnsTheOrientation) {
    HeadlessScene world;
    auto& chunk = world.Create("chunk");
    chunk.transform().SetPosition({0, 0, 12});
    // Seen from the pivot, 12 along +z becomes 12 along +x, and the object's own forward turns by
    // the same angle.
    chunk.transform().RotateAround({0, 0, 0}, Axis::Up, 90);
    EXPECT_NEAR(glm::distance(chunk.transform().position(), Vector3(12, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(chunk.transform().forward(), Vector3(1, 0, 0)), 0.0f, 1e-5f);
}

TEST(Transform, PointsAndVectorsConvertBetweenFrames) {
    HeadlessScene world;
    auto& node = world.Create("node");
    node.transform().SetPosition({1, 2, 3});
    node.transform().SetRotation(Euler(0, 90, 0));
    node.transform().SetLocalScale({2, 2, 2});
    // Scale first, then rotation, then position: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then
    // (3, 2, 3).
    const Vector3 world_ = node.transform().TransformPoint({0, 0, 1});
    EXPECT_NEAR(glm::distance(world_, Vector3(3, 2, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(node.transform().InverseTransformPoint(world_), Vector3(0, 0, 1)), 0.0f, 1e-5f);
    // A vector takes scale and rotation but no position.
    EXPECT_NEAR(glm::distance(node.transform().TransformVector({0, 0, 1}), Vector3(2, 0, 0)), 0.0f, 1e-5f);
    // A direction takes the rotation alone and so keeps its length.
    EXPECT_NEAR(glm::distance(node.transform().TransformDirection({0, 0, 1}), Vector3(1, 0, 0)), 0.0f, 1e-5f);
    // Moves along the node's own axes but ignores its scale: x goes from 1 to 2, not to 3.
    node.transform().Translate({0, 0, 1});
    EXPECT_NEAR(glm::distance(node.transform().position(), Vector3(2, 2, 3)), 0.0f, 1e-5f) << "along its own forward";
}

TEST(Transform, TheWorldVersionGrowsWithEveryChangeAtOrAboveAndOnlyThen) {
    HeadlessScene world;
    auto& root = world.Create("root");
    auto& mid = world.Create("mid", &root.transform());
    auto& leaf = world.Create("leaf", &mid.transform());
    auto& other = world.Create("other");
    // Never related to the leaf, so its move must leave the leaf's version alone.
    auto& bystander = world.Create("bystander");
    Transform& t = leaf.transform();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool moves;
    };
    // The order matters, because each case starts from the state the last one left: the repeated
    // position needs the first move, and the old and new parents exist as such just after the
    // change of parent. The new parent has not moved until then, yet the leaf's version must still
    // grow.
    const Case cases[] = {
        {"its own position", [&] { t.SetLocalPosition({1, 0, 0}); }, true},
        {"the same position again", [&] { t.SetLocalPosition({1, 0, 0}); }, false},
        {"the same world position again", [&] { t.SetPosition(t.position()); }, false},
        {"its own turn", [&] { t.Rotate(Axis::Up, 10.0f); }, true},
        {"its own scale", [&] { t.SetLocalScale({2, 2, 2}); }, true},
        {"the parent's turn", [&] { mid.transform().SetLocalEulerAngles({0, 45, 0}); }, true},
        {"the grandparent's move", [&] { root.transform().Translate({0, 0, 3}); }, true},
        {"a bystander's move", [&] { bystander.transform().SetPosition({5, 5, 5}); }, false},
        {"a new parent that stood still for long", [&] { t.SetParent(&other.transform(), false); }, true},
        {"the old parent's move", [&] { mid.transform().SetPosition({9, 9, 9}); }, false},
        {"the new parent's move", [&] { other.transform().SetPosition({0, 1, 0}); }, true},
        {"becoming a root", [&] { t.SetParent(nullptr, false); }, true},
        {"the parent's deactivation", [&] { other.SetActive(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No frame is stepped, so the version has to answer for the change as soon as it is made.
        const std::uint64_t before = t.worldVersion();
        c.change();
        if (c.moves)
            EXPECT_GT(t.worldVersion(), before);
        else
            EXPECT_EQ(t.worldVersion(), before);
    }
}

// What a reader that ended a round is shown the next time: each transform
// changed since, once, and none that went; a log grown full says so.
TEST(Transform, TheChangeLogShowsWhatChangedSinceARoundOnceAndNotWhatWasDestroyed) {
    HeadlessScene world;
    auto& moved = world.Create("moved");
    auto& marked = world.Create("marked");
    auto& gone = world.Create("gone");
    auto& still = world.Create("still");
    // Collects the names the log reports after the given round. The flag turns false when the log
    // no longer reaches back that far.
    const auto changedSince = [](std::uint64_t since, bool& whole) {
        std::vector<std::string> names;
        whole = Transform::VisitChangedSince(since, [&](const Transform& t) { names.push_back(t.gameObject().name()); });
        return names;
    };
    bool whole = false;
    // More changes since a round than the log holds: the reader is told to look at everything.
    const std::uint64_t longAgo = Transform::EndRound();
    std::vector<GameObject*> many;
    // 300 objects moved in each of 40 rounds make 12,000 changes, more than the log keeps.
    for (int i = 0; i < 300; ++i) many.push_back(&world.Create("many"));
    for (int round = 0; round < 40; ++round) {
        for (GameObject* object : many) object->transform().Translate({0, 0, 1});
        // Closing the round lets the same objects be logged anew in the next one.
        Transform::EndRound();
    }
    // A reader that is too far behind is shown nothing at all, not a partial list, so it must
    // check the flag before trusting an empty result.
    EXPECT_TRUE(changedSince(longAgo, whole).empty());
    EXPECT_FALSE(whole);

    // A fresh round makes the log complete again for readers that start here.
    const std::uint64_t since = Transform::EndRound();
    EXPECT_TRUE(changedSince(since, whole).empty());
    EXPECT_TRUE(whole);

    moved.transform().SetPosition({1, 0, 0});
    // The second change to the same object in one round must not list it twice.
    moved.transform().Rotate(Axis::Up, 20.0f);
    // A new layer marks the transform as changed although it did not move.
    marked.SetLayer(3);
    gone.transform().SetPosition({0, 2, 0});
    // Sets the position it already has, which does not count as a change.
    still.transform().SetPosition(still.transform().position());
    // Its move was logged before this, so destroying it must also take it out of what readers are
    // shown.
    world.scene().DestroyImmediate(gone);
    EXPECT_EQ(changedSince(since, whole), (std::vector<std::string>{"moved", "marked"}));
    EXPECT_TRUE(whole);
    EXPECT_GT(moved.transform().movedRound(), since);
    // Moves and other changes carry separate round numbers, so a reader can tell that just the
    // layer changed here.
    EXPECT_LE(marked.transform().movedRound(), since);
    EXPECT_GT(marked.transform().markedRound(), since);

    const std::uint64_t next = Transform::EndRound();
    // The changes belong to the round that has just ended, so a reader starting now sees none of
    // them.
    EXPECT_TRUE(changedSince(next, whole).empty());
    EXPECT_EQ(changedSince(since, whole).size(), 2u) << "an earlier reader still sees its changes";

}

}  // namespace
