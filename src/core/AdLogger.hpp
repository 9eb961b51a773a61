#pragma once
// Ad results for the game server ("ads/log"), sent in the background with the
// no-connection window on failure; the reply is not read. The game composition
// gives the sender that talks to the server; without one a result only goes
// to the silent log.
#include <functional>
#include <string>
#include <string_view>

#include "core/AdTypes.hpp"

namespace pimo {

class AdLogger {
public:
    static constexpr std::string_view kPath = "ads/log";

    // One result as the server gets it: the signed payload entries, in this order.
    struct Entry {
        std::string provider;   // the provider's value name (configuration)
        int status = 0;         // the status number
        std::string message;    // the status name, with " - " and the message when there is one
        std::string reference;  // the reference's value name
    };
    using Sender = std::function<void(const Entry&)>;

    static void Log(AdStatus status, AdProvider provider, AdReference reference, std::string_view message);
    // The entry Log sends.
    static Entry MakeEntry(AdStatus status, AdProvider provider, AdReference reference, std::string_view message);
    // Replaces the sender; returns the previous one.
    static Sender SetSender(Sender sender);

private:
    static inline Sender s_sender;
};

}  // namespace pimo
