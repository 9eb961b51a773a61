// Cost of one tap (press and release, with a click) dispatched through a
// canvas of 300 widgets: ten screens of 30 buttons, each button a picture
// with a label. The tapped button sits on the first screen, below the nine
// screens drawn over it, so the hit test walks the whole canvas.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiEvents.hpp"

using namespace pimo::platform;

namespace {

void BM_UiTapThrough300Widgets(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.scene();
    Screen::SetSize(1080, 1920);
    GameObject& root = scene.CreateObject("GameUI");
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasGroup>();
    int clicks = 0;
    for (int s = 0; s < 10; ++s) {
        GameObject& screen = scene.CreateObject("Screen" + std::to_string(s), &root.transform());
        RectTransform& screenRect = screen.AddComponent<RectTransform>();
        screenRect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
        screenRect.SetSizeDelta(Vector2(0.0f));
        screen.AddComponent<CanvasGroup>();
        for (int b = 0; b < 30; ++b) {
            GameObject& button = scene.CreateObject("Button" + std::to_string(b), &screen.transform());
            RectTransform& rect = button.AddComponent<RectTransform>();
            rect.SetSizeDelta({300, 100});
            // Screen 0 fills a grid; the others sit off to the right of the tap.
            const float x = s == 0 ? -360.0f + 360.0f * static_cast<float>(b % 3) : 400.0f;
            rect.SetAnchoredPosition({x, -900.0f + 60.0f * static_cast<float>(b / 3) * 3.0f});
            Image& image = button.AddComponent<Image>();
            Button& control = button.AddComponent<Button>();
            control.SetTargetGraphic(&image);
            control.onClick().AddListener([&clicks] { ++clicks; });
            GameObject& label = scene.CreateObject("Label", &button.transform());
            label.AddComponent<RectTransform>().SetSizeDelta({280, 80});
            label.AddComponent<Text>().SetText("Button");
        }
    }
    UiEvents& events = UiEvents::Instance();
    const Vector2 target = root.transform().Find("Screen0/Button0")->gameObject().GetComponent<RectTransform>()->worldRect().center();
    engine.Tick(1.0 / 60.0);
    for (auto _ : state) {
        const UiEvents::TapResult tap = events.Tap(target);
        benchmark::DoNotOptimize(tap.clicked);
    }
    if (clicks != static_cast<int>(state.iterations())) state.SkipWithError("the tap missed its button");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UiTapThrough300Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
