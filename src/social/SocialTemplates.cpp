/*
 * Builds the widgets that the social screens have in common and finds them again by path. The
 * builders add a child to the given object, style it from the Theme and return the component, so a
 * caller can go on adjusting it. Where a language key is given, a LangText component is attached
 * to supply the text; otherwise the caller sets it.
 */
#include "social/SocialTemplates.hpp"

#include <string>

#include "core/LangID.hpp"
#include "core/UISFXPlayer.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenTemplates.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

platform::Image& SocialTemplates::Backdrop(GameObject& root) {
    GameObject& backdrop = root.AddChild("Panel");
    ScreenTemplates::Stretch(backdrop);
    platform::Image& panel = backdrop.AddComponent<platform::Image>();
    panel.SetColor(Theme::kPanel);
    panel.SetGradientBottom(Theme::kPanelBottom);
    return panel;
}

platform::Text& SocialTemplates::Title(GameObject& root, std::string name, std::string_view key, float y) {
    platform::Text& title = ScreenTemplates::AddLabel(root, std::move(name), Vector2(90.0f, y), Vector2(640.0f, 140.0f),
                                                      Theme::FontSize(Theme::TextRole::Title));
    Theme::StyleText(title, Theme::TextRole::Title);
    // Without a key no LangText is added, and the title's text is left to the caller.
    if (!key.empty()) title.gameObject().AddComponent<LangText>(key);
    return title;
}

platform::Button& SocialTemplates::CloseButton(GameObject& root, std::string name) {
    platform::Text* label = nullptr;
    // AddButton hands back the caption through label, which is used right below to attach the
    // language key.
    platform::Button& close = ScreenTemplates::AddButton(root, std::move(name), Vector2(-380.0f, 850.0f),
                                                         Vector2(240.0f, 120.0f), label, Theme::ButtonKind::Danger);
    label->gameObject().AddComponent<LangText>(LangID::LABEL_GENERAL_BACK);
    return close;
}

platform::Text& SocialTemplates::Label(GameObject& parent, std::string name, const Vector2& position, const Vector2& size,
                                       Theme::TextRole role, std::string_view key, const platform::Color& color) {
    platform::Text& text = ScreenTemplates::AddLabel(parent, std::move(name), position, size, role, color);
    if (!key.empty()) text.gameObject().AddComponent<LangText>(key);
    return text;
}

platform::Image& SocialTemplates::Badge(GameObject& parent, std::string name, const Vector2& position, const Vector2& size,
                                        const platform::Color& color, platform::Text** label) {
    // The name is copied, not moved, because it is needed again for the label's name below.
    GameObject& badge = parent.AddChild(name);
    ScreenTemplates::Place(badge, position, size);
    platform::Image& image = badge.AddComponent<platform::Image>();
    image.SetColor(color);
    // Half the shorter side rounds the ends fully: 76 by 76 gives a radius of 38, a circle, while
    // 120 by 60 gives 30, a pill.
    image.SetCornerRadius(std::min(size.x, size.y) * 0.5f);
    // The label gets 80% of the badge's size, 60.8 of 76, which keeps the text away from the
    // rounded edge.
    platform::Text& text = ScreenTemplates::AddLabel(badge, name + "Text", Vector2(0.0f), size * 0.8f,
                                                     Theme::FontSize(Theme::TextRole::Label));
    Theme::StyleText(text, Theme::TextRole::Label, Theme::kOnColour);
    if (label) *label = &text;
    return image;
}

// Returns null without logging, which suits objects that may be absent; Find logs through Missing
// instead.
GameObject* SocialTemplates::FindObject(GameObject& root, std::string_view path) {
    platform::Transform* found = root.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

// Find calls this both when the object is absent and when it lacks the wanted component, so the
// path in the message may well exist.
void SocialTemplates::Missing(GameObject& root, std::string_view path) {
    platform::Log::Warning("Screen " + root.name() + " has no \"" + std::string(path) + "\"");
}

}  // namespace pimo
