#pragma once
// Fixed labels of a run screen and their language keys: set from the current
// language each time the screen shows, and remapped when it is copied.
#include <string>
#include <utility>
#include <vector>

#include "core/GameLanguage.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

using ScreenCaptions = std::vector<std::pair<platform::Text*, std::string>>;

inline void ShowCaptions(const ScreenCaptions& captions, IUIManager* uiManager) {
    if (!uiManager) return;
    const GameLanguage& lang = uiManager->GetLanguage();
    for (const auto& [text, key] : captions)
        if (text) text->SetText(lang.GetText(key));
}

inline void RemapCaptions(ScreenCaptions& captions, const platform::CloneMap& map) {
    for (auto& caption : captions) map.RemapInPlace(caption.first);
}

}  // namespace pimo
