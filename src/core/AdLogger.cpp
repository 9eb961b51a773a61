/*
 * Turns an ad result into the entry for the server and hands it to the current sender, or prints
 * it when there is none. The sender is class-wide and no lock guards it, so SetSender and Log must
 * not run at the same time.
 */
#include "core/AdLogger.hpp"

#include <utility>

#include "core/PimoDebugger.hpp"
#include "core/ServiceSettings.hpp"

namespace pimo {

AdLogger::Entry AdLogger::MakeEntry(AdStatus status, AdProvider provider, AdReference reference,
                                    std::string_view message) {
    const ServiceSettings& settings = ServiceSettings::Active();
    Entry entry;
    entry.provider = provider == AdProvider::AdNetwork ? settings.adNetworkProviderName : settings.engineAdsProviderName;
    entry.status = static_cast<int>(status);
    entry.message = std::string(ToString(status));
    // A message of blanks alone counts as none: "  " leaves "ShowFailed", while "no fill" gives
    // "ShowFailed - no fill".
    if (message.find_first_not_of(" \t\r\n\f\v") != std::string_view::npos) {
        entry.message += " - ";
        entry.message += message;
    }
    entry.reference = std::string(ToString(reference));
    return entry;
}

void AdLogger::Log(AdStatus status, AdProvider provider, AdReference reference, std::string_view message) {
    const Entry entry = MakeEntry(status, provider, reference, message);
    if (s_sender) {
        s_sender(entry);
        return;
    }
    PimoDebugger::Print("Ad result " + entry.message + " not sent: no sender");
}

AdLogger::Sender AdLogger::SetSender(Sender sender) { return std::exchange(s_sender, std::move(sender)); }

}  // namespace pimo
