/*
 * Checks how anchors, pivots, offsets and sizes resolve to screen rectangles, and that anchored
 * positions survive changes around them. The tests build rects under the canvas of a UiTestScene,
 * change them through the setters and read the result back at once, without stepping the world.
 * Screen coordinates start at the bottom left with y going up. The expected numbers rest on a 1080
 * x 1920 screen with its centre at (540, 960), until a test resizes it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/RectTransform.hpp"
#include "UiTestScene.hpp"

using namespace pimo::platform;
using pimo::test::UiTestScene;

namespace {

// Allows a hundredth of a pixel, since rotation and fractional canvas factors can leave rounding
// errors.
void ExpectRect(const UiRect& actual, const UiRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    EXPECT_NEAR(actual.width, expected.width, 1e-2f);
    EXPECT_NEAR(actual.height, expected.height, 1e-2f);
}

}  // namespace

// Each case gets a fresh scene with a parent stretched over the canvas and a 100 x 100 child, so a
// setup states only what differs from that.
TEST(RectTransformTest, LayoutResolvesToScreenPixelsUnderAnOverlayCanvas) {
    struct Case {
        std::function<void(RectTransform& rect, RectTransform& parent)> setup;
        UiRect screen;
        const char* why;
    };
    const Case cases[] = {
        {[](RectTransform& r, RectTransform&) {
             r.SetSizeDelta({200, 100});
             r.SetAnchoredPosition({0, 0});
         },
         {440, 910, 200, 100}, "centred on the canvas centre"},
        {[](RectTransform& r, RectTransform&) {
             r.SetAnchors({1, 1}, {1, 1});
             // The position places the pivot, here the rect's own corner, at (1070, 1910). The box
             // extends left and down from there to (970, 1810).
             r.SetPivot({1, 1});
             r.SetSizeDelta({100, 100});
             r.SetAnchoredPosition({-10, -10});
         },
         {970, 1810, 100, 100}, "top-right corner, pivot in its own top-right corner"},
        {[](RectTransform& r, RectTransform&) {
             r.SetAnchors({0, 0}, {1, 1});
             // Offsets measure each corner from its anchor corner, so a negative maximum moves
             // inward: the width is 1080 - 20 - 40 = 1020 and the height 1920 - 30 - 50 = 1840.
             r.SetOffsetMin({20, 30});
             r.SetOffsetMax({-40, -50});
         },
         {20, 30, 1020, 1840}, "stretched over the canvas with margins"},
        {[](RectTransform& r, RectTransform&) {
             r.SetAnchors({0, 0}, {1, 0});
             r.SetPivot({0.5f, 0});
             r.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 150);
             // On a stretched axis sizeDelta is added to the anchor span, so x must be 0 for a
             // width of exactly 1080. Both anchors share one height, so y holds the plain 150.
             r.SetSizeDelta({0, r.sizeDelta().y});
         },
         {0, 0, 1080, 150}, "a bar along the bottom"},
        {[](RectTransform& r, RectTransform& parent) {
             // The parent's scale applies to the child's offset and size alike: the centre moves
             // by 20 to 560 and the width becomes 200, which puts the left edge at 460.
             parent.SetLocalScale({2, 2, 1});
             r.SetSizeDelta({100, 50});
             r.SetAnchoredPosition({10, 0});
         },
         {460, 910, 200, 100}, "inside a parent scaled by 2"},
        {[](RectTransform& r, RectTransform&) {
             r.SetSizeDelta({200, 100});
             // The result is the axis-aligned box around the turned rect: 100 x 200 about (540,
             // 960) begins at (490, 860).
             r.SetLocalZRotation(90);
         },
         {490, 860, 100, 200}, "turned a quarter: the box on screen is upright"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        UiTestScene ui;
        RectTransform& parent = *ui.Rect("Parent", nullptr, {0, 0}, {0, 0}).GetComponent<RectTransform>();
        parent.SetAnchors({0, 0}, {1, 1});
        parent.SetSizeDelta({0, 0});
        parent.SetAnchoredPosition({0, 0});
        RectTransform& rect = *ui.Rect("Rect", &parent.gameObject(), {0, 0}, {100, 100}).GetComponent<RectTransform>();
        c.setup(rect, parent);
        ExpectRect(rect.worldRect(), c.screen);
    }
}

TEST(RectTransformTest, OffsetsAndSizeUnderTheCurrentAnchorsAgree) {
    UiTestScene ui;
    RectTransform& rect = *ui.Rect("Rect", nullptr, {0, 0}, {0, 0}).GetComponent<RectTransform>();
    rect.SetAnchors({0, 0.5f}, {1, 0.5f});
    // With the pivot on the top edge the whole height lies below the anchor line, hence y offsets
    // of -200 and 0.
    rect.SetPivot({0.5f, 1});
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 200);
    // The anchors span the canvas width, so 512 is stored as 512 - 1080 = -568. The pivot is
    // centred in x and splits that evenly, 284 on each side.
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 512);
    EXPECT_EQ(rect.sizeDelta(), Vector2(512 - 1080, 200));
    EXPECT_EQ(rect.size(), Vector2(512, 200));
    EXPECT_EQ(rect.offsetMin(), Vector2(284, -200)) << "the left edge 284 in from the left anchor";
    EXPECT_EQ(rect.offsetMax(), Vector2(-284, 0));
    // Only the lower-left corner moves: the width becomes 1080 - 300 - 284 = 496 and the height
    // 250.
    rect.SetOffsetMin({300, -250});
    EXPECT_EQ(rect.size(), Vector2(496, 250));
    EXPECT_EQ(rect.offsetMax(), Vector2(-284, 0)) << "moving one corner leaves the other";
}

TEST(RectTransformTest, ResizingAParentKeepsTheAnchoredPositionsBelowIt) {
    UiTestScene ui;
    GameObject& row = ui.Rect("Row", nullptr, {0, 0}, {600, 255});
    RectTransform& rowRect = *row.GetComponent<RectTransform>();
    rowRect.SetPivot({0.5f, 1});
    // A title pinned 10 below the row's top edge, and a body stretched over the row.
    RectTransform& title = *ui.Rect("Title", &row, {0, -10}, {600, 50}).GetComponent<RectTransform>();
    title.SetAnchors({0.5f, 1}, {0.5f, 1});
    title.SetPivot({0.5f, 1});
    title.SetAnchoredPosition({0, -10});
    RectTransform& body = *ui.Rect("Body", &row, {0, 0}, {0, 0}).GetComponent<RectTransform>();
    body.SetAnchors({0, 0}, {1, 1});
    body.SetSizeDelta({0, 0});
    body.SetAnchoredPosition({0, 0});
    // The pivot on the top edge keeps that edge in place when the height changes, so a value read
    // before the resize is still the reference after it.
    const float top = rowRect.worldRect().yMax();

    rowRect.SetSizeDelta({600, 455});

    EXPECT_EQ(title.anchoredPosition(), Vector2(0, -10));
    EXPECT_FLOAT_EQ(title.worldRect().yMax(), top - 10) << "the row grew downward, the title stays under its top";
    ExpectRect(body.worldRect(), rowRect.worldRect());
}

TEST(RectTransformTest, MovingTheObjectDirectlyMovesItsAnchoredPosition) {
    UiTestScene ui;
    GameObject& panel = ui.Rect("Panel", nullptr, {100, 0}, {400, 400});
    RectTransform& rect = *ui.Rect("Rect", &panel, {0, 0}, {50, 50}).GetComponent<RectTransform>();
    // Sets the world position directly, so the layout has to derive the anchored position back
    // from it. The panel's centre is at 540 + 100 = 640, which leaves an offset of (60, 40).
    rect.transform().SetPosition({700, 1000, 0});
    EXPECT_EQ(rect.worldRect().center(), Vector2(700, 1000));
    EXPECT_EQ(rect.anchoredPosition(), Vector2(700 - 640, 1000 - 960));
    // Moved under the canvas keeping its place on screen.
    rect.transform().SetParent(&ui.canvasObject->transform(), true);
    EXPECT_EQ(rect.worldRect().center(), Vector2(700, 1000));
    EXPECT_EQ(rect.anchoredPosition(), Vector2(700 - 540, 1000 - 960));
}

// The width and height ratios to the reference are blended by their logarithms. For 1920 x 1080
// they are 1.7778 and 0.5625, and 1.7778^0.15 x 0.5625^0.85 gives 0.66848.
TEST(CanvasScalerTest, TheCanvasCoversTheScreenAtTheScalersFactor) {
    struct Case {
        int width, height;
        float match;
        float scale;
        const char* why;
    };
    const Case cases[] = {
        {1080, 1920, 0.5f, 1.0f, "the reference screen"},
        {540, 960, 0.5f, 0.5f, "half the reference both ways"},
        {2160, 1920, 0.0f, 2.0f, "match 0 follows the width"},
        {2160, 1920, 1.0f, 1.0f, "match 1 follows the height"},
        {2160, 1920, 0.5f, 1.41421f, "match 0.5 blends in log space"},
        {1920, 1080, 0.85f, 0.66848f, "landscape at the landscape match"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        UiTestScene ui;
        CanvasScaler& scaler = ui.canvasObject->AddComponent<CanvasScaler>();
        scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080, 1920});
        scaler.SetMatchWidthOrHeight(c.match);
        Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(ui.canvas->scaleFactor(), c.scale, 1e-3f);
        RectTransform& canvasRect = ui.canvas->rectTransform();
        // The canvas size is in units before scaling: 2160 pixels at factor 2 are 1080 units. The
        // table's factors are rounded and a large width magnifies that error, hence the wider
        // tolerance.
        EXPECT_NEAR(canvasRect.size().x * c.scale, static_cast<float>(c.width), 0.05f);
        ExpectRect(canvasRect.worldRect(), {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
    }
}

TEST(CanvasScalerTest, AScreenResizeKeepsAnchoredPositions) {
    UiTestScene ui;
    RectTransform& corner = *ui.Rect("Corner", nullptr, {0, 0}, {100, 100}).GetComponent<RectTransform>();
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({0, 0});
    Screen::SetSize(720, 1280);
    ExpectRect(corner.worldRect(), {620, 1180, 100, 100});
    EXPECT_EQ(corner.anchoredPosition(), Vector2(0, 0));
}

TEST(RectTransformTest, AScreenTemplatesCornerWidgetStaysInItsCornerUnderTheCanvas) {
    // Built as a template, the root stretches over nothing (size 0); placed
    // under the canvas it covers the screen, and the hint must follow its corner.
    UiTestScene ui;
    std::unique_ptr<GameObject> screen = GameObject::CreateTemplate("Screen");
    RectTransform& root = RectTransform::Ensure(*screen);
    root.SetAnchors({0, 0}, {1, 1});
    root.SetSizeDelta({0, 0});
    GameObject& hint = screen->AddChild("Hint");
    RectTransform& hintRect = RectTransform::Ensure(hint);
    hintRect.SetAnchors({1, 1}, {1, 1});
    hintRect.SetPivot({1, 1});
    hintRect.SetSizeDelta({220, 90});
    hintRect.SetAnchoredPosition({-40, -40});

    GameObject& copy = ui.world.scene().Instantiate(*screen, &ui.canvasObject->transform());
    // Looks the hint up in the copy, because hintRect still belongs to the template, which is not
    // under the canvas.
    RectTransform& shown = *copy.transform().Find("Hint")->gameObject().GetComponent<RectTransform>();
    ExpectRect(shown.worldRect(), {1080 - 40 - 220, 1920 - 40 - 90, 220, 90});
    EXPECT_EQ(shown.anchoredPosition(), Vector2(-40, -40));
    // The hint spans x 820 to 1040 and y 1790 to 1880, so (1020, 1860) is inside. The screen
    // centre lies in the root but not in the hint.
    EXPECT_TRUE(shown.ContainsScreenPoint({1080 - 60, 1920 - 60})) << "touches meet it where it is drawn";
    EXPECT_FALSE(shown.ContainsScreenPoint({540, 960}));

    // A bar pinned to the top of a template keeps to the top of the screen.
    std::unique_ptr<GameObject> barTemplate = GameObject::CreateTemplate("Bar");
    RectTransform& bar = RectTransform::Ensure(*barTemplate);
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, 150});
    // Both anchors lie on the top edge, so the bar hangs from 1900 down to 1750 across the full
    // width.
    bar.SetAnchoredPosition({0, -20});
    GameObject& barCopy = ui.world.scene().Instantiate(*barTemplate, &ui.canvasObject->transform());
    ExpectRect(barCopy.GetComponent<RectTransform>()->worldRect(), {0, 1920 - 20 - 150, 1080, 150});
}
