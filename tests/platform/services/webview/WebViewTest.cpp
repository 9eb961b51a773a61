/*
 * Tests the local web view, which takes its pages from a function instead of the network.
 * RecordedView wires the callbacks to one list of strings, so a test can compare the kind and
 * order of events at a glance. LoadURL accepts or refuses an address immediately, but callbacks
 * and page messages wait for the next world.Step. Init must come before a load.
 */
#include "platform/services/webview/LocalWebView.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;
using pimo::test::LogCapture;

namespace {

// A web view with every callback writing "<kind> <text>" into `events`.
struct RecordedView {
    LocalWebView view;
    std::vector<std::string> events;

    RecordedView() {
        // Makes one callback per kind. The lambdas capture this, so a RecordedView must stay where
        // it was built: a copy's callbacks would write into the original's list.
        auto note = [this](const char* kind) { return [this, kind](const std::string& t) { events.push_back(std::string(kind) + " " + t); }; };
        WebViewCallbacks callbacks;
        callbacks.onMessage = note("message");
        callbacks.onError = note("error");
        callbacks.onHttpError = note("http");
        callbacks.onLoaded = note("loaded");
        callbacks.onStarted = note("started");
        view.Init(std::move(callbacks), WebViewOptions{true, "", false});
        // Chooses the outcome by a word in the address: no page means the host is unreachable, a
        // 404 page is an HTTP error, and otherwise the body repeats the address so that tests can
        // tell pages apart. "down" is looked for first and wins over "missing".
        view.SetPageSource([](const std::string& url) -> std::optional<LocalWebView::Page> {
            if (url.find("down") != std::string::npos) return std::nullopt;
            if (url.find("missing") != std::string::npos) return LocalWebView::Page{404, "Not Found"};
            return LocalWebView::Page{200, "<html>" + url + "</html>"};
        });
    }
};

}  // namespace

TEST(WebView, OnlyHttpAndHttpsAddressesAreLoaded) {
    struct Case {
        const char* url;
        bool loaded;
        const char* why;
    };
    const Case cases[] = {
        {"https://pimo.example/ruvived/highscore/", true, "https"},
        {"http://pimo.example", true, "http"},
        {"javascript:document.cookie", false, "script"},
        {"file:///etc/passwd", false, "local file"},
        {"data:text/html,<b>x</b>", false, "inline data"},
        {"mailto:a@b.c", false, "mail is not a page"},
        {"about:blank", false, "no other schemes"},
        {"pimo.example/page", false, "no scheme"},
    };
    HeadlessScene world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture log;
        // A new view for each case, so the address of an earlier load cannot be mistaken for that
        // of a refused one.
        RecordedView recorded;
        EXPECT_EQ(recorded.view.LoadURL(c.url), c.loaded);
        // Stepping after a refusal as well shows that no callback arrives late.
        world.Step();
        EXPECT_EQ(recorded.view.currentUrl(), c.loaded ? c.url : "");
        if (!c.loaded) {
            EXPECT_TRUE(recorded.events.empty());
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "Web view: refused"));
        }
    }
    // Without Init even an acceptable https address is refused.
    LocalWebView uninitialised;
    LogCapture log;
    EXPECT_FALSE(uninitialised.LoadURL("https://pimo.example"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LoadURL before Init"));
}

TEST(WebView, PagesComeFromThePageSourceWithStartedThenLoadedOrAnError) {
    struct Case {
        const char* url;
        std::vector<std::string> events;
        const char* why;
    };
    // An error takes the place of "loaded", not of "started", so each attempt reports exactly two
    // events.
    const Case cases[] = {
        {"https://pimo.example/a", {"started https://pimo.example/a", "loaded https://pimo.example/a"}, "served"},
        {"https://pimo.example/missing", {"started https://pimo.example/missing", "http 404"}, "HTTP error"},
        {"https://down.example/", {"started https://down.example/", "error Could not reach https://down.example/"}, "unreachable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HeadlessScene world;
        RecordedView recorded;
        ASSERT_TRUE(recorded.view.LoadURL(c.url));
        EXPECT_EQ(recorded.view.Progress(), 0);
        EXPECT_TRUE(recorded.events.empty()) << "callbacks wait for the mailbox phase";
        world.Step();
        EXPECT_EQ(recorded.events, c.events);
        // Progress reaches 100 after errors too; it tells that the load has ended, not that it
        // succeeded.
        EXPECT_EQ(recorded.view.Progress(), 100);
    }
}

TEST(WebView, PageMessagesAndScriptAnswersArriveInTheNextFrame) {
    HeadlessScene world;
    RecordedView recorded;
    // Text returned by the handler is delivered as a page message, while nullopt means the script
    // gives no answer. The second script below takes that path, so only two messages are expected.
    recorded.view.SetScriptHandler([](const std::string& script) -> std::optional<std::string> {
        if (script.find("location.href") != std::string::npos) return "url:https://pimo.example/a";
        return std::nullopt;
    });
    recorded.view.InjectMessage("clicked");
    recorded.view.EvaluateJS("bridge.post('url:' + location.href)");
    recorded.view.EvaluateJS("document.body.style.zoom = 1");
    EXPECT_TRUE(recorded.events.empty());
    world.Step();
    EXPECT_EQ(recorded.events, (std::vector<std::string>{"message clicked", "message url:https://pimo.example/a"}));
    // The script without an answer is still recorded as a call.
    EXPECT_EQ(recorded.view.calls().back().name, "EvaluateJS");
}

TEST(WebView, GoingBackRewindsTheHistoryOnePageAtATime) {
    HeadlessScene world;
    RecordedView recorded;
    LocalWebView& view = recorded.view;
    EXPECT_FALSE(view.CanGoBack());
    view.LoadURL("https://pimo.example/1");
    view.LoadURL("https://pimo.example/2");
    view.LoadURL("https://pimo.example/3");
    world.Step();
    // Three loads within one frame all enter the history, but the earlier two are replaced before
    // they can report.
    EXPECT_EQ(recorded.events.back(), "loaded https://pimo.example/3") << "only the latest load answers";
    while (view.CanGoBack()) view.GoBack();
    // The loop above has gone back twice in one frame, from 3 to 2 to 1.
    world.Step();
    EXPECT_EQ(view.currentUrl(), "https://pimo.example/1");
    EXPECT_EQ(view.currentBody(), "<html>https://pimo.example/1</html>");
    // Loaded while the view is on page 1, so the history becomes 1, 4. If 2 and 3 had stayed, the
    // following GoBack would end on one of them and CanGoBack would still be true.
    view.LoadURL("https://pimo.example/4");
    view.GoBack();
    view.SetMargins(0, 120, 0, 80);
    view.SetVisibility(true);
    world.Step();
    EXPECT_EQ(view.currentUrl(), "https://pimo.example/1") << "a new load drops the pages ahead of it";
    EXPECT_FALSE(view.CanGoBack());
    // The four margins differ in the vertical values, 120 and 80, so swapping top and bottom would
    // be noticed.
    EXPECT_EQ(view.margins().top, 120);
    EXPECT_TRUE(view.visibility());
}
