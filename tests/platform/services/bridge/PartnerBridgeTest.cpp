/*
 * Drives the local native bridge, and the partner account SDK that sits on it, through class and
 * method names given as strings, as native code is called. Return values come back directly, while
 * the SDK's events are queued as messages for the scene object VeltaAccountInstance and delivered
 * when world.Step runs the mailbox phase. MessageReceiver is attached to that object and records
 * what arrives, so a test makes its calls, steps the world once and then compares the list.
 * LocalPartnerAccount is built on the bridge before its classes are requested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/services/bridge/LocalNativeBridge.hpp"
#include "platform/services/bridge/LocalPartnerAccount.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;
using pimo::test::LogCapture;

namespace {

// The same constant is passed to the bridge and later searched for in the log; it is long and
// distinctive enough that a match cannot be chance.
constexpr const char* kSecret = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// Receives the SDK's messages the way the game's bridge component does.
class MessageReceiver : public Component {
public:
    PIMO_COMPONENT(MessageReceiver)
    void Awake() override {
        // Registers one handler per message name. The lambda copies the pointer, not the text,
        // which is valid after the loop because string literals live as long as the program.
        for (const char* name : {"InternalOnInitializedAccount", "InternalOnStartLogin", "InternalOnAuthSuccess",
                                 "InternalOnAuthFailed", "InternalOnCanceled", "InternalOnError", "InternalOnLogout"})
            RegisterMethod(name, [this, name](const std::string& text) {
                // A message without text is recorded as its bare name, without a trailing space,
                // so "InternalOnLogout" and "InternalOnError boom" can be compared directly.
                received.push_back(text.empty() ? std::string(name) : std::string(name) + " " + text);
            });
    }
    std::vector<std::string> received;
};

// Builds the positional argument list for Init, so the order matters: the secret is fourth and the
// scope fifth. The activity and context are dereferenced unchecked, which requires a bridge that
// supplies both.
NativeArgs InitArgs(INativeBridge& bridge) {
    const NativeObject activity = *bridge.GetStatic(INativeBridge::kPlayerClass, "currentActivity").object();
    const NativeObject context = *bridge.Call(activity, "getApplicationContext").object();
    return {activity, context, "5c1e9b0a-0000-4000-8000-000000000001", kSecret, "openid email profile",
            "https://login.partner.example/login", "https://login.partner.example/api/auth/token",
            "https://api.partner.example/v1/user/info"};
}

}  // namespace

TEST(NativeBridge, OsSideMessagesReachTheNamedSceneObjectInTheNextMailboxPhase) {
    HeadlessScene world;
    LocalNativeBridge bridge;
    auto& receiver = world.Create("VeltaAccountInstance").AddComponent<MessageReceiver>();
    bridge.GetStatic(INativeBridge::kPlayerClass, "currentActivity");  // the game has used the bridge

    bridge.SendToScene("VeltaAccountInstance", "InternalOnError", "boom");
    bridge.SendToScene("VeltaAccountInstance", "InternalOnLogout");
    EXPECT_TRUE(receiver.received.empty()) << "not inside the call";
    // Capturing starts before the send, so the warning is caught whether it is logged at the call
    // or at delivery.
    LogCapture log;
    bridge.SendToScene("NoSuchObject", "InternalOnLogout");
    world.Step();
    // Messages arrive in the order they were sent, and the one for the unknown object does not
    // hold up the others.
    EXPECT_EQ(receiver.received, (std::vector<std::string>{"InternalOnError boom", "InternalOnLogout"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no scene object \"NoSuchObject\""));
}

TEST(NativeBridge, UnknownClassesAndMethodsGiveNothingAndNeverLogTheArguments) {
    HeadlessScene world;
    LocalNativeBridge bridge;
    LogCapture log;
    EXPECT_FALSE(bridge.NewObject("no.such.Class", {kSecret}));
    const NativeObject activity = *bridge.GetStatic(INativeBridge::kPlayerClass, "currentActivity").object();
    EXPECT_TRUE(bridge.Call(activity, "NoSuchMethod", {kSecret}).isNull());
    EXPECT_TRUE(bridge.CallStatic("no.such.Class", "init", {kSecret}).isNull());
    // Three failing calls give exactly one line each; the successful GetStatic between them logs
    // nothing.
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_FALSE(log.Contains(kSecret));
}

TEST(PartnerAccount, SignInRunsThroughTheSdkMessagesWithTheIdTokenInTheFourthPiece) {
    HeadlessScene world;
    LocalNativeBridge bridge;
    LocalPartnerAccount partner(bridge);
    auto& receiver = world.Create("VeltaAccountInstance").AddComponent<MessageReceiver>();
    LogCapture log;

    const NativeObject account = *bridge.NewObject(LocalPartnerAccount::kAccountClass);
    // Without a signed-in user the SDK answers with this sentence, not with an empty string, so
    // callers cannot test for emptiness.
    EXPECT_EQ(bridge.Call(account, "GetUserID").text(), "No User Id Available");
    // Deliberately too early: Login before Init must produce the "Not initialised" message and
    // must not prevent the later sign-in.
    bridge.Call(account, "Login");
    bridge.Call(account, "Init", InitArgs(bridge));
    bridge.Call(account, "Login");
    // The login state changes inside the call, while the messages about it still wait for the Step
    // below.
    EXPECT_TRUE(bridge.Call(account, "CheckLoginStateFromSDK").flag());
    world.Step();

    // Fatal on a mismatch, because the indexes used next would run past the end of a shorter list.
    ASSERT_EQ(receiver.received.size(), 4u);
    EXPECT_EQ(receiver.received[0], "InternalOnError Not initialised");
    EXPECT_EQ(receiver.received[1], "InternalOnInitializedAccount");
    EXPECT_EQ(receiver.received[2], "InternalOnStartLogin");
    const std::string success = receiver.received[3];
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // "begins with".
    ASSERT_EQ(success.rfind("InternalOnAuthSuccess ", 0), 0u) << success;
    std::vector<std::string> pieces;
    std::string rest = success.substr(std::string("InternalOnAuthSuccess ").size());
    // Splits at each bar: "a|b|c" pushes a and b here and leaves c for the push after the loop.
    // Empty pieces are kept, so the position of the token does not shift.
    for (std::size_t bar; (bar = rest.find('|')) != std::string::npos; rest = rest.substr(bar + 1))
        pieces.push_back(rest.substr(0, bar));
    pieces.push_back(rest);
    ASSERT_GE(pieces.size(), 4u);
    // The message and the direct query must yield the same token, whichever way the game reads it.
    EXPECT_EQ(pieces[3], bridge.Call(account, "GetIDTokenFromSDK").text());
    EXPECT_FALSE(pieces[3].empty());

    EXPECT_EQ(bridge.Call(account, "GetUserID").text(), "local-partner-user");
    const std::string info = bridge.Call(account, "GetUserInfoJSON").text();
    EXPECT_NE(info.find(R"("data":{"user":{"id":1,)"), std::string::npos) << info;
    // Absent phone data is written as explicit nulls; the keys must not disappear from the JSON.
    EXPECT_NE(info.find(R"("phone_code":null,"phone_number":null)"), std::string::npos) << info;

    ASSERT_EQ(partner.initCalls().size(), 1u);
    // The recorded call tells whether a secret was passed through a flag.
    EXPECT_TRUE(partner.initCalls()[0].secretGiven);
    EXPECT_EQ(partner.initCalls()[0].scope, "openid email profile");
    EXPECT_FALSE(log.Contains(kSecret));

    bridge.Call(account, "Logout");
    world.Step();
    EXPECT_EQ(receiver.received.back(), "InternalOnLogout");
    // Logging out brings back the answer given before the sign-in.
    EXPECT_EQ(bridge.Call(account, "GetUserID").text(), "No User Id Available");
}

TEST(PartnerAccount, AFailedOrCancelledSignInReportsOnlyThatAndTheStatisticsAreRecorded) {
    struct Case {
        LocalPartnerAccount::LoginOutcome outcome;
        std::string last;
    };
    const Case cases[] = {
        {LocalPartnerAccount::LoginOutcome::Failure, "InternalOnAuthFailed denied"},
        {LocalPartnerAccount::LoginOutcome::Cancel, "InternalOnCanceled"},
    };
    // Each round builds its own world, bridge and account, so messages and statistics from one
    // outcome cannot appear in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        HeadlessScene world;
        LocalNativeBridge bridge;
        LocalPartnerAccount partner(bridge);
        // Set before Login, which uses it. The reason text shows up only in the failure message;
        // the cancel message carries none.
        partner.SetLoginOutcome(c.outcome, "denied");
        auto& receiver = world.Create("VeltaAccountInstance").AddComponent<MessageReceiver>();
        const NativeObject account = *bridge.NewObject(LocalPartnerAccount::kAccountClass);
        bridge.Call(account, "Init", InitArgs(bridge));
        bridge.Call(account, "Login");
        world.Step();
        EXPECT_EQ(receiver.received.back(), c.last);
        EXPECT_FALSE(partner.signedIn());

        ASSERT_TRUE(bridge.NewObject(LocalPartnerAccount::kStatisticsClass));
        // An explicit null argument is still recorded as an entry, with a null value.
        bridge.CallStatic(LocalPartnerAccount::kStatisticsClass, "init", {NativeValue()});
        bridge.CallStatic(LocalPartnerAccount::kStatisticsClass, "submitNumberOfNotif", {3});
        const auto stats = partner.statistics();
        ASSERT_EQ(stats.size(), 2u);
        EXPECT_EQ(stats[0].first, "init");
        EXPECT_TRUE(stats[0].second.isNull());
        EXPECT_EQ(stats[1].second.integer(), 3);
    }
}
