#pragma once
// The wallet of coins, diamonds and gacha coins, the scene's single instance
// on the main object. It reads the session's balances once and then keeps
// them itself; every setter writes the value back to the session and saves.
// The server requests ("currency/add" and the like) come with the economy
// issue; until then run earnings stay as unsynced deltas and a sync sends
// nothing.
#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/json/JsonValue.hpp"

#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

class PlayerSession;

class CurrencyServerManager final : public platform::Component {
public:
    PIMO_COMPONENT(CurrencyServerManager)

    using BalanceEvent = platform::Event<CurrencyServerManager*>;
    // Raised after a balance changed (class-wide; they survive a reload).
    static inline BalanceEvent CoinChanged;
    static inline BalanceEvent DiamondChanged;
    static inline BalanceEvent GachaCoinChanged;

    // The scene's wallet; nullptr and the error "No CurrencyServerManager
    // exists in the scene" when there is none.
    static CurrencyServerManager* instance();
    static CurrencyServerManager* TryInstance() { return s_instance; }

    // Reads the balances from `session` (once; later calls do nothing).
    void LoadLocalBalances(PlayerSession& session);
    bool loaded() const { return m_session != nullptr; }

    int coin() const { return m_coin; }
    int deltaCoin() const { return m_deltaCoin; }
    int diamond() const { return m_diamond; }
    int gachaCoin() const { return m_gachaCoin; }
    int deltaGachaCoin() const { return m_deltaGachaCoin; }
    // A confirmed coin balance below the old one reports the difference as coins spent.
    void SetCoin(int value);
    void SetDeltaCoin(int value);
    void SetDiamond(int value);
    void SetGachaCoin(int value);
    void SetDeltaGachaCoin(int value);

    // What the player sees: confirmed coins and gacha coins plus their unsynced deltas.
    int Coin() const { return m_coin + m_deltaCoin; }
    int Diamond() const { return m_diamond; }
    int GachaCoin() const { return m_gachaCoin + m_deltaGachaCoin; }
    // Adds to the unsynced delta and saves; the next sync sends it.
    void AddDeltaCoin(int value) { SetDeltaCoin(m_deltaCoin + value); }
    void AddDeltaGachaCoin(int value) { SetDeltaGachaCoin(m_deltaGachaCoin + value); }

    using ServerAction = std::function<void(const platform::json::JsonValue&)>;
    // Asks the server to add coins ("currency/add"); on success the reply's
    // balance ("coin") is taken and `onSuccess` runs.
    void IncreaseCoin(int value, std::string_view category, std::string_view reference, ServerAction onSuccess,
                      bool runInBackground);
    // Asks the server to take coins ("currency/dec"); on success the reply's
    // balance ("coin") is taken and `onSuccess` runs; a failure changes nothing
    // and runs `onFailure`.
    void DecreaseCoin(int value, std::string_view category, std::string_view reference, ServerAction onSuccess,
                      bool runInBackground, ServerAction onFailure = {});
    // Asks the server to take diamonds ("premium/dec", currency 1); on success
    // the reply's balance ("premium") is taken and `onSuccess` runs. A failure
    // changes nothing and runs `onFailure`.
    void DecreaseDiamond(int value, std::string_view category, std::string_view reference, ServerAction onSuccess,
                         bool runInBackground, ServerAction onFailure = {});
    // Asks the server to add gacha coins ("premium/add", currency 2); on success
    // the reply's balance ("premium2") is taken and `onSuccess` runs. A failure
    // changes nothing and runs `onFailure`.
    void IncreaseGachaCoin(int value, std::string_view category, std::string_view reference, ServerAction onSuccess,
                           bool runInBackground, ServerAction onFailure = {});

    // Pushes the unsynced coin and gacha coin deltas to the server.
    void Sync();
    std::size_t syncsAsked() const { return m_syncsAsked; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Save();

    static inline CurrencyServerManager* s_instance = nullptr;

    PlayerSession* m_session = nullptr;  // borrowed from the game manager
    int m_coin = 0;
    int m_deltaCoin = 0;
    int m_diamond = 0;
    int m_gachaCoin = 0;
    int m_deltaGachaCoin = 0;
    std::size_t m_syncsAsked = 0;
};

}  // namespace pimo
