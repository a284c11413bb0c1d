// Start-up, notice, disclaimer, main menu and help display, run as headless scenarios.
#include <gtest/gtest.h>

#include "console/keys.h"
#include "console/screen.h"
#include "console/text_viewer.h"
#include "data_fixture.h"
#include "kit/error_trap.h"
#include "kit/messages.h"
#include "kit/program.h"
#include "kit/run.h"
#include "scenario.h"
#include "shell/startup.h"
#include "tests/support/headless.h"

using namespace tavlor;
using namespace scenario;

namespace {

// How a scripted run came to its end. KeysRanOut means the shell was still waiting for a key when
// the script was used up, so the screen then shows the page that was waiting. EndOfRun means the
// shell ended the run itself, as Esc makes it do.
enum class Ended { KeysRanOut, EndOfRun };

// Runs the whole shell on a key script until the script runs out or the run ends.
Ended run_suite(std::vector<std::string> keys) {
    // Starting the headless console here and using a new RunRecord lets one test call this
    // repeatedly, each call walking the shell from the title on.
    headless_start(std::move(keys));
    RunRecord run;
    try {
        run_shell(run);
    } catch (const ScriptExhausted&) {
        return Ended::KeysRanOut;
    } catch (const EndOfRun&) {
        return Ended::EndOfRun;
    }
    return Ended::KeysRanOut;
}

// The notice carries the same title at row 3, column 26, so the title alone would not tell the two
// pages apart. The first program's line at row 9 does: the notice has its row of tildes there.
bool menu_shown() { return text_at(3, 26, 28) == "T A V L O R  -  Version 3.00" && text_at(9, 28, 23) == "1 - K E L S U M O   - A"; }
bool closing_shown() { return screen_text(7).find("Thank you for using TAVLOR") != std::string::npos; }

class Shell : public ::testing::Test {
protected:
    // Tests start from a complete set of data files and then remove or damage the one they are
    // about.
    void SetUp() override { data.write_standard_files(); }
    DataFolder data;
    // For tests that call run_shell themselves because they must set before_key hooks between
    // headless_start and the run, which run_suite leaves no room for.
    RunRecord run_record;
};

// With an empty script the first request for a key ends the run, so the screen holds what was
// drawn before any input.
TEST_F(Shell, TitleImageComesFirst) {
    EXPECT_EQ(run_suite({}), Ended::KeysRanOut);
    EXPECT_EQ(text_at(1, 1, 80), std::string(80, 'T'));
    EXPECT_EQ(colour_at(1, 1), (Colour{14, 1}));
}

TEST_F(Shell, NoticeAfterAnOrdinaryKey) {
    run_suite({"x"});
    EXPECT_EQ(text_at(3, 26, 29), "T A V L O R  -  Version 3.00 ");
    EXPECT_EQ(text_at(6, 5, 70), " SIX FLOW CALCULATION PROGRAMS FOR STEAM, LIQUIDS, GAS AND PAPER STOCK");
    EXPECT_EQ(text_at(8, 33, 13), "W A R N I N G");
    EXPECT_EQ(text_at(9, 33, 13), std::string(13, '~'));
    EXPECT_EQ(text_at(15, 14, 53), std::string(53, '\xC4'));
    EXPECT_EQ(text_at(18, 14, 53), std::string(53, '\xC4'));
    EXPECT_EQ(colour_at(16, 15), (Colour{14, 1}));
    EXPECT_EQ(colour_at(17, 16), (Colour{14, 1}));
    // The text inside the ruled lines is checked for being there, not for its wording.
    EXPECT_NE(text_at(16, 15, 10), std::string(10, ' '));
    EXPECT_EQ(colour_at(10, 40), (Colour{11, 1}));
    EXPECT_EQ(text_at(22, 27, 25), "Press Any Key to Continue");
    EXPECT_EQ(cell_at(2, 3).ch, 0xC9) << "a box of width 75 from column 3";
}

// The digit picks the program by its menu number: 3 gives KELDAPON, the third line of the main
// menu.
TEST_F(Shell, DigitOnTheTitleNamesTheNotice) {
    run_suite({"3"});
    EXPECT_EQ(text_at(3, 24, 31), "K E L D A P O N  - Version 3.00");
    EXPECT_EQ(text_at(6, 34, 13), "Version  3.00");
}

TEST_F(Shell, F1OnTheFirstTitleKeyIsAnOrdinaryKey) {
    run_suite({F1});
    EXPECT_EQ(text_at(8, 33, 13), "W A R N I N G");
}

// Page titles are expected centred on 80 columns, starting at (80 - length) / 2: "DISCLAIMER" has
// 10 characters and starts at column 35, a help title of 18 at column 31.
TEST_F(Shell, DisclaimerAfterTheNotice) {
    run_suite({"x", "x"});
    EXPECT_EQ(text_at(2, 35, 10), "DISCLAIMER");
    EXPECT_EQ(text_at(5, 6, 28), "First line of the disclaimer");
    EXPECT_EQ(text_at(6, 6, 11), "Second line");
    EXPECT_EQ(text_at(23, 27, 25), "Press Any Key to Continue");
    EXPECT_EQ(MessageList[29], "") << "the disclaimer empties the scratch entry";
}

TEST_F(Shell, F1OnTheNoticeShowsTheMenuWithoutTheDisclaimer) {
    run_suite({"x", F1});
    EXPECT_TRUE(menu_shown());
}

TEST_F(Shell, MainMenuAsDrawn) {
    run_suite({"x", "x", "x"});
    ASSERT_TRUE(menu_shown());
    EXPECT_EQ(text_at(2, 3, 1), "\xC9");
    EXPECT_EQ(text_at(2, 77, 1), "\xBB");
    EXPECT_EQ(text_at(22, 28, 23), "Enter Your Selection : ");
    EXPECT_EQ(text_at(9, 5, 18), "Esc - Exit Program");
    // The label names what F2 will do, not the present state: OFF is offered while sound is on.
    EXPECT_EQ(text_at(9, 62, 15), "F2 - Sound OFF ");
    EXPECT_EQ(text_at(5, 5, 71), "You may run the program by pressing the number key to it's left or you ");
    EXPECT_EQ(text_at(6, 6, 69), "may get a brief description by pressing the letter key to it's right ");
    EXPECT_EQ(text_at(7, 3, 75), "\xC7" + std::string(73, '\xC4') + "\xB6");
    EXPECT_EQ(colour_at(7, 3), (Colour{7, 0}));
    EXPECT_EQ(colour_at(7, 40), (Colour{7, 1}));
    EXPECT_EQ(colour_at(7, 77), (Colour{7, 0}));
    const char* lines[] = {"1 - K E L S U M O   - A", "2 - K E L V I R A N - B", "3 - K E L D A P O N - C",
                           "4 - K E L M O S A 1 - D", "5 - K E L M O S A 2 - E", "6 - K E L F I R N E - F"};
    // The six programs stand on every second row, 9 to 19.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(text_at(9 + 2 * i, 28, 23), lines[i]);
        EXPECT_EQ(colour_at(9 + 2 * i, 28), (Colour{11, 1}));
    }
    EXPECT_EQ(colour_at(22, 28), (Colour{14, 0}));
}

TEST_F(Shell, F2AtTheMenuRedrawsItWithTheOtherLabel) {
    run_suite({"x", "x", "x", F2});
    EXPECT_FALSE(SoundOn);
    // Compared over the same 15 columns as the OFF label, so a letter left over from the longer
    // word would show as "ONF".
    EXPECT_EQ(text_at(9, 62, 15), "F2 - Sound ON  ");
    EXPECT_TRUE(menu_shown());
}

TEST_F(Shell, OtherKeysAndF1AtTheMenuOnlyRedrawIt) {
    for (const std::string& key : {std::string("9"), std::string("z"), F1, Enter, extended_key(72)}) {
        run_suite({"x", "x", "x", key});
        EXPECT_TRUE(menu_shown());
        EXPECT_EQ(text_at(22, 52, 1), " ") << "no echo";
    }
}

TEST_F(Shell, HelpKeysInEitherCase) {
    for (std::string key : {"a", "A", "f", "C"}) {
        // Both cases of a key must reach the same page, so the expected letter is always the
        // capital. The cast to unsigned char is there because toupper is undefined for negative
        // char values.
        char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        run_suite({"x", "x", "x", key});
        std::string title = std::string("HELP FOR PROGRAM ") + letter;
        EXPECT_EQ(text_at(2, 31, 18), title) << key;
        EXPECT_EQ(text_at(4, 6, 14), std::string("Body of help ") + letter);
        EXPECT_EQ(MessageList[29], title) << "the help title stays in the scratch entry";
    }
}

TEST_F(Shell, HelpKeyReturnsToTheMenu) {
    run_suite({"x", "x", "x", "b", "x"});
    EXPECT_TRUE(menu_shown());
    EXPECT_EQ(LastKeyText, "") << "the viewer empties the key text";
}

TEST_F(Shell, EscEndsTheRunFromEveryKindOfPrompt) {
    // One script for each depth: Esc on the title, the notice, the disclaimer, the menu and a help
    // page. The number of keys in a failure message tells which.
    const std::vector<std::vector<std::string>> scripts = {
        {Esc}, {"x", Esc}, {"x", "x", Esc}, {"x", "x", "x", Esc}, {"x", "x", "x", "a", Esc}};
    for (const auto& keys : scripts) {
        EXPECT_EQ(run_suite(keys), Ended::EndOfRun);
        EXPECT_TRUE(closing_shown()) << keys.size() << " keys";
    }
    // Without its file the disclaimer cannot be shown, so the third key now answers the error box
    // instead.
    data.remove("DISCL.ASC");
    EXPECT_EQ(run_suite({"x", "x", Esc}), Ended::EndOfRun) << "in an error box";
    EXPECT_TRUE(closing_shown());
}

TEST_F(Shell, MissingDisclaimerIsAskedForUntilItIsBack) {
    data.remove("DISCL.ASC");
    headless_start({"x", "x", "k", "k", "x"});
    // Hooks are numbered from 0 and run before the key of that number is taken. Keys 0 and 1 pass
    // the title and the notice; keys 2, 3 and 4 each answer an error box. The file comes back
    // while the third box is up, so key 4 leads to the disclaimer.
    Headless.before_key[4] = [this] {
        EXPECT_EQ(text_at(11, 32, 15), "PATH/FILE ERROR") << "shown again after the first key";
        data.write_lines("DISCL.ASC", {"DISCLAIMER", "Restored"});
    };
    Headless.before_key[2] = [] {
        EXPECT_EQ(text_at(8, 29, 21), "***   E R R O R   ***");
        EXPECT_EQ(text_at(11, 32, 15), "PATH/FILE ERROR");
        EXPECT_EQ(text_at(16, 27, 25), "Press Any Key to Continue");
    };
    // The restored disclaimer asks for a sixth key, which the script does not have.
    EXPECT_THROW(run_shell(run_record), ScriptExhausted);
    EXPECT_EQ(Headless.bells, 3) << "one beep for each box";
    EXPECT_EQ(text_at(5, 6, 8), "Restored");
    EXPECT_EQ(Headless.keys_read, 5u);
    EXPECT_FALSE(menu_shown());
}

TEST_F(Shell, MissingHelpFileShowsThePathErrorAndTriesAgain) {
    data.remove("HELPE.TXT");
    headless_start({"x", "x", "x", "e", "k"});
    // Key 3 asks for the help page and key 4 answers the first error box. The file is written
    // before key 5, which answers the second box, so the next try succeeds. Had the shell gone
    // back to the menu instead, the last key would merely have redrawn it.
    Headless.before_key[5] = [this] { data.write_lines("HELPE.TXT", {"HELP E", "Back"}); };
    headless_add_keys({"k"});
    EXPECT_THROW(run_shell(run_record), ScriptExhausted);
    EXPECT_EQ(text_at(2, 37, 6), "HELP E");
}

TEST_F(Shell, DamagedTitleImageRestartsTheShellWithSoundOn) {
    // The length 7 is given because the literal holds NUL bytes, at which a string built from the
    // bare pointer would stop.
    data.write("TVDEMO.BSV", std::string("\xFD\x00\xB8\x00\x00\xA0\x0F", 7) + "short");
    headless_start({F2});
    // Keyed to the second request for a key, one past the end of the script, when F2 has already
    // been taken.
    Headless.before_key[1] = [] {
        EXPECT_TRUE(SoundOn) << "the restart switched sound on again";
        EXPECT_EQ(text_at(8, 29, 21), "***   E R R O R   ***");
        // Rows 10 to 14 are the inside of the box, where a path error has its text on row 11.
        for (int row = 10; row <= 14; ++row) EXPECT_EQ(text_at(row, 9, 63), std::string(63, ' ')) << "no message";
    };
    EXPECT_THROW(run_shell(run_record), ScriptExhausted);
    EXPECT_EQ(Headless.keys_read, 1u);
}

}  // namespace
