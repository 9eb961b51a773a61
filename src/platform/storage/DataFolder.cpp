#include "platform/storage/DataFolder.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/log/Log.hpp"

namespace pimo::platform {

namespace fs = std::filesystem;

namespace {

// The folder set by Set(); empty means the default one.
fs::path& Override() {
    static fs::path folder;
    return folder;
}

std::string ErrnoText() { return std::strerror(errno); }

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes a finished rename durable; a failure here only weakens that, so it is not fatal.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

fs::path DataFolder::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute()) return fs::path(xdg) / "pimo";

    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* entry = ::getpwuid(::getuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share" / "pimo";

    std::error_code ec;
    fs::path fallback = fs::current_path(ec) / "pimo-data";
    Log::Warning("DataFolder: no home folder known, using " + Quoted(fallback));
    return fallback;
}

fs::path DataFolder::Path() {
    const fs::path& folder = Override();
    return folder.empty() ? DefaultPath() : folder;
}

void DataFolder::Set(const fs::path& folder) {
    if (folder.empty()) {
        Override().clear();
        return;
    }
    std::error_code ec;
    fs::path absolute = fs::absolute(folder, ec);
    Override() = (ec ? folder : absolute).lexically_normal();
}

void DataFolder::Reset() { Override().clear(); }

bool DataFolder::Exists() {
    std::error_code ec;
    return fs::is_directory(Path(), ec);
}

bool DataFolder::EnsureExists() {
    const fs::path folder = Path();
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        Log::Error("DataFolder: cannot create " + Quoted(folder) + ": " + (ec ? ec.message() : "not a folder"));
        return false;
    }
    return true;
}

bool DataFolder::IsSafeChildName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.find('\0') != std::string_view::npos) return false;
    // Both separators count, so a name written with either cannot climb out.
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> DataFolder::Join(std::string_view name) {
    if (!IsSafeChildName(name)) {
        Log::Warning("DataFolder: refused file name \"" + std::string(name) + "\" (empty, absolute or with \"..\")");
        return std::nullopt;
    }
    return Path() / fs::path(std::string(name));
}

bool DataFolder::WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    if (path.empty() || !path.has_filename()) {
        Log::Error("DataFolder: cannot write to " + Quoted(path) + ": no file name");
        return false;
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");

    // The temporary file sits beside the target so the rename stays on one file system.
    std::string pattern = (folder / ("." + path.filename().string() + ".tmp.XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("DataFolder: cannot create a temporary file for " + Quoted(path) + ": " + ErrnoText());
        return false;
    }
    const fs::path temporary(name.data());

    bool ok = WriteAll(fd, bytes);
    std::string failure = ok ? "" : "write failed: " + ErrnoText();
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        failure = "flush failed: " + ErrnoText();
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = "close failed: " + ErrnoText();
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = "rename failed: " + ErrnoText();
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        Log::Error("DataFolder: cannot write " + Quoted(path) + ": " + failure);
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::optional<std::string> DataFolder::ReadFile(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (ec || status.type() != fs::file_type::regular) {
        Log::Warning("DataFolder: cannot read " + Quoted(path) + ": " + (ec ? ec.message() : "not a regular file"));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("DataFolder: cannot open " + Quoted(path));
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::Warning("DataFolder: read error in " + Quoted(path));
        return std::nullopt;
    }
    return bytes;
}

}  // namespace pimo::platform
