// The cell screen: box geometry and colours, centring, writes that never scroll, images, and
// the screen on the terminal before every wait.
#include <gtest/gtest.h>

#include <string>

#include "console/keys.h"
#include "console/screen.h"
#include "console/speaker.h"
#include "kit/messages.h"
#include "rules/errors.h"
#include "scenario.h"
#include "tests/support/headless.h"

using namespace tavlor;
using scenario::colour_at;
using scenario::Colour;
using scenario::text_at;

namespace {

// Draws boxes, text and images on the headless screen and reads the cells back by row and column,
// both counted from 1. Tests that draw call headless_start first, so nothing is left over from an
// earlier case, and the box tests then load the message list, because draw_box picks its title and
// status text by number. The last test hooks the flush to see what had reached the terminal when a
// wait began.
struct BoxCase {
    std::int16_t width;
    int left, right;
};

class DrawBox : public ::testing::TestWithParam<BoxCase> {
protected:
    void SetUp() override {
        headless_start();
        load_message_list(false);
    }
};

TEST_P(DrawBox, IsCentredOnTheScreen) {
    auto [width, left, right] = GetParam();
    draw_box(0, 7, 2, 23, width);
    // These are the double-line characters of code page 437: C9, BB, C8 and BC are the corners, BA
    // the upright.
    EXPECT_EQ(cell_at(2, left).ch, 0xC9) << "top left corner";
    EXPECT_EQ(cell_at(2, right).ch, 0xBB) << "top right corner";
    EXPECT_EQ(cell_at(23, left).ch, 0xC8);
    EXPECT_EQ(cell_at(23, right).ch, 0xBC);
    EXPECT_EQ(cell_at(10, left).ch, 0xBA);
    EXPECT_EQ(cell_at(10, right).ch, 0xBA);
    // The 80-column box starts in column 1 and has no cell to its left to look at.
    if (left > 1) {
        EXPECT_EQ(colour_at(2, left - 1), (Colour{7, 4})) << "red outside the box";
    }
}

// The left edges fit 40 - width / 2 in whole numbers, but never below 1: 75 gives 40 - 37 = 3, 76
// gives 2 and 80 gives 1 instead of 0. The right edge is left + width - 1. A width of 76 therefore
// leaves one column free on the left and three on the right.
INSTANTIATE_TEST_SUITE_P(Widths, DrawBox,
                         ::testing::Values(BoxCase{75, 3, 77}, BoxCase{77, 2, 78}, BoxCase{76, 2, 77},
                                           BoxCase{65, 8, 72}, BoxCase{80, 1, 80}, BoxCase{28, 26, 53}));

// From top to bottom: edge on row 2, title on 3, divider on 4, body on 5 to 20, divider on 21,
// status on 22, edge on 23.
TEST(DrawBoxLayout, DrawsBarsBodyAndColours) {
    headless_start();
    load_message_list(false);
    draw_box(0, 7, 2, 23, 75);
    EXPECT_EQ(text_at(2, 3, 3), "\xC9\xCD\xCD");
    EXPECT_EQ(text_at(4, 3, 1), "\xCC");
    EXPECT_EQ(text_at(4, 77, 1), "\xB9");
    EXPECT_EQ(text_at(21, 3, 1), "\xCC") << "lower divider at bottom - 2";
    EXPECT_EQ(text_at(3, 26, 29), "T A V L O R  -  Version 3.00 ");
    EXPECT_EQ(text_at(22, 28, 24), "Enter Your Selection :  ");
    EXPECT_EQ(colour_at(3, 26), (Colour{14, 0}));
    EXPECT_EQ(colour_at(3, 4), (Colour{7, 0})) << "title bar blanks in the frame colour";
    EXPECT_EQ(colour_at(2, 3), (Colour{7, 0}));
    // This cell and the next one checked are opposite corners of the body, just inside the frame.
    EXPECT_EQ(colour_at(5, 4), (Colour{11, 1}));
    EXPECT_EQ(colour_at(20, 76), (Colour{11, 1}));
    EXPECT_EQ(colour_at(21, 4), (Colour{7, 0}));
    // The box leaves the title's colour in force, not that of the frame or the body.
    EXPECT_EQ(Screen.attr, colour_attr(14, 0));
}

TEST(DrawBoxLayout, TopRowZeroBecomesOneForTheCaller) {
    headless_start();
    load_message_list(false);
    // Passed as a variable because draw_box writes the corrected row back to it.
    std::int16_t top = 0;
    draw_box(0, 8, top, 10, 40);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(cell_at(1, 20).ch, 0xC9);
}

TEST(DrawBoxLayout, BoxWithoutBodyRows) {
    headless_start();
    load_message_list(false);
    // The title takes row 6 and its divider row 7, so the lower divider on row 8 follows at once
    // with no body row between.
    draw_box(0, 8, 5, 10, 40);  // bottom = top + 5
    EXPECT_EQ(cell_at(8, 20).ch, 0xCC) << "lower divider at top + 3";
    EXPECT_EQ(text_at(9, 27, 26), "Press Any Key to Continue ") << "status at bottom - 1";
    EXPECT_EQ(cell_at(10, 20).ch, 0xC8);
}

TEST(DrawBoxLayout, BottomEdgeOnRow25DoesNotScroll) {
    headless_start();
    load_message_list(false);
    // The box fills the last cell, row 25 column 80; a screen that scrolled after that write would
    // lose the top edge from row 1.
    draw_box(0, 8, 1, 25, 80);
    EXPECT_EQ(cell_at(1, 1).ch, 0xC9) << "first row still the top edge";
    EXPECT_EQ(cell_at(25, 1).ch, 0xC8);
    EXPECT_EQ(cell_at(25, 80).ch, 0xBC);
}

TEST(PrintCentred, StartsWhereTheRuleSays) {
    struct Case {
        std::string first, second;
        int column;
        std::string shown;
    };
    // The two parts are joined by a blank even when the second is empty, and that blank counts in
    // the centring: 25 characters become 26, and 40 - 26 / 2 gives column 27. "Version " and
    // "3.00" make 13, so 40 - 6 gives 34.
    for (const auto& c : {Case{"Press Any Key to Continue", "", 27, "Press Any Key to Continue "},
                          Case{"Esc - Exit Program", "", 31, "Esc - Exit Program "},
                          Case{"Version ", "3.00", 34, "Version  3.00"}}) {
        headless_start();
        print_centred(c.first, c.second, 5);
        EXPECT_EQ(text_at(5, c.column, static_cast<int>(c.shown.size())), c.shown) << c.first;
        EXPECT_EQ(cell_at(5, c.column - 1).ch, ' ') << c.first;
    }
}

TEST(PrintText, LongTextWrapsAndStopsAtTheLastCell) {
    headless_start();
    print_at(24, 79, "ABCD");
    EXPECT_EQ(text_at(24, 79, 2), "AB");
    EXPECT_EQ(text_at(25, 1, 2), "CD");
    // Only two cells are left on the screen, so the Z is dropped.
    print_at(25, 79, "XYZ");
    EXPECT_EQ(text_at(25, 79, 2), "XY");
    EXPECT_EQ(text_at(1, 1, 1), " ") << "nothing scrolled or wrapped to the top";
}

// Makes an image file in memory: seven header bytes, the last two giving the data length with the
// low byte first, then the data. count is the length the header claims and held the number of
// bytes that really follow, so a test can make them disagree.
std::string image_bytes(std::size_t count, std::size_t held) {
    std::string image = {'\xFD', '\x00', '\xB8', '\x00', '\x00', static_cast<char>(count & 0xFF),
                         static_cast<char>(count >> 8)};
    // Even bytes are characters running from A to Z and round again; odd bytes are the colour 1E,
    // which is 14 on 1.
    for (std::size_t i = 0; i < held; ++i) image += i % 2 ? '\x1E' : 'A' + static_cast<char>(i / 2 % 26);
    return image;
}

TEST(ScreenImage, CopiesCellsExactlyAndKeepsTheColour) {
    headless_start();
    // Differs from the image's own colour, so the test can tell the colour in force from the one
    // copied into the cells.
    set_colour(11, 1);
    // A full screen is 80 x 25 cells of two bytes each, 4000 in all.
    show_screen_image(image_bytes(4000, 4000));
    EXPECT_EQ(text_at(1, 1, 3), "ABC");
    EXPECT_EQ(colour_at(25, 80), (Colour{14, 1}));
    EXPECT_EQ(Screen.attr, colour_attr(11, 1));
}

TEST(ScreenImage, DamagedImageIsARunTimeError) {
    // The first image breaks off inside its header; the second has a whole header but is one byte
    // short of the 4000 it claims.
    for (const std::string& damaged : {image_bytes(4000, 0).substr(0, 5), image_bytes(4000, 3999)}) {
        headless_start();
        try {
            show_screen_image(damaged);
            ADD_FAILURE() << "no error for an image of " << damaged.size() << " bytes";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.code, InputPastEnd);
        }
    }
}

TEST(MessageListCopies, ProgramsCopyHasTheExtraBlank) {
    load_message_list(false);
    EXPECT_EQ(MessageList[2], "K E L V I R A N  - Version 3.00");
    EXPECT_EQ(MessageList[29], " ");
    // Loading again replaces the list, so each copy is checked before the next load.
    load_message_list(true);
    EXPECT_EQ(MessageList[2], "K E L V I R A N  - Version 3.00 ");
    EXPECT_EQ(MessageList[15], "Press   to Print         Press   to Re-Run");
}

}  // namespace

// Whatever the program waits for, the screen drawn so far is on the terminal first: a key, the
// pause, a tone, the beep, a screen image read from disk, and a progress box that stays up
// while the program calculates.
TEST(ScreenOnTheTerminal, BeforeEveryWait) {
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        void (*wait)();
    };
    // Only the first case waits for a key, so only it has one scripted.
    const Case cases[] = {
        {"a key", {"x"}, [] { read_key(); }},
        {"the pause", {}, pause_seconds},
        {"a tone", {}, [] { play_tones("L16 C"); }},
        {"the beep", {}, sound_beep},
        {"a screen image read", {}, [] { load_screen_image("TVDEMO.BSV"); }},
        {"a progress box", {}, show_screen_now},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headless_start(c.keys);
        print_at(12, 30, "DRAWN SO FAR");
        std::string shown;
        // Set after the drawing, so that it sees the flushes made by the wait. Only the first is
        // recorded; if none comes, shown stays empty and the comparison fails.
        Headless.on_flush = [&] {
            if (shown.empty()) shown = text_at(12, 30, 12);
        };
        c.wait();
        EXPECT_EQ(shown, "DRAWN SO FAR");
    }
}
