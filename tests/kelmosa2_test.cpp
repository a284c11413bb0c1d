// KELMOSA2 as the menu runs it, on the headless back end: the stock and material selections,
// the technical data and the confirmation that goes back to the job header, the result screen
// and the report against the worked examples, a printer off line, a value error, and the chart
// page its PDF ends with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/memory_printer.h"
#include "console/printer.h"
#include "console/repeat.h"
#include "data_fixture.h"
#include "kit/error_box.h"
#include "kit/job_header.h"
#include "kit/report.h"
#include "kit/report_chart.h"
#include "printed_report.h"
#include "programs/kelmosa2_quantities.h"
#include "programs/kelmosa2_run.h"
#include "rules/format.h"
#include "scenario.h"
#include "shell/startup.h"
#include "stock_scenario.h"
#include "tests/chart_pdf.h"
#include "tests/support/headless.h"

using namespace tavlor;
using namespace scenario;

namespace {

// Every value is text because the tests type it key by key. The member order is the order of
// entry: the two menu numbers first, then the five technical values, so the brace lists below read
// as a session does.
struct Input {
    std::string stock, material, T, Q, D, C, L;
};

// The worked examples' stock 2 in stainless steel at 175 degrees F in a 10.42-inch pipe.
const Input Flat{"2", "1", "175", "3485", "10.42", "5", "542"};
const Input LowFlow{"2", "1", "175", "500", "10.42", "5", "542"};
// At 2 per cent consistency V WATER drops to 10.6 FPS, so the 12.0 FPS that 3200 GPM gives lies
// beyond it and the loss comes from the water line.
const Input WaterRegion{"2", "1", "175", "3200", "10.42", "2", "1000"};

// Types the five technical values in the order in which the screen asks for them, each closed by
// its own Enter. Swapping two of them would put a value in the wrong field without any error from
// the script itself.
std::vector<std::string> data_keys(const Input& in) {
    return script({typed(in.T), {Enter}, typed(in.Q), {Enter}, typed(in.D), {Enter}, typed(in.C), {Enter},
                   typed(in.L), {Enter}});
}

// From the job header to the confirmation, the confirmation answered Y.
std::vector<std::string> confirmed_input(const Input& in) {
    // The result ends just after the Enter that confirms, so its size is the index of the first
    // key read on the next screen. Tests use that size to hook the result screen, or the value box
    // when the calculation fails.
    return script({job_header_keys(), typed(in.stock), {Enter}, typed(in.material), {Enter}, data_keys(in), {"Y", Enter}});
}

// The answer goes in as one script entry, so it stands for a single key. The default prints the
// report; "N" leaves the printer alone.
std::vector<std::string> with_hard_copy(const Input& in, const std::string& answer = "Y") {
    return script({confirmed_input(in), {answer, Enter}});
}

// The flat-region example's report, from its first line (which follows byte 18) to the
// F-factor line.
std::vector<std::string> flat_report() {
    // Other tests pick report lines by their position in this list, counted from 0: 17 is the
    // piping material, 33 the friction loss, 39 the actual velocity, 49 the coefficients and 55
    // the F factors. The list has 56 lines, so a line added or removed here shifts those indices
    // as well. The figures are the calculation's rounded to one decimal: a total head of
    // 72.0458755 prints as 72.0.
    return {
        printed_line({{7, "THE SOFTWARE USED WAS <KELMOSA2> - VERSION 3.00 FROM THE TAVLOR SUITE"}}),
        printed_line({{6, std::string(ReportCreditText)}}),
        printed_line({{5, std::string(73, '+')}}),
        printed_line({{33, date_text()}}),
        "",
        printed_line({{5, "CLIENT  :  Acme Pulp"}}),
        printed_line({{5, "CONTRACT:  88-1042"}}),
        "",
        printed_line({{5, "PROBLEM DESCRIPTION:  STOCK LINE 4"}}),
        printed_line({{5, std::string(72, '+')}}),
        "",
        "",
        printed_line({{31, "C R I T E R I A"}}),
        printed_line({{31, "+++++++++++++++"}}),
        "",
        printed_line({{12, "Long fibered kraft, never dried - freeness = 725"}}),
        "",
        printed_line({{12, "PIPING MATERIAL USED WAS Stainless Steel"}}),
        "",
        printed_line({{12, "CONSISTENCY                        =   5 %"}}),
        "",
        printed_line({{12, "TEMPERATURE                        =   175  DEGREES F"}}),
        "",
        printed_line({{12, "FLOW RATE                          =   3485  GPM"}}),
        "",
        printed_line({{12, "INSIDE DIAMETER OF PIPE            =  10.420 INCHES"}}),
        "",
        printed_line({{12, "NUMBER OF EQUIVALENT FEET          =   542  FEET"}}),
        "",
        "",
        printed_line({{32, "R E S U L T S"}}),
        printed_line({{32, "+++++++++++++"}}),
        "",
        printed_line({{12, "FRICTION HEAD LOSS PER 100 FEET    =   13.3 FEET"}}),
        "",
        printed_line({{12, "TOTAL FRICTION HEAD THIS SEGMENT   =   72.0 FEET"}}),
        "",
        printed_line({{12, "V MAX                              =   10.0 FPS"}}),
        "",
        printed_line({{12, "ACTUAL VELOCITY                    =   13.1 FPS"}}),
        "",
        printed_line({{12, "V WATER                            =   38.1 FPS"}}),
        "",
        printed_line({{12, "VELOCITY HEAD                      =    2.7 FEET"}}),
        "",
        printed_line({{5, std::string(74, '+')}}),
        printed_line({{5, "THE FOLLOWING COEFFICIENTS WERE RETRIEVED FROM <KELMOSA>'S DATA SETS AFTER"}}),
        printed_line({{5, "RECOGNITION OF THE TYPE OF STOCK SELECTED FROM THE MENU BY THE USER."}}),
        "",
        printed_line({{5, "K' = 0.89 DELTA = 1.50 K =11.80 ALPHA = 0.31 BETA = 1.81 GAMMA =-1.34"}}),
        "",
        printed_line({{5, "THE FOLLOWING  F  FACTORS WERE USED IN THESE CALCULATIONS.  FACTOR F1"}}),
        printed_line({{5, "WAS CALCULATED BY <KELMOSA2> AS A FUNCTION OF THE OPERATING TEMPERATURE."}}),
        printed_line({{5, "ALL OTHER F FACTORS WERE WRITTEN IN AS PART OF THE PROGRAM'S DATA SETS."}}),
        "",
        printed_line({{5, "F1 =  .555        F2 =  1.25        F3 = 1       F4 =  1       F5 =  1 "}}),
    };
}

// The program runs on a record of the test's own.
class Kelmosa2Test : public StockProgramTest {
protected:
    // GoogleTest builds a new fixture for each test, so the record starts fresh there but lasts
    // through all the runs within one test. Since fields offer what they took before, loops over
    // cases clear it so that one case's answers don't show up in the next.
    RunRecord run_record;
    // Entries are looked up by the address of the quantity, so the argument has to be the
    // program's own object, such as a member of StockFrictionQuantities, and not a copy of it.
    std::string& field(const Quantity& quantity) { return run_record.fields[&quantity]; }
    // For tests that look at the outcome rather than at the screens on the way. The record is
    // passed along, so the answers can be read back through field() afterwards.
    bool run(std::vector<std::string> keys) { return run_with_keys(run_stock_friction, std::move(keys), run_record); }
};

// The script stops after the stock number, so the run can't finish and leaves the next screen, the
// material selection, standing for the last check.
TEST_F(Kelmosa2Test, StockSelectionAsDrawn) {
    const std::size_t first = job_header_keys().size();
    headless_start(script({job_header_keys(), {"2", Enter}}));
    // A hook is filed under the number of keys that come before it, counting from 0. The job
    // header takes keys 0 to first - 1, so this one runs when key number first is about to be read
    // and the stock screen is complete.
    Headless.before_key[first] = [] {
        EXPECT_EQ(KeyHintRow, 22);
        // The two opposite corners fix the whole box: it starts in column 6 and is 68 wide, so its
        // last column is 6 + 68 - 1 = 73.
        EXPECT_EQ(cell_at(1, 6).ch, 0xC9) << "a box of width 68 from column 6";
        EXPECT_EQ(cell_at(24, 73).ch, 0xBC);
        EXPECT_TRUE(centred_on(2, "S T O C K   S E L E C T I O N"));
        EXPECT_TRUE(centred_on(23, "Type in the number to it's left and press <ENTER>"));
        EXPECT_TRUE(centred_on(5, "SELECT THE STOCK MOST CLOSELY RELATED TO YOURS"));
        // Stock n stands on row 6 + n: stock 1 on row 7, stock 7 on row 13 and stock 14 on row 20.
        // The numbers are right-aligned in two columns, hence the leading blank for those below
        // 10.
        EXPECT_EQ(text_at(7, 14, 42), " 1. Un-beaten aspen sulfite, never dried. ");
        EXPECT_EQ(text_at(13, 14, 44), " 7. Long fibered kraft, dried and re-pulped ");
        EXPECT_EQ(text_at(20, 14, 34), "14. Hardwood NSSC - freeness = 620");
        EXPECT_EQ(colour_at(20, 14), (Colour{11, 1}));
        EXPECT_EQ(cell_at(23, 66).ch, 22);
        EXPECT_EQ(colour_at(23, 66), (Colour{30, 0}));
    };
    EXPECT_FALSE(run_started(run_stock_friction, run_record));
    EXPECT_EQ(Headless.clock_seconds, 1.0) << "a second's pause after the selection";
    EXPECT_TRUE(centred_on(3, "P I P I N G   M A T E R I A L   S E L E C T I O N"));
}

// An accepted number is rounded, halves to the even neighbour, and names the stock on the
// confirmation screen; the numbers refused are in the dialogs' refusal table.
TEST_F(Kelmosa2Test, StockSelectionRounds) {
    struct Case {
        std::vector<std::string> accepted;
        const char* description;
    };
    // The entry .6 is the one that needs the rounding: it becomes 1, the first stock, where
    // cutting off the decimals would give 0, which is not on the list.
    const Case cases[] = {
        {{"2", Enter}, "Long fibered kraft, never dried - freeness = 725"},
        {typed("2."), "Long fibered kraft, never dried - freeness = 725"},
        {{".", "6", Enter}, "Un-beaten aspen sulfite, never dried."},
        {{"1", "4", Enter}, "Hardwood NSSC - freeness = 620"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // Without this the fields would offer the texts of the case before, and the typed keys
        // would no longer be the only source of the input.
        run_record.fields = {};
        const std::vector<std::string> keys = script({job_header_keys(), c.accepted, {"1", Enter}, data_keys(Flat)});
        headless_start(keys);
        EXPECT_FALSE(run_started(run_stock_friction, run_record));
        // All keys are used up when the confirmation asks its question, so that screen is still
        // displayed and can be read after the run has stopped.
        EXPECT_EQ(Headless.keys_read, keys.size());
        // The blank at the end is part of the comparison. It shows that the description stops
        // there and isn't the beginning of a longer text.
        const std::string stock = "TYPE OF STOCK   = " + std::string(c.description) + " ";
        EXPECT_EQ(text_at(10, 6, static_cast<int>(stock.size())), stock);
    }
}

TEST_F(Kelmosa2Test, MaterialSelection) {
    for (const auto& [material, name] : {std::pair{"1", "Stainless Steel"}, std::pair{"2", "PVC"}}) {
        SCOPED_TRACE(name);
        run_record.fields = {};
        std::vector<std::string> keys = script({job_header_keys(), {"2", Enter}});
        // The length is taken before the material's keys are added, which makes it the index of
        // the first key typed on the material screen. Taking it after the next statement would
        // place the hook on a later screen.
        const std::size_t screen = keys.size();
        keys = script({keys, {material, Enter}, data_keys(Flat)});
        headless_start(keys);
        Headless.before_key[screen] = [] {
            // The right edge follows from the left one: 3 + 74 - 1 = 76.
            EXPECT_EQ(cell_at(2, 3).ch, 0xC9) << "a box of width 74 from column 3";
            EXPECT_EQ(cell_at(22, 76).ch, 0xBC);
            EXPECT_TRUE(centred_on(3, "P I P I N G   M A T E R I A L   S E L E C T I O N"));
            // The prompt with its closing blank fills 23 columns from 28, that is 28 to 50, so the
            // entry field has to begin in column 51, where the cell is checked below.
            EXPECT_EQ(text_at(21, 28, 23), "Enter Your Selection : ") << "the field follows on its blank";
            EXPECT_TRUE(centred_on(7, "At the time this was written, there were no published coefficients"));
            EXPECT_TRUE(centred_on(8, "available on any type of piping material except those listed below."));
            EXPECT_TRUE(centred_on(10, "PLEASE SELECT ONE BY TYPING IN IT'S NUMBER AND PRESSING <ENTER>"));
            EXPECT_EQ(text_at(13, 28, 19), "1. Stainless steel ");
            EXPECT_EQ(text_at(15, 28, 7), "2. PVC ");
            EXPECT_TRUE(centred_on(18, "F1 - Return to Main Menu                      Esc - Exit Program"));
            EXPECT_EQ(colour_at(18, 8), (Colour{11, 1}));
            EXPECT_EQ(cell_at(21, 51).ch, 22);
            EXPECT_EQ(colour_at(21, 51), (Colour{30, 0}));
            // One second is the pause after the stock selection. The same value is expected on the
            // second pass of the loop, so the clock has to start again from zero with each
            // headless_start.
            EXPECT_EQ(Headless.clock_seconds, 1.0);
        };
        EXPECT_FALSE(run_started(run_stock_friction, run_record));
        EXPECT_EQ(Headless.keys_read, keys.size());
        // The label "PIPING MATERIAL = " is 18 characters long; the extra one is the blank that
        // follows the name and shows that nothing else trails it.
        EXPECT_EQ(text_at(11, 6, 18 + std::string(name).size() + 1), "PIPING MATERIAL = " + std::string(name) + " ");
    }
}

// The five fields under their prompts, each edited in its turn; the values refused are in the
// dialogs' refusal table.
TEST_F(Kelmosa2Test, TechnicalDataAsDrawn) {
    // The script grows in stages so that its length can be noted at each field to be inspected.
    // Each noted length is the index of the first key typed into that field, the moment when its
    // prompt is drawn and the field is still empty.
    std::vector<std::string> keys = script({job_header_keys(), {"2", Enter, "1", Enter}});
    const std::size_t temperature = keys.size();
    keys = script({keys, typed("175"), {Enter}});
    const std::size_t flow = keys.size();
    keys = script({keys, typed("3485"), {Enter}, typed("10.42"), {Enter}, typed("5"), {Enter}});
    const std::size_t length = keys.size();
    keys = script({keys, typed("542"), {Enter}});
    headless_start(keys);
    Headless.before_key[temperature] = [] {
        EXPECT_EQ(cell_at(2, 3).ch, 0xC9) << "a box of width 75 from column 3";
        EXPECT_EQ(cell_at(24, 77).ch, 0xBC);
        EXPECT_TRUE(centred_on(3, "T E C H N I C A L   D A T A   E N T R Y"));
        EXPECT_TRUE(centred_on(23, "F1 - Return to Main Menu                      Esc - Exit Program"));
        EXPECT_EQ(colour_at(23, 8), (Colour{14, 0}));
        EXPECT_EQ(text_at(6, 20, 41), "Enter OPERATING TEMPERATURE in DEGREES F ");
        EXPECT_EQ(colour_at(6, 20), (Colour{11, 1}));
        EXPECT_EQ(cell_at(7, 35).ch, 22);
        // The field covers eight columns, 35 to 42. While it is being edited its first cell has a
        // different foreground from its last one, so both ends are checked.
        EXPECT_EQ(colour_at(7, 35), (Colour{31, 4}));
        EXPECT_EQ(colour_at(7, 42), (Colour{15, 4}));
        EXPECT_EQ(text_at(9, 4, 73), std::string(73, ' ')) << "each prompt comes with its field";
    };
    Headless.before_key[flow] = [] {
        EXPECT_TRUE(centred_on(9, "Enter FLOW RATE in GPM, (Gallons Per Minute)"));
        EXPECT_EQ(colour_at(10, 35), (Colour{31, 4}));
        // Once Enter is pressed, the value stays padded with blanks to the eight columns of the
        // field and changes from the editing colours to the normal ones. The flow hook runs after
        // that change, when the next field is already open.
        EXPECT_EQ(text_at(7, 35, 8), "175     ");
        EXPECT_EQ(colour_at(7, 35), (Colour{11, 1}));
    };
    Headless.before_key[length] = [] {
        EXPECT_TRUE(centred_on(12, "Enter INSIDE DIAMETER OF PIPE in INCHES AND DECIMALS"));
        EXPECT_TRUE(centred_on(15, "Enter CONSISTENCY in PER CENT"));
        EXPECT_TRUE(centred_on(18, "Enter NUMBER OF EQUIVALENT FEET OF PIPE"));
        EXPECT_EQ(text_at(13, 35, 8), "10.42   ");
        EXPECT_EQ(text_at(16, 35, 8), "5       ");
        EXPECT_EQ(colour_at(19, 35), (Colour{31, 4}));
        // Two pauses have passed by now, one for each of the two selections. The fields in between
        // add none; the third second comes after the last value only, as the check after the run
        // shows.
        EXPECT_EQ(Headless.clock_seconds, 2.0);
    };
    EXPECT_FALSE(run_started(run_stock_friction, run_record));
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(Headless.clock_seconds, 3.0) << "a second's pause after the last value";
}

// The confirmation shows the input; any answer but Y shows the job header again with its
// answers, and every field offers what it took before, so Enter alone confirms the same input.
TEST_F(Kelmosa2Test, ConfirmationAsDrawnAndAnsweredNo) {
    std::vector<std::string> keys = script({job_header_keys(), {"2", Enter, "1", Enter}, data_keys(Flat)});
    const std::size_t confirmation = keys.size();
    // An x is neither Y nor N, and it still leads back to the job header: this question isn't
    // asked again for a wrong key, unlike the hard-copy question on the result screen.
    keys = script({keys, {"x", Enter}});
    const std::size_t header_again = keys.size();
    // Ten fields are passed with Enter alone: three of the job header, the stock, the material and
    // the five technical values. The y that follows is typed, because the field would offer the x
    // of the first round.
    keys = script({keys, std::vector<std::string>(10, Enter), {"y", Enter}});
    const std::size_t results = keys.size();
    headless_start(script({keys, {"N", Enter}}));
    Headless.before_key[confirmation] = [] {
        EXPECT_EQ(cell_at(2, 3).ch, 0xC9) << "a box of width 75 from column 3";
        EXPECT_EQ(cell_at(23, 77).ch, 0xBC);
        EXPECT_TRUE(centred_on(3, "I N P U T   C O N F I R M A T I O N"));
        EXPECT_TRUE(centred_on(22, "Is the above correct (Y/N)?"));
        EXPECT_TRUE(centred_on(19, "F1 - Return to Main Menu                      Esc - Exit Program"));
        EXPECT_EQ(colour_at(19, 8), (Colour{11, 1}));
        EXPECT_EQ(text_at(6, 6, 26), "CLIENT IS     : Acme Pulp ");
        EXPECT_EQ(text_at(7, 6, 24), "CONTRACT NO.  : 88-1042 ");
        EXPECT_EQ(text_at(8, 6, 29), "LINE          : STOCK LINE 4 ");
        EXPECT_EQ(text_at(10, 6, 67), "TYPE OF STOCK   = Long fibered kraft, never dried - freeness = 725 ");
        EXPECT_EQ(text_at(11, 6, 34), "PIPING MATERIAL = Stainless Steel ");
        // The blank after \xF8 also ends the escape. A hexadecimal escape takes in every hex digit
        // that follows, so an F directly behind it would be read as part of the number.
        EXPECT_EQ(text_at(13, 13, 47), "OPERATING TEMPERATURE ---------     175   \xF8 F  ");
        EXPECT_EQ(text_at(14, 13, 62), "FLOW RATE ---------------------    3485    GALLONS PER MINUTE ");
        EXPECT_EQ(text_at(15, 13, 50), "INSIDE DIAMETER OF PIPE -------  10.420    INCHES ");
        EXPECT_EQ(text_at(16, 13, 52), "CONSISTENCY -------------------   5.000    PER CENT ");
        EXPECT_EQ(text_at(17, 13, 48), "EQUIVALENT FEET OF PIPE -------     542    FEET ");
        EXPECT_EQ(colour_at(17, 13), (Colour{11, 1}));
        EXPECT_EQ(cell_at(22, 55).ch, 22);
        EXPECT_EQ(colour_at(22, 55), (Colour{30, 0}));
    };
    Headless.before_key[header_again] = [] {
        EXPECT_TRUE(centred_on(4, " C L I E N T   A N D   C O N T R A C T   D A T A "));
        EXPECT_EQ(text_at(8, 39, 10), "Acme Pulp ");
    };
    Headless.before_key[results] = [] { EXPECT_TRUE(centred_on(3, "R E S U L T S")); };
    EXPECT_TRUE(run_started(run_stock_friction, run_record));
    // The N and its Enter were added to the script passed to headless_start but not to keys, hence
    // the 2.
    EXPECT_EQ(Headless.keys_read, keys.size() + 2);
    // The confirmation is kept as it was typed, in lower case, and is accepted that way. The
    // hard-copy answer differs: an n typed there is held as N.
    EXPECT_EQ(field(StockFrictionQuantities.confirmation), "y");
    EXPECT_TRUE(MemoryPrinter.finished.empty()) << "N prints nothing";
}

// From the main menu: the next run of program 5 offers every field's text from the last one,
// so Enter alone takes the same input, confirms it and declines the hard copy again.
TEST_F(Kelmosa2Test, FromTheMenuEveryFieldOffersItsLastText) {
    DataFolder data;
    data.write_standard_files();
    // The first 5 starts a run in which everything is typed, the second 5 a run in which the ten
    // Enters accept the three job header fields, the two selections and the five technical values
    // as offered.
    std::vector<std::string> keys =
        script({{"x", "x", "x", "5"}, with_hard_copy(LowFlow, "N"), {"5"}, std::vector<std::string>(10, Enter)});
    const std::size_t confirmation = keys.size();
    // The size is read before each push, so it is the index of the key about to be added. This
    // Enter accepts the Y left from the first run, and the next one accepts the N.
    keys.push_back(Enter);
    const std::size_t hard_copy = keys.size();
    keys.push_back(Enter);
    headless_start(keys);
    Headless.before_key[confirmation] = [] {
        EXPECT_EQ(text_at(6, 6, 26), "CLIENT IS     : Acme Pulp ");
        EXPECT_EQ(text_at(10, 6, 67), "TYPE OF STOCK   = Long fibered kraft, never dried - freeness = 725 ");
        EXPECT_EQ(text_at(11, 6, 34), "PIPING MATERIAL = Stainless Steel ");
        EXPECT_EQ(text_at(13, 13, 47), "OPERATING TEMPERATURE ---------     175   \xF8 F  ");
        EXPECT_EQ(text_at(14, 13, 62), "FLOW RATE ---------------------     500    GALLONS PER MINUTE ");
        EXPECT_EQ(text_at(15, 13, 50), "INSIDE DIAMETER OF PIPE -------  10.420    INCHES ");
        EXPECT_EQ(text_at(16, 13, 52), "CONSISTENCY -------------------   5.000    PER CENT ");
        EXPECT_EQ(text_at(17, 13, 48), "EQUIVALENT FEET OF PIPE -------     542    FEET ");
        EXPECT_EQ(text_at(22, 55, 1), "Y");
    };
    Headless.before_key[hard_copy] = [] {
        EXPECT_TRUE(centred_on(19, "PLEASE NOTE THAT THE ACTUAL VELOCITY IS LESS THAN V MAX"));
        EXPECT_EQ(text_at(22, 57, 1), "N");
    };
    // After the second run the shell is back at its menu and asks for another key. The script has
    // none left, so the exception ends the shell and leaves the menu on the screen for the check
    // below.
    EXPECT_THROW(run_shell(run_record), ScriptExhausted);
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(text_at(17, 28, 23), "5 - K E L M O S A 2 - E") << "the main menu";
    EXPECT_TRUE(MemoryPrinter.finished.empty()) << "N prints nothing, twice";
}

// The worked examples on the result screen: values ending in column 55, and the note only
// when the actual velocity is below V MAX.
TEST_F(Kelmosa2Test, ResultScreens) {
    struct Case {
        const char* name;
        Input input;
        // The leading blanks belong to the expected text, as they keep each value ending in column
        // 55. V MAX starts at column 30 with 22 characters before a value of 4, so the value fills
        // 52 to 55; the friction loss starts at column 8 with 42 characters before a value of 6,
        // so it fills 50 to 55.
        const char *v_max, *v, *vw, *hl, *total, *velocity_head;
        bool note;
    };
    const Case cases[] = {
        {"flat", Flat, "10.0", "13.1", "38.1", "  13.3", "  72.0", " 2.7", false},
        {"low flow", LowFlow, "10.0", " 1.9", "38.1", "   7.9", "  43.0", " 0.1", true},
        {"water", WaterRegion, " 2.5", "12.0", "10.6", "   2.4", "  24.1", " 2.3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run_record.fields = {};
        const auto keys = confirmed_input(c.input);
        headless_start(script({keys, {"x", Enter, "n", Enter}}));
        Headless.before_key[keys.size()] = [&c] {
            EXPECT_EQ(cell_at(2, 3).ch, 0xC9) << "a box of width 75 from column 3";
            EXPECT_EQ(cell_at(23, 77).ch, 0xBC);
            EXPECT_TRUE(centred_on(3, "R E S U L T S"));
            EXPECT_TRUE(centred_on(22, "Do you need a HARD COPY (Y/N)?"));
            EXPECT_EQ(text_at(6, 30, 30), "V MAX        =        " + std::string(c.v_max) + " FPS");
            EXPECT_EQ(text_at(8, 20, 40), "ACTUAL VELOCITY        =        " + std::string(c.v) + " FPS");
            EXPECT_EQ(text_at(10, 33, 27), "VW        =        " + std::string(c.vw) + " FPS");
            EXPECT_EQ(text_at(12, 8, 53), "FRICTION HEAD LOSS/100 FEET        =      " + std::string(c.hl) + " FEET");
            EXPECT_EQ(text_at(14, 12, 49), "TOTAL LOSS THIS SEGMENT        =      " + std::string(c.total) + " FEET");
            EXPECT_EQ(text_at(16, 22, 39), "VELOCITY HEAD        =        " + std::string(c.velocity_head) + " FEET");
            EXPECT_EQ(colour_at(16, 55), (Colour{11, 1}));
            if (c.note) {
                EXPECT_TRUE(centred_on(19, "PLEASE NOTE THAT THE ACTUAL VELOCITY IS LESS THAN V MAX"));
                EXPECT_EQ(colour_at(19, 12), (Colour{14, 1}));
            } else {
                // Columns 4 to 76 are the whole inside of the box, whose edges are in 3 and 77, so
                // a note of any length would be noticed.
                EXPECT_EQ(text_at(19, 4, 73), std::string(73, ' '));
            }
            EXPECT_EQ(cell_at(22, 57).ch, 22);
            EXPECT_EQ(colour_at(22, 57), (Colour{30, 0}));
        };
        // Two keys later the x and its Enter have been read. The field shows the letter in upper
        // case, and the same screen waits for a proper answer instead of going back to the job
        // header.
        Headless.before_key[keys.size() + 2] = [] { EXPECT_EQ(text_at(22, 57, 2), "X ") << "asked again"; };
        EXPECT_TRUE(run_started(run_stock_friction, run_record));
        EXPECT_EQ(HeadlessPrinter.writes, 0) << "n prints nothing";
        EXPECT_EQ(field(StockFrictionQuantities.hard_copy), "N");
    }
}

// The flat region's report ends after the F-factor line; the low flow's carries the note
// block, whose closing rule the first form feed follows on the same line.
TEST_F(Kelmosa2Test, WorkedExampleReports) {
    EXPECT_TRUE(run(with_hard_copy(Flat, "y")));
    std::vector<std::string> expected = flat_report();
    // Each form feed counts as a line of its own here, because the F-factor line before it was
    // already ended. With the note block the first one shares the line of the closing rule
    // instead.
    expected.insert(expected.end(), {"\f", "\f"});
    EXPECT_EQ(finished_report_lines(), expected);
    EXPECT_TRUE(centred_on(22, "Now printing report..."));

    // Clears the flat report away, so that the lines read next belong to the low-flow run and the
    // indices count from its first line.
    reset_printer();
    EXPECT_TRUE(run(with_hard_copy(LowFlow)));
    const std::vector<std::string> lines = finished_report_lines();
    // The 56 lines up to the F factors, then 7 of the note (two blanks, a rule and four lines of
    // text), then 2 that hold the closing rule with its form feed and the last form feed. The
    // assertion stops the test before a shorter report could be indexed past its end.
    ASSERT_EQ(lines.size(), 56u + 7u + 2u);
    EXPECT_EQ(lines[33], printed_line({{12, "FRICTION HEAD LOSS PER 100 FEET    =    7.9 FEET"}}));
    EXPECT_EQ(lines[39], printed_line({{12, "ACTUAL VELOCITY                    =    1.9 FPS"}}));
    const std::vector<std::string> note(lines.begin() + 56, lines.end());
    EXPECT_EQ(note, (std::vector<std::string>{
                        "",
                        "",
                        printed_line({{5, std::string(72, '+')}}),
                        printed_line({{5, "SINCE THE ACTUAL VELOCITY IS LESS THAN V MAX, THE OPERATING POINT IS ON"}}),
                        printed_line({{5, "THE ASCENDING PORTION OF THE CURVE TO THE LEFT OF THE FLAT PORTION; AN"}}),
                        printed_line({{5, "INDICATION THAT ANY INCREASE IN FLOW RATE WILL PRODUCE A SUBSTANTIAL"}}),
                        printed_line({{5, "INCREASE IN FRICTION LOSSES UNTIL THE ACTUAL VELOCITY EXCEEDS V MAX."}}),
                        printed_line({{5, std::string(72, '+') + "\f"}}),
                        "\f",
                    }));
}

// K of stock 7 is held as 9.399999 and prints as 9.40; GAMMA of stock 11 prints as -0.08. F1 is
// worked in single precision: at 228 degrees F it prints .2603199, not the .26032 of the
// formula rounded once.
TEST_F(Kelmosa2Test, CoefficientLines) {
    struct Case {
        const char *stock, *T;
        const char *line, *F1;
    };
    for (const Case c : {Case{"7", "95", "K' = 0.49 DELTA = 1.80 K = 9.40 ALPHA = 0.31 BETA = 1.81 GAMMA =-1.34",
                              ".9998"},
                         Case{"11", "95", "K' = 4.00 DELTA = 1.40 K = 5.19 ALPHA = 0.36 BETA = 1.91 GAMMA =-0.08",
                              ".9998"},
                         Case{"2", "228", "K' = 0.89 DELTA = 1.50 K =11.80 ALPHA = 0.31 BETA = 1.81 GAMMA =-1.34",
                              ".2603199"}}) {
        SCOPED_TRACE(c.stock);
        reset_printer();
        run_record.fields = {};
        // Starts from the flat example and changes what the case is about. Material 2 is PVC,
        // whose F2 of 1 replaces the 1.25 of stainless steel in the factor line.
        Input in = Flat;
        in.stock = c.stock;
        in.material = "2";
        in.T = c.T;
        EXPECT_TRUE(run(with_hard_copy(in)));
        const std::vector<std::string> lines = finished_report_lines();
        // The highest index used below is 55, so the report must have at least 56 lines. The
        // positions are those of flat_report(), which don't depend on the stock or the material.
        ASSERT_GT(lines.size(), 55u);
        EXPECT_EQ(lines[17], printed_line({{12, "PIPING MATERIAL USED WAS PVC"}}));
        EXPECT_EQ(lines[49], printed_line({{5, c.line}}));
        EXPECT_EQ(lines[55], printed_line({{5, "F1 =  " + std::string(c.F1) +
                                                   "        F2 =  1        F3 = 1       F4 =  1       F5 =  1 "}}));
    }
}

// The printer is out of paper when the report starts, and still after the first key: the box
// twice, then the whole report.
TEST_F(Kelmosa2Test, PrinterOffLineWhenTheReportStarts) {
    // The low-flow input gives the longer of the worked reports, so the note block has to come
    // through after the two boxes as well.
    expect_report_after_printer_boxes(run_stock_friction, with_hard_copy(LowFlow), PrinterFault{1, 2, OutOfPaper, 0},
                                      "OUT OF PAPER", run_record);
}

// A negative consistency makes V MAX undefined: the value box, then the program starts again
// with its job header rather than the menu.
TEST_F(Kelmosa2Test, ValueErrorRestartsTheProgram) {
    Input in = Flat;
    in.C = "-5";
    // The entry fields and the confirmation both take -5; the fault arises only when V MAX is
    // worked out. The box therefore appears after the confirming Enter, and the k in the script
    // answers it.
    const auto keys = confirmed_input(in);
    headless_start(script({keys, {"k"}}));
    Headless.before_key[keys.size()] = [] {
        EXPECT_TRUE(centred_on(11, "You have entered a value which this"));
        EXPECT_EQ(ErrorNumber, IllegalFunctionCall);
    };
    // The restarted program waits in its job header when the keys run out, so the run doesn't
    // count as finished. The one key read beyond the confirmed input is the k.
    EXPECT_FALSE(run_started(run_stock_friction, run_record));
    EXPECT_EQ(Headless.keys_read, keys.size() + 1);
    EXPECT_TRUE(centred_on(4, " C L I E N T   A N D   C O N T R A C T   D A T A "));
    EXPECT_EQ(KeyHintRow, 22) << "set again by the new run";
    // The refused value stays in the record, so the new run can offer it for correction along with
    // the other answers.
    EXPECT_EQ(field(StockFrictionQuantities.consistency), "-5");
}

// The chart handed over with each worked example's report: V MAX, V WATER and the actual
// velocity marked as the report prints them, the stock's curve through the operating point,
// rising to V MAX, flat between V MAX and V WATER and on the water line beyond V WATER, to a
// quarter beyond the highest of the three; drawn, its marks and the operating point's loss are labelled, clear
// of every other text.
TEST_F(Kelmosa2Test, ChartCurveFollowsTheRun) {
    struct Case {
        const char* name;
        Input input;
        std::vector<std::string> marks;  // V MAX, V WATER and the actual velocity's labels
        const char* loss;                // the operating point's label
    };
    for (const Case& c :
         {Case{"flat", Flat, {"V MAX 10.0 FPS", "V WATER 38.1 FPS", "ACTUAL VELOCITY 13.1 FPS"}, "13.3 FT/100 FT"},
          Case{"low flow", LowFlow, {"V MAX 10.0 FPS", "V WATER 38.1 FPS", "ACTUAL VELOCITY 1.9 FPS"}, "7.9 FT/100 FT"},
          Case{"water", WaterRegion, {"V MAX 2.5 FPS", "V WATER 10.6 FPS", "ACTUAL VELOCITY 12.0 FPS"}, "2.4 FT/100 FT"}}) {
        SCOPED_TRACE(c.name);
        // The whole record is replaced here, not just its fields, so nothing else that a run may
        // leave in it reaches the next case.
        run_record = RunRecord{};
        reset_printer();
        ASSERT_TRUE(run(with_hard_copy(c.input)));
        const ChartPage* chart = report_chart();
        ASSERT_NE(chart, nullptr);
        ASSERT_EQ(chart->panels.size(), 1u);
        const ChartPanel& panel = chart->panels[0];
        ASSERT_EQ(panel.marks.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(panel.marks[k].label, c.marks[k]);
        // The marks are taken by position, which is sound because their labels have just been
        // checked in the order V MAX, V WATER, actual velocity.
        const double v_max = panel.marks[0].x, v_water = panel.marks[1].x, v = panel.marks[2].x;
        ASSERT_EQ(panel.marked.size(), 1u);
        const ChartPoint operating = panel.marked[0];
        EXPECT_EQ(operating.x, v);
        ASSERT_EQ(panel.series.size(), 2u);
        const std::vector<ChartPoint>&water = panel.series[0].points, &stock = panel.series[1].points;
        ASSERT_EQ(water.size(), stock.size());
        ASSERT_GT(stock.size(), 100u);
        // The search compares for equality, so the operating point has to be one of the curve's
        // own points; a curve that merely passes close by would fail.
        EXPECT_NE(std::find(stock.begin(), stock.end(), operating), stock.end()) << "the curve meets the operating point";
        // The highest of the three differs by case. With the flat input V WATER at about 38.07 FPS
        // sets the end near 47.6; with the water input the actual velocity of about 12.04 sets it
        // near 15.05.
        EXPECT_NEAR(stock.back().x, 1.25 * std::max({v_max, v_water, v}), 1e-9);
        // V MAX has to be a point of the curve too, matched exactly, since its height is the level
        // against which the flat part is compared.
        const auto at_v_max = std::find_if(stock.begin(), stock.end(), [&](ChartPoint p) { return p.x == v_max; });
        ASSERT_NE(at_v_max, stock.end());
        // Each point is judged by the region its velocity falls in. The rising part compares a
        // point with the one before it, so the first point is passed over, and a point exactly at
        // V WATER, where flat part and water line meet, is held to neither of the two.
        for (std::size_t k = 0; k < stock.size(); ++k) {
            SCOPED_TRACE(stock[k].x);
            EXPECT_EQ(water[k].x, stock[k].x);
            if (stock[k].x > v_water) {
                EXPECT_EQ(stock[k].y, water[k].y) << "on the water line";
            } else if (stock[k].x > v_max && stock[k].x < v_water) {
                EXPECT_EQ(stock[k].y, at_v_max->y) << "flat";
            } else if (k > 0 && stock[k].x <= v_max) {
                EXPECT_GT(stock[k].y, stock[k - 1].y) << "rising to V MAX";
            }
        }
        chart_check::Drawn drawn;
        chart_check::draw(*chart, drawn);
        chart_check::expect_clear(drawn.layout);
        // The operating point's loss is the only one of the four texts that isn't among the marks,
        // so it is added from the case.
        for (const std::string& text : {c.marks[0], c.marks[1], c.marks[2], std::string(c.loss)})
            EXPECT_TRUE(chart_check::has_text(drawn.layout, text)) << text;
    }
}

// The flat-region and low-flow examples printed into a spool folder: the PDF beside the spool
// file ends with the chart of the stock's friction curve, its titles, axes, marks and operating
// point real text; with the charts off it has none, and the spool file is the same byte for
// byte.
TEST_F(Kelmosa2Test, PdfEndsWithTheChartOfTheFrictionCurve) {
    struct Case {
        const char* name;
        Input input;
        const char* charts;  // TAVLOR_CHARTS, or nullptr for unset
        std::vector<std::string> texts;  // besides those of every friction chart
    };
    chart_check::TemporaryFolder folder;
    // Declared outside the loop because the two passes with the flat input share it: the bytes
    // with charts on are set against those with charts off.
    std::string spool;  // the flat example's spool file's bytes
    for (const Case& c : {Case{"flat", Flat, nullptr, {"ACTUAL VELOCITY 13.1 FPS", "13.3 FT/100 FT"}},
                          Case{"charts off", Flat, "off", {}},
                          Case{"low flow", LowFlow, nullptr, {"ACTUAL VELOCITY 1.9 FPS", "7.9 FT/100 FT"}}}) {
        SCOPED_TRACE(c.name);
        run_record = RunRecord{};
        // Each case prints into a folder path of its own, named after it, so the files of one case
        // can't be taken for those of another.
        const chart_check::SpooledPdf pdf =
            chart_check::spooled_pdf(folder.path / c.name, c.charts, [&] { return run(with_hard_copy(c.input)); });
        // The flow rates are compared as text, and 3485 marks both flat passes. The low-flow
        // report has other figures and the note block, so its spool file can't match and is left
        // out.
        if (c.input.Q == Flat.Q) chart_check::expect_same_spool(spool, pdf);
        std::vector<std::string> texts{"KELMOSA2 - PAPER-STOCK FRICTION LOSS",
                                       "Long fibered kraft, never dried - freeness = 725",
                                       "CLIENT - Acme Pulp",
                                       "DESCRIPTION - STOCK LINE 4",
                                       "DATE - " + date_text(),
                                       "VELOCITY (FPS)",
                                       "FRICTION HEAD LOSS (FT/100 FT)",
                                       "V MAX 10.0 FPS",
                                       "V WATER 38.1 FPS",
                                       "THE OPERATING POINT"};
        texts.insert(texts.end(), c.texts.begin(), c.texts.end());
        // A null setting means the variable is unset, and the chart page is then expected; the
        // setting "off" turns the expectation round.
        chart_check::expect_pages(pdf, !c.charts, texts);
    }
}

}  // namespace
