// Scenario tests of the pressure-drop table programs: a run as the menu starts it, from a fresh
// printer and a record of the test's own, and the printed report split into lines and pages.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "console/memory_printer.h"
#include "console/printer.h"
#include "console/screen.h"
#include "engineering/pipe_tables.h"
#include "kit/error_box.h"
#include "kit/error_trap.h"
#include "kit/job_header.h"
#include "kit/line_spec.h"
#include "kit/run.h"
#include "rules/format.h"
#include "tests/printed_report.h"
#include "tests/support/headless.h"
#include "tests/support/suite_fixture.h"

namespace scenario {

// A printed table: the lines of each page, split at the form feeds.
struct PrintedTable {
    std::vector<std::vector<std::string>> pages;
    explicit PrintedTable(const std::string& bytes) {
        pages.emplace_back();
        for (const std::string& text : printed_lines(bytes)) {
            if (text == "\f") pages.emplace_back();
            else pages.back().push_back(text);
        }
    }
};

// Both pages of a two-page table open with the page number and the date, then these lines.
inline void expect_page_headers(const PrintedTable& table, const std::vector<std::string>& below_date) {
    ASSERT_EQ(table.pages.size(), 4u) << "two pages, then the two closing form feeds";
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        std::vector<std::string> expected{printed_line({{35, "PAGE NO. " + std::to_string(page) + " "}}),
                                          printed_line({{35, tavlor::date_text()}})};
        expected.insert(expected.end(), below_date.begin(), below_date.end());
        const std::vector<std::string>& lines = table.pages[static_cast<std::size_t>(page - 1)];
        ASSERT_GE(lines.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
    }
}

// Every row of a printed table, in order, from below each page's header; per_page counts
// the rows of each page (the closing form feeds leave empty pages, which are passed over).
struct TableRows {
    std::vector<std::string> rows;
    std::vector<std::size_t> per_page;
};
inline TableRows table_rows(const PrintedTable& table, std::size_t header_lines) {
    TableRows found;
    for (const std::vector<std::string>& page : table.pages) {
        if (page.empty()) continue;
        EXPECT_GE(page.size(), header_lines);
        if (page.size() < header_lines) continue;
        found.rows.insert(found.rows.end(), page.begin() + static_cast<long>(header_lines), page.end());
        found.per_page.push_back(page.size() - header_lines);
    }
    return found;
}

// A message centred on its row of the error box, as the box puts it.
inline void expect_box_line(int row, const std::string& message) {
    const int column = (81 - static_cast<int>(message.size()) - 1) / 2;
    EXPECT_EQ(tavlor::screen_text(row, column, static_cast<int>(message.size())), message) << row;
}

// A record as a test's first run finds it. A function of its own because g++ 12 stops with an
// internal error on this assignment written inside the fixture's template.
inline void start_afresh(tavlor::RunRecord& record) { record = tavlor::RunRecord{}; }

// Runs a table program as the menu does: run_program with its trap, which starts the
// program again after an error that is not repeated, on the test's own record.
template <const tavlor::ProgramIdentity& Identity, tavlor::ProgramEntry Program>
class TableProgramTest : public SuiteTest {
protected:
    tavlor::RunRecord run_record;
    // A fresh record at every SetUp, also where a test calls it again for its next case.
    void SetUp() override {
        SuiteTest::SetUp();
        start_afresh(run_record);
    }
    // The text a field of the program keeps.
    std::string& field(const tavlor::Quantity& quantity) { return run_record.fields[&quantity]; }
    // Runs the program with these keys; false when the key script ran out on the way.
    bool run(std::vector<std::string> keys) {
        tavlor::headless_start(std::move(keys));
        try {
            tavlor::run_program(run_record, Identity, Program);
        } catch (const tavlor::ScriptExhausted&) {
            return false;
        }
        return true;
    }
    // The one report the run finished.
    std::string report() const {
        EXPECT_EQ(tavlor::MemoryPrinter.finished.size(), 1u);
        return tavlor::MemoryPrinter.finished.empty() ? std::string() : tavlor::MemoryPrinter.finished.front();
    }
    // The report's pages, with the column that the first control byte took given back to its
    // first line.
    PrintedTable printed() const {
        const std::string bytes = report();
        EXPECT_EQ(bytes.substr(0, 1), "\x12") << "condensed print off first, with no line end";
        PrintedTable table(bytes.substr(1));
        if (!table.pages.front().empty()) table.pages.front().front().insert(0, " ");
        return table;
    }
    // Starts a run whose keys lead to a value error with this code: its box is checked before
    // the key that dismisses it, and the keys after go to the program started again. Gives
    // the number of the first of those.
    std::size_t start_into_value_error(std::vector<std::string> keys, std::int16_t code,
                                       const std::vector<std::string>& after = {}) {
        const std::size_t box = keys.size();
        keys.push_back("k");
        keys.insert(keys.end(), after.begin(), after.end());
        tavlor::headless_start(std::move(keys));
        tavlor::Headless.before_key[box] = [code] {
            expect_box_line(11, "You have entered a value which this");
            EXPECT_EQ(tavlor::ErrorNumber, code);
        };
        return box + 1;
    }
    // The printer fails `times` times from the middle write of an undisturbed run of these
    // keys on: the box with `message` each time over the part printed so far, a key for each
    // (before the end screen's), and the finished report byte for byte the undisturbed one.
    void expect_printer_fault_mended(std::vector<std::string> keys, std::int16_t code, int times,
                                     const std::string& message) {
        EXPECT_TRUE(run(keys));
        const std::string undisturbed = report();
        const int writes = tavlor::HeadlessPrinter.writes;
        tavlor::reset_printer();

        tavlor::HeadlessPrinter.fault = tavlor::PrinterFault{writes / 2, times, code, 3};
        keys.insert(keys.end() - 1, static_cast<std::size_t>(times), "k");
        tavlor::headless_start(keys);
        for (std::size_t box = keys.size() - 1 - static_cast<std::size_t>(times); box + 1 < keys.size(); ++box)
            tavlor::Headless.before_key[box] = [undisturbed, message] {
                EXPECT_EQ(tavlor::screen_text(8, 29, 21), "***   E R R O R   ***");
                expect_box_line(11, message);
                const std::string& printed = tavlor::MemoryPrinter.current;
                EXPECT_LT(printed.size(), undisturbed.size());
                EXPECT_EQ(undisturbed.substr(0, printed.size()), printed);
            };
        tavlor::run_program(run_record, Identity, Program);
        EXPECT_EQ(tavlor::Headless.keys_read, keys.size());
        EXPECT_EQ(tavlor::Headless.bells, times);
        EXPECT_EQ(report(), undisturbed);
        EXPECT_EQ(tavlor::KeyHintRow, 16) << "set by the trap";
    }
};

}  // namespace scenario
