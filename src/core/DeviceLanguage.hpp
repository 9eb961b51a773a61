#pragma once
// The device's system language as the language choice needs it. On Linux it
// comes from the locale variables (LC_ALL, LC_MESSAGES, LANG: "id..." is
// Indonesian, "ko..." Korean); tests and tools may set it.
namespace pimo {

enum class SystemLanguage { Other, Indonesian, Korean };

class DeviceLanguage {
public:
    static SystemLanguage Get();
    // Overrides the detected language until Reset.
    static void Set(SystemLanguage language);
    static void Reset();
    // The language named by the process's locale variables.
    static SystemLanguage FromEnvironment();
};

}  // namespace pimo
