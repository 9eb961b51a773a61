#include "core/PowerUpData.hpp"

#include "core/PimoDebugger.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

platform::Routine PowerUpData::LoadData() {
    if (m_loaded) co_return;
    if (!platform::Resources::Exists(kResourcePath)) PimoDebugger::PrintError("Data/PowerUp not found");
    m_loaded = true;
}

}  // namespace pimo
