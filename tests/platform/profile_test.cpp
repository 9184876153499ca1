/*
 * Checks reading and writing of the profile file. Each test gets a fresh folder, named after the
 * process, set as XDG_CONFIG_HOME, so the profile named "pintora.ini" is expected directly inside
 * it. Tests write the file directly or through WriteProfileString, and compare both the whole file
 * text and single values read back through get().
 */
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

class Profile : public testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path()
            / ("pintora-profile-" + std::to_string(getpid()));
        // An earlier run with the same process id may have left the folder behind, so it is
        // cleared first.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        SetProfileFile("pintora.ini");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path file() const { return folder / "pintora.ini"; }
    void writeFile(const std::string& text) const { std::ofstream(file()) << text; }
    std::string readFile() const
    {
        std::ifstream in(file());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string get(const char* section, const char* key, const char* fallback = "none")
    {
        char buffer[64];
        // The fallback "none" makes a missing key distinct from an empty value.
        GetProfileString(section, key, fallback, buffer, sizeof buffer);
        return buffer;
    }

    std::filesystem::path folder;
};

TEST_F(Profile, AMissingFileGivesTheFallbackAndAWriteCreatesIt)
{
    EXPECT_EQ(get("Pintora", "beep", "0"), "0");
    EXPECT_TRUE(WriteProfileString("Pintora", "beep", "1"));
    EXPECT_TRUE(WriteProfileString("Pintora", "ctr_hspot", "0"));
    // Section and key names are matched without regard to case, and the file keeps the case of the
    // first write.
    EXPECT_EQ(get("pintora", "BEEP"), "1") << "names match without regard to case";
    EXPECT_EQ(readFile(), "[Pintora]\nbeep=1\nctr_hspot=0\n");
}

TEST_F(Profile, ValuesAreKeptExactlyAndOtherLinesAreLeftAlone)
{
    writeFile("; settings\n[Other]\nbeep=9\n\n[Pintora]\nbeep= 1\nzoom = 2 \n\n[Last]\nx=y\n");
    // A value is everything after the equals sign, kept as written with its spaces.
    EXPECT_EQ(get("Pintora", "beep"), " 1");
    EXPECT_EQ(get("Pintora", "zoom"), " 2 ");
    EXPECT_EQ(get("Pintora", "missing"), "none");
    EXPECT_EQ(get("Nowhere", "beep"), "none");

    EXPECT_TRUE(WriteProfileString("Pintora", "beep", "0"));
    EXPECT_TRUE(WriteProfileString("Pintora", "ctr_hspot", "1"));
    // Rewriting beep changes only its own line. The new key is added at the end of its section,
    // before the blank line, and the comment and other sections stay exactly as they were.
    EXPECT_EQ(readFile(),
        "; settings\n[Other]\nbeep=9\n\n[Pintora]\nbeep=0\nzoom = 2 "
        "\nctr_hspot=1\n\n[Last]\nx=y\n");

    char small[3];
    // The buffer holds 3 bytes and the value "9" fits, so its length 1 is returned.
    EXPECT_EQ(GetProfileString("Other", "beep", "", small, sizeof small), 1);
    EXPECT_EQ(GetProfileString("Last", "x", "", small, 1), 0) << "room for the NUL only";
}

TEST_F(Profile, AFailedWriteLeavesTheOldFileWhole)
{
    writeFile("[Pintora]\nbeep=1\n");
    // Something in the way of the temporary file makes the write fail before the rename.
    const auto temporary = folder / ("pintora.ini." + std::to_string(getpid()) + ".tmp");
    std::filesystem::create_directory(temporary);
    EXPECT_FALSE(WriteProfileString("Pintora", "beep", "0"));
    // The write goes through the temporary file, so its failure leaves the real file as it was.
    EXPECT_EQ(readFile(), "[Pintora]\nbeep=1\n");
    std::filesystem::remove(temporary);
    EXPECT_TRUE(WriteProfileString("Pintora", "beep", "0"));
    EXPECT_EQ(get("Pintora", "beep"), "0");
}

} // namespace
