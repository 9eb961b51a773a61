/*
 * Builds the game server with its inbox, shop, event list and ad log, then fills them with content
 * from JSON files. The order is fixed: the GameServer comes first because the inbox and shop are
 * built on it, then the two paths, then the content, which is read only if the server is running.
 * Lists from the data folder come through ReadList and are rebuilt field by field before being
 * handed over, so entries that are not objects are dropped. The events stay here, under m_mutex,
 * because the event handler reads them while the server is answering.
 */
#include "server/LocalServer.hpp"

#include <utility>

#include "platform/json/JsonValue.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/storage/DataFolder.hpp"

namespace pimo::server {

using nlohmann::ordered_json;

namespace {

// A value of another type counts as absent: 12 gives 12, while "12", 12.0 and null give the
// fallback. An array has no keys and gives the fallback too, so an empty array from ReadList can
// stand in for the settings.
int Int(const ordered_json& object, const char* key, int fallback = 0) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

// Same rule as Int with an empty string as the fallback; a number is not turned into text.
std::string Text(const ordered_json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The list under `key` of the data folder's `name`.json, copied in from the shipped
// sample when missing; the sample's when the file does not read.
ordered_json ReadList(const std::filesystem::path& folder, const std::string& name, const char* key) {
    // Loaded up front because it serves twice: as the content of a new file and as the fallback
    // for one that does not parse.
    const std::optional<std::string> sample = platform::Resources::LoadText("Server/" + name);
    const std::filesystem::path file = folder / (name + ".json");
    std::optional<std::string> text = platform::DataFolder::ReadFile(file);
    // Only a file that gives no text at all is written. One that reads but does not parse skips
    // this branch, so a hand-edited file with a typo is not overwritten.
    if (!text && sample) {
        if (!platform::DataFolder::WriteFileAtomic(file, *sample))
            platform::Log::Warning("game server: cannot write " + file.string());
        // Set even when the write failed, so a folder that cannot be written to still yields the
        // sample content.
        text = sample;
    }
    // Gives nothing when the text is absent, does not parse, is not an object or lacks the key.
    // Objects pass as well as arrays because the starting balances are an object.
    auto listOf = [key](const std::optional<std::string>& from) -> std::optional<ordered_json> {
        if (!from) return std::nullopt;
        std::optional<platform::json::JsonValue> value = platform::json::ParseJson(*from);
        if (!value || !value->is_object() || !value->contains(key)) return std::nullopt;
        // A reference into the parsed tree, so the return below moves the list out instead of
        // copying it.
        ordered_json& list = (*value)[key];
        if (!list.is_array() && !list.is_object()) return std::nullopt;
        return std::move(list);
    };
    if (std::optional<ordered_json> list = listOf(text)) return std::move(*list);
    platform::Log::Warning("game server: " + file.string() + " has no readable \"" + key +
                           "\"; the shipped sample is used, the file is left as it is");
    // With no usable sample either, callers get an empty array and their loops run zero times.
    return listOf(sample).value_or(ordered_json::array());
}

}  // namespace

LocalServer::LocalServer(LocalServerOptions options) : m_options(std::move(options)) {
    // Filled from m_options, since the parameter has already been moved from.
    ServerOptions server;
    server.port = m_options.port;
    server.dataFolder = m_options.dataFolder;
    server.onRecord = m_options.onRecord;
    m_server = std::make_unique<GameServer>(server);
    // The inbox keeps a reference to *m_server, so the server must exist first and outlive it.
    m_inbox = std::make_unique<Inbox>(*m_server);
    m_shop = std::make_unique<Shop>(*m_server);
    RegisterEventAndAdPaths();
    // A server that did not start reads no content, so no samples are copied into the folder here.
    if (m_server->IsRunning()) ReadContent();
}

void LocalServer::ReadContent() {
    const std::filesystem::path& folder = m_options.dataFolder;

    const ordered_json settings = ReadList(folder, "settings", "startingBalances");
    m_server->SetStartingBalances(
        Balances{Int(settings, "coin"), Int(settings, "diamond"), Int(settings, "gachacoin")});
    // The offset lies beside "startingBalances", not inside it, so ReadList cannot return it and
    // the file is read again. ReadList has already tried to create a missing file by now. Without
    // a whole-number offset the clock is left alone.
    if (std::optional<std::string> text = platform::DataFolder::ReadFile(folder / "settings.json"))
        if (std::optional<platform::json::JsonValue> all = platform::json::ParseJson(*text); all && all->is_object())
            if (const auto offset = all->find("clockOffsetSeconds"); offset != all->end() && offset->is_number_integer())
                m_server->SetClockOffset(offset->get<std::int64_t>());

    const std::string base = m_server->BaseUrl();
    // Turns 2 into base + "news/2.png"; 0, 4 or a missing number gives an empty address. The
    // redeem codes below use it too.
    auto picture = [&](const ordered_json& item) {
        const int n = Int(item, "picture", 0);
        return n >= 1 && n <= 3 ? base + "news/" + std::to_string(n) + ".png" : std::string();
    };

    ordered_json news = ordered_json::array();
    for (const ordered_json& item : ReadList(folder, "news", "news")) {
        if (!item.is_object()) continue;
        news.push_back({{"id", Int(item, "id")},
                        {"title", Text(item, "title")},
                        {"content_title", Text(item, "content_title")},
                        {"content_text", Text(item, "content_text")},
                        {"link", Text(item, "link")},
                        {"spritePath", ""},
                        {"imageURL", picture(item)}});
    }
    m_inbox->SetNews(std::move(news));

    std::vector<GuestAccount> gifts;
    // The lifetime may be a fraction such as 1.5 hours, so it does not go through Int; left out,
    // it is 72, the same as Gift's own default.
    for (const ordered_json& gift : ReadList(folder, "gifts", "gifts"))
        if (gift.is_object())
            gifts.push_back(Inbox::Gift(Int(gift, "redeem_id"), Int(gift, "type"), Text(gift, "text"),
                                        Int(gift, "premium"), Int(gift, "premium2"), Int(gift, "coin"),
                                        gift.value("hoursLeft", 72.0), Int(gift, "part_item"), Int(gift, "part_value"),
                                        Text(gift, "color")));
    m_inbox->SetWelcomeGifts(std::move(gifts));

    // The code must be a string in the file: 1234 without quotes reads as empty and is skipped.
    for (const ordered_json& code : ReadList(folder, "codes", "codes"))
        if (code.is_object() && !Text(code, "code").empty())
            m_inbox->SetCode(Text(code, "code"), RedeemReward{Int(code, "premium"), Int(code, "premium2"),
                                                              Int(code, "coin"), Text(code, "text"), picture(code)});

    std::vector<GuestAccount> rivals;
    for (const ordered_json& rival : ReadList(folder, "rivals", "rivals"))
        if (rival.is_object())
            rivals.push_back({{"guest_id", Int(rival, "guest_id")},
                              {"game_id", 1},
                              {"nickname", Text(rival, "nickname")},
                              {"country", Text(rival, "country")},
                              {"group_name", Text(rival, "group_name")},
                              {"score", Int(rival, "score")}});
    m_server->SetBoardPlayers(std::move(rivals));

    // The shop's catalogue, as the game ships it: a pack is sold only at its price.
    std::vector<std::pair<int, int>> packs;
    // This comes from the shipped resources, not the data folder, so no file there changes the
    // prices. A missing price or value becomes -1, which keeps it apart from a real 0.
    if (std::optional<std::string> text = platform::Resources::LoadText("ShopItem"))
        if (std::optional<platform::json::JsonValue> shop = platform::json::ParseJson(*text);
            shop && shop->is_object() && shop->contains("ShopItem") && (*shop)["ShopItem"].is_array())
            for (const ordered_json& pack : (*shop)["ShopItem"])
                if (pack.is_object()) packs.emplace_back(Int(pack, "price", -1), Int(pack, "value", -1));
    m_server->SetCoinPacks(std::move(packs));

    ordered_json events = ordered_json::array();
    for (const ordered_json& event : ReadList(folder, "events", "event"))
        if (event.is_object())
            events.push_back({{"event_type", Text(event, "event_type")},
                              {"start_date", Text(event, "start_date")},
                              {"end_date", Text(event, "end_date")}});
    // The list is built before the lock is taken, so a request for the events waits only for the
    // move.
    std::lock_guard lock(m_mutex);
    m_events = std::move(events);
}

void LocalServer::RegisterEventAndAdPaths() {
    // The seasonal events: the list as it stands, signed with the account.
    m_server->AnswerSecured("event/get", [this](const Record&) {
        Reply reply;
        // Held while the list is copied into the payload, since ReadContent may be replacing it on
        // another thread.
        std::lock_guard lock(m_mutex);
        reply.payload = {{"event", m_events}};
        return reply;
    });
    // One ad result per request, kept in the store's ad log.
    m_server->AnswerForAccount("ads/log", [this](GuestAccount& account, const Record& request) {
        // A missing claim is logged as an empty string. The contains test is needed because a
        // const JSON object must not be indexed with an absent key.
        auto claim = [&](const char* key) { return request.claims.contains(key) ? platform::json::ValueText(request.claims[key]) : std::string(); };
        Reply reply;
        reply.verification = VerificationType::JWS;
        if (!m_server->store().LogAd(account.value("guest_id", 0), claim("provider"), claim("status"),
                                     claim("message"), claim("reference"), m_server->ServerTime())) {
            reply.code = -1;
            reply.message = "Not logged";
        }
        return reply;
    });
}

int LocalServer::AdLogCount() {
    int count = 0;
    // The count leaves through the captured local, which relies on the callback having run by the
    // time ReadStore returns.
    m_server->ReadStore([&count](Store& store) { count = store.AdLogCount(); });
    return count;
}

std::string LocalServer::ConsoleLine(const Record& record) {
    std::string line = record.method + " " + record.path + " " + record.Verdict();
    // Added after the verdict rather than replacing it, so a repeated request still shows how it
    // was judged.
    if (record.replayed) line += " (sent again: the stored reply, not applied twice)";
    return line;
}

}  // namespace pimo::server
