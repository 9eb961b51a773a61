#pragma once
// Copies of one picture, one for each way it is blitted: blended, added or
// otherwise, tinted or not, faded or not, stretched or pixel for pixel.
// SDL's software renderer rebuilds, and allocates, a picture's blitter
// whenever its blend mode switches, its tint or fade turns on or off, or it
// goes from a stretched copy to a same-size one and back; so a picture drawn
// more than one way in a frame (a white label and a yellow one, a text and
// its shadow, glowing and plain particles, small ones and ones at the
// picture's own size) is drawn from a copy for each way, and each copy keeps
// its blitter. A copy is made on first use, or ahead by Prepare; all of them
// are owned here.
//
//   BlitCopies copies(picture, [&] { return MakeAnother(); });
//   copies.Prepare(renderer, ways);  // at load
//   SDL_Texture* texture = copies.For(tint, SDL_BLENDMODE_BLEND, BlitCopies::Stretched(from, to));
#include <array>
#include <functional>
#include <span>

#include <SDL.h>

namespace pimo::platform {

class BlitCopies {
public:
    struct Way {
        SDL_Color tint;  // its alpha the fade
        SDL_BlendMode blend;
        bool stretched;
    };

    // `original` serves the first way asked for; `make` makes another copy of
    // it (nullptr when it cannot, and then the original is drawn).
    BlitCopies(SDL_Texture* original, std::function<SDL_Texture*()> make);
    ~BlitCopies();
    BlitCopies(const BlitCopies&) = delete;
    BlitCopies& operator=(const BlitCopies&) = delete;

    // The copy to blit with `tint` (its alpha the fade) and `blend`, set to
    // that blend mode; `stretched` when it is copied at another size than its
    // source part's (see Stretched).
    SDL_Texture* For(SDL_Color tint, SDL_BlendMode blend, bool stretched = false);
    // Makes the copies for these ways now (at load, not in a frame), then
    // blits each once its way, so SDL builds their blitters now too (see
    // Prime). Making a copy may draw with the original and change the
    // renderer's target; the target is given back.
    void Prepare(SDL_Renderer* renderer, std::span<const Way> ways);
    SDL_Texture* original() const { return m_original; }

    // Whether SDL's software renderer stretches a copy of `from` to `to`: it
    // copies pixel for pixel only where the whole pixels of both sizes match.
    static bool Stretched(const SDL_Rect& from, const SDL_FRect& to) {
        return static_cast<int>(to.w) != from.w || static_cast<int>(to.h) != from.h;
    }
    // Blits a pixel of `texture` (a stretched one: onto four) with `tint` and
    // `blend` at the top left of the renderer's viewport, at once, so that its
    // blitter for the renderer's target is built now. Whatever it leaves there
    // must be drawn over, as the first frame after loading or a resize draws
    // the whole view.
    static void Prime(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Color tint, SDL_BlendMode blend,
                      bool stretched);

private:
    static constexpr int kWays = 24;  // 3 blends x tinted or not x faded or not x stretched or not

    SDL_Texture* m_original;
    bool m_originalTaken = false;
    std::function<SDL_Texture*()> m_make;
    std::array<SDL_Texture*, kWays> m_copies{};
};

}  // namespace pimo::platform
