/*
 * Fetches the news, unpacks the reply and replaces the stored list only when the reply reads.
 * LoadNewsData hands over the request and finishes without waiting for the answer, so callers
 * learn the outcome from OnLoadSuccess or OnLoadFailed. ReadReply does the unpacking and touches
 * no member state.
 */
#include "inbox/NewsManager.hpp"

#include <string>

#include "core/IMainGameManager.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/json/DictionaryReads.hpp"
#include "platform/json/JsonRecord.hpp"
#include "platform/log/Log.hpp"

namespace pimo {

using platform::json::JsonValue;

void NewsManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    m_mainGameManager = &mainGameManager;
    m_uiManager = mainGameManager.uiManager();
    m_gameplayManager = mainGameManager.gameplayManager();
}

std::optional<NewsList> NewsManager::ReadReply(const JsonValue& reply) {
    // Verification None hands over the reply's text.
    std::optional<JsonValue> parsed;
    const JsonValue* object = &reply;
    if (reply.is_string()) {
        parsed = platform::json::ParseJson(reply.get<std::string>());
        // The pointers used below look into parsed and dataParsed, so both optionals must live
        // until the list has been read.
        object = parsed ? &*parsed : nullptr;
    }
    const JsonValue* data = object && object->is_object() ? platform::json::Find(*object, "data") : nullptr;
    std::optional<JsonValue> dataParsed;
    // Text can be nested in text: a string reply is parsed once to reach "data", and a "data" that
    // is itself a string is parsed a second time. A failure at either level leaves data null.
    if (data && data->is_string()) {
        dataParsed = platform::json::ParseJson(data->get<std::string>());
        data = dataParsed ? &*dataParsed : nullptr;
    }
    NewsList list;
    if (!data || !data->is_object() || !platform::json::FromJsonValueOverwrite(*data, list)) {
        platform::Log::Warning("NewsManager: the news reply holds no readable \"data\"");
        return std::nullopt;
    }
    return list;
}

platform::Routine NewsManager::LoadNewsData() {
    auto request = SecuredConnectionRequest::Create(std::string(kNewsPath));
    request->SetConnectionProtocolType(ProtocolType::GET)
        .SetEncryption(false, false)
        .SetVerificationType(VerificationType::None, VerificationType::None)
        .EnableCacheGET()
        .SetConnectionSuccessHandler([this](const JsonValue& reply) {
            if (std::optional<NewsList> list = ReadReply(reply)) {
                // On a failed read the previous list stays in place; only a good reply overwrites
                // it, and it does so before the event.
                m_newsList = std::move(*list);
                OnLoadSuccess.Raise();
            } else {
                OnLoadFailed.Raise();  // the screens wait on one of the two
            }
        })
        .SetConnectionErrorHandler([](const JsonValue&) { OnLoadFailed.Raise(); })
        .Build();
    SecuredConnectionManager::Request(request, true, true);
    co_return;
}

}  // namespace pimo
