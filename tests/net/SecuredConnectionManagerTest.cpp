// The connection manager against the stand-in game server: the session exchange
// shared by concurrent requests, retries, the cool-down, time-outs, every reply
// failure with its status and text, the session's life, interruption, the
// account sync, reachability events, the server time and the account mismatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/PimoDebugger.hpp"
#include "net/NetTestWorld.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

using Status = SecuredConnectionStatus;

// Leaves the bracket open on purpose, because some messages go on with ") : " and others with ") -
// ". A test appends the rest, as in "shop/buy (#<id>" + ") : Interrupted".
std::string Head(const SecuredConnectionRequest& request) { return request.path() + " (#" + request.requestId(); }

TEST_F(ConnectionTest, OneExchangeServesThreeRequestsStartedInTheSameFrame) {
    std::vector<std::shared_ptr<SecuredConnectionRequest>> requests = {Coins(), Coins(), Coins()};
    std::vector<std::shared_ptr<Outcome>> outcomes;
    // All three are sent before a frame runs, so the first one starts the exchange and the other
    // two find it under way and have to wait for its result.
    for (const auto& request : requests) outcomes.push_back(Send(request));
    EXPECT_EQ(SecuredConnectionManager::authenticationStatus(), AuthenticationStatus::InAttempt);
    ASSERT_TRUE(PumpUntilDone(outcomes));

    EXPECT_EQ(server.ExchangeCount(), 1);
    ASSERT_EQ(server.Count("currency/add"), 3u);
    for (const StandInRecord& record : server.Records("currency/add")) {
        // Each request must carry the session of the single exchange. The claims below show that
        // account and device data are added to the payload the test supplied.
        EXPECT_EQ(record.sessionId, server.LatestSessionId());
        EXPECT_TRUE(record.opened && record.signatureOk) << record.problem;
        EXPECT_EQ(record.claims["category"], "run");
        EXPECT_EQ(record.claims["guest_id"], kGuestId);
        EXPECT_EQ(record.claims["uid"], kDeviceId);
        EXPECT_EQ(record.query.front(), (std::pair<std::string, std::string>{"p", "aos"}));
    }
    for (const auto& outcome : outcomes) {
        ASSERT_EQ(outcome->successCalls, 1) << outcome->text();
        EXPECT_EQ(outcome->errorCalls, 0);
        EXPECT_EQ(outcome->result["coin"], 15);
        EXPECT_EQ(outcome->result["code"], 1);
        EXPECT_EQ(outcome->result["message"], "Success");
    }
    for (const auto& request : requests) EXPECT_EQ(request->connectionStatus, Status::Completed);
    // A finished request has to leave the manager's list, or a later stop would act on it again.
    EXPECT_TRUE(manager->ongoingRequests().empty());

    // The exchange and each request report; the exchange digest matched on the server.
    const StandInRecord exchange = server.Records("auth/login").front();
    EXPECT_TRUE(exchange.opened) << exchange.problem;
    const auto reports = env.Reports();
    // One exchange and three requests make four reports. The exchange comes first because no
    // request can go out before it has ended.
    ASSERT_EQ(reports.size(), 4u);
    for (const auto& report : reports) {
        EXPECT_EQ(NetEnvironment::Text(report, "status"), "connection_success");
        EXPECT_EQ(NetEnvironment::Text(report, "time_range"), "<1s");
        EXPECT_EQ(NetEnvironment::Text(report, "country"), "ID");
    }
    EXPECT_EQ(NetEnvironment::Text(reports[0], "path"), "auth/login");
    EXPECT_EQ(NetEnvironment::Text(reports[1], "path"), "currency/add");
}

TEST_F(ConnectionTest, AnExpiredTokenLeadsToANewExchangeAndAResend) {
    OpenSession();
    const std::string firstSession = server.LatestSessionId();
    world.clocks().AdvanceSeconds(11);  // past the exchange cool-down
    StandInKnobs expireOnce;
    expireOnce.expireToken = true;
    // Affects one reply alone, so the second attempt gets the normal answer and can succeed.
    expireOnce.times = 1;
    server.SetKnobs("currency/add", expireOnce);
    // OpenSession has already left reports, so the check below compares with this number instead
    // of a fixed total.
    const std::size_t reportsBefore = env.Reports().size();

    auto request = Coins();
    auto outcome = Send(request);
    ASSERT_TRUE(PumpUntilDone({outcome}));
    ASSERT_EQ(outcome->successCalls, 1) << outcome->text();

    EXPECT_EQ(server.ExchangeCount(), 2);
    const auto records = server.Records("currency/add");
    ASSERT_EQ(records.size(), 2u);
    // The first attempt still carries the old session and is answered with -300, the code of an
    // expired token. The resend must carry the new session and be signed for it.
    EXPECT_EQ(records[0].sessionId, firstSession);
    EXPECT_EQ(records[0].answeredCode, -300);
    EXPECT_EQ(records[1].sessionId, server.LatestSessionId());
    EXPECT_NE(records[1].sessionId, firstSession);
    EXPECT_TRUE(records[1].signatureOk);
    // The expiry itself is not reported: the new exchange and the success are.
    const auto reports = env.Reports();
    ASSERT_EQ(reports.size(), reportsBefore + 2);
    EXPECT_EQ(NetEnvironment::Text(reports.back(), "status"), "connection_success");
    EXPECT_EQ(NetEnvironment::Text(reports.back(), "path"), "currency/add");
}

TEST_F(ConnectionTest, ThreeExpiredTokensEndTheRequestWithoutAReport) {
    // Each expiry needs a new exchange straight away. With the usual cool-down the second one
    // would be refused, and the test would not get to three attempts.
    manager->_authCooldown = 0;
    StandInKnobs expireAlways;
    expireAlways.expireToken = true;
    server.SetKnobs("currency/add", expireAlways);

    auto request = Coins();
    auto outcome = Send(request);
    ASSERT_TRUE(PumpUntilDone({outcome}));
    EXPECT_EQ(outcome->errorCalls, 1);
    EXPECT_EQ(outcome->text(), Head(*request) + ") : Result txt is null");
    EXPECT_EQ(server.Count("currency/add"), 3u) << "three attempts in all";
    // Each attempt is refused with an expired token and the next one needs a new session, so three
    // attempts take three exchanges. The loop below finds reports for those exchanges and none for
    // the request itself.
    EXPECT_EQ(server.ExchangeCount(), 3);
    for (const auto& report : env.Reports()) EXPECT_EQ(NetEnvironment::Text(report, "path"), "auth/login");
}

TEST_F(ConnectionTest, TheCoolDownRefusesASecondExchangeWithinTenSeconds) {
    StandInKnobs failing;
    failing.httpStatus = 500;
    server.SetKnobs("auth/login", failing);

    auto first = Coins();
    auto firstOutcome = Send(first);
    ASSERT_TRUE(PumpUntilDone({firstOutcome}));
    EXPECT_EQ(firstOutcome->text(), Head(*first) + ") : Abort - Failed to authenticate communication\n");
    // The first attempt runs all three exchanges. Its retries fall inside the cool-down and add
    // none, which keeps the count at 3 instead of 9.
    EXPECT_EQ(server.Count("auth/login"), 3u) << "one sequence of three exchanges; the retries are refused";
    EXPECT_EQ(server.Count("currency/add"), 0u);
    EXPECT_EQ(SecuredConnectionManager::authenticationStatus(), AuthenticationStatus::NotSecured);
    // The exchanges' texts joined the popup's stack: no, one and two dots.
    auto shows = [&](const std::string& text) { return std::find(view.texts.begin(), view.texts.end(), text) != view.texts.end(); };
    EXPECT_TRUE(shows("Authenticating") && shows("Authenticating.") && shows("Authenticating.."));

    // Five seconds lie inside the ten-second limit, so the second request is refused. Another ten
    // make fifteen, and the third request may run a full sequence again, which takes the count
    // from 3 to 6.
    world.clocks().AdvanceSeconds(5);
    auto second = Send(Coins());
    ASSERT_TRUE(PumpUntilDone({second}));
    EXPECT_EQ(second->errorCalls, 1);
    EXPECT_EQ(server.Count("auth/login"), 3u) << "refused within 10 s of the last exchange";

    world.clocks().AdvanceSeconds(10);
    // The exchange still fails, so this request is rejected as well. What differs from the second
    // one is that the server was asked again.
    auto third = Send(Coins());
    ASSERT_TRUE(PumpUntilDone({third}));
    EXPECT_EQ(server.Count("auth/login"), 6u);
    // The last report belongs to the request itself, not to an exchange, and names the missing
    // session as the cause.
    EXPECT_EQ(NetEnvironment::Text(env.Reports().back(), "status"), "rejected_not_authenticated");
}

TEST_F(ConnectionTest, AnExchangeReplyWithABadTagCountsAsAFailedAttempt) {
    StandInKnobs tag;
    tag.badTag = true;
    server.SetKnobs("auth/login", tag);
    auto outcome = Send(Coins());
    // The server answers each time, but a reply whose tag does not match gives no session. It
    // therefore uses up attempts just as an HTTP error does.
    ASSERT_TRUE(PumpUntilDone({outcome}));
    EXPECT_EQ(outcome->errorCalls, 1);
    EXPECT_EQ(server.Count("auth/login"), 3u);
    EXPECT_EQ(SecuredConnectionManager::authenticationStatus(), AuthenticationStatus::NotSecured);
    const auto reports = env.Reports();
    // Three failed exchanges and the report of the request that had waited for them. The loop
    // looks at the first three.
    ASSERT_EQ(reports.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(NetEnvironment::Text(reports[i], "path"), "auth/login");
        EXPECT_EQ(NetEnvironment::Text(reports[i], "status"), "data_corruption_error");
    }
}

TEST_F(ConnectionTest, ASlowReplyPastTheTimeOutIsATimeOutAndAFastFailureANetworkError) {
    OpenSession();
    StandInKnobs slow;
    // The reply takes 2.5 s and the time-out set below is 1 s, so the client gives up well before
    // the server answers.
    slow.delay = std::chrono::milliseconds(2500);
    server.SetKnobs("shop/slow", slow);
    auto slowRequest = Coins("shop/slow");
    slowRequest->SetConnectionTimeOut(1);
    auto slowOutcome = Send(slowRequest);
    ASSERT_TRUE(PumpUntilDone({slowOutcome}));
    // Calling rfind with position 0 tests whether the text starts with the given words. What
    // follows comes from the transport and is left out of the comparison.
    EXPECT_EQ(slowOutcome->text().rfind(Head(*slowRequest) + ") : Error - Connection timed out\n", 0), 0u)
        << slowOutcome->text();
    EXPECT_GE(slowRequest->connectionTimeMs, 1000.0);
    EXPECT_EQ(NetEnvironment::Text(env.Reports().back(), "status"), "timeout_error");

    // With the server gone the connection fails quickly. The request then ends in under a second
    // and must be reported as a network error and not as a time-out.
    server.Stop();
    auto fastRequest = Coins("shop/fast");
    auto fastOutcome = Send(fastRequest);
    ASSERT_TRUE(PumpUntilDone({fastOutcome}));
    EXPECT_EQ(fastOutcome->text().rfind(Head(*fastRequest) + ") : Error - HTTP/Network error\n", 0), 0u)
        << fastOutcome->text();
    EXPECT_LT(fastRequest->connectionTimeMs, 1000.0);
    EXPECT_EQ(NetEnvironment::Text(env.Reports().back(), "status"), "network_error");
    // A failed connection also lowers the flag for the server, so later readers see it as
    // unreachable until a request succeeds.
    EXPECT_FALSE(SecuredConnectionManager::ServerReachable());
}

TEST_F(ConnectionTest, EachFailedReplyEndsInItsStatusAndText) {
    OpenSession();
    struct Case {
        StandInKnobs knobs;
        Status status;
        std::string tail;  // after "<path> (#<id>"; a trailing '*' only checks the start
        const char* report;
        const char* why;
    };
    // Turns a small function into a filled set of knobs, so each row of the table names just what
    // differs from a normal reply.
    auto knobs = [](auto set) {
        StandInKnobs k;
        set(k);
        return k;
    };
    // The rows go from the outer layer inwards: the HTTP status, an empty reply, the sealing, the
    // payload signature, the token signature and last the reply's own code. Code 0 counts as a
    // failure just like a negative one.
    const Case cases[] = {
        {knobs([](StandInKnobs& k) { k.httpStatus = 500; }), Status::NetworkError,
         ") : Error - HTTP/Network error\nHTTP/1.1 500 Internal Server Error*", "network_error", "HTTP 500"},
        {knobs([](StandInKnobs& k) { k.emptyObject = true; }), Status::NullMetadataError,
         ") - Error : Response data is either null or empty", "null_metadata_error", "an empty object"},
        {knobs([](StandInKnobs& k) { k.badTag = true; }), Status::CorruptedDataError,
         ") - Corrupt : Decryption process failed - CryptoException \nThe authentication tag does not match\nat\n",
         "data_corruption_error", "a bad tag"},
        {knobs([](StandInKnobs& k) { k.wrongSignature = true; }), Status::InvalidSignatureError,
         ") : Corrupt - Payload signature is invalid", "signature_mismatch_error", "a wrong payload signature"},
        {knobs([](StandInKnobs& k) { k.badTokenSignature = true; }), Status::CorruptedDataError,
         ") - Corrupt : JWT signature verification failed \nThe token's signature does not verify\nat\n",
         "data_corruption_error", "a token signed with another key"},
        {knobs([](StandInKnobs& k) { k.code = 0; k.message = "Not enough coins"; }), Status::NegativeCodeError,
         ") - Error 0 : \nNot enough coins", "negative_code_error", "code 0"},
        {knobs([](StandInKnobs& k) { k.code = -7; k.message = "Banned"; }), Status::NegativeCodeError,
         ") - Error -7 : \nBanned", "negative_code_error", "a negative code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Replaces the knobs of the row before, so each row is tested with its own fault and no
        // other.
        server.SetKnobs("shop/buy", c.knobs);
        auto request = Coins("shop/buy");
        auto outcome = Send(request);
        ASSERT_TRUE(PumpUntilDone({outcome}));
        ASSERT_EQ(outcome->errorCalls, 1);
        EXPECT_EQ(outcome->successCalls, 0);
        const std::string expected = Head(*request) + c.tail;
        if (expected.back() == '*')
            EXPECT_EQ(outcome->text().rfind(expected.substr(0, expected.size() - 1), 0), 0u) << outcome->text();
        else
            EXPECT_EQ(outcome->text(), expected);

        const platform::AnalyticsParams report = env.Reports().back();
        EXPECT_EQ(NetEnvironment::Text(report, "status"), c.report);
        std::vector<std::string> keys;
        // Collects the names in order, so an added field would fail the comparison just as a
        // missing one would.
        for (const auto& [name, value] : report) keys.push_back(name);
        EXPECT_EQ(keys, (std::vector<std::string>{"status", "path", "country", "time_ms", "time_range"}))
            << "the report carries no error text";
        // The one exchange is from OpenSession. A reply that fails in these ways neither ends the
        // session nor leads to a resend, unlike the -300 of an expired token.
        EXPECT_EQ(server.ExchangeCount(), 1) << "the session stayed; nothing was retried";
    }
}

TEST_F(ConnectionTest, TheFailedStatusIsKeptUntilTheHandlerRuns) {
    OpenSession();
    StandInKnobs tag;
    tag.badTag = true;
    server.SetKnobs("shop/buy", tag);
    auto request = Coins("shop/buy");
    // Starts at a value the test does not expect, so a handler that never ran could not pass for
    // the right status.
    Status atHandler = Status::Idle;
    auto outcome = std::make_shared<Outcome>();
    // The request is captured by reference. A copy of the shared pointer inside the request's own
    // handler would make the request keep itself alive.
    request->SetConnectionErrorHandler([&, outcome](const SecuredConnectionRequest::Value& v) {
        atHandler = request->connectionStatus;
        ++outcome->errorCalls;
        outcome->result = v;
    });
    // Send is not used here because its handlers do not note the status, so the test builds and
    // sends the request itself.
    request->Build();
    SecuredConnectionManager::Request(request, false, false);
    ASSERT_TRUE(PumpUntilDone({outcome}));
    EXPECT_EQ(atHandler, Status::CorruptedDataError);
    EXPECT_EQ(request->connectionStatus, Status::Completed);
}

TEST_F(ConnectionTest, TheSessionEndsAfterSixtySecondsOfGameTimeAndNotWhilePaused) {
    OpenSession();
    int changes = 0;
    // Subscribed after the session is open, so the changes made while setting it up are not
    // counted and the end of the session should be the only one.
    platform::Subscription watch =
        SecuredConnectionManager::AuthenticationStatusChanged.Subscribe([&](SecuredConnectionManager*) { ++changes; });

    // The game-time sum is 58 s here, stays 58 s through the 120 paused seconds, reaches 59.5 s
    // after the next step and 60.5 s after the last one, which is past the limit of 60.
    world.StepSeconds(58);
    EXPECT_EQ(SecuredConnectionManager::authenticationStatus(), AuthenticationStatus::Secured);
    platform::Time::SetTimeScale(0.0f);
    world.StepSeconds(120);
    EXPECT_EQ(SecuredConnectionManager::authenticationStatus(), AuthenticationStatus::Secured);
    platform::Time::SetTimeScale(1.0f);
    world.StepSeconds(1.5);
    EXPECT_EQ(SecuredConnectionManager::authenticationStatus(), AuthenticationStatus::Secured);
    world.StepSeconds(1);
    EXPECT_EQ(SecuredConnectionManager::authenticationStatus(), AuthenticationStatus::NotSecured);
    EXPECT_EQ(changes, 1);
    // The timer goes to this fixed value once no session is running, so it does not simply go on
    // counting down from zero.
    EXPECT_EQ(manager->sessionTimer(), -1000.0f);

    // The next request sets up a new session first.
    world.clocks().AdvanceSeconds(11);
    auto outcome = Send(Coins());
    ASSERT_TRUE(PumpUntilDone({outcome}));
    EXPECT_EQ(outcome->successCalls, 1);
    EXPECT_EQ(server.ExchangeCount(), 2);
}

TEST_F(ConnectionTest, AFailureTheServerMayHaveActedOnIsNeverSentAgain) {
    // The session runs out while the first attempt is under way; that attempt then
    // fails with an HTTP error after the server may have applied it: the request ends
    // there, whatever the session does.
    manager->_sessionLength = 0.2f;
    // Without a cool-down nothing would hold back a new exchange. A wrong resend would therefore
    // reach the server and show up in the count below.
    manager->_authCooldown = 0;
    StandInKnobs failOnce;
    failOnce.httpStatus = 500;
    failOnce.delay = std::chrono::milliseconds(400);
    // A second attempt would be answered normally and turn the error into a success, which the two
    // handler counts would reveal.
    failOnce.times = 1;
    server.SetKnobs("currency/add", failOnce);

    auto request = Coins();
    auto outcome = Send(request);
    ASSERT_TRUE(PumpUntilDone({outcome}));
    EXPECT_EQ(outcome->errorCalls, 1);
    EXPECT_EQ(outcome->successCalls, 0);
    EXPECT_EQ(server.Count("currency/add"), 1u);
    // The last report names the HTTP failure and not the ended session, which shows what the
    // request was judged by.
    EXPECT_EQ(NetEnvironment::Text(env.Reports().back(), "status"), "network_error");
}

// Requests in flight when another request's -300 ends the session: the server
// applied them under the old session, their replies come back sealed under it while
// the new exchange runs, and each is a success, sent once.
TEST_F(ConnectionTest, RepliesSealedUnderTheOldSessionAreSuccessesAndNeverResent) {
    OpenSession();
    const std::string firstSession = server.LatestSessionId();
    world.clocks().AdvanceSeconds(11);  // past the exchange cool-down
    StandInKnobs slowReply;
    // The replies take 0.3 s and the new exchange 0.9 s, so the replies arrive while the exchange
    // is still running and the old session has already been given up.
    slowReply.delay = std::chrono::milliseconds(300);
    server.SetKnobs("achievement/set", slowReply);
    StandInKnobs slowExchange;
    slowExchange.delay = std::chrono::milliseconds(900);
    slowExchange.times = 1;
    server.SetKnobs("auth/login", slowExchange);
    StandInKnobs expireOnce;
    expireOnce.expireToken = true;
    expireOnce.times = 1;
    server.SetKnobs("currency/add", expireOnce);

    std::vector<std::shared_ptr<Outcome>> applied;
    // Sent before the request that gets the -300, so all three leave under the session that is
    // about to end.
    for (int i = 0; i < 3; ++i) applied.push_back(Send(Coins("achievement/set")));
    auto refused = Send(Coins());
    ASSERT_TRUE(PumpUntilDone({applied[0], applied[1], applied[2], refused}));

    EXPECT_EQ(server.ExchangeCount(), 2);
    const auto records = server.Records("achievement/set");
    ASSERT_EQ(records.size(), 3u) << "none sent twice";
    // Seeing the first session on every record shows that the requests were applied once and not
    // repeated under the new one.
    for (const StandInRecord& record : records) EXPECT_EQ(record.sessionId, firstSession);
    for (const auto& outcome : applied) {
        EXPECT_EQ(outcome->successCalls, 1) << outcome->text();
        EXPECT_EQ(outcome->errorCalls, 0);
    }
    EXPECT_EQ(refused->successCalls, 1) << "the refused one goes again under the new session";
    const auto resent = server.Records("currency/add");
    // Here a resend is right, because the first attempt was refused for its token. The two records
    // are the refused attempt and the one under the new session.
    ASSERT_EQ(resent.size(), 2u);
    EXPECT_EQ(resent[1].sessionId, server.LatestSessionId());
    int successes = 0;
    for (const auto& report : env.Reports())
        if (NetEnvironment::Text(report, "path") == "achievement/set")
            successes += NetEnvironment::Text(report, "status") == "connection_success";
    // The reports must agree with the handlers. Each of the three requests is reported as a
    // success although its session was replaced in the meantime.
    EXPECT_EQ(successes, 3);
}

TEST_F(ConnectionTest, ARequestInterruptedWhileItWaitsIsNeverSent) {
    struct Case {
        bool waitForSync;
        const char* why;
    };
    // Both cases run in the same world, so the second starts with what the first left behind,
    // including the server's records.
    for (const Case c : {Case{false, "waiting for the session"}, Case{true, "waiting for the account sync"}}) {
        SCOPED_TRACE(c.why);
        StandInKnobs slow;
        slow.delay = std::chrono::milliseconds(300);
        if (c.waitForSync) {
            // The first case normally ends with a session in place. One is opened here if there is
            // none, so that the account sync is the only thing left to wait for.
            if (SecuredConnectionManager::authenticationStatus() != AuthenticationStatus::Secured) OpenSession();
            // An account that is not synced makes the next request wait for "user/load", which the
            // knobs slow down to 300 ms.
            SecuredAccountManager::SetSyncStatus(AccountSyncStatus::NotSynced);
            server.SetKnobs("user/load", slow);
        } else {
            server.SetKnobs("auth/login", slow);
        }
        auto request = Coins("redeem/inbox");
        auto outcome = Send(request);
        // A few frames let the request reach its waiting point. The status Idle then shows that
        // its own transfer has not begun.
        world.Step(3);
        ASSERT_EQ(request->connectionStatus, Status::Idle) << "still waiting";
        SecuredConnectionManager::StopConnectionByPath("redeem/inbox");
        ASSERT_TRUE(PumpUntilDone({outcome}));
        EXPECT_EQ(outcome->text(), Head(*request) + ") : Interrupted");
        EXPECT_EQ(NetEnvironment::Text(env.Reports().back(), "status"), "interrupted");

        // What it waited for still ends, and the request stays unsent.
        ASSERT_TRUE(Pump([] {
            return SecuredConnectionManager::authenticationStatus() == AuthenticationStatus::Secured &&
                   SecuredAccountManager::syncStatus() != AccountSyncStatus::AttemptingSync;
        }));
        // These extra frames give a request that wrongly lived on the chance to be sent before the
        // count is read.
        world.Step(5);
        EXPECT_EQ(server.Count("redeem/inbox"), 0u);
    }
}

TEST_F(ConnectionTest, InterruptingARunningTransferIgnoresItsReply) {
    OpenSession();
    StandInKnobs slow;
    slow.delay = std::chrono::milliseconds(300);
    server.SetKnobs("redeem/inbox", slow);
    auto request = Coins("redeem/inbox");
    auto outcome = Send(request);
    // Interrupting has to wait for this status. Earlier the request would not have been sent yet,
    // which is the case the test before this one covers.
    ASSERT_TRUE(Pump([&] { return request->connectionStatus == Status::WaitingForResponse; }));
    // StopAllConnections hands back a routine that does its work when run, so it has to be started
    // on the manager. The blocker is already up when StartRoutine returns.
    manager->StartRoutine(manager->StopAllConnections());
    EXPECT_TRUE(ui.blockerShown) << "the input blocker shows for a frame";
    ASSERT_TRUE(PumpUntilDone({outcome}));
    EXPECT_FALSE(ui.blockerShown);
    EXPECT_EQ(outcome->text(), Head(*request) + ") : Interrupted");
    EXPECT_EQ(outcome->successCalls, 0);
    // The reply may still arrive later, but the request has had its one error call and its success
    // handler stays silent.
    EXPECT_EQ(server.ExchangeCount(), 1) << "an interrupted request is not retried";
}

TEST_F(ConnectionTest, AFailedSyncEndsAWaitingRequestAsNotSyncedAfterOneAttempt) {
    OpenSession();
    // The session is kept and just the sync is taken back, so the failure can come from nothing
    // but "user/load".
    SecuredAccountManager::SetSyncStatus(AccountSyncStatus::NotSynced);
    StandInKnobs failing;
    failing.httpStatus = 500;
    server.SetKnobs("user/load", failing);

    auto request = Coins("shop/buy");
    auto outcome = Send(request);
    ASSERT_TRUE(PumpUntilDone({outcome}));
    EXPECT_EQ(outcome->text(), Head(*request) + ") : Abort - Failed to sync account data\n");
    // One sync makes three tries, and the request itself is not tried again. Had it been, each
    // further attempt could have started another sync and raised this count.
    EXPECT_EQ(server.Count("user/load"), 3u);
    EXPECT_EQ(server.Count("shop/buy"), 0u);
    EXPECT_EQ(SecuredAccountManager::syncStatus(), AccountSyncStatus::NotSynced);
    auto shows = [&](const std::string& text) { return std::find(view.texts.begin(), view.texts.end(), text) != view.texts.end(); };
    EXPECT_TRUE(shows("Synchronizing") && shows("Synchronizing..")) << "the sync's texts joined the popup";

    // A sync that works lets the next request through ("user/load" itself never waits for it).
    server.SetKnobs("user/load", StandInKnobs());
    world.clocks().AdvanceSeconds(11);
    auto next = Send(Coins("shop/buy"));
    ASSERT_TRUE(PumpUntilDone({next}));
    EXPECT_EQ(next->successCalls, 1) << next->text();
    EXPECT_EQ(SecuredAccountManager::syncStatus(), AccountSyncStatus::Synced);
}

TEST_F(ConnectionTest, ReachabilityEventsFollowTheFlagsInTheirOrder) {
    std::vector<std::string> events;
    // Makes a listener that notes its own name. The name is captured by value because the
    // parameter is gone once this function returns, while the list is shared by reference.
    auto record = [&](const char* name) { return [&events, name](SecuredConnectionManager*) { events.push_back(name); }; };
    platform::Subscription a = SecuredConnectionManager::InternetReachabilityChanged.Subscribe(record("internet"));
    platform::Subscription b = SecuredConnectionManager::ServerReachabilityChanged.Subscribe(record("server"));
    platform::Subscription c = SecuredConnectionManager::ConnectionStatusChanged.Subscribe(record("both"));

    OpenSession();
    // The first success raises both flags, and the event for the combined state comes after the
    // two it depends on.
    EXPECT_EQ(events, (std::vector<std::string>{"internet", "server", "both"})) << "the first success";
    // Cleared after each part, so the next comparison shows the events of that step alone.
    events.clear();
    auto again = Send(Coins());
    ASSERT_TRUE(PumpUntilDone({again}));
    EXPECT_TRUE(events.empty()) << "nothing changed";

    StandInKnobs failing;
    failing.httpStatus = 503;
    server.SetKnobs("shop/buy", failing);
    auto httpError = Send(Coins("shop/buy"));
    ASSERT_TRUE(PumpUntilDone({httpError}));
    // The device stays online, so the internet event is missing. The server flag falls and takes
    // the combined state with it.
    EXPECT_EQ(events, (std::vector<std::string>{"server", "both"})) << "an HTTP error with the device online";
    events.clear();

    platform::Application::SetInternetReachability(platform::NetworkReachability::NotReachable);
    auto offline = Coins();
    auto offlineOutcome = Send(offline);
    ASSERT_TRUE(PumpUntilDone({offlineOutcome}));
    EXPECT_EQ(offlineOutcome->text(), Head(*offline) + ") : Abort - No Internet connection");
    // The server flag and the combined state were already down after the 503, so going offline
    // changes just the internet flag and raises a single event.
    EXPECT_EQ(events, std::vector<std::string>{"internet"});
    EXPECT_FALSE(SecuredConnectionManager::InternetReachable() || SecuredConnectionManager::ServerReachable() ||
                 SecuredConnectionManager::InternetAndServerReachable());
    const auto report = env.Reports().back();
    EXPECT_EQ(NetEnvironment::Text(report, "status"), "no_internet");
    // No transfer ran, so there is no duration to report, and -1 keeps this apart from a very
    // short request.
    EXPECT_EQ(std::get<double>(report.Find("time_ms")->value()), -1.0);
}

TEST_F(ConnectionTest, ServerTimeWaitsForTheSessionAndStoresTheDateBeforeTheCallerSeesIt) {
    server.SetServerTime("2023-06-15 08:30:00");
    std::optional<platform::DateTime> seenDate;
    std::string seenText;
    SecuredConnectionManager::CheckServerTime(
        false, true,
        [&](const SecuredConnectionRequest::Value& reply) {
            // The stored date is read inside the handler and not after the wait, which proves that
            // it was already in place when the caller got the reply.
            seenDate = SecuredConnectionManager::AuthoritativeServerDate();
            seenText = reply.get<std::string>();
        },
        nullptr, 5);
    ASSERT_TRUE(Pump([&] { return seenDate.has_value(); }));
    EXPECT_EQ(*seenDate, platform::DateTime::FromCivil(2023, 6, 15, 8, 30, 0));
    EXPECT_NE(seenText.find("\"humantime\":\"2023-06-15 08:30:00\""), std::string::npos) << "the whole reply text";
    EXPECT_EQ(server.ExchangeCount(), 1) << "a plain request still waits for the session";

    const StandInRecord record = server.Records("servertime").front();
    EXPECT_EQ(record.method, "GET");
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.query) keys.push_back(key);
    // Names and order of the query are checked together. The third one, "g", carries the guest id,
    // which is why the next line reads index 2.
    EXPECT_EQ(keys, (std::vector<std::string>{"p", "v", "g", "t"}));
    EXPECT_EQ(record.query[2].second, kGuestId);
    EXPECT_TRUE(record.form.empty());

    // A date that does not read keeps the stored one.
    server.SetServerTime("soon");
    SecuredConnectionManager::CheckServerTime();
    // No handler is given here, so the test watches the server and the manager instead. The count
    // alone would be too early, as the server records the call before the client has dealt with
    // the reply.
    ASSERT_TRUE(Pump([&] { return server.Count("servertime") == 2 && manager->ongoingRequests().empty(); }));
    // The text "soon" cannot be read as a date, so the value from the first call has to survive.
    EXPECT_EQ(SecuredConnectionManager::AuthoritativeServerDate(), platform::DateTime::FromCivil(2023, 6, 15, 8, 30, 0));
}

TEST_F(ConnectionTest, AnAccountInUseElsewhereLogsTheDeviceOutOnceStartUpIsOver) {
    OpenSession();
    // Holds the log-out popup back. The mismatch is noticed during this time and has to be
    // remembered until the flag falls.
    game.initializing = true;
    StandInKnobs elsewhere;
    elsewhere.idNotMatch = true;
    server.SetKnobs("shop/buy", elsewhere);

    auto request = Coins("shop/buy");
    auto outcome = Send(request);
    ASSERT_TRUE(PumpUntilDone({outcome}));
    EXPECT_EQ(outcome->text().rfind(Head(*request) + ") - Corrupt", 0), 0u)
        << "the request ends as its reply allows (it carries no token): " << outcome->text();
    // Several frames pass with the mismatch known, so a popup that ignored the flag would have
    // appeared by now.
    world.Step(5);
    EXPECT_TRUE(ui.logoutPopups.empty()) << "not while the game initializes";

    game.initializing = false;
    // A single frame is enough for the popup that was held back, and the size check makes sure it
    // comes once.
    world.Step();
    ASSERT_EQ(ui.logoutPopups.size(), 1u);
    const PopupInitialization& shown = ui.logoutPopups.front();
    EXPECT_EQ(shown.title, "Oops!");
    EXPECT_EQ(shown.message, ui.language.GetText("LABEL_SETTING_GOOGLE_ACCOUNT_DETECTED"));
    EXPECT_EQ(shown.expression, PopupExpression::Shocked);
    EXPECT_EQ(shown.dimmerBehavior, PopupDimmerBehavior::None);
    EXPECT_FALSE(shown.hidePositiveButton);
    EXPECT_TRUE(shown.hideNegativeButton);
    // The buttons are given language keys, whereas the message above is compared with the text
    // already looked up.
    EXPECT_EQ(shown.positiveButtonText, "LABEL_GENERAL_OK");
    EXPECT_EQ(shown.negativeButtonText, "LABEL_GENERAL_NO");
    EXPECT_FALSE(shown.onNegativeClick || shown.onEscapeClick);

    EXPECT_TRUE(game.restarts.empty());
    // Presses the button by calling the stored handler. Up to this point nothing has been
    // restarted, so signing out and restarting hang on the player's answer.
    shown.onPositiveClick();
    EXPECT_EQ(env.games->calls().back(), "SignOut");
    EXPECT_EQ(game.restarts, std::vector<int>{0});
}

TEST_F(ConnectionTest, TheMismatchStopsEveryOngoingRequest) {
    OpenSession();
    StandInKnobs slow;
    slow.delay = std::chrono::milliseconds(400);
    server.SetKnobs("shop/slow", slow);
    StandInKnobs elsewhere;
    elsewhere.idNotMatch = true;
    server.SetKnobs("shop/buy", elsewhere);

    auto running = Coins("shop/slow");
    // Sent first and slowed by 400 ms, so it is still on its way when the reply with the mismatch
    // arrives.
    auto runningOutcome = Send(running);
    auto mismatch = Send(Coins("shop/buy"));
    ASSERT_TRUE(PumpUntilDone({runningOutcome, mismatch}));
    EXPECT_EQ(runningOutcome->text(), Head(*running) + ") : Interrupted");
    // Two requests end here, but the mismatch leads to one popup. The game is not initializing in
    // this test, so nothing holds it back.
    EXPECT_EQ(ui.logoutPopups.size(), 1u);
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "the connecting popup is hidden";
}

TEST_F(ConnectionTest, TheConnectingPopupShowsForForegroundRequestsAndItsWindowOnlyWhenAsked) {
    OpenSession();
    // With a delay of 100 s the dimmer and its minimum time play no part, so the popup can hide as
    // soon as the request ends.
    popup->_popuplessTimeOutMs = 100000;  // the dimmer never comes in these short requests
    struct Case {
        bool background;
        bool askForWindow;
        bool fail;
        bool window;
        const char* why;
    };
    const Case cases[] = {
        {false, true, true, true, "a failed foreground request that asks for the window"},
        {false, false, true, false, "a failed foreground request that does not ask"},
        {true, true, true, false, "a failed background request never opens it"},
        {false, true, false, false, "a success"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        popup->ClickBtnPositive();  // closes what the case before left open
        // The view keeps the last value it was given, so it is set back by hand and a true below
        // must come from this case.
        view.window = false;
        StandInKnobs knobs;
        if (c.fail) knobs.httpStatus = 500;
        server.SetKnobs("shop/buy", knobs);
        auto outcome = Send(Coins("shop/buy"), c.background, c.askForWindow);
        // Checked before any frame is stepped, because a foreground request has to bring the popup
        // up within the call that sends it.
        EXPECT_EQ(popup->gameObject().activeSelf(), !c.background);
        ASSERT_TRUE(PumpUntilDone({outcome}));
        EXPECT_EQ(view.window, c.window);
        EXPECT_EQ(popup->gameObject().activeSelf(), c.window) << "hidden at once unless the window shows";
        EXPECT_FALSE(view.dimmer) << "a request shorter than the delay shows no dimmer";
        // Every request must give its hold back, failed or not. One left over would keep the popup
        // open in the next case.
        EXPECT_EQ(popup->holdCount(), 0);
    }
}

TEST_F(ConnectionTest, NoKeyTokenOrSessionSecretReachesTheLogs) {
    std::vector<std::string> lines;
    // There are two log channels to watch, the platform's and the game's own, and both are caught
    // before the session is opened so that the exchange is covered too.
    LogCapture platformLog;
    PimoDebugger::Sink previous =
        PimoDebugger::SetSink([&](PimoDebugger::Level, std::string_view line) { lines.emplace_back(line); });
    OpenSession();
    StandInKnobs tag;
    // A reply that fails to open takes the error path, whose messages are the ones that might
    // quote the data they were working on.
    tag.badTag = true;
    server.SetKnobs("shop/buy", tag);
    auto failed = Send(Coins("shop/buy"));
    ASSERT_TRUE(PumpUntilDone({failed}));
    // The sink writes into a local vector, so the previous one is put back before that vector goes
    // away.
    PimoDebugger::SetSink(previous);
    for (const auto& line : platformLog.lines) lines.push_back(line.text);

    std::vector<std::string> secrets = {StandInGameServer::kTokenKey, StandInGameServer::kExchangeWord};
    for (const StandInRecord& record : server.Records()) {
        for (const auto& [key, value] : record.form) secrets.push_back(value);  // sealed tokens and exchange blocks
        if (!record.exchangeDigest.empty()) secrets.push_back(record.exchangeDigest);
    }
    // Two entries are constants, so more than three means that at least two values were collected
    // from real traffic. Without this check an empty set of records would let the search below
    // pass with little to look for.
    ASSERT_GT(secrets.size(), 3u);
    for (const std::string& line : lines)
        for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

}  // namespace
}  // namespace pimo::test
