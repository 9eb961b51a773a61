// What the presenter keeps between frames (the painted looks of the
// interface, the screen's 3D view) shows exactly what drawing everything
// anew shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/presenter/Presenter.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Shader.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InlineSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/presenter/OffscreenDrawingTest.hpp"
#include "support/HeadlessScene.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;

namespace {

// Pixels that differ by more than `tolerance` in any channel.
int Differing(const PixelImage& a, const PixelImage& b, int tolerance) {
    // A size mismatch is reported without ending the function, so the caller still gets a count.
    EXPECT_EQ(a.width(), b.width());
    EXPECT_EQ(a.height(), b.height());
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Rgba8 p = a.At(x, y);
            const Rgba8 q = b.At(x, y);
            // Alpha is left out of the comparison. A pixel counts once however many channels
            // differ, and a tolerance of 0 asks for identical colours.
            if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance || std::abs(p.b - q.b) > tolerance)
                ++count;
        }
    return count;
}

// Draws to a 360 by 640 picture, half the canvas reference size of 720 by 1280 in both directions.
// One canvas unit is therefore half a pixel: a 500 by 260 panel covers 250 by 130 pixels.
class KeptPicturesTest : public pimo::test::OffscreenDrawingTest {
protected:
    KeptPicturesTest() : OffscreenDrawingTest(360, 640) {}
    void TearDown() override {
        OffscreenDrawingTest::TearDown();
        // Inline sprites sit in a static table that the base class does not reset, so an entry set
        // by one test would still be there in the next.
        InlineSprites::Clear();
    }
    GameObject& MakeCanvas() {
        GameObject& canvas = world.Create("Canvas");
        CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
        scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({720, 1280});
        // Width and height weigh the same in the scale. Here both ratios are 0.5, so the match
        // value does not alter the result.
        scaler.SetMatchWidthOrHeight(0.5f);
        canvas.AddComponent<Canvas>();
        return canvas;
    }
    // Position and size are in canvas units, not pixels. The caller adds the graphic to the
    // returned rectangle's object.
    RectTransform& MakeRect(GameObject& parent, const Vector2& position, const Vector2& size) {
        RectTransform& rect = world.Create("Rect", &parent.transform()).AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    PixelImage Frame() {
        // The base class attached the presenter to the engine, so stepping one frame is also what
        // draws it. A failed read gives an empty picture and a failed expectation, so callers need
        // no check of their own.
        world.Step(1);
        auto image = presenter->ReadPixels();
        EXPECT_TRUE(image);
        return image ? *image : PixelImage();
    }

};

}  // namespace

TEST_F(KeptPicturesTest, PanelsShadowsOutlinesIconsAndInlineIconsLookTheSameFromTheirKeptPictures) {
    GameObject& canvas = MakeCanvas();
    Image& panel = MakeRect(canvas, {0, 200}, {500, 260}).gameObject().AddComponent<Image>();
    panel.SetColor(Color::FromBytes(240, 90, 60));
    panel.SetCornerRadius(48);
    panel.SetGradientBottom(Color::FromBytes(160, 40, 30));
    panel.SetOutline(8, Color::White);
    panel.SetShadow(Color::Black.WithAlpha(0.6f), {0, -20}, 24);
    Image& round = MakeRect(canvas, {-150, -150}, {160, 160}).gameObject().AddComponent<Image>();
    round.SetShape(ImageShape::Ellipse);
    round.SetColor(Color::FromBytes(60, 160, 240));
    round.SetShadow(Color::Black.WithAlpha(0.5f), {6, -6}, 0);
    Image& coin = MakeRect(canvas, {150, -150}, {140, 140}).gameObject().AddComponent<Image>();
    coin.SetShape(ImageShape::Coin);
    coin.SetColor(Color::FromBytes(255, 200, 40));
    // A panel inside a half-faded group.
    GameObject& faded = world.Create("Faded", &canvas.transform());
    faded.AddComponent<RectTransform>();
    // The fade is set on the parent and not on the image, so the kept picture of the child has to
    // come out at the group's alpha as well.
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& ghost = MakeRect(faded, {0, -400}, {400, 120}).gameObject().AddComponent<Image>();
    ghost.SetColor(Color::FromBytes(40, 200, 90));
    ghost.SetCornerRadius(30);
    // The text below names this entry as sprite=1, so the number here and the one in the tag must
    // agree.
    InlineSprites::Set(1, {ImageShape::Diamond, Color::FromBytes(80, 200, 255)});
    Text& price = MakeRect(canvas, {0, 200}, {400, 100}).gameObject().AddComponent<Text>();
    price.SetText("<sprite=1> 250");
    price.SetFontSize(48);

    // Order matters in these three frames: the first sees every look for the first time, the
    // second paints them and the third copies them. Only the first and third are compared.
    const PixelImage drawn = Frame();  // everything drawn straight
    EXPECT_EQ(presenter->uiStats().looks, 0);
    Frame();  // the looks are painted
    const PixelImage kept = Frame();
    // The panel, the ellipse, the coin, the faded panel and the inline diamond make five.
    EXPECT_GE(presenter->uiStats().looks, 5) << "each shape is copied from its kept picture";
    EXPECT_EQ(Differing(drawn, kept, 24), 0);
    // Copying may round edges and shadows slightly. No pixel may be off by more than 24, and fewer
    // than 1152 of the 230400, half a percent, by more than 4.
    EXPECT_LT(Differing(drawn, kept, 4), 360 * 640 / 200) << "the kept pictures are the drawn looks";
}

TEST_F(KeptPicturesTest, ALookThatChangesEveryFrameIsDrawnStraightAndAStillOneIsKept) {
    GameObject& canvas = MakeCanvas();
    RectTransform& rect = MakeRect(canvas, {0, 0}, {300, 200});
    Image& panel = rect.gameObject().AddComponent<Image>();
    panel.SetColor(Color::FromBytes(200, 120, 40));
    panel.SetCornerRadius(40);
    for (int frame = 0; frame < 4; ++frame) {
        // The widths are 300, 310, 320 and 330, so no frame repeats the look of the one before and
        // keeping a picture would never pay off.
        rect.SetSizeDelta({300.0f + 10.0f * static_cast<float>(frame), 200.0f});  // a tween
        Frame();
        EXPECT_EQ(presenter->uiStats().looks, 0) << "frame " << frame;
    }
    // The size stays at the 330 of the last loop frame. These two frames follow the same course as
    // in the test above: one to paint the look, one to use it.
    Frame();
    Frame();
    EXPECT_EQ(presenter->uiStats().looks, 1);
}

TEST_F(KeptPicturesTest, TheKeptViewRedrawsOnlyWhatMovedAndShowsWhatAFullDrawShows) {
    GameObject& cameraObject = pimo::test::AddMainCamera(world);
    // The return type is spelled out because a lambda would otherwise return a copy of the
    // Transform, and moving the copy would not move the box.
    const auto box = [&](const Vector3& at, const Color& color) -> Transform& {
        return pimo::test::AddBox(world, at, color);
    };
    box({-1.5f, 0.0f, 8.0f}, Color::Red);
    box({1.5f, 0.0f, 8.0f}, Color::Blue);
    Transform& mover = box({0.0f, 1.5f, 6.0f}, Color::Green);
    box({0.0f, -1.5f, 9.0f}, Color::FromBytes(200, 200, 40));

    const long long view = 360LL * 640;
    Frame();  // drawn straight
    Frame();  // held still: drawn into the kept picture
    EXPECT_EQ(presenter->screenWorld().redrawnPixels(), view);
    Frame();
    EXPECT_EQ(presenter->screenWorld().redrawnPixels(), 0) << "nothing moved";

    // Throws the kept view away and draws the scene again without stepping the engine, so the
    // scene is the same as in the frame just taken. Take the frame to compare first: it is a copy
    // in the test and is not touched by this redraw.
    const auto fullDraw = [&] {
        presenter->screenWorld().Invalidate();
        presenter->DrawFrame(world.engine().scene());
        return *presenter->ReadPixels();
    };
    mover.SetPosition({0.3f, 1.2f, 6.0f});
    const PixelImage kept = Frame();
    EXPECT_GT(presenter->screenWorld().redrawnPixels(), 0);
    // At 6 units a unit box is about 92 pixels high in this 640-pixel view. Its old and new places
    // together are about 130 pixels square, some 17000 pixels, against a limit of 57600.
    EXPECT_LT(presenter->screenWorld().redrawnPixels(), view / 4) << "only the moved box's part of the view";
    EXPECT_EQ(Differing(kept, fullDraw(), 0), 0);

    // The camera turns a little: the boxes' old and new places are drawn again.
    cameraObject.transform().SetEulerAngles({0.0f, 5.0f, 0.0f});
    const PixelImage turned = Frame();
    EXPECT_EQ(Differing(turned, fullDraw(), 0), 0);
    // A wide turn changes most of the view: it is drawn straight.
    GameObject& wall = world.Create("Wall");
    wall.transform().SetPosition({0.0f, 0.0f, 12.0f});
    // At 12 units the view is about 14 units high, so a 30-unit wall fills it both before and
    // after the turn, and turning changes nearly everything seen.
    wall.AddComponent<MeshRenderer>(PrimitiveShape::Box, Vector3(30.0f, 30.0f, 1.0f)).material().SetColor(Color::White);
    // Two still frames bring the wall into the kept view, so the full count at the end comes from
    // the turn and not from the new object.
    Frame();
    Frame();
    cameraObject.transform().SetEulerAngles({0.0f, 20.0f, 0.0f});
    Frame();
    EXPECT_EQ(presenter->screenWorld().redrawnPixels(), view);
}

TEST_F(KeptPicturesTest, AStillFrameRestsAndAChangeRedrawsOnlyItsBoxShowingWhatAWholeDrawShows) {
    pimo::test::AddMainCamera(world);
    GameObject& cube = pimo::test::AddBox(world, {0.0f, 0.0f, 8.0f}, Color::Red).gameObject();
    GameObject& canvas = MakeCanvas();
    // A panel over the box, a label beside it and one far from it.
    Image& panel = MakeRect(canvas, {0, 0}, {300, 120}).gameObject().AddComponent<Image>();
    // The panel is see-through, so a box moving behind it changes the panel's pixels too.
    // Redrawing the box alone would give a wrong picture.
    panel.SetColor(Color::FromBytes(40, 120, 220).WithAlpha(0.7f));
    panel.SetCornerRadius(30);
    panel.SetShadow(Color::Black.WithAlpha(0.5f), {0, -10}, 16);
    Text& near = MakeRect(canvas, {0, -120}, {400, 80}).gameObject().AddComponent<Text>();
    near.SetText("Near 1");
    near.SetFontSize(40);
    Text& far = MakeRect(canvas, {0, 500}, {400, 80}).gameObject().AddComponent<Text>();
    far.SetText("Far 1");
    far.SetFontSize(40);

    // Both kept stages have to be dropped for a true comparison: Invalidate for the 3D view and
    // ShowWholeNext for the partial showing of the frame. The engine is not stepped, so nothing in
    // the scene moves.
    const auto wholeDraw = [&] {
        presenter->screenWorld().Invalidate();
        presenter->ShowWholeNext();
        presenter->DrawFrame(world.engine().scene());
        return *presenter->ReadPixels();
    };
    const long long view = 360LL * 640;
    const auto area = [&] { return presenter->lastChanged().area(); };
    for (int frame = 0; frame < 4; ++frame) Frame();  // the looks and the kept view settle
    // The counters run from the start of the test, so they are read only after the settling frames
    // and compared as differences.
    const int drawn = presenter->framesDrawn();
    const int rested = presenter->framesRested();
    const PixelImage still = Frame();
    EXPECT_EQ(presenter->framesDrawn(), drawn) << "nothing changed: nothing drawn, nothing shown";
    EXPECT_EQ(presenter->framesRested(), rested + 1);
    // A resting frame draws nothing, yet reading it back must still give the complete last
    // picture.
    EXPECT_EQ(Differing(still, wholeDraw(), 0), 0);
    // The whole draw above disturbed what was kept, so one more frame lets the presenter settle
    // before the first change.
    Frame();

    struct Step {
        const char* what;
        std::function<void()> change;
        bool partial;  // only a box of the view is drawn again
    };
    // The changes build on each other: each starts from the scene the previous one left, so
    // reordering them alters what is compared.
    const Step steps[] = {
        {"the box moves under the panel", [&] { cube.transform().SetPosition({0.4f, 0.2f, 8.0f}); }, true},
        {"a label near the box changes", [&] { near.SetText("Near 22"); }, true},
        {"a label far from it changes", [&] { far.SetText("Far 333"); }, true},
        {"a label turns red", [&] { near.SetColor(Color::Red); }, true},
        {"a new label appears (the frame is drawn whole)", [&] {
             // Adding an object is not a change within a known box, so only this step sets no
             // upper limit on the redrawn area.
             Text& added = MakeRect(canvas, {0, -300}, {400, 80}).gameObject().AddComponent<Text>();
             added.SetText("New");
             added.SetFontSize(40);
         }, false},
        {"the box and a label change together", [&] {
             // Two places change in one frame. Even a single rectangle round both is roughly 200
             // by 310 pixels, about 62000, and stays under the limit of 115200.
             cube.transform().SetPosition({-0.4f, 0.0f, 8.0f});
             far.SetText("Far 4");
         }, true},
    };
    for (const Step& step : steps) {
        step.change();
        // Read after the change but before the frame: changing the scene draws nothing by itself,
        // so exactly one drawn frame must follow.
        const int before = presenter->framesDrawn();
        const PixelImage changed = Frame();
        EXPECT_EQ(presenter->framesDrawn(), before + 1) << step.what;
        EXPECT_GT(area(), 0) << step.what;
        if (step.partial) EXPECT_LT(area(), view / 2) << step.what << ": only the box of what changed";
        EXPECT_EQ(Differing(changed, wholeDraw(), 0), 0) << step.what;
        // Settles again after the whole draw, so the next step's area measures its own change
        // only.
        Frame();
    }
}
