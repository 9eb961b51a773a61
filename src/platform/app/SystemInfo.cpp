/*
 * Reports the device's identity, system and hardware. System, processor and memory values are read
 * from Linux files and calls at each request, with a fallback when the source gives nothing. The
 * device id and the graphics description sit in one InfoState behind a mutex: the id is loaded
 * from the data folder, or made and stored, when first asked for, and the graphics keep headless
 * defaults until SetGraphicsDevice. The file helpers take no lock themselves, so
 * deviceUniqueIdentifier holds it around them.
 */
#include "platform/app/SystemInfo.hpp"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "platform/log/Log.hpp"
#include "platform/storage/DataFolder.hpp"

namespace pimo::platform {

namespace {

struct Graphics {
    std::string name = "Headless";
    std::string vendor = "None";
    int memoryMb = 0;
    int shaderLevel = 0;
};

// The single process-wide cache.
struct InfoState {
    std::mutex mutex;
    std::filesystem::path idFolder;  // the data folder the cached id belongs to
    std::string deviceId;
    Graphics graphics;
};
InfoState& State() {
    static InfoState state;
    return state;
}

bool IsDeviceId(std::string_view text) {
    // Has to accept what NewDeviceId makes, 4 words of 8 digits. Upper-case hex is refused, so a
    // file holding it is replaced by a new id.
    if (text.size() != 32) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string NewDeviceId() {
    std::random_device source;  // the kernel's random source on Linux
    std::string id;
    static constexpr char kHex[] = "0123456789abcdef";
    for (int word = 0; word < 4; ++word) {
        // The lowest four bits come first, so 0x1234abcd becomes "dcba4321"; for a random id the
        // order does not matter.
        std::uint32_t bits = source();
        for (int i = 0; i < 8; ++i, bits >>= 4) id.push_back(kHex[bits & 0xF]);
    }
    return id;
}

std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string LoadOrMakeDeviceId(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / SystemInfo::kDeviceIdFileName;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        if (std::optional<std::string> text = DataFolder::ReadFile(file)) {
            std::string stored = Trim(std::move(*text));
            if (IsDeviceId(stored)) return stored;
        }
        Log::Warning("Device id file is unreadable; a new device id is made");
    }
    std::string id = NewDeviceId();
    // A failed EnsureExists skips the write. Either failure still returns the id, which the
    // caller's cache then keeps until Reset, a change of folder or the end of the process.
    if (!DataFolder::EnsureExists() || !DataFolder::WriteFileAtomic(file, id + "\n"))
        Log::Error("Device id could not be stored; it holds for this run only");
    return id;
}

// First line of /proc/cpuinfo starting with `key`, value after ':'.
std::optional<std::string> CpuInfoValue(std::string_view key) {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    // A line such as "cpu MHz : 2400.000" gives "2400.000"; with several processors the first one
    // listed answers.
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0)
            if (const auto colon = line.find(':'); colon != std::string::npos) return Trim(line.substr(colon + 1));
    return std::nullopt;
}

std::optional<std::string> FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (std::getline(in, line)) {
        line = Trim(line);
        if (!line.empty()) return line;
    }
    return std::nullopt;
}

std::optional<std::string> OsReleaseName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            // The prefix PRETTY_NAME= is 12 characters. Quotes come off only as a pair, and the
            // size test keeps a lone quote from counting as both ends.
            std::string value = line.substr(12);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
            return value;
        }
    return std::nullopt;
}

}  // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    InfoState& s = State();
    // Held through the file work, so two threads asking at once cannot each make and store a
    // different id.
    std::lock_guard lock(s.mutex);
    const std::filesystem::path folder = DataFolder::Path();
    if (s.deviceId.empty() || s.idFolder != folder) {
        s.deviceId = LoadOrMakeDeviceId(folder);
        s.idFolder = folder;
    }
    return s.deviceId;
}

std::string SystemInfo::operatingSystem() {
    utsname name{};
    std::string text = ::uname(&name) == 0 ? std::string(name.sysname) + " " + name.release : "Linux";
    if (std::optional<std::string> release = OsReleaseName()) text += " (" + *release + ")";
    return text;
}

std::string SystemInfo::deviceModel() {
    return FirstLine("/sys/devices/virtual/dmi/id/product_name").value_or("PC");
}

int SystemInfo::systemMemorySize() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying: 4194304 pages of 4096 bytes are 17179869184 bytes, too many for
    // a 32-bit long, and give 16384 MB.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string SystemInfo::processorType() { return CpuInfoValue("model name").value_or("Unknown"); }

int SystemInfo::processorFrequency() {
    if (std::optional<std::string> mhz = CpuInfoValue("cpu MHz")) {
        try {
            // Text that is not a number makes stod throw, which ends as 0; "2400.900" is cut to
            // 2400.
            return static_cast<int>(std::stod(*mhz));
        } catch (const std::exception&) {
        }
    }
    return 0;
}

int SystemInfo::processorCount() {
    const unsigned count = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is not known.
    return count == 0 ? 1 : static_cast<int>(count);
}

std::string SystemInfo::graphicsDeviceName() {
    std::lock_guard lock(State().mutex);
    return State().graphics.name;
}
std::string SystemInfo::graphicsDeviceVendor() {
    std::lock_guard lock(State().mutex);
    return State().graphics.vendor;
}
int SystemInfo::graphicsMemorySize() {
    std::lock_guard lock(State().mutex);
    return State().graphics.memoryMb;
}
int SystemInfo::graphicsShaderLevel() {
    std::lock_guard lock(State().mutex);
    return State().graphics.shaderLevel;
}

void SystemInfo::SetGraphicsDevice(std::string name, std::string vendor, int memoryMb, int shaderLevel) {
    std::lock_guard lock(State().mutex);
    // All four fields change under one lock, but each getter locks by itself, so getters called
    // around this can return values from two devices.
    State().graphics = {std::move(name), std::move(vendor), memoryMb, shaderLevel};
}

void SystemInfo::Reset() {
    std::lock_guard lock(State().mutex);
    State().idFolder.clear();
    // Only the cache is cleared: the id file stays, so the next request reads the stored id again.
    State().deviceId.clear();
    State().graphics = Graphics{};
}

}  // namespace pimo::platform
