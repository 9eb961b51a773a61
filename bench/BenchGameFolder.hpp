#pragma once
// The surroundings of one benchmark's game: the log down to errors and an
// empty data folder of its own, its preferences loaded. All undone, and the
// folder removed, when it ends; declared before the game it serves.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/log/Log.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/Preferences.hpp"

namespace pimo::bench {

class BenchGameFolder {
public:
    BenchGameFolder() {
        platform::Log::SetMinimumLevel(platform::LogLevel::Error);
        std::string pattern = (std::filesystem::temp_directory_path() / "pimo-bench-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        platform::DataFolder::Set(m_folder / "data");
        platform::DataFolder::EnsureExists();
        platform::Preferences::Instance().Load();
    }
    ~BenchGameFolder() {
        platform::Preferences::Instance().Reset();
        platform::DataFolder::Reset();
        std::filesystem::remove_all(m_folder);
        platform::Log::SetMinimumLevel(platform::LogLevel::Info);
    }
    BenchGameFolder(const BenchGameFolder&) = delete;
    BenchGameFolder& operator=(const BenchGameFolder&) = delete;

private:
    std::filesystem::path m_folder;
};

}  // namespace pimo::bench
