/*
 * Turns a pack's JSON text into an ordered list of shared sprites and looks them up by name. Load
 * fetches the text and Parse checks it entry by entry, so one bad entry costs only itself, while a
 * bad root gives an empty pack that still knows its path. Both lookups scan in pack order, so the
 * first of two equal names wins.
 */
#include "platform/ui/SpritePack.hpp"

#include <nlohmann/json.hpp>

#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo::platform {

namespace {
// Only A to Z change, so the result does not depend on the locale and the bytes of non-ASCII
// characters must match exactly.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// May have filled part of `out` when it returns false, so callers must then discard the numbers.
bool ReadNumbers(const nlohmann::json& value, float* out, std::size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}
}  // namespace

bool SpritePack::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

SpritePack SpritePack::Load(std::string_view path) {
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {  // Resources has said which path is missing
        SpritePack empty;
        empty.m_path = std::string(path);
        return empty;
    }
    return Parse(*text, path);
}

SpritePack SpritePack::Parse(std::string_view json, std::string_view path) {
    SpritePack pack;
    pack.m_path = std::string(path);
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested first below.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("sprites") || !root["sprites"].is_array()) {
        Log::Warning("Sprite pack \"" + pack.m_path + "\" is not a pack (no \"sprites\" list)");
        return pack;
    }
    // "Images/Packed/ui_icons" gives "ui_icons". Without a slash, npos + 1 wraps to 0 and the
    // whole path is used.
    std::string texture = pack.m_path.substr(pack.m_path.find_last_of('/') + 1);
    if (root.contains("texture") && root["texture"].is_string()) texture = root["texture"].get<std::string>();

    std::size_t index = 0;
    for (const nlohmann::json& entry : root["sprites"]) {
        float rect[4];
        float pivot[2] = {0.5f, 0.5f};
        // Each flag guards the next: fields are looked up only in an object, and `rect` is read
        // later only if ReadNumbers filled it.
        const bool named = entry.is_object() && entry.contains("name") && entry["name"].is_string();
        const bool placed = named && entry.contains("rect") && ReadNumbers(entry["rect"], rect, 4);
        const bool pivotOk = !placed || !entry.contains("pivot") || ReadNumbers(entry["pivot"], pivot, 2);
        if (!placed || !pivotOk) {
            Log::Warning("Sprite pack \"" + pack.m_path + "\": entry " + std::to_string(index) +
                         " skipped (needs a name, a rect [x, y, width, height] and at most a pivot [x, y])");
            // Skipped entries count too, so the number in a warning is the zero-based place in the
            // JSON list.
            ++index;
            continue;
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->name = entry["name"].get<std::string>();
        sprite->texture = entry.contains("texture") && entry["texture"].is_string()
                              ? entry["texture"].get<std::string>()
                              : texture;
        sprite->rect = {rect[0], rect[1], rect[2], rect[3]};
        sprite->pivot = Vector2(pivot[0], pivot[1]);
        pack.m_sprites.push_back(std::move(sprite));
        ++index;
    }
    return pack;
}

std::shared_ptr<const Sprite> SpritePack::Find(std::string_view name) const {
    for (const auto& sprite : m_sprites)
        if (sprite->name == name) return sprite;
    return nullptr;
}

std::shared_ptr<const Sprite> SpritePack::FindIgnoreCase(std::string_view name) const {
    for (const auto& sprite : m_sprites)
        if (EqualsIgnoreCase(sprite->name, name)) return sprite;
    return nullptr;
}

}  // namespace pimo::platform
