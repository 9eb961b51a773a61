#pragma once
// The news service: the server's news list last fetched. Its class-wide
// events live here so that every screen above core can hear them.
#include "core/News.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"

namespace pimo {

class IMainGameManager;

class INewsManager {
public:
    virtual ~INewsManager() = default;

    static inline platform::Event<> OnLoadSuccess;
    static inline platform::Event<> OnLoadFailed;

    // Keeps the game manager, its 2D screen manager and its run controller.
    virtual void SetMainGameManager(IMainGameManager& mainGameManager) = 0;
    // Sends the news request ("update/check_get_news") and ends at once.
    virtual platform::Routine LoadNewsData() = 0;
    virtual NewsList& GetNewsList() = 0;
    virtual void ClearList() = 0;
};

}  // namespace pimo
