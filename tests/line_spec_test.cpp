// The inside-diameter options and the line specification screen, cell by cell: layout and
// colours, the Y/N answers, changed values kept as the next defaults, the liquid form, and
// the shell's trap taking their errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/screen.h"
#include "data_fixture.h"
#include "engineering/pipe_tables.h"
#include "kit/error_box.h"
#include "kit/error_trap.h"
#include "kit/line_spec.h"
#include "kit/messages.h"
#include "kit/program.h"
#include "kit/run.h"
#include "scenario.h"
#include "tests/support/headless.h"
#include "tests/support/suite_fixture.h"

using namespace tavlor;
using namespace scenario;

namespace {

// Enter on every one of the 21 diameter fields.
const std::vector<std::string> KeepDiameters(21, Enter);

// The label and diameter field of each size as the screen first shows them.
struct SizeCells {
    // Rows and columns count from 1. A label is as long as its text, while a field has six cells
    // with the decimal point on the third, so .622 is drawn with two blanks before it and 10.02
    // with one after.
    int row, label_column;
    std::string label;
    int field_column;
    std::string field;
};
// In the order of the pipe table: eleven sizes down the left from row 7 to 17, then ten down the
// right from row 7 to 16, which makes the 21 fields that KeepDiameters answers.
const std::vector<SizeCells> StandardSizeCells = {
    {7, 18, "1/2", 30, "  .622"},    {8, 18, "3/4", 30, "  .824"},    {9, 18, "1", 30, " 1.049"},
    {10, 18, "1 1/4", 30, " 1.38 "}, {11, 18, "1 1/2", 30, " 1.61 "}, {12, 18, "2", 30, " 2.067"},
    {13, 18, "2 1/2", 30, " 2.469"}, {14, 18, "3", 30, " 3.068"},    {15, 18, "4", 30, " 4.026"},
    {16, 18, "6", 30, " 6.065"},     {17, 18, "8", 30, " 7.981"},    {7, 44, "10", 56, "10.02 "},
    {8, 44, "12", 56, "12.0  "},     {9, 44, "14", 56, "13.25 "},    {10, 44, "16", 56, "15.25 "},
    {11, 44, "18", 56, "17.25 "},    {12, 44, "20", 56, "19.25 "},   {13, 44, "24", 56, "23.25 "},
    {14, 44, "30", 56, "29.25 "},    {15, 44, "36", 56, "35.25 "},   {16, 44, "42", 56, "41.25 "},
};

// GoogleTest builds a new fixture for each test, so every test starts with its own run record and
// an empty confirmation answer. Tests that only need the options prompt go through run_options();
// the others start the key script themselves, so that they can hang checks on single keys before
// calling the screen.
class LineSpec : public SuiteTest {
protected:
    RunRecord run;  // the record the screen changes
    void SetUp() override {
        SuiteTest::SetUp();
        run.pipe.Roughness = DefaultRoughness;
        load_standard_pipe_table(run.sizes);
        // A program's trap stands when the screen is called, not the shell's, so that
        // ErrorsGoToTheShellsTrap can see the screen change it.
        RunningTrap = &Kelviran.trap;
    }

    // The options prompt with these keys; false when the script ran out on the way.
    bool run_options(std::vector<std::string> keys) {
        headless_start(std::move(keys));
        F1Enabled = true;
        load_message_list(true);
        try {
            ask_inside_diameter_options(run);
        } catch (const ScriptExhausted&) {
            // Not a failure in itself: with too few keys the prompt is left as it was drawn when
            // it asked for the next one, which is how a test looks at a waiting screen.
            return false;
        }
        return true;
    }
};

TEST_F(LineSpec, OptionsScreenAsDrawn) {
    // No keys at all, so the screen is caught at its first wait, before any answer is given.
    EXPECT_FALSE(run_options({}));
    // The corners prove the size: 77 cells from column 2 end at column 78 (2 + 77 - 1), where the
    // lower right corner is looked for.
    EXPECT_EQ(cell_at(5, 2).ch, 0xC9) << "a box of width 77 from column 2";
    EXPECT_EQ(cell_at(22, 78).ch, 0xBC);
    EXPECT_EQ(colour_at(4, 40), (Colour{7, 4}));
    EXPECT_EQ(text_at(6, 17, 46), "I N S I D E   D I A M E T E R   O P T I O N S ");
    EXPECT_EQ(colour_at(6, 17), (Colour{14, 0}));
    // The question with its closing blank is 46 cells long from column 17, so the answer field
    // falls on column 63 (17 + 46).
    EXPECT_EQ(text_at(21, 17, 46), "Do you wish to change INSIDE DIAMETERS (Y/N)? ");
    EXPECT_EQ(colour_at(21, 17), (Colour{14, 0}));
    const struct {
        int row, column;
        std::string text;
    } lines[] = {
        {10, 5, "The data sets have inside diameters of Schedule 40 pipe from 1/2 inch "},
        {11, 5, "nominal diameter through 10 inch nominal diameter. The nominal 12 inch "},
        {12, 5, "diameter through nominal 42 inch diameter have inside diameters which "},
        {13, 6, "are consistent with Standard Weight or 3/8 inch wall thickness pipe. "},
        {15, 8, "THE CHANGES THAT YOU MAKE HERE WILL BE VALID FOR THIS RUN ONLY. "},
        {16, 3, " AFTER YOU FINISH THIS RUN, THEY WILL DEFAULT TO ORIGINAL DATA SET VALUES. "},
        {18, 8, "F1 - Return to Main Menu                      Esc - Exit Program "},
    };
    for (const auto& line : lines) {
        EXPECT_EQ(text_at(line.row, line.column, static_cast<int>(line.text.size())), line.text) << line.row;
        EXPECT_EQ(colour_at(line.row, line.column + 1), (Colour{11, 1})) << line.row;
    }
    // The answer field, empty and marked, right after the question.
    EXPECT_EQ(cell_at(21, 63).ch, 22);
    // A foreground of 16 or more is the same colour blinking: 30 is 14 + 16, and once the answer
    // is typed the cell is plain 14.
    EXPECT_EQ(colour_at(21, 63), (Colour{30, 0}));
}

TEST_F(LineSpec, OptionsAskAgainUntilYOrNWithoutEnter) {
    // Four keys that are no answer, then n. No Enter follows it, so a prompt that waited for one
    // would run out of keys and return false.
    EXPECT_TRUE(run_options({"x", Enter, F2, "7", "n"}));
    EXPECT_EQ(Headless.keys_read, 5u);
    EXPECT_EQ(text_at(21, 63, 1), "N") << "the answer is shown in capitals";
    EXPECT_EQ(colour_at(21, 63), (Colour{14, 0}));
    EXPECT_EQ(Headless.clock_seconds, 1.0) << "a second's pause before going on";
    EXPECT_EQ(text_at(6, 17, 11), "I N S I D E") << "N: no line specification screen";
    // The default name is filled in by the line specification screen, so answering N leaves the
    // name empty.
    EXPECT_EQ(run.pipe.spec_name, "");
}

// Y, Enter on every field and Y: the screen as each field is reached.
TEST_F(LineSpec, ScreenAsEachFieldIsReached) {
    // Keys are numbered from 0: Y to the options is key 0, the name 1, the roughness 2, the 21
    // diameters 3 to 23 and the confirmation 24. A before_key check runs when the screen is drawn
    // and waiting for that key, so it sees the field about to be answered.
    std::vector<std::string> keys = script({{"Y", Enter, Enter}, KeepDiameters, {"Y"}});
    headless_start(keys);
    Headless.before_key[1] = [] {
        EXPECT_EQ(text_at(1, 23, 35), "L I N E   S P E C I F I C A T I O N") << "the picture";
        for (int row : {24, 25}) {
            EXPECT_EQ(screen_text(row), std::string(80, ' '));
            EXPECT_EQ(colour_at(row, 1), (Colour{7, 4}));
            EXPECT_EQ(colour_at(row, 80), (Colour{7, 4}));
        }
        EXPECT_EQ(text_at(2, 16, 12), "Spec Name : ");
        EXPECT_EQ(colour_at(2, 16), (Colour{14, 0}));
        EXPECT_EQ(text_at(2, 28, 19), "CS - STD WT        ");
        EXPECT_EQ(colour_at(2, 28), (Colour{16, 7})) << "first cell blinking";
        EXPECT_EQ(colour_at(2, 29), (Colour{0, 7}));
        // The last of the name field's 19 cells: 28 + 19 - 1 = 46.
        EXPECT_EQ(colour_at(2, 46), (Colour{0, 7}));
    };
    Headless.before_key[2] = [] {
        // The prompt's 29 characters put the roughness field at column 45. It is seven cells wide,
        // so 51 is its last cell and 52 is back in the prompt's colour.
        EXPECT_EQ(text_at(2, 16, 48), "Enter the ROUGHNESS FACTOR : .00015 " + std::string(12, ' '));
        EXPECT_EQ(colour_at(2, 16), (Colour{14, 0}));
        EXPECT_EQ(colour_at(2, 45), (Colour{16, 7}));
        EXPECT_EQ(colour_at(2, 51), (Colour{0, 7}));
        EXPECT_EQ(colour_at(2, 52), (Colour{14, 0}));
    };
    Headless.before_key[3] = [] {
        EXPECT_EQ(text_at(2, 16, 49), " SPEC = CS - STD WT            Roughness :.00015 ");
        EXPECT_EQ(colour_at(2, 17), (Colour{14, 0}));
        EXPECT_EQ(text_at(22, 22, 36), "Type in the new ID or Press <ENTER> ");
        EXPECT_EQ(colour_at(22, 22), (Colour{14, 0}));
        for (const SizeCells& size : StandardSizeCells) {
            SCOPED_TRACE(size.label);
            EXPECT_EQ(text_at(size.row, size.label_column, static_cast<int>(size.label.size())), size.label);
            EXPECT_EQ(colour_at(size.row, size.label_column), (Colour{11, 1}));
            // The first diameter is waiting for its key, so it has the edit colours and a mark
            // over its first cell; it is checked by itself after the loop.
            if (size.row == 7 && size.field_column == 30) continue;  // being edited
            EXPECT_EQ(text_at(size.row, size.field_column, 6), size.field);
            EXPECT_EQ(colour_at(size.row, size.field_column + 5), (Colour{11, 1}));
        }
        // Hex 16 is 22, the same mark as in the Y/N answer fields. It covers the field's first
        // cell, which is why only one blank is left before .622.
        EXPECT_EQ(text_at(7, 30, 6), "\x16 .622");
        EXPECT_EQ(colour_at(7, 30), (Colour{31, 4}));
        EXPECT_EQ(colour_at(7, 35), (Colour{15, 4}));
        // Row 17 is where a size after 42 would come on the right. The 18 cells from column 44 to
        // 61 take in both its label and its field.
        EXPECT_EQ(text_at(17, 44, 18), std::string(18, ' ')) << "no 22nd size";
    };
    Headless.before_key[4] = [] {
        EXPECT_EQ(text_at(7, 30, 6), "  .622") << "accepted and shown again";
        EXPECT_EQ(colour_at(7, 30), (Colour{11, 1}));
    };
    // Key 24 comes after all 21 diameters (3 + 21). The ten blanks before the question clear
    // columns 16 to 25, where the start of the longer ENTER prompt stood from column 22.
    Headless.before_key[24] = [] {
        EXPECT_EQ(text_at(22, 16, 38), std::string(10, ' ') + "Is the above correct (Y/N)? ");
        EXPECT_EQ(colour_at(22, 26), (Colour{14, 0}));
        EXPECT_EQ(cell_at(22, 54).ch, 22);
        EXPECT_EQ(colour_at(22, 54), (Colour{30, 0}));
        EXPECT_EQ(text_at(16, 56, 6), "41.25 ");
    };
    ask_inside_diameter_options(run);
    EXPECT_EQ(Headless.keys_read, keys.size());
    // Unchanged, except that the pipe spec name now ends with blanks up to 19 characters.
    EXPECT_EQ(run.pipe.spec_name, "CS - STD WT        ");
    EXPECT_EQ(run.pipe.roughness_text, ".00015");
    // The run's sizes count from 1 and the standard table from 0, hence k - 1.
    for (int k = 1; k <= 21; ++k)
        EXPECT_EQ(run.sizes[k].inside_diameter, StandardPipeTable[k - 1].inside_diameter) << k;
    EXPECT_EQ(run.line_spec_answer, "Y");
}

// Appends a part to a key script and gives the index of its first key, for before_key.
std::size_t add(std::vector<std::string>& keys, const std::vector<std::string>& part) {
    keys.insert(keys.end(), part.begin(), part.end());
    // Taken after the insertion: the new length less the part's own length is the old length,
    // which is the index of the first key added.
    return keys.size() - part.size();
}

// The answer to the confirmation lives for the whole run: empty the very first time, so that
// Enter alone shows the screen again; "n" asks every field again with the values just typed.
TEST_F(LineSpec, UnconfirmedPassesAskEveryFieldAgainFromTheNewValues) {
    std::vector<std::string> keys;
    add(keys, script({{"Y"}, typed("MILL SPEC"), {Enter}, typed(".0002"), {Enter}}));
    // Ten Enters pass the sizes up to 6 inch, 8.329 goes to the eleventh, 8 inch, and ten more
    // pass the rest. 8.329 has no Enter of its own, because its third decimal fills the field and
    // ends it; one more Enter here would shift every later key.
    add(keys, script({std::vector<std::string>(10, Enter), typed("8.329"), std::vector<std::string>(10, Enter)}));
    add(keys, {Enter});  // the first confirmation: an empty answer
    const std::size_t pass_two = add(keys, {Enter, Enter});
    add(keys, KeepDiameters);
    add(keys, {"n"});
    const std::size_t pass_three = add(keys, script({{Enter, Enter}, KeepDiameters}));
    const std::size_t last_answer = add(keys, {"y"});

    headless_start(keys);
    Headless.before_key[pass_two] = [] {
        EXPECT_EQ(text_at(2, 28, 19), "MILL SPEC          ") << "the new name, padded to 19";
    };
    Headless.before_key[pass_two + 1] = [] { EXPECT_EQ(text_at(2, 45, 7), ".0002  "); };
    Headless.before_key[pass_two + 2] = [] {
        EXPECT_EQ(text_at(17, 30, 6), " 8.329") << "the point on the field's third cell";
        EXPECT_EQ(text_at(16, 30, 6), " 6.065");
    };
    Headless.before_key[pass_three] = [] {
        EXPECT_EQ(text_at(1, 23, 35), "L I N E   S P E C I F I C A T I O N") << "picture loaded again";
        EXPECT_EQ(text_at(2, 28, 19), "MILL SPEC          ");
    };
    // The answer is offered as it was typed, in small letters, and not as a capital.
    Headless.before_key[last_answer] = [] { EXPECT_EQ(text_at(22, 54, 1), "n") << "the last answer offered"; };
    ask_inside_diameter_options(run);
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(run.pipe.spec_name, "MILL SPEC          ");
    EXPECT_EQ(run.pipe.roughness_text, ".0002");
    EXPECT_EQ(run.sizes[11].inside_diameter, 8.329f);
    EXPECT_EQ(run.sizes[10].inside_diameter, 6.065f);
    EXPECT_EQ(run.line_spec_answer, "y");

    // Once Y has been given, Enter alone confirms.
    keys = script({{"Y", Enter, Enter}, KeepDiameters, {Enter}});
    headless_start(keys);
    // Set by hand, because the passes above left y in small letters. The last Enter then accepts
    // the offered Y, and all 25 keys are used without another pass.
    run.line_spec_answer = "Y";
    ask_inside_diameter_options(run);
    EXPECT_EQ(Headless.keys_read, keys.size());
}

TEST_F(LineSpec, RoughnessOfZeroKeepsTheRunsAndADiameterOfZeroIsStored) {
    run.pipe.Roughness = 0.0005f;
    // Three ways to type a roughness that comes to zero: a plain zero, letters with no number in
    // them, and a signed fraction.
    for (const std::string& roughness : {std::string("0"), std::string("abc"), std::string("-.0")}) {
        SCOPED_TRACE(roughness);
        // A text that differs from the run's number. The .0005 expected below can then only come
        // from Roughness itself, not from the text that stood in the field.
        run.pipe.roughness_text = ".0003";
        // The round before stored zero as the first diameter, so the table is loaded afresh.
        load_standard_pipe_table(run.sizes);
        std::vector<std::string> keys;
        add(keys, script({{"Y", Enter}, typed(roughness), {Enter}, typed("0"), {Enter}}));
        // Enter for sizes 2 to 21. At the first of them the 1/2 inch field has just been shown
        // again with its new value.
        const std::size_t second_size = add(keys, std::vector<std::string>(20, Enter));
        add(keys, {"Y"});
        headless_start(keys);
        Headless.before_key[second_size] = [] {
            EXPECT_EQ(text_at(7, 30, 6), "0.0   ") << "zero is shown from the first cell";
            EXPECT_EQ(text_at(2, 17, 47), "SPEC = CS - STD WT            Roughness :.0005 ");
        };
        ask_inside_diameter_options(run);
        EXPECT_EQ(run.pipe.roughness_text, ".0005");
        EXPECT_EQ(run.sizes[1].inside_diameter, 0.0f);
        EXPECT_EQ(run.sizes[2].inside_diameter, 0.824f);
    }
}

// A spec name or roughness carried past its field by blanks typed after a point is kept whole,
// and the summary line shows it in full.
TEST_F(LineSpec, NameAndRoughnessPastTheirWidthsAreKeptWhole) {
    // A field with a point ends when the cells after the point are typed, blanks included.
    const std::string name = "A.BCDEFGHIJKLMNOPQ XY", roughness = "1." + std::string(7, ' ');
    // There is no Enter after the name or the roughness: 19 characters after the point end the
    // first field and 7 end the second. The stored texts are therefore 21 and 9 characters, two
    // more than their fields are wide.
    const auto keys = script({{"Y"}, typed(name), typed(roughness), KeepDiameters, {"Y"}});
    headless_start(keys);
    ask_inside_diameter_options(run);
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(run.pipe.spec_name, name);
    EXPECT_EQ(run.pipe.roughness_text, roughness);
    const std::string summary = "SPEC = " + name + "    Roughness :" + roughness;
    // The summary is 7 + 21 + 15 + 9 = 52 characters long, so it is centred from column (81 - 52 -
    // 1) / 2 = 14.
    EXPECT_EQ(text_at(2, (81 - static_cast<int>(summary.size()) - 1) / 2, static_cast<int>(summary.size())), summary);
}

TEST_F(LineSpec, LiquidFormShowsOnlyTheSummaryLine) {
    run.pipe.FluidKind = Fluid::Liquid;
    run.pipe.spec_name = "Brass-Plastic-Lea";
    run.pipe.Roughness = 0.000005f;
    // Two keys fewer than the other form, as neither name nor roughness is asked: key 1 already
    // belongs to the first diameter.
    const auto keys = script({{"Y"}, KeepDiameters, {"Y"}});
    headless_start(keys);
    Headless.before_key[1] = [] {
        EXPECT_EQ(text_at(2, 15, 50), " SPEC = Brass-Plastic-Lea      Roughness :.000005 ");
        EXPECT_EQ(colour_at(2, 28), (Colour{14, 0})) << "no spec name field";
        EXPECT_EQ(colour_at(7, 30), (Colour{31, 4})) << "the first key goes to the 1/2 inch diameter";
    };
    ask_inside_diameter_options(run);
    EXPECT_EQ(Headless.keys_read, keys.size());
    // The 17 characters are padded to 19 here too, although the name was never edited.
    EXPECT_EQ(run.pipe.spec_name, "Brass-Plastic-Lea  ");
    EXPECT_EQ(run.pipe.roughness_text, ".000005");
    EXPECT_EQ(run.pipe.Roughness, 0.000005f);
}

TEST_F(LineSpec, F1AbandonsTheScreenKeepingTheDiametersTyped) {
    headless_start(script({{"Y", Enter, Enter}, typed(".5"), {Enter, F1}}));
    F1Enabled = true;
    EXPECT_THROW(ask_inside_diameter_options(run), ReturnToMenu);
    // Each diameter is stored as its field is accepted, so the .5 was in the run before F1 was
    // pressed at the next field.
    EXPECT_EQ(run.sizes[1].inside_diameter, 0.5f);
}

// Shell screens: their errors go to the shell's trap even when a program called them. A
// missing picture is asked for again; a value error restarts the whole system.
TEST_F(LineSpec, ErrorsGoToTheShellsTrap) {
    {
        DataFolder data;
        headless_start({"Y", "k"});
        // The error box is up and waiting for k. The picture is put in place before that key is
        // taken, so the retry finds it and goes on to the name field, where the script runs out.
        Headless.before_key[1] = [&data] {
            EXPECT_EQ(text_at(11, 32, 15), "PATH/FILE ERROR");
            std::filesystem::copy_file(std::filesystem::path(TAVLOR_DATA_DIR) / "SPECSCRN.BSV",
                                       std::filesystem::path(DataFolders.front()) / "SPECSCRN.BSV");
        };
        EXPECT_THROW(ask_inside_diameter_options(run), ScriptExhausted);
        EXPECT_EQ(text_at(2, 16, 12), "Spec Name : ");
        EXPECT_EQ(RunningTrap, &Tavlor.trap);
    }
    // The first half left the shell's trap running; the second error must start from a program's
    // trap as well.
    RunningTrap = &Kelviran.trap;
    // 1E39 is beyond the largest float, about 3.4E38, so reading the roughness overflows. The k
    // answers the error box, and the restart follows.
    headless_start(script({{"Y", Enter}, typed("1E39"), {Enter, "k"}}));
    EXPECT_THROW(ask_inside_diameter_options(run), RestartShell);
    EXPECT_EQ(ErrorNumber, Overflow);
    EXPECT_EQ(text_at(11, 22, 35), "You have entered a value which this");
}

}  // namespace
