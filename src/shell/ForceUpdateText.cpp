/*
 * Offers its two methods by name from Awake on, raises a shared event for one and rewrites its
 * labels for the other.
 */
#include "shell/ForceUpdateText.hpp"

#include <string>

#include "platform/scene/CloneMap.hpp"
#include "platform/ui/Text.hpp"

namespace pimo {

void ForceUpdateText::Awake() {
    RegisterMethod("SetValue", [this] { SetValue(); });
    RegisterMethod("Refresh", [this] { Refresh(); });
}

void ForceUpdateText::SetValue() { forceUpdateTextSetValue.Raise(*this); }

void ForceUpdateText::Refresh() {
    // Each text is copied to a string of its own before being set; null labels are skipped.
    for (platform::Text* label : m_tx)
        if (label) label->SetText(std::string(label->text()));
}

void ForceUpdateText::RemapReferences(const platform::CloneMap& map) {
    for (platform::Text*& label : m_tx) map.RemapInPlace(label);
    map.RemapInPlace(m_gachaponUI);
}

}  // namespace pimo
