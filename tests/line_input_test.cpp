// The plain line input: echo at the cursor, Backspace, Enter, and keys that mean nothing there.
#include <gtest/gtest.h>

#include <string>

#include "console/keys.h"
#include "console/line_input.h"
#include "scenario.h"
#include "tests/support/headless.h"

using namespace tavlor;
using namespace scenario;

namespace {

TEST(LineInput, EchoesAndDeletes) {
    headless_start(script({{"a", "B", Backspace, Backspace, Backspace, "y", " ", "e", "s", "\xB1", Del}, {Enter}}));
    set_key_texts("q");
    set_colour(14, 0);
    locate(17, 61);
    EXPECT_EQ(read_line_input(), "y es");
    EXPECT_EQ(text_at(17, 60, 7), " y es  ");
    EXPECT_EQ(colour_at(17, 62), (Colour{14, 0}));
    EXPECT_EQ(LastKeyText, "Q") << "the key reader's texts are left alone";
}

TEST(LineInput, GlobalKeysMeanNothing) {
    headless_start({F1, Esc, F2, "n", Enter});
    F1Enabled = true;
    SoundOn = true;
    locate(21, 61);
    EXPECT_EQ(read_line_input(), "n");
    EXPECT_TRUE(SoundOn);
}

// A line that reaches the right edge takes no more characters, so it never wraps.
TEST(LineInput, EndsAtTheRightEdge) {
    headless_start(script({typed("abcdefgh"), {Backspace, "z", "w", Enter}}));
    print_at(18, 1, std::string(10, '.'));
    locate(17, 75);
    EXPECT_EQ(read_line_input(), "abcdez");
    EXPECT_EQ(text_at(17, 75, 6), "abcdez");
    EXPECT_EQ(text_at(18, 1, 10), std::string(10, '.'));
}

}  // namespace
