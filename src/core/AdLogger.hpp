#pragma once
// Ad results for the game server ("ads/log"), sent in the background. The
// game composition gives the sender that talks to the server; without one a
// result is only kept in the silent log.
#include <functional>
#include <string>
#include <string_view>

#include "core/AdTypes.hpp"

namespace pimo {

class AdLogger {
public:
    struct Entry {
        AdStatus status = AdStatus::LoadFailed;
        AdProvider provider = AdProvider::EngineAds;
        AdReference reference = AdReference::FreeRevive;
        std::string message;
    };
    using Sender = std::function<void(const Entry&)>;

    static void Log(AdStatus status, AdProvider provider, AdReference reference, std::string_view message);
    // Replaces the sender; returns the previous one.
    static Sender SetSender(Sender sender);

private:
    static inline Sender s_sender;
};

}  // namespace pimo
