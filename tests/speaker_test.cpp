// Tone strings in the music macro notation, and sound only while it is switched on.
#include <gtest/gtest.h>

#include "console/screen.h"
#include "console/speaker.h"
#include "tests/support/headless.h"

using namespace tavlor;

namespace {

TEST(ToneStrings, KeyToneOfTheFieldEditor) {
    auto notes = parse_tones("T255o5a64e32");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NEAR(notes[0].frequency, 1760.0, 0.01);  // A of octave 5
    EXPECT_NEAR(notes[0].seconds, 240.0 / 255 / 64, 1e-9);
    EXPECT_NEAR(notes[1].frequency, 1318.51, 0.01);  // E of octave 5
    EXPECT_NEAR(notes[1].seconds, 240.0 / 255 / 32, 1e-9);
}

TEST(ToneStrings, DefaultsSharpsFlatsRestsDotsAndOctaveSteps) {
    auto notes = parse_tones("A C# D- P8 L8 B. > C < < N46 N0 O9 A");
    ASSERT_EQ(notes.size(), 9u);
    EXPECT_NEAR(notes[0].frequency, 880.0, 0.01);  // octave 4, quarter note at tempo 120
    EXPECT_NEAR(notes[0].seconds, 0.5, 1e-9);
    EXPECT_NEAR(notes[1].frequency, 554.37, 0.01);
    EXPECT_NEAR(notes[2].frequency, 554.37, 0.01);  // D flat is C sharp
    EXPECT_EQ(notes[3].frequency, 0.0);
    EXPECT_NEAR(notes[3].seconds, 0.25, 1e-9);
    EXPECT_NEAR(notes[4].seconds, 0.25 * 1.5, 1e-9);  // L8 and a dot
    EXPECT_NEAR(notes[5].frequency, 1046.50, 0.01);  // > up to octave 5
    EXPECT_NEAR(notes[6].frequency, 440.0, 0.01);    // N46 is the A of octave 3
    EXPECT_EQ(notes[7].frequency, 0.0);               // N0 rests
    EXPECT_NEAR(notes[8].frequency, 440.0, 0.01) << "an octave out of range leaves octave 3";
}

TEST(Sound, TonesOnlyWhileOnButTheBeepAlways) {
    headless_start();
    play_tones("T255o5a64e32");
    EXPECT_EQ(Headless.tones.size(), 2u);
    SoundOn = false;
    play_tones("T255o5a64e32");
    sound_beep();
    EXPECT_EQ(Headless.tones.size(), 2u);
    EXPECT_EQ(Headless.bells, 1);
}

}  // namespace
