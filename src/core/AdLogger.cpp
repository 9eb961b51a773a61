#include "core/AdLogger.hpp"

#include <utility>

#include "core/PimoDebugger.hpp"

namespace pimo {

void AdLogger::Log(AdStatus status, AdProvider provider, AdReference reference, std::string_view message) {
    Entry entry{status, provider, reference, std::string(message)};
    if (s_sender) {
        s_sender(entry);
        return;
    }
    PimoDebugger::Print("Ad result " + std::to_string(static_cast<int>(status)) + " not sent: no sender");
}

AdLogger::Sender AdLogger::SetSender(Sender sender) { return std::exchange(s_sender, std::move(sender)); }

}  // namespace pimo
