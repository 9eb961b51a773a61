/*
 * Made-up SDL events go through InputFeeder::Handle and are read back from Input as keys, touches,
 * mouse buttons and, in one test, a clicked button. The helpers build one event each, Feed hands a
 * list of them over at 2 pixels a point, and world.Step runs the frame in which Input shows the
 * result. The order is feed, step, read: down, up and touch phases belong to a frame, so extra
 * steps between feeding and reading change the answer. The fixture sets a 400 by 800 screen, and
 * the expected positions are worked out from that size.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/presenter/InputFeeder.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "support/HeadlessScene.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 800;

SDL_Event Key(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Button(Uint8 button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

class InputFeederTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(kWidth, kHeight);
        InputSystem::Instance();  // joins this test's engine
    }
    // The screen size is static and outlives the fixture, so the 400 by 800 set above would carry
    // over into later tests in the same process.
    void TearDown() override { Screen::SetSize(1080, 1920); }
    // Feeds events in window points (the window is half the pixel size: 2 pixels a point).
    void Feed(std::initializer_list<SDL_Event> events) {
        // Handle returns true for an event it takes as input. The events of one call reach the
        // feeder in order with no frame between them, so the next Step sees them together.
        for (const SDL_Event& e : events) EXPECT_TRUE(feeder.Handle(e, 2.0f, kWidth, kHeight));
    }

    HeadlessScene world;
    InputFeeder feeder;
};

TEST_F(InputFeederTest, KeysReachTheGameAndWasdAlsoPressesTheArrows) {
    struct Case {
        SDL_Keycode key;
        KeyCode expected;
        // None marks a row whose key presses no second key.
        KeyCode alsoArrow;
        const char* why;
    };
    const Case cases[] = {
        {SDLK_UP, KeyCode::UpArrow, KeyCode::None, "arrow"},
        {SDLK_w, KeyCode::W, KeyCode::UpArrow, "W is up"},
        {SDLK_a, KeyCode::A, KeyCode::LeftArrow, "A is left"},
        {SDLK_s, KeyCode::S, KeyCode::DownArrow, "S is down"},
        {SDLK_d, KeyCode::D, KeyCode::RightArrow, "D is right"},
        {SDLK_SPACE, KeyCode::Space, KeyCode::None, "space"},
        {SDLK_ESCAPE, KeyCode::Escape, KeyCode::None, "escape is back"},
        {SDLK_AC_BACK, KeyCode::Escape, KeyCode::None, "the device back key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Feed({Key(c.key, true)});
        world.Step(1);
        EXPECT_TRUE(Input::GetKeyDown(c.expected));
        if (c.alsoArrow != KeyCode::None) {
            EXPECT_TRUE(Input::GetKeyDown(c.alsoArrow));
        }
        // The key is already held here, so the next frame must report it as held but not as newly
        // pressed.
        Feed({Key(c.key, true, true)});  // auto-repeat is no new press
        world.Step(1);
        EXPECT_FALSE(Input::GetKeyDown(c.expected));
        EXPECT_TRUE(Input::GetKey(c.expected));
        Feed({Key(c.key, false)});
        world.Step(1);
        EXPECT_TRUE(Input::GetKeyUp(c.expected));
        // This runs for rows without an arrow too, where it asks for KeyCode::None, which must not
        // read as held.
        EXPECT_FALSE(Input::GetKey(c.alsoArrow));
    }
    EXPECT_FALSE(feeder.Handle(SDL_Event{SDL_WINDOWEVENT}, 1.0f, kWidth, kHeight)) << "not input";
}

TEST_F(InputFeederTest, AnArrowHeldTwiceIsReleasedWithTheLastKey) {
    // Two keys hold the same arrow: W presses UpArrow besides its own code. Letting go of W leaves
    // one holder, so the arrow stays down until SDLK_UP is released as well.
    Feed({Key(SDLK_w, true), Key(SDLK_UP, true)});
    world.Step(1);
    Feed({Key(SDLK_w, false)});
    world.Step(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow)) << "the up arrow is still down";
    Feed({Key(SDLK_UP, false)});
    world.Step(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::UpArrow));
}

TEST_F(InputFeederTest, ALeftDragIsATouchWithScreenPositions) {
    Feed({Button(SDL_BUTTON_LEFT, true, 50, 300)});
    world.Step(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Point (50, 300) is pixel (100, 600) counted from the top, and 800 - 600 gives y = 200 from
    // the bottom.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200)) << "2 pixels a point, y up from the bottom";
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the touch drives the primary button";

    // Two motions within one frame add up to a single delta: x goes from 100 to 160 to 220 pixels,
    // so the touch reports 120 and not the last 60.
    Feed({Motion(80, 300), Motion(110, 300)});
    world.Step(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(120, 0));

    Feed({Button(SDL_BUTTON_LEFT, false, 110, 300)});
    world.Step(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is still listed in the frame that reports Ended and is gone in the one after.
    world.Step(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFeederTest, TheRightButtonIsTheMouseAndFocusLossLiftsEverything) {
    Feed({Button(SDL_BUTTON_RIGHT, true, 10, 10), Key(SDLK_SPACE, true), Button(SDL_BUTTON_LEFT, true, 20, 20)});
    world.Step(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // The right press was at pixel (20, 780) and the left one at (40, 760), so the expected value
    // is the touch's place.
    EXPECT_EQ(Input::mousePosition(), Vector2(40, 760)) << "the touch of the left button places the pointer";
    feeder.ReleaseAll();
    // Two frames are needed: the lifted touch may still be listed as Ended in the first one.
    world.Step(2);
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFeederTest, AMouseClickOnAButtonClicksIt) {
    GameObject& canvasObject = world.Create("Canvas");
    canvasObject.AddComponent<Canvas>();
    GameObject& buttonObject = world.Create("Play", &canvasObject.transform());
    RectTransform& rect = buttonObject.AddComponent<RectTransform>();
    rect.SetSizeDelta({100, 100});  // pixels 150..250 across, 350..450 up
    Image& image = buttonObject.AddComponent<Image>();
    // The full name is needed because plain Button means the event helper in this namespace, which
    // hides the component class.
    pimo::platform::Button& button = buttonObject.AddComponent<pimo::platform::Button>();
    button.SetTargetGraphic(&image);
    int clicks = 0;
    button.onClick().AddListener([&] { ++clicks; });

    // Point (100, 200) is pixel (200, 400), the middle of the rectangle. Press and release arrive
    // before the same step, so a click that begins and ends within one frame has to count.
    Feed({Button(SDL_BUTTON_LEFT, true, 100, 200), Button(SDL_BUTTON_LEFT, false, 100, 200)});
    world.Step(3);
    EXPECT_EQ(clicks, 1);
    // This lands at pixel (20, 780), far outside the rectangle, so the count must stay at 1.
    Feed({Button(SDL_BUTTON_LEFT, true, 10, 10), Button(SDL_BUTTON_LEFT, false, 10, 10)});
    world.Step(3);
    EXPECT_EQ(clicks, 1) << "a click beside it";
}

}  // namespace

TEST_F(InputFeederTest, PointsBesideAPillarboxedViewCountFromTheViewsLeftEdge) {
    // A 1280-pixel-wide window whose view starts 437 pixels in, 1 pixel a point.
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 537;
    press.button.y = 300;
    // The last argument is the view's left edge in pixels and is taken off x: 537 - 437 = 100. The
    // y value is turned over as usual, 800 - 300 = 500.
    EXPECT_TRUE(feeder.Handle(press, 1.0f, 1280, kHeight, 437));
    world.Step(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, kHeight - 300));
}
