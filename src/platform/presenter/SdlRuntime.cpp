#include "platform/presenter/SdlRuntime.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/log/Log.hpp"

namespace pimo::platform {

namespace {
int g_holders = 0;  // SdlRuntime objects alive (one process-wide count)
bool g_ttf = false;
}  // namespace

SdlRuntime::SdlRuntime(std::uint32_t flags) : m_flags(flags) {
    if (g_holders++ == 0) {
        // Synthetic mouse events for touches would double every tap: the
        // presenter feeds touches itself.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_Init(0) != 0) Log::Error(std::string("SDL: could not start: ") + SDL_GetError());
        g_ttf = TTF_Init() == 0;
        if (!g_ttf) Log::Warning(std::string("SDL_ttf: could not start, texts are not drawn: ") + TTF_GetError());
    }
    m_ok = flags == 0 || SDL_InitSubSystem(flags) == 0;
    if (!m_ok) Log::Warning(std::string("SDL: could not start a subsystem: ") + SDL_GetError());
}

SdlRuntime::~SdlRuntime() {
    if (m_ok && m_flags != 0) SDL_QuitSubSystem(m_flags);
    if (--g_holders == 0) {
        if (g_ttf) TTF_Quit();
        g_ttf = false;
        SDL_Quit();
    }
}

bool SdlRuntime::fontsReady() const { return g_ttf; }

}  // namespace pimo::platform
