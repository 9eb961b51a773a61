/*
 * Logs the guest account in, loads its server state into the PlayerSession, uploads local changes
 * and decides whether the app has to be updated. LoginAccount and SyncAccountData are routines
 * that try a request up to three times; the reply handlers move the static log and sync status,
 * and the loops read their success from it. SetMainGameManager has to come first, because without
 * it there is no session to fill or send. Reaching Synced raises an event that starts
 * ReadyCheckVersion, which in turn releases the waiting CheckApplicationVersion.
 */
#include "account/NewAccountManager.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

#include "account/ConnectionTextRequest.hpp"
#include "account/NewConnectionManager.hpp"
#include "core/AppConfigs.hpp"
#include "core/EncryptionManager.hpp"
#include "core/Extensions.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "platform/app/Application.hpp"
#include "platform/json/DictionaryReads.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/services/Services.hpp"
#include "platform/text/InvariantText.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/time/Clocks.hpp"
#include "shell/IUIManager.hpp"
#include "shell/Popup.hpp"

namespace pimo {

using platform::json::JsonValue;

namespace {

// Reads up to three dot-separated numbers. A missing or unreadable piece stays 0 and anything
// after the third is ignored: "2.10" gives {2, 10, 0}, and "1.4.2b" gives {1, 4, 2} because
// reading stops at the first non-digit.
std::array<int, 3> VersionParts(std::string_view text) {
    std::array<int, 3> parts{0, 0, 0};
    for (int& part : parts) {
        const std::size_t dot = text.find('.');
        const std::string_view piece = text.substr(0, dot);
        std::from_chars(piece.data(), piece.data() + piece.size(), part);
        text = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    }
    return parts;
}

// The reply carries its lists as JSON inside a text, so the value is parsed a second time. A
// missing, malformed or non-array value gives nullopt, and the caller then leaves its session
// entries alone.
std::optional<JsonValue> ListOf(const JsonValue& reply, std::string_view key) {
    const std::optional<JsonValue> list = platform::json::ParseJson(Extensions::GetString(reply, key));
    if (list && list->is_array()) return list;
    return std::nullopt;
}

// Reply handlers can run after the component is gone; they hold this weak handle and test it
// before use.
platform::Weak<NewAccountManager> WeakOf(NewAccountManager* manager) { return platform::Weak<NewAccountManager>(manager); }

}  // namespace

NewAccountManager* NewAccountManager::instance() {
    if (!s_instance) platform::Log::Error("No NewAccountManager exists in the scene");
    return s_instance;
}

// The status is stored before the event goes out, so a subscriber that reads it sees the new
// value. Setting the current value again raises nothing.
void NewAccountManager::SetLogStatus(AccountLogStatus status) {
    if (s_logStatus == status) return;
    s_logStatus = status;
    AccountLogStatusChanged.Raise(s_instance);
}

// Works as SetLogStatus does. Awake's subscription listens to this event, so a change to Synced is
// what gets the version check going.
void NewAccountManager::SetSyncStatus(AccountSyncStatus status) {
    if (s_syncStatus == status) return;
    s_syncStatus = status;
    AccountSyncStatusChanged.Raise(s_instance);
}

// The id depends on whether the player is signed in to the games service at the moment of the
// call. It is the last part of every reply's signature text, so the check of a reply depends on it
// too.
std::string NewAccountManager::uid() {
    platform::IGamesService& games = platform::Services::games();
    return games.isAuthenticated() ? games.userId() : platform::Application::deviceUniqueIdentifier();
}

void NewAccountManager::ResetStaticState() {
    // With these two values LoginAccount and SyncAccountData return at once, so no request goes
    // out until SetMainGameManager sets the real state. The fields are assigned directly, so no
    // status event is raised.
    s_logStatus = AccountLogStatus::LoggedIn;
    s_syncStatus = AccountSyncStatus::Synced;
    s_guestId.clear();
    isSendingGroupNameToServer = false;
    isSendingCountryToServer = false;
}

void NewAccountManager::Awake() {
    s_instance = this;
    // The subscription captures `this`, so OnDestroy has to drop it together with the component.
    m_onSyncStatus = AccountSyncStatusChanged.Subscribe([this](NewAccountManager*) { UpdateReadyCheckVersion(); });
}

void NewAccountManager::OnDestroy() {
    // If another instance has taken over in its Awake, that one stays registered.
    if (s_instance == this) s_instance = nullptr;
    m_onSyncStatus = platform::Subscription();
}

// Null until SetMainGameManager has run; callers check for it.
PlayerSession* NewAccountManager::session() { return _mainGameManager ? &_mainGameManager->playerSession() : nullptr; }

void NewAccountManager::Save() {
    if (_mainGameManager) _mainGameManager->SaveSession();
}

// --- reply signatures ---------------------------------------------------------------------

std::string NewAccountManager::ReplySignatureText(std::string_view path, const JsonValue& reply) {
    // Rebuilds the text whose MD5 the reply carries as its signature: the reply's fields in a
    // fixed order, a suffix for the path, the guest id, "1" and uid(). For guest/log_in with
    // nickname "abc" and guest 57 it is "abcguest_log_in571" followed by the uid. The order is
    // part of the text: move one field and the hashes no longer match, so replies on that path
    // would be refused.
    auto text = [&](const char* key) { return Extensions::GetString(reply, key); };
    std::string plain;
    std::string tailGuest = text("guest_id");
    if (path == "guest/log_in") {
        plain = text("nickname") + "guest_log_in";
    } else if (path == "user/load") {
        std::string achievement = text("achievement");
        // The achievement text enters the hash without its backslashes; with them the hash would
        // differ as soon as the list contains an escaped quote.
        std::erase(achievement, '\\');
        plain = achievement;
        for (const char* key : {"powerups", "part", "period", "highscore", "coin", "diamond", "gachacoin", "nickname",
                                "country", "birthyear", "gender"})
            plain += text(key);
        plain += "user_load";
    } else if (path == "profile/set") {
        for (const char* key : {"nickname", "gender", "country", "birthyear", "birthmonth", "birthdate"}) plain += text(key);
        plain += "profile_set";
    } else if (path == "group/set") {
        plain = text("group_no") + platform::InvariantText::ToUpper(text("group_name")) + "group_set";
        // For this path the guest id comes from the current log-in and not from the reply. The
        // group name is hashed in capitals, the form in which SendGroupToServer sends it.
        tailGuest = s_guestId;
    } else {
        return {};
    }
    return plain + tailGuest + "1" + uid();
}

// A reply counts only if it is a JSON dictionary with a text signature of 32 characters, the
// length of an MD5 in hex, that equals the hash computed here. The comparison is exact, letter
// case included.
bool NewAccountManager::ValidReply(std::string_view path, const std::string& replyText) {
    const std::optional<JsonValue> reply = platform::json::ParseDictionary(replyText);
    if (!reply) return false;
    const JsonValue* signature = platform::json::Find(*reply, "signature");
    if (!signature || !signature->is_string() || signature->get<std::string>().size() != 32) return false;
    return EncryptionManager::GetMd5Hash(ReplySignatureText(path, *reply)) == signature->get<std::string>();
}

// The first part that differs decides. A lower first or second part forces the update, a lower
// third part makes it optional, and a higher part confirms at once: 1.4.9 against 1.5.0 is forced,
// 1.5.0 against 1.5.2 optional, and 2.0.0 against 1.9.9 confirmed.
NewAccountManager::VersionVerdict NewAccountManager::CompareVersions(std::string_view own, std::string_view newest) {
    const std::array<int, 3> c = VersionParts(own);
    const std::array<int, 3> r = VersionParts(newest);
    if (c[0] != r[0]) return c[0] < r[0] ? VersionVerdict::ForcedUpdate : VersionVerdict::Confirmed;
    if (c[1] != r[1]) return c[1] < r[1] ? VersionVerdict::ForcedUpdate : VersionVerdict::Confirmed;
    return c[2] < r[2] ? VersionVerdict::OptionalUpdate : VersionVerdict::Confirmed;
}

// --- log-in and sync ----------------------------------------------------------------------

void NewAccountManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    _mainGameManager = &mainGameManager;
    const int guest = mainGameManager.playerSession().PlayerAccount().guest_id;
    // A stored positive guest id counts as logged in without any request. The sync status is reset
    // either way, so the next SyncAccountData loads the account again.
    if (guest > 0) {
        s_guestId = std::to_string(guest);
        SetLogStatus(AccountLogStatus::LoggedIn);
    } else {
        SetLogStatus(AccountLogStatus::LoggedOut);
    }
    SetSyncStatus(AccountSyncStatus::NotSynced);
    isSendingGroupNameToServer = false;
    isSendingCountryToServer = false;
}

// Runs one log-in at a time: a second call during an attempt, or after success, ends immediately.
// A call inside the cooldown ends as quietly, with no status change and no error handler, so a
// caller cannot take silence for success.
platform::Routine NewAccountManager::LoginAccount(bool runInbackground, bool useConnectionCooldown, ErrorHandler errorHandler) {
    if (s_logStatus == AccountLogStatus::AttemptingLogin || s_logStatus == AccountLogStatus::LoggedIn) co_return;
    if (useConnectionCooldown &&
        (platform::Clocks::UtcNow() - _lastLoginAttemptUtcTime).TotalSeconds() < _connectionCooldown)
        co_return;
    SetLogStatus(AccountLogStatus::AttemptingLogin);
    for (_loginAttempt = 0; _loginAttempt < 3; ++_loginAttempt) {
        // Set on every pass, so the cooldown counts from the latest attempt and not from the
        // first.
        _lastLoginAttemptUtcTime = platform::Clocks::UtcNow();
        const std::string message =
            (_mainGameManager ? _mainGameManager->language().GetText(LangID::LABEL_GENERAL_CONNECTION_LOGGING)
                              : std::string(LangID::LABEL_GENERAL_CONNECTION_LOGGING)) +
            std::string(static_cast<std::size_t>(_loginAttempt), '.');
        auto request = std::make_shared<ConnectionTextRequest>(
            "guest/log_in",
            [self = WeakOf(this)](const std::string& reply) {
                if (self) self->OnResultLoginAccount(reply);
            },
            ConnectionTextRequest::Handler{}, ProtocolType::POST, _connectionTimeout, true,
            [](const std::string& reply) { return ValidReply("guest/log_in", reply); }, message);
        PlayerSession* s = session();
        request->AddParameter("nickname", s ? s->PlayerAccount().nickname : std::string(), true);
        NewConnectionManager::Request(request, runInbackground, _loginAttempt > 1);
        // The request is a local of this routine and stays alive across the wait, so the lambda
        // may refer to it.
        co_await platform::WaitUntil([&] { return request->connectionStatus == ConnectionStatus::Completed; });
        // An interrupted request ends the whole series. Any other failure goes on to the next pass
        // until the third is used up.
        if (request->isInterrupted) break;
        // OnResultLoginAccount sets this status, so a completed request whose reply held no usable
        // guest id still counts as a failed pass.
        if (s_logStatus == AccountLogStatus::LoggedIn) co_return;
    }
    SetLogStatus(AccountLogStatus::LoggedOut);
    if (errorHandler) errorHandler(std::string());
}

platform::Routine NewAccountManager::SyncAccountData(bool runInbackground, bool useConnectionCooldown,
                                                     ErrorHandler errorHandler) {
    if (s_syncStatus == AccountSyncStatus::AttemptingSync || s_syncStatus == AccountSyncStatus::Synced) co_return;
    if (useConnectionCooldown &&
        (platform::Clocks::UtcNow() - _lastSyncAttemptUtcTime).TotalSeconds() < _connectionCooldown)
        co_return;
    // The sync needs a guest id, so a log-in is started first or one already under way is awaited.
    // If the log-in fails, LoginAccount has called the error handler itself and this routine ends
    // without a second call.
    if (s_logStatus != AccountLogStatus::LoggedIn) {
        if (s_logStatus == AccountLogStatus::LoggedOut)
            StartRoutine(LoginAccount(runInbackground, useConnectionCooldown, errorHandler));
        co_await platform::WaitWhile([] { return s_logStatus == AccountLogStatus::AttemptingLogin; });
        if (s_logStatus == AccountLogStatus::LoggedOut) co_return;
    }
    SetSyncStatus(AccountSyncStatus::AttemptingSync);
    for (_syncAttempt = 0; _syncAttempt < 3; ++_syncAttempt) {
        _lastSyncAttemptUtcTime = platform::Clocks::UtcNow();
        const std::string message =
            (_mainGameManager ? _mainGameManager->language().GetText(LangID::LABEL_GENERAL_CONNECTION_SYNCHRONIZING)
                              : std::string(LangID::LABEL_GENERAL_CONNECTION_SYNCHRONIZING)) +
            std::string(static_cast<std::size_t>(_syncAttempt), '.');
        auto request = std::make_shared<ConnectionTextRequest>(
            "user/load",
            [self = WeakOf(this)](const std::string& reply) {
                if (self) self->OnResultSyncAccount(reply);
            },
            ConnectionTextRequest::Handler{}, ProtocolType::POST, _connectionTimeout, true,
            [](const std::string& reply) { return ValidReply("user/load", reply); }, message);
        NewConnectionManager::Request(request, runInbackground, _syncAttempt > 1);
        co_await platform::WaitUntil([&] { return request->connectionStatus == ConnectionStatus::Completed; });
        if (request->isInterrupted) break;
        // Set by OnResultSyncAccount; a reply that cannot be parsed leaves the status at
        // AttemptingSync, and the next pass follows.
        if (s_syncStatus == AccountSyncStatus::Synced) co_return;
    }
    SetSyncStatus(AccountSyncStatus::NotSynced);
    if (errorHandler) errorHandler(std::string());
}

void NewAccountManager::OnResultLoginAccount(const std::string& replyText) {
    const std::optional<JsonValue> reply = platform::json::ParseDictionary(replyText);
    if (!reply) return;
    const int guest = Extensions::GetInt(*reply, "guest_id");
    // Leaves the status at AttemptingLogin, so LoginAccount's loop goes on to its next pass.
    if (guest <= 0) {
        platform::Log::Warning("NewAccountManager: the log-in reply carries no guest id");
        return;
    }
    if (PlayerSession* s = session()) {
        s->PlayerAccount().guest_id = guest;
        s->PlayerAccount().nickname = Extensions::GetString(*reply, "nickname");
        Save();
    }
    // An unreadable time leaves the server date as it was and does not fail the log-in.
    if (std::optional<platform::DateTime> date = platform::DateTime::Parse(Extensions::GetString(*reply, "time")))
        NewConnectionManager::SetAuthoritativeServerDate(*date);
    // Set before the status, because the change to LoggedIn lets a waiting sync go on and tells
    // the subscribers, who may need the id.
    s_guestId = std::to_string(guest);
    SetLogStatus(AccountLogStatus::LoggedIn);
}

// Merges the server's account into the session. Values with an upload pending are kept, balances
// and part quantities are replaced, and achievements take the higher value. The status turns
// Synced only after the merge has been saved.
void NewAccountManager::OnResultSyncAccount(const std::string& replyText) {
    const std::optional<JsonValue> parsed = platform::json::ParseDictionary(replyText);
    if (!parsed) return;
    const JsonValue& reply = *parsed;
    // Started before the merge, yet it waits inside until ReadyCheckVersion releases it after the
    // change to Synced.
    StartRoutine(CheckApplicationVersion(Extensions::GetString(reply, "v_aos")));
    PlayerSession* current = session();
    if (!current) {
        SetSyncStatus(AccountSyncStatus::Synced);
        return;
    }
    PlayerSession& s = *current;
    PlayerAccount& account = s.PlayerAccount();
    const bool filled = s.AnalyticalFormFilled();
    // A local value wins only while the form is filled and that value has not been sent; otherwise
    // the reply replaces it. With the form filled and "abc" unsent, a reply of "xyz" leaves "abc"
    // in place, so a sync cannot undo a change that is still on its way. The country, birth year
    // and group below follow the same rule, each with its own marker.
    if (!(filled && !s.NicknameSent())) account.nickname = Extensions::GetString(reply, "nickname");
    if (!(filled && !s.CountrySent())) account.country = Extensions::GetString(reply, "country");
    if (!(filled && !s.ProfileSent())) account.birthyear = Extensions::GetInt(reply, "birthyear");
    if (!(filled && !s.GroupSent()))
        if (const std::optional<JsonValue> group = platform::json::ParseDictionary(Extensions::GetString(reply, "group"))) {
            account.group_name = Extensions::GetString(*group, "group_name");
            account.group_no = Extensions::GetString(*group, "group_no");
        }
    account.block = Extensions::GetInt(reply, "block");

    const std::string period = Extensions::GetString(reply, "period");
    // A new period takes over the server's score; within the same period the local one stays. The
    // sent score follows the server in both cases: with 900 here and 700 there in one period, the
    // session keeps 900 as high score and 700 as sent. The old period has to be compared before
    // SetScorePeriod replaces it.
    if (s.ScorePeriod() != period) s.SetHighScore(Extensions::GetInt(reply, "highscore"));
    s.SetScorePeriod(period);
    s.SetSentHighScore(Extensions::GetInt(reply, "highscore"));

    s.SetCoin(Extensions::GetInt(reply, "coin"));
    s.SetDiamond(Extensions::GetInt(reply, "diamond"));
    s.SetGachaCoin(Extensions::GetInt(reply, "gachacoin"));
    if (std::optional<JsonValue> list = ListOf(reply, "achievement"))
        for (const JsonValue& item : *list)
            for (AchievementProgressTracker& tracker : s.AchievementProgressTrackers())
                if (item.is_object() && tracker.achievement.achievement_id == Extensions::GetInt(item, "achievement_id")) {
                    // Taking the maximum keeps progress the server does not know yet: a tracker at
                    // 40 stays at 40 when the reply says 25. The tier indexes can only rise in the
                    // same way.
                    tracker.currentValue = std::max(tracker.currentValue, Extensions::GetFloat(item, "progress"));
                    tracker.currentTrackedTierIndex = std::max(tracker.currentTrackedTierIndex, Extensions::GetInt(item, "tier"));
                    tracker.lastUnrewardedTierIndex = std::max(tracker.lastUnrewardedTierIndex, Extensions::GetInt(item, "collect"));
                    break;
                }
    if (std::optional<JsonValue> list = ListOf(reply, "part"))
        for (const JsonValue& item : *list)
            for (PartsSession& part : s.PartsSessionsList())
                if (item.is_object() && part.item_id == Extensions::GetInt(item, "item_id")) {
                    // Unlike achievements, the server's quantity replaces the local one even when
                    // it is lower. Parts the reply does not name keep theirs.
                    part.qty = Extensions::GetInt(item, "qty");
                    break;
                }
    if (std::optional<JsonValue> list = ListOf(reply, "powerups"))
        for (const JsonValue& item : *list)
            for (FriendshipLevel& level : s.FriendshipLevelList())
                if (item.is_object() && level.powerup_id == Extensions::GetInt(item, "powerup_id")) {
                    level.level = Extensions::GetInt(item, "level");
                    break;
                }

    // The player level: 1 plus the levels above 1 of the first six friends (fewer when the session holds fewer).
    int level = 1;
    const std::vector<FriendshipLevel>& friends = s.FriendshipLevelList();
    // Levels 3, 1, 2, 1, 1, 1 give 1 + 2 + 0 + 1 + 0 + 0 + 0 = 4. Any friend above level 1
    // therefore reaches the 2 tested below, which marks the tutorial as finished for a returning
    // player; a high score above 0 does the same.
    for (std::size_t i = 0; i < friends.size() && i < 6; ++i) level += friends[i].level - 1;
    if (level >= 2) s.SetTutorialFinished(true);
    if (s.HighScore() > 0) s.SetTutorialFinished(true);
    for (const FriendshipLevel& entry : friends)
        if (entry.index == 100) {
            s.SetCoinCollectorLevel(entry.level);
            break;
        }
    if (const std::optional<JsonValue> news = platform::json::ParseDictionary(Extensions::GetString(reply, "news")))
        if (const JsonValue* items = platform::json::Find(*news, "News"); items && items->is_array() && !items->empty())
            s.SetNewsFromServerID(Extensions::GetInt((*items)[0], "id"));
    // Saved before the status changes, so whatever the event sets off finds the merge complete.
    Save();
    SetSyncStatus(AccountSyncStatus::Synced);
    const std::string guest = s_guestId;
    platform::IPushNotifications& push = platform::Services::push();
    // The external id is the game id and the guest id joined by a colon: guest 57 becomes "1:57".
    push.SetExternalUserId("1:" + guest);
    push.SendTag("guest_id", guest);
    push.SendTag("game_id", "1");
    push.SendTag("app_ver", platform::Application::version());
}

// --- uploads ----------------------------------------------------------------------------

void NewAccountManager::SendProfile(std::function<void(PlayerSession&, const JsonValue&)> onSuccess, bool countryFlag) {
    PlayerSession* s = session();
    if (!s) return;
    const PlayerAccount& account = s->PlayerAccount();
    auto request = std::make_shared<ConnectionTextRequest>(
        "profile/set",
        [self = WeakOf(this), onSuccess, countryFlag](const std::string& replyText) {
            // Comes before the checks, so a reply that is refused below still ends the running
            // state. The flag is static and can be cleared even when the manager is gone.
            if (countryFlag) isSendingCountryToServer = false;
            const std::optional<JsonValue> reply = platform::json::ParseDictionary(replyText);
            PlayerSession* s = self ? self->session() : nullptr;
            // Only a code of 200 changes the account.
            if (!reply || !s || Extensions::GetInt(*reply, "code") != 200) return;
            onSuccess(*s, *reply);
            self->Save();
        },
        countryFlag ? ConnectionTextRequest::Handler([](const std::string&) { isSendingCountryToServer = false; })
                    : ConnectionTextRequest::Handler{},
        ProtocolType::POST, _connectionTimeout, true,
        [](const std::string& reply) { return ValidReply("profile/set", reply); });
    request->AddParameter("nickname", account.nickname, true)
        .AddParameter("country", account.country, true)
        .AddParameter("birthyear", account.birthyear, true)
        .AddParameter("birthmonth", 0, true)
        .AddParameter("birthdate", 0, true);
    NewConnectionManager::Request(request, true, true);
    if (countryFlag) isSendingCountryToServer = true;
}

void NewAccountManager::SendProfileDataToServer() {
    // The server's version of each value replaces the local one, so the session ends up with what
    // was actually accepted. The nickname and country uploads below do the same for their single
    // field.
    SendProfile([](PlayerSession& s, const JsonValue& reply) {
        s.PlayerAccount().nickname = Extensions::GetString(reply, "nickname");
        s.PlayerAccount().country = Extensions::GetString(reply, "country");
        s.PlayerAccount().birthyear = Extensions::GetInt(reply, "birthyear");
        s.SetProfileSent(true);
    }, false);
}

void NewAccountManager::SendNicknameToServer() {
    SendProfile([](PlayerSession& s, const JsonValue& reply) {
        s.PlayerAccount().nickname = Extensions::GetString(reply, "nickname");
        s.SetNicknameSent(true);
    }, false);
}

void NewAccountManager::SendCountryToServer() {
    SendProfile([](PlayerSession& s, const JsonValue& reply) {
        s.PlayerAccount().country = Extensions::GetString(reply, "country");
        s.SetCountrySent(true);
    }, true);
}

void NewAccountManager::SendGroupToServer() {
    PlayerSession* s = session();
    if (!s) return;
    PlayerAccount& account = s->PlayerAccount();
    // An empty name passes this test too, as all_of is true for an empty range, so empty and blank
    // names both become the default group. The lambda takes unsigned char because std::isspace
    // must not be given a negative value.
    if (std::all_of(account.group_name.begin(), account.group_name.end(), [](unsigned char c) { return std::isspace(c); })) {
        account.group_name = "EARTH";
        account.group_no = "1";
        // Saves the default before sending, so it holds even if the upload fails.
        Save();
    }
    auto request = std::make_shared<ConnectionTextRequest>(
        "group/set",
        [self = WeakOf(this)](const std::string& replyText) {
            // Cleared first, whatever the reply says; the error handler further down clears it for
            // a request that fails.
            isSendingGroupNameToServer = false;
            const std::optional<JsonValue> reply = platform::json::ParseDictionary(replyText);
            PlayerSession* s = self ? self->session() : nullptr;
            if (!reply || !s || Extensions::GetInt(*reply, "code") != 200) return;
            s->PlayerAccount().group_name = Extensions::GetString(*reply, "group_name");
            // The group's number is assigned by the server and reaches the account here;
            // GroupChangeUI::Commit had emptied it.
            s->PlayerAccount().group_no = Extensions::GetString(*reply, "group_no");
            s->SetGroupSent(true);
            self->Save();
        },
        [](const std::string&) { isSendingGroupNameToServer = false; }, ProtocolType::POST, _connectionTimeout, true,
        [](const std::string& reply) { return ValidReply("group/set", reply); });
    request->AddParameter("group_name", platform::InvariantText::ToUpper(account.group_name), true);
    NewConnectionManager::Request(request, true, true);
    isSendingGroupNameToServer = true;
}

// --- version check ------------------------------------------------------------------------

void NewAccountManager::OpenApplicationStore() { platform::Application::OpenURL(AppConfigs::GooglePlayLink); }

// Shows the update question. The forced form offers the store and has no skip step. In the
// optional form skipping leads to a second popup, which either confirms the version check or comes
// back here, so the player can go round until one of the two is chosen.
void NewAccountManager::ShowUpdatePopup(std::string_view newest, bool forced) {
    IUIManager* ui = _mainGameManager ? _mainGameManager->uiManager() : nullptr;
    Popup* update = ui ? ui->GetUI<Popup>(Paths::UI_POPUP_VERSION_UPDATE) : nullptr;
    Popup* skip = ui ? ui->GetUI<Popup>(Paths::UI_POPUP_VERSION_UPDATE_SECOND) : nullptr;
    // The second popup may be missing, since skipAsk tests for it, but without the first there is
    // nothing to show.
    if (!update) {
        platform::Log::Warning("NewAccountManager: no update popup to show");
        return;
    }
    const GameLanguage& language = _mainGameManager->language();
    const std::array<int, 3> r = VersionParts(newest);
    const std::array<int, 3> c = VersionParts(platform::Application::version());
    const std::string title = language.GetText(LangID::LABEL_UPDATE_TITLE);
    const std::string message =
        platform::Format(language.GetText(LangID::LABEL_UPDATE_TEXT_APK), r[0], r[1], r[2], c[0], c[1], c[2]);
    auto store = [self = WeakOf(this)] {
        if (self) self->OpenApplicationStore();
    };
    if (forced) {
        if (update->Initialize(title, message, PopupExpression::Ready, PopupDimmerBehavior::None, false, true,
                               LangID::LABEL_GENERAL_YES, LangID::LABEL_GENERAL_NO, store, {}, {}, true))
            update->Show();
        return;
    }
    // The version is copied into a string of its own: `newest` is only a view, and the popup's
    // buttons are pressed long after this call has returned.
    auto askAgain = [self = WeakOf(this), newest = std::string(newest)] {
        if (self) self->ShowUpdatePopup(newest, false);
    };
    auto skipAsk = [self = WeakOf(this), skip, title, askAgain] {
        if (!self || !skip) return;
        IMainGameManager* game = self->_mainGameManager;
        if (skip->Initialize(title, game->language().GetText(LangID::LABEL_UPDATE_SKIP_TEXT), PopupExpression::Thinking,
                             PopupDimmerBehavior::None, false, false, LangID::LABEL_GENERAL_YES, LangID::LABEL_GENERAL_NO,
                             [game] { game->SetConfirmCheckVersion(true); }, askAgain))
            skip->Show();
    };
    if (update->Initialize(title, message, PopupExpression::Persuasive, PopupDimmerBehavior::None, false, false,
                           LangID::LABEL_GENERAL_YES, LangID::LABEL_GENERAL_NO, store, skipAsk, {}, true))
        update->Show();
}

// Takes the version by value because the routine is suspended below, after the caller's reply has
// been destroyed; a view or reference would then dangle.
platform::Routine NewAccountManager::CheckApplicationVersion(std::string recentApplicationVersion) {
    if (!_mainGameManager) co_return;
    _mainGameManager->SetCheckVersion(true);
    // ReadyCheckVersion sets the awaited flag. The wait also ends when the manager is gone, hence
    // the second test after it.
    co_await platform::WaitUntil([this] { return !_mainGameManager || _mainGameManager->isReadyToCheckVersion(); });
    if (!_mainGameManager) co_return;
    switch (CompareVersions(platform::Application::version(), recentApplicationVersion)) {
        case VersionVerdict::ForcedUpdate:
            // Waits until the connections are stopped before the popup appears, so the forced
            // question does not compete with requests still running.
            if (NewConnectionManager* connection = NewConnectionManager::instance()) co_await connection->StopAllConnection();
            ShowUpdatePopup(recentApplicationVersion, true);
            break;
        case VersionVerdict::OptionalUpdate:
            if (_mainGameManager->isInitializing()) ShowUpdatePopup(recentApplicationVersion, false);
            break;
        // With the check confirmed, later runs of ReadyCheckVersion return at once.
        case VersionVerdict::Confirmed: _mainGameManager->SetConfirmCheckVersion(true); break;
    }
}

// Runs on every sync status change, including those to NotSynced and AttemptingSync; the first
// line of ReadyCheckVersion filters these out.
void NewAccountManager::UpdateReadyCheckVersion() { StartRoutine(ReadyCheckVersion()); }

platform::Routine NewAccountManager::ReadyCheckVersion() {
    if (s_syncStatus != AccountSyncStatus::Synced || !_mainGameManager || _mainGameManager->confirmCheckVersion()) co_return;
    // Holds the version check back until the game has finished initializing. The manager is tested
    // inside the wait and again after it, since the routine may be resumed many frames later.
    co_await platform::WaitWhile([this] { return _mainGameManager && _mainGameManager->isInitializing(); });
    if (_mainGameManager) _mainGameManager->SetIsReadyToCheckVersion(true);
}

}  // namespace pimo
