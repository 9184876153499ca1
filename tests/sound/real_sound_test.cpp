/*
 * Runs the platform's real sndPlaySound on files on disk rather than in a recording world. Files
 * that are missing, are not files or are not well-formed wave data must fail in both the
 * asynchronous and the waiting form, and stopping must succeed. The waiting form must block for
 * about the sound's length, or fail at once when there is no audio output.
 */
#include "sound_expectations.h"

#include "platform/testing.h"
#include "platform/win16.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// The platform's own sound output, as the installed program uses it.
class RealSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestStartPlatform();
        // The outside world is set to none, so calls go to the real sound output instead of being
        // recorded.
        SetOutsideWorld(nullptr);
        char pattern[] = "/tmp/pintora-sound-XXXXXX";
        folder = mkdtemp(pattern);
    }
    void TearDown() override
    {
        // Stops anything still playing before its folder is deleted.
        sndPlaySound(nullptr, 0);
        std::filesystem::remove_all(folder);
    }

    std::string Write(const char* name, const std::string& bytes) const
    {
        const std::string path = folder + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::string folder;
};

TEST_F(RealSoundTest, FilesThatAreNotPlayableWaveFilesFail)
{
    // The explicit length keeps the zero bytes of the little-endian size 0x24; without it the
    // string would stop at the first zero.
    const std::string riffHeader = std::string("RIFF\x24\0\0\0WAVE", 12);
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing", folder + "/GONE.WAV"},
        {"a folder", folder},
        {"text", Write("TEXT.WAV", "hello, this is not a sound")},
        {"a header without chunks", Write("EMPTY.WAV", riffHeader)},
        {"data before its format",
            Write("NOFMT.WAV", riffHeader + std::string("data\4\0\0\0\0\0\0\0", 12))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(sndPlaySound(c.path.c_str(), SND_ASYNC | SND_NODEFAULT));
        EXPECT_FALSE(sndPlaySound(c.path.c_str(), SND_NODEFAULT));
    }
    EXPECT_TRUE(sndPlaySound(nullptr, 0)) << "stopping always works";
}

TEST_F(RealSoundTest, TheSynchronousFormReturnsWhenTheSoundHasEnded)
{
    const std::string bye = BesideProgram("BYE.WAV"); // about 2.1 s long
    const auto start = std::chrono::steady_clock::now();
    const BOOL played = sndPlaySound(bye.c_str(), SND_NODEFAULT);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Without an output device the call must fail at once instead of waiting for the sound's
    // length.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        EXPECT_FALSE(played) << "no audio output";
        EXPECT_LT(took.count(), 1.0);
        return;
    }
    EXPECT_TRUE(played);
    // The sound lasts about 2.1 s, so the wait must fall between 1.8 s and 4.5 s.
    EXPECT_GT(took.count(), 1.8);
    EXPECT_LT(took.count(), 4.5) << "the safety limit is the length and two seconds";
}

} // namespace
