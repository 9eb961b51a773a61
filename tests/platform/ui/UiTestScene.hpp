/*
 * Builds every widget below one canvas: MakeButton builds on MakeImage, which builds on Rect, so
 * each widget gets a RectTransform, and images and buttons also get an Image. The objects are
 * created in the world member, so the returned references are meant for use while the scene object
 * lives. The screen size is static state shared by all scenes, which is why it is set on the way
 * in and again on the way out.
 */
#pragma once
// A headless scene with one overlay canvas on a 1080 x 1920 screen, and
// small builders for the widgets the UI tests put on it.
#include <string>

#include "platform/render/Screen.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiEvents.hpp"
#include "support/HeadlessScene.hpp"

namespace pimo::test {

class UiTestScene {
public:
    UiTestScene() {
        platform::Screen::SetSize(1080, 1920);
        canvasObject = &world.Create("Canvas");
        canvas = &canvasObject->AddComponent<platform::Canvas>();
    }
    // Sets the size again so that a test which changed it does not pass its own size on to the
    // next one.
    ~UiTestScene() { platform::Screen::SetSize(1080, 1920); }

    // A rect centred on its anchor point (the parent's centre by default).
    platform::GameObject& Rect(const std::string& name, platform::GameObject* parent,
                               const platform::Vector2& position, const platform::Vector2& size) {
        platform::GameObject& object = world.Create(name, &(parent ? parent : canvasObject)->transform());
        platform::RectTransform& rect = object.AddComponent<platform::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }
    platform::Image& MakeImage(const std::string& name, platform::GameObject* parent = nullptr,
                               const platform::Vector2& position = {0, 0},
                               const platform::Vector2& size = {200, 100}) {
        return Rect(name, parent, position, size).AddComponent<platform::Image>();
    }
    platform::Button& MakeButton(const std::string& name, platform::GameObject* parent = nullptr,
                                 const platform::Vector2& position = {0, 0},
                                 const platform::Vector2& size = {200, 100}) {
        platform::Image& image = MakeImage(name, parent, position, size);
        platform::Button& button = image.gameObject().AddComponent<platform::Button>();
        // The image sits on the button's own object and serves as its target graphic.
        button.SetTargetGraphic(&image);
        return button;
    }
    static platform::UiEvents& events() { return platform::UiEvents::Instance(); }

    HeadlessScene world;
    platform::GameObject* canvasObject = nullptr;
    platform::Canvas* canvas = nullptr;
};

}  // namespace pimo::test
