/*
 * Loads the global and the group leaderboard, reads the reward table from the resources and
 * uploads the player's high score. The load routines only send a request; the reply handler fills
 * the matching list first and then raises a static success or failure event. WatchLoad turns those
 * events into two flags for a caller that waits. An upload reports through the
 * isSendingScoreToServer flag instead, and its reply updates and saves the session.
 * SetMainGameManager must come before an upload, which otherwise does nothing.
 */
#include "social/LeaderboardManager.hpp"

#include <charconv>
#include <optional>
#include <string>

#include "core/AnalyticsEventsManager.hpp"
#include "core/Extensions.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/log/Log.hpp"
#include "platform/json/DictionaryReads.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

using platform::json::JsonValue;

namespace {

// A plain, cacheable GET whose reply arrives as its raw text.
std::shared_ptr<SecuredConnectionRequest> BoardRequest(std::string_view path) {
    // Shared by both boards. The caller still adds its handlers and parameters and calls Build
    // before the request is sent.
    auto request = SecuredConnectionRequest::Create(std::string(path));
    request->SetConnectionProtocolType(ProtocolType::GET)
        .SetEncryption(false, false)
        .SetVerificationType(VerificationType::None, VerificationType::None)
        .SetConnectionTimeOut(10)
        .EnableCacheGET();
    return request;
}

// The reply as an object: parsed from its text, or as it came.
std::optional<JsonValue> ReplyObject(const JsonValue& reply) {
    // Both forms are accepted because these requests deliver text, while a reply that is already
    // an object needs no parsing. Any other kind gives no value, which ReadBoard counts as a
    // failed load.
    if (reply.is_object()) return reply;
    if (!reply.is_string()) return std::nullopt;
    return platform::json::ParseDictionary(reply.get<std::string>());
}

}  // namespace

// The handlers hold references to done and loaded, so both must outlive the subscriptions. They
// are written only when an event arrives: the caller sets their starting values and should
// subscribe before it starts the load, or it may miss the answer.
void LeaderboardManager::WatchLoad(std::vector<platform::Subscription>& subscriptions, bool group, bool& done,
                                   bool& loaded) {
    subscriptions.push_back((group ? OnLoadGroupSuccess : OnLoadSuccess).Subscribe([&done, &loaded] {
        done = true;
        loaded = true;
    }));
    subscriptions.push_back((group ? OnLoadGroupFailed : OnLoadFailed).Subscribe([&done, &loaded] {
        done = true;
        loaded = false;
    }));
    subscriptions.push_back(SecuredConnectionManager::InternetReachabilityChanged.Subscribe(
        [&done, &loaded](SecuredConnectionManager*) {
            // Only a lost connection ends the wait. The same event also reports its return, which
            // says nothing about the load.
            if (SecuredConnectionManager::InternetReachable()) return;
            done = true;
            loaded = false;
        }));
}

void LeaderboardManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    m_mainGameManager = &mainGameManager;
    m_uiManager = mainGameManager.uiManager();
    m_gameplayManager = mainGameManager.gameplayManager();
}

// The routine ends a frame after sending, not when the board is there; completion is known only
// from the events. The success handler captures this, so the manager must still exist when the
// reply comes.
platform::Routine LeaderboardManager::LoadLeaderboardData() {
    auto request = BoardRequest(kBoardPath);
    request->SetConnectionSuccessHandler([this](const JsonValue& reply) { OnBoardReply(reply); })
        .SetConnectionErrorHandler([](const JsonValue&) { Extensions::TryExecute(OnLoadFailed); })
        .Build();
    SecuredConnectionManager::Request(request, true, false);
    co_await platform::NextFrame();
}

platform::Routine LeaderboardManager::LoadLeaderboardDataByGroup() {
    auto request = BoardRequest(kGroupBoardPath);
    // The name is copied when the routine runs, so a later change of group doesn't alter this
    // request. Without a game manager the request still goes out, with an empty group.
    const std::string group = m_mainGameManager ? m_mainGameManager->playerSession().PlayerAccount().group_name : "";
    // The request frame percent-encodes query values, so any group name travels intact.
    request->AddParameter("group_name", JsonValue(group), true)
        .SetConnectionSuccessHandler([this](const JsonValue& reply) { OnGroupBoardReply(reply); })
        .SetConnectionErrorHandler([](const JsonValue&) { Extensions::TryExecute(OnLoadGroupFailed); })
        .Build();
    SecuredConnectionManager::Request(request, true, false);
    co_await platform::NextFrame();
}

platform::Routine LeaderboardManager::LoadLeaderboardRewardData() {
    if (platform::Resources::Exists(kRewardTable)) {
        const std::optional<std::string> text = platform::Resources::LoadText(kRewardTable);
        // The table is read into a local first, so unreadable text leaves the rewards loaded
        // earlier in place. A table that doesn't exist is passed over without an error.
        LeaderboardRewardList table;
        if (text && platform::json::FromJsonOverwrite(*text, table))
            m_leaderboardRewardList = std::move(table);
        else
            platform::Log::Error("The leaderboard reward table is not readable");
    }
    co_await platform::NextFrame();
}

// Returns true only if board now holds the server's answer. On false it is untouched, so the
// screen can keep the last good list.
bool LeaderboardManager::ReadBoard(const JsonValue& reply, LeaderboardsList& board) {
    const std::optional<JsonValue> body = ReplyObject(reply);
    if (!body) return false;
    const int code = Extensions::GetInt(*body, "code");
    // Code 201 counts as a successful load with no rows: the old list is emptied and the success
    // event follows.
    if (code == 201) {
        board = LeaderboardsList();
        return true;
    }
    if (code != 200) return false;
    const JsonValue* rows = platform::json::Find(*body, "leaderboards");
    if (!rows || !rows->is_array()) return false;
    LeaderboardsList read;
    // Only the rows are wrapped again, so the list is read from them alone and the reply's other
    // fields can't reach it.
    JsonValue wrapped = JsonValue::object();
    wrapped["leaderboards"] = *rows;
    if (!platform::json::FromJsonValueOverwrite(wrapped, read)) return false;
    board = std::move(read);
    return true;
}

void LeaderboardManager::OnBoardReply(const JsonValue& reply) {
    // The list is replaced before the event, so a listener can read the new rows at once.
    if (ReadBoard(reply, m_leaderboardList)) {
        Extensions::TryExecute(OnLoadSuccess);
        return;
    }
    platform::Log::Warning("Leaderboard: the board reply is not a board");
    Extensions::TryExecute(OnLoadFailed);
}

void LeaderboardManager::OnGroupBoardReply(const JsonValue& reply) {
    const bool board = ReadBoard(reply, m_leaderboardGroupList);
    // The count is read apart from the board's result: a reply with a failing code but a valid "c"
    // still updates it. It comes before the events so that listeners see the list and the count of
    // the same reply.
    if (const std::optional<JsonValue> body = ReplyObject(reply)) ReadGroupCount(*body, m_groupCount);
    if (board) {
        Extensions::TryExecute(OnLoadGroupSuccess);
        return;
    }
    platform::Log::Warning("Leaderboard: the group board reply is not a board");
    Extensions::TryExecute(OnLoadGroupFailed);
}

bool LeaderboardManager::ReadGroupCount(const JsonValue& reply, int& count) {
    const JsonValue* c = reply.is_object() ? platform::json::Find(reply, "c") : nullptr;
    if (!c) return false;
    const std::string text = platform::json::ValueText(*c);
    // The count may come as a number or as text, perhaps with decimals: "12.0" is cut to "12".
    // Without a dot, find gives npos and the whole text stays.
    const std::string whole = text.substr(0, text.find('.'));
    int value = 0;
    const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
    // The number must fill the text: "12x" stops early, ".5" leaves nothing before the dot, and a
    // value too large for int reports an error. In these cases count keeps its old value.
    if (whole.empty() || error != std::errc() || end != whole.data() + whole.size()) return false;
    count = value;
    return true;
}

// Empties both boards, but keeps the group count and the rewards.
void LeaderboardManager::ClearList() {
    m_leaderboardList = LeaderboardsList();
    m_leaderboardGroupList = LeaderboardsList();
}

void LeaderboardManager::SendHighScoreToServer() {
    if (!m_mainGameManager) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    const PlayerAccount& account = session.PlayerAccount();
    auto request = SecuredConnectionRequest::Create(std::string(kUploadPath));
    // The keys named here are those expected back in the reply; OnUploadReply reads score and
    // period from it.
    request->SetResponsePayloadKeysToVerify({"country", "score", "period"})
        .AddUnsignedPayload("nickname", JsonValue(account.nickname))
        .AddUnsignedPayload("timer", JsonValue(platform::json::FloatAsShortestDouble(session.HighScoreTotalTime())))
        .AddSignedPayload("score", JsonValue(session.HighScore()))
        .AddSignedPayload("country", JsonValue(account.country))
        .SetConnectionSuccessHandler([this](const JsonValue& reply) { OnUploadReply(reply); })
        .SetConnectionErrorHandler([](const JsonValue&) { isSendingScoreToServer = false; })
        .Build();
    SecuredConnectionManager::Request(request, true, false);
    // Marks the upload as under way; the error handler and each path through OnUploadReply clear
    // it again.
    isSendingScoreToServer = true;
}

void LeaderboardManager::OnUploadReply(const JsonValue& reply) {
    // Unlike the board replies, text isn't parsed here. A reply that is no object ends the upload
    // and leaves the session as it was.
    if (!m_mainGameManager || !reply.is_object()) {
        isSendingScoreToServer = false;
        return;
    }
    PlayerSession& session = m_mainGameManager->playerSession();
    const int score = Extensions::GetInt(reply, "score");
    const std::string period = Extensions::GetString(reply, "period");
    // What is stored as sent is the score in the reply, not the one uploaded.
    session.SetSentHighScore(score);
    // With a local best of 900 and a reply of 300 for another period, the best drops to 300.
    // Within the same period the local best stays, even if the reply's score differs.
    if (session.ScorePeriod() != period) {
        // A new period: the local best becomes what the server holds for it.
        session.SetHighScore(score);
        session.SetScorePeriod(period);
    }
    // Saved after all changes, so score and period reach storage together; a period stored without
    // its score would keep the old best alive.
    m_mainGameManager->SaveSession();
    isSendingScoreToServer = false;
    // Logged after the period check, so in the example above the event carries 300 and not 900.
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
        analytics->LogEventPostScore(session.HighScore());
}

}  // namespace pimo
