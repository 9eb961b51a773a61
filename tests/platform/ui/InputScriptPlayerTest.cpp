/*
 * Runs short input scripts against a small UI scene and checks what the widgets and the input
 * state show afterwards. A script is parsed, handed to a player, and the player is attached to the
 * scene's engine; from then on stepping the world moves time and releases the lines that are due.
 * The step counts assume 60 frames a second and are chosen to stop between two script times. Lines
 * that cannot be carried out are counted as missed and logged with the script name and line
 * number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/InputScriptPlayer.hpp"
#include "support/LogCapture.hpp"
#include "UiTestScene.hpp"

using namespace pimo::platform;
using pimo::test::UiTestScene;

namespace {

// A parse error is recorded as a test failure with the parser's message, and an empty script lets
// the test run on without dereferencing nothing. The name given here is the prefix that later log
// checks look for.
InputScript Script(const char* text) {
    std::string error;
    auto script = InputScript::Parse(text, "script.txt", error);
    EXPECT_TRUE(script) << error;
    return script ? *script : InputScript{};
}

}  // namespace

TEST(InputScriptPlayerTest, TapsAWidgetByTheEndOfItsPathAtItsTime) {
    UiTestScene ui;
    GameObject& menu = ui.Rect("Menu", nullptr, {0, 0}, {1080, 1920});
    Button& start = ui.MakeButton("StartButton", &menu, {0, -600}, {300, 120});
    // Shares its name with the first button, so the script line that gives the bare name would be
    // ambiguous if inactive widgets were considered.
    Button& other = ui.MakeButton("StartButton", nullptr, {0, 600}, {300, 120});
    other.gameObject().SetActive(false);  // inactive widgets are never tapped
    int starts = 0;
    start.onClick().AddListener([&] { ++starts; });
    InputScriptPlayer player(Script("0.5 tap Menu/StartButton\n1 tap StartButton\n"));
    player.Attach(ui.world.engine());

    // 25 frames are 0.42 s, before the first tap at 0.5 s. The next 10 reach 0.58 s and the last
    // 40 reach 1.25 s, past the second tap at 1 s.
    ui.world.Step(25);  // 0.42 s
    EXPECT_EQ(starts, 0);
    ui.world.Step(10);
    EXPECT_EQ(starts, 1);
    ui.world.Step(40);
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(player.missed(), 0u);
}

TEST(InputScriptPlayerTest, AMissingWidgetIsLoggedAndThePointTapUsesTopLeftPixels) {
    UiTestScene ui;
    // 200 x 100 at the top-left corner: its centre is (100, 50) from the top.
    Button& corner = ui.MakeButton("Corner", nullptr, {-440, 910}, {200, 100});
    int taps = 0;
    corner.onClick().AddListener([&] { ++taps; });
    pimo::test::LogCapture log;
    // The third line is the counter-check: 1870 is 1920 - 50, the height at which the button would
    // be hit if script pixels were counted from the bottom. One tap in total proves they count
    // from the top.
    InputScriptPlayer player(Script("0 tap NoSuchButton\n0.1 tap 100 50\n0.2 tap 100 1870\n"));
    player.Attach(ui.world.engine());
    ui.world.Step(30);
    EXPECT_EQ(taps, 1);
    // A point tap that lands on no button is not a miss; the count comes from the unknown name
    // alone.
    EXPECT_EQ(player.missed(), 1u);
    EXPECT_TRUE(log.Contains("script.txt:1: no active widget named \"NoSuchButton\""));
}

TEST(InputScriptPlayerTest, SwipesCrossTheMiddleOfTheScreenAndKeysArePressedOnce) {
    const struct {
        const char* line;
        Vector2 direction;
    } swipes[] = {
        {"0 swipe left", {-1, 0}}, {"0 swipe right", {1, 0}}, {"0 swipe up", {0, 1}}, {"0 swipe down", {0, -1}}};
    for (const auto& c : swipes) {
        // Each direction gets its own scene and player, so every swipe starts at time zero of a
        // new script.
        UiTestScene ui;
        InputScriptPlayer player(Script(c.line));
        player.Attach(ui.world.engine());
        ui.world.Step();
        ASSERT_EQ(Input::touchCount(), 1) << c.line;
        const Vector2 from = Input::GetTouch(0).position;
        // The finger starts 135 pixels from the centre (540, 960) and travels 270, so it ends
        // equally far on the other side.
        EXPECT_NEAR(glm::length(from - Vector2(540, 960)), 135.0f, 1.0f) << c.line;
        Vector2 to = from;
        for (int frame = 0; frame < 10 && Input::touchCount() > 0; ++frame) {
            // Read before the step, so that after the finger lifts the variable still holds the
            // last position seen; there is no touch left to ask by then.
            to = Input::GetTouch(0).position;
            ui.world.Step();
        }
        EXPECT_NEAR(glm::dot(to - from, c.direction), 270.0f, 1.0f) << c.line;
    }

    UiTestScene ui;
    InputScriptPlayer player(Script("0 key escape\n"));
    player.Attach(ui.world.engine());
    ui.world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    ui.world.Step();
    // GetKeyDown is true just for the frame of the press. GetKey being false as well shows that
    // the key was released and is not being held.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST(InputScriptPlayerTest, AHoldKeepsAFingerDownAtAPointOrAWidgetForItsSeconds) {
    UiTestScene ui;
    ui.MakeButton("Corner", nullptr, {-440, 910}, {200, 100});  // centre (100, 50) from the top
    InputScriptPlayer player(Script("0 hold 300 200 0.5\n1 hold Corner 0.25\n"));
    player.Attach(ui.world.engine());
    // The totals after each group of steps are 18, 36, 66 and 81 frames: inside the first hold,
    // after its end at 0.5 s, inside the second from 1 to 1.25 s, and after it.
    ui.world.Step(18);  // 0.3 s
    ASSERT_EQ(Input::touchCount(), 1);
    // Script points count y from the top while touch positions count it from the bottom: 1920 -
    // 200 = 1720. The button's centre, 50 from the top, becomes 1870 in the same way.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(300, 1720));
    // The player is not done when its lines have started; a hold still in progress keeps it
    // unfinished.
    EXPECT_FALSE(player.finished()) << "a finger is still down";
    ui.world.Step(18);  // 0.6 s: lifted
    EXPECT_EQ(Input::touchCount(), 0);
    ui.world.Step(30);  // 1.1 s
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 1870));
    ui.world.Step(15);  // 1.35 s
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(player.finished());
}

TEST(InputScriptPlayerTest, TypedTextGoesToTheFocusedFieldOrTheNamedOneAndNowhereWithoutAField) {
    UiTestScene ui;
    InputField& code = ui.MakeImage("CodeInput", nullptr, {0, 300}, {600, 120}).gameObject().AddComponent<InputField>();
    // This field is never tapped in the script; typing reaches it by name.
    InputField& name = ui.Rect("NameInput", nullptr, {0, -300}, {600, 120}).AddComponent<InputField>();
    pimo::test::LogCapture log;
    // The first line finds no field with focus and is missed. After the tap, the two texts without
    // a name are appended to CodeInput. The line naming NameInput moves the focus there, so the
    // "!" that follows lands in it too, and the quotes keep "Pimo Fan" together as one text. The
    // last line names an unknown field, which makes two misses.
    InputScriptPlayer player(Script("0 type lost\n"
                                    "0.1 tap CodeInput\n"
                                    "0.3 type PIMO\n"
                                    "0.4 type 2027\n"
                                    "0.5 type NameInput \"Pimo Fan\"\n"
                                    "0.6 type \"!\"\n"
                                    "0.7 type NoSuchField x\n"));
    player.Attach(ui.world.engine());
    ui.world.Step(60);
    EXPECT_EQ(code.text(), "PIMO2027") << "the tap gave the field focus";
    EXPECT_EQ(name.text(), "Pimo Fan!") << "a named field takes focus";
    EXPECT_EQ(player.missed(), 2u);
    EXPECT_TRUE(log.Contains("script.txt:1: no input field has focus to type into"));
    EXPECT_TRUE(log.Contains("script.txt:7: no input field named \"NoSuchField\" takes typing"));
}

TEST(InputScriptPlayerTest, ATapOnAWidgetThatIsCoveredOrNotInteractableYetIsLogged) {
    UiTestScene ui;
    Button& start = ui.MakeButton("StartButton", nullptr, {0, 0}, {300, 120});
    int starts = 0;
    start.onClick().AddListener([&] { ++starts; });
    // Both obstacles are in place for the first tap, and the log names the cover. The disabled
    // state is reported for the second tap, once the cover is gone.
    start.SetInteractable(false);
    Image& curtain = ui.MakeImage("LoadingCurtain", nullptr, {0, 0}, {1080, 1920});
    pimo::test::LogCapture log;
    InputScriptPlayer player(Script("0.1 tap StartButton\n0.5 tap StartButton\n0.9 tap StartButton\n"));
    player.Attach(ui.world.engine());
    // 12 frames are 0.2 s, after the first tap alone. The following groups end at 0.6 s and 1.1 s,
    // so one tap falls into each stage.
    ui.world.Step(12);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "script.txt:1: \"StartButton\" is not ready for a tap: \"LoadingCurtain\" is over it"));
    curtain.gameObject().SetActive(false);
    ui.world.Step(24);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "script.txt:2: \"StartButton\" is not ready for a tap: it is not "
                                                "interactable yet"));
    EXPECT_EQ(starts, 0);
    start.SetInteractable(true);
    ui.world.Step(30);
    EXPECT_EQ(starts, 1);
    // The absence matters as much as the warnings: a tap that reaches its button must not log
    // anything for its line.
    EXPECT_FALSE(log.Contains("script.txt:3"));
}
