#pragma once
// The screen the game draws on, in pixels (origin bottom-left, y up).
// Headless, it is a setting; the presenter sets it from its window.
namespace pimo::platform {

class Screen {
public:
    static int width() { return s_width; }
    static int height() { return s_height; }
    static void SetSize(int width, int height) {
        s_width = width > 0 ? width : 1;
        s_height = height > 0 ? height : 1;
    }
    static bool IsPortrait() { return s_height >= s_width; }

private:
    static inline int s_width = 1080;
    static inline int s_height = 1920;
};

}  // namespace pimo::platform
