#include "app/SaveOnClose.hpp"

#include "core/IMainGameManager.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/Preferences.hpp"

namespace pimo::app {

bool SaveOnClose() {
    // The session holds what the game changed since its last save (the result screen's
    // records among them); it goes into the preferences before they are committed.
    if (IMainGameManager* game = IMainGameManager::Instance()) game->SaveSession();
    if (!platform::Preferences::Instance().Save()) {
        platform::Log::Error("Could not save the stored preferences");
        return false;
    }
    return true;
}

}  // namespace pimo::app
