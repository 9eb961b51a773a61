#pragma once
// Points the data folder at a fresh temporary folder for the life of the object.
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/TempFolder.hpp"

namespace pimo::test {

class TempDataFolder {
public:
    TempDataFolder() { platform::DataFolder::Set(m_folder.Path()); }
    ~TempDataFolder() { platform::DataFolder::Reset(); }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    TempFolder& folder() { return m_folder; }
    const std::filesystem::path& Path() const { return m_folder.Path(); }

private:
    TempFolder m_folder;
};

}  // namespace pimo::test
