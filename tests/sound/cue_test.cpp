/*
 * Checks which sound cues the program plays and when it beeps instead, reading the sounds back
 * from the recording world. Every cue is preceded by a stop, so a new one cuts off the last, and a
 * refused click leaves the marker tables unchanged. A cue that fails to play, or has no file,
 * falls back to an MB_ICONHAND beep, and the program keeps working afterwards.
 */
#include "canvas_fixture.h"
#include "sound_expectations.h"

#include "document/document.h"
#include "platform/resources.h"
#include "resources/resource.h"
#include "sound/sound.h"

#include <gtest/gtest.h>

namespace {

TEST_F(ProgramTest, TheProgramSaysHelloAtStartAndGoodbyeToTheEndAtExit)
{
    Start();
    // The welcome is asynchronous, so start-up does not wait for it.
    EXPECT_EQ(PlayedSounds(world), (Played {StopSound, {BesideProgram("WELCOME.WAV"), PlayAsync}}));
    EXPECT_TRUE(world.beeps.empty());

    world.sounds.clear();
    Close();
    // Without SND_ASYNC the goodbye holds the program until it has been heard;
    // only then is whatever still sounds stopped.
    EXPECT_EQ(PlayedSounds(world),
        (Played {StopSound, {BesideProgram("BYE.WAV"), SND_NODEFAULT}, StopSound}));
    EXPECT_TRUE(world.beeps.empty());
}

class CueTest : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        // Set to 1 before the records are cleared, so each test sees only the sounds of its own
        // clicks.
        BeepOnWrong = 1;
        world.sounds.clear();
        world.beeps.clear();
    }
};

TEST_F(CueTest, EachRefusalSpeaksItsOwnCue)
{
    struct Case {
        const char* what;
        POINT point;
        int colour;
        bool right;
        const char* file; // null: no cue, only the beep
    };
    // Each case is refused: the outline, an area without a number, a marker with the wrong colour,
    // and a right-button click, which beeps without a cue.
    const Case cases[] = {
        {"outline", OutlinePoint(), 1, false, "OB.WAV"},
        {"area without a number", Background, 1, false, "NZ.WAV"},
        {"wrong colour", FirstMarker, 2, false, "AGAIN.WAV"},
        {"right button", FirstMarker, 1, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.sounds.clear();
        world.beeps.clear();
        const Tables before = CurrentTables();
        CurrentColour = static_cast<std::int16_t>(c.colour);
        ClickPicture(c.point.x, c.point.y, c.right);
        if (c.file) {
            EXPECT_EQ(
                PlayedSounds(world), (Played {StopSound, {BesideProgram(c.file), PlayAsync}}));
            EXPECT_TRUE(world.beeps.empty());
        } else {
            EXPECT_TRUE(world.sounds.empty());
            EXPECT_EQ(world.beeps, std::vector<UINT> {MB_ICONHAND});
        }
        // The refusal fills nothing.
        EXPECT_EQ(CurrentTables(), before);
    }
}

TEST_F(CueTest, ASecondCueCutsOffTheFirst)
{
    const POINT outline = OutlinePoint();
    ClickPicture(outline.x, outline.y);
    ClickPicture(Background.x, Background.y);
    EXPECT_EQ(PlayedSounds(world),
        (Played {StopSound, {BesideProgram("OB.WAV"), PlayAsync}, StopSound,
            {BesideProgram("NZ.WAV"), PlayAsync}}));
}

TEST_F(CueTest, ACueThatCannotBePlayedBeepsAndTheProgramWorksOn)
{
    // The string table names a file that is not there; names longer than 19
    // characters are cut, as the 20-byte buffer of the string load demands.
    static constexpr StringResource missing[] = {{STR_OUTLINE_WAV, "TWENTY_FOUR_CHARS_LONG.WAV"}};
    static constexpr StringResource original[] = {{STR_OUTLINE_WAV, "OB.WAV"}};
    struct RestoreStrings {
        // Puts OB.WAV back when the test's scope ends, so later tests see the original string
        // table.
        ~RestoreStrings() { RegisterStringResources(original, 1); }
    } restore;
    const POINT outline = OutlinePoint();

    RegisterStringResources(missing, 1);
    ClickPicture(outline.x, outline.y);
    EXPECT_EQ(PlayedSounds(world),
        (Played {StopSound, {BesideProgram("TWENTY_FOUR_CHARS_L"), PlayAsync}}));
    EXPECT_EQ(world.beeps, std::vector<UINT> {MB_ICONHAND}) << "missing file";

    RegisterStringResources(original, 1);
    // With no working audio output, an existing file fails the same way.
    world.soundWorks = false;
    world.sounds.clear();
    world.beeps.clear();
    ClickPicture(outline.x, outline.y);
    EXPECT_EQ(PlayedSounds(world), (Played {StopSound, {BesideProgram("OB.WAV"), PlayAsync}}));
    EXPECT_EQ(world.beeps, std::vector<UINT> {MB_ICONHAND}) << "no audio output";

    world.soundWorks = true;
    world.sounds.clear();
    world.beeps.clear();
    // A cue number with no file plays nothing but the stop, then beeps.
    PlayCue(-3);
    EXPECT_EQ(PlayedSounds(world), (Played {StopSound})) << "no file for cues below -2";
    EXPECT_EQ(world.beeps, std::vector<UINT> {MB_ICONHAND});

    CurrentColour = 1;
    ClickPicture(FirstMarker.x, FirstMarker.y);
    // After all the failures, a correct click still fills the first marker.
    EXPECT_EQ(MarkerTable[0].filled, 1);
}

} // namespace
