// How the terminal shows a cell's colours: the PC palette in ANSI numbers, bright colours,
// blink, and terminals with only eight colours.
#include <gtest/gtest.h>

#include "console/screen.h"
#include "console/terminal.h"

using namespace tavlor;

TEST(TerminalColours, PcPaletteInAnsiOrder) {
    struct Case {
        int foreground, background;
        TerminalColour sixteen, eight;
    };
    const Case cases[] = {
        {7, 4, {7, 1, false, false}, {7, 1, false, false}},      // the red screen around a dialog
        {11, 1, {14, 4, false, false}, {6, 4, true, false}},     // body: light cyan on blue
        {14, 0, {11, 0, false, false}, {3, 0, true, false}},     // bars: yellow on black
        {15, 4, {15, 1, false, false}, {7, 1, true, false}},     // a field being edited
        {31, 4, {15, 1, false, true}, {7, 1, true, true}},       // its blinking first cell
        {0, 7, {0, 7, false, false}, {0, 7, false, false}},      // spec name fields
        {1, 2, {4, 2, false, false}, {4, 2, false, false}},
        {3, 5, {6, 5, false, false}, {6, 5, false, false}},
        {6, 6, {3, 3, false, false}, {3, 3, false, false}},      // brown
        {8, 0, {8, 0, false, false}, {0, 0, true, false}},       // dark grey
        {12, 0, {9, 0, false, false}, {1, 0, true, false}},      // light red
        {9, 0, {12, 0, false, false}, {4, 0, true, false}},      // light blue
    };
    for (const Case& c : cases) {
        std::uint8_t attr = colour_attr(c.foreground, c.background);
        EXPECT_EQ(terminal_colour(attr, true), c.sixteen) << c.foreground << " on " << c.background;
        EXPECT_EQ(terminal_colour(attr, false), c.eight) << c.foreground << " on " << c.background << ", 8 colours";
    }
}
