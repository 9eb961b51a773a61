#pragma once
// The news service as the start-up reaches it.
namespace pimo {

class IMainGameManager;

class INewsManager {
public:
    virtual ~INewsManager() = default;
    // Keeps the game manager, its 2D screen manager and its run controller.
    virtual void SetMainGameManager(IMainGameManager& mainGameManager) = 0;
};

}  // namespace pimo
