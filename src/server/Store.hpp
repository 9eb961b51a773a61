#pragma once
// The game server's storage: one SQLite database (WAL, synchronous FULL), or an
// in-memory one for tests. It keeps the accounts (one JSON document each), the
// ledger of every balance change, the answered requests by their wire identity
// (so a request that arrives again gets the same reply and is not applied
// twice), the sessions, and the ad log. The schema carries its version in
// "PRAGMA user_version" and is upgraded in place, one step per version, each
// step in its own transaction.
//
// Not thread-safe: the game server calls it under its own lock.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct sqlite3;

namespace pimo::server {

class Store {
public:
    // The version this code writes.
    static constexpr int kSchemaVersion = 2;
    // The balances of an account document, by the ledger's currency names.
    static constexpr const char* kCurrencies[] = {"coin", "diamond", "gachacoin"};

    // Opens (or creates) `file`; an empty path opens an in-memory database.
    explicit Store(const std::filesystem::path& file = {});
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // False when the file could not be opened or upgraded; `Problem()` says why.
    bool IsOpen() const { return m_db != nullptr; }
    const std::string& Problem() const { return m_problem; }
    int SchemaVersion();

    // One transaction; Commit() false means it was rolled back.
    bool Begin();
    bool Commit();
    void Rollback();

    // --- accounts (inside a transaction) ---
    std::map<int, nlohmann::ordered_json> LoadAccounts();
    // Writes the account and a ledger row per balance that differs from `before`
    // (nullptr: a new account, every balance counted from 0).
    bool SaveAccount(const nlohmann::ordered_json& account, const nlohmann::ordered_json* before,
                     const std::string& path, const std::string& request, const std::string& at);

    // --- answered requests ---
    struct Answer {
        int status = 200;
        std::string contentType;
        std::string body;
    };
    std::optional<Answer> FindAnswer(const std::string& key);
    bool SaveAnswer(const std::string& key, const std::string& path, int guestId, const Answer& answer,
                    const std::string& at);

    // --- sessions: the newest one per device ---
    struct Session {
        std::string id;
        std::string key;
        std::string uid;
    };
    bool SaveSession(const Session& session);
    std::map<std::string, Session> LoadSessions();  // by session id

    // --- the ad log ---
    bool LogAd(int guestId, const std::string& provider, const std::string& status, const std::string& message,
               const std::string& reference, const std::string& at);
    int AdLogCount();

    // Balances that do not equal the sum of their ledger rows, and requests applied
    // more than once, as readable lines; empty when all is well.
    std::vector<std::string> Audit();

private:
    bool Exec(const char* sql);
    bool Upgrade();

    sqlite3* m_db = nullptr;
    std::string m_problem;
};

}  // namespace pimo::server
