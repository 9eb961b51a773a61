/*
 * Drives Input through InputInjector in a headless scene and compares, frame by frame, what a
 * component can read. Injector calls go into a queue, and as Step runs frames the queued events
 * become the state that Input reports. InputRecorder turns that state into one short string per
 * Update, so the expected result of a test is mostly a list of strings, with an empty one for a
 * frame that has nothing to read. Input and the injector are reached through static calls, so a
 * scene has to exist before a test injects anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputInjector.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;

namespace {

// Rounds to the nearest whole pixel, so the expected strings stay free of decimals and small float
// errors.
std::string Num(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

// What the game can read of one frame, written compactly:
//   "f0:M(133,500)d(33,0) mouse:H Right:D any"
std::string DescribeFrame() {
    std::string out;
    auto add = [&out](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        // The numeric value of the phase picks the letter, so the letters must follow the enum's
        // order; a phase added or moved there needs the same change here.
        const char phase = "BMSEC"[static_cast<int>(t.phase)];
        std::string s = "f" + std::to_string(t.fingerId) + ":" + phase + "(" + Num(t.position.x) + "," +
                        Num(t.position.y) + ")";
        if (t.phase == TouchPhase::Moved) s += "d(" + Num(t.deltaPosition.x) + "," + Num(t.deltaPosition.y) + ")";
        add(s);
    }
    // The letters add up: the frame of a press gives "DH", as the button is both newly down and
    // held, later frames give "H", and the release gives "U" without "H".
    std::string mouse;
    if (Input::GetMouseButtonDown(0)) mouse += "D";
    if (Input::GetMouseButton(0)) mouse += "H";
    if (Input::GetMouseButtonUp(0)) mouse += "U";
    if (!mouse.empty()) add("mouse:" + mouse + "@" + Num(Input::mousePosition().x) + "," + Num(Input::mousePosition().y));
    // Keys outside this list get no entry of their own, so a case that uses a new one needs it
    // added here.
    const std::pair<KeyCode, const char*> keys[] = {{KeyCode::UpArrow, "Up"}, {KeyCode::RightArrow, "Right"},
                                                    {KeyCode::Escape, "Escape"}, {KeyCode::Space, "Space"}};
    for (const auto& [key, name] : keys) {
        std::string state;
        if (Input::GetKeyDown(key)) state += "D";
        if (Input::GetKey(key)) state += "H";
        if (Input::GetKeyUp(key)) state += "U";
        if (!state.empty()) add(std::string(name) + ":" + state);
    }
    if (Input::anyKeyDown()) add("any");
    return out;
}

// Writes down every frame as its Update sees it, and whether the hero
// controller's swipe rule (more than 32 px on the dominant axis from where
// the finger went down) saw a swipe right.
class InputRecorder final : public Component {
public:
    PIMO_COMPONENT(InputRecorder)
    std::vector<std::string> frames;
    std::vector<std::int64_t> swipeRightFrames;
    Vector2 anchor{0.0f};
    bool swiped = false;  // this touch gave its swipe

    void Update() override {
        // Recorded before the early returns below, so frames gets one entry per Update, even when
        // there are no touches.
        frames.push_back(DescribeFrame());
        if (Input::touchCount() == 0) {
            swiped = false;
            return;
        }
        const Touch t = Input::GetTouch(0);
        if (t.phase == TouchPhase::Began) {
            anchor = t.position;
            return;
        }
        const float dx = std::abs(t.position.x - anchor.x);
        const float dy = std::abs(t.position.y - anchor.y);
        // The limit is exclusive: from x 100 to 133 is 33 px and counts, while 132 would not. The
        // swiped flag keeps it to one entry, as the finger still reads 33 px away in the frame
        // where it lifts.
        if (!swiped && dx > 32.0f && dx > dy && t.position.x > anchor.x) {
            swipeRightFrames.push_back(Time::frameCount());
            swiped = true;
        }
    }
};

class InputTest : public ::testing::Test {
protected:
    HeadlessScene world;
    // Must stay below world: members are initialised in order of declaration, and Add needs the
    // scene to exist.
    InputRecorder& recorder = world.Add<InputRecorder>();
};

}  // namespace

TEST_F(InputTest, ASwipeRightAndAnArrowKeyAreSeenInTheFramesTheyWereInjected) {
    InputInjector::TouchDown({100, 500});
    world.Step();
    InputInjector::TouchMove(0, {133, 500});
    world.Step();
    InputInjector::TouchUp(0);
    world.Step();
    InputInjector::KeyDown(KeyCode::RightArrow);
    world.Step();
    // Nothing is queued for this step, so it shows a key that is merely held: "Right:H", with no
    // new press.
    world.Step();
    InputInjector::KeyUp(KeyCode::RightArrow);
    world.Step();

    const std::vector<std::string> expected = {
        "f0:B(100,500) mouse:DH@100,500 any",
        "f0:M(133,500)d(33,0) mouse:H@133,500",
        "f0:E(133,500) mouse:U@133,500",
        "Right:DH any",
        "Right:H",
        "Right:U",
    };
    EXPECT_EQ(recorder.frames, expected);
    EXPECT_EQ(recorder.swipeRightFrames, std::vector<std::int64_t>{2}) << "33 px is a swipe, seen in frame 2";
}

TEST(InputScriptTest, ScriptsPlayOutFrameByFrame) {
    struct Case {
        // Kept as a function so that it runs once the case's own scene exists, not while the table
        // is being built.
        std::function<void()> script;
        std::vector<std::string> frames;
        const char* why;
    };
    const std::vector<Case> cases = {
        {[] { InputInjector::Swipe({100, 500}, {133, 500}); },
         {"f0:B(100,500) mouse:DH@100,500 any", "f0:M(133,500)d(33,0) mouse:H@133,500", "f0:E(133,500) mouse:U@133,500",
          ""},
         "a whole swipe queued at once takes a frame per step"},
        {[] {
             InputInjector::KeyDown(KeyCode::Space);
             InputInjector::KeyUp(KeyCode::Space);
         },
         {"Space:DH any", "Space:U", ""},
         "a press and its release between two frames are both seen, a frame apart"},
        {[] {
             const int f = InputInjector::TouchDown({10, 10});
             InputInjector::TouchUp(f);
         },
         {"f0:B(10,10) mouse:DH@10,10 any", "f0:E(10,10) mouse:U@10,10", ""},
         "a touch lifted before the frame still begins first"},
        {[] {
             InputInjector::TouchDown({10, 10});
             // NextFrame divides the queue: what is injected after it waits for a later frame than
             // what came before.
             InputInjector::NextFrame();
             InputInjector::TouchDown({50, 50});
             InputInjector::NextFrame();
             InputInjector::TouchUp(0);
         },
         {"f0:B(10,10) mouse:DH@10,10 any", "f0:S(10,10) mouse:H@10,10", "f0:E(10,10) mouse:U@10,10",
          "f1:S(50,50)"},
         "with multi-touch off only the first finger is reported; the next takes over, without a press"},
        {[] {
             // Needs no reset afterwards, as the next case's scene starts with multi-touch off
             // again.
             Input::SetMultiTouchEnabled(true);
             InputInjector::TouchDown({10, 10});
             InputInjector::NextFrame();
             InputInjector::TouchDown({50, 50});
         },
         {"f0:B(10,10) mouse:DH@10,10 any", "f0:S(10,10) f1:B(50,50) mouse:H@10,10 any", "f0:S(10,10) f1:S(50,50) mouse:H@10,10"},
         "with multi-touch on every finger is reported; only the first drives the mouse"},
        {[] {
             InputInjector::MouseMove({300, 200});
             InputInjector::MouseDown();
             InputInjector::NextFrame();
             InputInjector::MouseMove({320, 200});
             InputInjector::NextFrame();
             InputInjector::MouseUp();
         },
         {"mouse:DH@300,200 any", "mouse:H@320,200", "mouse:U@320,200"},
         "the real mouse"},
        {[] { InputInjector::PressKey(KeyCode::Escape); }, {"Escape:DH any", "Escape:U"}, "the back key"},
        {[] {
             InputInjector::TouchMove(7, {1, 1});
             InputInjector::TouchUp(7);
             InputInjector::KeyUp(KeyCode::Space);
         },
         {""},
         "moves and releases of what is not down change nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HeadlessScene scene;
        auto& rec = scene.Add<InputRecorder>();
        c.script();
        // Runs one frame per expected string. The "" that closes some lists adds a frame after the
        // last event and checks that nothing is left over.
        scene.Step(static_cast<int>(c.frames.size()));
        EXPECT_EQ(rec.frames, c.frames);
    }
}

TEST_F(InputTest, InputQueuedDuringAFrameIsTakenByTheNextFrame) {
    class Presser final : public Component {
    public:
        PIMO_COMPONENT(Presser)
        bool pressed = false;
        bool seenInSameFrame = false;
        void Update() override {
            if (!pressed) {
                InputInjector::KeyDown(KeyCode::UpArrow);
                pressed = true;
                // Read back right after queuing, within the same Update: the key must not be down
                // yet, so the input a component sees does not change in the middle of a frame.
                seenInSameFrame = Input::GetKeyDown(KeyCode::UpArrow);
            }
        }
    };
    Presser& presser = world.Add<Presser>();
    world.Step(2);
    EXPECT_FALSE(presser.seenInSameFrame);
    ASSERT_EQ(recorder.frames.size(), 2u);
    // Index 1 is the second step: the key queued during the first arrives there as a fresh press.
    EXPECT_EQ(recorder.frames[1], "Up:DH any");
}

TEST_F(InputTest, AnOutOfRangeTouchIsAnErrorAndADefaultTouch) {
    pimo::test::LogCapture log;
    world.Step();
    // With no finger down touchCount is 0, so even index 0 is out of range. The capture has to
    // exist before this call to receive the error.
    const Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GetTouch"));
}

TEST(InputEngineTest, ANewEngineStartsWithNoInputAndMultiTouchOff) {
    {
        HeadlessScene first;
        Input::SetMultiTouchEnabled(true);
        Input::SetTouchSupported(true);
        InputInjector::TouchDown({1, 1});
        InputInjector::NextFrame();
        InputInjector::KeyDown(KeyCode::Space);
        // One step takes the touch and stops at NextFrame, so this scene is destroyed with a
        // finger down and the Space press still queued.
        first.Step();
        EXPECT_EQ(Input::touchCount(), 1);
    }
    HeadlessScene second;
    // Two steps give a leftover queue time to show itself: a Space press that survived the first
    // scene would turn up in the checks below.
    second.Step(2);
    EXPECT_FALSE(Input::multiTouchEnabled());
    EXPECT_FALSE(Input::touchSupported());
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}
