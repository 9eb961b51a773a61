/*
 * Loads the shop catalogues from built-in resources, zeroes the daily purchase counters on a day
 * change and fetches the banner data from the server. Each catalogue stays unset until its
 * resource has been read, so callers can tell "not loaded" from an empty list. The banner works
 * through a flag: LoadPopUpAds lowers it and sends the request, and the reply handler stores the
 * data and raises it for whoever polls shopAdsLoadComplete.
 */
#include "economy/ShopManager.hpp"

#include <string>

#include "core/IMainGameManager.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/json/DictionaryReads.hpp"
#include "platform/json/JsonRecord.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

using platform::json::JsonValue;

namespace {

// The record in a built-in resource; nullopt (logged) when it is missing or does not read.
template <class Record>
std::optional<Record> ReadResource(std::string_view path) {
    const std::optional<std::string> text = platform::Resources::LoadText(path);
    if (!text) {
        platform::Log::Warning("ShopManager: no resource \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    // A resource that is found but does not parse gives the same nullopt as a missing one; only
    // the log text tells them apart.
    std::optional<Record> record = platform::json::FromJson<Record>(*text);
    if (!record) platform::Log::Warning("ShopManager: the resource \"" + std::string(path) + "\" does not read");
    return record;
}

}  // namespace

ShopManager::ShopManager() {
    m_onDayChanged = PimoEventCallbacks::DayChanged.Subscribe([this](const void*) { DayChangedListener(); });
}

// The gameplay and UI managers are read once, here, so they need to exist in the main manager
// before this call.
void ShopManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    m_mainGameManager = &mainGameManager;
    m_gameplayManager = mainGameManager.gameplayManager();
    m_uiManager = mainGameManager.uiManager();
}

platform::Routine ShopManager::LoadShopItemData() {
    // The pack list goes first because the next step tests it. All three reads finish within this
    // routine, which never suspends.
    LoadShopItem();
    if (m_shopItemList) LoadDailyShopItemPrice();  // a missing pack list leaves the price steps unset too
    LoadDailyShopItem();
    co_return;
}

void ShopManager::LoadShopItem() {
    // A failed read leaves the member untouched, so a list from an earlier load survives; the
    // other two loaders work the same way.
    if (auto list = ReadResource<ShopItemList>(kShopItemResource)) m_shopItemList = std::move(list->ShopItem);
}

void ShopManager::LoadDailyShopItemPrice() {
    if (auto list = ReadResource<DailyShopItemPriceList>(kDailyPriceResource))
        m_dailyShopItemPriceList = std::move(list->DailyShopItemPrice);
}

void ShopManager::LoadDailyShopItem() {
    if (auto list = ReadResource<DailyShopItemList>(kDailyItemResource))
        m_dailyShopItemList = std::move(list->DailyShopItem);
}

void ShopManager::LoadCostumePackages() {
    // Only a missing resource is logged; text that is found is dropped.
    if (!platform::Resources::LoadText("CostumePackages")) platform::Log::Info("ShopManager: no \"CostumePackages\"");
}

void ShopManager::DayChangedListener() {
    // The subscription starts in the constructor, so a day change can arrive before
    // SetMainGameManager has run.
    if (!m_mainGameManager) return;
    std::vector<int>& tracker = m_mainGameManager->playerSession().DailyShopItemPriceTracker();
    // The tracker is the session's own vector, changed in place. It is grown to at least two
    // entries, never shortened: {3} becomes {3, 0} and then {0, 0}, while {1, 2, 4} becomes {0, 0,
    // 0}.
    if (tracker.size() < 2) tracker.resize(2, 0);
    for (int& count : tracker) count = 0;
}

platform::Routine ShopManager::LoadPopUpAds() {
    auto request = SecuredConnectionRequest::Create("update/check");
    request->SetVerificationType(VerificationType::Partial, VerificationType::Partial)
        .AddSignedPayload("game_id", 1)
        .AddSignedPayload("category", "ads")
        .SetResponsePayloadKeysToVerify({"game_id", "category"})
        .SetConnectionSuccessHandler([this](const JsonValue& reply) { OnLoadPopUpAdsSuccess(reply); })
        .Build();
    SecuredConnectionManager::Request(request, true, true);
    m_shopAdsLoadComplete = false;
    co_return;
}

void ShopManager::OnLoadPopUpAdsSuccess(const JsonValue& reply) {
    std::string data;
    // The "data" field may be a string holding JSON or a JSON value itself; the latter is written
    // back to text so that both forms go through the same parser below.
    if (reply.is_object())
        if (const JsonValue* value = platform::json::Find(reply, "data"))
            data = value->is_string() ? value->get<std::string>() : platform::json::WriteJson(*value);
    ShopAdsData ads;
    // A reply without "data" skips the parser and stores a default banner without a warning.
    if (!data.empty() && !platform::json::FromJsonOverwrite(data, ads))
        platform::Log::Warning("ShopManager: the banner's data do not read; the banner stays empty");
    m_shopAds = std::move(ads);
    // Raised even when the data did not read, so that code waiting for the banner goes on instead
    // of waiting for good.
    m_shopAdsLoadComplete = true;
}

}  // namespace pimo
