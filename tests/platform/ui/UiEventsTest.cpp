/*
 * Checks how taps, drags and queued input find their way to buttons and pointer handlers. A
 * pointer event hits the topmost graphic that accepts it, then climbs from that object to the
 * nearest one with a handler. Most tests send events straight through the scene's dispatcher;
 * those that use InputInjector must step the world for the queue to be read. PointerLog records
 * the order of events, and ButtonOnPanel supplies a scene in which a tap either clicks the button,
 * falls through to the backdrop or is swallowed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "UiTestScene.hpp"

using namespace pimo::platform;
using pimo::test::UiTestScene;

namespace {

// Writes down the pointer events it receives as "<label>.down" etc.
class PointerLog final : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler {
public:
    PIMO_COMPONENT(PointerLog)
    explicit PointerLog(std::vector<std::string>* log = nullptr, std::string label = "log")
        : m_log(log), m_label(std::move(label)) {}
    void OnPointerDown(PointerEventData&) override { m_log->push_back(m_label + ".down"); }
    void OnPointerUp(PointerEventData&) override { m_log->push_back(m_label + ".up"); }
    void OnPointerClick(PointerEventData&) override { m_log->push_back(m_label + ".click"); }

private:
    // Not owned. The handlers write through it without a check, so a real log must be passed and
    // must still exist when events arrive.
    std::vector<std::string>* m_log;
    std::string m_label;
};

// A button in the middle of the screen, in a panel with a canvas group, and
// a full-screen image below it in draw order that catches what passes through.
struct ButtonOnPanel {
    UiTestScene ui;
    // Created before the panel and therefore drawn beneath it. The panel has no graphic of its
    // own, so a tap that misses the button lands here.
    Image& backdrop = ui.MakeImage("Backdrop", nullptr, {0, 0}, {1080, 1920});
    GameObject& panel = ui.Rect("Panel", nullptr, {0, 0}, {1080, 1920});
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    Button& button = ui.MakeButton("Button", &panel, {0, 0}, {300, 120});
    int clicks = 0;
    ButtonOnPanel() {
        // The listener keeps a pointer to this struct, so the scene has to stay where it was
        // constructed.
        button.onClick().AddListener([this] { ++clicks; });
    }
};

}  // namespace

TEST(UiEventsTest, AClickRunsTheButtonsListenersAndListenersCanBeRemoved) {
    UiTestScene ui;
    Button& button = ui.MakeButton("Play");
    std::vector<std::string> calls;
    // The returned handle identifies this listener for removal. It works once; a second removal
    // finds nothing and returns false.
    const auto first = button.onClick().AddListener([&] { calls.push_back("first"); });
    button.onClick().AddListener([&] { calls.push_back("second"); });
    EXPECT_TRUE(ui.events().Click(button));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    EXPECT_TRUE(button.onClick().RemoveListener(first));
    EXPECT_FALSE(button.onClick().RemoveListener(first));
    ui.events().Click(button);
    EXPECT_EQ(calls.back(), "second");
    // Two calls from the first click and one from the second. The count staying at 3 further down
    // shows that the last click ran nothing.
    EXPECT_EQ(calls.size(), 3u);

    button.onClick().RemoveAllListeners();
    ui.events().Click(button);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(button.onClick().listenerCount(), 0u);
}

// The two results separate three outcomes: a click, a tap passed on to the backdrop, and a tap
// that something else swallowed, with no click and an empty backdrop log.
TEST(UiEventsTest, ATapReachesTheButtonOnlyWhenNothingStopsIt) {
    struct Case {
        std::function<void(ButtonOnPanel&)> setup;
        int clicks;
        bool reachesBackdrop;  // the tap went through to the image below
        const char* why;
    };
    const Case cases[] = {
        {[](ButtonOnPanel&) {}, 1, false, "nothing in the way"},
        {[](ButtonOnPanel& s) { s.group.SetAlpha(0.79f); }, 0, true,
         "a group below alpha 0.8 takes no touches, although it still blocks raycasts"},
        {[](ButtonOnPanel& s) { s.group.SetAlpha(0.8f); }, 1, false, "at alpha 0.8 exactly it does"},
        {[](ButtonOnPanel& s) {
             s.group.SetAlpha(0.5f);
             s.ui.events().SetMinimumGroupAlpha(0.0f);
         },
         1, false, "the alpha rule is a setting of the dispatch"},
        {[](ButtonOnPanel& s) {
             s.group.SetAlpha(0.9f);
             // The product is 0.765, although each group alone would pass the 0.8 limit.
             s.button.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.85f);
         },
         0, true, "nested groups multiply: 0.9 x 0.85 is below 0.8"},
        {[](ButtonOnPanel& s) { s.group.SetBlocksRaycasts(false); }, 0, true, "a group that does not block raycasts"},
        {[](ButtonOnPanel& s) { s.group.SetInteractable(false); }, 0, false,
         "a group that is not interactable: the button is hit but does nothing"},
        {[](ButtonOnPanel& s) { s.button.SetInteractable(false); }, 0, false, "a button that is not interactable"},
        {[](ButtonOnPanel& s) { s.button.gameObject().SetActive(false); }, 0, true, "an inactive button"},
        {[](ButtonOnPanel& s) { s.ui.MakeImage("Dimmer", nullptr, {0, 0}, {1080, 1920}); }, 0, false,
         "a dimmer drawn above swallows the tap"},
        {[](ButtonOnPanel& s) { s.ui.MakeImage("Dimmer", nullptr, {0, 0}, {1080, 1920}).SetRaycastTarget(false); },
         1, false, "a picture that is no raycast target lets it through"},
        {[](ButtonOnPanel& s) { s.ui.MakeImage("Blocker", nullptr, {0, 0}, {1080, 1920}).gameObject().SetActive(false); },
         1, false, "a hidden blocker"},
        {[](ButtonOnPanel& s) {
             s.ui.MakeImage("Label", &s.button.gameObject(), {0, 0}, {100, 40});
         },
         1, false, "a picture on the button (its child) leads to the button"},
        {[](ButtonOnPanel& s) {
             GameObject& top = s.ui.world.Create("Top");
             // The sorting order of the canvas outranks creation order within a canvas. With -1 in
             // the next case, the same full-screen image no longer covers the button.
             top.AddComponent<Canvas>().SetSortingOrder(1);
             RectTransform& rect = *top.GetComponent<RectTransform>();
             (void)rect;
             s.ui.MakeImage("Blocker", &top, {0, 0}, {1080, 1920});
         },
         0, false, "a blocker on a canvas sorted above"},
        {[](ButtonOnPanel& s) {
             GameObject& below = s.ui.world.Create("Below");
             below.AddComponent<Canvas>().SetSortingOrder(-1);
             s.ui.MakeImage("Blocker", &below, {0, 0}, {1080, 1920});
         },
         1, false, "a blocker on a canvas sorted below"},
        {[](ButtonOnPanel& s) {
             // The button scrolled out of a small viewport.
             s.button.transform().SetParent(nullptr);
             // The viewport is centred at y 960 + 400 = 1360 and covers 1300 to 1420. The button
             // keeps its place on screen around 960, so the mask cuts it off from the tap.
             GameObject& viewport = s.ui.Rect("Viewport", &s.panel, {0, 400}, {300, 120});
             viewport.AddComponent<RectMask2D>();
             s.button.transform().SetParent(&viewport.transform(), true);
         },
         0, true, "outside its scroll viewport"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ButtonOnPanel scene;
        std::vector<std::string> backdropLog;
        // Attached before the setup runs, so the log is empty only if the tap never got as far as
        // the backdrop.
        scene.backdrop.gameObject().AddComponent<PointerLog>(&backdropLog, "backdrop");
        c.setup(scene);
        // The screen centre, which is also the centre of the button.
        scene.ui.events().Tap({540, 960});
        EXPECT_EQ(scene.clicks, c.clicks);
        EXPECT_EQ(!backdropLog.empty(), c.reachesBackdrop);
    }
}

TEST(UiEventsTest, EventsBubbleToTheNearestHandlerAndEveryHandlerThereFires) {
    UiTestScene ui;
    std::vector<std::string> log;
    GameObject& card = ui.Rect("Card", nullptr, {0, 0}, {400, 400});
    card.AddComponent<PointerLog>(&log, "card");
    GameObject& row = ui.Rect("Row", &card, {0, 0}, {400, 100});
    row.AddComponent<PointerLog>(&log, "row.a");
    row.AddComponent<PointerLog>(&log, "row.b");
    Text& label = ui.Rect("Label", &row, {0, 0}, {200, 50}).AddComponent<Text>();
    label.SetText("Collect");

    const UiEvents::TapResult tap = ui.events().Tap({540, 960});
    // The target is the graphic that was hit, while clicked is the ancestor whose handlers ran.
    // The label has no handler, so the climb ends at the row and the card above it hears nothing.
    EXPECT_EQ(tap.target, &label.gameObject());
    EXPECT_EQ(tap.clicked, &row);
    // Both handlers on the row get one phase before the next phase begins, in the order they were
    // added.
    EXPECT_EQ(log, (std::vector<std::string>{"row.a.down", "row.b.down", "row.a.up", "row.b.up", "row.a.click",
                                             "row.b.click"}));

    log.clear();
    // 140 above the centre: the card reaches up to 1160, the row only to 1010.
    ui.events().Tap({540, 1100});  // on the card, off the row
    EXPECT_EQ(log, (std::vector<std::string>{}))  << "the card has no graphic: nothing to hit";
    card.AddComponent<Image>();
    ui.events().Tap({540, 1100});
    EXPECT_EQ(log, (std::vector<std::string>{"card.down", "card.up", "card.click"}));
}

TEST(UiEventsTest, ReleasingOverAnotherObjectOrDraggingAwayIsNoClick) {
    UiTestScene ui;
    std::vector<std::string> log;
    GameObject& a = ui.Rect("A", nullptr, {-300, 0}, {200, 200});
    a.AddComponent<Image>();
    a.AddComponent<PointerLog>(&log, "a");
    GameObject& b = ui.Rect("B", nullptr, {300, 0}, {200, 200});
    b.AddComponent<Image>();
    b.AddComponent<PointerLog>(&log, "b");

    // The centre of A is at 540 - 300 = 240 and that of B at 840. A Step after each call lets the
    // press, the move and the release be handled in separate frames.
    InputInjector::TouchDown({240, 960});
    ui.world.Step();
    InputInjector::TouchMove(0, {840, 960});
    ui.world.Step();
    InputInjector::TouchUp(0);
    ui.world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.down", "a.up"})) << "the up goes to what was pressed";
}

TEST(UiEventsTest, ADragInAScrollViewTakesThePressFromTheButtonInIt) {
    UiTestScene ui;
    GameObject& view = ui.Rect("Scroll", nullptr, {0, 0}, {600, 300});
    view.AddComponent<Image>();
    view.AddComponent<RectMask2D>();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    // Leaves horizontal scrolling only. The content is 1800 wide in a 600 wide view, so it can
    // travel 1200.
    scroll.SetVertical(false);
    GameObject& content = ui.Rect("Content", &view, {0, 0}, {1800, 300});
    RectTransform& contentRect = *content.GetComponent<RectTransform>();
    // Anchored and pivoted at the left edge, the content has position 0 at the start of the list,
    // and scrolling toward the end makes x negative.
    contentRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    contentRect.SetPivot({0, 0.5f});
    contentRect.SetAnchoredPosition({0, 0});
    scroll.SetContent(&contentRect);
    Button& friendButton = ui.MakeButton("Friend", &content, {0, 0}, {200, 200});
    friendButton.gameObject().GetComponent<RectTransform>()->SetAnchors({0, 0.5f}, {0, 0.5f});
    // The view's left edge is at 540 - 300 = 240, so the button's centre is at 540 on screen,
    // inside the mask where a pointer can reach it.
    friendButton.gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({300, 0});
    int clicks = 0;
    friendButton.onClick().AddListener([&] { ++clicks; });
    std::vector<float> velocities;
    // Samples the velocity while the change is being reported, so the list also shows whether the
    // content moved at all.
    scroll.onValueChanged().AddListener([&](Vector2) { velocities.push_back(scroll.velocity().x); });

    EXPECT_FALSE(ui.events().Drag(friendButton, {-5, 0})) << "5 px is below the drag threshold";
    EXPECT_EQ(clicks, 1) << "a small slip is still a click";
    EXPECT_TRUE(velocities.empty());

    EXPECT_FALSE(ui.events().Drag(friendButton, {-200, 0})) << "the scroll view is dragged, not the button";
    // Once the scroll view takes over the drag, the button loses its press, and releasing over it
    // adds no click.
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(contentRect.anchoredPosition().x, -200, 1e-3f);
    // 200 of the 1200 units of travel, about 0.167.
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 200.0f / 1200.0f, 1e-4f);
    ASSERT_FALSE(velocities.empty());
    EXPECT_LT(velocities.front(), 0.0f) << "content moving toward the end of the list";
}

TEST(UiEventsTest, TouchesAndTheMouseFromTheInputQueueClickButtons) {
    UiTestScene ui;
    Button& button = ui.MakeButton("Play");
    std::vector<std::int64_t> clickFrames;
    button.onClick().AddListener([&] { clickFrames.push_back(Time::frameCount()); });

    InputInjector::Tap({540, 960});
    // The release is handled in the second frame of each batch of three: frame 2 for the touch,
    // and frame 3 + 2 = 5 for the mouse.
    ui.world.Step(3);
    InputInjector::MouseClick({540, 960});
    ui.world.Step(3);
    EXPECT_EQ(clickFrames, (std::vector<std::int64_t>{2, 5})) << "clicks come in the frame of the release";
}
