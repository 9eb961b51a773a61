/*
 * Pairs render textures with SDL target textures, which it owns. Target makes or resizes one to
 * draw into, MarkDrawn records that it holds a picture, and Drawn hands it out only after that.
 * Entries refer to their render texture weakly and do not keep it alive; Prune drops those whose
 * owner has died or is no longer created.
 */
#include "platform/presenter/RenderTextureCache.hpp"

#include <algorithm>
#include <string>

#include "platform/log/Log.hpp"
#include "platform/presenter/DrawList.hpp"
#include "platform/render/RenderTexture.hpp"

namespace pimo::platform {

namespace {
constexpr int kMaxSide = 8192;
}  // namespace

RenderTextureCache::RenderTextureCache(SDL_Renderer* renderer) : m_renderer(renderer) { m_entries.reserve(8); }

// SDL frees a renderer's textures along with it, so the cache must be destroyed before its
// renderer.
RenderTextureCache::~RenderTextureCache() {
    for (Entry& entry : m_entries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

void RenderTextureCache::Prune() {
    // The key is compared only while its owner lives, so a new render texture
    // at a freed address never finds an old entry.
    const auto gone = [](const Entry& entry) {
        const std::shared_ptr<RenderTexture> owner = entry.owner.lock();
        return !owner || !owner->IsCreated();
    };
    for (Entry& entry : m_entries)
        if (gone(entry) && entry.texture) {
            SDL_DestroyTexture(entry.texture);
            // Null marks the entry for the erase below.
            entry.texture = nullptr;
        }
    std::erase_if(m_entries, [](const Entry& entry) { return entry.texture == nullptr; });
}

RenderTextureCache::Entry* RenderTextureCache::Find(const RenderTexture& texture) {
    for (Entry& entry : m_entries)
        if (entry.key == &texture && !entry.owner.expired()) return &entry;
    return nullptr;
}

const RenderTextureCache::Entry* RenderTextureCache::Find(const RenderTexture& texture) const {
    for (const Entry& entry : m_entries)
        if (entry.key == &texture && !entry.owner.expired()) return &entry;
    return nullptr;
}

SDL_Texture* RenderTextureCache::Target(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture || !texture->IsCreated()) return nullptr;
    const int width = std::clamp(texture->width(), 1, kMaxSide);
    const int height = std::clamp(texture->height(), 1, kMaxSide);
    Entry* entry = Find(*texture);
    // Clamped sizes are compared, so a render texture 10000 wide matches its kept 8192 one and is
    // not remade on each call. A match keeps its drawn flag, and the previous picture stays
    // available.
    if (entry && entry->width == width && entry->height == height) return entry->texture;
    if (entry) {
        SDL_DestroyTexture(entry->texture);
        entry->texture = nullptr;
    }
    SDL_Texture* made =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!made) {
        Log::Warning("Presenter: no " + std::to_string(width) + " x " + std::to_string(height) +
                     " render texture: " + SDL_GetError());
        // The old texture is already destroyed, so its entry must go too, or Find would return one
        // with a null texture.
        if (entry) std::erase_if(m_entries, [](const Entry& e) { return e.texture == nullptr; });
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    // Adding can move the other entries, so no Entry pointer may be held across this line. A
    // resized entry is reused but starts undrawn again.
    if (!entry) entry = &m_entries.emplace_back();
    *entry = {texture, texture.get(), made, width, height, false};
    return made;
}

void RenderTextureCache::MarkDrawn(const RenderTexture& texture) {
    Entry* entry = Find(texture);
    if (!entry) return;
    entry->drawn = true;
    // The texture's address stays the same while its pixels change, so the draw list has to be
    // told.
    DrawList::PictureChanged(entry->texture);
}

SDL_Texture* RenderTextureCache::Drawn(const RenderTexture& texture) const {
    const Entry* entry = Find(texture);
    return entry && entry->drawn ? entry->texture : nullptr;
}

}  // namespace pimo::platform
