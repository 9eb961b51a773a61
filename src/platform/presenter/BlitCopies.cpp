#include "platform/presenter/BlitCopies.hpp"

#include <utility>

#include "platform/presenter/DrawList.hpp"

namespace pimo::platform {

namespace {
void Destroy(SDL_Texture* texture) {
    DrawList::PictureGone(texture);
    SDL_DestroyTexture(texture);
}
}  // namespace

BlitCopies::BlitCopies(SDL_Texture* original, std::function<SDL_Texture*()> make)
    : m_original(original), m_make(std::move(make)) {}

BlitCopies::~BlitCopies() {
    for (SDL_Texture* texture : m_copies)
        if (texture && texture != m_original) Destroy(texture);
    if (m_original) Destroy(m_original);
}

SDL_Texture* BlitCopies::For(SDL_Color tint, SDL_BlendMode blend) {
    const int blendWay = blend == SDL_BLENDMODE_BLEND ? 0 : blend == SDL_BLENDMODE_ADD ? 1 : 2;
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    const int way = blendWay * 4 + (tinted ? 2 : 0) + (tint.a != 255 ? 1 : 0);
    SDL_Texture*& copy = m_copies[way];
    if (!copy && m_original) {
        if (!m_originalTaken) {
            copy = m_original;
            m_originalTaken = true;
        } else {
            copy = m_make ? m_make() : nullptr;
            if (!copy) return m_original;
            DrawList::PictureChanged(copy);
        }
        SDL_SetTextureBlendMode(copy, blend);
    }
    return copy ? copy : m_original;
}

}  // namespace pimo::platform
