// Reports to CUPS queues, against a private scheduler whose raw queues print into socket
// listeners: the bytes a queue's printer gets are the report's PDF or its printer bytes, a
// report cut short is never sent, a queue that cannot take a job is told with CUPS's reason
// while both files stay in printout/, and a key sends the report once the queue is mended.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "calc/command.h"
#include "console/modules.h"
#include "console/print_queue.h"
#include "console/printer.h"
#include "console/report_pdf.h"
#include "console/screen.h"
#include "console/settings.h"
#include "kit/error_trap.h"
#include "kit/messages.h"
#include "kit/program.h"
#include "rules/fields.h"
#include "tests/cups_scheduler.h"
#include "tests/scenario.h"
#include "tests/support/headless.h"

using namespace tavlor;
namespace fs = std::filesystem;

namespace {

constexpr const char* Queue = "tavlor-test";
constexpr int HintRow = 19;
const std::time_t Started = 1798300800;  // a fixed start, so the report's name is known

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A short report with a page break and code page 437 bytes, as the programs send them.
void print_report() {
    begin_report("KELVIRAN", Started);
    printer_byte(18);
    set_printer_width(80);
    for (int row = 1; row <= 5; ++row) {
        printer_tab(8);
        printer_text("ROW " + std::to_string(row) + " 120\xF8");
        printer_line_end();
    }
    printer_byte(12);
    printer_line_end();
    end_report();
}

// What the message rows show, one string.
std::string message_rows() {
    std::string rows;
    for (int row = HintRow; row <= HintRow + 3; ++row) rows += trimmed(screen_text(row)) + " ";
    return rows;
}

class PrintQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string why = scenario::PrivateScheduler::missing(); !why.empty()) GTEST_SKIP() << why;
        scheduler.emplace();
        ASSERT_TRUE(scheduler->running()) << "the private scheduler did not start:\n" << scheduler->log();
        ASSERT_TRUE(scheduler->add_queue(Queue, printer.port())) << scheduler->log();
        headless_start({});
        reset_printer();
        load_message_list(true);
        RunningTrap = &Kelviran.trap;
        KeyHintRow = HintRow;
        HeadlessPrinter.real_spool = true;
        home = fs::current_path();
        fs::current_path(scheduler->folder());
        spool = scheduler->folder() / DefaultSpoolFolder / spool_file_name("KELVIRAN", Started);
    }
    void TearDown() override {
        reset_printer();
        Headless = HeadlessState{};
        RunningTrap = &Tavlor.trap;
        unsetenv("TAVLOR_PRINTER");
        if (!home.empty()) fs::current_path(home);
        scheduler.reset();
    }
    // Both files of the finished report are in printout/ under its name.
    void expect_files_kept() {
        EXPECT_TRUE(fs::exists(spool)) << spool;
        EXPECT_TRUE(fs::exists(pdf_path_for(spool.string())));
        EXPECT_EQ(read_file(spool).substr(0, 1), "\x12");
    }

    scenario::PrinterListener printer;
    std::optional<scenario::PrivateScheduler> scheduler;
    fs::path home, spool;
};

struct Delivery {
    const char* name;
    const char* setting;
    bool raw;            // the printer gets the .prn rather than the .pdf
    bool user_default;   // the queue is the user's default destination
};

class PrintQueueDelivery : public PrintQueueTest, public ::testing::WithParamInterface<Delivery> {};

TEST_P(PrintQueueDelivery, PrinterGetsTheReportFileByteForByte) {
    if (GetParam().user_default) scheduler->set_user_default(Queue);
    setenv("TAVLOR_PRINTER", GetParam().setting, 1);
    std::vector<std::string> told_in_turn;  // the row as the terminal gets it, and as it is left
    const auto look = [&] {
        const std::string row = trimmed(screen_text(HintRow));
        if (told_in_turn.empty() || told_in_turn.back() != row) told_in_turn.push_back(row);
    };
    Headless.on_flush = look;
    print_report();
    Headless.on_flush = nullptr;
    look();
    expect_files_kept();
    const fs::path sent = GetParam().raw ? spool : fs::path(pdf_path_for(spool.string()));
    std::vector<std::string> jobs = printer.jobs(1);
    ASSERT_EQ(jobs.size(), 1u) << scheduler->log();
    EXPECT_EQ(jobs[0], read_file(sent));
    EXPECT_EQ(trimmed(screen_text(HintRow)), std::string("The report went to ") + Queue + " as job 1");
    // Where the report is, then the queue's job, each shown long enough to read.
    ASSERT_GE(told_in_turn.size(), 2u);
    EXPECT_EQ(told_in_turn[told_in_turn.size() - 2], "The report is in printout/" + spool.filename().string() + " and .pdf");
    EXPECT_EQ(told_in_turn.back(), std::string("The report went to ") + Queue + " as job 1");
    EXPECT_DOUBLE_EQ(Headless.clock_seconds, 2 * DeviceTimes{}.queue_taken_milliseconds / 1000.0);
    EXPECT_EQ(scheduler->job_count(Queue), 1);
}

INSTANTIATE_TEST_SUITE_P(Settings, PrintQueueDelivery,
                         ::testing::Values(Delivery{"PdfToQueue", "cups:tavlor-test", false, false},
                                           Delivery{"RawToQueue", "cups-raw:tavlor-test", true, false},
                                           Delivery{"PdfToDefault", "cups:", false, true},
                                           Delivery{"RawToDefault", "cups-raw:", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintQueueTest, ReportCutShortIsNeverSent) {
    setenv("TAVLOR_PRINTER", "cups:tavlor-test", 1);
    begin_report("KELVIRAN", Started);
    printer_text("HALF A REPORT");
    printer_line_end();
    abandon_report();
    print_report();  // the next report goes, alone
    EXPECT_EQ(printer.jobs(2, 1).size(), 1u);
    EXPECT_EQ(scheduler->job_count(Queue), 1);
}

// Each way a queue cannot take the job: the message names the queue and CUPS's reason and
// where the report is kept; after the fault is mended, a key sends it.
struct Refusal {
    const char* name;
    const char* queue;
    std::function<void(scenario::PrivateScheduler&)> fault;
    std::function<void(scenario::PrivateScheduler&, int printer_port)> mend;
    std::function<std::string(const scenario::PrivateScheduler&)> reason;
};

class PrintQueueRefusal : public PrintQueueTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PrintQueueRefusal, ToldWithTheReasonAndSentByAKeyOnceMended) {
    const Refusal& refusal = GetParam();
    setenv("TAVLOR_PRINTER", (std::string("cups:") + refusal.queue).c_str(), 1);
    refusal.fault(*scheduler);
    headless_add_keys({" "});
    std::string told;
    Headless.before_key[0] = [&] {
        told = message_rows();
        refusal.mend(*scheduler, printer.port());
    };
    print_report();
    EXPECT_NE(told.find(std::string("Print queue ") + refusal.queue + " did not take the report: "), std::string::npos)
        << told;
    EXPECT_NE(told.find(refusal.reason(*scheduler)), std::string::npos) << told;
    EXPECT_NE(told.find("It is kept in printout/ as " + spool.filename().string() + " and .pdf"), std::string::npos)
        << told;
    EXPECT_NE(told.find("Press any key to try again, N to go on without printing it"), std::string::npos) << told;
    expect_files_kept();
    std::vector<std::string> jobs = printer.jobs(1);
    ASSERT_EQ(jobs.size(), 1u) << scheduler->log();
    EXPECT_EQ(jobs[0], read_file(pdf_path_for(spool.string())));
    EXPECT_EQ(trimmed(screen_text(HintRow)).substr(0, 19 + std::strlen(refusal.queue)),
              std::string("The report went to ") + refusal.queue);
    EXPECT_EQ(trimmed(screen_text(HintRow + 1)), "");  // the message rows are the program's again
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PrintQueueRefusal,
    ::testing::Values(
        Refusal{"Rejecting", Queue, [](auto& s) { ASSERT_TRUE(s.reject(Queue)); },
                [](auto& s, int) { ASSERT_TRUE(s.accept(Queue)); }, [](auto&) { return "is not accepting jobs"; }},
        Refusal{"Missing", "tavlor-later", [](auto&) {},
                [](auto& s, int port) { ASSERT_TRUE(s.add_queue("tavlor-later", port)); },
                [](auto&) { return "The printer or class does not exist."; }},
        Refusal{"NotRunning", Queue, [](auto& s) { s.stop(); }, [](auto& s, int) { ASSERT_TRUE(s.start()); },
                [](auto& s) { return "the print scheduler " + s.server() + " refused the connection"; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A queue's name comes from outside: the message shows its control bytes escaped, and no cell
// of the screen holds one.
TEST_F(PrintQueueTest, ControlBytesOfTheQueueAreShownEscaped) {
    setenv("TAVLOR_PRINTER", "cups:\x1b]0;x\x07", 1);
    headless_add_keys({"N"});
    std::string told;
    Headless.before_key[0] = [&] { told = message_rows(); };
    print_report();
    EXPECT_NE(told.find("Print queue \\x1b]0;x\\x07 did not take the report"), std::string::npos) << told;
    EXPECT_EQ(told.find_first_of("\x1b\x07"), std::string::npos) << told;
}

// A PDF that could not be written is made again for the queue once the fault is gone.
TEST_F(PrintQueueTest, MissingPdfIsMadeAgainBeforeItIsSent) {
    setenv("TAVLOR_PRINTER", "cups:tavlor-test", 1);
    HeadlessPrinter.file_size_limit_at_end = 100;
    headless_add_keys({" ", " "});  // the PDF's own message, then the queue's
    std::string told;
    Headless.before_key[1] = [&] {
        told = message_rows();
        lift_file_size_limit();
    };
    print_report();
    EXPECT_NE(told.find("The report was not sent to tavlor-test: its PDF could not be written"), std::string::npos)
        << told;
    std::vector<std::string> jobs = printer.jobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    expect_files_kept();
    EXPECT_EQ(jobs[0], read_file(pdf_path_for(spool.string())));
}

// Without the modules (cairo and CUPS not to be had) the report is printed and kept all the
// same: the PDF's failure is told, then the queue's message says that CUPS cannot be loaded;
// once the modules are back a key makes the PDF and sends it.
TEST_F(PrintQueueTest, WithoutTheModulesTheReportIsKeptAndSentByAKeyOnceTheyAreBack) {
    setenv("TAVLOR_PRINTER", "cups:tavlor-test", 1);
    struct UsualModules {
        const std::string folder = ModuleFolder;
        ~UsualModules() { ModuleFolder = folder; }
    } usual;
    ModuleFolder = (scheduler->folder() / "no-modules").string();
    headless_add_keys({" ", " "});  // the PDF's message, then the queue's
    std::string pdf_told, queue_told;
    Headless.before_key[0] = [&] { pdf_told = message_rows(); };
    Headless.before_key[1] = [&] {
        queue_told = message_rows();
        ModuleFolder = usual.folder;
    };
    print_report();
    EXPECT_NE(pdf_told.find("The report is printed, but its PDF could not be written."), std::string::npos) << pdf_told;
    EXPECT_NE(pdf_told.find("the PDF writer cannot be loaded: "), std::string::npos) << pdf_told;
    EXPECT_NE(queue_told.find("The report was not sent to tavlor-test: the print queue client (CUPS) cannot be loaded: "),
              std::string::npos)
        << queue_told;
    EXPECT_NE(queue_told.find("It is kept in printout/ as " + spool.filename().string()), std::string::npos) << queue_told;
    std::vector<std::string> jobs = printer.jobs(1);
    ASSERT_EQ(jobs.size(), 1u) << scheduler->log();
    expect_files_kept();
    EXPECT_EQ(jobs[0], read_file(pdf_path_for(spool.string())));
}

TEST_F(PrintQueueTest, NGoesOnWithoutSendingAndEscEndsTheRun) {
    ASSERT_TRUE(scheduler->reject(Queue));
    setenv("TAVLOR_PRINTER", "cups-raw:tavlor-test", 1);
    headless_add_keys({"x", "n"});
    print_report();  // one refused retry, then N: the program goes on
    EXPECT_EQ(Headless.keys_read, 2u);
    EXPECT_EQ(trimmed(screen_text(HintRow + 2)), "");
    expect_files_kept();
    EXPECT_EQ(message_rows().find("It is kept in printout/ as"), std::string::npos) << "the rows were not put back";

    headless_add_keys({scenario::Esc});
    EXPECT_THROW(print_report(), EndOfRun);
    EXPECT_EQ(printer.jobs(1, 0.5).size(), 0u);
    EXPECT_EQ(scheduler->job_count(Queue), 0);
}

// A scheduler that takes the connection and never answers: the wait is told on the screen,
// which is kept up to date meanwhile, and is given up so that the program goes on.
TEST_F(PrintQueueTest, SilentSchedulerIsToldAndGivenUp) {
    int port = 0;
    int silent = scenario::bound_socket(port);
    ASSERT_GE(silent, 0);
    setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(port)).c_str(), 1);
    setenv("TAVLOR_PRINTER", "cups:tavlor-test", 1);
    Headless.times.queue_slow_seconds = 0.2;
    Headless.times.queue_give_up_seconds = 1.5;
    static std::string shown_while_waiting;
    shown_while_waiting.clear();
    Headless.on_flush = [] {
        std::string row = trimmed(screen_text(HintRow));
        if (row.starts_with("Waiting")) shown_while_waiting = row;
    };
    headless_add_keys({"N"});
    std::string told;
    Headless.before_key[0] = [&] { told = message_rows(); };
    auto started = std::chrono::steady_clock::now();
    print_report();
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Headless.on_flush = nullptr;
    ::close(silent);
    EXPECT_EQ(shown_while_waiting, "Waiting for tavlor-test to take the report...");
    EXPECT_LT(waited, 10);
    EXPECT_NE(told.find("no answer from the print scheduler 127.0.0.1:" + std::to_string(port) + " in 1.5 seconds"),
              std::string::npos) << told;
    expect_files_kept();
}

// A queue that takes the job and will not print it yet: stopped with a reason, or holding
// every job. The screen tells it below the job, and so do both commands on standard error,
// with status 0: the job is taken, and waits there.
struct Waiting {
    const char* name;
    std::vector<std::string> admin;  // the command that makes the queue wait
    std::string told;                // what is told of job N, with N for its number
};

class PrintQueueWaiting : public PrintQueueTest, public ::testing::WithParamInterface<Waiting> {};

TEST_P(PrintQueueWaiting, ToldWithTheQueuesReasonAndTheJobTaken) {
    std::vector<std::string> admin = GetParam().admin;
    admin.insert(admin.begin() + 1, {"-h", scheduler->server()});
    ASSERT_EQ(scenario::run_program(admin, (scheduler->folder() / "admin.out").string()), 0) << scheduler->log();
    const auto told = [&](int job) {
        std::string text = GetParam().told;
        text.replace(text.find('N'), 1, std::to_string(job));
        return text;
    };

    setenv("TAVLOR_PRINTER", "cups:tavlor-test", 1);
    print_report();
    EXPECT_EQ(trimmed(screen_text(HintRow)), "The report went to tavlor-test as job 1");
    EXPECT_EQ(trimmed(screen_text(HintRow + 1)), told(1));
    expect_files_kept();

    const fs::path pdf = scheduler->folder() / "command.pdf";
    const std::string command = std::string(TAVLOR_PDF_TOOL) + " --print tavlor-test " + spool.string() + " " +
                                pdf.string() + " 2>" + (scheduler->folder() / "stderr").string();
    const int result = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(result));
    EXPECT_EQ(WEXITSTATUS(result), 0);
    const std::string said = read_file(scheduler->folder() / "stderr");
    EXPECT_TRUE(said.starts_with("tavlor-pdf: command.pdf went to tavlor-test as job 2\ntavlor-pdf: " + told(2) + "\n"))
        << said;

    std::ostringstream out, err;
    EXPECT_EQ(run_tavlor_calc({"steam-table", "--pressure", "125", "--temperature", "345", "--max-drop", ".75",
                               "--report", "--print", Queue},
                              out, err),
              0);
    EXPECT_EQ(err.str(), "tavlor-calc: the report went to tavlor-test as job 3\ntavlor-calc: " + told(3) + "\n");
    EXPECT_EQ(printer.jobs(1, 0.5).size(), 0u) << "a waiting queue printed";
    EXPECT_EQ(scheduler->job_count(Queue), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Queues, PrintQueueWaiting,
    ::testing::Values(Waiting{"Stopped", {"cupsdisable", "-r", "paper jam", Queue}, "tavlor-test is stopped: paper jam; job N waits there"},
                      Waiting{"Holding", {"lpadmin", "-p", Queue, "-o", "job-hold-until-default=indefinite"},
                              "job N is held on tavlor-test: job-hold-until-specified; it waits there"}),
    [](const auto& info) { return std::string(info.param.name); });

// The commands send what they made; a refusal is status 1 with CUPS's reason.
TEST_F(PrintQueueTest, TavlorPdfPrintsThePdfItWrote) {
    print_report();  // a spool file to make the PDF of (no queue set: nothing sent)
    const fs::path pdf = scheduler->folder() / "command.pdf";
    std::string sent;  // the PDF of the run the queue took (the next run writes it anew)
    for (const auto& [queue, status] : std::vector<std::pair<std::string, int>>{{Queue, 0}, {"tavlor-none", 1}}) {
        const std::string command = std::string(TAVLOR_PDF_TOOL) + " --print " + queue + " " + spool.string() + " " +
                                    pdf.string() + " 2>" + (scheduler->folder() / "stderr").string();
        int result = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(result));
        EXPECT_EQ(WEXITSTATUS(result), status) << queue;
        std::string said = read_file(scheduler->folder() / "stderr");
        said.erase(said.find('\n') + 1);  // what a sanitizer build adds below is not the tool's
        if (status == 0) EXPECT_EQ(said, "tavlor-pdf: command.pdf went to " + queue + " as job 1\n");
        else EXPECT_EQ(said, "tavlor-pdf: Print queue tavlor-none did not take command.pdf: The printer or class does not exist.\n");
        EXPECT_TRUE(fs::exists(pdf));
        if (status == 0) sent = read_file(pdf);
    }
    std::vector<std::string> jobs = printer.jobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0], sent);
    int no_queue = std::system((std::string(TAVLOR_PDF_TOOL) + " " + spool.string() + " --print 2>/dev/null").c_str());
    EXPECT_EQ(WEXITSTATUS(no_queue), 2) << "--print without a queue is bad usage";
}

TEST_F(PrintQueueTest, TavlorCalcPrintsTheReportItWrote) {
    const std::vector<std::string> steam_table = {"steam-table", "--pressure", "125", "--temperature", "345",
                                                  "--max-drop", ".75", "--date", "12-22-2026", "--report"};
    std::ostringstream plain, plain_err;
    ASSERT_EQ(run_tavlor_calc(steam_table, plain, plain_err), 0);
    for (const auto& [queue, status] : std::vector<std::pair<std::string, int>>{{Queue, 0}, {"tavlor-none", 1}}) {
        std::vector<std::string> arguments = steam_table;
        arguments.insert(arguments.end(), {"--print", queue});
        std::ostringstream out, err;
        EXPECT_EQ(run_tavlor_calc(arguments, out, err), status) << err.str();
        EXPECT_EQ(out.str(), plain.str()) << "the report is written whether the queue takes it or not";
        if (status == 0) EXPECT_EQ(err.str(), "tavlor-calc: the report went to " + queue + " as job 1\n");
        else EXPECT_EQ(err.str(), "tavlor-calc: Print queue tavlor-none did not take the report: The printer or class "
                                  "does not exist.\n");
    }
    std::vector<std::string> jobs = printer.jobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].starts_with("%PDF-"));

    std::ostringstream out, err;
    std::vector<std::string> no_report = {"steam-table", "--pressure", "125", "--temperature", "345",
                                          "--max-drop", ".75", "--print", Queue};
    EXPECT_EQ(run_tavlor_calc(no_report, out, err), 2);
    EXPECT_NE(err.str().find("--print sends the report: give --report too"), std::string::npos) << err.str();
}

// Each way there is no scheduler to take the job is told as what happened, with the address:
// none listening, something answering that is no scheduler, a host that cannot be found, a
// local socket that is not there.
TEST(PrintQueueReason, SaysWhatHappened) {
    const fs::path pdf = fs::temp_directory_path() / ("tavlor-reason-" + std::to_string(::getpid()) + ".pdf");
    std::ofstream(pdf) << "%PDF-1.4\n";
    struct SavedServer {
        const char* value = std::getenv("CUPS_SERVER");
        std::optional<std::string> saved = value ? std::optional<std::string>(value) : std::nullopt;
        ~SavedServer() { saved ? setenv("CUPS_SERVER", saved->c_str(), 1) : unsetenv("CUPS_SERVER"); }
    } restored;
    int closed = 0;
    ::close(scenario::bound_socket(closed));
    scenario::FixedAnswer garbage("\x01\x02 no scheduler here\r\n\r\n");
    scenario::FixedAnswer web_page("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 5\r\n\r\nhello");
    scenario::FixedAnswer not_found("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    const auto at = [](int port) { return "127.0.0.1:" + std::to_string(port); };
    const std::string nonsense = " answered with what is not a print scheduler's answer";
    struct Case {
        std::string server, reason;
    };
    for (const Case& c : {Case{at(closed), "the print scheduler " + at(closed) + " refused the connection"},
                          Case{at(garbage.port()), "the print scheduler " + at(garbage.port()) + nonsense},
                          Case{at(web_page.port()), "the print scheduler " + at(web_page.port()) + nonsense},
                          Case{at(not_found.port()), "the print scheduler " + at(not_found.port()) + " answered \"Not Found\""},
                          Case{"../../x", "the print scheduler's host ../.. cannot be found: "},
                          Case{"/nonexistent/cups.sock", "no print scheduler is running: there is no socket /nonexistent/cups.sock"}}) {
        setenv("CUPS_SERVER", c.server.c_str(), 1);
        const QueueJob job = submit_print_job({Queue, false}, pdf.string(), "reason.pdf");
        EXPECT_FALSE(job.taken) << c.server;
        EXPECT_TRUE(job.reason.starts_with(c.reason)) << c.server << ": " << job.reason;
    }
    fs::remove(pdf);
}

TEST(PrintQueueChoice, NamesTheQueuesAndNothingElse) {
    EXPECT_EQ(print_queue_choice("cups:office")->name, "office");
    EXPECT_FALSE(print_queue_choice("cups:office")->raw);
    EXPECT_TRUE(print_queue_choice("cups-raw:lab")->raw);
    EXPECT_EQ(print_queue_choice("cups-raw:lab")->name, "lab");
    EXPECT_EQ(print_queue_choice("cups:")->name, "");
    for (const char* other : {"printout", "/dev/lp0", "cups", "./cups:office", "CUPS:office", ""})
        EXPECT_FALSE(print_queue_choice(other)) << other;
    // Without the colon, "cups" names no queue: refused with the settings that would.
    const auto refusal = [](const char* setting) {
        setenv("TAVLOR_PRINTER", setting, 1);
        std::optional<std::string> refused = setting_refusal(Setting::Printer);
        unsetenv("TAVLOR_PRINTER");
        return refused;
    };
    EXPECT_EQ(refusal("cups"), "TAVLOR_PRINTER=cups names no print queue: write cups:QUEUE, or cups: "
                               "for the default one (./cups is a file of that name)");
    EXPECT_NE(refusal("cups-raw").value_or("").find("write cups-raw:QUEUE"), std::string::npos);
    for (const char* taken : {"cups:", "cups:office", "cups-raw:", "printout", "./cups", "CUPS", "cupsy", ""})
        EXPECT_FALSE(refusal(taken)) << taken;
}

}  // namespace
