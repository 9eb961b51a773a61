// Files far larger than any the game writes are refused as unreadable, with a log
// line, before they are read into memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "net/ConnectionSettings.hpp"
#include "platform/app/TempDataFolder.hpp"
#include "platform/bundles/BundleCache.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/web/WebRequest.hpp"
#include "support/LogCapture.hpp"
#include "support/ResidentMemory.hpp"

namespace pimo::test {
namespace {

namespace fs = std::filesystem;
using platform::LogLevel;

// A file of `size` bytes that takes no room on disk.
void Sparse(const fs::path& file, std::uintmax_t size) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the brace is on disk before the
    // resize. Growing the file then adds zero bytes as a hole, without writing them.
    std::ofstream(file) << "{";
    fs::resize_file(file, size);
}

TEST(OversizedFiles, EachIsRefusedWithItsLogLineAndNeverRead) {
    TempDataFolder data;
    const platform::Hash128 hash = platform::Hash128::FromHalves(1, 2);
    struct Case {
        const char* why;
        fs::path file;
        std::uintmax_t size;
        // True when the reader turned the file down.
        std::function<bool()> refused;  // reads the file as the game does
        const char* logged;
    };
    // The first two sizes are one byte past the limit, the smallest that must be refused. The
    // others are 3 GiB: 3 << 30 is 3221225472, too large for a 32-bit int, hence the wider type.
    const Case cases[] = {
        {"a cached bundle past the download limit", *platform::BundleCache().FileFor("config", hash),
         platform::WebRequest::kMaxBodyBytes + 1,
         [&] { return !platform::BundleCache().Read("config", hash).has_value(); }, "more than"},
        {"prefs.json", data.Path() / "prefs.json", platform::DataFolder::kMaxFileBytes + 1,
         [&] {
             platform::Preferences prefs;
             return prefs.Load(data.Path()) == platform::Preferences::LoadStatus::Unreadable;
         },
         "cannot be read"},
        {"the connection settings", data.Path() / "ConnectionSettings.json", std::uintmax_t{3} << 30,
         [] {
             // Resetting first makes Active read the oversized file instead of returning settings
             // loaded earlier, and resetting again keeps this result from later tests. The lambda
             // always returns true, so this case rests on the log line and the memory check.
             ConnectionSettings::ResetActive();
             ConnectionSettings::Active();
             ConnectionSettings::ResetActive();
             return true;
         },
         "the settings in the data folder are unreadable"},
        {"an --input script", data.Path() / "input.txt", std::uintmax_t{3} << 30,
         [&] {
             std::string error;
             const bool refused = !platform::InputScript::Load(data.Path() / "input.txt", error).has_value();
             platform::Log::Error(error);  // the command line prints it and exits 2
             return refused;
         },
         "is larger than 1 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Sparse(c.file, c.size);
        LogCapture log;
        // Taken after the file is made, so only the reading counts. Memory may grow by less than
        // 32 MiB (32 << 20 bytes), far below what loading a 3 GiB file would take.
        const std::size_t before = ResidentBytes();
        EXPECT_TRUE(c.refused());
        EXPECT_LT(ResidentBytes(), before + (std::size_t{32} << 20)) << "nothing of it was read";
        // Either level will do, since the readers do not have to agree on how serious a refusal
        // is.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged) || log.Contains(LogLevel::Error, c.logged));
        // Removed so that the next case does not meet this file in the shared data folder.
        fs::remove(c.file);
    }
}

}  // namespace
}  // namespace pimo::test
