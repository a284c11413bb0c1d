// A printer fault at each write of every program's worked report in turn: the program, driven
// from its dialogs, shows the error box once, goes on after a key, and finishes the report byte
// for byte as an undisturbed run prints it, which is also what tavlor-calc writes for it.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "console/files.h"
#include "console/memory_printer.h"
#include "console/screen.h"
#include "kit/error_box.h"
#include "kit/error_trap.h"
#include "kit/messages.h"
#include "kit/run.h"
#include "programs/keldapon_run.h"
#include "programs/kelfirne_run.h"
#include "programs/kelmosa1_run.h"
#include "programs/kelmosa2_run.h"
#include "programs/kelsumo_run.h"
#include "programs/kelviran_run.h"
#include "tests/process_run.h"
#include "tests/scenario.h"
#include "tests/support/headless.h"
#include "tests/support/suite_fixture.h"
#include "tests/table_program_fixture.h"
#include "tests/worked_reports.h"

using namespace tavlor;
using namespace scenario;

namespace {

// The job header and date of the worked reports.
const std::vector<std::string> JobKeys = fields({"NORTH RIVER PAPER CO.", "26-1187", "MAIN HEADER"});

std::tm worked_date() {
    std::tm date{};
    date.tm_mon = 11;
    date.tm_mday = 22;
    date.tm_year = 2026 - 1900;
    return date;
}

// A program run as the menu starts it, on the keys of its worked example.
struct WorkedRun {
    const char* program;  // as sample::worked_examples names it
    ProgramEntry run;
    const ProgramIdentity* identity;
    std::vector<std::string> keys;
};

void PrintTo(const WorkedRun& run, std::ostream* out) { *out << run.program; }

std::vector<WorkedRun> worked_runs() {
    return {
        {"KELSUMO", run_steam_sizing, &tavlor::Kelsumo,
         script({typed("1"), {Enter}, JobKeys, fields({"1350", "975", "600000", "1000", "10", "1325"}),
                 {"Y", Enter, "P"}})},
        {"KELVIRAN", run_steam_table, &tavlor::Kelviran,
         script({{"N"}, JobKeys, fields({"125", "345", ".75"}), {Enter, "k"}})},
        {"KELDAPON", run_liquid_table, &tavlor::Keldapon,
         script({JobKeys, fields({"2"}), {"N"}, fields({"RESIN"}), {"N", Enter},
                 fields({"1225", ".96", "185", "3.5"}), {"P", "k"}})},
        {"KELMOSA1", run_stock_sizing, &tavlor::Kelmosa1,
         script({JobKeys, {"7", Enter}, fields({"3485", "5", "9", "1.75"}), {"Y", Enter}})},
        {"KELMOSA2", run_stock_friction, &tavlor::Kelmosa2,
         script({JobKeys, fields({"2", "1", "175", "500", "10.42", "5", "542"}), {"Y", Enter, "Y", Enter}})},
        {"KELFIRNE", run_gas_table, &tavlor::Kelfirne,
         script({{"N"}, JobKeys, fields({"250", "60", ".75", ".011", ".7"}), {"P", "k"}})},
    };
}

// What one run printed and heard.
struct Printed {
    std::vector<std::string> finished;  // the reports finished
    int writes = 0;                     // printer write attempts, failed ones included
    int bells = 0;
    bool keys_ran_out = false;
    std::vector<std::string> script_faults;
};

class PrinterFaults : public SuiteTest, public ::testing::WithParamInterface<WorkedRun> {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        saved_folders = DataFolders;
        DataFolders = {TAVLOR_DATA_DIR};  // SPEC1.DAT for the steam line
    }
    void TearDown() override {
        DataFolders = saved_folders;
        SuiteTest::TearDown();
    }
    // Runs the program from the suite's start state on these keys, with the printer fault
    // given; before_key as headless_start's.
    Printed run(const std::vector<std::string>& keys, PrinterFault fault,
                std::map<std::size_t, std::function<void()>> before_key) {
        reset_printer();
        reset_process_state();
        load_message_list(false);  // as the shell's start leaves it for the menu
        // A fresh record with the worked reports' date.
        RunRecord record;
        record.report_date = worked_date();
        HeadlessPrinter.fault = fault;
        headless_start(keys);
        Headless.before_key = std::move(before_key);
        Printed printed;
        try {
            run_program(record, *GetParam().identity, GetParam().run);
        } catch (const ScriptExhausted&) {
            printed.keys_ran_out = true;
        }
        printed.finished = MemoryPrinter.finished;
        printed.writes = HeadlessPrinter.writes;
        printed.bells = Headless.bells;
        printed.script_faults = take_script_faults();
        return printed;
    }
    std::vector<std::string> saved_folders;
};

// Out of paper and a device I/O error in turn, each failing write letting none, one or two
// bytes of its piece through first.
PrinterFault fault_at(int write) {
    const std::int16_t code = write % 2 ? OutOfPaper : DeviceIoError;
    return PrinterFault{write, 1, code, static_cast<std::size_t>(write % 3)};
}

// Whether a report is byte for byte the one expected; if not, where it first differs.
::testing::AssertionResult same_bytes(const std::string& report, const std::string& expected) {
    if (report == expected) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < report.size() && at < expected.size() && report[at] == expected[at]) ++at;
    const auto near = [at](const std::string& bytes) {
        return ::testing::PrintToString(bytes.substr(at < 20 ? 0 : at - 20, 40));
    };
    return ::testing::AssertionFailure() << "the report (" << report.size() << " bytes) differs from the undisturbed "
                                         << "one (" << expected.size() << " bytes) at byte " << at << ": "
                                         << near(report) << " against " << near(expected);
}

// Under the sanitizers every seventh write, the first and the last; every write otherwise.
bool walked(int write, int writes) {
    return !SanitizedBuild || write == 1 || write == writes || write % 7 == 0;
}

TEST_P(PrinterFaults, AtEachWriteTheReportIsFinishedWhole) {
    const WorkedRun& worked = GetParam();
    const std::string expected = sample::worked_report(worked.program);
    ASSERT_FALSE(expected.empty()) << "tavlor-calc gives the worked report";

    // The undisturbed run, and how many writes it had made as each key was read: a write
    // that fails is answered by a key put in before the first key read after that write.
    std::vector<int> writes_before(worked.keys.size());
    std::map<std::size_t, std::function<void()>> record;
    for (std::size_t key = 0; key < worked.keys.size(); ++key)
        record[key] = [&, key] { writes_before[key] = HeadlessPrinter.writes; };
    const Printed undisturbed = run(worked.keys, {}, std::move(record));
    ASSERT_FALSE(undisturbed.keys_ran_out);
    ASSERT_EQ(undisturbed.script_faults, std::vector<std::string>{});
    ASSERT_EQ(undisturbed.finished, std::vector<std::string>{expected}) << "the program prints the worked report";
    const int writes = undisturbed.writes;
    ASSERT_GT(writes, 0);
    writes_before.push_back(writes);

    for (int write = 1; write <= writes; ++write) {
        if (!walked(write, writes)) continue;
        SCOPED_TRACE("write " + std::to_string(write) + " of " + std::to_string(writes) + " fails");
        const PrinterFault fault = fault_at(write);
        std::size_t box_key = 0;
        while (writes_before[box_key] < write) ++box_key;
        std::vector<std::string> keys = worked.keys;
        keys.insert(keys.begin() + static_cast<long>(box_key), "k");
        int boxes = 0;
        std::map<std::size_t, std::function<void()>> at_box;
        at_box[box_key] = [&] {
            ++boxes;
            EXPECT_EQ(screen_text(8, 29, 21), "***   E R R O R   ***");
            EXPECT_EQ(ErrorNumber, fault.code);
            expect_box_line(11, fault.code == OutOfPaper ? "OUT OF PAPER" : "PRINTER NOT AVAILABLE");
        };
        const Printed printed = run(keys, fault, std::move(at_box));
        EXPECT_FALSE(printed.keys_ran_out);
        EXPECT_EQ(printed.script_faults, std::vector<std::string>{});
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(printed.bells, undisturbed.bells + 1) << "the box once";
        EXPECT_EQ(printed.writes, writes + 1) << "the failed write sent again, once";
        ASSERT_EQ(printed.finished.size(), 1u);
        EXPECT_TRUE(same_bytes(printed.finished[0], expected));
        if (HasFailure()) break;  // the first position that fails says enough
    }
}

INSTANTIATE_TEST_SUITE_P(WorkedReports, PrinterFaults, ::testing::ValuesIn(worked_runs()),
                         [](const auto& info) { return std::string(info.param.program); });

}  // namespace
