#pragma once
// The interface's drawing of one frame as a list of commands (filled
// rectangles, copies of pictures, triangles, clip changes) for an SDL
// renderer. A direct list draws each command as it comes; a recording list
// keeps them, so the presenter can compare the frame with the last one and
// fill again only the box where the two differ, or nothing at all:
//
//   list.Begin();                  // a new frame; the last one is kept
//   list.Fill(rect, colour, SDL_BLENDMODE_BLEND);
//   ...
//   DirtyBoxes changed;
//   list.Changed(width, height, changed);
//   for (const SDL_Rect& box : changed) list.Replay(&box);  // only where it changed
//
// A picture is known by its texture and a stamp that every painter bumps
// (PictureChanged) when it makes a texture or draws into one, so a picture
// made anew at the address of a freed one never passes for it.
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "platform/presenter/DirtyBoxes.hpp"

namespace pimo::platform {

class DrawList {
public:
    explicit DrawList(SDL_Renderer* renderer, bool recording = false);
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    SDL_Renderer* renderer() const { return m_renderer; }
    bool recording() const { return m_recording; }

    // Starts a frame: the list so far becomes the last frame's.
    void Begin();
    // nullptr: no clip.
    void SetClip(const SDL_Rect* clip);
    void Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend);
    // `blend` is the renderer's (untextured triangles); a texture blends by its own mode.
    void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                  SDL_BlendMode blend);
    // Copies `src` of `texture` (nullptr: all of it) to `dst`, modulated by `mod`.
    void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color mod);

    // Adds to `into` the boxes (pixels, within width x height) where this
    // frame's list differs from the last one's; none when they are the same.
    void Changed(int width, int height, DirtyBoxes& into) const;
    // Draws this frame's list; with `within`, only inside that box. A direct list has nothing to replay.
    void Replay(const SDL_Rect* within) const;
    std::size_t size() const { return m_now.commands.size(); }

    // A painter made `texture` or drew into it.
    static void PictureChanged(SDL_Texture* texture);
    // A painter destroyed `texture`.
    static void PictureGone(SDL_Texture* texture);

private:
    enum class Kind : std::uint8_t { Fill, Geometry, Copy };
    struct Command {
        Kind kind = Kind::Fill;
        bool hasClip = false;
        bool hasSrc = false;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_Texture* texture = nullptr;
        std::uint64_t stamp = 0;
        SDL_Color color{0, 0, 0, 0};
        SDL_Rect clip{0, 0, 0, 0};
        SDL_Rect src{0, 0, 0, 0};
        SDL_FRect dst{0, 0, 0, 0};
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        SDL_Rect box{0, 0, 0, 0};  // the pixels it may touch
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        void Clear();
    };
    static bool Same(const Command& a, const Frame& af, const Command& b, const Frame& bf);
    void Draw(const Command& command, const Frame& frame, const SDL_Rect* within, const SDL_Rect*& clipNow,
              SDL_Rect& clipStore) const;
    void Push(Command& command);

    SDL_Renderer* m_renderer;
    bool m_recording;
    bool m_hasClip = false;
    SDL_Rect m_clip{0, 0, 0, 0};
    Frame m_now;
    Frame m_last;
};

}  // namespace pimo::platform
