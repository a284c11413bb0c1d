// Shared pieces of the two paper-stock programs' scenario tests: a run as the menu starts it,
// the job header's keys, and a check of a text centred on its row.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/memory_printer.h"
#include "console/printer.h"
#include "kit/error_trap.h"
#include "kit/job_header.h"
#include "kit/run.h"
#include "printed_report.h"
#include "programs/kelmosa1_run.h"
#include "programs/kelmosa2_run.h"
#include "scenario.h"
#include "tests/support/headless.h"
#include "tests/support/suite_fixture.h"

namespace scenario {

// A text as print_centred prints it on the 80 columns: from column (80 - length) / 2, with
// one blank after it.
inline ::testing::AssertionResult centred_on(int row, std::string_view text) {
    const int length = static_cast<int>(text.size());
    const std::string shown = text_at(row, (80 - length) / 2, length + 1);
    if (shown == std::string(text) + " ") return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << " shows \"" << shown << "\"";
}

inline std::vector<std::string> job_header_keys() {
    return script({typed("Acme Pulp"), {Enter}, typed("88-1042"), {Enter}, typed("STOCK LINE 4"), {Enter}});
}

// The stock program whose entry this is.
inline const tavlor::ProgramIdentity& stock_program(tavlor::ProgramEntry program) {
    return program == tavlor::run_stock_sizing ? tavlor::Kelmosa1 : tavlor::Kelmosa2;
}

// Runs a program as the menu does, through its trap, on the keys headless_start was given and
// on the test's record; false when the key script ran out.
inline bool run_started(tavlor::ProgramEntry program, tavlor::RunRecord& record) {
    try {
        tavlor::run_program(record, stock_program(program), program);
    } catch (const tavlor::ScriptExhausted&) {
        return false;
    }
    return true;
}

inline bool run_with_keys(tavlor::ProgramEntry program, std::vector<std::string> keys, tavlor::RunRecord& record) {
    tavlor::headless_start(std::move(keys));
    return run_started(program, record);
}

// The bytes of the one report printed, which starts with byte 18 (condensed print off).
inline std::string finished_report() {
    EXPECT_EQ(tavlor::MemoryPrinter.finished.size(), 1u);
    if (tavlor::MemoryPrinter.finished.empty()) return {};
    const std::string& bytes = tavlor::MemoryPrinter.finished.front();
    EXPECT_EQ(bytes.substr(0, 1), "\x12") << "condensed print off first, with no line end";
    return bytes;
}

// Its lines; the control byte takes the first print column, and shows as the blank it leaves.
inline std::vector<std::string> finished_report_lines() {
    std::string bytes = finished_report();
    if (!bytes.empty()) bytes[0] = ' ';
    return printed_lines(bytes);
}

// The program run on these keys prints its report; run again with the printer failing on its
// first writes (off line when the report starts), each failure shows the printer box with
// this message and waits for a key, and the report then printed is byte for byte the
// undisturbed one, with "Now printing report..." on the box's status row.
inline void expect_report_after_printer_boxes(tavlor::ProgramEntry program, const std::vector<std::string>& keys,
                                              tavlor::PrinterFault fault, std::string_view message,
                                              tavlor::RunRecord& record) {
    ASSERT_TRUE(run_with_keys(program, keys, record));
    const std::string undisturbed = finished_report();
    tavlor::reset_printer();
    tavlor::HeadlessPrinter.fault = fault;
    std::vector<std::string> boxed = keys;
    boxed.insert(boxed.end(), static_cast<std::size_t>(fault.times), "k");
    tavlor::headless_start(boxed);
    for (std::size_t box = keys.size(); box < boxed.size(); ++box)
        tavlor::Headless.before_key[box] = [message] {
            EXPECT_TRUE(centred_on(8, "***   E R R O R   ***"));
            EXPECT_TRUE(centred_on(11, message));
            EXPECT_EQ(tavlor::MemoryPrinter.current, "") << "nothing got through";
        };
    EXPECT_TRUE(run_started(program, record));
    EXPECT_EQ(tavlor::Headless.keys_read, boxed.size());
    EXPECT_EQ(finished_report(), undisturbed);
    EXPECT_EQ(tavlor::KeyHintRow, 16);
    EXPECT_TRUE(centred_on(16, "Now printing report..."));
}

// A fresh printer and process state for each test; the derived fixtures own the record their
// program runs on.
class StockProgramTest : public SuiteTest {};

}  // namespace scenario
