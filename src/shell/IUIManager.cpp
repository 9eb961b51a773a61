/*
 * Words the four failures of a screen lookup and prints them as errors. Each name is copied into a
 * std::string first, because the text is joined with +.
 */
#include "shell/IUIManager.hpp"

#include <string>

#include "core/PimoDebugger.hpp"

namespace pimo {

void IUIManager::LogNotFound(std::string_view name) {
    PimoDebugger::PrintError(std::string(name) + " not found in UI dictionary");
}

void IUIManager::LogNotFoundReturningNull(std::string_view name) {
    PimoDebugger::PrintError(std::string(name) + " not found in UI dictionary, returning " + "null");
}

// The lookups pass typeid(T).name() here, whose spelling is implementation-defined.
void IUIManager::LogWrongType(std::string_view name, const char* wanted) {
    PimoDebugger::PrintError(std::string(name) + " is not a " + wanted);
}

void IUIManager::LogNotTargettable(std::string_view name) {
    PimoDebugger::PrintError(std::string(name) + " is not an ITargettable");
}

}  // namespace pimo
