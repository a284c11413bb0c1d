// The error box and the traps: which codes are repeated, which restart, and what the box shows.
#include <gtest/gtest.h>

#include <new>

#include "console/keys.h"
#include "console/memory_printer.h"
#include "console/printer.h"
#include "console/screen.h"
#include "engineering/stock_tables.h"
#include "kit/error_box.h"
#include "kit/error_trap.h"
#include "kit/messages.h"
#include "kit/program.h"
#include "kit/run.h"
#include "scenario.h"
#include "tests/support/headless.h"
#include "tests/support/suite_fixture.h"

using namespace tavlor;
using namespace scenario;

namespace {

// The three message rows of the error box, trimmed.
std::vector<std::string> box_lines() {
    std::vector<std::string> lines;
    // Rows 11 to 13 are read from column 9 for 63 cells, so up to column 71, which stays inside
    // the frame whose sides stand at columns 8 and 72.
    for (int row = 11; row <= 13; ++row) {
        std::string text = text_at(row, 9, 63);
        auto first = text.find_first_not_of(' ');
        // A blank row has no first non-space and becomes an empty string; testing that first keeps
        // npos out of the length sum. For two spaces, "AB" and more spaces, first is 2 and last is
        // 3, so the length is 3 - 2 + 1 = 2.
        lines.push_back(first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1));
    }
    return lines;
}

// Each test calls start before it raises anything, giving the keys that will dismiss the boxes and
// the trap that is in force.
class Trap : public scenario::SuiteTest {
protected:
    RunRecord run;  // the record the test's programs run on
    // The trap is kept by address in RunningTrap, so the rule passed here must outlive the test
    // body; a temporary would leave a dangling pointer.
    void start(std::vector<std::string> keys, const TrapRule& trap) {
        headless_start(std::move(keys));
        F1Enabled = true;
        load_message_list(true);
        RunningTrap = &trap;
        // 20 differs from the 16 that the box may set, so a test can tell whether the hint row was
        // moved or left alone.
        KeyHintRow = 20;
    }
};

TEST_F(Trap, BoxMessagesForEachCode) {
    struct Case {
        std::int16_t code;
        std::vector<std::string> lines;
        bool selection_prompt;
    };
    const std::vector<Case> cases = {
        {27, {"OUT OF PAPER", "Load printer and press any", "key to continue"}, false},
        {11, {"You have entered a value which this", "program cannot handle", "Please try again"}, true},
        {5, {"You have entered a value which this", "program cannot handle", "Please try again"}, true},
        {68, {"PRINTER NOT AVAILABLE", "Make sure the printer is ON-LINE", "and has paper correctly loaded"}, true},
        {24, {"PRINTER NOT AVAILABLE", "Make sure the printer is ON-LINE", "and has paper correctly loaded"}, true},
        {71, {"DISK NOT READY", "Make sure TAVLOR diskette is properly inserted", "and press any key to continue"}, false},
        {76, {"PATH/FILE ERROR", "Make sure the TAVLOR files are", "all located within this path"}, false},
        {9, {"", "", ""}, false},
    };
    for (const auto& c : cases) {
        start({"k"}, Kelviran.trap);
        // Neither expected result is "old", so both the prompt and the blank prove that the entry
        // was written.
        MessageList[29] = "old";
        trap_error(c.code);
        EXPECT_EQ(box_lines(), c.lines) << "code " << c.code;
        EXPECT_EQ(MessageList[29], c.selection_prompt ? "Enter Your Selection : " : "") << "code " << c.code;
        EXPECT_EQ(text_at(8, 29, 21), "***   E R R O R   ***");
        EXPECT_EQ(text_at(16, 27, 25), "Press Any Key to Continue");
        EXPECT_EQ(cell_at(7, 8).ch, 0xC9) << "box from column 8";
        EXPECT_EQ(cell_at(17, 72).ch, 0xBC);
        EXPECT_EQ(colour_at(12, 40), (Colour{11, 1}));
        // The count is 1 for every code, not a running total, because start sets up the headless
        // console afresh on each pass.
        EXPECT_EQ(Headless.bells, 1) << "code " << c.code;
        EXPECT_EQ(KeyHintRow, 16);
    }
}

TEST_F(Trap, BeepSoundsWithSoundOff) {
    start({"k"}, Kelviran.trap);
    SoundOn = false;
    trap_error(57);
    EXPECT_EQ(Headless.bells, 1);
}

// Attempts 1 and 2 throw, and each shows a box that takes one "k" and rings once; attempt 3
// returns 42, which is handed back to the caller. A third failure would find no key left in the
// script.
TEST_F(Trap, PrinterErrorIsRepeatedUntilTheOperationSucceeds) {
    start({"k", "k"}, Kelviran.trap);
    int attempts = 0;
    int result = repeat_on_error([&] {
        if (++attempts < 3) throw RunTimeError{DeviceIoError};
        return 42;
    });
    EXPECT_EQ(result, 42);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(Headless.bells, 2);
    EXPECT_EQ(box_lines()[0], "PRINTER NOT AVAILABLE");
    EXPECT_EQ(KeyHintRow, 16) << "later printing messages on the box's status row";
}

TEST_F(Trap, RepeatListsOfTheTraps) {
    for (std::int16_t code : {24, 25, 27, 57, 68})
        for (const TrapRule* trap : {&Tavlor.trap, &Kelsumo.trap, &Kelviran.trap})
            EXPECT_TRUE(trap_repeats(*trap, code)) << code;
    EXPECT_TRUE(trap_repeats(Tavlor.trap, 53));
    EXPECT_TRUE(trap_repeats(Kelsumo.trap, 53));
    // Code 53 is where the lists differ: the other two traps repeat it, while this one passes it
    // on.
    EXPECT_FALSE(trap_repeats(Kelviran.trap, 53));
    for (std::int16_t code : {5, 6, 7, 11, 62, 71, 75, 76}) EXPECT_FALSE(trap_repeats(Tavlor.trap, code)) << code;
}

// The box is dismissed and the operation repeated as under Kelviran's trap, but there the hint row
// goes to 16 and here it stays at 20. The operation returns nothing, so repeat_on_error has to
// accept that as well.
TEST_F(Trap, ProgramOneKeepsTheHintRow) {
    start({"k"}, Kelsumo.trap);
    int attempts = 0;
    repeat_on_error([&] {
        if (++attempts == 1) throw RunTimeError{FileNotFound};
    });
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(KeyHintRow, 20);
}

TEST_F(Trap, ErrorOutsideTheRepeatListIsPassedOn) {
    // No key is scripted, so a box that waited here would end in ScriptExhausted instead of the
    // expected RunTimeError.
    start({}, Kelviran.trap);
    try {
        repeat_on_error([] { throw RunTimeError{FileNotFound}; });
        ADD_FAILURE() << "not passed on";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.code, FileNotFound);
    }
    EXPECT_EQ(Headless.bells, 0) << "the box is left to the program's trap";
}

// Counts the starts of the program under test. It lives outside the programs because a restart
// calls them from the top, and each test that counts sets it to 0 before run_program.
int Runs = 0;
void program_with_a_value_error(RunRecord&) {
    if (++Runs == 1) throw RunTimeError{DivisionByZero};
}

TEST_F(Trap, ValueErrorRestartsTheProgramThenReturns) {
    // The menu's trap is in force at the start, so the last check shows that run_program puts it
    // back after running under Kelviran's. The single "k" dismisses the box of the first run; the
    // second run ends normally.
    start({"k"}, Tavlor.trap);
    Runs = 0;
    run_program(run, Kelviran, program_with_a_value_error);
    EXPECT_EQ(Runs, 2) << "run again from its beginning";
    EXPECT_EQ(box_lines()[0], "You have entered a value which this");
    EXPECT_EQ(RunningTrap, &Tavlor.trap) << "the menu's trap once the program returns";
}

// A table index the user's input moved out of range: the stock lookups raise 9 themselves, and
// an index error of the standard library is trapped as the same code instead of ending the run.
TEST_F(Trap, IndexOutOfRangeIsTrappedAndTheProgramRestarts) {
    // Every entry fails on its first run only, since ++Runs gives 1 then and 2 after the restart.
    // Without that condition the program would restart until the keys ran out.
    const std::vector<ProgramEntry> faults = {
        [](RunRecord&) { stock_coefficients(++Runs == 1 ? 15 : 1); },
        [](RunRecord&) { if (++Runs == 1) std::vector<int>().at(3); },
        [](RunRecord&) { if (++Runs == 1) draw_box(30, 8, 1, 24, 40); },
        [](RunRecord&) { if (++Runs == 1) cell_at(26, 1); },
    };
    for (auto fault : faults) {
        // Each fault uses up the one scripted key, so the script is set again for every pass.
        start({"k"}, Tavlor.trap);
        Runs = 0;
        run_program(run, Kelviran, fault);
        EXPECT_EQ(Runs, 2);
        // The message rows are blank for this code, so the box alone would not tell which error
        // was trapped; the stored number does.
        EXPECT_EQ(ErrorNumber, SubscriptOutOfRange);
        EXPECT_EQ(box_lines(), (std::vector<std::string>{"", "", ""}));
    }
}

void program_stopped_while_printing(RunRecord&) {
    begin_report("KELVIRAN");
    printer_text("PAGE NO. 1");
    // The error falls between begin_report and end_report, so the first run leaves a report open
    // with one line already printed.
    if (++Runs == 1) throw RunTimeError{Overflow};
    end_report();
}

TEST_F(Trap, RestartAbandonsTheReportThatWasPrinting) {
    start({"k"}, Tavlor.trap);
    // MemoryPrinter is shared between tests: it is emptied here so that the lists hold this test's
    // reports alone, and again at the end so that none are left for later tests.
    reset_printer();
    Runs = 0;
    run_program(run, Kelviran, program_stopped_while_printing);
    // The first run's page must land in abandoned and the second run's in finished. If the restart
    // kept the open report, the line would appear twice in one report.
    EXPECT_EQ(MemoryPrinter.abandoned, (std::vector<std::string>{"PAGE NO. 1"}));
    EXPECT_EQ(MemoryPrinter.finished, (std::vector<std::string>{"PAGE NO. 1"}));
    reset_printer();
}

void program_out_of_memory(RunRecord&) { throw std::bad_alloc(); }

// std::bad_alloc is not a RunTimeError, yet it is trapped too. It ends the run through EndOfRun
// instead of restarting, after one key, with no bell.
TEST_F(Trap, OutOfMemoryEndsTheRunAfterItsKey) {
    start({"k"}, Tavlor.trap);
    try {
        run_program(run, Kelviran, program_out_of_memory);
        ADD_FAILURE() << "the run did not end";
    } catch (const EndOfRun&) {
    }
    EXPECT_EQ(Headless.keys_read, 1u);
    EXPECT_EQ(Headless.bells, 0);
    // Row 11 held the first message line, so 80 blanks in colour 7 on 0 show that the box was
    // cleared before the run ended.
    EXPECT_EQ(screen_text(11), std::string(80, ' '));
    EXPECT_EQ(colour_at(11, 1), (Colour{7, 0}));
}

TEST_F(Trap, OutOfMemoryMessageWaitsForTheKey) {
    // With no key scripted, the wait throws ScriptExhausted while the message is still on the
    // screen; once a key is taken the screen is cleared and there would be nothing to read.
    start({}, Kelviran.trap);
    EXPECT_THROW(trap_error(OutOfMemory), ScriptExhausted);
    EXPECT_EQ(box_lines(), (std::vector<std::string>{"Out of Memory", "Press any key to exit", ""}));
}

TEST_F(Trap, F1DismissesTheBoxLikeAnyKeyAndTheNextF1Acts) {
    start({F1, F1}, Kelviran.trap);
    // The first F1 is used up by the box and must not throw ReturnToMenu here. F1Enabled is true
    // again afterwards, so the second F1, read by read_key, does.
    trap_error(DeviceUnavailable);
    EXPECT_TRUE(F1Enabled);
    EXPECT_THROW(read_key(), ReturnToMenu);
}

TEST_F(Trap, ErrorInAShellScreenRestartsTheShell) {
    start({"k"}, Kelviran.trap);
    EXPECT_THROW(run_shell_screen([] { throw RunTimeError{Overflow}; }), RestartShell);
    EXPECT_EQ(box_lines()[1], "program cannot handle");
    // When the screen ends in RestartShell, the shell's trap stays in force; Kelviran's, set by
    // start, is not put back.
    EXPECT_EQ(RunningTrap, &Tavlor.trap);
}

// Kelviran's own trap passes FileNotFound on, so the second attempt can happen only because
// run_shell_screen puts another trap in force while the screen runs. On a normal return the
// earlier trap is restored, unlike after a restart.
TEST_F(Trap, MissingFileInAShellScreenIsRepeatedEvenForAProgram) {
    start({"k"}, Kelviran.trap);
    int attempts = 0;
    run_shell_screen([&] {
        repeat_on_error([&] {
            if (++attempts == 1) throw RunTimeError{FileNotFound};
        });
    });
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(RunningTrap, &Kelviran.trap) << "the program's trap again after its shell screen";
}

}  // namespace
