#pragma once
// Copies of one picture, one for each way it is blitted: blended, added or
// otherwise, tinted or not, faded or not. SDL's software renderer rebuilds,
// and allocates, a picture's blitter whenever its blend mode switches or its
// tint or fade turns on or off, so a picture drawn more than one way in a
// frame (a white label and a yellow one, a text and its shadow, glowing and
// plain particles) is drawn from a copy for each way, and each copy keeps
// its blitter. A copy is made on first use; all of them are owned here.
//
//   BlitCopies copies(picture, [&] { return MakeAnother(); });
//   SDL_Texture* texture = copies.For(tint, SDL_BLENDMODE_BLEND);
#include <array>
#include <functional>

#include <SDL.h>

namespace pimo::platform {

class BlitCopies {
public:
    // `original` serves the first way asked for; `make` makes another copy of
    // it (nullptr when it cannot, and then the original is drawn).
    BlitCopies(SDL_Texture* original, std::function<SDL_Texture*()> make);
    ~BlitCopies();
    BlitCopies(const BlitCopies&) = delete;
    BlitCopies& operator=(const BlitCopies&) = delete;

    // The copy to blit with `tint` (its alpha the fade) and `blend`, set to that blend mode.
    SDL_Texture* For(SDL_Color tint, SDL_BlendMode blend);
    SDL_Texture* original() const { return m_original; }

private:
    static constexpr int kWays = 12;  // 3 blends x tinted or not x faded or not

    SDL_Texture* m_original;
    bool m_originalTaken = false;
    std::function<SDL_Texture*()> m_make;
    std::array<SDL_Texture*, kWays> m_copies{};
};

}  // namespace pimo::platform
