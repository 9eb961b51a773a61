/*
 * Creates a uniquely named folder on construction and deletes it on destruction, so tests do not
 * share files. A test places its starting files with Write, runs the code under test on Path, then
 * compares the result through Read and Entries.
 */
#pragma once
// A fresh folder under the system temp folder, removed with everything in it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pimo::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pimo-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // ending zero has to be added by hand.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        m_path = name.data();
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code form reports failure without throwing, as a destructor must. Links inside
        // are removed, not followed.
        std::filesystem::remove_all(m_path, ec);
    }
    // Two copies would own one folder, and the first to go would delete it under the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / std::string(name); }

    // Writes `bytes` to `name` below the folder, creating parent folders.
    void Write(std::string_view name, std::string_view bytes) const {
        const std::filesystem::path file = m_path / std::string(name);
        std::filesystem::create_directories(file.parent_path());
        // Existing contents are replaced. The unnamed stream closes at the end of this statement,
        // so the bytes can be read once Write returns.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::string Read(std::string_view name) const {
        // A missing file gives empty text, not an error.
        std::ifstream in(m_path / std::string(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Names of the entries directly in the folder.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        // The iteration order is unspecified; sorting lets tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path m_path;
};

}  // namespace pimo::test
