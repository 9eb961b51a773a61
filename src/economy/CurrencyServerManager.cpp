/*
 * Holds the player's balances in memory, copies them into the bound session and its storage, and
 * moves them through signed server requests. The increase and decrease calls turn a signed amount
 * into a path and an unsigned value and meet in `Send`, which ties the reply to a balance setter
 * and the caller's callback. A failure with an unknown outcome leaves a record in `m_unsettled`,
 * which `SettleAfterSync` completes or drops after the next account sync. `Sync` uploads the local
 * deltas the same way, but waits while such records exist. Until a session is bound, setters
 * change memory alone.
 */
#include "economy/CurrencyServerManager.hpp"

#include <cstdlib>
#include <utility>

#include "account/SecuredAccountManager.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Weak.hpp"

namespace pimo {

using platform::json::JsonValue;

CurrencyServerManager* CurrencyServerManager::instance() {
    if (!s_instance) platform::Log::Error("No CurrencyServerManager exists in the scene");
    return s_instance;
}

void CurrencyServerManager::Awake() {
    s_instance = this;
    m_onSyncStatus = SecuredAccountManager::AccountSyncStatusChanged.Subscribe([this](SecuredAccountManager*) {
        // Other statuses are passed over: before `Synced` the balances may still be the old ones,
        // and comparing against them would drop requests that the server did apply.
        if (SecuredAccountManager::syncStatus() == AccountSyncStatus::Synced) SettleAfterSync();
    });
}

void CurrencyServerManager::Start() {
    // A session bound earlier through `LoadLocalBalances` wins. If the object carries no game
    // manager either, the wallet stays unbound with its balances at 0.
    if (m_session) return;
    if (auto* manager = gameObject().GetComponent<IMainGameManager>()) LoadLocalBalances(manager->playerSession());
}

void CurrencyServerManager::OnDestroy() {
    // Another wallet may have registered itself in `Awake` before this one is destroyed, so the
    // pointer is cleared only while it still names this object.
    if (s_instance == this) s_instance = nullptr;
}

void CurrencyServerManager::LoadLocalBalances(PlayerSession& session) {
    if (m_session) return;
    m_session = &session;
    LoadLocalCurrencies();
}

void CurrencyServerManager::LoadLocalCurrencies() {
    if (!m_session) return;
    // The fields are filled directly, not through the setters, so loading raises no events, saves
    // nothing and reports no spending.
    m_coin = m_session->Coin();
    m_deltaCoin = m_session->DeltaCoin();
    m_diamond = m_session->Diamond();
    m_gachaCoin = m_session->GachaCoin();
    m_deltaGachaCoin = m_session->DeltaGachaCoin();
}

void CurrencyServerManager::Save() {
    if (m_session) PlayerSessionStorage::SaveSession(*m_session);
}

namespace {
void ReportEarned(std::string_view currency, int balance) {
    if (balance <= 0) return;
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
        analytics->LogEventEarnVirtualCurrency(currency, balance);
}
}  // namespace

// --- setters ---

void CurrencyServerManager::SetCoin(int value) { SetCoinReported(value, true); }

void CurrencyServerManager::SetSyncedCoin(int value) { SetCoinReported(value, false); }

void CurrencyServerManager::SetCoinReported(int value, bool reportSpending) {
    // The drop has to be measured before `m_coin` is overwritten: going from 500 to 380 raises
    // `CoinSpent` with 120. An equal or higher value raises nothing.
    if (reportSpending && m_coin - value >= 1)
        PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::CoinSpent,
                                                     static_cast<float>(m_coin - value),
                                                     AchievementProgressionType::Accumulative);
    m_coin = value;
    if (m_session) m_session->SetCoin(value);
    // Saving writes out the session, so it follows the session's setter. The event comes after
    // both, so a listener that asks the wallet reads the new figure.
    Save();
    CoinChanged.Raise(this);
    ReportEarned("coin", value);
}

void CurrencyServerManager::SetDeltaCoin(int value) {
    m_deltaCoin = value;
    if (m_session) m_session->SetDeltaCoin(value);
    Save();
}

void CurrencyServerManager::SetDiamond(int value) {
    m_diamond = value;
    if (m_session) m_session->SetDiamond(value);
    Save();
    DiamondChanged.Raise(this);
    ReportEarned("diamond", value);
}

void CurrencyServerManager::SetGachaCoin(int value) {
    m_gachaCoin = value;
    if (m_session) m_session->SetGachaCoin(value);
    Save();
    GachaCoinChanged.Raise(this);
    ReportEarned("gacha_coin", value);
}

void CurrencyServerManager::SetDeltaGachaCoin(int value) {
    m_deltaGachaCoin = value;
    if (m_session) m_session->SetDeltaGachaCoin(value);
    Save();
}

// --- server requests ---

std::shared_ptr<SecuredConnectionRequest> CurrencyServerManager::Send(
    std::string path, std::string_view category, int currency, int value, std::string_view reference,
    std::vector<std::string> keysToVerify, std::string balanceKey, void (CurrencyServerManager::*setBalance)(int),
    bool balanceFirst, ServerAction onSuccess, bool runInBackground, ServerAction onFailed,
    bool showNoConnectionPopup) {
    auto request = SecuredConnectionRequest::Create(std::move(path));
    request->AddSignedPayload("category", JsonValue(std::string(category)));
    // Exactly one of "currency" and "seasonal" goes out: premium requests pass 1 or 2 and send
    // "currency", coin requests pass 0 and send "seasonal" below.
    if (currency > 0) request->AddSignedPayload("currency", JsonValue(currency));
    request->AddSignedPayload("value", JsonValue(value));
    request->AddSignedPayload("reference", JsonValue(std::string(reference)));
    if (currency <= 0) request->AddSignedPayload("seasonal", JsonValue(1));
    request->SetResponsePayloadKeysToVerify(std::move(keysToVerify));

    // The reply can arrive after the wallet was destroyed. The weak handle then skips the balance,
    // while the caller's `onSuccess` still runs.
    platform::Weak<CurrencyServerManager> self(this);
    auto confirm = [self, balanceKey, setBalance, balanceFirst, onSuccess = std::move(onSuccess)](const JsonValue& reply) {
        auto takeBalance = [&] {
            CurrencyServerManager* wallet = self.get();
            if (!wallet) return;
            if (reply.is_object() && reply.contains(balanceKey) && reply[balanceKey].is_number_integer())
                (wallet->*setBalance)(reply[balanceKey].get<int>());
            else
                platform::Log::Warning("Wallet: the reply carries no \"" + balanceKey + "\"; the balance stays");
        };
        // With `balanceFirst` the callback can already read the new balance from the wallet. The
        // delta uploads need the reverse: their callback shrinks the delta before the setter
        // raises its event.
        if (balanceFirst) takeBalance();
        if (onSuccess) onSuccess(reply);
        if (!balanceFirst) takeBalance();
    };
    // The same callable is stored again in the unsettled record below, so a request whose reply
    // was lost can be completed later by the same steps.
    request->SetConnectionSuccessHandler(confirm);

    // What the request would move, to tell after the next account sync whether it was applied.
    int (CurrencyServerManager::*balance)() const = balanceKey == "coin"      ? &CurrencyServerManager::ConfirmedCoin
                                                    : balanceKey == "premium" ? &CurrencyServerManager::ConfirmedDiamond
                                                                              : &CurrencyServerManager::ConfirmedGachaCoin;
    // `value` arrives unsigned, so the path gives the direction back: "premium/dec" with 50 means
    // a change of -50.
    const bool adds = request->path().ends_with("/add");
    // The confirmed balance is noted before the request leaves, without the delta, which the
    // server does not know yet. With 200 diamonds and a payment of 50, the record holds 200 and
    // -50, so 150 after the sync means it was applied.
    Unsettled unsettled{balance, (this->*balance)(), adds ? value : -value, balanceKey, confirm};
    // A payment for a moment (a ride, a revive) is not acted on later, when the moment has passed.
    if (IsMomentaryReference(reference)) unsettled.confirm = {};
    // A strong pointer captured here would let the request own itself through its handler and stay
    // alive, and a delta upload would then keep looking in flight.
    std::weak_ptr<SecuredConnectionRequest> sent = request;
    request->SetConnectionErrorHandler(
        [self, sent, unsettled = std::move(unsettled), onFailed = std::move(onFailed)](const JsonValue& result) {
            std::shared_ptr<SecuredConnectionRequest> failed = sent.lock();
            // The record goes in before `onFailed` runs, so a sync started from that callback
            // already sees it and waits. A failure with a known outcome leaves no record.
            if (CurrencyServerManager* wallet = self.get(); wallet && failed && failed->OutcomeUnknown())
                wallet->m_unsettled.push_back(unsettled);
            if (onFailed) onFailed(result);
        });
    request->Build();
    SecuredConnectionManager::Request(request, runInBackground, showNoConnectionPopup);
    return request;
}

void CurrencyServerManager::IncreaseCoin(int value, std::string_view category, std::string_view reference,
                                         ServerAction onSuccess, bool runInBackground) {
    IncreaseCoinWithFailedHandler(value, category, reference, std::move(onSuccess), runInBackground, {}, true);
}

void CurrencyServerManager::IncreaseCoinWithFailedHandler(int value, std::string_view category,
                                                          std::string_view reference, ServerAction onSuccess,
                                                          bool runInBackground, ServerAction onFailed,
                                                          bool showNoConnectionPopup) {
    Send(value > 0 ? "currency/add" : "currency/dec", category, 0, std::abs(value), reference, {"coin", "seasonal"},
         "coin", &CurrencyServerManager::SetCoin, false, std::move(onSuccess), runInBackground, std::move(onFailed),
         showNoConnectionPopup);
}

void CurrencyServerManager::DecreaseCoin(int value, std::string_view category, std::string_view reference,
                                         ServerAction onSuccess, bool runInBackground, bool runFailedHandler,
                                         ServerAction onFailed, bool showNoConnectionPopup) {
    // Taking 30 becomes -30 here and "currency/dec" with 30 in `Send`. Without `runFailedHandler`,
    // a given `onFailed` is dropped and the popup flag is true whatever the caller passed.
    if (runFailedHandler)
        IncreaseCoinWithFailedHandler(-value, category, reference, std::move(onSuccess), runInBackground,
                                      std::move(onFailed), showNoConnectionPopup);
    else
        IncreaseCoin(-value, category, reference, std::move(onSuccess), runInBackground);
}

void CurrencyServerManager::IncreaseDiamond(int value, std::string_view category, std::string_view reference,
                                            ServerAction onSuccess, bool runInBackground, ServerAction onFailed) {
    // Both premium currencies share the paths and the verified keys. The currency number, the
    // balance key and the setter tell them apart, so these three have to change together.
    Send(value > 0 ? "premium/add" : "premium/dec", category, kDiamondCurrency, std::abs(value), reference,
         {"category", "premium", "premium2"}, "premium", &CurrencyServerManager::SetDiamond, true,
         std::move(onSuccess), runInBackground, std::move(onFailed), true);
}

void CurrencyServerManager::IncreaseGachaCoin(int value, std::string_view category, std::string_view reference,
                                              ServerAction onSuccess, bool runInBackground, ServerAction onFailed) {
    Send(value > 0 ? "premium/add" : "premium/dec", category, kGachaCoinCurrency, std::abs(value), reference,
         {"category", "premium", "premium2"}, "premium2", &CurrencyServerManager::SetGachaCoin, true,
         std::move(onSuccess), runInBackground, std::move(onFailed), true);
}

bool CurrencyServerManager::IsMomentaryReference(std::string_view reference) {
    // The match is exact and case-sensitive: "Revive" counts, "revive" does not.
    return reference == kRideReference || reference == kReviveReference;
}

void CurrencyServerManager::SettleAfterSync() {
    // Callbacks run by the loop may send requests or start a sync. Taking the list out first lets
    // them append to `m_unsettled` without disturbing the iteration, and lets delta uploads pass
    // their empty-list check. The standard promises no particular content for a moved-from vector,
    // hence the `clear`.
    std::vector<Unsettled> pending = std::move(m_unsettled);
    m_unsettled.clear();
    for (Unsettled& request : pending) {
        const int now = (this->*request.balance)();
        // With 100 before and a change of -30, a synced 70 completes the request and 100 drops it.
        // A dropped delta upload leaves its delta whole, so a later sync sends it again.
        if (now != request.before + request.change) {
            PimoDebugger::Print("Wallet: a request with a lost reply was not applied by the server");
            continue;
        }
        PimoDebugger::Print("Wallet: a request with a lost reply was applied by the server; it completes");
        if (!request.confirm) continue;  // the balance is the server's already
        // The reply built here has to satisfy `confirm`, which looks for an integer under
        // `balanceKey`. All three balances are filled in so that a callback can read any of them;
        // the one under `balanceKey` repeats `now`.
        JsonValue reply = JsonValue::object();
        reply["code"] = 1;
        reply["message"] = "Synced";
        reply[request.balanceKey] = now;
        reply["coin"] = m_coin;
        reply["premium"] = m_diamond;
        reply["premium2"] = m_gachaCoin;
        request.confirm(reply);
    }
}

// --- delta upload ---

void CurrencyServerManager::Sync() {
    // Counts the calls, including those where neither upload below sends anything.
    ++m_syncsAsked;
    TrySyncCoin();
    TrySyncGachaCoin();
}

void CurrencyServerManager::TrySyncCoin() {
    if (m_deltaCoin == 0) return;
    // The list is shared by all wallet requests, so a lost diamond payment holds this upload back
    // too. Resending a delta of 20 whose first upload did reach the server would credit it twice.
    if (!m_unsettled.empty()) {
        // Whether a lost upload was applied is known only after the next account sync.
        PimoDebugger::Print("Wallet: the delta upload waits for the account sync");
        return;
    }
    if (coinUploadInFlight()) {
        PimoDebugger::Print("Wallet: the coin delta upload still waits for its reply");
        return;
    }
    const int sent = m_deltaCoin;
    platform::Weak<CurrencyServerManager> self(this);
    // Coins added or spent while the request is out stay in the delta for the next sync.
    auto onSent = [self, sent](const JsonValue&) {
        if (CurrencyServerManager* wallet = self.get()) {
            // The weak pointer expires only once the request is freed. Resetting it lets the next
            // upload start even if something still holds the request.
            wallet->m_coinUpload.reset();
            // Subtracting instead of zeroing keeps what came in meanwhile: with 20 sent and a
            // delta of 25 by now, 5 remain. Spending works alike: -15 minus -15 gives 0.
            wallet->SetDeltaCoin(wallet->m_deltaCoin - sent);
        }
    };
    auto onFailed = [self](const JsonValue&) {
        // The delta stays whole for a later sync. If the outcome is unknown, `Send` has already
        // recorded the request, and that sync waits until it is settled.
        if (CurrencyServerManager* wallet = self.get()) wallet->m_coinUpload.reset();
    };
    m_coinUpload = Send(sent > 0 ? "currency/add" : "currency/dec", "reward", 0, std::abs(sent), "delta coin",
                        {"coin", "seasonal"}, "coin", &CurrencyServerManager::SetCoin, false, onSent, true, onFailed,
                        true);
}

void CurrencyServerManager::TrySyncGachaCoin() {
    // A delta of 0 also covers earnings and spending that cancel out, such as +5 and -5; no
    // request goes out for them.
    if (m_deltaGachaCoin == 0) return;
    if (!m_unsettled.empty()) {
        // Whether a lost upload was applied is known only after the next account sync.
        PimoDebugger::Print("Wallet: the delta upload waits for the account sync");
        return;
    }
    if (gachaCoinUploadInFlight()) {
        PimoDebugger::Print("Wallet: the gacha coin delta upload still waits for its reply");
        return;
    }
    const int sent = m_deltaGachaCoin;
    platform::Weak<CurrencyServerManager> self(this);
    // The delta comes off before the balance is taken, so the bar never counts it twice.
    auto onSent = [self, sent](const JsonValue&) {
        if (CurrencyServerManager* wallet = self.get()) {
            wallet->m_gachaCoinUpload.reset();
            wallet->SetDeltaGachaCoin(wallet->m_deltaGachaCoin - sent);
        }
    };
    auto onFailed = [self](const JsonValue&) {
        if (CurrencyServerManager* wallet = self.get()) wallet->m_gachaCoinUpload.reset();
    };
    // `balanceFirst` is false here, unlike in `IncreaseGachaCoin`. With 10 confirmed and a delta
    // of 4, the delta falls to 0 and then the reply's 14 is set, so listeners see 14; the other
    // order would announce 18.
    m_gachaCoinUpload =
        Send(sent > 0 ? "premium/add" : "premium/dec", "reward", kGachaCoinCurrency, std::abs(sent),
             "delta gacha coin", {"category", "premium", "premium2"}, "premium2", &CurrencyServerManager::SetGachaCoin,
             false, onSent, true, onFailed, true);
}

}  // namespace pimo
