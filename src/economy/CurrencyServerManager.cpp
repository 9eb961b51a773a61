#include "economy/CurrencyServerManager.hpp"

#include <cstdlib>
#include <utility>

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

void CurrencyServerManager::Awake() { s_instance = this; }

void CurrencyServerManager::Start() {
    if (m_session) return;
    if (auto* manager = gameObject().GetComponent<IMainGameManager>()) LoadLocalBalances(manager->playerSession());
}

void CurrencyServerManager::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

void CurrencyServerManager::LoadLocalBalances(PlayerSession& session) {
    if (m_session) return;
    m_session = &session;
    LoadLocalCurrencies();
}

void CurrencyServerManager::LoadLocalCurrencies() {
    if (!m_session) return;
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
    if (reportSpending && m_coin - value >= 1)
        PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::CoinSpent,
                                                     static_cast<float>(m_coin - value),
                                                     AchievementProgressionType::Accumulative);
    m_coin = value;
    if (m_session) m_session->SetCoin(value);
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
    if (currency > 0) request->AddSignedPayload("currency", JsonValue(currency));
    request->AddSignedPayload("value", JsonValue(value));
    request->AddSignedPayload("reference", JsonValue(std::string(reference)));
    if (currency <= 0) request->AddSignedPayload("seasonal", JsonValue(1));
    request->SetResponsePayloadKeysToVerify(std::move(keysToVerify));

    platform::Weak<CurrencyServerManager> self(this);
    request->SetConnectionSuccessHandler([self, balanceKey = std::move(balanceKey), setBalance, balanceFirst,
                                          onSuccess = std::move(onSuccess)](const JsonValue& reply) {
        auto takeBalance = [&] {
            CurrencyServerManager* wallet = self.get();
            if (!wallet) return;
            if (reply.is_object() && reply.contains(balanceKey) && reply[balanceKey].is_number_integer())
                (wallet->*setBalance)(reply[balanceKey].get<int>());
            else
                platform::Log::Warning("Wallet: the reply carries no \"" + balanceKey + "\"; the balance stays");
        };
        if (balanceFirst) takeBalance();
        if (onSuccess) onSuccess(reply);
        if (!balanceFirst) takeBalance();
    });
    if (onFailed) request->SetConnectionErrorHandler(std::move(onFailed));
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
    if (runFailedHandler)
        IncreaseCoinWithFailedHandler(-value, category, reference, std::move(onSuccess), runInBackground,
                                      std::move(onFailed), showNoConnectionPopup);
    else
        IncreaseCoin(-value, category, reference, std::move(onSuccess), runInBackground);
}

void CurrencyServerManager::IncreaseDiamond(int value, std::string_view category, std::string_view reference,
                                            ServerAction onSuccess, bool runInBackground, ServerAction onFailed) {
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

// --- delta upload ---

void CurrencyServerManager::Sync() {
    ++m_syncsAsked;
    TrySyncCoin();
    TrySyncGachaCoin();
}

void CurrencyServerManager::TrySyncCoin() {
    if (m_deltaCoin == 0) return;
    if (coinUploadInFlight()) {
        PimoDebugger::Print("Wallet: the coin delta upload still waits for its reply");
        return;
    }
    const int sent = m_deltaCoin;
    platform::Weak<CurrencyServerManager> self(this);
    // Coins added or spent while the request is out stay in the delta for the next sync.
    auto onSent = [self, sent](const JsonValue&) {
        if (CurrencyServerManager* wallet = self.get()) {
            wallet->m_coinUpload.reset();
            wallet->SetDeltaCoin(wallet->m_deltaCoin - sent);
        }
    };
    auto onFailed = [self](const JsonValue&) {
        if (CurrencyServerManager* wallet = self.get()) wallet->m_coinUpload.reset();
    };
    m_coinUpload = Send(sent > 0 ? "currency/add" : "currency/dec", "reward", 0, std::abs(sent), "delta coin",
                        {"coin", "seasonal"}, "coin", &CurrencyServerManager::SetCoin, false, onSent, true, onFailed,
                        true);
}

void CurrencyServerManager::TrySyncGachaCoin() {
    if (m_deltaGachaCoin == 0) return;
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
    m_gachaCoinUpload =
        Send(sent > 0 ? "premium/add" : "premium/dec", "reward", kGachaCoinCurrency, std::abs(sent),
             "delta gacha coin", {"category", "premium", "premium2"}, "premium2", &CurrencyServerManager::SetGachaCoin,
             false, onSent, true, onFailed, true);
}

}  // namespace pimo
