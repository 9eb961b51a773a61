#pragma once
// The running application as the game sees it: version and build flags, the
// frame-rate target, quitting, the device language and network reachability,
// opening an address outside the game, and freeing unused assets.
// Process-wide state; Reset() puts it back to start-up values (tests).
#include <functional>
#include <string>
#include <string_view>

#include "platform/app/AsyncOperation.hpp"

namespace pimo::platform {

enum class SystemLanguage { English, Indonesian, Korean, Other };

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

class Application {
public:
    // "major.minor.patch", from the build.
    static std::string version();
    // The engine layer's version, reported beside the application's.
    static std::string engineVersion();
    // Development build: dev tools and cheats are compiled in.
    static constexpr bool isDevelopmentBuild = PIMO_DEV_BUILD != 0;

    // Frames per second the presenter aims for; -1 is the platform default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // The device's unique id (SystemInfo::deviceUniqueIdentifier).
    static std::string deviceUniqueIdentifier();

    // Asks the running engine to end its loop (headless: the loop ends).
    static void Quit();

    // From LC_ALL, LC_MESSAGES or LANG (the first that is set): "id"/"in"
    // Indonesian, "ko" Korean, "en" English, anything else Other.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);  // overrides the environment
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    static const char* LanguageName(SystemLanguage language);

    // Injectable; reachable via the local area network until told otherwise.
    // Readable from any thread.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static const char* ReachabilityName(NetworkReachability reachability);

    // Opens an address in the browser or the mail program. Only http, https
    // and mailto addresses are opened; anything else is refused with a warning.
    // Here "opening" writes the address to the platform log and hands it to
    // the opener, if one is set. True when opened.
    static bool OpenURL(std::string_view url);
    using UrlOpener = std::function<void(const std::string&)>;
    static void SetUrlOpener(UrlOpener opener);

    // Frees assets nothing uses any more; done in the next frame.
    static AsyncOperation UnloadUnusedAssets() { return AsyncOperation::NextFrame(); }

    // How the build was installed and where it runs, as analytics report them.
    static std::string installerName();
    static std::string installMode();
    static std::string platformName();

    static void Reset();
};

}  // namespace pimo::platform
