/*
 * Answers the game's questions about the running application, with the mutable values in one
 * AppState reached through State(). The language comes from an override or else from the
 * environment at each call; reachability, frame rate and the URL opener are whatever was last set.
 * Quit goes to the current engine and the device id to SystemInfo. OpenURL checks an address
 * before logging it and passing it on. Reset has to restore the same values that AppState starts
 * with.
 */
#include "platform/app/Application.hpp"

#include <atomic>
#include <cstdlib>
#include <optional>

#include "platform/app/SystemInfo.hpp"
#include "platform/app/Url.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"

namespace pimo::platform {

namespace {
// The application's single process-wide state.
struct AppState {
    int targetFrameRate = -1;
    std::optional<SystemLanguage> language;
    // The one field that other threads may read while it is being set; the rest are plain and need
    // their callers on one thread.
    std::atomic<NetworkReachability> reachability{NetworkReachability::ReachableViaLocalArea};
    Application::UrlOpener opener;
};
AppState& State() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static AppState state;
    return state;
}

std::optional<std::string_view> LocaleFromEnvironment() {
    // A variable set to an empty string counts as unset: with LC_ALL empty, LC_MESSAGES unset and
    // LANG "ko_KR.UTF-8", LANG decides.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return std::string_view(value);
    return std::nullopt;
}
}  // namespace

std::string Application::version() { return PIMO_VERSION; }
std::string Application::engineVersion() { return PIMO_VERSION; }

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates all become -1, so readers have one value to test for the default.
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

std::string Application::deviceUniqueIdentifier() { return SystemInfo::deviceUniqueIdentifier(); }

void Application::Quit() {
    if (Engine* engine = Engine::TryCurrent())
        engine->Quit();
    else
        Log::Warning("Application::Quit: no engine is running");
}

SystemLanguage Application::systemLanguage() {
    if (State().language) return *State().language;
    const std::optional<std::string_view> locale = LocaleFromEnvironment();
    return locale ? LanguageFromLocale(*locale) : SystemLanguage::Other;
}

void Application::SetSystemLanguage(SystemLanguage language) { State().language = language; }

SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
    // "ll", "ll_CC", "ll_CC.codeset", "ll-CC", "ll@modifier".
    const std::string_view code = locale.substr(0, locale.find_first_of("_.-@"));
    // Only the locale's side is lowered, so want must be lower-case. "EN-us" is cut to "EN" and
    // matches "en"; "eng" fails on length and ends as Other.
    auto is = [&](std::string_view want) {
        if (code.size() != want.size()) return false;
        for (std::size_t i = 0; i < code.size(); ++i) {
            const char c = code[i];
            if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != want[i]) return false;
        }
        return true;
    };
    if (is("id") || is("in")) return SystemLanguage::Indonesian;
    if (is("ko")) return SystemLanguage::Korean;
    if (is("en")) return SystemLanguage::English;
    return SystemLanguage::Other;
}

const char* Application::LanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English: return "English";
        case SystemLanguage::Indonesian: return "Indonesian";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Other: return "Unknown";
    }
    // Reached only by a value outside the enum, such as a cast integer; the function must still
    // return a name.
    return "Unknown";
}

NetworkReachability Application::internetReachability() { return State().reachability.load(); }
void Application::SetInternetReachability(NetworkReachability reachability) { State().reachability.store(reachability); }

const char* Application::ReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable: return "NotReachable";
        case NetworkReachability::ReachableViaCarrier: return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalArea: return "ReachableViaLocalAreaNetwork";
    }
    return "NotReachable";
}

bool Application::OpenURL(std::string_view url) {
    const std::optional<std::string> scheme = Url::Scheme(url);
    // "mailto:" is 7 characters, so the size test asks for something after it. A missing scheme
    // compares unequal to "mailto" and leaves the decision to the web check.
    const bool mail = scheme == "mailto" && url.size() > 7 && !Url::HasControlCharacters(url);
    if (!mail && !Url::IsWebAddress(url)) {
        // The refused text is not echoed: it may be anything, control characters included.
        Log::Warning("OpenURL: refused an address that is not http, https or mailto (scheme \"" +
                     scheme.value_or("none") + "\")");
        return false;
    }
    const std::string address(url);
    Log::Info("OpenURL: " + address);
    if (State().opener) State().opener(address);
    return true;
}

void Application::SetUrlOpener(UrlOpener opener) { State().opener = std::move(opener); }

std::string Application::installerName() { return "Local"; }
std::string Application::installMode() { return isDevelopmentBuild ? "DeveloperBuild" : "Unknown"; }
std::string Application::platformName() { return "LinuxPlayer"; }

void Application::Reset() {
    AppState& s = State();
    s.targetFrameRate = -1;
    s.language.reset();
    s.reachability.store(NetworkReachability::ReachableViaLocalArea);
    s.opener = nullptr;
}

}  // namespace pimo::platform
