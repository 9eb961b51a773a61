/*
 * Runs the visible side of the engine: it draws the scene to a window or an offscreen target and
 * turns window events into input, focus, pause and quit. On each render, cameras with textures are
 * drawn first, then the world, particles and interface are compared with the last frame, and only
 * the boxes that differ are redrawn and shown. m_wholeNext overrides that comparison, and whatever
 * makes the target's contents unreliable must set it. Drawing uses view pixels, and m_view places
 * that view on the target.
 */
#include "platform/presenter/Presenter.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/presenter/PngFile.hpp"
#include "platform/presenter/SoundOutput.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/GameObject.hpp"

namespace pimo::platform {

namespace {

// About when the program started: the engine's statics are made before main.
const std::chrono::steady_clock::time_point g_launched = std::chrono::steady_clock::now();

// The camera that draws the screen: the main camera unless it renders into
// a texture, else the lowest enabled camera that draws to the screen.
const Camera* ScreenCamera() {
    // A main camera that renders into a texture is passed over, so the screen falls back to
    // another camera. The result is null when no camera draws to the screen.
    if (const Camera* main = Camera::main(); main && !main->targetTexture()) return main;
    const Camera* best = nullptr;
    // The strict comparison keeps the first camera listed when depths are equal.
    for (const Camera* camera : Camera::allCameras())
        if (!camera->targetTexture() && (!best || camera->depth() < best->depth())) best = camera;
    return best;
}

}  // namespace

// An offscreen presenter gets no SoundOutput, so m_sound stays null and is tested before use.
std::unique_ptr<Presenter> Presenter::CreateOffscreen(int width, int height) {
    auto target = DrawTarget::CreateOffscreen(width, height);
    if (!target) return nullptr;
    return std::unique_ptr<Presenter>(new Presenter(std::move(target)));
}

std::unique_ptr<Presenter> Presenter::CreateWindow(int width, int height, bool fitToDisplay) {
    auto target = DrawTarget::CreateWindow(kWindowTitle, width, height, fitToDisplay);
    if (!target) return nullptr;
    std::unique_ptr<Presenter> presenter(new Presenter(std::move(target)));
    presenter->m_sound = std::make_unique<SoundOutput>();
    return presenter;
}

// The painters are handed the target's renderer, and m_ui and m_text also refer to objects made
// here, so m_target, m_fonts, m_list, m_text, m_art and m_renderTextures must be declared before
// their users: members are built in declaration order, not in the order of this list.
Presenter::Presenter(std::unique_ptr<DrawTarget> target)
    : m_target(std::move(target)),
      m_fonts(std::make_unique<FontLibrary>()),
      m_list(std::make_unique<DrawList>(m_target->renderer(), true)),
      m_text(std::make_unique<TextPainter>(m_target->renderer(), *m_fonts)),
      m_art(std::make_unique<SpriteArt>(m_target->renderer())),
      m_renderTextures(std::make_unique<RenderTextureCache>(m_target->renderer())),
      m_ui(std::make_unique<UiDrawer>(*m_list, *m_text, *m_art, *m_renderTextures)),
      m_screenWorld(std::make_unique<KeptWorld>(m_target->renderer(), m_target->surface())),
      m_direct(std::make_unique<DrawList>(m_target->renderer(), false)),
      m_particles(std::make_unique<ParticleDrawer>(m_target->renderer())) {
    m_textureCameras.reserve(8);
    m_text->DrawInto(m_list.get());
    ApplyScreenSize();
}

Presenter::~Presenter() {
    // Leaves the engine first, so that it cannot call a presenter whose parts are already gone.
    Detach();
    // Textures go before the renderer they belong to.
    if (m_frame) SDL_DestroyTexture(m_frame);
    // m_ui refers to the list, text, art and render textures, so it goes before them; m_text draws
    // into m_list, so it goes before the list.
    m_ui.reset();
    m_screenWorld.reset();
    m_particles.reset();
    m_renderTextures.reset();
    m_art.reset();
    m_text.reset();
    m_list.reset();
    m_sound.reset();
}

void Presenter::Attach(Engine& engine) {
    // Attaching to the same engine again changes nothing, so the system is not added twice.
    if (m_engine == &engine) return;
    Detach();
    m_engine = &engine;
    engine.AddSystem(*this);
    ApplyScreenSize();
}

void Presenter::Detach() {
    if (m_engine) m_engine->RemoveSystem(*this);
    m_engine = nullptr;
}

// The engine is going away by itself, so the pointer is only forgotten; a later Detach then does
// not call into it.
void Presenter::OnEngineShutdown() { m_engine = nullptr; }

void Presenter::ApplyScreenSize() {
    const int width = m_target->width();
    const int height = m_target->height();
    // The view takes the full height but is never wider than the default proportions allow. On a
    // target 1000 wide with widest at 600, the view is 600 wide and starts at x = (1000 - 600) / 2
    // = 200, leaving a bar on each side. A narrower target is filled across its whole width.
    const int widest = std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * kDefaultWidth /
                                                                 kDefaultHeight)));
    const int w = std::min(width, widest);
    m_view = {(width - w) / 2, 0, w, height};
    Screen::SetSize(m_view.w, m_view.h);
    m_wholeNext = true;
}

void Presenter::OnRender() {
    // Sound follows the scene even while drawing is switched off.
    if (m_sound && m_engine) m_sound->Sync(m_engine->scene());
    if (m_drawing && m_engine)
        DrawFrame(m_engine->scene());
    else
        m_wholeNext = true;  // what is on the target is no longer the last frame
}

void Presenter::DrawTextureCameras(Scene& scene) {
    m_renderTextures->Prune();
    m_textureCameras.clear();
    for (const Camera* camera : Camera::allCameras())
        if (camera->targetTexture() && camera->targetTexture()->IsCreated()) m_textureCameras.push_back(camera);
    if (m_textureCameras.empty()) return;
    // Lowest depth first; equal depths keep enabling order.
    for (std::size_t i = 1; i < m_textureCameras.size(); ++i) {
        // An insertion sort in place: a camera moves forward only past strictly greater depths.
        // Depths 2, 1, 1 for A, B, C become B, C, A, with B still ahead of C.
        const Camera* camera = m_textureCameras[i];
        std::size_t j = i;
        for (; j > 0 && camera->depth() < m_textureCameras[j - 1]->depth(); --j)
            m_textureCameras[j] = m_textureCameras[j - 1];
        m_textureCameras[j] = camera;
    }
    SDL_Renderer* renderer = m_target->renderer();
    for (const Camera* camera : m_textureCameras) {
        const RenderTexturePtr& texture = camera->targetTexture();
        SDL_Texture* target = m_renderTextures->Target(texture);
        // A texture that cannot be drawn into is skipped and not marked drawn; the other cameras
        // still get their turn.
        if (!target || SDL_SetRenderTarget(renderer, target) != 0) continue;
        int w = 0;
        int h = 0;
        SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        // Clearing colours replace what is there, alpha included, instead of blending with it.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        switch (camera->clearFlags()) {
            case CameraClearFlags::Skybox:
                WorldDrawer::DrawSky(renderer, w, h);
                break;
            case CameraClearFlags::SolidColor:
            {
                const Color& c = camera->backgroundColor();
                const auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
                SDL_SetRenderDrawColor(renderer, b(c.r), b(c.g), b(c.b), b(c.a));
                SDL_RenderClear(renderer);
                break;
            }
            default:
                // A fresh texture starts see-through; later frames keep what was drawn.
                if (!m_renderTextures->Drawn(*texture)) {
                    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
                    SDL_RenderClear(renderer);
                }
                break;
        }
        m_world.Draw(renderer, scene, *camera, w, h);
        // Tells the particles whether the background is fully covered: a solid colour with alpha
        // 0.5 counts as see-through, as does a texture that keeps its earlier contents, and
        // additive particles are then blended instead.
        const bool opaque = camera->clearFlags() == CameraClearFlags::Skybox ||
                            (camera->clearFlags() == CameraClearFlags::SolidColor && camera->backgroundColor().a >= 1.0f);
        // These particles go into the texture that is the target right now, so they use m_direct
        // and stay out of m_list, whose commands are compared and replayed for the screen.
        m_particles->Draw(*m_direct, scene, *camera, w, h, opaque);
        m_renderTextures->MarkDrawn(*texture);
    }
    SDL_SetRenderTarget(renderer, nullptr);
}

SDL_Texture* Presenter::FramePicture() {
    // No picture is needed when the target keeps its pixels. After one failed attempt none is
    // tried again, so the failure is logged once.
    if (m_target->keepsPixels() || m_noFramePicture) return nullptr;
    SDL_Renderer* renderer = m_target->renderer();
    if (m_frame) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(m_frame, nullptr, nullptr, &w, &h);
        // The kept picture is reused only while it matches the target's size; after a resize it is
        // made anew.
        if (w == m_target->width() && h == m_target->height()) return m_frame;
        SDL_DestroyTexture(m_frame);
        m_frame = nullptr;
    }
    m_frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, m_target->width(),
                                m_target->height());
    if (!m_frame) {
        // Without one every frame that changes is drawn whole onto the window.
        Log::Info(std::string("Presenter: no picture to keep the frame in (") + SDL_GetError() + ")");
        m_noFramePicture = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(m_frame, SDL_BLENDMODE_NONE);
    // A new picture holds nothing of the last frame, so boxes of changes alone would leave the
    // rest of it undefined.
    m_wholeNext = true;
    return m_frame;
}

void Presenter::DrawFrame(Scene& scene) {
    SDL_Renderer* renderer = m_target->renderer();
    m_screenWorld->UseSurface(m_target->surface());
    // Comes before the screen's target is chosen, because it ends by resetting the render target,
    // and before the interface, so that the interface can show this frame's textures.
    DrawTextureCameras(scene);
    // A window whose drawing is lost once shown (a GPU's) is drawn in a kept
    // picture of the frame, which is then shown whole.
    SDL_Texture* frame = FramePicture();
    // A null frame selects the target itself. FramePicture has to run before the test for an
    // unchanged frame, since it may set m_wholeNext.
    SDL_SetRenderTarget(renderer, frame);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    // Everything below draws in view pixels; clip rectangles are relative to the view too.
    SDL_RenderSetViewport(renderer, &m_view);
    // What changed since the last frame shown: the world's moving parts and
    // the interface's commands (the particles over the world first) that
    // differ. A target that keeps its pixels is filled again only there, and
    // not at all when nothing changed.
    m_changed.Clear();
    const Camera* camera = ScreenCamera();
    m_changed.Add(m_screenWorld->Update(scene, camera, m_view.w, m_view.h));
    // From here to Changed the commands are only gathered; Replay draws them later, once the boxes
    // are known.
    m_list->Begin();
    if (camera) m_particles->Draw(*m_list, scene, *camera, m_view.w, m_view.h);
    m_ui->Draw(scene, m_view.h);
    m_list->Changed(m_view.w, m_view.h, m_changed);
    if (!m_wholeNext && m_changed.empty()) {
        // Nothing changed: the target already shows this frame.
        SDL_RenderSetViewport(renderer, nullptr);
        // Nothing is presented on this path, but the renderer's state is restored and the text
        // painter still gets its end of frame.
        SDL_SetRenderTarget(renderer, nullptr);
        m_text->EndFrame();
        ++m_framesRested;
        return;
    }
    // Without kept pixels or a kept picture, even a small change needs everything drawn again.
    if (m_wholeNext || (!m_target->keepsPixels() && !frame)) {
        m_changed.Clear();
        m_changed.Add({0, 0, m_view.w, m_view.h});
        // The side bars lie outside the view, so they are painted only here; frames drawn box by
        // box leave them as they are.
        if (m_view.w < m_target->width()) {
            SDL_RenderSetViewport(renderer, nullptr);
            SDL_SetRenderDrawColor(renderer, kBarGrey, kBarGrey, kBarGrey, 255);
            SDL_RenderClear(renderer);
            SDL_RenderSetViewport(renderer, &m_view);
        }
        m_screenWorld->Show(nullptr);
        m_list->Replay(nullptr);
    } else {
        // Within each box the world is put back first and the commands go over it, because
        // particles and interface lie on top.
        for (const SDL_Rect& box : m_changed) {
            m_screenWorld->Show(&box);
            m_list->Replay(&box);
        }
    }
    // Reading the frame back takes the whole target only without a viewport.
    SDL_RenderSetViewport(renderer, nullptr);
    if (frame) {
        // The frame must be copied to its edges, so no clip rectangle may remain from the drawing
        // above.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, frame, nullptr, nullptr);
    }
    m_text->EndFrame();
    // Copying the kept picture refills the whole window, so it is shown whole even when only one
    // box changed.
    if (m_wholeNext || frame) {
        m_target->Present();
    } else {
        // A window that keeps its pixels shows the desktop only what changed.
        SDL_Rect shown[DirtyBoxes::kSlots];
        int count = 0;
        // Boxes are in view pixels, but Present takes target pixels: with m_view.x at 200, a box
        // at x = 10 is shown at x = 210. The array has kSlots entries, so m_changed must not yield
        // more boxes than that.
        for (const SDL_Rect& box : m_changed) shown[count++] = {box.x + m_view.x, box.y + m_view.y, box.w, box.h};
        m_target->Present(shown, count);
    }
    // Cleared only once the whole frame has been shown; the early return above is reached only
    // when it is already false.
    m_wholeNext = false;
    if (m_framesDrawn++ == 0 && !m_target->offscreen()) {
        const auto since = std::chrono::steady_clock::now() - g_launched;
        Log::Info("Presenter: the first frame was shown " +
                  std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(since).count()) +
                  " ms after launch");
    }
}

bool Presenter::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Input sees each event first, and one it handles does not reach the switch. m_view.x is
        // passed along because the view may start to the right of the target's edge.
        if (m_input.Handle(event, m_target->pixelsPerPoint(), m_target->width(), m_target->height(), m_view.x))
            continue;
        switch (event.type) {
            case SDL_QUIT:
                m_quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) m_quit = true;
                // The view is recomputed only when RefreshSize reports true, but the test below
                // asks for a whole redraw after any size event.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && m_target->RefreshSize()) ApplyScreenSize();
                // The desktop lost what the window showed: the next frame shows all of it again.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    m_wholeNext = true;
                if (m_engine && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) m_engine->PostFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Releases whatever is held, since a key or button let go while another window
                    // has the focus may never be reported here.
                    m_input.ReleaseAll();
                    if (m_engine) m_engine->PostFocus(false);
                }
                // m_minimized pairs the pauses: repeated minimise events post one pause, and a
                // restore without an earlier minimise posts no resume.
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !m_minimized) {
                    m_minimized = true;
                    if (m_engine) m_engine->PostPause(true);
                }
                if (event.window.event == SDL_WINDOWEVENT_RESTORED && m_minimized) {
                    m_minimized = false;
                    if (m_engine) m_engine->PostPause(false);
                }
                break;
            default:
                break;
        }
    }
    // m_quit is never reset here, so after a quit request every later call returns false too. The
    // queue is still emptied first.
    return !m_quit;
}

std::optional<PixelImage> Presenter::ReadPixels() const { return m_target->ReadPixels(); }

bool Presenter::SaveScreenshot(const std::filesystem::path& file) const {
    const std::optional<PixelImage> image = ReadPixels();
    // Stops before PngFile::Write when the target gives no pixels; otherwise the result is that of
    // the write.
    if (!image) {
        Log::Error("Presenter: no frame to write to " + file.string());
        return false;
    }
    return PngFile::Write(file, *image);
}

}  // namespace pimo::platform
