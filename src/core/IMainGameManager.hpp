#pragma once
// The main game manager as the other subsystems reach it. Only the members
// that the track reads so far are declared here.
#include <string_view>


namespace pimo {

class IAssetManager;
class PlayerSession;
struct GameplaySetting;

class IMainGameManager {
public:
    virtual ~IMainGameManager() = default;
    virtual GameplaySetting& gameplaySetting() = 0;
    virtual PlayerSession& playerSession() = 0;
    virtual IAssetManager* assetManager() = 0;
    // Whether the pre-run power-up offer is open.
    virtual bool IsPrerunPowerUpActive() const = 0;
    // Switches the music to `name`, fading over `fadeDuration` seconds.
    virtual void PlayBGM(std::string_view name, bool startFromBeginning, float fadeDuration) = 0;
    // Seasonal music flag.
    virtual bool xmas_bgm() const = 0;
};

}  // namespace pimo
