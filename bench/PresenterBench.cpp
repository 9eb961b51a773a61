// Cost of one drawn frame in the software renderer at the default 720 x 1280:
// a run-sized world of 500 boxes on a track, under fog and bending, and 100
// UI widgets (images, buttons with labels, texts) over it; with the heap
// allocations per drawn frame.
#include <benchmark/benchmark.h>

#include <string>

#include "HeapCounter.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/Shader.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

using namespace pimo::platform;

namespace {

// Makes the object a child of parent before its RectTransform is added, so position is an offset
// within that parent: {0, 0} puts a label in the middle of its button. The returned rect is the
// way back to the object, through which callers add the graphic.
RectTransform& Rect(Scene& scene, Transform& parent, const Vector2& position, const Vector2& size) {
    GameObject& object = scene.CreateObject("Widget", &parent);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Fills the scene with a fixed layout: no random numbers are used, so repeated runs draw the same
// picture. Besides the scene it sets fog and bending, which are global settings and outlive it;
// the caller has to reset them once the scene is gone.
void BuildRun(Scene& scene) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag(Camera::kMainCameraTag);
    camera.transform().SetPosition({0, 3, -4});
    camera.transform().SetEulerAngles({12, 0, 0});
    camera.AddComponent<Camera>().SetFieldOfView(70.0f);

    GameObject& ground = scene.CreateObject("Ground");
    // The ground is 1 unit high and centred at y = -0.5, so its top lies at y = 0. With a length
    // of 220 around z = 100 it runs from -10 to 210, under the camera at -4 and past the last box
    // at 201.6.
    ground.transform().SetPosition({0, -0.5f, 100});
    ground.AddComponent<MeshRenderer>(PrimitiveShape::Box, Vector3(9, 1, 220)).material().SetColor({0.4f, 0.4f, 0.45f});
    // 500 boxes: obstacles and coins in three lanes over 200 units of track.
    for (int i = 0; i < 500; ++i) {
        GameObject& box = scene.CreateObject("Obstacle");
        // i % 3 - 1 cycles through -1, 0 and 1, which gives lanes at x = -2.5, 0 and 2.5.
        const float lane = static_cast<float>(i % 3 - 1) * 2.5f;
        // Boxes are 1 unit high, so even ones stand on the ground and odd ones float a unit above
        // it. The depth grows by 0.4 a box, from 2.0 to 201.6, which spreads them from close by to
        // deep in the fog.
        box.transform().SetPosition({lane, 0.5f + static_cast<float>(i % 2), 2.0f + static_cast<float>(i) * 0.4f});
        // Turns of 0 to 89 degrees, mixed by the modulo: box 12 has 84, box 13 has 91 % 90 = 1.
        box.transform().SetEulerAngles({0, static_cast<float>(i * 7 % 90), 0});
        // Box 4 is yellow as a multiple of 4; box 5 is not, and its green is 0.25 + 0.1 * (5 % 5)
        // = 0.25. The other steps go up to 0.65.
        const Color color = i % 4 == 0 ? Color::Yellow : Color{0.8f, 0.25f + 0.1f * static_cast<float>(i % 5), 0.2f};
        box.AddComponent<MeshRenderer>(PrimitiveShape::Box, Vector3(1.2f, 1.0f, 1.2f)).material().SetColor(color);
    }
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor({0.7f, 0.8f, 0.95f});
    RenderSettings::SetFogDensity(0.012f);
    Shader::SetGlobalFloat("_Bending", -4.0f);

    GameObject& canvasObject = scene.CreateObject("Canvas");
    CanvasScaler& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The same as the default size of the drawn frame, so the interface is laid out at scale 1.
    scaler.SetReferenceResolution({720, 1280});
    scaler.SetMatchWidthOrHeight(0.5f);
    canvasObject.AddComponent<Canvas>();
    Transform& canvas = canvasObject.transform();
    // 100 widgets: 40 images, 30 buttons (an image with a label), 30 texts.
    for (int i = 0; i < 40; ++i)
        Rect(scene, canvas, {-300.0f + (i % 8) * 85.0f, 560.0f - (i / 8) * 60.0f}, {70, 50})
            .gameObject()
            .AddComponent<Image>()
            .SetColor({0.2f, 0.5f, 0.9f, 0.8f});
    // Three columns at x = -240, 0 and 240; i / 3 is an integer division, so the row moves down 60
    // units after every third button.
    for (int i = 0; i < 30; ++i) {
        RectTransform& rect = Rect(scene, canvas, {-240.0f + (i % 3) * 240.0f, -200.0f - (i / 3) * 60.0f}, {220, 50});
        Image& image = rect.gameObject().AddComponent<Image>();
        image.SetColor({0.1f, 0.7f, 0.3f});
        rect.gameObject().AddComponent<Button>().SetTargetGraphic(&image);
        Text& label = Rect(scene, rect.transform(), {0, 0}, {220, 50}).gameObject().AddComponent<Text>();
        // Alternates plain Latin with bold Korean, so both markup and glyphs from outside the
        // Latin range are part of the measured text work.
        label.SetText(i % 2 ? "PLAY" : "<b>상점</b>");
        label.SetFontSize(32);
    }
    for (int i = 0; i < 30; ++i) {
        Text& text = Rect(scene, canvas, {-240.0f + (i % 3) * 240.0f, 200.0f - (i / 3) * 40.0f}, {230, 40})
                         .gameObject()
                         .AddComponent<Text>();
        // The numbers step by 37, from 1000 to 2073, so no two of these texts are the same string.
        text.SetText("<color=yellow>" + std::to_string(1000 + i * 37) + "</color> coins");
        text.SetFontSize(28);
    }
}

void BM_PresenterDrawFrame(benchmark::State& state) {
    auto presenter = Presenter::CreateOffscreen(Presenter::kDefaultWidth, Presenter::kDefaultHeight);
    if (!presenter) {
        state.SkipWithError("no software renderer");
        return;
    }
    {
        // The inner block ends the engine and its scene before the global render settings are
        // reset below, and before the presenter, declared outside it, is destroyed.
        Engine engine;
        presenter->Attach(engine);
        presenter->SetDrawing(false);
        BuildRun(engine.scene());
        for (int i = 0; i < 3; ++i) engine.Tick(1.0 / 60.0);  // start hooks, layout
        for (int i = 0; i < 3; ++i) presenter->DrawFrame(engine.scene());  // glyphs and texts cached
        // Read only after the warm-up ticks and draws, so the allocations made while building the
        // scene and filling the caches stay out of the count.
        const long long before = pimo::bench::HeapAllocations();
        // The scene holds still, so a frame would rest: each one is drawn and shown whole.
        for (auto _ : state) {
            presenter->ShowWholeNext();
            presenter->DrawFrame(engine.scene());
        }
        // The difference covers the whole timed loop, hence the division: 1200 allocations over
        // 400 iterations would report 3.
        state.counters["allocs_per_frame"] = static_cast<double>(pimo::bench::HeapAllocations() - before) /
                                             static_cast<double>(state.iterations());
        state.counters["triangles"] = presenter->worldStats().triangles;
        state.counters["renderers"] = presenter->worldStats().renderers;
        state.counters["images"] = presenter->uiStats().images;
        state.counters["texts"] = presenter->uiStats().texts;
    }
    // Fog and shader globals belong to the process, so without these resets they would carry over
    // into benchmarks run after this one. The early return above needs none, as it leaves before
    // BuildRun sets them.
    RenderSettings::Reset();
    Shader::ResetGlobals();
}
BENCHMARK(BM_PresenterDrawFrame)->Unit(benchmark::kMillisecond);

}  // namespace
