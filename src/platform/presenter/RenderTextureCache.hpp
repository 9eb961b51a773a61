#pragma once
// The SDL target textures that cameras with a render texture draw into, one
// per render texture: made on first use, remade when its size changes and
// dropped once the render texture is released or gone. Destroy it before
// the renderer.
#include <memory>
#include <vector>

#include <SDL.h>

namespace pimo::platform {

class RenderTexture;

class RenderTextureCache {
public:
    explicit RenderTextureCache(SDL_Renderer* renderer);
    ~RenderTextureCache();
    RenderTextureCache(const RenderTextureCache&) = delete;
    RenderTextureCache& operator=(const RenderTextureCache&) = delete;

    // Drops the textures of render textures released or gone.
    void Prune();
    // The target texture for `texture` at its current size, made or remade
    // as needed; nullptr (and a warning) if SDL cannot make it.
    SDL_Texture* Target(const std::shared_ptr<RenderTexture>& texture);
    // Marks `texture`'s picture as drawn this frame.
    void MarkDrawn(const RenderTexture& texture);
    // The picture a camera drew into `texture`; nullptr before one was drawn.
    SDL_Texture* Drawn(const RenderTexture& texture) const;

    // SDL textures held.
    int size() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry {
        std::weak_ptr<RenderTexture> owner;
        const RenderTexture* key = nullptr;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool drawn = false;
    };
    Entry* Find(const RenderTexture& texture);
    const Entry* Find(const RenderTexture& texture) const;

    SDL_Renderer* m_renderer;
    std::vector<Entry> m_entries;
};

}  // namespace pimo::platform
