/*
 * Turns drawing calls into commands that can be compared with the previous frame's and replayed
 * into part of the view. While recording, Begin swaps the two frames, then Fill, Geometry and Copy
 * append to m_now through Push; Changed collects the boxes where the two lists differ, and Replay
 * draws m_now, whole or within one box. Without recording, the same calls reach the renderer at
 * once and no commands are kept. Textures are compared by address and stamp, so code that redraws
 * a picture must call PictureChanged for the difference to be noticed.
 */
#include "platform/presenter/DrawList.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace pimo::platform {

namespace {

// Pictures by texture: the stamp of their last making or drawing (main thread only).
std::unordered_map<const SDL_Texture*, std::uint64_t>& Stamps() {
    static std::unordered_map<const SDL_Texture*, std::uint64_t> stamps;
    return stamps;
}
// Raised before use, so real stamps start at 1 and 0 is left for no texture or an unregistered
// one. All textures share the counter, so a reused address gets a stamp it never had before.
std::uint64_t g_nextStamp = 0;

std::uint64_t StampOf(const SDL_Texture* texture) {
    if (!texture) return 0;
    const auto& stamps = Stamps();
    const auto it = stamps.find(texture);
    return it == stamps.end() ? 0 : it->second;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
// Compared exactly, so a shift by a fraction of a pixel counts as a change.
bool SameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && SameColor(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

// The whole pixels `rect` may touch, with a pixel of margin for the rasteriser's rounding.
SDL_Rect Cover(float x0, float y0, float x1, float y1) {
    // For x from 10.2 to 20.5, left is 9 and right is 22, so the box is 13 wide.
    const int left = static_cast<int>(std::floor(x0)) - 1;
    const int top = static_cast<int>(std::floor(y0)) - 1;
    const int right = static_cast<int>(std::ceil(x1)) + 1;
    const int bottom = static_cast<int>(std::ceil(y1)) + 1;
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Rectangles that do not meet give a zero width or height, but x and y may then lie outside both,
// so callers test the size.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w);
    const int y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

void DrawList::PictureChanged(SDL_Texture* texture) {
    if (texture) Stamps()[texture] = ++g_nextStamp;
}

// StampOf gives 0 for this address until PictureChanged registers it again. Erasing an
// unregistered texture does nothing.
void DrawList::PictureGone(SDL_Texture* texture) { Stamps().erase(texture); }

// Clearing a vector keeps its capacity, so later frames reuse the memory.
void DrawList::Frame::Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
}

DrawList::DrawList(SDL_Renderer* renderer, bool recording) : m_renderer(renderer), m_recording(recording) {
    if (!recording) return;
    // Both frames get room, since they trade places at each Begin.
    for (Frame* frame : {&m_now, &m_last}) {
        frame->commands.reserve(1024);
        frame->vertices.reserve(8192);
        frame->indices.reserve(16384);
    }
}

// Call once before each frame's drawing: the frame just recorded becomes the one Changed compares
// against, and the older one's buffers are emptied for reuse. A clip left set does not carry over
// into the new frame.
void DrawList::Begin() {
    std::swap(m_now, m_last);
    m_now.Clear();
    m_hasClip = false;
}

// Each command carries the clip in force when it was issued, so replay needs no separate clip
// commands. Narrowing the box to the clip keeps hidden parts of a command from being counted as
// changed.
void DrawList::Push(Command& command) {
    command.hasClip = m_hasClip;
    command.clip = m_clip;
    if (command.hasClip) command.box = Intersect(command.box, command.clip);
    if (!m_recording) {
        // Draw leaves the clip alone when not recording, because SetClip has already given it to
        // the renderer; these two only fill its parameters.
        const SDL_Rect* clipNow = nullptr;
        SDL_Rect store;
        Draw(command, m_now, nullptr, clipNow, store);
        return;
    }
    m_now.commands.push_back(command);
}

void DrawList::SetClip(const SDL_Rect* clip) {
    m_hasClip = clip != nullptr;
    m_clip = clip ? *clip : SDL_Rect{0, 0, 0, 0};
    if (!m_recording) SDL_RenderSetClipRect(m_renderer, clip);
}

void DrawList::Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
    Command c;
    c.kind = Kind::Fill;
    c.blend = blend;
    c.color = color;
    c.dst = rect;
    c.box = Cover(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
    Push(c);
}

void DrawList::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                        int indexCount, SDL_BlendMode blend) {
    if (count <= 0) return;
    // Drawn straight from the caller's arrays, with no copy into the frame.
    if (!m_recording) {
        SDL_SetRenderDrawBlendMode(m_renderer, blend);
        SDL_RenderGeometry(m_renderer, texture, vertices, count, indices, indexCount);
        return;
    }
    Command c;
    c.kind = Kind::Geometry;
    c.blend = blend;
    c.texture = texture;
    c.stamp = StampOf(texture);
    float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y);
        x1 = std::max(x1, vertices[i].position.x);
        y1 = std::max(y1, vertices[i].position.y);
    }
    c.box = Cover(x0, y0, x1, y1);
    // Stored as offsets, since appending later geometry may move the vectors' memory. The copied
    // indices still count from the command's own first vertex, because Draw passes the vertices
    // starting there.
    c.firstVertex = static_cast<std::uint32_t>(m_now.vertices.size());
    c.vertexCount = static_cast<std::uint32_t>(count);
    m_now.vertices.insert(m_now.vertices.end(), vertices, vertices + count);
    c.firstIndex = static_cast<std::uint32_t>(m_now.indices.size());
    // Zero indices make Draw pass a null index pointer, and SDL then takes the vertices in order.
    c.indexCount = indices ? static_cast<std::uint32_t>(std::max(0, indexCount)) : 0;
    if (indices) m_now.indices.insert(m_now.indices.end(), indices, indices + c.indexCount);
    Push(c);
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color mod) {
    if (!texture) return;
    Command c;
    c.kind = Kind::Copy;
    c.texture = texture;
    // Stamps only serve the comparison between frames, so direct drawing skips the lookup.
    c.stamp = m_recording ? StampOf(texture) : 0;
    c.color = mod;
    c.hasSrc = src != nullptr;
    if (src) c.src = *src;
    c.dst = dst;
    c.box = Cover(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
    Push(c);
}

// Compares what the commands draw. The first vertex and index offsets are left out, since equal
// geometry may sit elsewhere in the other frame's arrays when something before it grew or shrank.
bool DrawList::Same(const Command& a, const Frame& af, const Command& b, const Frame& bf) {
    if (a.kind != b.kind || a.hasClip != b.hasClip || a.hasSrc != b.hasSrc || a.blend != b.blend ||
        a.texture != b.texture || a.stamp != b.stamp || !SameColor(a.color, b.color) || !SameRect(a.src, b.src) ||
        !SameRect(a.dst, b.dst) || !SameRect(a.box, b.box) || a.vertexCount != b.vertexCount ||
        a.indexCount != b.indexCount)
        return false;
    if (a.hasClip && !SameRect(a.clip, b.clip)) return false;
    for (std::uint32_t i = 0; i < a.vertexCount; ++i)
        if (!SameVertex(af.vertices[a.firstVertex + i], bf.vertices[b.firstVertex + i])) return false;
    return a.indexCount == 0 ||
           std::memcmp(af.indices.data() + a.firstIndex, bf.indices.data() + b.firstIndex,
                       a.indexCount * sizeof(int)) == 0;
}

// Commands are paired by their place in the list. With different counts the pairs would not line
// up, so the whole view is added; that also covers a first frame that draws something, as m_last
// is still empty.
void DrawList::Changed(int width, int height, DirtyBoxes& into) const {
    const SDL_Rect whole{0, 0, width, height};
    if (m_now.commands.size() != m_last.commands.size()) {
        into.Add(whole);
        return;
    }
    for (std::size_t i = 0; i < m_now.commands.size(); ++i) {
        const Command& now = m_now.commands[i];
        const Command& last = m_last.commands[i];
        if (Same(now, m_now, last, m_last)) continue;
        // The new place must be drawn and the old one repainted. A fill 10 wide that moves from x
        // 10 to x 50 adds a box 12 wide at 9 and another at 49. Empty intersections are dropped by
        // Add.
        into.Add(Intersect(now.box, whole));
        into.Add(Intersect(last.box, whole));
    }
}

// While recording, clipNow and clipStore carry the renderer's current clip from one command to the
// next: clipNow is null for no clip, else it points at clipStore. The caller must start them in
// step with the renderer.
void DrawList::Draw(const Command& c, const Frame& frame, const SDL_Rect* within, const SDL_Rect*& clipNow,
                    SDL_Rect& clipStore) const {
    if (m_recording) {
        // The command's clip, narrowed to the box being filled; set only when it changes.
        const SDL_Rect* want = nullptr;
        SDL_Rect narrowed{0, 0, 0, 0};
        if (within) {
            if (Intersect(c.box, *within).w <= 0 || Intersect(c.box, *within).h <= 0) return;
            // A clip spanning x 0 to 100 and a box spanning 80 to 120 leave 80 to 100.
            narrowed = c.hasClip ? Intersect(c.clip, *within) : *within;
            // An empty clip would read as none: nothing of the command shows.
            if (narrowed.w <= 0 || narrowed.h <= 0) return;
            want = &narrowed;
        } else if (c.hasClip) {
            narrowed = c.clip;
            want = &narrowed;
        }
        const bool same = (want == nullptr) == (clipNow == nullptr) && (!want || SameRect(*want, clipStore));
        if (!same) {
            SDL_RenderSetClipRect(m_renderer, want);
            if (want) clipStore = *want;
            clipNow = want ? &clipStore : nullptr;
        }
    }
    switch (c.kind) {
        case Kind::Fill:
            SDL_SetRenderDrawBlendMode(m_renderer, c.blend);
            SDL_SetRenderDrawColor(m_renderer, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(m_renderer, &c.dst);
            break;
        case Kind::Geometry:
            SDL_SetRenderDrawBlendMode(m_renderer, c.blend);
            SDL_RenderGeometry(m_renderer, c.texture, frame.vertices.data() + c.firstVertex,
                               static_cast<int>(c.vertexCount), c.indexCount ? frame.indices.data() + c.firstIndex : nullptr,
                               static_cast<int>(c.indexCount));
            break;
        case Kind::Copy:
            // Set for every copy, since commands may share a texture with different tints. The
            // blend mode is the one the texture already has.
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_RenderCopyF(m_renderer, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst);
            break;
    }
}

// Draws the commands in recorded order, so later ones land on top. It leaves the frame untouched
// and can be run once for each changed box.
void DrawList::Replay(const SDL_Rect* within) const {
    if (!m_recording) return;
    // Start from no clip, as a frame drawn directly does.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // Null matches the clip just lifted, so the first command that needs a clip sets it.
    const SDL_Rect* clipNow = nullptr;
    SDL_Rect clipStore{0, 0, 0, 0};
    for (const Command& c : m_now.commands) Draw(c, m_now, within, clipNow, clipStore);
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

}  // namespace pimo::platform
