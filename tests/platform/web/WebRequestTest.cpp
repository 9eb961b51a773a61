// Web requests against the loopback server, awaited by routines on the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <pthread.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Routine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/scene/Component.hpp"
#include "platform/web/WebRequest.hpp"
#include "platform/web/WebTransport.hpp"
#include "platform/web/WebPump.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"
#include "support/Loopback.hpp"

namespace pimo::test {
namespace {

using namespace std::chrono_literals;
using platform::Component;
using platform::Routine;
using platform::WebForm;
using platform::WebRequest;
using platform::WebResult;
using platform::WebTransport;

// What a routine saw when its request was done.
struct Seen {
    bool resumed = false;
    std::thread::id thread;
    std::int64_t frame = -1;
    bool doneOnResume = false;
};

class Fetcher final : public Component {
public:
    PIMO_COMPONENT(Fetcher)
    Seen seen;
};

// The request is taken by value, so the coroutine frame owns a reference while the routine waits.
// Destroying the frame drops that reference, which the stopped-routine test relies on. The
// findings are written after co_await, so thread and frame are those of the resumption, not of
// Send.
Routine AwaitRequest(Fetcher& fetcher, std::shared_ptr<WebRequest> request) {
    WebRequest& done = co_await request->Send();
    fetcher.seen = {true, std::this_thread::get_id(), platform::Time::frameCount(), done.isDone()};
}

// A new thread takes the name of the thread that starts it. Renaming the main thread
// marks every thread started from it from then on, while threads that others (the
// loopback server) start late keep the names of their own starters.
class MainThreadMark {
public:
    static constexpr const char* kName = "pimo-web-mark";

    // Saves the old name first so that the destructor can put it back; otherwise later tests would
    // run on a marked thread, and threads they start would inherit the mark.
    MainThreadMark() {
        ::pthread_getname_np(::pthread_self(), m_previous, sizeof m_previous);
        ::pthread_setname_np(::pthread_self(), kName);
    }
    ~MainThreadMark() { ::pthread_setname_np(::pthread_self(), m_previous); }
    MainThreadMark(const MainThreadMark&) = delete;
    MainThreadMark& operator=(const MainThreadMark&) = delete;

    // Threads that carry the mark, the main thread included.
    static std::size_t Marked() {
        // Linux lists each thread of the process as a folder under /proc/self/task, whose comm
        // file holds the name. A thread that ends between listing and reading yields no line and
        // is not counted. If the folder can't be opened, the result is 0, which the test's check
        // for exactly 1 catches.
        std::size_t count = 0;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", ec)) {
            std::ifstream comm(entry.path() / "comm");
            std::string name;
            if (std::getline(comm, name) && name == kName) ++count;
        }
        return count;
    }

private:
    char m_previous[16] = {};
};

class WebRequestTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
    // server that did not start.
    void SetUp() override { ASSERT_TRUE(server.IsRunning()); }

    // Sends the request from a routine and steps until the routine has resumed.
    Seen RunInRoutine(const std::shared_ptr<WebRequest>& request) {
        // Each call adds a fresh Fetcher, so its findings start from the defaults and one test can
        // run several requests in turn. The checks are EXPECT because ASSERT can't be used in a
        // function that returns a value.
        auto& fetcher = world.Add<Fetcher>();
        fetcher.StartRoutine(AwaitRequest(fetcher, request));
        EXPECT_FALSE(request->isDone()) << "nothing finishes inside Send";
        EXPECT_NE(PumpUntil(world, [&] { return fetcher.seen.resumed; }), -1) << request->url();
        return fetcher.seen;
    }

    HeadlessScene world;
    LoopbackServer server;
};

TEST_F(WebRequestTest, AGetAwaitedByARoutineGivesTheBodyStatusAndHeadersOnTheMainThread) {
    server.On("GET", "/hello", [](const LoopbackRequest&) {
        LoopbackResponse response = LoopbackResponse::Text("hi there");
        response.headers.emplace_back("X-Stand-In", "yes");
        return response;
    });
    auto request = WebRequest::Get(server.Url("/hello"));
    request->SetRequestHeader("X-Request-Id", "1700000000000007");

    const Seen seen = RunInRoutine(request);
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    EXPECT_TRUE(seen.doneOnResume);
    EXPECT_EQ(request->result(), WebResult::None);
    EXPECT_TRUE(request->succeeded());
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hi there");
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->GetResponseHeader("x-stand-in"), "yes") << "header names match in any case";
    EXPECT_EQ(request->GetResponseHeader("Content-Type"), "text/plain");
    EXPECT_FALSE(request->GetResponseHeader("X-Missing").has_value());
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    ASSERT_EQ(server.RequestCount("/hello"), 1u);
    EXPECT_EQ(server.Requests().front().Header("X-Request-Id"), "1700000000000007");
}

TEST_F(WebRequestTest, EachOutcomeEndsInItsResultKindAndStatus) {
    server.On("GET", "/bundle", [](const LoopbackRequest&) { return LoopbackResponse::Text(std::string(1234, 'b')); });
    server.On("GET", "/broken", [](const LoopbackRequest&) { return LoopbackResponse::Text("oops", 500); });
    server.On("GET", "/missing", [](const LoopbackRequest&) { return LoopbackResponse::Text("no", 404); });
    server.On("GET", "/slow", [](const LoopbackRequest&) {
        LoopbackResponse response = LoopbackResponse::Text("late");
        response.delay = 3s;
        return response;
    });
    // Starting a server and stopping it gives a port that was just in use and now has no listener,
    // so the connection is refused quickly without relying on a fixed port number.
    LoopbackServer closed;
    const std::string refusedUrl = closed.Url("/anything");
    closed.Stop();

    // Status 0 marks a request that got no HTTP reply at all: the time-out, the refused port and
    // the ftp address. A 404 or 500 is a complete reply, so it keeps its status and ends as
    // HttpError instead of NetworkError.
    struct Case {
        std::shared_ptr<WebRequest> request;
        WebResult result;
        long status;
        bool timedOut;
        const char* errorFragment;
        const char* why;
    };
    const Case cases[] = {
        {WebRequest::Head(server.Url("/bundle")), WebResult::None, 200, false, "", "HEAD carries the length only"},
        {WebRequest::Get(server.Url("/broken")), WebResult::HttpError, 500, false, "500", "a server error"},
        {WebRequest::Get(server.Url("/missing")), WebResult::HttpError, 404, false, "404", "a missing path"},
        {WebRequest::Get(server.Url("/slow")), WebResult::NetworkError, 0, true, "", "a reply later than the time-out"},
        {WebRequest::Get(refusedUrl), WebResult::NetworkError, 0, false, "", "nobody listens on the port"},
        {WebRequest::Get("ftp://127.0.0.1/file"), WebResult::NetworkError, 0, false, "", "only http and https"},
    };
    cases[3].request->SetTimeout(0.3);

    // The requests run one after another, each to its end, so the elapsed times do not overlap and
    // the HEAD request is the first one the server logs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Seen seen = RunInRoutine(c.request);
        EXPECT_EQ(seen.thread, std::this_thread::get_id());
        const WebRequest& r = *c.request;
        EXPECT_EQ(r.result(), c.result) << platform::ToString(r.result()) << ": " << r.error();
        EXPECT_EQ(r.responseCode(), c.status);
        EXPECT_EQ(r.timedOut(), c.timedOut);
        EXPECT_NE(r.error().find(c.errorFragment), std::string::npos) << r.error();
        if (c.result != WebResult::None) {
            EXPECT_FALSE(r.error().empty());
        }
    }
    EXPECT_EQ(cases[0].request->GetResponseHeader("Content-Length"), "1234");
    EXPECT_TRUE(cases[0].request->bytes().empty());
    EXPECT_EQ(server.Requests().front().method, "HEAD");
    // The game tells time-outs from other failures by the time taken.
    EXPECT_GE(cases[3].request->elapsedSeconds(), 0.3);
    // Below the 3 s delay, so the time-out ended it and not the late reply. The refused connection
    // fails in less than the 0.3 s limit, which keeps the two kinds of NetworkError apart by time.
    EXPECT_LT(cases[3].request->elapsedSeconds(), 2.5);
    EXPECT_LT(cases[4].request->elapsedSeconds(), 0.3);
}

TEST_F(WebRequestTest, AStallTimeOutEndsATransferThatReceivesNothingButNotOneThatFlows) {
    server.On("GET", "/stalled", [](const LoopbackRequest&) {
        LoopbackResponse response = LoopbackResponse::Text("late");
        response.delay = 4s;
        return response;
    });
    server.On("GET", "/flowing", [](const LoopbackRequest&) { return LoopbackResponse::Text(std::string(4096, 'f')); });
    auto stalled = WebRequest::Get(server.Url("/stalled"));
    // The limit of 1 s is well short of the 4 s delay. The bounds below leave slack on both sides:
    // 0.9 allows for coarse timing, and 3.5 stays under 4, so a request that simply waited for its
    // reply would fail the test.
    stalled->SetStallTimeout(1.0);
    RunInRoutine(stalled);
    EXPECT_EQ(stalled->result(), WebResult::NetworkError);
    EXPECT_TRUE(stalled->timedOut());
    EXPECT_GE(stalled->elapsedSeconds(), 0.9);
    EXPECT_LT(stalled->elapsedSeconds(), 3.5) << "it does not wait for the reply";

    auto flowing = WebRequest::Get(server.Url("/flowing"));
    flowing->SetStallTimeout(1.0);
    RunInRoutine(flowing);
    EXPECT_TRUE(flowing->succeeded()) << flowing->error();
    EXPECT_EQ(flowing->bytes().size(), 4096u);
}

TEST_F(WebRequestTest, APostedFormArrivesWithItsFieldsInOrderAndUnchanged) {
    LoopbackRequest seen;
    server.On("POST", "/currency/add", [&](const LoopbackRequest& request) {
        seen = request;
        return LoopbackResponse::Json(R"({"code":1})");
    });
    WebForm form;
    // The values hold characters that have a meaning in form text (plus, equals, ampersand,
    // blank), and there is a key with a blank, an empty value and UTF-8 bytes. With zeta before
    // alpha, sorting by key would show.
    form.Add("zeta", "1")
        .Add("txt", "ab+/c==.n x&y")
        .Add("group name", "a&b=c d")
        .Add("alpha", "")
        .Add("text", "\xC3\xA9t\xC3\xA9");
    auto request = WebRequest::Post(server.Url("/currency/add"), form);

    RunInRoutine(request);
    EXPECT_EQ(request->result(), WebResult::None) << request->error();
    EXPECT_EQ(request->text(), R"({"code":1})");
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen.form, (TextPairs{{"zeta", "1"},
                                    {"txt", "ab+/c==.n x&y"},
                                    {"group name", "a&b=c d"},
                                    {"alpha", ""},
                                    {"text", "\xC3\xA9t\xC3\xA9"}}));
}

TEST_F(WebRequestTest, ARawPostBodyIsSentAsItStandsWithItsContentType) {
    LoopbackRequest seen;
    server.On("POST", "/raw", [&](const LoopbackRequest& request) {
        seen = request;
        return LoopbackResponse::Text("ok");
    });
    const std::string body(3000, 'q');  // long enough that libcurl would otherwise ask to continue
    auto request = WebRequest::Post(server.Url("/raw"), R"({"a":1})" + body, "application/json");
    RunInRoutine(request);
    EXPECT_EQ(request->result(), WebResult::None) << request->error();
    EXPECT_EQ(seen.body, R"({"a":1})" + body);
    EXPECT_EQ(seen.Header("Content-Type"), "application/json");
    // An Expect header asks the server for an interim 100 reply before the body is sent. Its
    // absence shows that the 3007 bytes go out without that extra wait.
    EXPECT_FALSE(seen.Header("Expect").has_value());
}

TEST_F(WebRequestTest, RequestHeadersThatWouldSmuggleMoreHeadersAreRefused) {
    server.On("GET", "/h", [](const LoopbackRequest&) { return LoopbackResponse::Text("ok"); });
    auto request = WebRequest::Get(server.Url("/h"));
    // A line break ends a header, so the first value would reach the server as two headers,
    // X-Name: a and X-Injected: 1. Such a header is dropped whole, not cut at the break, which is
    // why X-Name must be missing too. The good header comes last to show that a refusal does not
    // disturb the calls after it.
    request->SetRequestHeader("X-Name", "a\r\nX-Injected: 1").SetRequestHeader("X-Bad\n", "v").SetRequestHeader("X-Ok", "v");
    RunInRoutine(request);
    ASSERT_EQ(server.RequestCount("/h"), 1u);
    const LoopbackRequest seen = server.Requests().front();
    EXPECT_FALSE(seen.Header("X-Injected").has_value());
    EXPECT_FALSE(seen.Header("X-Name").has_value());
    EXPECT_EQ(seen.Header("X-Ok"), "v");
}

TEST_F(WebRequestTest, ProgressRisesFromZeroToOneOverTheFramesOfALargeDownload) {
    constexpr std::size_t kSize = std::size_t{24} << 20;
    server.On("GET", "/big", [](const LoopbackRequest&) { return LoopbackResponse::Text(std::string(kSize, 'z')); });
    auto request = WebRequest::Get(server.Url("/big"));
    request->Send();
    std::vector<float> progress;
    // PumpUntil calls the condition before each step. The first sample is therefore taken right
    // after Send, before any frame, and must be 0; the last is taken in the very call that finds
    // the request done, and must be 1.
    EXPECT_NE(PumpUntil(world, [&] {
                  progress.push_back(request->downloadProgress());
                  return request->isDone();
              }),
              -1);
    ASSERT_EQ(request->result(), WebResult::None) << request->error();
    EXPECT_EQ(request->bytes().size(), kSize);
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << "progress never goes back";
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0.0f && p < 1.0f; }))
        << "some frame saw the download part way";
}

TEST_F(WebRequestTest, AbortEndsTheRequestInTheNextMailboxPhaseAndItsReplyIsIgnored) {
    server.On("GET", "/slow", [](const LoopbackRequest&) {
        LoopbackResponse response = LoopbackResponse::Text("late");
        response.delay = 400ms;
        return response;
    });
    auto request = WebRequest::Get(server.Url("/slow"));
    int handled = 0;
    request->SetCompletionHandler([&](WebRequest&) { ++handled; });
    request->Send();
    ASSERT_NE(PumpUntil(world, [&] { return server.RequestCount("/slow") == 1; }), -1);

    // Abort works in two steps: the transfer leaves the transport at once, while the result, the
    // error text and the handler call wait for the next frame. The caller is thus not called back
    // from inside its own Abort.
    request->Abort();
    EXPECT_FALSE(request->isDone()) << "no completion inside Abort";
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(WebTransport::Instance().activeCount(), 0u) << "the transfer stops at once";
    world.Step();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebResult::NetworkError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(handled, 1);

    // 500 ms outlasts the 400 ms delay, so the reply is due by now, and the three frames would
    // deliver it if anything still listened.
    std::this_thread::sleep_for(500ms);
    world.Step(3);
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(request->text().empty());
    request->Abort();  // done already: nothing more
    world.Step();
    EXPECT_EQ(handled, 1);
}

TEST_F(WebRequestTest, AStoppedRoutineReleasesItsRequestWhichStopsTheTransfer) {
    server.On("GET", "/picture.png", [](const LoopbackRequest&) {
        LoopbackResponse response = LoopbackResponse::Text("late");
        response.delay = 300ms;
        return response;
    });
    auto& fetcher = world.Add<Fetcher>();
    auto request = WebRequest::GetTexture(server.Url("/picture.png"));
    std::weak_ptr<WebRequest> weak = request;
    // Moving the pointer in leaves the routine as the only owner, so the weak pointer tells when
    // the request dies. It also shows that the transport holds no owning reference, since stopping
    // the routine alone is enough to free the request.
    fetcher.StartRoutine(AwaitRequest(fetcher, std::move(request)));
    ASSERT_NE(PumpUntil(world, [&] { return server.RequestCount("/picture.png") == 1; }), -1);
    EXPECT_EQ(WebTransport::Instance().activeCount(), 1u);

    fetcher.StopAllRoutines();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(WebTransport::Instance().activeCount(), 0u);
    std::this_thread::sleep_for(400ms);
    world.Step(3);
    EXPECT_FALSE(fetcher.seen.resumed);
}

// Records the frame phase, to see where completions land.
class PhaseProbe final : public platform::EngineSystem {
public:
    // Each hook overwrites the name, which then stands until the next hook runs. A completion that
    // ran after OnSystems had begun would read "systems", not "mailbox".
    void OnMailbox() override { phase = "mailbox"; }
    void OnInput() override { phase = "input"; }
    void OnSystems() override { phase = "systems"; }
    std::string phase = "none";
};

TEST_F(WebRequestTest, CompletionsRunInTheMailboxPhaseOnTheMainThreadWithNoThreadOfOurs) {
    server.On("GET", "/a", [](const LoopbackRequest&) { return LoopbackResponse::Text("a"); });
    server.On("GET", "/b", [](const LoopbackRequest&) { return LoopbackResponse::Text("b", 500); });
    PhaseProbe probe;  // added first, so its mailbox hook runs before the transport's
    world.engine().AddSystem(probe);
    // Placed after the fixture has started its server, so threads running by then keep their old
    // names. The check for 1 also proves that the names can be read before the test depends on
    // them.
    const MainThreadMark mark;
    ASSERT_EQ(MainThreadMark::Marked(), 1u);
    const std::thread::id main = std::this_thread::get_id();

    struct Completion {
        std::string phase;
        std::thread::id thread;
        std::size_t marked;
    };
    std::vector<Completion> completions;
    auto record = [&](WebRequest&) {
        completions.push_back({probe.phase, std::this_thread::get_id(), MainThreadMark::Marked()});
    };
    auto a = WebRequest::Get(server.Url("/a"));
    auto b = WebRequest::Get(server.Url("/b"));
    a->SetCompletionHandler(record);
    b->SetCompletionHandler(record);
    a->Send();
    b->Send();
    EXPECT_TRUE(completions.empty()) << "no handler runs inside Send";

    // Counted before every frame as well, since a helper thread might live only between Send and
    // the completion and be gone when the handler looks.
    std::size_t mostMarked = 1;
    ASSERT_NE(PumpUntil(world,
                        [&] {
                            mostMarked = std::max(mostMarked, MainThreadMark::Marked());
                            return completions.size() == 2;
                        }),
              -1);
    EXPECT_EQ(mostMarked, 1u) << "no thread was started for the transfers";
    for (const Completion& c : completions) {
        EXPECT_EQ(c.phase, "mailbox");
        EXPECT_EQ(c.thread, main);
        EXPECT_EQ(c.marked, 1u) << "no thread was started for the transfers";
    }
    // The probe is a local object and the engine lives on in the fixture, so it must be taken out
    // before the test returns.
    world.engine().RemoveSystem(probe);
}

TEST_F(WebRequestTest, AHandlerMayHoldTheOnlyReferenceAndTheRequestIsFreedAfterIt) {
    server.On("GET", "/x", [](const LoopbackRequest&) { return LoopbackResponse::Text("x"); });
    std::weak_ptr<WebRequest> weak;
    std::string seen;
    {
        auto request = WebRequest::Get(server.Url("/x"));
        weak = request;
        // The request owns the handler and the handler owns the request, a cycle that keeps both
        // alive when the local pointer goes. The last check shows that the handler is let go after
        // it has run; a request that kept it would never be freed.
        request->SetCompletionHandler([request, &seen](WebRequest& done) { seen = done.text(); });
        request->Send();
    }
    EXPECT_FALSE(weak.expired()) << "the handler keeps it alive while it runs";
    ASSERT_NE(PumpUntil(world, [&] { return !seen.empty(); }), -1);
    EXPECT_EQ(seen, "x");
    EXPECT_TRUE(weak.expired());
}

TEST_F(WebRequestTest, SequentialRequestsReuseOnePooledHandle) {
    server.On("GET", "/p", [](const LoopbackRequest&) { return LoopbackResponse::Text("p"); });
    std::size_t pooled = 0;
    for (int i = 0; i < 4; ++i) {
        auto request = WebRequest::Get(server.Url("/p"));
        request->Send();
        ASSERT_NE(PumpUntil(world, [&] { return request->isDone(); }), -1);
        EXPECT_EQ(request->result(), WebResult::None);
        // The transport is one object for the whole process, so earlier tests may have left
        // handles in its pool. The count after the first request is therefore the baseline, and
        // later requests must neither add to it nor lower it.
        if (i == 0) pooled = WebTransport::Instance().pooledHandleCount();
        EXPECT_GE(pooled, 1u);
        EXPECT_EQ(WebTransport::Instance().pooledHandleCount(), pooled) << "request " << i;
    }
}

TEST(WebTransportTest, RequestsStillRunningWhenTheEngineShutsDownEndAsAbortedWithoutHandlers) {
    LoopbackServer server;
    server.On("GET", "/slow", [](const LoopbackRequest&) {
        LoopbackResponse response = LoopbackResponse::Text("late");
        response.delay = 300ms;
        return response;
    });
    auto request = WebRequest::Get(server.Url("/slow"));
    int handled = 0;
    request->SetCompletionHandler([&](WebRequest&) { ++handled; });
    {
        // The inner block ends the engine while the reply is still held back. Shutdown gives the
        // request a final result, so code that polls isDone does not wait forever, but the handler
        // is not called, unlike after Abort.
        HeadlessScene world;
        request->Send();
        world.Step();
        EXPECT_EQ(WebTransport::Instance().activeCount(), 1u);
    }
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebResult::NetworkError);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(WebTransport::Instance().activeCount(), 0u);
}

TEST(WebTransportTest, ARequestSentWithNoEngineRunningFailsAtOnceAndSaysSo) {
    // The capture comes before Send because the error is logged inside Send. No HeadlessScene
    // exists here, so there is no frame to wait for and the request is done as soon as Send
    // returns, unlike in RunInRoutine.
    LogCapture log;
    auto request = WebRequest::Get("http://127.0.0.1:9/never");
    request->Send();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebResult::NetworkError);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no engine is running"));
}

}  // namespace
}  // namespace pimo::test
