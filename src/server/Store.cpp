/*
 * Keeps accounts, ledger, answers, sessions and ad log in SQLite through short-lived prepared
 * statements. The constructor opens the file and brings its schema up to date; if either fails,
 * the handle is closed and left null, which is what IsOpen() tests. Callers bracket related writes
 * with Begin() and Commit(). A failed write leaves its reason in m_problem and returns false
 * without rolling back, so the caller has to call Rollback(). Audit() later compares the stored
 * accounts with the ledger that SaveAccount() wrote beside them.
 */
#include "server/Store.hpp"

#include <sqlite3.h>

#include <utility>

#include "platform/json/JsonValue.hpp"

namespace pimo::server {

using nlohmann::ordered_json;

namespace {

// One prepared statement, finalized when it goes.
class Statement {
public:
    // When the SQL does not prepare, m_statement stays null; Step() then reports SQLITE_ERROR, and
    // finalizing null does nothing.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr); }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return m_statement != nullptr; }
    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the binding does not depend on
        // how long the caller's string lives. Indexes count from 1, while result columns count
        // from 0.
        sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        sqlite3_bind_int64(m_statement, index, value);
        return *this;
    }
    // SQLITE_ROW or SQLITE_DONE when it worked.
    int Step() { return m_statement ? sqlite3_step(m_statement) : SQLITE_ERROR; }
    // True only for a statement that finishes without a row, so it suits the writes; a SELECT that
    // finds something would count as failed.
    bool Run() { return Step() == SQLITE_DONE; }
    std::int64_t Int(int column) const { return sqlite3_column_int64(m_statement, column); }
    std::string Text(int column) const {
        // The text is fetched before its length because sqlite3_column_text may convert the value,
        // and the byte count must describe the converted form. NULL becomes an empty string.
        const unsigned char* text = sqlite3_column_text(m_statement, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                    : std::string();
    }

private:
    sqlite3_stmt* m_statement = nullptr;
};

// Each step takes the schema from the version before it to its own number.
const char* const kUpgrades[] = {
    // 1: accounts, their ledger, answered requests and sessions.
    "CREATE TABLE accounts(guest_id INTEGER PRIMARY KEY, uid TEXT NOT NULL DEFAULT '', doc TEXT NOT NULL);"
    "CREATE TABLE ledger(id INTEGER PRIMARY KEY AUTOINCREMENT, guest_id INTEGER NOT NULL, currency TEXT NOT NULL,"
    " delta INTEGER NOT NULL, balance INTEGER NOT NULL, path TEXT NOT NULL, request TEXT NOT NULL, at TEXT NOT NULL);"
    "CREATE TABLE requests(key TEXT PRIMARY KEY, path TEXT NOT NULL, guest_id INTEGER NOT NULL,"
    " status INTEGER NOT NULL, content_type TEXT NOT NULL, body TEXT NOT NULL, at TEXT NOT NULL);"
    "CREATE TABLE sessions(uid TEXT PRIMARY KEY, session_id TEXT NOT NULL UNIQUE, key TEXT NOT NULL);",
    // 2: the ad log; a request enters an account's ledger once per currency.
    "CREATE TABLE ad_log(id INTEGER PRIMARY KEY AUTOINCREMENT, guest_id INTEGER NOT NULL, provider TEXT NOT NULL,"
    " status TEXT NOT NULL, message TEXT NOT NULL, reference TEXT NOT NULL, at TEXT NOT NULL);"
    "CREATE INDEX ledger_by_account ON ledger(guest_id, currency);"
    "CREATE UNIQUE INDEX ledger_once ON ledger(request, guest_id, currency) WHERE request <> '';",
};
// Step N sits at index N - 1, so adding a step without raising kSchemaVersion, or the reverse,
// does not build.
static_assert(std::size(kUpgrades) == Store::kSchemaVersion);

// Reads a balance leniently: a missing currency or text that does not begin with a number counts
// as 0, and the string "120" counts as 120. SaveAccount() and Audit() both use it, so they agree
// on what a document is worth.
std::int64_t Balance(const ordered_json& account, const char* currency) {
    const auto found = account.find(currency);
    if (found == account.end()) return 0;
    if (found->is_number()) return found->get<std::int64_t>();
    if (found->is_string()) {
        try {
            return std::stoll(found->get<std::string>());
        } catch (...) {
        }
    }
    return 0;
}

}  // namespace

Store::Store(const std::filesystem::path& file) {
    const std::string name = file.empty() ? std::string(":memory:") : file.string();
    if (sqlite3_open_v2(name.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails. The message belongs to that
        // handle, so it is copied before the close.
        m_problem = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    // A statement that meets another connection's lock retries for up to 5000 ms before it fails
    // as busy.
    sqlite3_busy_timeout(m_db, 5000);
    // A committed request survives a crash of the process and of the machine.
    if (!file.empty() && (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL"))) {
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    if (!Upgrade()) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

Store::~Store() { sqlite3_close(m_db); }

// Runs one or more statements and stops at the first that fails. SQLite allocates the error text,
// so it is copied into m_problem and then freed here.
bool Store::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    m_problem = error ? error : sqlite3_errmsg(m_db);
    sqlite3_free(error);
    return false;
}

// A newly created database reads 0, which makes Upgrade() run every step; -1 means the version
// could not be read.
int Store::SchemaVersion() {
    Statement version(m_db, "PRAGMA user_version");
    return version.Step() == SQLITE_ROW ? static_cast<int>(version.Int(0)) : -1;
}

bool Store::Upgrade() {
    const int from = SchemaVersion();
    if (from < 0) {
        m_problem = "the database does not read: " + std::string(sqlite3_errmsg(m_db));
        return false;
    }
    // A newer schema is refused before anything is changed, since the statements here are written
    // for the tables of kSchemaVersion.
    if (from > kSchemaVersion) {
        m_problem = "the database is of a later version (" + std::to_string(from) + ")";
        return false;
    }
    // From version 0 this runs steps 1 and 2, from 1 only step 2, and from 2 nothing.
    for (int version = from + 1; version <= kSchemaVersion; ++version) {
        // The version number is set inside the step's own transaction, so an interruption leaves
        // either the old tables with the old number or the new ones with the new number, and the
        // next opening resumes from there.
        const std::string step = std::string("BEGIN IMMEDIATE;") + kUpgrades[version - 1] +
                                 "PRAGMA user_version=" + std::to_string(version) + ";COMMIT;";
        if (!Exec(step.c_str())) {
            m_problem = "upgrading the database to version " + std::to_string(version) + ": " + m_problem;
            Exec("ROLLBACK");
            return false;
        }
    }
    return true;
}

// IMMEDIATE takes the write lock at the start, so a competing writer shows up here and not halfway
// through the transaction's writes.
bool Store::Begin() { return Exec("BEGIN IMMEDIATE"); }

bool Store::Commit() {
    if (Exec("COMMIT")) return true;
    // A failed COMMIT can leave the transaction open, which would make the next Begin() fail.
    Rollback();
    return false;
}

void Store::Rollback() {
    // SQLite rolls back by itself after some errors. Autocommit is then on again, and a further
    // ROLLBACK would fail and overwrite the reason in m_problem.
    if (!sqlite3_get_autocommit(m_db)) Exec("ROLLBACK");
}

std::map<int, ordered_json> Store::LoadAccounts() {
    std::map<int, ordered_json> accounts;
    Statement select(m_db, "SELECT guest_id, doc FROM accounts");
    // Rows whose document does not parse or is not a JSON object are left out of the result.
    while (select.Step() == SQLITE_ROW)
        if (std::optional<platform::json::JsonValue> doc = platform::json::ParseJson(select.Text(1));
            doc && doc->is_object())
            accounts[static_cast<int>(select.Int(0))] = std::move(*doc);
    return accounts;
}

// Writes the document first, then the ledger rows that explain its balances. Both belong in one
// transaction, because a failure at a later currency leaves the earlier writes pending. A
// non-empty `request` can enter an account's ledger once per currency; the ledger_once index makes
// a second insert fail.
bool Store::SaveAccount(const ordered_json& account, const ordered_json* before, const std::string& path,
                        const std::string& request, const std::string& at) {
    const std::int64_t guestId = account.value("guest_id", 0);
    const std::string uid = account.contains("uid") && account["uid"].is_string() ? account["uid"].get<std::string>()
                                                                                  : std::string();
    Statement save(m_db, "INSERT INTO accounts(guest_id, uid, doc) VALUES(?1, ?2, ?3)"
                         " ON CONFLICT(guest_id) DO UPDATE SET uid = ?2, doc = ?3");
    if (!save.Bind(1, guestId).Bind(2, uid).Bind(3, platform::json::WriteJson(account)).Run()) {
        m_problem = sqlite3_errmsg(m_db);
        return false;
    }
    for (const char* currency : kCurrencies) {
        const std::int64_t balance = Balance(account, currency);
        // With coin going from 100 to 70, the row gets delta -30 and balance 70.
        const std::int64_t delta = balance - (before ? Balance(*before, currency) : 0);
        // An unchanged balance gets no row, but a new account gets one for each currency, even at
        // 0.
        if (delta == 0 && before) continue;
        Statement row(m_db, "INSERT INTO ledger(guest_id, currency, delta, balance, path, request, at)"
                            " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        if (!row.Bind(1, guestId).Bind(2, std::string(currency)).Bind(3, delta).Bind(4, balance).Bind(5, path)
                 .Bind(6, request).Bind(7, at).Run()) {
            m_problem = sqlite3_errmsg(m_db);
            return false;
        }
    }
    return true;
}

std::optional<Store::Answer> Store::FindAnswer(const std::string& key) {
    Statement find(m_db, "SELECT status, content_type, body FROM requests WHERE key = ?1");
    // The key is the primary key, so there is at most one row and one step is enough.
    if (find.Bind(1, key).Step() != SQLITE_ROW) return std::nullopt;
    return Answer{static_cast<int>(find.Int(0)), find.Text(1), find.Text(2)};
}

// A plain INSERT: a second answer under the same key fails and the first one stays.
bool Store::SaveAnswer(const std::string& key, const std::string& path, int guestId, const Answer& answer,
                       const std::string& at) {
    Statement save(m_db, "INSERT INTO requests(key, path, guest_id, status, content_type, body, at)"
                         " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    if (save.Bind(1, key).Bind(2, path).Bind(3, guestId).Bind(4, answer.status).Bind(5, answer.contentType)
            .Bind(6, answer.body).Bind(7, at).Run())
        return true;
    m_problem = sqlite3_errmsg(m_db);
    return false;
}

// A device's new session overwrites its old row, so the old id is no longer stored. An id already
// held by another uid violates the UNIQUE constraint and fails.
bool Store::SaveSession(const Session& session) {
    Statement save(m_db, "INSERT INTO sessions(uid, session_id, key) VALUES(?1, ?2, ?3)"
                         " ON CONFLICT(uid) DO UPDATE SET session_id = ?2, key = ?3");
    if (save.Bind(1, session.uid).Bind(2, session.id).Bind(3, session.key).Run()) return true;
    m_problem = sqlite3_errmsg(m_db);
    return false;
}

std::map<std::string, Store::Session> Store::LoadSessions() {
    std::map<std::string, Session> sessions;
    Statement select(m_db, "SELECT session_id, key, uid FROM sessions");
    while (select.Step() == SQLITE_ROW) {
        // The columns are selected in the order of Session's fields: id, key, uid.
        Session session{select.Text(0), select.Text(1), select.Text(2)};
        // The map copies the id as its key before the assignment moves the session's strings away.
        sessions[session.id] = std::move(session);
    }
    return sessions;
}

bool Store::LogAd(int guestId, const std::string& provider, const std::string& status, const std::string& message,
                  const std::string& reference, const std::string& at) {
    Statement log(m_db, "INSERT INTO ad_log(guest_id, provider, status, message, reference, at)"
                        " VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
    if (log.Bind(1, guestId).Bind(2, provider).Bind(3, status).Bind(4, message).Bind(5, reference).Bind(6, at).Run())
        return true;
    m_problem = sqlite3_errmsg(m_db);
    return false;
}

int Store::AdLogCount() {
    Statement count(m_db, "SELECT COUNT(*) FROM ad_log");
    return count.Step() == SQLITE_ROW ? static_cast<int>(count.Int(0)) : 0;
}

// Runs three checks: balances against ledger sums, requests entered twice, and SQLite's own
// integrity check. Rows of 100 and -30 sum to 70, so a coin balance of 70 adds no line. The
// comparison starts from the loaded accounts, and a currency without ledger rows counts as 0.
std::vector<std::string> Store::Audit() {
    std::vector<std::string> problems;
    std::map<std::pair<int, std::string>, std::int64_t> sums;
    Statement ledger(m_db, "SELECT guest_id, currency, SUM(delta) FROM ledger GROUP BY guest_id, currency");
    while (ledger.Step() == SQLITE_ROW) sums[{static_cast<int>(ledger.Int(0)), ledger.Text(1)}] = ledger.Int(2);
    for (const auto& [guestId, account] : LoadAccounts())
        for (const char* currency : kCurrencies) {
            const std::int64_t balance = Balance(account, currency);
            const auto sum = sums.find({guestId, currency});
            const std::int64_t counted = sum == sums.end() ? 0 : sum->second;
            if (balance != counted)
                problems.push_back("guest " + std::to_string(guestId) + " " + currency + " " + std::to_string(balance) +
                                   " but its ledger sums to " + std::to_string(counted));
        }
    Statement twice(m_db, "SELECT request, guest_id, currency, COUNT(*) FROM ledger WHERE request <> ''"
                          " GROUP BY request, guest_id, currency HAVING COUNT(*) > 1");
    while (twice.Step() == SQLITE_ROW)
        problems.push_back("request " + twice.Text(0) + " entered guest " + std::to_string(twice.Int(1)) + "'s " +
                           twice.Text(2) + " " + std::to_string(twice.Int(3)) + " times");
    Statement check(m_db, "PRAGMA integrity_check");
    // A sound database answers with the single row "ok"; otherwise the first row returned is
    // reported.
    if (check.Step() == SQLITE_ROW && check.Text(0) != "ok") problems.push_back("integrity: " + check.Text(0));
    return problems;
}

}  // namespace pimo::server
