#pragma once
// Facts about the device: its unique id and the hardware that analytics
// report. Process-wide; Reset() forgets what was cached (tests).
#include <cstdint>
#include <string>

namespace pimo::platform {

class SystemInfo {
public:
    static constexpr const char* kDeviceIdFileName = "device_id";

    // 32 lower-case hex digits, made once from the system's random source and
    // kept in "device_id" in the data folder, so it stays the same for that
    // folder across runs. An unreadable file is replaced (logged); when the
    // folder cannot be written the id holds for this run only (logged).
    static std::string deviceUniqueIdentifier();

    static std::string operatingSystem();   // "Linux 6.1.0 (Debian GNU/Linux 12)"
    static std::string deviceModel();       // the machine's product name, or "PC"
    static int systemMemorySize();          // MB
    static std::string processorType();     // "model name" of the first processor
    static int processorFrequency();        // MHz, 0 when unknown
    static int processorCount();
    // The presenter reports its graphics device; headless it is "Headless".
    static std::string graphicsDeviceName();
    static std::string graphicsDeviceVendor();
    static int graphicsMemorySize();   // MB
    static int graphicsShaderLevel();  // e.g. 45 for 4.5
    static void SetGraphicsDevice(std::string name, std::string vendor, int memoryMb, int shaderLevel);

    static void Reset();
};

}  // namespace pimo::platform
