// The web-page hosts: fitting the page over its placeholder, which page
// messages open the browser, and the page popup's show and hide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Application.hpp"
#include "platform/render/Screen.hpp"
#include "platform/services/webview/LocalWebView.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/RectTransform.hpp"
#include "shell/WebViewFitting.hpp"
#include "shell/WebViewLoader.hpp"
#include "shell/WebViewManager.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

using platform::Vector2;

TEST(WebViewFitting, MarginsOfThePlaceholder) {
    // Both sides have the same ratio, 720/1080 = 1280/1920 = 2/3, so one canvas unit is two thirds
    // of a pixel in each direction.
    const Vector2 canvas(1080.0f, 1920.0f), screen(720.0f, 1280.0f);
    // A placeholder that fills the canvas leaves no margin.
    auto full = WebViewFitting::Compute(Vector2(0.0f), Vector2(1.0f), Vector2(0.5f), Vector2(0.0f), Vector2(0.0f), canvas, screen);
    // The anchors span the whole canvas and the size is zero, and with stretched anchors a size of
    // zero means no difference from the parent.
    EXPECT_EQ(full.left, 0);
    EXPECT_EQ(full.top, 0);
    EXPECT_EQ(full.right, 0);
    EXPECT_EQ(full.bottom, 0);
    // 540 x 960 in the middle: a quarter of the screen on each side; raised by 96 units, 64 pixels less on top.
    auto middle = WebViewFitting::Compute(Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(540.0f, 960.0f),
                                          Vector2(0.0f, 96.0f), canvas, screen);
    // 540 units are 360 pixels, and (720 - 360) / 2 = 180.
    EXPECT_EQ(middle.left, 180);
    EXPECT_EQ(middle.right, 180);
    // 960 units are 640 pixels, which leaves 320 above and below. The offset of 96 units is 64
    // pixels, and as y points up, it shrinks the top margin and grows the bottom one.
    EXPECT_EQ(middle.top, 320 - 64);
    EXPECT_EQ(middle.bottom, 320 + 64);
    // Fractions are cut toward zero and the far sides take what is left.
    auto odd = WebViewFitting::Compute(Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(541.0f, 961.0f), Vector2(0.0f),
                                       canvas, screen);
    // 541 units are 360.67 pixels, so the exact margin is 179.67, cut to 179. The right side is
    // computed from that cut value, which gives 180.33 and then 180.
    EXPECT_EQ(odd.left, 179);
    EXPECT_EQ(odd.right, 180);  // 720 - 179 - 360.67
}

TEST(WebViewFitting, OnlyWebAddressesOpenTheBrowser) {
    struct Case {
        const char* message;
        bool opens;
    };
    for (const Case& c : {Case{"https://pimo.example/news", true}, Case{"http://a.example", true},
                          Case{"url:https://pimo.example/page", false}, Case{"ua=Mozilla/5.0", false},
                          Case{"clicked", false}, Case{"intent://scan#Intent;scheme=zxing;end", false},
                          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                          Case{"mailto:help@pimo.example", false}}) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(WebViewFitting::OpensBrowser(c.message), c.opens);
    }
}

class WebViewHostTest : public ::testing::Test {
protected:
    // The opener records addresses instead of starting a real browser. It captures this fixture,
    // so TearDown has to remove it before the fixture is gone.
    void SetUp() override {
        platform::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override { platform::Application::Reset(); }

    // Casting to a reference throws if the host runs on another kind of web view, so a test cannot
    // go on with a null view.
    platform::LocalWebView& LocalView(WebViewHost& host) { return dynamic_cast<platform::LocalWebView&>(host.webView()); }

    // Members are destroyed in reverse order, so the capture outlives the world and is still there
    // while the scene is torn down.
    LogCapture log;
    HeadlessScene world;
    std::vector<std::string> opened;
};

TEST_F(WebViewHostTest, APageShowsInTheBrowserOnceAndItsOwnReportsOpenNothing) {
    platform::GameObject& object = world.Create("News");
    // The object stays inactive while the component is added and its fields are set, so its
    // start-up code runs with the link already in place.
    object.SetActive(false);
    auto& page = object.AddComponent<WebViewManager>();
    page._linkWeb = "https://pimo.example/news";
    page.outSideWebview = true;
    object.SetActive(true);
    world.Step(3);
    EXPECT_EQ(opened, std::vector<std::string>{"https://pimo.example/news"});
    platform::LocalWebView& view = LocalView(page);
    view.InjectMessage("url:https://pimo.example/news");
    view.InjectMessage("ua=Mozilla/5.0");
    view.InjectMessage("javascript:alert(1)");
    view.InjectMessage("https://pimo.example/story");
    world.Step(2);
    // Four messages were injected but only the plain address adds an entry; the first one comes
    // from showing the page itself.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://pimo.example/news", "https://pimo.example/story"}));
    world.Step(5000);  // asked for its address every frame, the record stays bounded
    EXPECT_LE(view.calls().size(), platform::LocalWebView::kMaxCalls);
}

TEST_F(WebViewHostTest, TheLoaderShowsAfterItsDelayAndAHideRewindsAndCancels) {
    platform::GameObject& object = world.Create("Popup");
    platform::GameObject& background = world.Create("Background");
    background.SetActive(false);
    auto& loader = object.AddComponent<WebViewLoader>();
    loader._webViewBackground = &background;
    // Two loads give the view a history with one page to go back to, which the hide below has to
    // rewind.
    loader.LoadUrl("https://pimo.example/a");
    loader.LoadUrl("https://pimo.example/b");
    world.Step(2);
    platform::LocalWebView& view = LocalView(loader);

    // The background and the active instance change at once; only the page itself waits for the
    // delay.
    loader.ShowWebView(0.5f);
    EXPECT_TRUE(background.activeSelf());
    EXPECT_EQ(WebViewLoader::activeInstance(), &loader);
    world.StepSeconds(0.25);
    EXPECT_FALSE(view.visibility());
    loader.HideWebview(false);  // a hide during the delay cancels the show
    // One second is well past the half-second delay, so a show that was not cancelled would have
    // happened by now.
    world.StepSeconds(1.0);
    EXPECT_FALSE(view.visibility());
    EXPECT_TRUE(background.activeSelf()) << "the background stays";
    EXPECT_EQ(view.currentUrl(), "https://pimo.example/a") << "the history is rewound";
    EXPECT_EQ(WebViewLoader::activeInstance(), nullptr);

    loader.ShowWebView(0.0f);
    EXPECT_FALSE(view.visibility());
    world.Step();
    EXPECT_TRUE(view.visibility()) << "one frame after a show without delay";
    // The argument decides about the background: true switches it off, while false, used above,
    // leaves it on.
    loader.HideWebview(true);
    EXPECT_FALSE(background.activeSelf());
}

}  // namespace
}  // namespace pimo::test
