#pragma once
// The track director as the run, the hero, the power-ups, the track managers
// and the chunks see it.
#include <string>

#include "platform/engine/Routine.hpp"
#include "platform/math/MathTypes.hpp"
#include "track/Compass.hpp"

namespace pimo {

class ATrackManager;
struct AreaData;
class IGameplayManager;
class IChunkObject;
class ObstacleManager;

class ITreadmillManager {
public:
    virtual ~ITreadmillManager() = default;
    // Restarts the track on "AmbrelTown": first chunks laid, counters zeroed.
    virtual platform::Routine RestartGame() = 0;
    // Restarts the track in the world `stage` for a super car start: the first
    // chunk lies at `carFinishPoint`; the area's fog waits for ChangeFogToAreaFog.
    virtual platform::Routine RestartOnCar(std::string stage, platform::Vector3 carFinishPoint) = 0;
    // Fades fog and bending to the current area and switches to its music.
    virtual void ChangeFogToAreaFog() = 0;
    // Set-up: loads the area, counts and fills every pool; lays nothing.
    virtual platform::Routine InitGame(std::string stage) = 0;
    // Adds the frame time to the mode timers; `distance` is not read.
    virtual void PlayerMoving(float distance) = 0;
    // The hero entered `chunk`: lay one further chunk and recycle behind.
    virtual void EnterChunk(IChunkObject* chunk) = 0;
    virtual void SetGameplayManager(IGameplayManager* gameplayManager) = 0;
    virtual IGameplayManager* GetGameplayManager() const = 0;
    // Cleans every track manager's objects but the newest chunk's.
    virtual void ClearTrackObject() = 0;
    virtual void ClearTrackObjectBrumo() = 0;
    virtual void ClearTrackObjectWithinRange(const platform::Vector3& position, float dist) = 0;
    virtual platform::Routine ChangeStage(std::string stage) = 0;
    virtual void OnPlayerPickUpCoin() = 0;
    virtual void ChooseAlternateRoute() = 0;
    virtual void RemoveAlternateRoute() = 0;
    // The alternate path `parkedPath` left play: the route is forgotten when
    // it starts from that path.
    virtual void RemoveAlternateRoute(const IChunkObject& parkedPath) = 0;
    virtual void ResetToNextM1() = 0;
    virtual ObstacleManager* GetObstacleManager() const = 0;
    // The pickups' track manager; nullptr when the run controller gave none.
    virtual ATrackManager* GetPowerUpManager() const = 0;
    // The index the next chunk will receive.
    virtual int GetCurrentIndex() const = 0;
    virtual Compass GetCurrentDirection() const = 0;
    // The chunk in play whose index follows `currentChunk`'s, or nullptr.
    virtual IChunkObject* GetNextChunk(IChunkObject* currentChunk) = 0;
    virtual const AreaData* CurrentAreaData() const = 0;
    virtual int totalPoolSize() const = 0;
    virtual int totalPooled() const = 0;
    virtual bool poolCounted() const = 0;
    // Newest chunk of the active route (not the hero's).
    virtual IChunkObject* currentChunk() const = 0;
};

}  // namespace pimo
