#include "economy/CurrencyServerManager.hpp"

#include "core/IMainGameManager.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "platform/log/Log.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Weak.hpp"

namespace pimo {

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
    m_coin = session.Coin();
    m_deltaCoin = session.DeltaCoin();
    m_diamond = session.Diamond();
    m_gachaCoin = session.GachaCoin();
    m_deltaGachaCoin = session.DeltaGachaCoin();
}

void CurrencyServerManager::Save() {
    if (m_session) PlayerSessionStorage::SaveSession(*m_session);
}

void CurrencyServerManager::SetCoin(int value) {
    const int old = m_coin;
    m_coin = value;
    if (m_session) m_session->SetCoin(value);
    Save();
    if (value < old)
        PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::CoinSpent, static_cast<float>(old - value),
                                                     AchievementProgressionType::Accumulative);
    CoinChanged.Raise(this);
}

void CurrencyServerManager::SetDeltaCoin(int value) {
    m_deltaCoin = value;
    if (m_session) m_session->SetDeltaCoin(value);
    Save();
    CoinChanged.Raise(this);
}

void CurrencyServerManager::SetDiamond(int value) {
    m_diamond = value;
    if (m_session) m_session->SetDiamond(value);
    Save();
    DiamondChanged.Raise(this);
}

void CurrencyServerManager::SetGachaCoin(int value) {
    m_gachaCoin = value;
    if (m_session) m_session->SetGachaCoin(value);
    Save();
    GachaCoinChanged.Raise(this);
}

void CurrencyServerManager::SetDeltaGachaCoin(int value) {
    m_deltaGachaCoin = value;
    if (m_session) m_session->SetDeltaGachaCoin(value);
    Save();
    GachaCoinChanged.Raise(this);
}

void CurrencyServerManager::Sync() {
    ++m_syncsAsked;
    if (m_deltaCoin != 0 || m_deltaGachaCoin != 0)
        PimoDebugger::Print("Wallet: unsynced deltas stay until the server requests exist");
}

namespace {

// A signed wallet request whose reply carries the new balance under `balanceKey`.
void SendWalletRequest(std::string path, std::string_view category, int currency, int value, std::string_view reference,
                       std::string balanceKey, std::function<void(int)> setBalance,
                       CurrencyServerManager::ServerAction onSuccess, bool runInBackground,
                       CurrencyServerManager::ServerAction onFailure = {}) {
    using Value = platform::json::JsonValue;
    auto request = SecuredConnectionRequest::Create(std::move(path));
    request->AddSignedPayload("category", Value(std::string(category)));
    if (currency >= 0) request->AddSignedPayload("currency", Value(currency));
    request->AddSignedPayload("value", Value(value));
    request->AddSignedPayload("reference", Value(std::string(reference)));
    request->SetConnectionSuccessHandler([balanceKey, setBalance, onSuccess](const Value& reply) {
        if (reply.is_object() && reply.contains(balanceKey) && reply[balanceKey].is_number_integer())
            setBalance(reply[balanceKey].get<int>());
        if (onSuccess) onSuccess(reply);
    });
    if (onFailure) request->SetConnectionErrorHandler(std::move(onFailure));
    request->Build();
    SecuredConnectionManager::Request(request, runInBackground, !runInBackground);
}

}  // namespace

void CurrencyServerManager::IncreaseCoin(int value, std::string_view category, std::string_view reference,
                                         ServerAction onSuccess, bool runInBackground) {
    platform::Weak<CurrencyServerManager> self(this);
    SendWalletRequest("currency/add", category, -1, value, reference, "coin",
                      [self](int balance) {
                          if (CurrencyServerManager* wallet = self.get()) wallet->SetCoin(balance);
                      },
                      std::move(onSuccess), runInBackground);
}

void CurrencyServerManager::DecreaseCoin(int value, std::string_view category, std::string_view reference,
                                         ServerAction onSuccess, bool runInBackground, ServerAction onFailure) {
    platform::Weak<CurrencyServerManager> self(this);
    SendWalletRequest("currency/dec", category, -1, value, reference, "coin",
                      [self](int balance) {
                          if (CurrencyServerManager* wallet = self.get()) wallet->SetCoin(balance);
                      },
                      std::move(onSuccess), runInBackground, std::move(onFailure));
}

void CurrencyServerManager::DecreaseDiamond(int value, std::string_view category, std::string_view reference,
                                            ServerAction onSuccess, bool runInBackground, ServerAction onFailure) {
    platform::Weak<CurrencyServerManager> self(this);
    SendWalletRequest("premium/dec", category, 1, value, reference, "premium",
                      [self](int balance) {
                          if (CurrencyServerManager* wallet = self.get()) wallet->SetDiamond(balance);
                      },
                      std::move(onSuccess), runInBackground, std::move(onFailure));
}

void CurrencyServerManager::IncreaseGachaCoin(int value, std::string_view category, std::string_view reference,
                                              ServerAction onSuccess, bool runInBackground, ServerAction onFailure) {
    platform::Weak<CurrencyServerManager> self(this);
    SendWalletRequest("premium/add", category, 2, value, reference, "premium2",
                      [self](int balance) {
                          if (CurrencyServerManager* wallet = self.get()) wallet->SetGachaCoin(balance);
                      },
                      std::move(onSuccess), runInBackground, std::move(onFailure));
}

}  // namespace pimo
