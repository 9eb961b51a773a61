// A window drawn in software (SDL's dummy video driver) is filled by the
// engine's own rasteriser in the window's own pixels: each frame it shows
// exactly what the off-screen picture shows of the same frame, and a resize,
// an exposure or a frame left undrawn makes the next frame whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include <SDL.h>

#include "platform/log/Log.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/presenter/OffscreenDrawingTest.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Shader.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "support/HeadlessScene.hpp"

namespace pimo {
namespace {

using namespace platform;

// Pixels whose colour differs (a window without alpha reads back opaque).
int Differing(const PixelImage& a, const PixelImage& b) {
    // Pictures of unequal size give -1, a value no count can reach, so a caller that expects 0
    // fails instead of comparing pixels out of range.
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Rgba8 p = a.At(x, y);
            const Rgba8 q = b.At(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) ++count;
        }
    return count;
}

// The window is attached to the world's engine and draws as the world steps, while the off-screen
// presenter is asked by hand to draw the same scene. Screen, render settings, shader globals and
// the environment are shared by the whole process, so TearDown puts them back for the tests that
// follow.
class SoftwareWindowTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    void SetUp() override {
        Log::SetMinimumLevel(LogLevel::Error);
        // SDL picks its driver from the environment when its video starts, so this has to come
        // before the window is made.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        RenderSettings::SetFog(false);
        Shader::ResetGlobals();
        window = Presenter::CreateWindow(kWidth, kHeight, false);
        // A skip leaves SetUp at once and the test body does not run, but TearDown still does,
        // with both presenters null.
        if (!window) GTEST_SKIP() << "SDL has no dummy video driver here";
        offscreen = Presenter::CreateOffscreen(kWidth, kHeight);
        ASSERT_TRUE(offscreen);
        window->Attach(world.engine());

        test::AddMainCamera(world);
        test::AddBox(world, {-1.5f, 0.0f, 8.0f}, Color::Red);
        test::AddBox(world, {1.5f, 0.0f, 8.0f}, Color::Blue);
        mover = &test::AddBox(world, {0.0f, 1.5f, 6.0f}, Color::Green);
        GameObject& canvas = world.Create("Canvas");
        CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
        scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // Exactly twice the 360 x 640 view on both axes, so width and height ask for the same
        // factor, 0.5.
        scaler.SetReferenceResolution({720, 1280});
        canvas.AddComponent<Canvas>();
        RectTransform& rect = world.Create("Panel", &canvas.transform()).AddComponent<RectTransform>();
        rect.SetSizeDelta({300, 120});
        Image& panel = rect.gameObject().AddComponent<Image>();
        panel.SetColor(Color::FromBytes(40, 120, 220).WithAlpha(0.7f));
        panel.SetCornerRadius(30);
        panel.SetShadow(Color::Black.WithAlpha(0.5f), {0, -10}, 16);
    }
    void TearDown() override {
        // The presenters go while the world, a member of the fixture, still lives: the window was
        // attached to its engine.
        window.reset();
        offscreen.reset();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        RenderSettings::Reset();
        Shader::ResetGlobals();
        Screen::SetSize(1080, 1920);
        Log::SetMinimumLevel(LogLevel::Info);
    }

    // One frame in the window (its events first), and its picture against the off-screen one of the same frame.
    int FrameDiffersFromOffscreen() {
        // A resize or exposure queued by the test must reach the window before the step that
        // draws, or it would show a frame late.
        window->PumpEvents();
        world.Step(1);
        // Drawn without another step, so both pictures show the same state of the scene.
        offscreen->DrawFrame(world.scene());
        const auto shown = window->ReadPixels();
        const auto drawn = offscreen->ReadPixels();
        // A picture that could not be read also gives -1, so it cannot pass for a match.
        return shown && drawn ? Differing(*shown, *drawn) : -1;
    }
    long long ViewArea() const { return static_cast<long long>(window->view().w) * window->view().h; }

    test::HeadlessScene world;
    std::unique_ptr<Presenter> window;
    std::unique_ptr<Presenter> offscreen;
    // Not owned: the box belongs to the world.
    Transform* mover = nullptr;
};

TEST_F(SoftwareWindowTest, TheWindowShowsWhatTheOffscreenPictureShowsFrameByFrame) {
    ASSERT_NE(window->target().surface(), nullptr) << "the software window is filled in its own pixels";
    for (int frame = 0; frame < 6; ++frame) {
        mover->SetPosition({0.1f * static_cast<float>(frame), 1.5f, 6.0f});
        EXPECT_EQ(FrameDiffersFromOffscreen(), 0) << "frame " << frame;
        // Frames 0 to 2 are compared but their changed area is not bounded; from frame 3 on it
        // must lie above 0 and below 57600, a quarter of 360 x 640.
        if (frame > 2) {
            EXPECT_GT(window->lastChanged().area(), 0) << "frame " << frame;
            EXPECT_LT(window->lastChanged().area(), ViewArea() / 4) << "frame " << frame << ": only the mover's box";
        }
    }
}

TEST_F(SoftwareWindowTest, AResizeAnExposureOrAnUndrawnFrameMakesTheNextFrameWhole) {
    struct Case {
        const char* what;
        std::function<void()> happen;
    };
    // SDL copies the event into its queue, so the local may go; the next FrameDiffersFromOffscreen
    // pumps it.
    const auto windowEvent = [&](Uint8 which) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = which;
        event.window.windowID = SDL_GetWindowID(window->target().window());
        SDL_PushEvent(&event);
    };
    // The order matters: the resize comes first and is not undone, so the later cases run at 300 x
    // 500. The off-screen presenter is made anew at that size, as pictures of different sizes
    // would give -1.
    const Case cases[] = {
        {"the window is resized", [&] {
             SDL_SetWindowSize(window->target().window(), 300, 500);
             offscreen = Presenter::CreateOffscreen(300, 500);
         }},
        {"the desktop exposes the window", [&] { windowEvent(SDL_WINDOWEVENT_EXPOSED); }},
        {"a frame is left undrawn", [&] {
             window->SetDrawing(false);
             world.Step(1);
             window->SetDrawing(true);
         }},
    };
    // These frames let the drawing settle; their results are dropped on purpose.
    for (int frame = 0; frame < 4; ++frame) FrameDiffersFromOffscreen();
    for (const Case& c : cases) {
        FrameDiffersFromOffscreen();
        EXPECT_EQ(window->lastChanged().area(), 0) << c.what << ": a still frame rests before";
        c.happen();
        EXPECT_EQ(FrameDiffersFromOffscreen(), 0) << c.what;
        // ViewArea is read after the event, so once resized the whole is 300 x 500 = 150000 and
        // the quarter below is 37500.
        EXPECT_EQ(window->lastChanged().area(), ViewArea()) << c.what << ": the frame after is drawn whole";
        FrameDiffersFromOffscreen();  // a new size's kept view is filled
        mover->SetPosition({0.3f, 1.2f, 6.0f});
        EXPECT_EQ(FrameDiffersFromOffscreen(), 0) << c.what << ": and the frames after it draw their changes";
        EXPECT_LT(window->lastChanged().area(), ViewArea() / 4) << c.what;
        // Back in its first place and drawn there, so the next case opens with a frame in which
        // nothing moved.
        mover->SetPosition({0.0f, 1.5f, 6.0f});
        FrameDiffersFromOffscreen();
    }
    EXPECT_EQ(window->target().width(), 300);
}

}  // namespace
}  // namespace pimo
