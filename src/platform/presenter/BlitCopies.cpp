/*
 * Hands out a texture for each combination of blend, tint, fade and stretch, and keeps it until
 * destruction. For picks the slot and fills it on first use, from the original or from m_make.
 * Prepare runs For over the expected ways, then has Prime draw one pixel with each. New copies and
 * destroyed textures are reported to DrawList, whose stamps tell recorded frames apart when a
 * picture's pixels change.
 */
#include "platform/presenter/BlitCopies.hpp"

#include <utility>

#include "platform/presenter/DrawList.hpp"

namespace pimo::platform {

namespace {
// The stamp goes first: SDL may hand the same address to a later texture, which would otherwise
// inherit it.
void Destroy(SDL_Texture* texture) {
    DrawList::PictureGone(texture);
    SDL_DestroyTexture(texture);
}
}  // namespace

BlitCopies::BlitCopies(SDL_Texture* original, std::function<SDL_Texture*()> make)
    : m_original(original), m_make(std::move(make)) {}

BlitCopies::~BlitCopies() {
    // The original sits in a slot once taken, so it is skipped here and destroyed once below.
    for (SDL_Texture* texture : m_copies)
        if (texture && texture != m_original) Destroy(texture);
    if (m_original) Destroy(m_original);
}

SDL_Texture* BlitCopies::For(SDL_Color tint, SDL_BlendMode blend, bool stretched) {
    const int blendWay = blend == SDL_BLENDMODE_BLEND ? 0 : blend == SDL_BLENDMODE_ADD ? 1 : 2;
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    // Added, stretched, untinted and faded gives 8 + 4 + 0 + 1 = 13; the highest is 16 + 4 + 2 + 1
    // = 23, the last slot.
    const int way = blendWay * 8 + (stretched ? 4 : 0) + (tinted ? 2 : 0) + (tint.a != 255 ? 1 : 0);
    SDL_Texture*& copy = m_copies[way];
    if (!copy && m_original) {
        if (!m_originalTaken) {
            copy = m_original;
            m_originalTaken = true;
        } else {
            copy = m_make ? m_make() : nullptr;
            // The slot stays null, so the next request for this way tries m_make again.
            if (!copy) return m_original;
            DrawList::PictureChanged(copy);
        }
        SDL_SetTextureBlendMode(copy, blend);
    }
    return copy ? copy : m_original;
}

void BlitCopies::Prepare(SDL_Renderer* renderer, std::span<const Way> ways) {
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    for (const Way& way : ways) For(way.tint, way.blend, way.stretched);
    if (SDL_GetRenderTarget(renderer) != target) SDL_SetRenderTarget(renderer, target);
    // All made first: making one may blit the original (in another blend mode)
    // onto it, which would undo the original's priming.
    for (const Way& way : ways) {
        SDL_Texture* copy = For(way.tint, way.blend, way.stretched);
        SDL_SetTextureBlendMode(copy, way.blend);
        Prime(renderer, copy, way.tint, way.blend, way.stretched);
    }
}

void BlitCopies::Prime(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Color tint, SDL_BlendMode blend,
                       bool stretched) {
    if (!renderer || !texture) return;
    SDL_Rect clip{0, 0, 0, 0};
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    if (clipped) SDL_RenderGetClipRect(renderer, &clip);
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_BlendMode was = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &was);

    // A clip that leaves out the top left pixel would keep the blit from happening.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_Rect from{0, 0, 1, 1};
    const SDL_Rect to{0, 0, stretched ? 2 : 1, stretched ? 2 : 1};
    SDL_RenderCopy(renderer, texture, &from, &to);
    // SDL may batch draws; the flush runs the blit now instead of with some later one.
    SDL_RenderFlush(renderer);

    SDL_SetTextureBlendMode(texture, was);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
}

}  // namespace pimo::platform
