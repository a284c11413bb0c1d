// Field editor scenarios on the headless back end: defaults, editing keys, auto-end, number
// alignment, the first-cell mark, the entry tone and the global keys inside a field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/field_editor.h"
#include "console/speaker.h"
#include "tests/scenario.h"

using namespace tavlor;
using scenario::Colour;

namespace {

constexpr int Row = 10, Column = 20;

struct FieldEditor : ::testing::Test {
    // Edits a field at (10, 20) in 15 on 4 with the given keys and returns the accepted text.
    std::string edit(const std::vector<std::string>& keys, int width, int point, std::string default_text = "") {
        headless_start(keys);
        text = std::move(default_text);
        return edit_field(15, 4, Row, Column, width, text, point);
    }
    // Runs an edit until the key script runs out, leaving the field as it looks mid-edit.
    void edit_until_keys_run_out(const std::vector<std::string>& keys, int width, int point,
                                 std::string default_text = "") {
        EXPECT_THROW(edit(keys, width, point, std::move(default_text)), ScriptExhausted);
    }
    std::string field(int width) const { return scenario::text_at(Row, Column, width); }
    std::string text;  // the caller's default
};

}  // namespace

TEST_F(FieldEditor, EnterAcceptsTheDefaultAndLeavesItPainted) {
    EXPECT_EQ(edit({scenario::Enter}, 8, 0, "150"), "150");
    EXPECT_EQ(EditBuffer, "150");
    EXPECT_EQ(field(9), "150      ");
    for (int c = 0; c < 8; ++c) EXPECT_EQ(scenario::colour_at(Row, Column + c), (Colour{15, 4})) << c;
}

TEST_F(FieldEditor, FirstCellBlinksWithTheDefaultsFirstCharacter) {
    edit_until_keys_run_out({}, 8, 0, "Abc");
    EXPECT_EQ(field(8), "Abc     ");
    EXPECT_EQ(scenario::colour_at(Row, Column), (Colour{31, 4}));
    EXPECT_EQ(scenario::colour_at(Row, Column + 1), (Colour{15, 4}));
    EXPECT_EQ(scenario::colour_at(Row, Column + 7), (Colour{15, 4}));
}

TEST_F(FieldEditor, EmptyOrBlankStartedDefaultIsMarkedWithCharacter22) {
    for (std::string default_text : {"", " X"}) {
        edit_until_keys_run_out({}, 4, 0, default_text);
        EXPECT_EQ(cell_at(Row, Column).ch, 22) << '"' << default_text << '"';
        EXPECT_EQ(scenario::colour_at(Row, Column), (Colour{31, 4}));
    }
    EXPECT_EQ(field(4), "\x16X  ");
}

TEST_F(FieldEditor, TypingReplacesTheDefaultAndTheMark) {
    edit_until_keys_run_out({"x"}, 8, 0, "ABCDEF");
    EXPECT_EQ(field(8), "x       ");
    EXPECT_EQ(scenario::colour_at(Row, Column), (Colour{15, 4}));
    EXPECT_EQ(EditBuffer, "x");
}

TEST_F(FieldEditor, DelRestartsTypingWithoutRepainting) {
    edit_until_keys_run_out(scenario::script({scenario::typed("xy"), {scenario::Del}}), 8, 0, "ABC");
    EXPECT_EQ(EditBuffer, "");
    EXPECT_EQ(field(3), "xy ");

    EXPECT_EQ(edit(scenario::script({scenario::typed("xy"), {scenario::Del, scenario::Enter}}), 8, 0, "ABC"), "ABC");
    EXPECT_EQ(field(3), "ABC");
    EXPECT_EQ(edit(scenario::script({scenario::typed("xy"), {scenario::Del}, scenario::typed("q"), {scenario::Enter}}),
                   8, 0, "ABC"),
              "q");
}

TEST_F(FieldEditor, Backspace) {
    // On an empty entry it does nothing, not even a repaint: the mark stays.
    edit_until_keys_run_out({scenario::Backspace}, 4, 0, "ABC");
    EXPECT_EQ(scenario::colour_at(Row, Column), (Colour{31, 4}));
    EXPECT_EQ(edit({scenario::Backspace, scenario::Enter}, 4, 0, "ABC"), "ABC");

    EXPECT_EQ(edit(scenario::script({scenario::typed("abc"), {scenario::Backspace, scenario::Backspace},
                                     scenario::typed("x"), {scenario::Enter}}),
                   8, 0, "DEF"),
              "ax");
    EXPECT_EQ(field(4), "ax  ");
    // Removing the only character typed gives an empty entry, which Enter turns into the default.
    EXPECT_EQ(edit({"z", scenario::Backspace, scenario::Enter}, 8, 0, "DEF"), "DEF");
}

TEST_F(FieldEditor, LowerCaseIsKeptAsTyped) {
    EXPECT_EQ(edit(scenario::script({scenario::typed("abc"), {scenario::Enter}}), 8, 0), "abc");
    EXPECT_EQ(field(8), "abc     ");
}

// Each script has no Enter: a field that did not end by itself would run out of keys.
TEST_F(FieldEditor, TextFieldEndsByItselfAtItsWidth) {
    EXPECT_EQ(edit({"y"}, 1, 0, "N"), "y");
    EXPECT_EQ(edit(scenario::typed("8 CHARS."), 8, 0), "8 CHARS.0");  // a last "." gets its 0
    const std::string thirty_two = "ACME PULP AND PAPER COMPANY LTD2";
    EXPECT_EQ(edit(scenario::typed(thirty_two), 32, 0), thirty_two);
    EXPECT_EQ(edit(scenario::typed("1.25"), 4, 0), "1.25");  // four characters, though only two after the "."
    // One short of the width waits for more.
    edit_until_keys_run_out(scenario::typed("1234567"), 8, 0);
}

TEST_F(FieldEditor, BlankTypedFirstIntoAOneCellFieldDoesNotEndIt) {
    edit_until_keys_run_out({" "}, 1, 0);
    EXPECT_EQ(EditBuffer, " ");
    EXPECT_EQ(edit({" ", "n"}, 1, 0), " n");
    EXPECT_EQ(field(2), " n");  // an entry past the width is painted whole
}

TEST_F(FieldEditor, KeysThatAreNotCharactersDoNothing) {
    // F2 switches the sound but is no answer; an arrow key and Tab neither.
    EXPECT_EQ(edit({scenario::F2, extended_key(72), "\t", "y"}, 1, 0), "y");
    EXPECT_FALSE(SoundOn);
}

TEST_F(FieldEditor, TrailingPointGetsAZeroUnlessTheFieldHoldsFreeText) {
    EXPECT_EQ(edit(scenario::script({scenario::typed("150."), {scenario::Enter}}), 8, 0), "150.0");
    EXPECT_EQ(field(8), "150.0   ");
    headless_start(scenario::script({scenario::typed("Acme Co."), {scenario::Enter}}));
    text.clear();
    EXPECT_EQ(edit_field(15, 4, Row, Column, 32, text, 0, FieldContent::Text), "Acme Co.");
    EXPECT_EQ(field(9), "Acme Co. ");
}

// Width 6, point 3: the decimal point on the third cell, three cells of decimals.
struct NumberCase {
    std::vector<std::string> keys;
    std::string accepted;
    std::string painted;  // the six cells of the field
};

TEST_F(FieldEditor, NumberFieldAlignsOnTheDecimalPoint) {
    const std::vector<NumberCase> cases = {
        {scenario::typed("2.469"), " 2.469", " 2.469"},  // ends by itself after the 9
        {scenario::typed(".622"), "  .622", "  .622"},   // ends by itself too
        {scenario::script({scenario::typed("12"), {scenario::Enter}}), "12.0", "12.0  "},
        {scenario::script({scenario::typed("123"), {scenario::Enter}}), "23.0", "23.0  "},
        {scenario::script({scenario::typed("1234"), {scenario::Enter}}), "23.0", "23.0  "},
        {scenario::script({scenario::typed("0"), {scenario::Enter}}), "0.0", "0.0   "},
        {scenario::script({scenario::typed("-1"), {scenario::Enter}}), "-1.0", "-1.0  "},
        {scenario::script({scenario::typed("12."), {scenario::Enter}}), "12.0", "12.0  "},
        {scenario::script({scenario::typed("2.5"), {scenario::Enter}}), " 2.5", " 2.5  "},
    };
    for (const auto& c : cases) {
        std::string keys;
        for (const auto& k : c.keys) keys += k == scenario::Enter ? "<Enter>" : k;
        EXPECT_EQ(edit(c.keys, 6, 3), c.accepted) << keys;
        EXPECT_EQ(EditBuffer, c.accepted) << keys;
        EXPECT_EQ(field(6), c.painted) << keys;
    }
}

TEST_F(FieldEditor, NumberFieldDropsAFourthIntegerDigitWhileTyping) {
    edit_until_keys_run_out(scenario::typed("1234"), 6, 3);
    EXPECT_EQ(EditBuffer, "   123");
    EXPECT_EQ(field(6), "   123");
}

TEST_F(FieldEditor, NumberFieldDefaultIsAlignedInPlace) {
    edit_until_keys_run_out({}, 6, 3, "2.5");
    EXPECT_EQ(text, " 2.5");
    EXPECT_EQ(field(6), "\x16" "2.5  ");  // the aligned default starts with a blank
    EXPECT_EQ(edit({scenario::Enter}, 6, 3, "1.61"), " 1.61");
    EXPECT_EQ(text, " 1.61");
}

TEST_F(FieldEditor, ShowFieldPaintsAndAlignsNumberText) {
    struct Case {
        std::string text, aligned;
    };
    const std::vector<Case> cases = {
        {"12", "   12"},       {"2.469", " 2.469"}, {" 12.5 ", "12.5"}, {"123.45", "23.45"},
        {"1.23456", " 1.234"}, {".5", "  .5"},      {"-3", "-3"},       {"  0 ", "0"},
        {"abc", "abc"},        {"", ""},            {"-12345678", "-12345678"},
    };
    for (const auto& c : cases) {
        headless_start();
        std::string text = c.text;
        show_field(11, 1, Row, Column, 6, text, 3);
        EXPECT_EQ(text, c.aligned) << '"' << c.text << '"';
        std::string painted = c.aligned.size() < 6 ? c.aligned + std::string(6 - c.aligned.size(), ' ') : c.aligned;
        EXPECT_EQ(field(static_cast<int>(painted.size()) + 1), painted + " ") << '"' << c.text << '"';
        EXPECT_EQ(scenario::colour_at(Row, Column), (Colour{11, 1}));
    }
}

TEST_F(FieldEditor, ShowFieldPaintsTextFieldsUnchanged) {
    headless_start();
    std::string text = " abc";
    show_field(0, 7, Row, Column, 6, text, 0);
    EXPECT_EQ(text, " abc");
    EXPECT_EQ(field(7), " abc   ");
    EXPECT_EQ(scenario::colour_at(Row, Column + 5), (Colour{0, 7}));
    EXPECT_EQ(scenario::colour_at(Row, Column + 6), (Colour{7, 0}));

    text = "longer than six";
    show_field(0, 7, Row, Column, 6, text, 0);
    EXPECT_EQ(field(15), "longer than six");
}

TEST_F(FieldEditor, EntryToneOnlyWhileSoundIsOn) {
    edit({scenario::Enter}, 4, 0);
    const auto tone = parse_tones("T255o5a64e32");
    ASSERT_EQ(Headless.tones.size(), tone.size());
    for (std::size_t i = 0; i < tone.size(); ++i) {
        EXPECT_DOUBLE_EQ(Headless.tones[i].frequency, tone[i].frequency);
        EXPECT_DOUBLE_EQ(Headless.tones[i].seconds, tone[i].seconds);
    }

    headless_start({scenario::Enter});
    SoundOn = false;
    std::string empty;
    edit_field(15, 4, Row, Column, 4, empty, 0);
    EXPECT_TRUE(Headless.tones.empty());
}

TEST_F(FieldEditor, F1InsideAFieldReturnsToTheMenu) {
    headless_start(scenario::script({scenario::typed("ab"), {scenario::F1}}));
    F1Enabled = true;
    std::string default_text = "X";
    EXPECT_THROW(edit_field(15, 4, Row, Column, 8, default_text, 0), ReturnToMenu);
    EXPECT_EQ(default_text, "X");
}

TEST_F(FieldEditor, F1NotYetEnabledIsAnOrdinaryKey) {
    EXPECT_EQ(edit({scenario::F1, "y"}, 1, 0), "y");
}

TEST_F(FieldEditor, EscInsideAFieldEndsTheRunAfterTheClosingScreen) {
    EXPECT_THROW(edit(scenario::script({scenario::typed("ab"), {scenario::Esc}}), 8, 0), EndOfRun);
    EXPECT_EQ(field(8), "        ");  // the closing screen replaced the field
    EXPECT_EQ(scenario::colour_at(Row, Column), (Colour{7, 0}));
    EXPECT_GE(Headless.clock_seconds, 1.0);
}
