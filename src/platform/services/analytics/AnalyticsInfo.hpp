#pragma once
// The values of the "DeviceInfo" and "AppInfo" custom events, read from the
// device and the application.
#include "platform/services/analytics/AnalyticsParams.hpp"

namespace pimo::platform {

class AnalyticsInfo {
public:
    static constexpr const char* kDeviceInfoEvent = "DeviceInfo";
    static constexpr const char* kAppInfoEvent = "AppInfo";
    // Our key for the engine's version in "AppInfo".
    static constexpr const char* kEngineVersionKey = "app_engine_version";

    // "device_os", "device_model", "device_ram", "device_cpu", "device_cpu_freq",
    // "device_cpu_core", "device_gpu", "device_gpu_vendor", "device_gpu_ram",
    // "device_gpu_shader"; the numbers are integers.
    static AnalyticsParams DeviceInfo();
    // "app_installer", "app_install_mode", "app_system_language", the engine
    // version, "app_version", "app_platform".
    static AnalyticsParams AppInfo();
};

}  // namespace pimo::platform
