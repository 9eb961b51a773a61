/*
 * Covers the path of a deep link from its arrival, by Activate or the command line, to a
 * subscribed listener. DeepLinks is a singleton that holds links until somebody listens and
 * delivers them on the main thread during a frame, so tests activate a link, step the world and
 * then inspect the LinkListener component. Parsing is tested separately through
 * DeepLinkActivation::Parse, without a scene.
 */
#include "platform/services/deeplink/DeepLinks.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/scene/Component.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;
using pimo::test::LogCapture;

namespace {

class DeepLinksTest : public ::testing::Test {
protected:
    // The singleton outlives each test, so a link or subscription left in it would reach the next
    // one.
    void TearDown() override { DeepLinks::Instance().Reset(); }
};

// A receiver that subscribes when it starts, as the game's link handler does.
class LinkListener : public Component {
public:
    PIMO_COMPONENT(LinkListener)
    void Start() override {
        // The callback captures this and is held by the singleton; the returned handle is kept in
        // a member so that the subscription belongs to the component.
        m_sub = DeepLinks::Instance().Subscribe([this](const DeepLinkActivation& link) {
            // Without a go_to parameter the whole address is recorded. The map is const here, so
            // it is read with at after count has confirmed the key.
            links.push_back(link.QueryString.count("go_to") ? link.QueryString.at("go_to") : link.Uri);
            // Once false it stays false, so a single delivery on a wrong thread is not hidden by
            // later correct ones.
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
        });
        subscribedFrame = true;
    }
    std::vector<std::string> links;
    bool subscribedFrame = false;
    bool onMainThread = true;
    // Taken on the thread that creates the component, which in these tests is the one that steps
    // the world.
    std::thread::id mainThread = std::this_thread::get_id();

private:
    Subscription m_sub;
};

}  // namespace

TEST_F(DeepLinksTest, AColdStartLinkWaitsForTheFirstListenerAndArrivesOnceAfterItSubscribed) {
    DeepLinks& links = DeepLinks::Instance();
    ASSERT_TRUE(links.Activate("pimo://open?go_to=news"));  // before the scene even exists
    HeadlessScene world;
    world.Step(3);
    EXPECT_EQ(links.pending(), 1u) << "nobody listens yet";

    auto& listener = world.Add<LinkListener>();
    world.Step();  // Start: subscribes
    EXPECT_TRUE(listener.subscribedFrame);
    EXPECT_TRUE(listener.links.empty()) << "not inside Subscribe";
    // Delivery needs one more frame after the one in which Start subscribed.
    world.Step();
    EXPECT_EQ(listener.links, std::vector<std::string>{"news"});
    EXPECT_EQ(links.pending(), 0u);
    // Further frames must not deliver the link again.
    world.Step(3);
    EXPECT_EQ(listener.links.size(), 1u);
}

TEST_F(DeepLinksTest, ALinkFromAnotherThreadReachesTheListenerOnTheMainThread) {
    HeadlessScene world;
    auto& listener = world.Add<LinkListener>();
    world.Step();
    std::thread platform([] { DeepLinks::Instance().Activate("pimo://open?go_to=inbox"); });
    // Joining first makes sure the link is queued before the next Step, so the result does not
    // depend on timing.
    platform.join();
    EXPECT_TRUE(listener.links.empty());
    world.Step();
    EXPECT_EQ(listener.links, std::vector<std::string>{"inbox"});
    EXPECT_TRUE(listener.onMainThread);
}

TEST_F(DeepLinksTest, TheQueryIsKeptRawAndParsedIntoDecodedParameters) {
    struct Case {
        std::string uri;
        std::string raw;
        std::map<std::string, std::string, std::less<>> query;
        const char* why;
    };
    // Pairs are split before they are decoded: in x=%2B%26 the %26 becomes a literal & inside the
    // value "+&" instead of ending the pair. In flag&=v&&b= the pieces are "flag", "=v", an empty
    // one and "b="; the two without a name are dropped.
    const Case cases[] = {
        {"pimo://open?go_to=gacha_free", "go_to=gacha_free", {{"go_to", "gacha_free"}}, "one parameter"},
        {"pimo://open?go_to=NEWS&from=mail", "go_to=NEWS&from=mail", {{"go_to", "NEWS"}, {"from", "mail"}}, "two, case kept"},
        {"https://pimo.example/l?name=a%20b+c&x=%2B%26", "name=a%20b+c&x=%2B%26", {{"name", "a b c"}, {"x", "+&"}},
         "percent escapes and '+'"},
        {"pimo://open?a=1&a=2", "a=1&a=2", {{"a", "2"}}, "a repeated name keeps the last"},
        {"pimo://open?flag&=v&&b=", "flag&=v&&b=", {{"flag", ""}, {"b", ""}}, "no value, no name, empty pairs"},
        {"pimo://open?go_to=news#top", "go_to=news", {{"go_to", "news"}}, "the fragment is not query"},
        {"pimo://open?bad=%zz", "bad=%zz", {{"bad", "%zz"}}, "a broken escape stays"},
        {"pimo://open", "", {}, "no query"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::optional<DeepLinkActivation> link = DeepLinkActivation::Parse(c.uri);
        ASSERT_TRUE(link);
        EXPECT_EQ(link->Uri, c.uri);
        EXPECT_EQ(link->RawQueryString, c.raw);
        EXPECT_EQ(link->QueryString, c.query);
    }
    EXPECT_FALSE(DeepLinkActivation::Parse("go_to=news")) << "no scheme";
    EXPECT_FALSE(DeepLinkActivation::Parse("pimo://open?go_to=news\r\n")) << "control characters";
}

TEST_F(DeepLinksTest, TheCommandLineLinkIsTakenFromEitherForm) {
    struct Case {
        std::vector<const char*> argv;
        bool taken;
        const char* why;
    };
    const Case cases[] = {
        {{"pimo", "--link", "pimo://open?go_to=news"}, true, "separate argument"},
        {{"pimo", "--data-dir", "/tmp/x", "--link=pimo://open?go_to=news"}, true, "joined with '='"},
        {{"pimo", "--link"}, false, "missing link"},
        {{"pimo", "--link", "news"}, false, "not a link"},
        {{"pimo"}, false, "no option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture log;
        // Clears the link taken in the previous round, otherwise the pending count below would
        // include it.
        DeepLinks::Instance().Reset();
        EXPECT_EQ(DeepLinks::Instance().ActivateFromCommandLine(static_cast<int>(c.argv.size()), c.argv.data()), c.taken);
        // A refused argument must leave nothing queued, not merely return false.
        EXPECT_EQ(DeepLinks::Instance().pending(), c.taken ? 1u : 0u);
    }
}
