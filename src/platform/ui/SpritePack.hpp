#pragma once
// Every sprite of a packed picture, in pack order, loaded by resource path
// ("Images/Packed/ui_icons" is <assets>/Images/Packed/ui_icons.json):
//   {"texture": "ui_icons",
//    "sprites": [{"name": "coin", "rect": [0, 0, 64, 64], "pivot": [0.5, 0.5]}, ...]}
// Per sprite, "texture" overrides the pack's and "pivot" defaults to the
// centre. Entries without a name or a four-number rect are skipped with a
// warning.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Sprite.hpp"

namespace pimo::platform {

class SpritePack {
public:
    // The pack at `path`; empty (with a warning) when it is missing or unreadable.
    static SpritePack Load(std::string_view path);
    // The pack from its JSON text; `path` names it in log lines.
    static SpritePack Parse(std::string_view json, std::string_view path);

    const std::string& path() const { return m_path; }
    const std::vector<std::shared_ptr<const Sprite>>& sprites() const { return m_sprites; }
    std::size_t size() const { return m_sprites.size(); }
    bool empty() const { return m_sprites.empty(); }

    // The first sprite with exactly this name, or nullptr.
    std::shared_ptr<const Sprite> Find(std::string_view name) const;
    // The first sprite whose name equals `name` ignoring ASCII case, or nullptr.
    std::shared_ptr<const Sprite> FindIgnoreCase(std::string_view name) const;

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

private:
    std::string m_path;
    std::vector<std::shared_ptr<const Sprite>> m_sprites;
};

}  // namespace pimo::platform
