/*
 * Builds two parameter sets by asking SystemInfo and Application anew on each call, and hands them
 * back by value without sending or keeping anything.
 */
#include "platform/services/analytics/AnalyticsInfo.hpp"

#include "platform/app/Application.hpp"
#include "platform/app/SystemInfo.hpp"

namespace pimo::platform {

AnalyticsParams AnalyticsInfo::DeviceInfo() {
    // Entries are added in this order, and a key listed twice would overwrite the earlier value in
    // place rather than add an entry.
    return {
        {"device_os", SystemInfo::operatingSystem()},
        {"device_model", SystemInfo::deviceModel()},
        {"device_ram", SystemInfo::systemMemorySize()},
        {"device_cpu", SystemInfo::processorType()},
        {"device_cpu_freq", SystemInfo::processorFrequency()},
        {"device_cpu_core", SystemInfo::processorCount()},
        {"device_gpu", SystemInfo::graphicsDeviceName()},
        {"device_gpu_vendor", SystemInfo::graphicsDeviceVendor()},
        {"device_gpu_ram", SystemInfo::graphicsMemorySize()},
        {"device_gpu_shader", SystemInfo::graphicsShaderLevel()},
    };
}

AnalyticsParams AnalyticsInfo::AppInfo() {
    // The system language goes through LanguageName before it becomes a value, and the engine
    // version uses the header's key constant, so a change there reaches this list as well.
    return {
        {"app_installer", Application::installerName()},
        {"app_install_mode", Application::installMode()},
        {"app_system_language", Application::LanguageName(Application::systemLanguage())},
        {kEngineVersionKey, Application::engineVersion()},
        {"app_version", Application::version()},
        {"app_platform", Application::platformName()},
    };
}

}  // namespace pimo::platform
