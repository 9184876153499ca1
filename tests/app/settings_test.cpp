/*
 * Checks how the beep, ctr_hspot and show_where options are read from and written back to the
 * [Pintora] profile section, and that the menu check marks follow them.
 */
#include "program_fixture.h"

#include "app/app.h"
#include "canvas/show_where.h"
#include "document/document.h"
#include "platform/testing.h"
#include "resources/resource.h"

#include <string>

namespace {

TEST(ProfileOption, ReadsAsA16BitNumberWhereNonzeroIsOn)
{
    // Per these cases, leading blanks and trailing junk are skipped, "65536" wraps to zero in 16
    // bits and so is off, and "-0" is zero.
    const struct {
        const char* text;
        int on;
    } cases[] = {
        {"1", 1},
        {" 1", 1},
        {"-3", 1},
        {"7", 1},
        {"12abc", 1},
        {"0", 0},
        {"", 0},
        {"abc", 0},
        {"yes", 0},
        {"65536", 0},
        {"-0", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileOption(c.text), c.on) << '"' << c.text << '"';
}

TEST_F(ProgramTest, OptionsComeFromTheProfileWithTheirCheckMarks)
{
    // beep=-3 is nonzero and turns the beep on; ctr_hspot=abc reads as zero.
    WriteProfile("[Pintora]\nbeep=-3\nctr_hspot=abc\n");
    Start();
    EXPECT_EQ(BeepOnWrong, 1);
    EXPECT_EQ(CentreHotSpot, 0);
    HMENU menu = GetMenu(MainWindow);
    EXPECT_EQ(GetMenuState(menu, CMD_BEEP_ON_WRONG, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(GetMenuState(menu, CMD_CENTRE_HOT_SPOT, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

TEST_F(ProgramTest, ExitWritesBothOptionsEvenWhenTheyWereAbsent)
{
    Start();
    EXPECT_EQ(BeepOnWrong, 0);
    // Any nonzero value counts as on, so 5 is written back as ctr_hspot=1.
    CentreHotSpot = 5;
    Close();
    const std::string profile = ReadProfile();
    EXPECT_NE(profile.find("[Pintora]"), std::string::npos) << profile;
    EXPECT_NE(profile.find("beep=0"), std::string::npos) << profile;
    EXPECT_NE(profile.find("ctr_hspot=1"), std::string::npos) << profile;
}

// Show Where is on unless the profile says otherwise; what a run leaves is what the next one reads.
TEST_F(ProgramTest, ShowWhereIsOnByDefaultAndItsChoiceSurvivesARestart)
{
    Start();
    EXPECT_EQ(ShowWhere, 1);
    EXPECT_EQ(
        GetMenuState(GetMenu(MainWindow), CMD_SHOW_WHERE, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    ASSERT_TRUE(TestChooseMenu(MainWindow, CMD_SHOW_WHERE));
    Pump();
    EXPECT_EQ(ShowWhere, 0);
    Close();
    const std::string profile = ReadProfile();
    EXPECT_NE(profile.find("show_where=0"), std::string::npos) << profile;

    // The next run, as the profile now stands.
    TestResetPlatform();
    // Close set closed, so it is cleared before the second Start.
    closed = false;
    Start();
    EXPECT_EQ(ShowWhere, 0);
    EXPECT_EQ(GetMenuState(GetMenu(MainWindow), CMD_SHOW_WHERE, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

} // namespace
