/*
 * Plays the game's backend over a loopback HTTP server, with accounts, sessions and replies kept
 * in a Store. A client exchanges keys at auth/login, then posts tokens, sealed or plain.
 * HandleSecured opens and checks a token, Apply runs the path's handler and commits the changed
 * accounts together with the reply, Seal signs that reply, and Finish records the outcome. Where
 * locks nest, m_applyMutex (store work) comes before m_mutex (state in memory), and m_clockMutex
 * comes last; another order could deadlock.
 */
#include "server/GameServer.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <utility>

#include "platform/crypto/AesGcm.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hash.hpp"
#include "platform/crypto/JwtHs256.hpp"
#include "platform/crypto/RsaPrivateKey.hpp"
#include "platform/crypto/SecureRandom.hpp"
#include "platform/crypto/TextBytes.hpp"
#include "platform/json/DictionaryReads.hpp"
#include "platform/json/JsonValue.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/DataFolder.hpp"

namespace pimo::server {

using nlohmann::ordered_json;
using platform::AesGcm;
using platform::Base64;
using platform::Bytes;
using platform::Hash;
using platform::TextBytes;
using platform::json::ValueText;

namespace {

// One key pair for the whole test run: making a 2048-bit key takes a while.
std::shared_ptr<const platform::RsaPrivateKey> TestKey() {
    // The static local is initialised once, even with several threads calling, so servers without
    // a data folder share this pair. If generation fails the null pointer stays for the life of
    // the process, and the constructor then reports not ready.
    static const std::shared_ptr<const platform::RsaPrivateKey> key = [] {
        std::optional<platform::RsaPrivateKey> made = platform::RsaPrivateKey::Generate(2048);
        return made ? std::make_shared<const platform::RsaPrivateKey>(std::move(*made)) : nullptr;
    }();
    return key;
}

// Writes two lower-case digits per byte, high half first: the byte 0xA7 gives "a7", and 16 bytes
// give 32 characters.
std::string RandomHex(std::size_t bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const std::optional<Bytes> random = platform::SecureRandom::Generate(bytes);
    std::string text;
    for (std::uint8_t b : random.value_or(Bytes(bytes, 0))) {
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 0x0F]);
    }
    return text;
}

// Keeps empty pieces, so the number of parts is the number of separators plus one: "a..b" gives
// "a", "" and "b", and an empty text gives one empty part. HandleSecured relies on this when it
// insists on four parts.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// JSON as a PHP server writes it: "/" escaped as "\/".
std::string PhpJson(const ordered_json& value) {
    // Base64 text can hold "/", so "ab/c" goes out as "ab\/c". A JSON reader gets the same value
    // back, but the bytes that are sealed differ.
    std::string text = platform::json::WriteJson(value);
    std::string out;
    for (char c : text) {
        if (c == '/') out += '\\';
        out += c;
    }
    return out;
}

LoopbackResponse Json(const ordered_json& body) { return LoopbackResponse::Json(platform::json::WriteJson(body)); }

LoopbackResponse Coded(int code, const std::string& message) {
    ordered_json body = ordered_json::object();
    body["code"] = code;
    body["message"] = message;
    return Json(body);
}

// The reply the knobs put in place of a path's own: an HTTP error, or (`bodies`) "{}" or a bare code.
std::optional<LoopbackResponse> ForcedReply(const Knobs& knobs, bool bodies) {
    // An HTTP status wins over the other knobs. With `bodies` false the caller deals with
    // emptyObject and code itself, as HandleSecured does once the request has been verified.
    if (knobs.httpStatus != 0) return LoopbackResponse::Text("Internal Server Error", knobs.httpStatus);
    if (!bodies) return std::nullopt;
    if (knobs.emptyObject) return LoopbackResponse::Json("{}");
    if (knobs.code) return Coded(*knobs.code, knobs.message);
    return std::nullopt;
}

Record NewRecord(const LoopbackRequest& request, std::string path) {
    Record record;
    record.method = request.method;
    record.path = std::move(path);
    record.query = request.query;
    record.form = request.form;
    return record;
}

// The path enters the signed text with underscores, "group/set" as "group_set", unless a custom
// text replaces it. Requests and replies both use this form, so a change here alters both digests.
std::string SignaturePath(const std::string& path, const std::string& custom) {
    if (!custom.empty()) return custom;
    std::string out = path;
    for (char& c : out)
        if (c == '/') c = '_';
    return out;
}

}  // namespace

GameServer::GameServer() : GameServer(ServerOptions{}) {}

// m_http is built from m_options.port, so m_options has to be declared before m_http in the class:
// members are initialised in declaration order, not in the order written here.
GameServer::GameServer(ServerOptions options)
    : m_options(std::move(options)), m_http(m_options.port) {
    // Automatic follows the data folder: a server that keeps its data runs on the real clock, and
    // one without a folder stands at the fixed time below until it is told otherwise.
    m_realClock = m_options.clock == ServerOptions::Clock::Real ||
                  (m_options.clock == ServerOptions::Clock::Automatic && !m_options.dataFolder.empty());
    m_fixedTime = platform::DateTime::FromCivil(2021, 1, 1, 0, 0, 5, platform::DateTimeKind::Utc);
    m_startingBalances = m_options.startingBalances;
    if (m_options.dataFolder.empty()) {
        m_key = TestKey();
        m_store = std::make_unique<Store>();
        m_ready = m_store->IsOpen();
    } else {
        m_ready = OpenDataFolder();
    }
    // OpenDataFolder can fail before it makes a store. A Store without a file then fills the gap,
    // since the methods below use m_store without a null check; m_ready stays false.
    if (!m_store) m_store = std::make_unique<Store>();
    m_settings.serverURL = m_http.BaseUrl();
    m_settings.devServerURL = m_http.BaseUrl();
    m_settings.tokenKey = m_tokenKey;
    m_settings.exchangeWord = m_exchangeWord;
    // The settings hand out what a client needs to talk to this server: the addresses, the shared
    // token key, the exchange word and the public half of the key pair.
    if (m_key)
        if (std::optional<platform::RsaPublicKey> key = m_key->PublicKey())
            m_settings.serverPublicKey = key->ToSubjectPublicKeyInfoBase64();
    if (!m_key) m_ready = false;

    // These two paths have handlers of their own because they work without a session: one creates
    // it and the other reports the time. The three Register calls below add the rest.
    m_http.On("POST", "/auth/login", [this](const LoopbackRequest& request) { return HandleExchange(request); });
    m_http.On("GET", "/servertime", [this](const LoopbackRequest& request) { return HandleServerTime(request); });
    RegisterAccountPaths();
    RegisterEconomyPaths();
    RegisterSocialPaths();
}

// The registered handlers capture `this`, so the HTTP server is stopped first, while the members
// they use still exist.
GameServer::~GameServer() { m_http.Stop(); }

// Success needs an opened request, no noted problem and HTTP 200. A reply code of 1 or more is
// needed on top, except for plain paths and "servertime", whose body carries no code.
bool Record::Accepted() const {
    if (!opened || !problem.empty() || httpStatus != 200) return false;
    return plain || path == "servertime" || answeredCode >= 1;
}

// Reports the first reason that applies: the noted problem, then the HTTP status, then the reply
// code with its message. A request whose problem is set is therefore described by that problem
// even if the reply had a code too.
std::string Record::Verdict() const {
    if (Accepted()) return "accepted";
    if (!problem.empty()) return "refused: " + problem;
    if (httpStatus != 200) return "refused: HTTP " + std::to_string(httpStatus);
    return "refused: code " + std::to_string(answeredCode) + (answeredMessage.empty() ? "" : " (" + answeredMessage + ")");
}

// --- data folder ----------------------------------------------------------------------------

bool GameServer::OpenDataFolder() {
    namespace fs = std::filesystem;
    const fs::path& folder = m_options.dataFolder;
    std::error_code error;
    // The error of create_directories is not looked at; the check below decides, so a folder that
    // exists already passes and a path that cannot become a folder ends the opening.
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error)) return false;

    // The key pair: read, or made once and kept (readable by the owner only).
    const fs::path keyFile = folder / "server-key.pem";
    if (std::optional<std::string> pem = platform::DataFolder::ReadFile(keyFile)) {
        if (std::optional<platform::RsaPrivateKey> key = platform::RsaPrivateKey::FromPem(*pem))
            m_key = std::make_shared<const platform::RsaPrivateKey>(std::move(*key));
        else
            return false;  // a damaged key is kept as it is, not replaced
    } else {
        // The key has to reach the disk before it is used. A client keeps the public half, and a
        // pair lost at the next start would leave that client unable to exchange.
        std::optional<platform::RsaPrivateKey> key = platform::RsaPrivateKey::Generate(2048);
        if (!key || !platform::DataFolder::WriteFileAtomic(keyFile, key->ToPem())) return false;
        fs::permissions(keyFile, fs::perms::owner_read | fs::perms::owner_write, error);
        m_key = std::make_shared<const platform::RsaPrivateKey>(std::move(*key));
    }

    // The shared values: read, or made once at random and kept.
    const fs::path sharedFile = folder / "server-settings.json";
    std::optional<platform::json::Dictionary> shared;
    if (std::optional<std::string> text = platform::DataFolder::ReadFile(sharedFile)) {
        // A settings file that does not parse ends the opening instead of being replaced: new
        // values would no longer match the clients and tokens made with the old ones.
        shared = platform::json::ParseDictionary(*text);
        if (!shared) return false;
    } else {
        shared = ordered_json::object();
        (*shared)["tokenKey"] = Base64::Encode(platform::SecureRandom::Generate(32).value_or(Bytes()));
        (*shared)["exchangeWord"] = RandomHex(8);
        if ((*shared)["tokenKey"].get<std::string>().empty() ||
            !platform::DataFolder::WriteFileAtomic(sharedFile, platform::json::WriteJson(*shared)))
            return false;
        fs::permissions(sharedFile, fs::perms::owner_read | fs::perms::owner_write, error);
    }
    m_tokenKey = platform::json::GetString(*shared, "tokenKey");
    m_exchangeWord = platform::json::GetString(*shared, "exchangeWord");
    // Both values are needed from either source: the token key signs the tokens and the exchange
    // word goes into the login digest. A file that lacks one is refused here.
    if (m_tokenKey.empty() || m_exchangeWord.empty()) return false;

    // The database; the accounts of an older server's "accounts.json" move into a new one.
    m_store = std::make_unique<Store>(folder / "server.db");
    if (!m_store->IsOpen()) {
        platform::Log::Error("game server: " + (folder / "server.db").string() + ": " + m_store->Problem());
        return false;
    }
    m_accounts = m_store->LoadAccounts();
    // New ids start above the highest one stored: with guests 3 and 7 loaded the next is at least
    // 8, so a new guest cannot land on an existing account.
    for (const auto& [id, account] : m_accounts) m_nextGuestId = std::max(m_nextGuestId, id + 1);
    for (auto& [id, stored] : m_store->LoadSessions()) {
        m_sessions[id] = Session{stored.key, stored.uid};
        // When a device has several stored sessions the last one loaded becomes its current one,
        // so the order in which LoadSessions returns them decides which session HandleSecured
        // accepts.
        m_latest[stored.uid] = id;
    }
    const fs::path older = folder / "accounts.json";
    // The import runs while the database holds no accounts, and the file is renamed afterwards, so
    // a later start does not read it again. Entries without an integer guest_id are passed over.
    if (m_accounts.empty() && fs::exists(older, error)) {
        const std::optional<std::string> text = platform::DataFolder::ReadFile(older);
        const std::optional<platform::json::JsonValue> stored = text ? platform::json::ParseJson(*text) : std::nullopt;
        if (stored && stored->is_array()) {
            for (const ordered_json& account : *stored)
                if (account.is_object() && account.contains("guest_id") && account["guest_id"].is_number_integer())
                    PutAccount(account);
            fs::rename(older, folder / "accounts.json.imported", error);
        } else {
            // Kept aside, never overwritten.
            fs::rename(older, folder / "accounts.json.corrupt", error);
        }
    }
    return true;
}

// Stores an account outside a client's request, hence the empty request key. The caller has to
// have a store transaction open, as PutAccount does.
bool GameServer::SaveAccount(const GuestAccount& account, const GuestAccount* before, const std::string& path) {
    return m_store->SaveAccount(account, before, path, "", ServerTime());
}

// --- the account store ----------------------------------------------------------------------

GuestAccount GameServer::MakeAccount(int guestId, std::string uid, std::string nickname) const {
    // Accounts that come into being through a client start with the configured balances.
    // PutAccount builds on NewAccount instead, where the three balances are 0 unless the given
    // account names them.
    GuestAccount account = NewAccount(guestId, std::move(uid), std::move(nickname));
    account["coin"] = m_startingBalances.coin;
    account["diamond"] = m_startingBalances.diamond;
    account["gachacoin"] = m_startingBalances.gachacoin;
    return account;
}

// Creates every member that the handlers index directly, such as "uid", "google" or "powerups". A
// member that a handler reads without checking has to be added here, so that new accounts and
// accounts passed to PutAccount have it.
GuestAccount GameServer::NewAccount(int guestId, std::string uid, std::string nickname) {
    GuestAccount account = ordered_json::object();
    account["guest_id"] = guestId;
    account["uid"] = std::move(uid);
    account["nickname"] = std::move(nickname);
    account["gender"] = "N/A";
    account["country"] = "ID";
    account["birthyear"] = 0;
    account["group_name"] = "EARTH";
    account["group_no"] = "1";
    account["block"] = 0;
    account["coin"] = 0;
    account["diamond"] = 0;
    account["gachacoin"] = 0;
    account["period"] = "1";
    account["highscore"] = 0;
    account["part"] = ordered_json::array();
    account["powerups"] = ordered_json::array();
    account["achievement"] = ordered_json::array();
    account["news"] = ordered_json::array();
    account["new_messages"] = 0;
    account["google"] = "";
    account["email"] = "";
    account["orvel_id"] = "";
    account["gacha"] = ordered_json::object();
    return account;
}

// Returns a copy made under the lock, so the caller can read it while requests go on changing the
// account itself.
std::optional<GuestAccount> GameServer::Account(int guestId) const {
    std::lock_guard lock(m_mutex);
    auto it = m_accounts.find(guestId);
    if (it == m_accounts.end()) return std::nullopt;
    return it->second;
}

// Lays the given members over a full default account, so a caller may pass just a few:
// {"guest_id": 5, "coin": 100} becomes a complete guest 5 with 100 coins. Members missing from the
// argument go back to their defaults even if the guest existed before.
void GameServer::PutAccount(GuestAccount account) {
    const int guestId = account.value("guest_id", 0);
    GuestAccount full = NewAccount(guestId, "", "");
    for (const auto& [key, value] : account.items()) full[key] = value;
    std::lock_guard apply(m_applyMutex);
    std::lock_guard lock(m_mutex);
    const auto before = m_accounts.find(guestId);
    // The old state is copied and passed along so that the store can tell a changed account from a
    // new one; a null pointer marks the new one.
    const std::optional<GuestAccount> old = before == m_accounts.end() ? std::nullopt : std::optional<GuestAccount>(before->second);
    // The map in memory changes after the commit has succeeded, so a failed write leaves the
    // previous account in use.
    if (!m_store->Begin() || !SaveAccount(full, old ? &*old : nullptr, "put") || !m_store->Commit()) {
        platform::Log::Error("game server: guest " + std::to_string(guestId) + " not stored: " + m_store->Problem());
        return;
    }
    m_accounts[guestId] = std::move(full);
    m_nextGuestId = std::max(m_nextGuestId, guestId + 1);
}

std::size_t GameServer::AccountCount() const {
    std::lock_guard lock(m_mutex);
    return m_accounts.size();
}

// The pointer leads into m_accounts, so the caller must hold m_mutex for as long as it uses it.
// Null means that no such guest exists.
GuestAccount* GameServer::FindAccount(int guestId) {
    auto it = m_accounts.find(guestId);
    return it == m_accounts.end() ? nullptr : &it->second;
}

// Returns the match with the lowest guest id, or null. The caller holds m_mutex, as for
// FindAccount.
GuestAccount* GameServer::FindAccountBy(std::string_view key, std::string_view value) {
    // Unbound accounts hold an empty "google", and some an empty "uid". Without this line an empty
    // value would match the first of them and hand out a stranger's account.
    if (value.empty()) return nullptr;
    for (auto& [id, account] : m_accounts)
        if (account.contains(key) && account[std::string(key)].is_string() && account[std::string(key)] == value)
            return &account;
    return nullptr;
}

void GameServer::SetNewestVersion(std::string version) {
    std::lock_guard lock(m_mutex);
    m_newestVersion = std::move(version);
}

// Wraps a handler so that it receives the account named by the request's guest_id. The handler
// runs with m_mutex held: it may walk m_accounts and read the settings members, but must not call
// a method that locks m_mutex itself.
void GameServer::AnswerForAccount(const std::string& path, AccountHandler handler) {
    AnswerSecured(path, [this, handler = std::move(handler)](const Record& request) {
        std::lock_guard lock(m_mutex);
        const std::string guest = request.claims.contains("guest_id") ? ValueText(request.claims["guest_id"]) : "";
        int guestId = 0;
        try {
            // A missing or unreadable guest_id becomes 0, and the lookup then normally ends in the
            // "Guest not found" reply rather than in an exception.
            guestId = guest.empty() ? 0 : std::stoi(guest);
        } catch (...) {
            guestId = 0;
        }
        GuestAccount* account = FindAccount(guestId);
        if (!account) {
            Reply refused;
            refused.code = -1;
            refused.message = "Guest not found";
            return refused;
        }
        return handler(*account, request);
    });
}

namespace {

// Claims may arrive as numbers or as text, so 12 and "12" both give 12. Null, which the callers
// pass for a missing claim, gives 0, as do unreadable text and numbers in text that do not fit an
// int.
int IntOf(const ordered_json& value) {
    if (value.is_number()) return value.get<int>();
    if (value.is_string()) {
        try {
            return std::stoi(value.get<std::string>());
        } catch (...) {
        }
    }
    return 0;
}

// A missing claim gives an empty text; a number comes back in its text form.
std::string Claim(const Record& request, const char* key) {
    return request.claims.contains(key) ? ValueText(request.claims[key]) : std::string();
}

std::string Upper(std::string text) {
    // toupper is undefined for negative values, and a char can be negative for bytes above 127,
    // hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The order of `keys` matters: Seal joins the values in that order before hashing, and the client
// has to join them the same way. A member of the payload that is not listed travels unsigned.
Reply Signed(ordered_json payload, std::vector<std::string> keys, std::string message = "Success") {
    Reply reply;
    reply.payload = std::move(payload);
    reply.signedKeys = std::move(keys);
    reply.message = std::move(message);
    return reply;
}

// What the games-service and partner paths report of an account.
ordered_json Figures(const GuestAccount& account) {
    // Each level above 1 adds one, over the first six entries: levels 3, 1 and 5 give 1 + 2 + 0 +
    // 4 = 7. An entry that is no object still uses up one of the six places.
    int multiplier = 1;
    int counted = 0;
    for (const ordered_json& powerup : account["powerups"])
        if (counted++ < 6 && powerup.is_object()) multiplier += std::max(0, powerup.value("level", 1) - 1);
    ordered_json figures = ordered_json::object();
    figures["premium2"] = account["gachacoin"];
    figures["premium"] = account["diamond"];
    figures["coin"] = account["coin"];
    figures["leaderboard"] = account["highscore"];
    figures["multiplier"] = multiplier;
    return figures;
}

}  // namespace

// Runs with m_mutex held, taken by the handler that calls it. The new account reaches the store
// through Apply, which compares the accounts before and after the handler.
Reply GameServer::LogIn(const Record& request) {
    // One guest per device: a device that logged in before gets its guest back.
    const std::string uid = Claim(request, "uid");
    // A request without a uid matches nobody, so each such log-in makes a new guest.
    GuestAccount* account = FindAccountBy("uid", uid);
    if (!account) {
        // The id is used up even if the store refuses the request later: Apply restores the
        // accounts but not this counter, so ids can have gaps.
        const int guestId = m_nextGuestId++;
        std::string nickname = Claim(request, "nickname");
        if (nickname.empty()) nickname = "Guest" + std::to_string(guestId);
        m_accounts[guestId] = MakeAccount(guestId, uid, std::move(nickname));
        account = &m_accounts[guestId];
    }
    ordered_json payload = ordered_json::object();
    payload["guest_id"] = (*account)["guest_id"];
    payload["nickname"] = (*account)["nickname"];
    payload["time"] = ServerTime();
    return Signed(std::move(payload), {"guest_id", "nickname"});
}

// Builds the full state a client loads at its start. Changes nothing in the account.
Reply GameServer::Load(GuestAccount& a) {
    ordered_json group = ordered_json::object();
    group["group_no"] = a["group_no"];
    group["group_name"] = a["group_name"];
    ordered_json news = ordered_json::object();
    news["News"] = a["news"];

    ordered_json p = ordered_json::object();
    p["time"] = ServerTime();
    p["guest_id"] = a["guest_id"];
    p["game_id"] = "1";
    p["uid"] = a["uid"];
    p["nickname"] = a["nickname"];
    // The group, parts, powerups, achievements and news travel as JSON text inside the JSON
    // payload. The client has to parse them a second time, and the signature covers the text
    // exactly as written here.
    p["group"] = platform::json::WriteJson(group);
    p["block"] = a["block"];
    p["gender"] = a["gender"];
    p["country"] = a["country"];
    p["birthyear"] = a["birthyear"];
    p["birthmonth"] = 0;
    p["birthdate"] = 0;
    p["coin"] = a["coin"];
    p["diamond"] = a["diamond"];
    p["gachacoin"] = a["gachacoin"];
    p["period"] = a["period"];
    p["highscore"] = a["highscore"];
    p["part"] = platform::json::WriteJson(a["part"]);
    p["powerups"] = platform::json::WriteJson(a["powerups"]);
    p["achievement"] = platform::json::WriteJson(a["achievement"]);
    p["news"] = platform::json::WriteJson(news);
    p["v_ios"] = m_newestVersion;
    p["v_aos"] = m_newestVersion;
    p["new_messages"] = a["new_messages"];
    // Reports whether a games-service account is bound, as 1 or 0, not which one.
    p["login_google"] = a["google"].get<std::string>().empty() ? 0 : 1;
    return Signed(std::move(p), {"achievement", "powerups", "part", "period", "highscore", "coin", "diamond",
                                 "gachacoin", "nickname", "country", "birthyear", "gender"});
}

void GameServer::RegisterAccountPaths() {
    AnswerSecured("guest/log_in", [this](const Record& request) {
        // Apply calls handlers without holding m_mutex, so a handler registered straight through
        // AnswerSecured takes the lock itself; AnswerForAccount does it for the others.
        std::lock_guard lock(m_mutex);
        return LogIn(request);
    });

    // A guest id the store does not know (a test that starts logged in) gets an account
    // under that id; a guest bound to another device is told so.
    AnswerSecured("user/load", [this](const Record& request) {
        std::lock_guard lock(m_mutex);
        const int guestId = IntOf(request.claims.value("guest_id", ordered_json()));
        const std::string uid = Claim(request, "uid");
        GuestAccount* account = FindAccount(guestId);
        if (!account && guestId > 0) {
            m_accounts[guestId] = MakeAccount(guestId, uid, "Guest" + std::to_string(guestId));
            // The next free id moves past the one just taken: after a load of guest 50 the next
            // new guest gets at least 51.
            m_nextGuestId = std::max(m_nextGuestId, guestId + 1);
            account = &m_accounts[guestId];
        }
        if (!account) {
            Reply refused;
            refused.code = -1;
            refused.message = "Guest not found";
            return refused;
        }
        // An account without a device accepts the request from whichever device sends it; the uid
        // is not filled in here. Otherwise the stored uid and the claimed one must be equal.
        if (!(*account)["uid"].get<std::string>().empty() && (*account)["uid"] != uid) {
            Reply refused;
            refused.code = -1;
            refused.message = "ID Not Match!";
            return refused;
        }
        return Load(*account);
    });

    AnswerForAccount("profile/set", [](GuestAccount& a, const Record& request) {
        // All four members are replaced by what was sent, so a claim left out empties the text or
        // sets the birth year to 0.
        a["nickname"] = Claim(request, "nickname");
        a["gender"] = Claim(request, "gender");
        a["country"] = Claim(request, "country");
        a["birthyear"] = IntOf(request.claims.value("birthyear", ordered_json()));
        ordered_json p = ordered_json::object();
        p["nickname"] = a["nickname"];
        p["gender"] = a["gender"];
        p["country"] = a["country"];
        p["birthyear"] = a["birthyear"];
        p["birthmonth"] = 0;
        p["birthdate"] = 0;
        return Signed(std::move(p), {"nickname", "gender", "country", "birthyear", "birthmonth", "birthdate"});
    });

    // A group takes the number of the first guest already in it, else the next free one.
    AnswerForAccount("group/set", [this](GuestAccount& a, const Record& request) {
        const std::string name = Upper(Claim(request, "group_name"));
        // With other guests in EARTH as number 1 and ORCA as number 2, "orca" gives "2" and "lynx"
        // gives 2 + 1 = "3". When no other guest exists, highest stays 0 and the group gets number
        // 1.
        std::string number;
        int highest = 0;
        // The caller's own number neither names nor counts a group.
        for (const auto& [id, other] : m_accounts) {
            if (&other == &a) continue;
            highest = std::max(highest, IntOf(other["group_no"]));
            // The map runs in order of guest id, so the member with the lowest id decides if a
            // group's guests hold different numbers.
            if (other["group_name"] == name && number.empty()) number = ValueText(other["group_no"]);
        }
        if (number.empty()) number = std::to_string(highest + 1);
        a["group_name"] = name;
        a["group_no"] = number;
        ordered_json p = ordered_json::object();
        p["group_no"] = number;
        p["group_name"] = name;
        return Signed(std::move(p), {"group_no", "group_name"});
    });

    AnswerForAccount("guest/veltaplus_login", [](GuestAccount& a, const Record& request) {
        a["orvel_id"] = Claim(request, "orvel_id");
        ordered_json p = ordered_json::object();
        p["orvel_id"] = a["orvel_id"];
        // update merges the five figures into the payload beside the id, and the key list below
        // has to name them for the signature to cover them.
        p.update(Figures(a));
        return Signed(std::move(p), {"orvel_id", "premium2", "premium", "coin", "leaderboard", "multiplier"});
    });

    // Binding a games-service account: when another guest holds it, that guest's figures
    // come back for the player to choose; otherwise this guest is bound to it.
    AnswerForAccount("guest/googleplay_login", [this](GuestAccount& a, const Record& request) {
        const std::string google = Claim(request, "google");
        GuestAccount* holder = FindAccountBy("google", google);
        ordered_json p = ordered_json::object();
        p["email"] = Claim(request, "email");
        p["google"] = google;
        std::string message = "Google Guest Found!";
        // When the holder is another guest nothing is changed: the reply shows that guest's
        // figures, and the client follows up with googleplay_overwrite or load_game to settle
        // which progress stays.
        if (!holder || holder == &a) {
            a["google"] = google;
            a["email"] = Claim(request, "email");
            holder = &a;
            message = "Google Guest UPDATED successfully!";
        }
        p.update(Figures(*holder));
        return Signed(std::move(p), {"email", "google", "premium2", "premium", "coin", "leaderboard", "multiplier"},
                      message);
    });

    // This device's guest keeps its progress and takes the games-service account over.
    AnswerForAccount("guest/googleplay_overwrite", [this](GuestAccount& a, const Record& request) {
        const std::string google = Claim(request, "google");
        // The previous holder is released before the caller is bound. Otherwise two guests would
        // hold the same account, and FindAccountBy would return the one with the lower id.
        if (GuestAccount* holder = FindAccountBy("google", google); holder && holder != &a) {
            (*holder)["google"] = "";
            (*holder)["email"] = "";
        }
        a["google"] = google;
        a["email"] = Claim(request, "email");
        return Signed({{"email", a["email"]}, {"google", a["google"]}}, {"email", "google"});
    });

    // The games-service account's guest moves to this device; the next log-in finds it.
    AnswerForAccount("guest/load_game", [this](GuestAccount& a, const Record& request) {
        const std::string google = Claim(request, "google");
        // The device id is copied to the holder before the caller's is emptied, so one of the two
        // carries it afterwards and LogIn finds the holder. Without another holder the accounts
        // stay as they are and the reply is the same.
        if (GuestAccount* holder = FindAccountBy("google", google); holder && holder != &a) {
            (*holder)["uid"] = a["uid"];
            a["uid"] = "";
        }
        return Signed({{"email", Claim(request, "email")}, {"google", google}}, {"email", "google"});
    });

    // A spin: the draw follows the machine and the ball's colour, the cost is
    // taken in the currency sent (refused when the guest cannot pay), and the
    // spin is kept so that "gacha/x2" can double it once.
    AnswerForAccount("gacha/get", [](GuestAccount& a, const Record& request) {
        const int machine = IntOf(request.claims.value("gacha_type", ordered_json()));
        const int color = IntOf(request.claims.value("gacha_color", ordered_json()));
        const std::string currency = Claim(request, "currency_type");
        const int cost = IntOf(request.claims.value("currency_value", ordered_json()));
        // The claim "premium" means the diamond balance and "premium2" the gacha coins. An unknown
        // name also selects gacha coins here, but the check below refuses it before the balance is
        // touched.
        const char* balance = currency == "coin" ? "coin" : currency == "premium" ? "diamond" : "gachacoin";
        // A negative cost would add to the balance when subtracted, so it is refused along with
        // unknown currencies and costs above the balance.
        if (cost < 0 || (currency != "coin" && currency != "premium" && currency != "premium2") ||
            IntOf(a[balance]) < cost) {
            Reply refused;
            refused.code = -1;
            refused.message = "Not enough currency";
            return refused;
        }
        // The cost is taken before the prize is added, so the winnings of a spin cannot pay for
        // that spin.
        a[balance] = IntOf(a[balance]) - cost;
        ordered_json p = ordered_json::object();
        p["gacha_type"] = machine;
        p["gacha_color"] = color;
        // Colour 2 on machine 0 gives 100 * 3 = 300 coins and item 3003 with value 3. Colour 4 on
        // machine 1 gives 5 diamonds, 5 gacha coins and item 3012 with value 5.
        p["coin"] = machine == 0 ? 100 * (color + 1) : 0;
        p["premium"] = machine == 1 && color == 4 ? 5 : 0;
        p["premium2"] = machine == 1 ? color + 1 : 0;
        const char* items[6] = {"primary", "secondary", "third", "fourth", "fifth", "sixth"};
        // The client expects six item slots. The first one carries the prize and the other five
        // are sent as 0.
        for (int i = 0; i < 6; ++i) {
            p[std::string(items[i]) + "_item"] = i == 0 ? (machine == 0 ? 3001 + color : 3008 + color) : 0;
            p[std::string(items[i]) + "_value"] = i == 0 ? color + 1 : 0;
        }
        a["coin"] = IntOf(a["coin"]) + p["coin"].get<int>();
        a["diamond"] = IntOf(a["diamond"]) + p["premium"].get<int>();
        a["gachacoin"] = IntOf(a["gachacoin"]) + p["premium2"].get<int>();
        // The spin is copied into the account before p is moved into the reply. The "doubled" mark
        // is added to the copy alone, so the client does not see it.
        a["gacha"] = p;
        a["gacha"]["doubled"] = false;
        std::vector<std::string> keys;
        // Signs every member, in the order in which p was filled: moving a line above changes the
        // text that is hashed.
        for (const auto& [key, value] : p.items()) keys.push_back(key);
        return Signed(std::move(p), std::move(keys));
    });

    // Doubles the guest's last spin once, when the request names its figures.
    // Its "reference" travels outside the signature.
    SetRequestSignature("gacha/x2", {"request_id", "gacha_type", "coin", "premium", "premium2", "primary_item",
                                     "primary_value", "secondary_item", "secondary_value", "third_item", "third_value",
                                     "fourth_item", "fourth_value", "fifth_item", "fifth_value", "sixth_item",
                                     "sixth_value"});
    AnswerForAccount("gacha/x2", [](GuestAccount& a, const Record& request) {
        const ordered_json& last = a["gacha"];
        const char* figures[] = {"gacha_type", "coin", "premium", "premium2", "primary_item", "primary_value",
                                 "secondary_item", "secondary_value", "third_item", "third_value", "fourth_item",
                                 "fourth_value", "fifth_item", "fifth_value", "sixth_item", "sixth_value"};
        // A guest that has not spun has an empty object here, so "coin" is missing and nothing can
        // be doubled. The default of true refuses a stored spin that lacks the mark.
        bool matches = last.contains("coin") && !last.value("doubled", true);
        // All sixteen figures must equal the stored spin. A missing claim counts as 0, so leaving
        // out an empty slot still matches, while leaving out a won prize does not.
        for (const char* key : figures)
            matches = matches && IntOf(request.claims.value(key, ordered_json())) == IntOf(last.value(key, ordered_json()));
        if (!matches) {
            Reply refused;
            refused.code = -1;
            refused.message = "Nothing to double";
            return refused;
        }
        // The first spin has paid these amounts already, so adding them once more makes the total
        // twice the prize: 300 coins won become 600.
        a["coin"] = IntOf(a["coin"]) + IntOf(last["coin"]);
        a["diamond"] = IntOf(a["diamond"]) + IntOf(last["premium"]);
        a["gachacoin"] = IntOf(a["gachacoin"]) + IntOf(last["premium2"]);
        // Set in the same handler that pays, so both are committed together and a second request
        // finds the spin used up.
        a["gacha"]["doubled"] = true;
        ordered_json p = ordered_json::object();
        p["request_id"] = IntOf(request.claims.value("request_id", ordered_json()));
        for (const char* key : figures) p[key] = IntOf(last[key]);
        // request_id comes first in the signed text, followed by the figures in the order of the
        // array.
        std::vector<std::string> keys = {"request_id"};
        for (const char* key : figures) keys.push_back(key);
        return Signed(std::move(p), std::move(keys));
    });

    AnswerForAccount("guest/googleplay_logout", [](GuestAccount& a, const Record& request) {
        // Unbinds the guest that asks, whatever account the request names; the names sent are
        // echoed back in the reply.
        a["google"] = "";
        a["email"] = "";
        return Signed({{"email", Claim(request, "email")}, {"google", Claim(request, "google")}}, {"email", "google"});
    });
}

// --- the wallet, the inventory and the upgrades ------------------------------------------
//
// Each path changes the guest's figures the way the game server does and refuses
// (code -1, nothing changed) what the guest cannot pay.

namespace {

Reply Refused(std::string message) {
    Reply refused;
    refused.code = -1;
    refused.message = std::move(message);
    return refused;
}

// The guest's part record for `itemId`, made with quantity 0 when missing.
ordered_json& PartOf(GuestAccount& a, int itemId) {
    // An account can be put in with another kind of value under "part", so it is made an array
    // before the loop below.
    if (!a["part"].is_array()) a["part"] = ordered_json::array();
    for (ordered_json& part : a["part"])
        if (part.is_object() && IntOf(part.value("item_id", ordered_json())) == itemId) return part;
    // The returned reference points into the array, and a later push into "part" may move its
    // elements. Callers therefore finish with one part before they ask for another.
    a["part"].push_back({{"item_id", itemId}, {"qty", 0}});
    return a["part"].back();
}

// Reports both premium balances whichever of them changed, together with the category the request
// sent.
Reply PremiumReply(const GuestAccount& a, const std::string& category) {
    return Signed({{"category", category}, {"premium", a["diamond"]}, {"premium2", a["gachacoin"]}},
                  {"category", "premium", "premium2"});
}

Reply CoinReply(const GuestAccount& a) {
    return Signed({{"coin", a["coin"]}, {"seasonal", ""}}, {"coin", "seasonal"});
}

}  // namespace

void GameServer::RegisterEconomyPaths() {
    AnswerForAccount("currency/add", [](GuestAccount& a, const Record& request) {
        const int value = IntOf(request.claims.value("value", ordered_json()));
        // A negative amount would turn an addition into a payment, and in "currency/dec" a payment
        // into a gift, so both paths refuse it.
        if (value < 0) return Refused("Invalid value");
        a["coin"] = IntOf(a["coin"]) + value;
        return CoinReply(a);
    });
    AnswerForAccount("currency/dec", [](GuestAccount& a, const Record& request) {
        const int value = IntOf(request.claims.value("value", ordered_json()));
        if (value < 0) return Refused("Invalid value");
        // Compared before subtracting, so the balance cannot drop below 0: with 100 coins a
        // payment of 100 leaves 0, and one of 101 is refused.
        if (IntOf(a["coin"]) < value) return Refused("Not enough coin");
        a["coin"] = IntOf(a["coin"]) - value;
        return CoinReply(a);
    });
    // Coins bought with diamonds.
    AnswerForAccount("currency/add_premium", [this](GuestAccount& a, const Record& request) {
        const int price = IntOf(request.claims.value("value_dec", ordered_json()));
        const int coins = IntOf(request.claims.value("value_add", ordered_json()));
        if (price < 0 || coins < 0) return Refused("Invalid value");
        // With no packs configured an arbitrary price and amount is accepted. Once SetCoinPacks
        // has named some, the pair must match one of them exactly: with a pack of (10, 5000), a
        // request for 10 and 6000 is refused.
        if (!m_coinPacks.empty() &&
            std::find(m_coinPacks.begin(), m_coinPacks.end(), std::pair(price, coins)) == m_coinPacks.end())
            return Refused("No such coin pack");
        if (IntOf(a["diamond"]) < price) return Refused("Not enough premium");
        a["diamond"] = IntOf(a["diamond"]) - price;
        a["coin"] = IntOf(a["coin"]) + coins;
        return CoinReply(a);
    });
    // Currency 1 is diamonds ("premium"), 2 gacha coins ("premium2").
    auto premium = [](int sign) {
        // One body serves both directions: `sign` is 1 for "premium/add" and -1 for "premium/dec".
        // With 8 gacha coins, a "premium/dec" of 5 in currency 2 gives 8 + -1 * 5 = 3. The balance
        // is checked just for the paying direction.
        return [sign](GuestAccount& a, const Record& request) {
            const int currency = IntOf(request.claims.value("currency", ordered_json()));
            const int value = IntOf(request.claims.value("value", ordered_json()));
            const char* field = currency == 1 ? "diamond" : currency == 2 ? "gachacoin" : nullptr;
            if (!field || value < 0) return Refused("Invalid value");
            if (sign < 0 && IntOf(a[field]) < value) return Refused("Not enough premium");
            a[field] = IntOf(a[field]) + sign * value;
            return PremiumReply(a, Claim(request, "category"));
        };
    };
    AnswerForAccount("premium/add", premium(1));
    AnswerForAccount("premium/dec", premium(-1));

    // The quantity sent is the total the guest now holds.
    AnswerForAccount("inventory/set", [](GuestAccount& a, const Record& request) {
        const int itemId = IntOf(request.claims.value("item_id", ordered_json()));
        const int qty = IntOf(request.claims.value("qty", ordered_json()));
        if (qty < 0) return Refused("Invalid value");
        // Replaces the quantity instead of adding to it, so sending the same request again under a
        // new token leaves the same total.
        PartOf(a, itemId)["qty"] = qty;
        return Signed({{"item_id", itemId}, {"qty", qty}}, {"item_id", "qty"});
    });
    // "qty" parts given for "value" gacha coins.
    AnswerForAccount("inventory/trade", [](GuestAccount& a, const Record& request) {
        const int itemId = IntOf(request.claims.value("item_id", ordered_json()));
        const int qty = IntOf(request.claims.value("qty", ordered_json()));
        const int value = IntOf(request.claims.value("value", ordered_json()));
        // A trade of no parts is refused, while a value of 0 is allowed.
        if (qty <= 0 || value < 0) return Refused("Invalid value");
        ordered_json& part = PartOf(a, itemId);
        // With 5 parts held, a trade of 3 for 2 gacha coins leaves 2 parts and adds 2 coins. One
        // of 6 is refused before either figure moves.
        if (IntOf(part["qty"]) < qty) return Refused("Not enough parts");
        part["qty"] = IntOf(part["qty"]) - qty;
        a["gachacoin"] = IntOf(a["gachacoin"]) + value;
        return Signed({{"category", Claim(request, "category")}, {"premium2", a["gachacoin"]}, {"item_id", itemId},
                       {"qty", part["qty"]}},
                      {"category", "premium2", "item_id", "qty"});
    });
    // A level step paid with "value" coins and "qty" parts of "item_id".
    AnswerForAccount("powerup/save", [](GuestAccount& a, const Record& request) {
        const int powerupId = IntOf(request.claims.value("powerup_id", ordered_json()));
        const int level = IntOf(request.claims.value("level", ordered_json()));
        const int coins = IntOf(request.claims.value("value", ordered_json()));
        const int itemId = IntOf(request.claims.value("item_id", ordered_json()));
        const int qty = IntOf(request.claims.value("qty", ordered_json()));
        if (coins < 0 || qty < 0 || level < 1) return Refused("Invalid value");
        // A powerup without a record counts as level 1, so the first step that can be bought is
        // level 2.
        int current = 1;
        if (a["powerups"].is_array())
            for (const ordered_json& powerup : a["powerups"])
                if (powerup.is_object() && IntOf(powerup.value("powerup_id", ordered_json())) == powerupId)
                    current = IntOf(powerup.value("level", ordered_json(1)));
        // Levels are bought one at a time up to 10: at level 3 a request for 4 passes, while 3 and
        // 5 are refused. A guest at 10 can buy no further step.
        if (level != current + 1 || level > 10) return Refused("Invalid level");
        ordered_json& part = PartOf(a, itemId);
        // Both prices are checked before either is taken, so a guest with the coins but not the
        // parts keeps the coins.
        if (IntOf(a["coin"]) < coins) return Refused("Not enough coin");
        if (IntOf(part["qty"]) < qty) return Refused("Not enough parts");
        a["coin"] = IntOf(a["coin"]) - coins;
        part["qty"] = IntOf(part["qty"]) - qty;
        if (!a["powerups"].is_array()) a["powerups"] = ordered_json::array();
        bool found = false;
        for (ordered_json& powerup : a["powerups"])
            if (powerup.is_object() && IntOf(powerup.value("powerup_id", ordered_json())) == powerupId) {
                powerup["level"] = level;
                found = true;
            }
        // The first paid step creates the record; later ones change the level in place.
        if (!found) a["powerups"].push_back({{"powerup_id", powerupId}, {"level", level}});
        return Signed({{"powerup_id", powerupId}, {"level", level}, {"item_id", itemId}, {"qty", part["qty"]},
                       {"coin", a["coin"]}},
                      {"powerup_id", "level", "item_id", "qty", "coin"});
    });
}

void GameServer::Register(const std::string& path) {
    // The path is registered with a leading slash but used without one everywhere else, as the key
    // in m_paths, in the signature and in the records.
    m_http.On("POST", "/" + path, [this, path](const LoopbackRequest& request) { return HandleSecured(path, request); });
}

void GameServer::AnswerSecured(const std::string& path, Reply reply) {
    // A fixed reply becomes a handler that ignores the request and returns a copy each time.
    AnswerSecured(path, [reply = std::move(reply)](const Record&) { return reply; });
}

void GameServer::AnswerSecured(const std::string& path, std::function<Reply(const Record&)> reply) {
    {
        // The lock ends before Register. Replacing the handler leaves the path's knobs and signed
        // keys in place, and requests that come later pick up the new one, because HandleSecured
        // reads m_paths for each request.
        std::lock_guard lock(m_mutex);
        m_paths[path].reply = std::move(reply);
    }
    Register(path);
}

void GameServer::SetRequestSignature(const std::string& path, std::vector<std::string> signedKeys,
                                            std::string customSignaturePath) {
    // Can be called before or after AnswerSecured, since both fill in the same entry. Without it
    // the claims are joined in the order the token holds them.
    std::lock_guard lock(m_mutex);
    m_paths[path].signedKeys = std::move(signedKeys);
    m_paths[path].customSignaturePath = std::move(customSignaturePath);
}

// Registers a path that answers without a token, a signature or a stored reply. Of the knobs, just
// the HTTP status and the delay have an effect here.
void GameServer::AnswerPlain(const std::string& method, const std::string& path, PlainAnswer answer) {
    m_http.On(method, "/" + path, [this, path, answer = std::move(answer)](const LoopbackRequest& request) {
        Record record = NewRecord(request, path);
        const Knobs knobs = TakeKnobs(path);
        // There is nothing to open or verify on a plain path, so these marks are set at once;
        // otherwise Accepted would count the request as refused.
        record.opened = true;
        record.signatureOk = true;
        record.plain = true;
        LoopbackResponse response = knobs.httpStatus != 0
                                        ? LoopbackResponse::Text("Internal Server Error", knobs.httpStatus)
                                        : answer(request);
        return Finish(std::move(record), std::move(response), knobs.delay);
    });
}

platform::DateTime GameServer::Now() const {
    std::lock_guard lock(m_clockMutex);
    platform::DateTime base = m_fixedTime;
    if (m_realClock) {
        // The real clock is cut to whole seconds, the precision TimeText prints. The offset is
        // added to either base, so SetClockOffset also moves a server that stands at its fixed
        // time.
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        base = platform::DateTime::UnixEpoch() +
               platform::TimeSpan::FromSeconds(static_cast<double>(
                   std::chrono::duration_cast<std::chrono::seconds>(since).count()));
    }
    return base + platform::TimeSpan::FromSeconds(static_cast<double>(m_clockOffset));
}

std::string GameServer::ServerTime() const {
    {
        // The inner block releases m_clockMutex before Now takes it again; a plain mutex locked
        // twice by the same thread would deadlock.
        std::lock_guard lock(m_clockMutex);
        if (!m_unreadableTime.empty()) return m_unreadableTime;
    }
    return TimeText(Now());
}

std::string GameServer::TimeText(const platform::DateTime& time) {
    char text[32];
    // Fields are padded with zeros to a fixed width, so the start time set by the constructor
    // prints as "2021-01-01 00:00:05".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    return text;
}

// Replaces the offset rather than adding to it: calling it twice with 60 moves the clock by one
// minute in total.
void GameServer::SetClockOffset(std::int64_t seconds) {
    std::lock_guard lock(m_clockMutex);
    m_clockOffset = seconds;
}

void GameServer::SetCoinPacks(std::vector<std::pair<int, int>> packs) {
    std::lock_guard lock(m_mutex);
    m_coinPacks = std::move(packs);
}

// Applies to guests made from now on; accounts that exist keep their balances.
void GameServer::SetStartingBalances(Balances balances) {
    std::lock_guard lock(m_mutex);
    m_startingBalances = balances;
}

Balances GameServer::StartingBalances() const {
    std::lock_guard lock(m_mutex);
    return m_startingBalances;
}

// Creates the entry if the path has none yet, so knobs can be set before its handler is
// registered.
void GameServer::SetKnobs(const std::string& path, Knobs knobs) {
    std::lock_guard lock(m_mutex);
    m_paths[path].knobs = std::move(knobs);
}

void GameServer::SetServerTime(std::string humantime) {
    const std::optional<platform::DateTime> time = platform::DateTime::Parse(humantime);
    std::lock_guard lock(m_clockMutex);
    // A text that is no time is reported as it stands (tests of a client that must cope).
    m_unreadableTime = time ? std::string() : std::move(humantime);
    if (!time) return;
    // On the real clock the new time becomes an offset and goes on running: a time one hour ahead
    // of now gives 3600. On a fixed clock it replaces the base and stands still. An offset set
    // earlier is dropped in both cases.
    if (m_realClock) {
        m_clockOffset = 0;
        const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch()).count();
        m_clockOffset = time->ToUnixSeconds() - now;
    } else {
        m_fixedTime = *time;
        m_clockOffset = 0;
    }
}

// Returns the knobs for one request and counts it. Each handler calls this once, at its start, so
// a request counts even when it fails a later check.
Knobs GameServer::TakeKnobs(const std::string& path) {
    std::lock_guard lock(m_mutex);
    auto it = m_paths.find(path);
    if (it == m_paths.end()) return {};
    Knobs& knobs = it->second.knobs;
    // A count of 0 means used up, a positive count is that many requests, and a negative one has
    // no end: with 2, two requests are affected and the third gets plain defaults.
    if (knobs.times == 0) return {};
    Knobs taken = knobs;
    if (knobs.times > 0 && --knobs.times == 0) {
        knobs = Knobs();
        // Written out so that the entry reads as used up whatever count a newly made Knobs starts
        // with.
        knobs.times = 0;
    }
    return taken;
}

std::vector<Record> GameServer::Records() const {
    // Hands out a copy, so the caller can walk it while further requests are recorded.
    std::lock_guard lock(m_mutex);
    return m_records;
}

std::vector<Record> GameServer::Records(std::string_view path) const {
    std::lock_guard lock(m_mutex);
    std::vector<Record> out;
    for (const Record& record : m_records)
        if (record.path == path) out.push_back(record);
    return out;
}

std::size_t GameServer::Count(std::string_view path) const { return Records(path).size(); }

void GameServer::ReadStore(const std::function<void(Store&)>& read) {
    // Requests that need the store wait until `read` returns. The function should work on the
    // Store it is given and must not call methods here that take m_applyMutex.
    std::lock_guard apply(m_applyMutex);
    read(*m_store);
}

std::vector<std::string> GameServer::Audit() {
    std::lock_guard apply(m_applyMutex);
    return m_store->Audit();
}

int GameServer::ExchangeCount() const {
    std::lock_guard lock(m_mutex);
    return m_exchanges;
}

std::string GameServer::LatestSessionId() const {
    std::lock_guard lock(m_mutex);
    return m_latestSession;
}

// The last step of each handled request: fills in the status, code and message from the reply,
// reports the record and keeps it.
LoopbackResponse GameServer::Finish(Record record, LoopbackResponse response, std::chrono::milliseconds delay) {
    response.delay = delay;
    record.httpStatus = response.status;
    // Takes the code from the body as it will be sent, so forced and replayed replies are recorded
    // in the same way. A body that is no JSON object, or has no integer code, leaves the code as
    // it was.
    if (response.contentType == "application/json")
        if (std::optional<platform::json::JsonValue> body = platform::json::ParseJson(response.body);
            body && body->is_object())
            if (const auto* code = platform::json::Find(*body, "code"); code && code->is_number_integer()) {
                record.answeredCode = code->get<int>();
                if (const auto* message = platform::json::Find(*body, "message"); message && message->is_string())
                    record.answeredMessage = message->get<std::string>();
            }
    // Called before m_mutex is taken, so the callback may use methods of this server that lock it.
    if (m_options.onRecord) m_options.onRecord(record);
    std::lock_guard lock(m_mutex);
    // The filter runs under m_mutex and must not call methods that lock it. The status and code in
    // the record were read before it ran.
    if (m_replyFilter) m_replyFilter(record, response);
    m_records.push_back(std::move(record));
    return response;
}

void GameServer::SetReplyFilter(ReplyFilter filter) {
    std::lock_guard lock(m_mutex);
    m_replyFilter = std::move(filter);
}

// --- "auth/login" ------------------------------------------------------------------------

LoopbackResponse GameServer::HandleExchange(const LoopbackRequest& request) {
    Record record = NewRecord(request, "auth/login");
    const Knobs knobs = TakeKnobs("auth/login");
    // Moves the record into Finish, so it may be called once and the record must not be used
    // afterwards. A problem has to be noted in the record before the call.
    auto answer = [&](LoopbackResponse response) { return Finish(std::move(record), std::move(response), knobs.delay); };
    if (std::optional<LoopbackResponse> forced = ForcedReply(knobs, true)) return answer(std::move(*forced));

    const std::optional<Bytes> block = Base64::Decode(request.Form("txt").value_or(""));
    // The client seals the exchange with the public key from the settings, so the private key here
    // is what opens it. Text that is not Base64, a block that does not decrypt and text that is no
    // JSON object end in the same reply.
    const std::optional<Bytes> body = block ? m_key->DecryptOaepSha1(*block) : std::nullopt;
    const std::optional<platform::json::Dictionary> exchange =
        body ? platform::json::ParseDictionary(TextBytes::ToString(*body)) : std::nullopt;
    if (!exchange) {
        record.problem = "the exchange body does not open";
        return answer(Coded(-1, "Invalid exchange"));
    }
    const auto* t = platform::json::Find(*exchange, "t");
    const auto* u = platform::json::Find(*exchange, "u");
    const auto* g = platform::json::Find(*exchange, "g");
    const auto* a = platform::json::Find(*exchange, "a");
    if (!t || !t->is_number_integer() || !u || !u->is_string() || !g || *g != 1 || !a || !a->is_string()) {
        record.problem = "the exchange body lacks a member";
        return answer(Coded(-1, "Invalid exchange"));
    }
    record.claims = *exchange;
    const std::int64_t stamp = t->get<std::int64_t>();
    const std::string uid = u->get<std::string>();
    record.exchangeDigest = a->get<std::string>();
    // The digest proves that the client knows the exchange word. For t 1609459205 and u "abc" the
    // hashed text is "1609459205", the word, then "1abc"; the "1" is the value of g, which was
    // checked above.
    if (record.exchangeDigest != Hash::Md5Hex(std::to_string(stamp) + m_exchangeWord + "1" + uid)) {
        record.problem = "the exchange digest does not match";
        return answer(Coded(-1, "Invalid exchange"));
    }
    record.opened = true;
    record.signatureOk = true;

    // A new session: its id, and its key as the client will hold it (Base64 text).
    const std::string sessionId = RandomHex(16);
    // The session key is kept and sent as Base64 text. That text is what gets encrypted below, and
    // HandleSecured decodes it to bytes before it uses it.
    const std::string sessionKey = Base64::Encode(platform::SecureRandom::Generate(16).value_or(Bytes(16, 7)));
    {
        // Kept, so a restarted server still opens what the client seals under it.
        std::lock_guard apply(m_applyMutex);
        // A store that fails costs a warning, not the log-in: the session works until the server
        // restarts.
        if (!m_store->SaveSession(Store::Session{sessionId, sessionKey, uid}))
            platform::Log::Warning("game server: the session is not stored: " + m_store->Problem());
        std::lock_guard lock(m_mutex);
        m_sessions[sessionId] = Session{sessionKey, uid};
        // The device's previous session stays in m_sessions but is no longer the latest, so
        // HandleSecured answers requests under it with code -300.
        m_latest[uid] = sessionId;
        m_latestSession = sessionId;
        ++m_exchanges;
    }

    // The session key travels sealed under SHA-256({"g":1,"u":uid,"t":stamp})[0..16].
    ordered_json derivation = ordered_json::object();
    // The client builds the same text from what it sent, so the order g, u, t and the spelling of
    // the JSON must not change: one different byte gives another key.
    derivation["g"] = 1;
    derivation["u"] = uid;
    derivation["t"] = stamp;
    Bytes wrapKey = Hash::Sha256(platform::json::WriteJson(derivation));
    // The digest has 32 bytes and the cipher takes a key of kKeySize, so the rest is cut off.
    wrapKey.resize(AesGcm::kKeySize);
    const Bytes nonce = AesGcm::NewNonce().value_or(Bytes(AesGcm::kNonceSize, 1));
    // The session id is bound in as associated data: it travels readable, but the key does not
    // open under another id.
    platform::CipherResult sealed =
        AesGcm::Encrypt(wrapKey, nonce, TextBytes::View(sessionId), TextBytes::View(sessionKey));
    // Flipping one bit of the tag is enough to make the client's check fail while the lengths and
    // the format stay right.
    if (knobs.badTag && !sealed.tag.empty()) sealed.tag[0] ^= 0x01;

    ordered_json inner = ordered_json::object();
    inner["sess_id"] = sessionId;
    inner["tag"] = Base64::Encode(sealed.tag);
    inner["iv"] = Base64::Encode(nonce);
    inner["txt"] = Base64::Encode(sealed.bytes);
    // Made with the private key, so a client opens it with the public key it holds and thereby
    // knows which server answered.
    const std::optional<Bytes> reply = m_key->SealPkcs1Block(TextBytes::View(PhpJson(inner)));

    ordered_json outer = ordered_json::object();
    outer["code"] = 1;
    outer["message"] = "Authenticated";
    outer["txt"] = reply ? Base64::Encode(*reply) : std::string();
    return answer(Json(outer));
}

// --- "servertime" --------------------------------------------------------------------------

LoopbackResponse GameServer::HandleServerTime(const LoopbackRequest& request) {
    Record record = NewRecord(request, "servertime");
    const Knobs knobs = TakeKnobs("servertime");
    auto answer = [&](LoopbackResponse response) { return Finish(std::move(record), std::move(response), knobs.delay); };
    // With `bodies` false, emptyObject and code have no effect on this path; an HTTP status and
    // the delay do.
    if (std::optional<LoopbackResponse> forced = ForcedReply(knobs, false)) return answer(std::move(*forced));
    record.opened = true;
    record.signatureOk = true;
    const platform::DateTime now = Now();
    const std::string humantime = ServerTime();
    ordered_json body = ordered_json::object();
    // The same time goes out in several forms, as text with and without microseconds and as Unix
    // seconds. An unreadable text set through SetServerTime shows in the text members, while
    // unixtime still comes from the clock.
    body["created_at"] = {{"date", humantime + ".000000"}, {"timezone", "UTC"}, {"timezone_type", 3}};
    body["humantime"] = humantime;
    body["unixtime"] = now.ToUnixSeconds();
    body["apptime"] = humantime;
    return answer(Json(body));
}

// --- sealed paths ------------------------------------------------------------------------

LoopbackResponse GameServer::HandleSecured(const std::string& path, const LoopbackRequest& request) {
    Record record = NewRecord(request, path);
    const Knobs knobs = TakeKnobs(path);
    auto answer = [&](LoopbackResponse response) { return Finish(std::move(record), std::move(response), knobs.delay); };
    // A forced HTTP error comes before the token is read and before a stored reply is looked up,
    // so the request leaves no trace in the store and can be sent again.
    if (std::optional<LoopbackResponse> forced = ForcedReply(knobs, false)) return answer(std::move(*forced));

    PathState state;
    {
        std::lock_guard lock(m_mutex);
        // A copy, so that the rest runs without m_mutex; the handler inside it takes that lock
        // itself.
        state = m_paths[path];
    }

    // Open the token: sealed under a session ("txt") or plain ("jwt").
    std::string token;
    std::optional<Session> session;
    std::string requestKey;
    if (std::optional<std::string> sealed = request.Form("txt")) {
        const std::vector<std::string> parts = Split(*sealed, '.');
        if (parts.size() != 4) {
            record.problem = "the sealed token is not cipher.nonce.tag.session";
            return answer(Coded(-1, "Invalid request"));
        }
        record.sessionId = parts[3];
        // A sealed request is told apart by its seal: every sending draws a new nonce.
        requestKey = path + " " + Hash::Sha256Hex(*sealed);
        // Looked up before the session is checked, so a request resent after a newer log-in still
        // gets the reply it missed instead of code -300.
        if (std::optional<LoopbackResponse> again = Answered(record, requestKey)) return answer(std::move(*again));
        {
            std::lock_guard lock(m_mutex);
            auto it = m_sessions.find(parts[3]);
            // A device has one valid session, its newest. An older id is still found in
            // m_sessions, but differs from m_latest and is treated like an unknown one.
            if (it != m_sessions.end() && m_latest[it->second.uid] == parts[3]) session = it->second;
        }
        if (!session) {
            record.problem = "the session is unknown or superseded";
            return answer(Coded(-300, "Token expired"));
        }
        const std::optional<Bytes> key = Base64::Decode(session->key);
        const std::optional<Bytes> cipher = Base64::Decode(parts[0]);
        const std::optional<Bytes> nonce = Base64::Decode(parts[1]);
        const std::optional<Bytes> tag = Base64::Decode(parts[2]);
        if (!key || !cipher || !nonce || !tag) {
            record.problem = "a part of the sealed token is not Base64";
            return answer(Coded(-1, "Invalid request"));
        }
        // The session id from the token's fourth part is the associated data, so a token cannot be
        // moved to another session by swapping that part.
        const platform::CipherResult opened = AesGcm::Decrypt(*key, *nonce, TextBytes::View(parts[3]), *cipher, *tag);
        if (!opened.Ok()) {
            record.problem = "the sealed token does not open under the session key";
            return answer(Coded(-1, "Invalid request"));
        }
        token = TextBytes::ToString(opened.bytes);
    } else if (std::optional<std::string> plain = request.Form("jwt")) {
        token = *plain;
        // A plain token carries no nonce: the whole request as sent tells it apart.
        requestKey = path + " " + Hash::Sha256Hex(request.target + "\n" + request.body);
        if (std::optional<LoopbackResponse> again = Answered(record, requestKey)) return answer(std::move(*again));
    } else {
        record.problem = "no token";
        return answer(Coded(-1, "Invalid request"));
    }
    // Sealed and plain requests meet here: both must hold a token signed with the shared key.
    platform::JwtResult verified = platform::JwtHs256::Verify(token, m_tokenKey);
    if (!verified.Ok()) {
        record.problem = "the token does not verify";
        return answer(Coded(-1, "Invalid request"));
    }
    record.claims = verified.claims;
    record.opened = true;

    // The request signature: the caller's signed values, the signature path, then for a
    // fully verified request the guest id, the game id and the device id.
    const ordered_json& claims = record.claims;
    const bool full = claims.contains("guest_id") && claims.contains("game_id") && claims.contains("uid");
    if (claims.contains("signature")) {
        std::string plain;
        // With a list, just the listed claims count, in its order, and a missing one adds nothing.
        // Without one, each claim besides the three ids and the signature counts, in token order.
        if (state.signedKeys) {
            for (const std::string& key : *state.signedKeys)
                if (claims.contains(key)) plain += ValueText(claims[key]);
        } else {
            for (const auto& [key, value] : claims.items())
                if (key != "guest_id" && key != "game_id" && key != "uid" && key != "signature") plain += ValueText(value);
        }
        plain += SignaturePath(path, state.customSignaturePath);
        // For "score/set2" with score 120, country "ID", guest 12, game 1 and uid "abc" the hashed
        // text is "120ID" + "score_set2" + "121abc".
        if (full) plain += ValueText(claims["guest_id"]) + ValueText(claims["game_id"]) + ValueText(claims["uid"]);
        if (Hash::Md5Hex(plain) != ValueText(claims["signature"])) {
            record.problem = "the request signature does not match";
            return answer(Coded(-2, "Invalid signature"));
        }
    }
    record.signatureOk = true;

    // These knobs act after the checks, so they reject a request that was valid in itself. They
    // return before Apply: no account changes and no reply is stored, so sending the request again
    // can succeed.
    if (knobs.expireToken) return answer(Coded(-300, "Token expired"));
    if (knobs.idNotMatch) return answer(Coded(-1, "ID Not Match!"));
    if (knobs.code) return answer(Coded(*knobs.code, knobs.message));
    if (knobs.emptyObject) return answer(LoopbackResponse::Json("{}"));

    // Apply still writes to the record, and its result is ready before `answer` moves the record
    // away.
    return answer(Apply(record, state, knobs, session, requestKey));
}

// Looks for a reply stored under this key; nullopt means the request is new. A refusal stored by
// Apply is repeated just like a success.
std::optional<LoopbackResponse> GameServer::Answered(Record& record, const std::string& requestKey) {
    std::optional<Store::Answer> stored;
    {
        std::lock_guard apply(m_applyMutex);
        stored = m_store->FindAnswer(requestKey);
    }
    if (!stored) return std::nullopt;
    // A reply is stored after the first sending passed the checks, so the repeat counts as opened
    // and signed although its token is not opened again. Its claims stay empty.
    record.opened = true;
    record.signatureOk = true;
    record.replayed = true;
    LoopbackResponse response = LoopbackResponse::Json(stored->body, stored->status);
    response.contentType = stored->contentType;
    return response;
}

LoopbackResponse GameServer::Apply(Record& record, const PathState& state, const Knobs& knobs,
                                   const std::optional<Session>& session, const std::string& requestKey) {
    // Held from here to the commit, so requests are applied one after another and the comparison
    // of accounts below sees the changes of this request alone.
    std::lock_guard apply(m_applyMutex);
    // Sent twice at once: the second waited here for the first's commit.
    if (!requestKey.empty())
        if (std::optional<Store::Answer> stored = m_store->FindAnswer(requestKey)) {
            record.replayed = true;
            LoopbackResponse response = LoopbackResponse::Json(stored->body, stored->status);
            response.contentType = stored->contentType;
            return response;
        }
    if (!m_store->Begin()) {
        record.problem = "the store cannot begin: " + m_store->Problem();
        return Coded(-1, "Server busy");
    }
    // A copy of all accounts serves two ends: it shows which ones the handler changed, and it is
    // the state to return to when the store fails.
    std::map<int, GuestAccount> before;
    {
        std::lock_guard lock(m_mutex);
        before = m_accounts;
    }
    // m_mutex is free during this call because the handlers lock it themselves. A path without a
    // handler gets a default Reply.
    Reply reply = state.reply ? state.reply(record) : Reply{};
    LoopbackResponse response = Seal(record, std::move(reply), knobs, session);

    // What the handler changed, and the reply, go into the store together.
    bool stored = true;
    int guestId = 0;
    if (record.claims.contains("guest_id")) guestId = IntOf(record.claims["guest_id"]);
    {
        std::lock_guard lock(m_mutex);
        const std::string now = ServerTime();
        for (const auto& [id, account] : m_accounts) {
            const auto old = before.find(id);
            // Whole accounts are compared, so a handler need not report what it changed, and a
            // second guest it touched, as in "guest/googleplay_overwrite", is stored as well.
            // Unchanged accounts are skipped.
            if (old != before.end() && old->second == account) continue;
            stored = stored && m_store->SaveAccount(account, old == before.end() ? nullptr : &old->second,
                                                    record.path, requestKey, now);
        }
        // The reply belongs to the same transaction as the accounts. If just the accounts were
        // stored, a client that lost the reply would pay twice when it sends the request again.
        if (stored && !requestKey.empty())
            stored = m_store->SaveAnswer(requestKey, record.path, guestId,
                                         Store::Answer{response.status, response.contentType, response.body}, now);
        stored = stored && m_store->Commit();
        // The store keeps nothing of this request, so memory goes back too; otherwise the client
        // would be told of a failure while its coins were gone.
        if (!stored) m_accounts = std::move(before);
    }
    if (!stored) {
        m_store->Rollback();
        record.problem = "the store did not take the request: " + m_store->Problem();
        return Coded(-1, "Server storage failed");
    }
    return response;
}

LoopbackResponse GameServer::Seal(Record& record, Reply reply, const Knobs& knobs,
                                  const std::optional<Session>& session) {
    const ordered_json& claims = record.claims;
    const std::string& path = record.path;
    // The signature is added to this copy, so a payload that is no object becomes an empty one
    // first.
    ordered_json payload = reply.payload.is_object() ? reply.payload : ordered_json::object();
    if (reply.verification == VerificationType::Full || reply.verification == VerificationType::Partial) {
        std::string plain;
        for (const std::string& key : reply.signedKeys)
            if (payload.contains(key)) plain += ValueText(payload[key]);
        plain += SignaturePath(path, reply.customSignaturePath);
        if (reply.verification == VerificationType::Full) {
            // Under Full the guest id, the game id "1" and the device id follow the path. For
            // "group/set" with number 3, group EARTH, guest 12 and uid "abc" the text is
            // "3EARTHgroup_set121abc". A missing uid claim is taken from the session.
            const std::string guest = claims.contains("guest_id") ? ValueText(claims["guest_id"]) : std::string();
            const std::string uid = claims.contains("uid") ? ValueText(claims["uid"]) : session ? session->uid : std::string();
            plain += guest + "1" + uid;
        }
        // Backslashes are dropped from the hashed text but not from the payload, so a client has
        // to drop them as well before it compares. This touches JSON text with escapes inside.
        std::erase(plain, '\\');
        payload["signature"] = knobs.wrongSignature ? Hash::Md5Hex(plain + "tampered") : Hash::Md5Hex(plain);
    }
    // Two layers are signed: the MD5 signature inside the payload and the token around it.
    // wrongSignature spoils the inner one and badTokenSignature the outer, so a client's two
    // checks can be tried apart.
    const std::optional<std::string> replyToken =
        platform::JwtHs256::Sign(payload, knobs.badTokenSignature ? std::string("another key entirely") : m_tokenKey);

    ordered_json outer = ordered_json::object();
    outer["code"] = reply.code;
    outer["message"] = reply.message;
    if (reply.encrypted) {
        if (!session) {
            record.problem = "a sealed reply needs a sealed request";
            return Coded(-1, "Invalid request");
        }
        const Bytes key = Base64::Decode(session->key).value_or(Bytes());
        const Bytes nonce = AesGcm::NewNonce().value_or(Bytes(AesGcm::kNonceSize, 3));
        // Uses the request's session key with a new nonce and the session id as associated data,
        // just as the client sealed its request.
        platform::CipherResult sealed =
            AesGcm::Encrypt(key, nonce, TextBytes::View(record.sessionId), TextBytes::View(replyToken.value_or("")));
        if (knobs.badTag && !sealed.tag.empty()) sealed.tag[0] ^= 0x01;
        // The same four parts in the same order as in a sealed request: cipher, nonce, tag,
        // session id.
        outer["txt"] = Base64::Encode(sealed.bytes) + "." + Base64::Encode(nonce) + "." + Base64::Encode(sealed.tag) +
                       "." + record.sessionId;
    } else {
        outer["jwt"] = replyToken.value_or("");
    }
    return Json(outer);
}

// --- boards, friendship levels and achievements ----------------------------------------

std::vector<GuestAccount> GameServer::BoardPlayers() {
    // The rows carry the members that Board reads from a rival, in the shape it gives to accounts.
    auto row = [](int guestId, const char* nickname, const char* country, const char* group, int score) {
        ordered_json player = ordered_json::object();
        player["guest_id"] = guestId;
        player["game_id"] = 1;
        player["nickname"] = nickname;
        player["country"] = country;
        player["group_name"] = group;
        player["score"] = score;
        return player;
    };
    return {row(9001, "Sari", "ID", "EARTH", 48200), row(9002, "Minho", "KR", "EARTH", 31750),
            row(9003, "Ana", "PH", "ORCA", 22400), row(9004, "Budi", "ID", "EARTH", 12900),
            row(9005, "Lena", "FR", "EARTH", 5300)};
}

void GameServer::SetBoardPlayers(std::vector<GuestAccount> rivals) {
    // Replaces the whole list. Board indexes the rows directly, so each one needs the six members
    // set in BoardPlayers.
    std::lock_guard lock(m_mutex);
    m_rivals = std::move(rivals);
}

void GameServer::SetScorePeriod(std::string period) {
    // Accounts whose period differs drop off the board at once, while their old score stays until
    // "score/set2" replaces it.
    std::lock_guard lock(m_mutex);
    m_scorePeriod = std::move(period);
}

LoopbackResponse GameServer::Board(const LoopbackRequest& request, const std::string& path,
                                          const std::string& group) {
    Record record = NewRecord(request, path);
    const Knobs knobs = TakeKnobs(path);
    auto answer = [&](LoopbackResponse response) { return Finish(std::move(record), std::move(response), knobs.delay); };
    if (std::optional<LoopbackResponse> forced = ForcedReply(knobs, true)) return answer(std::move(*forced));
    record.opened = true;
    record.signatureOk = true;

    std::vector<ordered_json> rows;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& [id, a] : m_accounts) {
            // Guests without a score in the current period are left out. The rivals added below
            // are not filtered by period.
            if (IntOf(a["highscore"]) <= 0 || a["period"] != m_scorePeriod) continue;
            ordered_json player = ordered_json::object();
            player["guest_id"] = id;
            player["game_id"] = 1;
            player["nickname"] = a["nickname"];
            player["country"] = a["country"];
            player["group_name"] = a["group_name"];
            player["score"] = IntOf(a["highscore"]);
            rows.push_back(std::move(player));
        }
        for (const ordered_json& player : m_rivals) rows.push_back(player);
    }
    // An empty group name means the whole board; otherwise the name must match exactly, which is
    // why the caller turns it into upper case first.
    if (!group.empty())
        std::erase_if(rows, [&](const ordered_json& player) { return player["group_name"] != group; });
    // Highest score first. The stable sort keeps equal scores in the order they were added:
    // accounts by guest id, then rivals. They still get different ranks.
    std::stable_sort(rows.begin(), rows.end(), [](const ordered_json& a, const ordered_json& b) {
        return IntOf(a["score"]) > IntOf(b["score"]);
    });
    ordered_json list = ordered_json::array();
    long long checksum = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ordered_json entry = ordered_json::object();
        entry["game_id"] = rows[i]["game_id"];
        entry["country"] = rows[i]["country"];
        entry["guest_id"] = rows[i]["guest_id"];
        entry["rank"] = static_cast<int>(i + 1);
        entry["group_name"] = rows[i]["group_name"];
        entry["score"] = rows[i]["score"];
        entry["nickname"] = rows[i]["nickname"];
        // Just the first ten scores enter the sum, while the count in "c" covers all rows.
        if (i < 10) checksum += IntOf(rows[i]["score"]);
        list.push_back(std::move(entry));
    }
    ordered_json body = ordered_json::object();
    body["code"] = rows.empty() ? 201 : 200;
    body["leaderboards"] = std::move(list);
    // With the five rows of BoardPlayers and no account on the board this is "5.120550"; asking
    // for EARTH leaves four rows and "4.98150".
    body["c"] = std::to_string(rows.size()) + "." + std::to_string(checksum);
    return answer(Json(body));
}

void GameServer::RegisterSocialPaths() {
    m_http.On("GET", "/score/get2", [this](const LoopbackRequest& request) { return Board(request, "score/get2", ""); });
    m_http.On("GET", "/score/get_group2", [this](const LoopbackRequest& request) {
        return Board(request, "score/get_group2", Upper(request.Query("group_name").value_or("")));
    });

    // The best of the current period is kept; a new period starts from the sent score.
    SetRequestSignature("score/set2", {"score", "country"});
    AnswerForAccount("score/set2", [this](GuestAccount& a, const Record& request) {
        const int score = IntOf(request.claims.value("score", ordered_json()));
        // With 500 stored in period "1", a score of 300 in that period keeps 500. After a change
        // to period "2" the same 300 replaces it, although it is lower.
        if (a["period"] != m_scorePeriod) {
            a["period"] = m_scorePeriod;
            a["highscore"] = score;
        } else {
            a["highscore"] = std::max(IntOf(a["highscore"]), score);
        }
        a["country"] = Claim(request, "country");
        // The nickname is not among the signed keys and may be missing; an empty one leaves the
        // stored name. The country is replaced in either case.
        if (const std::string nickname = Claim(request, "nickname"); !nickname.empty()) a["nickname"] = nickname;
        ordered_json p = ordered_json::object();
        p["country"] = a["country"];
        p["score"] = a["highscore"];
        p["period"] = a["period"];
        return Signed(std::move(p), {"country", "score", "period"});
    });

    AnswerForAccount("powerup/set", [](GuestAccount& a, const Record& request) {
        // Sets a level outright, without a price and without the step rule of "powerup/save".
        const int powerupId = IntOf(request.claims.value("powerup_id", ordered_json()));
        const int level = IntOf(request.claims.value("level", ordered_json()));
        bool found = false;
        for (ordered_json& powerup : a["powerups"])
            if (IntOf(powerup.value("powerup_id", ordered_json())) == powerupId) {
                powerup["level"] = level;
                found = true;
            }
        if (!found) a["powerups"].push_back({{"powerup_id", powerupId}, {"level", level}});
        return Signed({{"powerup_id", powerupId}, {"level", level}}, {"powerup_id", "level"});
    });

    // The server keeps the larger progress and tier counts it has been sent.
    AnswerForAccount("achievement/set", [](GuestAccount& a, const Record& request) {
        const int id = IntOf(request.claims.value("achievement_id", ordered_json()));
        const ordered_json progress = request.claims.value("progress", ordered_json(0));
        const int collect = IntOf(request.claims.value("collect", ordered_json()));
        const int tier = IntOf(request.claims.value("tier", ordered_json()));
        ordered_json* entry = nullptr;
        for (ordered_json& achievement : a["achievement"])
            if (IntOf(achievement.value("achievement_id", ordered_json())) == id) entry = &achievement;
        // A first report creates the entry with zeros, so the comparisons below work the same for
        // new and known achievements. The pointer is taken after the push, which may move the
        // elements.
        if (!entry) {
            a["achievement"].push_back({{"achievement_id", id}, {"progress", 0}, {"collect", 0}, {"tier", 0}});
            entry = &a["achievement"].back();
        }
        const double sent = progress.is_number() ? progress.get<double>() : 0.0;
        // The three values are weighed separately: with progress 40 and tier 1 stored, sending 30
        // and tier 2 leaves progress 40 and tier 2. The reply carries the stored result, so a
        // client that is behind catches up.
        if (sent >= (*entry)["progress"].get<double>()) (*entry)["progress"] = progress;
        (*entry)["collect"] = std::max(IntOf((*entry)["collect"]), collect);
        (*entry)["tier"] = std::max(IntOf((*entry)["tier"]), tier);
        ordered_json p = ordered_json::object();
        p["achievement_id"] = id;
        p["progress"] = (*entry)["progress"];
        p["collect"] = (*entry)["collect"];
        p["tier"] = (*entry)["tier"];
        return Signed(std::move(p), {"achievement_id", "progress", "collect", "tier"});
    });
}

}  // namespace pimo::server
