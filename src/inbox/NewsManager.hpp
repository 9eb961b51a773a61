#pragma once
// The news service: fetches the server's news ("update/check_get_news", a
// plain cached GET) and keeps the list last fetched. Which news is new is
// the account sync's and the news tab's business.
#include <optional>
#include <string_view>

#include "core/INewsManager.hpp"
#include "platform/json/JsonValue.hpp"

namespace pimo {

class IGameplayManager;
class IUIManager;

class NewsManager final : public INewsManager {
public:
    static constexpr std::string_view kNewsPath = "update/check_get_news";

    void SetMainGameManager(IMainGameManager& mainGameManager) override;
    platform::Routine LoadNewsData() override;
    NewsList& GetNewsList() override { return m_newsList; }
    void ClearList() override { m_newsList = NewsList{}; }

    // The list in a reply's text: an object whose "data" holds the news object
    // (inline or as JSON text); nullopt (logged) when it does not read.
    static std::optional<NewsList> ReadReply(const platform::json::JsonValue& reply);

private:
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IUIManager* m_uiManager = nullptr;              // borrowed
    IGameplayManager* m_gameplayManager = nullptr;  // borrowed
    NewsList m_newsList;
};

}  // namespace pimo
