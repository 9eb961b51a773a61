#pragma once
// Shows the running engine: draws the 3D view of the main camera and the UI
// above it onto a window or an off-screen picture in the render phase of
// each frame, feeds the window's events to the input layer and plays the
// sounds that have files. Attach it to an engine with Attach(); it leaves
// the engine when either goes.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/engine/EngineSystem.hpp"
#include "platform/presenter/DrawList.hpp"
#include "platform/presenter/DrawTarget.hpp"
#include "platform/presenter/FontLibrary.hpp"
#include "platform/presenter/InputFeeder.hpp"
#include "platform/presenter/KeptWorld.hpp"
#include "platform/presenter/PixelImage.hpp"
#include "platform/presenter/RenderTextureCache.hpp"
#include "platform/presenter/SpriteArt.hpp"
#include "platform/presenter/TextPainter.hpp"
#include "platform/presenter/UiDrawer.hpp"
#include "platform/presenter/WorldDrawer.hpp"

namespace pimo::platform {

class Camera;
class Engine;
class Scene;
class SoundOutput;

class Presenter final : public EngineSystem {
public:
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;
    static constexpr const char* kWindowTitle = "Pimo";
    // Bars beside the view where the target is wider than the view's shape.
    static constexpr Uint8 kBarGrey = 18;

    // Draws into a width x height picture in memory; no display needed.
    // nullptr (and an error line) when SDL cannot make it.
    static std::unique_ptr<Presenter> CreateOffscreen(int width = kDefaultWidth, int height = kDefaultHeight);
    // Opens a window of width x height points, shrunk to fit the desktop
    // when `fitToDisplay`; nullptr (and an error line) without a display.
    static std::unique_ptr<Presenter> CreateWindow(int width, int height, bool fitToDisplay);
    ~Presenter() override;
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Joins `engine` as a system; the screen size becomes the target's.
    void Attach(Engine& engine);
    void Detach();

    // Whether the render phase draws (on by default). Off-screen runs draw
    // only the frame they keep.
    bool drawing() const { return m_drawing; }
    void SetDrawing(bool drawing) { m_drawing = drawing; }

    // Draws the scene now: 3D view, then UI, and shows it in the window. A
    // frame that looks as the last one shown is neither drawn nor shown (it
    // rests); on a target that keeps its pixels (the software renderer's)
    // only the box that changed is drawn again.
    void DrawFrame(Scene& scene);
    // The next frame is drawn and shown whole.
    void ShowWholeNext() { m_wholeNext = true; }
    // Handles the window's events (input, resizes); false once the window
    // was closed or the desktop asked the game to quit.
    bool PumpEvents();

    // The last frame drawn, as pixels; nullopt if SDL cannot read them.
    std::optional<PixelImage> ReadPixels() const;
    // Writes the last frame drawn as a PNG file.
    bool SaveScreenshot(const std::filesystem::path& file) const;

    DrawTarget& target() { return *m_target; }
    // Where the game is drawn on the target, in pixels: the whole target, or,
    // where it is wider than kDefaultWidth : kDefaultHeight, a centred strip
    // of that shape with bars beside it (the portrait layout is seen whole).
    // The engine's screen is this view.
    const SDL_Rect& view() const { return m_view; }
    // The screen camera's view in the last frame drawn.
    const WorldDrawer::Stats& worldStats() const { return m_screenWorld->stats(); }
    const KeptWorld& screenWorld() const { return *m_screenWorld; }
    KeptWorld& screenWorld() { return *m_screenWorld; }
    const UiDrawer::Stats& uiStats() const { return m_ui->lastStats(); }
    TextPainter& text() { return *m_text; }
    const UiDrawer& ui() const { return *m_ui; }
    FontLibrary& fonts() { return *m_fonts; }
    // Frames drawn and shown, and frames that rested (nothing had changed).
    int framesDrawn() const { return m_framesDrawn; }
    int framesRested() const { return m_framesRested; }
    // The boxes of the view the last frame drew again (view pixels; none when it rested).
    const DirtyBoxes& lastChanged() const { return m_changed; }
    // The window's sound output; nullptr off-screen (screenshot runs play nothing).
    SoundOutput* sound() { return m_sound.get(); }
    // The SDL textures kept for render textures.
    const RenderTextureCache& renderTextures() const { return *m_renderTextures; }

    void OnRender() override;
    void OnEngineShutdown() override;

private:
    explicit Presenter(std::unique_ptr<DrawTarget> target);
    void ApplyScreenSize();
    // Draws every camera that renders into a created texture, lowest depth first.
    void DrawTextureCameras(Scene& scene);
    // The kept picture of the frame, for a window that does not keep its pixels; nullptr for one that does.
    SDL_Texture* FramePicture();

    std::unique_ptr<DrawTarget> m_target;
    std::unique_ptr<FontLibrary> m_fonts;
    std::unique_ptr<DrawList> m_list;  // the interface's commands of the frame, recorded
    std::unique_ptr<TextPainter> m_text;
    std::unique_ptr<SpriteArt> m_art;
    std::unique_ptr<RenderTextureCache> m_renderTextures;
    std::unique_ptr<UiDrawer> m_ui;
    InputFeeder m_input;
    std::unique_ptr<SoundOutput> m_sound;  // windows only
    WorldDrawer m_world;  // the cameras that draw into render textures
    std::unique_ptr<KeptWorld> m_screenWorld;
    std::vector<const Camera*> m_textureCameras;  // scratch, kept to spare the heap
    Engine* m_engine = nullptr;  // borrowed while attached
    SDL_Rect m_view{0, 0, 0, 0};
    bool m_drawing = true;
    bool m_quit = false;
    bool m_minimized = false;  // the game was told it is paused
    int m_framesDrawn = 0;
    int m_framesRested = 0;
    bool m_wholeNext = true;
    DirtyBoxes m_changed;
    SDL_Texture* m_frame = nullptr;  // see FramePicture
    bool m_noFramePicture = false;
};

}  // namespace pimo::platform
