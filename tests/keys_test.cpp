// The key reader: the three key forms, F2's sound switch, F1's enabling and Esc's closing screen.
#include <gtest/gtest.h>

#include "console/keys.h"
#include "console/screen.h"
#include "scenario.h"
#include "tests/support/headless.h"

using namespace tavlor;
using namespace scenario;

namespace {

TEST(KeyForms, AsDeliveredFoldedAndCoded) {
    struct Case {
        std::string raw;
        std::string folded;
        std::uint16_t code;
    };
    // An extended key's code is its scan number times 256: F1 is 59 * 256 = 15104 and Del is 83 *
    // 256 = 21248. Folding to capitals also reaches the scan byte, so scan 104, the letter h,
    // becomes 72 and gives 18432.
    for (const auto& c : {Case{"a", "A", 65}, Case{"Z", "Z", 90}, Case{"3", "3", 51}, Case{Backspace, "\b", 8},
                          Case{Enter, "\r", 13}, Case{" ", " ", 32}, Case{F1, F1, 15104}, Case{F2, F2, 15360},
                          Case{Del, Del, 21248}, Case{extended_key('h'), extended_key('H'), 'H' * 256}}) {
        headless_start({c.raw});  // the first key of a run never acts as F1
        read_key();
        EXPECT_EQ(RawKeyText, c.raw);
        EXPECT_EQ(LastKeyText, c.folded);
        EXPECT_EQ(LastKey, c.code) << "raw key " << static_cast<int>(c.raw.back());
    }
}

TEST(SoundSwitch, F2TwiceComesBackAndIsReturnedEachTime) {
    headless_start({F2, F2});
    read_key();
    EXPECT_EQ(LastKey, KeyF2);
    EXPECT_FALSE(SoundOn);
    // The label names what the next F2 will do, so it offers ON while the sound is off. Both texts
    // are padded to 19 characters, so either one fully covers the other.
    EXPECT_EQ(SoundLabel, "F2 - Sound ON      ");
    read_key();
    EXPECT_EQ(LastKey, KeyF2);
    EXPECT_TRUE(SoundOn);
    EXPECT_EQ(SoundLabel, "F2 - Sound OFF     ");
    EXPECT_EQ(SoundLabel.size(), 19u);
}

TEST(F1Key, FirstKeyOfTheRunIsOrdinaryAndTheNextReturnsToTheMenu) {
    headless_start({F1, F1});
    EXPECT_FALSE(F1Enabled);
    read_key();
    EXPECT_EQ(LastKey, KeyF1);
    // Reading the first key is what enables F1, whichever way the run began, so the second F1
    // throws instead of returning.
    EXPECT_TRUE(F1Enabled);
    EXPECT_THROW(read_key(), ReturnToMenu);
}

TEST(EscKey, DrawsTheClosingScreenAndEndsTheRun) {
    headless_start({Esc});
    F1Enabled = true;
    EXPECT_THROW(read_key(), EndOfRun);
    EXPECT_EQ(Headless.clock_seconds, 1) << "one second's pause";
    EXPECT_NE(screen_text(7).find("Thank you for using TAVLOR"), std::string::npos);
    // Row 10 is left out because it is blank and would stop the test at the assertion below.
    for (int row : {7, 8, 9, 11, 12, 13, 14}) {
        std::string line = screen_text(row);
        auto first = line.find_first_not_of(' ');
        ASSERT_NE(first, std::string::npos) << "row " << row;
        auto length = line.find_last_not_of(' ') - first + 1;
        // Centring counts one character more than the visible text: 26 visible characters start in
        // column (81 - 27) / 2 = 27. The 1 added to first turns a string index into a screen
        // column.
        EXPECT_EQ(static_cast<int>(first) + 1, static_cast<int>((81 - (length + 1)) / 2)) << "centred row " << row;
    }
    EXPECT_EQ(screen_text(10), std::string(80, ' '));
    EXPECT_EQ(colour_at(1, 1), (Colour{7, 0}));
}

TEST(HeadlessKeys, ARunOutScriptFailsInsteadOfWaiting) {
    headless_start({});
    EXPECT_THROW(read_key(), ScriptExhausted);
}

}  // namespace
