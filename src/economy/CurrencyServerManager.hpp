#pragma once
// The wallet of coins, diamonds and gacha coins, the scene's single instance
// on the main object. It reads the session's balances once and then keeps
// them itself; every setter writes the value back to the session and saves.
//
// Coins and gacha coins have a confirmed part (the server's figure or a local
// grant) and an unsynced delta (run earnings, local spending); the visible
// balance is their sum. Server changes go through the request operations
// ("currency/add", "currency/dec", "premium/add", "premium/dec"), each with a
// category and a reference; `Sync` uploads the deltas, one upload per currency
// at a time, and takes off a delta only what the server confirmed.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.hpp"
#include "platform/json/JsonValue.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

class PlayerSession;
class SecuredConnectionRequest;

class CurrencyServerManager final : public platform::Component {
public:
    PIMO_COMPONENT(CurrencyServerManager)

    using BalanceEvent = platform::Event<CurrencyServerManager*>;
    // Raised after a confirmed balance was set (class-wide; they survive a reload).
    // A delta change raises nothing: the currency bar shows it at its next redraw.
    static inline BalanceEvent CoinChanged;
    static inline BalanceEvent DiamondChanged;
    static inline BalanceEvent GachaCoinChanged;

    // Server names of the currencies in "premium/*" requests.
    static constexpr int kDiamondCurrency = 1;
    static constexpr int kGachaCoinCurrency = 2;

    // The scene's wallet; nullptr and the error "No CurrencyServerManager
    // exists in the scene" when there is none.
    static CurrencyServerManager* instance();
    static CurrencyServerManager* TryInstance() { return s_instance; }

    // Binds the wallet to `session` and reads its balances (once; later calls do nothing).
    void LoadLocalBalances(PlayerSession& session);
    // Reads the five values from the bound session again.
    void LoadLocalCurrencies();
    bool loaded() const { return m_session != nullptr; }

    int coin() const { return m_coin; }
    int deltaCoin() const { return m_deltaCoin; }
    int diamond() const { return m_diamond; }
    int gachaCoin() const { return m_gachaCoin; }
    int deltaGachaCoin() const { return m_deltaGachaCoin; }
    // Confirmed coins; a value below the old one reports the difference as coins spent.
    void SetCoin(int value);
    // Confirmed balances taken from the account sync: stored, saved and announced, but a
    // lower server figure is no spending of the player's.
    void SetSyncedCoin(int value);
    void SetSyncedDiamond(int value) { SetDiamond(value); }
    void SetSyncedGachaCoin(int value) { SetGachaCoin(value); }
    void SetDeltaCoin(int value);
    void SetDiamond(int value);
    void SetGachaCoin(int value);
    void SetDeltaGachaCoin(int value);

    // What the player sees: confirmed coins and gacha coins plus their unsynced deltas.
    int Coin() const { return m_coin + m_deltaCoin; }
    int Diamond() const { return m_diamond; }
    int GachaCoin() const { return m_gachaCoin + m_deltaGachaCoin; }
    // Applies locally a change the server has already made: the visible balance moves by
    // exactly `amount`, a pending delta stays apart.
    void GrantCoin(int amount) { SetCoin(m_coin + amount); }
    void GrantGachaCoin(int amount) { SetGachaCoin(m_gachaCoin + amount); }
    // Adds to the unsynced delta and saves; the next sync sends it.
    void AddDeltaCoin(int value) { SetDeltaCoin(m_deltaCoin + value); }
    void AddDeltaGachaCoin(int value) { SetDeltaGachaCoin(m_deltaGachaCoin + value); }

    // The reply payload on success; what the connection manager hands over on failure.
    using ServerAction = std::function<void(const platform::json::JsonValue&)>;

    // value > 0: "currency/add"; value <= 0: "currency/dec" with the amount unsigned.
    // On success `onSuccess` runs with the reply, then the reply's "coin" becomes the
    // confirmed coins. A failure changes nothing (the no-connection popup may show).
    void IncreaseCoin(int value, std::string_view category, std::string_view reference, ServerAction onSuccess,
                      bool runInBackground);
    // As IncreaseCoin, with the caller's failure callback and popup flag.
    void IncreaseCoinWithFailedHandler(int value, std::string_view category, std::string_view reference,
                                       ServerAction onSuccess, bool runInBackground, ServerAction onFailed,
                                       bool showNoConnectionPopup);
    // Takes `value` coins; `runFailedHandler` chooses whether `onFailed` and the popup flag apply.
    void DecreaseCoin(int value, std::string_view category, std::string_view reference, ServerAction onSuccess,
                      bool runInBackground, bool runFailedHandler = false, ServerAction onFailed = {},
                      bool showNoConnectionPopup = true);
    // "premium/add" / "premium/dec" with currency 1; on success the reply's "premium"
    // becomes the diamonds, then `onSuccess` runs; `onFailed`, when given, runs on a failure.
    void IncreaseDiamond(int value, std::string_view category, std::string_view reference, ServerAction onSuccess,
                         bool runInBackground, ServerAction onFailed = {});
    void DecreaseDiamond(int value, std::string_view category, std::string_view reference, ServerAction onSuccess,
                         bool runInBackground, ServerAction onFailed = {}) {
        IncreaseDiamond(-value, category, reference, std::move(onSuccess), runInBackground, std::move(onFailed));
    }
    // "premium/add" / "premium/dec" with currency 2; on success the reply's "premium2"
    // becomes the confirmed gacha coins, then `onSuccess` runs. A failure runs `onFailed` when given.
    void IncreaseGachaCoin(int value, std::string_view category, std::string_view reference, ServerAction onSuccess,
                           bool runInBackground, ServerAction onFailed = {});
    void DecreaseGachaCoin(int value, std::string_view category, std::string_view reference, ServerAction onSuccess,
                           bool runInBackground, ServerAction onFailed = {}) {
        IncreaseGachaCoin(-value, category, reference, std::move(onSuccess), runInBackground, std::move(onFailed));
    }

    // Uploads the unsynced coin delta, then the gacha coin delta (two requests).
    void Sync();
    // Each uploads its delta unless it is 0 or an upload of it still waits for its reply.
    // On success only the amount sent comes off the delta; a failure keeps it.
    void TrySyncCoin();
    void TrySyncGachaCoin();
    std::size_t syncsAsked() const { return m_syncsAsked; }
    bool coinUploadInFlight() const { return !m_coinUpload.expired(); }
    bool gachaCoinUploadInFlight() const { return !m_gachaCoinUpload.expired(); }

    // References of payments for a moment (the super car ride, the revive): when their
    // reply is lost, the next sync shows the balance but does not start the moment late.
    static constexpr std::string_view kRideReference = "supercar";
    static constexpr std::string_view kReviveReference = "Revive";
    static bool IsMomentaryReference(std::string_view reference);

    // Wallet requests whose outcome is unknown (the reply was lost or spoilt after the
    // server may have applied them), waiting for the account sync that follows.
    std::size_t unsettledCount() const { return m_unsettled.size(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A wallet request whose outcome is unknown: once the account sync has set the
    // server's balances, a balance that moved by exactly `change` from `before` tells the
    // server applied it, and its success runs as if the reply had come (a purchase
    // gets its second step; an upload takes its amount off the delta). Otherwise it
    // is dropped, and nothing was taken.
    struct Unsettled {
        int (CurrencyServerManager::*balance)() const;
        int before;
        int change;
        std::string balanceKey;
        std::function<void(const platform::json::JsonValue&)> confirm;
    };
    int ConfirmedCoin() const { return m_coin; }
    int ConfirmedDiamond() const { return m_diamond; }
    int ConfirmedGachaCoin() const { return m_gachaCoin; }
    // Runs on the account's sync status; settles the unsettled requests once Synced.
    void SettleAfterSync();

    // Sends one wallet request; the reply's `balanceKey` goes to `setBalance` before
    // (`balanceFirst`) or after `onSuccess`.
    std::shared_ptr<SecuredConnectionRequest> Send(std::string path, std::string_view category, int currency,
                                                   int value, std::string_view reference,
                                                   std::vector<std::string> keysToVerify, std::string balanceKey,
                                                   void (CurrencyServerManager::*setBalance)(int), bool balanceFirst,
                                                   ServerAction onSuccess, bool runInBackground, ServerAction onFailed,
                                                   bool showNoConnectionPopup);
    void SetCoinReported(int value, bool reportSpending);
    void Save();

    static inline CurrencyServerManager* s_instance = nullptr;

    PlayerSession* m_session = nullptr;  // borrowed from the game manager
    int m_coin = 0;
    int m_deltaCoin = 0;
    int m_diamond = 0;
    int m_gachaCoin = 0;
    int m_deltaGachaCoin = 0;
    std::size_t m_syncsAsked = 0;
    // The delta uploads waiting for their replies (the connection manager holds them).
    std::weak_ptr<SecuredConnectionRequest> m_coinUpload;
    std::weak_ptr<SecuredConnectionRequest> m_gachaCoinUpload;
    std::vector<Unsettled> m_unsettled;
    platform::Subscription m_onSyncStatus;
};

}  // namespace pimo
