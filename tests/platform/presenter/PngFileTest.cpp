/*
 * Pictures are written to a fresh temporary folder and read back, and each test removes its folder
 * at the end. Failures come back as false or empty results with a log line.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/presenter/PngFile.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
namespace fs = std::filesystem;

namespace {

fs::path TempFolder() {
    // mkdtemp writes the chosen name over the six X characters, so it needs this writable string.
    std::string pattern = (fs::temp_directory_path() / "pimo-png-XXXXXX").string();
    return fs::path(mkdtemp(pattern.data()));
}

TEST(PngFile, APictureWrittenReadsBackPixelForPixel) {
    const fs::path dir = TempFolder();
    PixelImage image(3, 2);
    // Opposite corners of a picture with unequal sides show up swapped rows and columns, and alpha
    // 128 shows up lost transparency.
    image.Set(0, 0, {255, 0, 0, 255});
    image.Set(2, 1, {1, 2, 3, 128});
    ASSERT_TRUE(PngFile::Write(dir / "a.png", image));
    EXPECT_FALSE(fs::exists(dir / "a.png.partial"));
    const auto back = PngFile::Read(dir / "a.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    EXPECT_EQ(back->bytes(), image.bytes());
    fs::remove_all(dir);
}

TEST(PngFile, FailuresAreLoggedValuesAndLeaveNoFile) {
    const fs::path dir = TempFolder();
    pimo::test::LogCapture log;
    EXPECT_FALSE(PngFile::Write(dir / "missing" / "a.png", PixelImage(2, 2))) << "no such folder";
    EXPECT_FALSE(PngFile::Write(dir / "empty.png", PixelImage())) << "nothing to write";
    EXPECT_FALSE(fs::exists(dir / "empty.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PNG"));

    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Read.
    std::ofstream(dir / "bad.png") << "not a picture";
    EXPECT_FALSE(PngFile::Read(dir / "bad.png"));
    EXPECT_FALSE(PngFile::Read(dir / "none.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "bad.png"));
    fs::remove_all(dir);
}

}  // namespace
