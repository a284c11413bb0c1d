// Code page 437: every character has its own Unicode form, and typed Unicode maps back.
#include <gtest/gtest.h>

#include <set>

#include "rules/cp437.h"

using namespace tavlor;

// Collects the forms of characters 1 to 255 in a set, where two that shared a form would leave
// fewer than 255 entries. Character 0 is checked apart because it shows as a blank, just as 32
// does. The way back is checked from 32 up only.
TEST(CodePage437, AllCharactersHaveDistinctForms) {
    std::set<char32_t> forms;
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the
    // loop.
    for (int ch = 1; ch < 256; ++ch) forms.insert(cp437_to_unicode(static_cast<std::uint8_t>(ch)));
    EXPECT_EQ(forms.size(), 255u) << "characters 1 to 255 are all different on the screen";
    EXPECT_EQ(cp437_to_unicode(0), U' ');
    for (int ch = 32; ch < 256; ++ch) {
        if (ch == 127) continue;  // typed Delete is a key, not the house character
        EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(static_cast<std::uint8_t>(ch))), ch) << ch;
    }
}

TEST(CodePage437, BoxAndMarkCharacters) {
    struct Case {
        std::uint8_t ch;
        char32_t form;
    };
    for (auto [ch, form] : {Case{201, U'\u2554'}, Case{205, U'\u2550'}, Case{187, U'\u2557'}, Case{186, U'\u2551'},
                            Case{204, U'\u2560'}, Case{185, U'\u2563'}, Case{200, U'\u255A'}, Case{188, U'\u255D'},
                            Case{199, U'\u255F'}, Case{196, U'\u2500'}, Case{182, U'\u2562'}, Case{22, U'\u25AC'},
                            Case{219, U'\u2588'}, Case{248, U'\u00B0'}, Case{1, U'\u263A'}, Case{127, U'\u2302'}})
        EXPECT_EQ(cp437_to_unicode(ch), form) << static_cast<int>(ch);
    // The blank also ends the escape \xCD; an A right after it would be read as another hex digit.
    EXPECT_EQ(cp437_to_utf8("\xC9\xCD A"), "\u2554\u2550 A");
    EXPECT_EQ(unicode_to_cp437(U'\u20AC'), -1) << "the euro sign has no place in the code page";
}
