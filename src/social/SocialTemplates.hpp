#pragma once
// Pieces the social screens' templates share, in the look of the Theme: the
// full-screen backdrop, a title, the close button, labels by name, a badge with
// a centred text, and a find-by-path that logs what a template lacks.
#include <string>
#include <string_view>

#include "platform/math/MathTypes.hpp"
#include "platform/scene/GameObject.hpp"
#include "shell/Theme.hpp"

namespace pimo {

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

class SocialTemplates {
public:
    // A warm full-screen panel that takes the touches meant for what lies below.
    static platform::Image& Backdrop(platform::GameObject& root);
    // The title at the top with its label key.
    static platform::Text& Title(platform::GameObject& root, std::string name, std::string_view key,
                                 float y = 850.0f);
    // The button named `name` at the top left that reads "Back".
    static platform::Button& CloseButton(platform::GameObject& root, std::string name);
    // A label of `role`; `key`, when given, fills it from the language table.
    static platform::Text& Label(platform::GameObject& parent, std::string name, const platform::Vector2& position,
                                 const platform::Vector2& size, Theme::TextRole role, std::string_view key = {},
                                 const platform::Color& color = Theme::kInk);
    // A rounded badge image with a label "<name>Text" inside.
    static platform::Image& Badge(platform::GameObject& parent, std::string name, const platform::Vector2& position,
                                  const platform::Vector2& size, const platform::Color& color,
                                  platform::Text** label = nullptr);

    // The component of type T on the object at `path` below `root`; nullptr, logged, when missing.
    template <class T>
    static T* Find(platform::GameObject& root, std::string_view path) {
        platform::GameObject* object = FindObject(root, path);
        T* found = object ? object->GetComponent<T>() : nullptr;
        if (!found) Missing(root, path);
        return found;
    }
    static platform::GameObject* FindObject(platform::GameObject& root, std::string_view path);

private:
    static void Missing(platform::GameObject& root, std::string_view path);
};

}  // namespace pimo
