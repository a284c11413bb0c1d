// The chart pages on the way to a print queue, against a private scheduler whose raw queue
// prints into a socket listener: tavlor-calc --report --print sends the reports' PDF ending
// with each case's chart, in their order, or without them when the charts are off, and every
// calculation with a report sends its program's chart; a
// suite's report sends its PDF with its chart, made again with it when it was missing. The
// charts of many cases are kept in a file until the PDF is drawn: one stored and read back
// is the chart that was kept.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "calc/command.h"
#include "console/chart_store.h"
#include "console/printer.h"
#include "console/report_pdf.h"
#include "console/screen.h"
#include "kit/error_trap.h"
#include "kit/messages.h"
#include "kit/program.h"
#include "kit/report_chart.h"
#include "tests/chart_check.h"
#include "tests/cups_scheduler.h"
#include "tests/support/headless.h"

using namespace tavlor;
using namespace chart_check;
namespace fs = std::filesystem;

namespace {

constexpr const char* Queue = "tavlor-test";
const std::time_t Started = 1798300800;

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const ChartHeading Heading{"Acme Pulp", "MAIN HEADER", "12-22-2026"};

// A table's chart of two rows, its allowed drop telling it from another.
ChartPage small_chart(double allowed) {
    return steam_table_chart({Heading, allowed, {{10, "1/2", 0.05, 252}, {50, "3/4", 0.21, 717}}});
}

// The PDF a queue's printer got, with its pages' texts.
struct Job {
    int pages = -1;
    std::vector<std::string> texts;  // page 1 first
};
Job job_of(const std::string& bytes, const fs::path& folder) {
    const fs::path pdf = folder / "job.pdf";
    std::ofstream(pdf, std::ios::binary) << bytes;
    Job job;
    job.pages = page_count(pdf);
    for (int page = 1; page <= job.pages; ++page) job.texts.push_back(page_text(pdf, page));
    return job;
}

class ChartPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string why = scenario::PrivateScheduler::missing(); !why.empty()) GTEST_SKIP() << why;
        scheduler.emplace();
        ASSERT_TRUE(scheduler->running()) << "the private scheduler did not start:\n" << scheduler->log();
        ASSERT_TRUE(scheduler->add_queue(Queue, printer.port())) << scheduler->log();
        unsetenv("TAVLOR_CHARTS");
        unsetenv("TAVLOR_PAPER");
        home = fs::current_path();
        fs::current_path(scheduler->folder());
    }
    void TearDown() override {
        reset_printer();
        Headless = HeadlessState{};
        RunningTrap = &Tavlor.trap;
        unsetenv("TAVLOR_PRINTER");
        unsetenv("TAVLOR_CHARTS");
        if (!home.empty()) fs::current_path(home);
        scheduler.reset();
    }
    // The pages of the spool file's PDF without charts.
    Job plain_pdf(const fs::path& spool) const {
        const fs::path pdf = scheduler->folder() / "plain.pdf";
        EXPECT_EQ(write_report_pdf(spool.string(), pdf.string()), "");
        return job_of(read_file(pdf), scheduler->folder());
    }

    scenario::PrinterListener printer;
    std::optional<scenario::PrivateScheduler> scheduler;
    fs::path home;
};

// The reports' pages as without charts, then one chart page for each case, in the cases'
// order; none with the charts off, and a charts setting that cannot be taken sends nothing.
TEST_F(ChartPrintTest, TavlorCalcEndsThePdfWithEachCasesChart) {
    std::ofstream(scheduler->folder() / "cases.csv") << "max-drop\r\n.75\r\n.05\r\n";
    const std::vector<std::string> steam_table{"steam-table", "--pressure", "125", "--temperature", "345",
                                               "--max-drop", ".75", "--client", "Acme Pulp", "--description",
                                               "MAIN HEADER", "--date", "12-22-2026", "--report"};
    struct Case {
        const char* name;
        std::vector<std::string> more;  // the options after the table's own
        const char* charts;             // TAVLOR_CHARTS, or nullptr for unset
        std::vector<std::string> allowed;  // the chart pages' allowed drops, in order
        int status = 0;
    };
    const std::vector<Case> cases{
        {"one case to standard output", {}, nullptr, {".75"}},
        {"two cases to a file", {"--cases", "cases.csv", "--output", "out.prn"}, nullptr, {".75", ".05"}},
        {"charts off", {}, "off", {}},
        {"a charts setting it cannot take", {}, "maybe", {}, 1},
    };
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.charts) setenv("TAVLOR_CHARTS", c.charts, 1);
        else unsetenv("TAVLOR_CHARTS");
        std::vector<std::string> arguments = steam_table;
        arguments.insert(arguments.end(), c.more.begin(), c.more.end());
        arguments.insert(arguments.end(), {"--print", Queue});
        std::ostringstream out, err;
        const int status = run_tavlor_calc(arguments, out, err);
        unsetenv("TAVLOR_CHARTS");
        EXPECT_EQ(status, c.status) << err.str();
        if (c.status != 0) {
            EXPECT_NE(err.str().find("its PDF cannot be made"), std::string::npos) << err.str();
            EXPECT_NE(err.str().find("TAVLOR_CHARTS"), std::string::npos) << err.str();
            continue;
        }
        const fs::path spool = scheduler->folder() / "out.prn";
        if (out.str().size() > 0) std::ofstream(spool, std::ios::binary) << out.str();
        const Job plain = plain_pdf(spool);
        const std::vector<std::string> jobs = printer.jobs(static_cast<std::size_t>(++sent));
        ASSERT_EQ(jobs.size(), static_cast<std::size_t>(sent)) << scheduler->log();
        const Job job = job_of(jobs.back(), scheduler->folder());
        ASSERT_GT(plain.pages, 1);
        ASSERT_EQ(job.pages, plain.pages + static_cast<int>(c.allowed.size()));
        for (int page = 0; page < plain.pages; ++page) EXPECT_EQ(job.texts[page], plain.texts[page]) << page + 1;
        for (std::size_t k = 0; k < c.allowed.size(); ++k) {
            const std::string& chart = job.texts[static_cast<std::size_t>(plain.pages) + k];
            for (const std::string& text :
                 {std::string("KELVIRAN - STEAM PRESSURE-DROP TABLE"), std::string("CLIENT - Acme Pulp"),
                  std::string("DATE - 12-22-2026"), "ALLOWED DROP " + c.allowed[k] + " PSI/100 FT"})
                EXPECT_NE(chart.find(text), std::string::npos) << text << "\n" << chart;
        }
        fs::remove(spool);
    }
}

// Each calculation's report goes to the queue as its pages, then its program's chart page.
TEST_F(ChartPrintTest, EveryCalculationsReportEndsWithItsChart) {
    struct Case {
        std::vector<std::string> arguments;  // the calculation and its values
        const char* title;
    };
    const std::vector<Case> cases{
        {{"gas-table", "--pressure", "250", "--temperature", "60", "--specific-gravity", ".75", "--viscosity", ".011",
          "--max-drop", ".7"},
         "KELFIRNE - GAS PRESSURE-DROP TABLE"},
        {{"liquid-table", "--material", "2", "--liquid", "RESIN", "--water-characteristics", "N", "--viscosity", "1225",
          "--specific-gravity", ".96", "--temperature", "185", "--max-velocity", "3.5"},
         "KELDAPON - LIQUID PRESSURE-DROP TABLE"},
        {{"steam-line", "--pressure", "1350", "--temperature", "975", "--flow", "600000", "--length", "1000", "--points",
          "10", "--min-end-pressure", "1325"},
         "KELSUMO - STEAM LINE SIZING"},
        {{"stock-sizing", "--stock", "7", "--flow", "3485", "--consistency", "5", "--max-velocity", "9",
          "--min-velocity", "1.75"},
         "KELMOSA1 - PAPER-STOCK LINE SIZING"},
        {{"stock-friction", "--stock", "2", "--material", "1", "--temperature", "175", "--flow", "3485",
          "--inside-diameter", "10.42", "--consistency", "5", "--length", "542"},
         "KELMOSA2 - PAPER-STOCK FRICTION LOSS"},
    };
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--client", "Acme Pulp", "--description", "MAIN HEADER", "--date",
                                           "12-22-2026", "--report", "--output", "out.prn", "--print", Queue});
        std::ostringstream out, err;
        ASSERT_EQ(run_tavlor_calc(arguments, out, err), 0) << err.str();
        const Job plain = plain_pdf(scheduler->folder() / "out.prn");
        const std::vector<std::string> jobs = printer.jobs(++sent);
        ASSERT_EQ(jobs.size(), sent) << scheduler->log();
        const Job job = job_of(jobs.back(), scheduler->folder());
        ASSERT_GT(plain.pages, 0);
        ASSERT_EQ(job.pages, plain.pages + 1);
        for (int page = 0; page < plain.pages; ++page) EXPECT_EQ(job.texts[page], plain.texts[page]) << page + 1;
        const std::string& chart = job.texts.back();
        for (const char* text : {c.title, "CLIENT - Acme Pulp", "DESCRIPTION - MAIN HEADER", "DATE - 12-22-2026"})
            EXPECT_NE(chart.find(text), std::string::npos) << text << "\n" << chart;
    }
}

// A suite's report with a chart: the queue gets the PDF beside the spool file, which ends
// with the chart; when that PDF could not be written at first, the one made again for the
// queue ends with it too.
TEST_F(ChartPrintTest, SuitesReportGoesToTheQueueWithItsChart) {
    struct Case {
        const char* name;
        bool pdf_missing;
    };
    int sent = 0;
    for (const Case& c : {Case{"PDF beside", false}, Case{"PDF made again", true}}) {
        SCOPED_TRACE(c.name);
        headless_start({});
        reset_printer();
        load_message_list(true);
        RunningTrap = &Kelviran.trap;
        KeyHintRow = 19;
        HeadlessPrinter.real_spool = true;
        setenv("TAVLOR_PRINTER", (std::string("cups:") + Queue).c_str(), 1);
        if (c.pdf_missing) {
            HeadlessPrinter.file_size_limit_at_end = 100;
            headless_add_keys({" ", " "});  // the PDF's own message, then the queue's
            Headless.before_key[1] = [] { lift_file_size_limit(); };
        }
        begin_report("KELVIRAN", Started + sent);
        printer_byte(18);
        for (int row = 1; row <= 5; ++row) {
            printer_tab(8);
            printer_text("ROW " + std::to_string(row));
            printer_line_end();
        }
        set_report_chart(small_chart(0.75));
        printer_byte(12);
        printer_line_end();
        end_report();
        ASSERT_FALSE(Printer.written.empty());
        const fs::path spool = Printer.written.back().path;
        const std::vector<std::string> jobs = printer.jobs(static_cast<std::size_t>(++sent));
        ASSERT_EQ(jobs.size(), static_cast<std::size_t>(sent)) << scheduler->log();
        EXPECT_EQ(jobs.back(), read_file(pdf_path_for(spool.string())));
        const Job job = job_of(jobs.back(), scheduler->folder());
        ASSERT_EQ(job.pages, 2);
        EXPECT_NE(job.texts[0].find("ROW 5"), std::string::npos);
        EXPECT_NE(job.texts[1].find("ALLOWED DROP .75 PSI/100 FT"), std::string::npos) << job.texts[1];
    }
}

// Every chart a program draws, kept and read back in order, is the chart it was.
TEST(ChartStore, GivesBackTheChartsKeptInTheirOrder) {
    const std::vector<ChartPage> charts{
        steam_line_chart({Heading, 1, "12", 1325, {{0, 1350, 6857, 90000, false}, {100, 1346.98, 6873, 90100, true}}}),
        small_chart(0.75),
        liquid_table_chart({Heading, 10, {{5, "1/2", 1.5, 7.25}}}),
        stock_sizing_chart({Heading, 3.5, 9, {{2.5, 9, 123.456}, {14, 4.5, 1.28}}}),
        stock_friction_chart({Heading, "KRAFT", 9.96, 38.07, 13.11, 12.5, {{1, 2, 3}, {13.11, 12.5, 9}}}),
        ChartPage{},
    };
    TemporaryFolder folder;
    ChartStore store;
    ASSERT_EQ(store.open((folder.path / "charts").string()), "");
    for (const ChartPage& chart : charts) store.add(chart);
    ASSERT_EQ(store.read_back(), "");
    for (const ChartPage& chart : charts) {
        const ChartPage* read = store.next();
        ASSERT_NE(read, nullptr) << store.failure();
        EXPECT_TRUE(*read == chart);
    }
    EXPECT_EQ(store.next(), nullptr);
    EXPECT_EQ(store.failure(), "");

    // A file cut short gives back the charts before the cut, then says so.
    const fs::path cut = folder.path / "cut";
    ChartStore short_store;
    ASSERT_EQ(short_store.open(cut.string()), "");
    for (const ChartPage& chart : charts) short_store.add(chart);
    ASSERT_EQ(short_store.read_back(), "");
    fs::resize_file(cut, fs::file_size(cut) - 10);
    for (std::size_t k = 0; k + 1 < charts.size(); ++k) {
        const ChartPage* read = short_store.next();
        ASSERT_NE(read, nullptr) << k << ": " << short_store.failure();
        EXPECT_TRUE(*read == charts[k]) << k;
    }
    EXPECT_EQ(short_store.next(), nullptr);
    EXPECT_NE(short_store.failure().find("cannot read the charts back"), std::string::npos);
}

}  // namespace
