/*
 * Looks up a label's key in the game's current language table and writes the result to the Text on
 * the same object, for one label or a whole subtree.
 */
#include "shell/LangText.hpp"

#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Text.hpp"

namespace pimo {

void LangText::SetKey(std::string_view key) {
    m_key = std::string(key);
    Refresh();
}

void LangText::Refresh() {
    // An empty key leaves the label's present text alone.
    if (m_key.empty()) return;
    IMainGameManager* game = IMainGameManager::Instance();
    platform::Text* text = gameObject().GetComponent<platform::Text>();
    if (game && text) text->SetText(game->language().GetText(m_key));
}

void LangText::RefreshAll(platform::GameObject& root) {
    for (LangText* label : root.GetComponentsInChildren<LangText>(true)) label->Refresh();
}

}  // namespace pimo
