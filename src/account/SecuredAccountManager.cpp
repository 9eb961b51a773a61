/*
 * Keeps the player's account in step with the server: it logs a guest in, merges the server's
 * account data into the local session, uploads profile changes and handles the sign-in buttons of
 * the settings screen. Log-in and sync are routines that send a request, wait for it to complete
 * and read the class-wide status that the reply handler set. A sync needs a log-in first and
 * starts one if necessary. SetMainGameManager must supply the session before replies can be
 * stored. Reply handlers hold weak references, since a request can outlast the manager.
 */
#include "account/SecuredAccountManager.hpp"
#include "account/VeltaAccount.hpp"

#include <algorithm>
#include <cctype>
#include <memory>

#include "account/IAccountServices.hpp"
#include "account/PopupSignInLoadData.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "core/Extensions.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "net/IConnectionAccount.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/app/Application.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/services/Services.hpp"
#include "platform/storage/Preferences.hpp"
#include "shell/IUIManager.hpp"
#include "shell/MainMenuUI.hpp"
#include "shell/Popup.hpp"
#include "platform/text/InvariantText.hpp"
#include "platform/time/Clocks.hpp"

namespace pimo {

using platform::json::JsonValue;

namespace {

// An empty text counts as blank too. The characters are taken as unsigned because isspace is
// undefined for negative values.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}


// A JSON text the server sends as a list (parts, power-ups, achievements); nullopt,
// logged, when it is not one. An empty text is an empty list.
std::optional<JsonValue> ListOf(const JsonValue& reply, std::string_view key) {
    const std::string text = Extensions::GetString(reply, key);
    if (IsBlank(text)) return JsonValue::array();
    std::optional<JsonValue> parsed = platform::json::ParseJson(text);
    // Valid JSON of another kind, such as an object, is refused like unreadable text, so callers
    // can loop over the result without checking its type again.
    if (!parsed || !parsed->is_array()) {
        platform::Log::Warning("SecuredAccountManager: the sync's \"" + std::string(key) +
                               "\" is not a list; the session keeps its own");
        return std::nullopt;
    }
    return parsed;
}

// Used by the request handlers below: each tests the reference before use, so a reply that arrives
// after the manager is destroyed does nothing to it.
platform::Weak<SecuredAccountManager> WeakOf(SecuredAccountManager* manager) {
    return platform::Weak<SecuredAccountManager>(manager);
}

// The connection code's view of the class-wide account state.
class ConnectionAccount final : public IConnectionAccount {
public:
    AccountLogStatus logStatus() const override { return SecuredAccountManager::logStatus(); }
    AccountSyncStatus syncStatus() const override { return SecuredAccountManager::syncStatus(); }
    std::string guestId() const override { return SecuredAccountManager::guestId(); }
    void StartSync() override {
        // The cooldown applies here, so repeated calls from the connection code do not each send a
        // sync. The routine runs on the manager's own object.
        if (SecuredAccountManager* account = SecuredAccountManager::instance())
            account->StartRoutine(account->SyncAccountData(true, true, {}));
    }
    void Resync() override {
        if (SecuredAccountManager* account = SecuredAccountManager::instance()) account->Resync();
    }
};

void RegisterWithConnection() {
    // A function-local static lives until the program ends, so the registered pointer stays valid.
    // Registering again passes the same object, which lets each status setter call this freely.
    static ConnectionAccount view;
    IConnectionAccount::Register(&view);
}

}  // namespace

SecuredAccountManager* SecuredAccountManager::instance() {
    if (!s_instance) platform::Log::Error("No SecuredAccountManager exists in the scene");
    return s_instance;
}

// Registers the view before the early return, so even an unchanged status makes it available. The
// event is raised on a real change, after the new value is stored, and carries a null manager when
// none is registered.
void SecuredAccountManager::SetLogStatus(AccountLogStatus status) {
    RegisterWithConnection();
    if (s_logStatus == status) return;
    s_logStatus = status;
    AccountLogStatusChanged.Raise(s_instance);
}

void SecuredAccountManager::SetSyncStatus(AccountSyncStatus status) {
    RegisterWithConnection();
    if (s_syncStatus == status) return;
    s_syncStatus = status;
    AccountSyncStatusChanged.Raise(s_instance);
}

// The stored id is given out while logged in; in other states callers get an empty text even
// though the id is still held.
std::string SecuredAccountManager::guestId() { return s_logStatus == AccountLogStatus::LoggedIn ? s_guestId : std::string(); }

void SecuredAccountManager::SetGuestId(std::string guestIdText) {
    RegisterWithConnection();
    s_guestId = std::move(guestIdText);
}

std::string SecuredAccountManager::uid() { return platform::Application::deviceUniqueIdentifier(); }

// Writes the statuses directly instead of through the setters, so no listener is told.
// SetMainGameManager later replaces both with values based on the session.
void SecuredAccountManager::ResetStaticState() {
    RegisterWithConnection();
    s_logStatus = AccountLogStatus::LoggedIn;
    s_syncStatus = AccountSyncStatus::Synced;
    s_guestId.clear();
    isSendingGroupNameToServer = false;
    isSendingCountryToServer = false;
}

void SecuredAccountManager::SetLoginStatus(bool value) {
    m_loginStatus = value;
    onGoogleLoginStatusChanged.Raise(this);
}

void SecuredAccountManager::Awake() {
    s_instance = this;
    RegisterWithConnection();
    ISettingsAccount::Register(this);
}

void SecuredAccountManager::OnDestroy() {
    // Another manager may have taken over in its Awake before this one is destroyed; the check
    // keeps that newer registration in place.
    if (s_instance == this) s_instance = nullptr;
    if (ISettingsAccount::Current() == this) ISettingsAccount::Register(nullptr);
}

PlayerSession* SecuredAccountManager::session() { return m_mainGameManager ? &m_mainGameManager->playerSession() : nullptr; }

void SecuredAccountManager::Save() {
    if (m_mainGameManager) m_mainGameManager->SaveSession();
}

void SecuredAccountManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    m_mainGameManager = &mainGameManager;
    // A guest id above zero in the saved session stands for an earlier log-in, so no request is
    // needed. Any other value means logged out.
    const int guest = mainGameManager.playerSession().PlayerAccount().guest_id;
    if (guest > 0) {
        // Stored before the status changes, because listeners to that event may ask for the guest
        // id at once.
        s_guestId = std::to_string(guest);
        SetLogStatus(AccountLogStatus::LoggedIn);
    } else {
        SetLogStatus(AccountLogStatus::LoggedOut);
    }
    // A new game manager starts out unsynced even if the previous one had synced, otherwise
    // SyncAccountData would return at once.
    SetSyncStatus(AccountSyncStatus::NotSynced);
    // A reload drops the running requests without their handlers: nothing is in flight now.
    isSendingGroupNameToServer = false;
    isSendingCountryToServer = false;
}

// --- log-in and sync ----------------------------------------------------------------------

platform::Routine SecuredAccountManager::LoginAccount(bool runInbackground, bool useConnectionCooldown,
                                                      ErrorHandler errorHandler) {
    // One log-in at a time: a second caller returns immediately, without its error handler being
    // called. The cooldown below ends the routine just as quietly.
    if (s_logStatus == AccountLogStatus::AttemptingLogin || s_logStatus == AccountLogStatus::LoggedIn) co_return;
    if (useConnectionCooldown &&
        (platform::Clocks::UtcNow() - _lastLoginAttemptUtcTime).TotalSeconds() < _connectionCooldown)
        co_return;

    SetLogStatus(AccountLogStatus::AttemptingLogin);
    // Up to three attempts. The message gains a dot with each retry (none, one, two), and the last
    // argument of the request turns true on the third attempt alone.
    for (_loginAttempt = 0; _loginAttempt < 3; ++_loginAttempt) {
        _lastLoginAttemptUtcTime = platform::Clocks::UtcNow();
        const std::string message = SecuredConnectionRequest::LanguageText(LangID::LABEL_GENERAL_CONNECTION_LOGGING) +
                                    std::string(static_cast<std::size_t>(_loginAttempt), '.');
        PlayerSession* current = session();
        // The nickname is sent along so the server receives the local one; without a session it is
        // empty.
        const std::string nickname = current ? current->PlayerAccount().nickname : std::string();
        auto request = SecuredConnectionRequest::Create(kLoginPath);
        request->SetConnectionTimeOut(_connectionTimeout)
            .SetDisplayMessage(message)
            .SetConnectionSuccessHandler([self = WeakOf(this)](const JsonValue& reply) {
                if (self) self->OnResultLoginAccount(reply);
            })
            .SetResponsePayloadKeysToVerify({"guest_id", "nickname"})
            .AddSignedPayload("nickname", nickname)
            .Build();
        SecuredConnectionManager::Request(request, runInbackground, _loginAttempt > 1);
        // The lambda refers to the local request, which is valid because the suspended routine
        // keeps its locals alive.
        co_await platform::WaitUntil([&] { return request->connectionStatus == SecuredConnectionStatus::Completed; });
        // An interruption ends the whole log-in rather than using up one attempt, and falls
        // through to the failure path.
        if (request->connectionIsInterrupted) break;
        // Success is judged by the status, not by the reply having arrived. A reply without a
        // usable guest id leaves the status at AttemptingLogin, so the loop goes round again.
        if (s_logStatus == AccountLogStatus::LoggedIn) co_return;
    }
    // The status changes before the handler runs, so the handler can already start a new log-in.
    SetLogStatus(AccountLogStatus::LoggedOut);
    if (errorHandler) errorHandler(std::string());
}

platform::Routine SecuredAccountManager::SyncAccountData(bool runInbackground, bool useConnectionCooldown,
                                                         ErrorHandler errorHandler) {
    // Being synced already is a reason to do nothing. To force a new sync, use Resync, which
    // clears the status first.
    if (s_syncStatus == AccountSyncStatus::AttemptingSync || s_syncStatus == AccountSyncStatus::Synced) co_return;
    if (useConnectionCooldown &&
        (platform::Clocks::UtcNow() - _lastSyncAttemptUtcTime).TotalSeconds() < _connectionCooldown)
        co_return;
    // The log-in gets the same error handler, so its failure is reported there and the sync then
    // ends without reporting it twice. If a log-in is already running, this routine just waits for
    // it.
    if (s_logStatus != AccountLogStatus::LoggedIn) {
        if (s_logStatus == AccountLogStatus::LoggedOut)
            StartRoutine(LoginAccount(runInbackground, useConnectionCooldown, errorHandler));
        co_await platform::WaitWhile([] { return s_logStatus == AccountLogStatus::AttemptingLogin; });
        // Also reached when the log-in declined because of its cooldown; in that case the error
        // handler is not called.
        if (s_logStatus == AccountLogStatus::LoggedOut) co_return;
    }

    // Set after the log-in wait, so that a failed log-in leaves the sync status as it was.
    SetSyncStatus(AccountSyncStatus::AttemptingSync);
    // The same three-attempt pattern as the log-in: OnResultSyncAccount sets Synced, and a reply
    // it turns down leads to the next attempt.
    for (_syncAttempt = 0; _syncAttempt < 3; ++_syncAttempt) {
        _lastSyncAttemptUtcTime = platform::Clocks::UtcNow();
        const std::string message = SecuredConnectionRequest::LanguageText(LangID::LABEL_GENERAL_CONNECTION_SYNCHRONIZING) +
                                    std::string(static_cast<std::size_t>(_syncAttempt), '.');
        auto request = SecuredConnectionRequest::Create(kSyncPath);
        request->SetConnectionTimeOut(_connectionTimeout)
            .SetDisplayMessage(message)
            .SetConnectionSuccessHandler([self = WeakOf(this)](const JsonValue& reply) {
                if (self) self->OnResultSyncAccount(reply);
            })
            .SetResponsePayloadKeysToVerify({"achievement", "powerups", "part", "period", "highscore", "coin", "diamond",
                                             "gachacoin", "nickname", "country", "birthyear", "gender"})
            .Build();
        SecuredConnectionManager::Request(request, runInbackground, _syncAttempt > 1);
        co_await platform::WaitUntil([&] { return request->connectionStatus == SecuredConnectionStatus::Completed; });
        if (request->connectionIsInterrupted) break;
        if (s_syncStatus == AccountSyncStatus::Synced) {
            // A resync was asked for while this one ran. The flag is cleared before Resync is
            // called, so one extra sync follows however many requests came in.
            if (m_syncAgain) {
                m_syncAgain = false;
                Resync();
            }
            co_return;
        }
    }
    // A pending resync can be dropped on failure: the status becomes NotSynced, so the next sync
    // fetches fresh data anyway.
    m_syncAgain = false;
    SetSyncStatus(AccountSyncStatus::NotSynced);
    if (errorHandler) errorHandler(std::string());
}

void SecuredAccountManager::Resync() {
    // A sync under way may have read the account before the server applied the request.
    if (s_syncStatus == AccountSyncStatus::AttemptingSync) {
        m_syncAgain = true;
        return;
    }
    // Needed because SyncAccountData returns at once while the status is Synced.
    SetSyncStatus(AccountSyncStatus::NotSynced);
    // Runs without the cooldown, which the sync just finished would still hold. On an inactive
    // object the status stays NotSynced and the next caller syncs.
    if (gameObject().activeInHierarchy()) StartRoutine(SyncAccountData(true, false, {}));
}

void SecuredAccountManager::OnResultLoginAccount(const Reply& reply) {
    const int guest = Extensions::GetInt(reply, "guest_id");
    if (guest <= 0) {
        // A reply without a usable guest id logs nobody in; the attempt counts as failed.
        platform::Log::Warning("SecuredAccountManager: the log-in reply carries no guest id");
        return;
    }
    // The id and nickname are saved when a session exists. Without one the log-in still counts,
    // for this run of the program.
    if (PlayerSession* current = session()) {
        current->PlayerAccount().guest_id = guest;
        current->PlayerAccount().nickname = Extensions::GetString(reply, "nickname");
        Save();
    }
    const std::string time = Extensions::GetString(reply, "time");
    if (std::optional<platform::DateTime> date = platform::DateTime::Parse(time))
        SecuredConnectionManager::SetAuthoritativeServerDate(*date);
    else
        platform::Log::Warning("SecuredAccountManager: the log-in reply's time \"" + time +
                               "\" is not a date; the server date is kept");
    // The id goes in before the status, for the same reason as in SetMainGameManager. This status
    // is also what LoginAccount checks when the request completes.
    s_guestId = std::to_string(guest);
    SetLogStatus(AccountLogStatus::LoggedIn);
}

void SecuredAccountManager::SignInCallback(bool success) {
    if (success) gpgSignedIn.Raise(this);
}

// Applies a sync reply in a fixed order: profile, score, currencies, lists, then the values that
// depend on the lists. It saves and reports Synced before it refreshes screens and push data.
void SecuredAccountManager::OnResultSyncAccount(const Reply& reply) {
    // Leaves the status at AttemptingSync, which makes the sync loop try again.
    if (!reply.is_object()) return;
    // Runs on its own: the merge does not wait for the service's answer, and a failed silent
    // sign-in raises nothing.
    platform::Services::games().SignInSilently([self = WeakOf(this)](bool success) {
        if (self) self->SignInCallback(success);
    });
    if (m_mainGameManager) StartRoutine(m_mainGameManager->CheckApplicationVersion(Extensions::GetString(reply, "v_aos")));

    PlayerSession* current = session();
    // With nowhere to store the data, the sync still counts as done; otherwise the loop would
    // repeat it to no effect.
    if (!current) {
        SetSyncStatus(AccountSyncStatus::Synced);
        return;
    }
    PlayerSession& s = *current;
    MergeProfile(s, reply);

    // The high score: the server's on a new score period.
    const std::string period = Extensions::GetString(reply, "period");
    const int highscore = Extensions::GetInt(reply, "highscore");
    // Within the same period the local score stands. With 900 here and 700 on the server, the
    // session keeps 900 and records 700 as sent; in a new period it takes 700 for both.
    if (s.ScorePeriod() != period) s.SetHighScore(highscore);
    s.SetScorePeriod(period);
    s.SetSentHighScore(highscore);
    // A score above zero shows that the player has played before, so the tutorial is marked
    // finished unless the services report its chunk as initialized.
    if (s.HighScore() > 0 && !(s_services && s_services->TutorialChunkInitialized())) s.SetTutorialFinished(true);

    const int coin = Extensions::GetInt(reply, "coin");
    const int diamond = Extensions::GetInt(reply, "diamond");
    const int gachaCoin = Extensions::GetInt(reply, "gachacoin");
    // With services present the currencies are set through them; the session is written directly
    // when there are none. Either way the server's amounts replace the local ones.
    if (s_services) {
        s_services->SetCoin(coin);
        s_services->SetDiamond(diamond);
        s_services->SetGachaCoin(gachaCoin);
    } else {
        s.SetCoin(coin);
        s.SetDiamond(diamond);
        s.SetGachaCoin(gachaCoin);
    }

    // Has to run before the two steps below: the levels it updates are read by the coin collector
    // loop, and the multiplier text is refreshed after it.
    MergeLists(s, reply);

    // The game manager is known to exist here, because the session was obtained through it. The
    // menu is left alone while the game is still initializing.
    if (IUIManager* ui = m_mainGameManager->uiManager(); ui && !m_mainGameManager->isInitializing())
        if (MainMenuUI* menu = ui->GetUI<MainMenuUI>(Paths::UI_MAIN_MENU); menu && menu->gameObject().activeInHierarchy())
            menu->UpdateMultiplierText();

    // The entry with index 100 also feeds a separate field of the session, so it is copied once
    // the merged levels are in place.
    for (const FriendshipLevel& level : s.FriendshipLevelList())
        if (level.index == 100) {
            s.SetCoinCollectorLevel(level.level);
            break;
        }

    const std::string newsText = Extensions::GetString(reply, "news");
    if (!IsBlank(newsText)) {
        const std::optional<JsonValue> news = platform::json::ParseJson(newsText);
        const JsonValue* items = news && news->is_object() ? platform::json::Find(*news, "News") : nullptr;
        if (items && items->is_array()) {
            // The id of the first entry alone is taken. An empty list is valid and leaves the old
            // id without a warning.
            if (!items->empty() && (*items)[0].is_object()) s.SetNewsFromServerID(Extensions::GetInt((*items)[0], "id"));
        } else {
            platform::Log::Warning("SecuredAccountManager: the sync's news list does not read; the news id is kept");
        }
    }
    s.SetNewMessages(Extensions::GetInt(reply, "new_messages"));

    // Saving comes before the status change, so listeners to the sync event find the merged data
    // already stored.
    Save();
    SetSyncStatus(AccountSyncStatus::Synced);
    RefreshScreens();
    // Runs while the account is logged in, so guestId() returns the real id and not an empty text.
    SetPushIdentity();
    // Any other value leaves the login status as it is; a sync can switch it on but not off.
    if (Extensions::GetInt(reply, "login_google") == 1) SetLoginStatus(true);
    if (platform::Services::games().isAuthenticated()) platform::Services::push().SendTag("apple_game_center", "bound");
}

void SecuredAccountManager::MergeProfile(PlayerSession& s, const Reply& reply) {
    // A field changed on this device and not yet uploaded keeps its local value.
    const bool formFilled = s.AnalyticalFormFilled();
    PlayerAccount& account = s.PlayerAccount();
    if (!(formFilled && !s.NicknameSent())) account.nickname = Extensions::GetString(reply, "nickname");
    // The country is unsent while either upload that carries it is pending.
    if (!(formFilled && (!s.CountrySent() || !s.ProfileSent()))) account.country = Extensions::GetString(reply, "country");
    if (!(formFilled && !s.ProfileSent())) account.birthyear = Extensions::GetInt(reply, "birthyear");
    // The group arrives as a JSON text inside the reply and is parsed on its own. If that fails,
    // both group fields keep their values, so name and number stay a pair.
    if (!(formFilled && !s.GroupSent())) {
        const std::optional<JsonValue> group = platform::json::ParseDictionary(Extensions::GetString(reply, "group"));
        if (group) {
            account.group_name = Extensions::GetString(*group, "group_name");
            account.group_no = Extensions::GetString(*group, "group_no");
        } else {
            platform::Log::Warning("SecuredAccountManager: the sync's group does not read; the group is kept");
        }
    }
    // Taken from the server in each case, as it has no pending-upload check.
    account.block = Extensions::GetInt(reply, "block");
}

void SecuredAccountManager::MergeLists(PlayerSession& s, const Reply& reply) {
    // A blank text means no news about achievements; the trackers stay as they are.
    if (!IsBlank(Extensions::GetString(reply, "achievement")))
        if (std::optional<JsonValue> list = ListOf(reply, "achievement"))
            for (const JsonValue& item : *list) {
                if (!item.is_object()) continue;
                const int id = Extensions::GetInt(item, "achievement_id");
                for (AchievementProgressTracker& tracker : s.AchievementProgressTrackers()) {
                    if (tracker.achievement.achievement_id != id) continue;
                    // Achievement values move upwards only. With a local progress of 7 and 5 from
                    // the server, 7 stays; with 9 from the server it becomes 9. The two tier
                    // indexes follow the same rule.
                    tracker.currentValue = std::max(tracker.currentValue, Extensions::GetFloat(item, "progress"));
                    tracker.currentTrackedTierIndex = std::max(tracker.currentTrackedTierIndex, Extensions::GetInt(item, "tier"));
                    tracker.lastUnrewardedTierIndex = std::max(tracker.lastUnrewardedTierIndex, Extensions::GetInt(item, "collect"));
                    break;
                }
            }
    if (std::optional<JsonValue> list = ListOf(reply, "part"))
        for (const JsonValue& item : *list) {
            if (!item.is_object()) continue;
            const int id = Extensions::GetInt(item, "item_id");
            for (PartsSession& part : s.PartsSessionsList())
                if (part.item_id == id) {
                    // Unlike achievements, the server's quantity replaces the local one even when
                    // it is lower. Parts the reply does not mention keep their quantity, and ids
                    // unknown to the session are ignored.
                    part.qty = Extensions::GetInt(item, "qty");
                    break;
                }
        }
    if (std::optional<JsonValue> list = ListOf(reply, "powerups"))
        for (const JsonValue& item : *list) {
            if (!item.is_object()) continue;
            const int id = Extensions::GetInt(item, "powerup_id");
            // Levels are matched by powerup_id here, not by the index that the coin collector step
            // uses. The server's level replaces the local one.
            for (FriendshipLevel& level : s.FriendshipLevelList())
                if (level.powerup_id == id) {
                    level.level = Extensions::GetInt(item, "level");
                    break;
                }
        }
}

void SecuredAccountManager::RefreshScreens() {
    IUIManager* ui = m_mainGameManager ? m_mainGameManager->uiManager() : nullptr;
    if (!ui) return;
    // Checks for the main menu before fetching it, so the texts are updated when the check finds
    // one.
    if (ui->CheckUI<MainMenuUI>(Paths::UI_MAIN_MENU))
        if (MainMenuUI* menu = ui->GetUI<MainMenuUI>(Paths::UI_MAIN_MENU)) {
            menu->UpdateHighScoreText();
            menu->TrySyncWithServer();
        }
    // Shows the currency bar again so that it picks up the new amounts, but not when it is hidden,
    // as that would open it.
    if (IChangeUI* bar = ui->FindUI(Paths::UI_CURRENCY))
        if (platform::GameObject* object = IChangeUI::ObjectOf(bar); object && object->activeInHierarchy()) bar->Show();
}

// The external id joins the game id and the guest id: guest 42 becomes "1:42". Both parts are also
// sent as separate tags.
void SecuredAccountManager::SetPushIdentity() {
    const std::string guest = guestId();
    platform::IPushNotifications& push = platform::Services::push();
    push.SetExternalUserId("1:" + guest);
    push.SendTag("guest_id", guest);
    push.SendTag("game_id", "1");
    push.SendTag("app_ver", platform::Application::version());
}

// --- profile uploads ----------------------------------------------------------------------

std::shared_ptr<SecuredConnectionRequest> SecuredAccountManager::ProfileRequest(PlayerSession& s) {
    // Puts in the complete profile whichever field the caller wants to upload. The request is
    // returned unbuilt: each caller adds its handlers and then calls Build.
    const PlayerAccount& account = s.PlayerAccount();
    auto request = SecuredConnectionRequest::Create(kProfilePath);
    request->SetConnectionTimeOut(_connectionTimeout)
        .AddSignedPayload("nickname", account.nickname)
        .AddSignedPayload("gender", account.gender)
        .AddSignedPayload("country", account.country)
        .AddSignedPayload("birthyear", account.birthyear)
        .AddSignedPayload("birthmonth", 0)
        .AddSignedPayload("birthdate", 0)
        .SetResponsePayloadKeysToVerify({"nickname", "gender", "country", "birthyear", "birthmonth", "birthdate"});
    return request;
}

// Fills in the default name and number together, and saves. A group that has been chosen is left
// alone.
void SecuredAccountManager::EnsureGroup(PlayerSession& s) {
    PlayerAccount& account = s.PlayerAccount();
    if (!IsBlank(account.group_name)) return;
    account.group_name = kDefaultGroupName;
    account.group_no = kDefaultGroupNo;
    Save();
}

void SecuredAccountManager::SendProfileDataToServer() {
    PlayerSession* s = session();
    if (!s) return;
    auto request = ProfileRequest(*s);
    const PlayerAccount& account = s->PlayerAccount();
    // The handler keeps copies of the values as sent, to tell on reply whether the player has
    // edited them since.
    request->SetConnectionSuccessHandler([self = WeakOf(this), nickname = account.nickname, country = account.country,
                                          birthyear = account.birthyear](const JsonValue& reply) {
        PlayerSession* s = self ? self->session() : nullptr;
        if (!s) return;
        // A field changed while the upload was under way keeps its newer value and stays unsent.
        PlayerAccount& now = s->PlayerAccount();
        // Each field is compared separately. If just the nickname changed during the upload,
        // country and birth year still take the server's values, but the profile stays marked
        // unsent so the new nickname gets its turn.
        bool current = true;
        if (now.nickname == nickname) now.nickname = Extensions::GetString(reply, "nickname");
        else current = false;
        if (now.country == country) now.country = Extensions::GetString(reply, "country");
        else current = false;
        if (now.birthyear == birthyear) now.birthyear = Extensions::GetInt(reply, "birthyear");
        else current = false;
        if (current) s->SetProfileSent(true);
        self->Save();
    });
    request->Build();
    SecuredConnectionManager::Request(request, true, true);
}

void SecuredAccountManager::SendNicknameToServer() {
    PlayerSession* s = session();
    if (!s) return;
    auto request = ProfileRequest(*s);
    // The request carries the whole profile, but the reply is used for the nickname alone; the
    // other fields have their own uploads and flags.
    request->SetConnectionSuccessHandler([self = WeakOf(this), sent = s->PlayerAccount().nickname](const JsonValue& reply) {
        PlayerSession* s = self ? self->session() : nullptr;
        if (!s || s->PlayerAccount().nickname != sent) return;  // renamed meanwhile: that name is still to send
        s->PlayerAccount().nickname = Extensions::GetString(reply, "nickname");
        s->SetNicknameSent(true);
        self->Save();
    });
    request->Build();
    SecuredConnectionManager::Request(request, true, true);
}

void SecuredAccountManager::SendCountryToServer() {
    PlayerSession* s = session();
    if (!s) return;
    // A missing group is filled with the default before the country is uploaded.
    EnsureGroup(*s);
    auto request = ProfileRequest(*s);
    request
        ->SetConnectionSuccessHandler([self = WeakOf(this), sent = s->PlayerAccount().country](const JsonValue& reply) {
            PlayerSession* s = self ? self->session() : nullptr;
            // A country chosen meanwhile is still to send.
            if (s && s->PlayerAccount().country == sent) {
                s->PlayerAccount().country = Extensions::GetString(reply, "country");
                s->SetCountrySent(true);
                self->Save();
            }
            // Cleared even when the session is gone or the country has changed, so the flag does
            // not block a later upload. The error handler clears it as well.
            isSendingCountryToServer = false;
        })
        .SetConnectionErrorHandler([](const JsonValue&) { isSendingCountryToServer = false; })
        .Build();
    SecuredConnectionManager::Request(request, true, true);
    // Tells other code that an upload is under way. It is static, so it outlives this manager;
    // SetMainGameManager clears it after a reload.
    isSendingCountryToServer = true;
}

void SecuredAccountManager::SendGroupToServer() {
    PlayerSession* s = session();
    if (!s) return;
    EnsureGroup(*s);
    auto request = SecuredConnectionRequest::Create(kGroupPath);
    // The group name is sent in capitals, and the handler compares in capitals too, so a change of
    // case alone does not count as a different group.
    const std::string group = platform::InvariantText::ToUpper(s->PlayerAccount().group_name);
    request->SetConnectionTimeOut(_connectionTimeout)
        .AddSignedPayload("group_name", group)
        .SetResponsePayloadKeysToVerify({"group_no", "group_name"})
        .SetConnectionSuccessHandler([self = WeakOf(this), group](const JsonValue& reply) {
            PlayerSession* s = self ? self->session() : nullptr;
            // A group chosen meanwhile is still to send.
            if (s && platform::InvariantText::ToUpper(s->PlayerAccount().group_name) == group) {
                s->PlayerAccount().group_name = Extensions::GetString(reply, "group_name");
                s->PlayerAccount().group_no = Extensions::GetString(reply, "group_no");
                // The group is marked sent and saved before the event goes out, so listeners see
                // the final name and number.
                s->SetGroupSent(true);
                self->Save();
                GroupUpdated.Raise(self.get());
                if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
                    analytics->LogEventJoinGroup(s->PlayerAccount().group_name);
            }
            isSendingGroupNameToServer = false;
        })
        .SetConnectionErrorHandler([](const JsonValue&) { isSendingGroupNameToServer = false; })
        .Build();
    SecuredConnectionManager::Request(request, true, true);
    isSendingGroupNameToServer = true;
}

// --- sign-in from the settings screen ------------------------------------------------------

std::string SecuredAccountManager::MaskedPartnerId(std::string_view id) {
    // The minimum keeps the subtraction below from going under zero for short ids. "AB12CD34"
    // becomes "****CD34".
    const std::size_t shown = std::min<std::size_t>(4, id.size());
    return std::string(id.size() - shown, '*') + std::string(id.substr(id.size() - shown));
}

ISettingsAccount::ButtonFace SecuredAccountManager::GamesServiceButtonFace() {
    const GameLanguage* language = m_mainGameManager ? &m_mainGameManager->language() : nullptr;
    // Without a game manager the label key itself is shown in place of its translation.
    auto text = [&](std::string_view key) { return language ? language->GetText(key) : std::string(key); };
    if (m_loginStatus) return {"<#1B4C7A>" + text(LangID::LABEL_SETTING_GOOGLE_ACCOUNT_SIGN_OUT), true};
    // Asking for the face has a side effect: while the login status is off, the games service is
    // signed out, so the client matches what the button says.
    platform::Services::games().SignOut();
    return {"<#6F350E>" + text(LangID::LABEL_SETTING_GOOGLE_ACCOUNT_SIGN_IN), false};
}

// A missing screen manager and a missing popup end the same way, with a warning and nothing shown;
// onYes is then not called.
void SecuredAccountManager::ShowGenericPopup(std::string_view path, std::string_view titleKey,
                                             std::string_view messageKey, PopupExpression expression, bool withNo,
                                             std::function<void()> onYes) {
    IUIManager* ui = m_mainGameManager ? m_mainGameManager->uiManager() : nullptr;
    Popup* popup = ui ? ui->GetUI<Popup>(path) : nullptr;
    if (!popup) {
        platform::Log::Warning("SecuredAccountManager: no popup at " + std::string(path));
        return;
    }
    const GameLanguage& language = m_mainGameManager->language();
    // A popup already in use refuses, and the message is dropped rather than queued. With withNo
    // the captions are yes and no; without it a single OK remains, which also runs onYes.
    if (!popup->Initialize(language.GetText(titleKey), language.GetText(messageKey), expression,
                           PopupDimmerBehavior::None, false, !withNo,
                           withNo ? LangID::LABEL_GENERAL_YES : LangID::LABEL_GENERAL_OK, LangID::LABEL_GENERAL_NO,
                           std::move(onYes)))
        return;
    popup->Show();
}

void SecuredAccountManager::PressGamesServiceButton(bool showsSignedIn) {
    // The account must be in sync before it is linked or unlinked. This press starts a sync and
    // explains the delay; the player has to press again afterwards.
    if (s_syncStatus != AccountSyncStatus::Synced) {
        StartRoutine(SyncAccountData(true, true, {}));
        // Closing the message with OK raises the face event, which lets the settings screen redraw
        // its button.
        ShowGenericPopup(Paths::UI_POPUP_GENERIC, LangID::LABEL_SHOP_SORRY, LangID::LABEL_SETTING_GOOGLE_ACCOUNT_OUT_OF_SYNC,
                         PopupExpression::Shocked, false, [] { ButtonFaceChanged.Raise(); });
        return;
    }
    if (!showsSignedIn) {
        platform::Services::games().Authenticate([self = WeakOf(this)](bool success, const std::string&) {
            if (self) self->GamesServiceSignInCallback(success);
        });
        return;
    }
    // Signing out asks first, because it restarts the game once the server has agreed.
    ShowGenericPopup(Paths::UI_POPUP_GENERIC, LangID::LABEL_SHOP_CONFIRMATION, LangID::LABEL_SETTING_GOOGLE_ACCOUNT_RESET_WARNING,
                     PopupExpression::Thinking, true, [self = WeakOf(this)] {
                         if (self) self->GamesServiceSignOut();
                     });
}

void SecuredAccountManager::GamesServiceSignInCallback(bool success) {
    if (success) {
        // A successful sign-in on the device is half the work; the server still has to link the
        // account or offer its stored progress.
        GamesServiceCheckServer();
        return;
    }
    ShowGenericPopup(Paths::UI_POPUP_GENERIC, LangID::LABEL_SHOP_SORRY, LangID::LABEL_GENERAL_CONNECTION_ERROR,
                     PopupExpression::Shocked, false, {});
}

// Undoes the device sign-in when the server step fails, so the service is not signed in without a
// matching server account.
void SecuredAccountManager::OnGamesServiceSignInOrLoadGameFailed() { platform::Services::games().SignOut(); }

// Adds the signed-in user's email and id, which all three kinds of caller need. Handlers, expected
// keys and Build are left to them.
std::shared_ptr<SecuredConnectionRequest> SecuredAccountManager::GamesServiceRequest(const char* path) {
    platform::IGamesService& games = platform::Services::games();
    auto request = SecuredConnectionRequest::Create(path);
    request->AddSignedPayload("email", games.email()).AddSignedPayload("google", games.userId());
    return request;
}

void SecuredAccountManager::GamesServiceCheckServer() {
    auto request = GamesServiceRequest("guest/googleplay_login");
    request->SetResponsePayloadKeysToVerify({"email", "google", "premium2", "premium", "coin", "leaderboard", "multiplier"})
        .SetConnectionSuccessHandler([self = WeakOf(this)](const JsonValue& reply) {
            if (self) self->OnGamesServiceLoginReply(reply);
        })
        .SetConnectionErrorHandler([self = WeakOf(this)](const JsonValue&) {
            if (self) self->OnGamesServiceSignInOrLoadGameFailed();
        })
        .Build();
    SecuredConnectionManager::Request(request, false, true);
}

void SecuredAccountManager::OnGamesServiceLoginReply(const Reply& reply) {
    const std::string message = Extensions::GetString(reply, "message");
    // The server's answer is told apart by its exact message text. This one means the account was
    // linked and there is nothing to choose, so the button changes at once.
    if (message == "Google Guest UPDATED successfully!") {
        SetLoginStatus(true);
        ButtonFaceChanged.Raise();
        return;
    }
    // The account already holds progress, so the player must pick a side. Any other message is
    // ignored, with the sign-in left as it is.
    if (message != "Google Guest Found!") return;
    IUIManager* ui = m_mainGameManager ? m_mainGameManager->uiManager() : nullptr;
    PopupSignInLoadData* choice = ui ? ui->GetUI<PopupSignInLoadData>(Paths::UI_POPUP_SIGN_IN_LOAD_DATA) : nullptr;
    if (!choice) return;
    const int multiplier = Extensions::GetInt(reply, "multiplier");
    const int cloudHighScore = Extensions::GetInt(reply, "leaderboard");
    // The reply names differ from the popup's: "premium" fills the diamonds and "premium2" the
    // gacha coins. A multiplier of 0 is shown as 1, the same as the local default.
    const bool filled = choice->InitializeChoice(
        m_mainGameManager->language().GetText(LangID::LABEL_SETTING_GOOGLE_ACCOUNT_LOAD_TITLE), multiplier == 0 ? 1 : multiplier,
        cloudHighScore, Extensions::GetInt(reply, "coin"), Extensions::GetInt(reply, "premium"),
        Extensions::GetInt(reply, "premium2"), PopupDimmerBehavior::None, LangID::LABEL_SETTING_GOOGLE_ACCOUNT_LOAD_DEVICE,
        LangID::LABEL_SETTING_GOOGLE_ACCOUNT_LOAD_CLOUD,
        [self = WeakOf(this)] {
            if (self) self->ConfirmChoice(true, 0);
        },
        [self = WeakOf(this), cloudHighScore] {
            if (self) self->ConfirmChoice(false, cloudHighScore);
        });
    // The popup may refuse because it is in use; showing it then would present someone else's
    // content.
    if (filled) choice->Show();
}

void SecuredAccountManager::ConfirmChoice(bool keepLocal, int cloudHighScore) {
    const std::string_view message =
        keepLocal ? LangID::LABEL_SETTING_GOOGLE_ACCOUNT_OVERWRITE_CLOUD : LangID::LABEL_SETTING_GOOGLE_ACCOUNT_OVERWRITE_DEVICE;
    // Uses a different popup from the choice, which is still open underneath. Nothing is sent
    // until the player confirms; the warning names the side that will be overwritten.
    ShowGenericPopup(Paths::UI_POPUP_SIGN_IN_CONFIRMATION, LangID::LABEL_SHOP_CONFIRMATION, message, PopupExpression::Thinking,
                     true, [self = WeakOf(this), keepLocal, cloudHighScore] {
                         if (!self) return;
                         // Keeping the local progress overwrites the server's copy, and the other
                         // choice loads the server's. Either way the service is signed out if the
                         // request fails.
                         auto request = self->GamesServiceRequest(keepLocal ? "guest/googleplay_overwrite" : "guest/load_game");
                         request->SetResponsePayloadKeysToVerify({"email", "google"})
                             .SetConnectionSuccessHandler([self, keepLocal, cloudHighScore](const JsonValue&) {
                                 IMainGameManager* game = self ? self->m_mainGameManager : nullptr;
                                 if (!game) return;
                                 // The restart is given the score of the side that was kept: the
                                 // session's own, read at reply time, or the cloud score carried
                                 // along from the earlier reply.
                                 game->RestartGame(static_cast<float>(keepLocal ? game->playerSession().HighScore()
                                                                                : cloudHighScore));
                             })
                             .SetConnectionErrorHandler([self](const JsonValue&) {
                                 if (self) self->OnGamesServiceSignInOrLoadGameFailed();
                             })
                             .Build();
                         SecuredConnectionManager::Request(request, false, true);
                     });
}

void SecuredAccountManager::GamesServiceSignOut() {
    auto request = GamesServiceRequest("guest/googleplay_logout");
    request->SetResponsePayloadKeysToVerify({"email", "google"})
        .SetConnectionSuccessHandler([self = WeakOf(this)](const JsonValue&) {
            // The client signs out after the server has accepted, and does so even if this manager
            // is gone by then. The restart needs the manager. No error handler is set, so a
            // failure leaves the sign-in unchanged here.
            platform::Services::games().SignOut();
            if (self && self->m_mainGameManager) self->m_mainGameManager->RestartGame(0.0f);
        })
        .Build();
    SecuredConnectionManager::Request(request, false, true);
}

bool SecuredAccountManager::ShowsPartnerSignIn() const {
    const std::string id = platform::Preferences::Instance().GetString(kPartnerIdKey);
    // Both a missing id and the stored marker for "no user" count as signed out.
    return id.empty() || id == kNoPartnerUser;
}

void SecuredAccountManager::PartnerSignIn() { VeltaAccount::Instance().Login(); }

// The callback receives the label when the reply comes in. It is not called at all when nobody is
// signed in with the partner or when the internet or the server is unreachable.
void SecuredAccountManager::PartnerLoginToServer(std::function<void(const std::string& label)> onLabel) {
    if (ShowsPartnerSignIn() || !SecuredConnectionManager::InternetReachable() || !SecuredConnectionManager::ServerReachable())
        return;
    const std::string id = platform::Preferences::Instance().GetString(kPartnerIdKey);
    // The full id goes into the request, while the label shows the masked form.
    const std::string label = "Velta+ : " + MaskedPartnerId(id);
    auto request = SecuredConnectionRequest::Create("guest/veltaplus_login");
    request->AddSignedPayload("orvel_id", id)
        .SetResponsePayloadKeysToVerify({"orvel_id", "premium2", "premium", "coin", "leaderboard", "multiplier"})
        .SetConnectionSuccessHandler([onLabel, label](const JsonValue&) {
            if (onLabel) onLabel(label);
        })
        .SetConnectionErrorHandler([onLabel, label](const JsonValue&) {
            // A failed log-in still shows the id, marked with " !" at the end, so the player can
            // tell the two results apart.
            if (onLabel) onLabel(label + " !");
        })
        .Build();
    SecuredConnectionManager::Request(request, false, true);
}

}  // namespace pimo
