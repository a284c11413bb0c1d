// The printer: print columns, the bytes of a report, failures that show the error box and
// continue after a key without losing or doubling a byte, and the spool files on disk.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>

#include "console/memory_printer.h"
#include "console/printer.h"
#include "console/report_pdf.h"
#include "console/spool.h"
#include "kit/error_box.h"
#include "kit/error_trap.h"
#include "kit/messages.h"
#include "kit/program.h"
#include "kit/report.h"
#include "kit/run.h"
#include "programs/keldapon_run.h"
#include "programs/kelfirne_run.h"
#include "programs/kelmosa1_run.h"
#include "programs/kelmosa2_run.h"
#include "programs/kelsumo_run.h"
#include "programs/kelviran_run.h"
#include "rules/fields.h"
#include "tests/data_fixture.h"
#include "tests/scenario.h"
#include "tests/support/headless.h"
#include "tests/table_program_fixture.h"

using namespace tavlor;
namespace fs = std::filesystem;

namespace {

std::time_t local_time(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

const std::time_t Started = local_time(2026, 12, 22, 15, 30, 0);
const std::string SpoolName = "KELVIRAN-20261222-153000.prn";

// A short report with what the real ones send: control bytes, a header placed by tabs, rows
// with a code page 437 character, a tab back to the line start, form feeds as lines.
void print_sample_report() {
    begin_report("KELVIRAN", Started);
    printer_byte(18);
    set_printer_width(80);
    printer_tab(35);
    printer_text("PAGE NO.");
    printer_text(" 1 ");
    printer_line_end();
    printer_line_end();
    printer_tab(4);
    printer_text(std::string(74, '+'));
    for (int row = 1; row <= 3; ++row) {
        printer_tab(8);  // past column 8: the tab ends the line before
        printer_text("   " + std::to_string(1000 * row));
        printer_tab(26);
        printer_text("1 1/2");
        printer_tab(39);
        printer_text(" 1.610");
        printer_tab(71);
        printer_text("  120\xF8");
    }
    printer_line_end();
    printer_byte(12);
    printer_line_end();
    printer_byte(12);
    printer_line_end();
    end_report();
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The names in a folder that end so, in order.
std::vector<std::string> names_ending(const fs::path& folder, std::string_view ending) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().ends_with(ending)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Whether the error box shows these message lines, each centred on its row from row 11.
::testing::AssertionResult box_shows(const std::vector<std::string_view>& lines) {
    if (scenario::text_at(8, 1, 80).find("***   E R R O R   ***") == std::string::npos)
        return ::testing::AssertionFailure() << "no error box title on row 8: " << scenario::text_at(8, 1, 80);
    int row = 11;
    for (std::string_view line : lines) {
        int column = (81 - static_cast<int>(line.size()) - 1) / 2;
        if (scenario::text_at(row, column, static_cast<int>(line.size())) != line)
            return ::testing::AssertionFailure() << "row " << row << " is \"" << scenario::text_at(row, 1, 80) << '"';
        ++row;
    }
    return ::testing::AssertionSuccess();
}

// Whether a report could take the file or device now: no other report holds it locked.
bool lock_free(const fs::path& path) {
    int descriptor = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    bool free = flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    close(descriptor);
    return free;
}

// What the error box says of the device on its free row, between its frames.
std::string box_detail() { return trimmed(scenario::text_at(14, 9, 63)); }

const std::vector<std::string_view> NotAvailable = {
    "PRINTER NOT AVAILABLE", "Make sure the printer is ON-LINE", "and has paper correctly loaded"};
const std::vector<std::string_view> OutOfPaperLines = {"OUT OF PAPER", "Load printer and press any",
                                                                 "key to continue"};

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless_start({});
        load_message_list(true);
        RunningTrap = &Kelviran.trap;
        KeyHintRow = 19;
        reset_printer();
        unsetenv("TAVLOR_PRINTER");
        home = fs::current_path();
        char name[] = "/tmp/tavlor-printer-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
    }
    void TearDown() override {
        reset_printer();
        Headless = HeadlessState{};
        RunningTrap = &Tavlor.trap;
        unsetenv("TAVLOR_PRINTER");
        fs::current_path(home);
        fs::remove_all(folder);
    }
    // The bytes of the sample report printed without any failure.
    std::string undisturbed_report() {
        print_sample_report();
        std::string bytes = MemoryPrinter.finished.at(0);
        undisturbed_writes = HeadlessPrinter.writes;
        reset_printer();
        return bytes;
    }
    void use_real_spool(const fs::path& destination) {
        HeadlessPrinter.real_spool = true;
        setenv("TAVLOR_PRINTER", destination.c_str(), 1);
    }
    fs::path home, folder;
    int undisturbed_writes = 0;
};

TEST_F(PrinterTest, SendsTheBytesALinePrinterGets) {
    begin_report("KELSUMO", Started);
    printer_byte(15);
    printer_tab(5);  // the control byte took column 1
    printer_text("A\xF8 B");
    EXPECT_EQ(Printer.column, 9);
    printer_line_end();
    EXPECT_EQ(Printer.column, 1);
    printer_byte(12);
    printer_line_end();
    printer_byte(18);
    set_printer_width(137);
    end_report();
    ASSERT_EQ(MemoryPrinter.finished.size(), 1u);
    EXPECT_EQ(MemoryPrinter.finished[0], "\x0f   A\xF8 B\r\n\x0c\r\n\x12");
    EXPECT_TRUE(MemoryPrinter.current.empty());
    EXPECT_FALSE(Printer.in_report);
}

TEST_F(PrinterTest, TabMovesToTheColumnOrStartsANewLine) {
    struct Case {
        int printed;  // characters already on the line
        int tab;
        std::string sent;
        int column;
    };
    const Case cases[] = {
        {0, 5, "    ", 5},   {4, 5, "", 5},          {5, 5, "\r\n    ", 5},
        {40, 5, "\r\n    ", 5}, {40, 41, "", 41},   {40, 44, "   ", 44},
        {40, 1, "\r\n", 1},  {0, 1, "", 1},
    };
    for (const Case& c : cases) {
        begin_report("KELVIRAN", Started);
        printer_text(std::string(static_cast<std::size_t>(c.printed), 'x'));
        printer_tab(c.tab);
        printer_text("|");
        end_report();
        EXPECT_EQ(MemoryPrinter.finished.back(), std::string(static_cast<std::size_t>(c.printed), 'x') + c.sent + "|")
            << "tab " << c.tab << " after " << c.printed;
        EXPECT_EQ(Printer.column, c.column + 1) << "tab " << c.tab << " after " << c.printed;
    }
}

TEST_F(PrinterTest, BadArgumentsAreIllegalFunctionCalls) {
    for (auto send : {+[] { printer_byte(256); }, +[] { printer_byte(-1); }, +[] { set_printer_width(0); }}) {
        try {
            send();
            ADD_FAILURE() << "no error raised";
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.code, IllegalFunctionCall);
        }
    }
    EXPECT_EQ(Headless.bells, 0);  // not a printer error: nothing is repeated here
}

// The destination fails part-way; after the box and a key the report goes on, and the paper
// holds exactly what an undisturbed run prints. Once the report's first byte is through, the
// box goes with its key and the screen is again the one the report was printing under; a
// failure of the first byte leaves the box for the preparation's next message.
TEST_F(PrinterTest, FailedWritesAreSentAgainAfterTheKey) {
    const std::string expected = undisturbed_report();
    ASSERT_GT(undisturbed_writes, 10);
    struct Case {
        const char* what;
        int first_write;
        int times;
        std::int16_t code;
        std::size_t bytes_through;
        std::vector<std::string_view> lines;
        int boxes;
        bool box_stays;
    };
    const int middle = undisturbed_writes / 2;
    const Case cases[] = {
        {"the first byte, as the printer is opened", 1, 1, DeviceUnavailable, 0, NotAvailable, 1, true},
        {"a write in the middle, twice, a part of it through", middle, 2, DeviceIoError, 2, NotAvailable, 2, false},
        {"the long rule line, a part of it through", 8, 1, DeviceTimeout, 30, NotAvailable, 1, false},
        {"the last line end", undisturbed_writes, 1, OutOfPaper, 1, OutOfPaperLines, 1, false},
        {"every write until the printer is put right", middle, -1, DeviceFault, 1, NotAvailable, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headless_start(std::vector<std::string>(static_cast<std::size_t>(c.boxes), scenario::Enter));
        KeyHintRow = 19;
        reset_printer();
        show_printer_message("Now printing report...");
        const ScreenState printing = Screen;
        HeadlessPrinter.fault = {c.first_write, c.times, c.code, c.bytes_through};
        int boxes_shown = 0;
        for (std::size_t key = 0; key < static_cast<std::size_t>(c.boxes); ++key)
            Headless.before_key[key] = [&, key] {
                boxes_shown += box_shows(c.lines);
                if (c.times < 0 && key == 2) HeadlessPrinter.fault.first_write = 0;
            };
        print_sample_report();
        EXPECT_EQ(boxes_shown, c.boxes);
        if (c.box_stays) EXPECT_TRUE(box_shows(c.lines));
        else EXPECT_TRUE(Screen.cells == printing.cells) << "row 8 shows: " << screen_text(8);
        EXPECT_EQ(ErrorNumber, c.code);
        EXPECT_EQ(Headless.bells, c.boxes);
        EXPECT_TRUE(Headless.keys.empty());
        EXPECT_EQ(KeyHintRow, 16);
        EXPECT_EQ(HeadlessPrinter.writes, undisturbed_writes + c.boxes);
        ASSERT_EQ(MemoryPrinter.finished.size(), 1u);
        EXPECT_EQ(MemoryPrinter.finished[0], expected);
    }
}

// The real spool: the destination cannot be opened (its folder's parent is a regular file,
// which stops root too) until the user puts it right while the box waits.
TEST_F(PrinterTest, UnopenableSpoolFolderIsRepeatedUntilPutRight) {
    const std::string expected = undisturbed_report();
    const fs::path blocker = folder / "blocker";
    write_file(blocker, "not a folder");
    use_real_spool(blocker / "spool");
    headless_start({scenario::Enter});
    std::string reason;
    Headless.before_key[0] = [&] {
        reason = box_detail();
        fs::remove(blocker);
        fs::create_directories(blocker / "spool");
    };
    print_sample_report();
    EXPECT_TRUE(box_shows(NotAvailable));
    EXPECT_EQ(reason, (blocker / "spool").string() + ": Not a directory");
    EXPECT_EQ(box_detail(), "") << "the reason went with the key, as the report went on";
    EXPECT_EQ(ErrorNumber, DeviceUnavailable);
    EXPECT_EQ(Headless.bells, 1);
    EXPECT_EQ(Printer.path, (blocker / "spool" / SpoolName).string());
    EXPECT_EQ(read_file(blocker / "spool" / SpoolName), expected);
    EXPECT_TRUE(MemoryPrinter.finished.empty());  // nothing went to the memory printer
}

// A destination that cannot be made or opened is named in the box, with the system's reason,
// between the box's frames: a name from outside has its control bytes escaped, and a long one
// keeps its end.
TEST_F(PrinterTest, DestinationThatCannotBeOpenedIsNamedWithItsReason) {
    const fs::path long_name = folder / std::string(100, 'n') / "lpt1.txt";
    struct Case {
        const char* what;
        std::function<void()> arrange;  // run in the test's folder, the working folder
        std::string starts, ends;       // what the detail starts and ends with
        bool stops_root;                // false where root may write all the same
    };
    const Case cases[] = {
        {"printout is a file", [] { write_file("printout", ""); }, "printout: ", "Not a directory", true},
        {"a read-only working folder",
         [&] { fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec); }, "printout: ",
         "Permission denied", false},
        {"the working folder is gone",
         [&] {
             fs::create_directory(folder / "gone");
             fs::current_path(folder / "gone");
             fs::remove(folder / "gone");
         },
         "printout: ", "No such file or directory", true},
        {"a named file in a missing folder", [] { setenv("TAVLOR_PRINTER", "gone/lpt1.txt", 1); }, "gone/lpt1.txt: ",
         "No such file or directory", true},
        {"a long name", [&] { setenv("TAVLOR_PRINTER", long_name.c_str(), 1); }, "...nnnn",
         "nnnn/lpt1.txt: No such file or directory", true},
        {"control bytes in the name", [] { setenv("TAVLOR_PRINTER", "\x1b[2J/\x07lpt1", 1); }, "\\x1b[2J/\\x07lpt1: ",
         "No such file or directory", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.stops_root && geteuid() == 0) continue;
        reset_printer();
        HeadlessPrinter.real_spool = true;
        unsetenv("TAVLOR_PRINTER");
        fs::current_path(folder);
        c.arrange();
        headless_start({scenario::Esc});
        std::string detail;
        bool inside_frame = false;
        Headless.before_key[0] = [&] {
            detail = box_detail();
            inside_frame = cell_at(14, 8).ch == 0xBA && cell_at(14, 72).ch == 0xBA;
        };
        EXPECT_THROW(print_sample_report(), EndOfRun);
        fs::permissions(folder, fs::perms::owner_all);
        fs::current_path(home);
        fs::remove(folder / "printout");
        EXPECT_EQ(ErrorNumber, DeviceUnavailable);
        EXPECT_TRUE(detail.starts_with(c.starts)) << detail;
        EXPECT_TRUE(detail.ends_with(c.ends)) << detail;
        EXPECT_LE(detail.size(), ErrorDetailWidth);
        EXPECT_TRUE(inside_frame);
    }
}

TEST_F(PrinterTest, FullDeviceIsOutOfPaper) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    use_real_spool("/dev/full");
    headless_start({scenario::Enter, scenario::Esc});
    bool shown_again = false;
    Headless.before_key[1] = [&] { shown_again = box_shows(OutOfPaperLines); };
    EXPECT_THROW(print_sample_report(), EndOfRun);
    EXPECT_TRUE(shown_again);
    EXPECT_EQ(ErrorNumber, OutOfPaper);
    EXPECT_EQ(Headless.bells, 2);
}

TEST_F(PrinterTest, MissingDeviceIsNotCreated) {
    const fs::path device = "/dev/tavlor-printer-test-" + std::to_string(getpid());
    use_real_spool(device);
    headless_start({scenario::Esc});
    bool shown = false;
    Headless.before_key[0] = [&] { shown = box_shows(NotAvailable); };
    EXPECT_THROW(print_sample_report(), EndOfRun);
    EXPECT_TRUE(shown);
    EXPECT_EQ(ErrorNumber, DeviceUnavailable);
    EXPECT_FALSE(fs::exists(device));
    fs::remove(device);
}

// A printer pipe whose reader has gone is a device error, not the end of the run; with a new
// reader the report goes on from the piece that failed.
TEST_F(PrinterTest, PipeWithoutReaderIsAnIoErrorAndContinues) {
    const fs::path pipe = folder / "printer.pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    int first_reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(first_reader, 0);
    use_real_spool(pipe);
    headless_start({scenario::Enter});
    begin_report("KELFIRNE", Started);
    printer_text("AB");
    char buffer[64];
    ASSERT_EQ(read(first_reader, buffer, sizeof buffer), 2);
    close(first_reader);
    int second_reader = -1;
    bool shown = false, held = false;
    Headless.before_key[0] = [&] {
        shown = box_shows(NotAvailable);
        second_reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        held = !lock_free(pipe);
    };
    printer_text("CD");
    printer_line_end();
    end_report();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(held) << "the report let go of the pipe while the box waited";
    EXPECT_EQ(ErrorNumber, DeviceIoError);
    ASSERT_GE(second_reader, 0);
    ssize_t got = read(second_reader, buffer, sizeof buffer);
    close(second_reader);
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0))), "CD\r\n");
}

TEST_F(PrinterTest, SpoolFilesAreNewAndNeverOverwritten) {
    const std::string expected = undisturbed_report();
    HeadlessPrinter.real_spool = true;
    fs::current_path(folder);
    const fs::path spool = folder / DefaultSpoolFolder;

    begin_report("KELVIRAN", Started);
    end_report();
    EXPECT_FALSE(fs::exists(spool)) << "a report that printed nothing made the spool folder";

    print_sample_report();  // printout/ is made when first needed
    EXPECT_EQ(read_file(spool / SpoolName), expected);
    const fs::path third = spool / spool_file_name("KELVIRAN", Started, 3);
    write_file(third, "an earlier report");
    print_sample_report();
    print_sample_report();
    EXPECT_EQ(read_file(spool / SpoolName), expected);
    EXPECT_EQ(read_file(spool / "KELVIRAN-20261222-153000-2.prn"), expected);
    EXPECT_EQ(read_file(third), "an earlier report");
    EXPECT_EQ(read_file(spool / "KELVIRAN-20261222-153000-4.prn"), expected);
    EXPECT_EQ(names_ending(spool, ".prn").size(), 4u);
    // Each finished report has its PDF beside it; the earlier report put there by hand has none.
    EXPECT_EQ(names_ending(spool, ".pdf"), (std::vector<std::string>{"KELVIRAN-20261222-153000-2.pdf",
                                                                   "KELVIRAN-20261222-153000-4.pdf",
                                                                   "KELVIRAN-20261222-153000.pdf"}));
}

TEST_F(PrinterTest, NamedFileIsAppendedToNotTruncated) {
    const std::string expected = undisturbed_report();
    const fs::path file = folder / "lpt1.txt";
    use_real_spool(file);
    print_sample_report();  // a file that is not there yet is made
    EXPECT_EQ(read_file(file), expected);
    print_sample_report();
    EXPECT_EQ(read_file(file), expected + expected);
    EXPECT_EQ(Printer.path, file.string());
}

// A named file is held locked from the report's first byte to its end, or to the moment it is
// stopped short (F1, Esc or a restart abandon it), and no longer.
TEST_F(PrinterTest, NamedFileIsLockedForTheReportsLength) {
    const fs::path file = folder / "lpt1.txt";
    write_file(file, "");
    use_real_spool(file);
    for (void (*end)() : {end_report, abandon_report}) {
        begin_report("KELVIRAN", Started);
        EXPECT_TRUE(lock_free(file)) << "locked before the first byte";
        printer_text("PAGE NO. 1");
        EXPECT_FALSE(lock_free(file));
        end();
        EXPECT_TRUE(lock_free(file));
    }
}

// Another report holds the file: the screen says what the program waits for, and a holder that
// keeps it as long as a stalled printer is a device timeout, whose box names the file. Once
// the holder lets go, the key lets the report go out whole, after the other's bytes.
TEST_F(PrinterTest, NamedFileHeldByAnotherReportIsWaitedFor) {
    const std::string expected = undisturbed_report();
    fs::current_path(folder);
    write_file("lpt1.txt", "THE OTHER REPORT");
    int holder = open("lpt1.txt", O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    use_real_spool("lpt1.txt");
    headless_start({scenario::Enter});
    Headless.times.printer_stall_seconds = 0.3;
    KeyHintRow = 19;
    std::string waiting, detail, at_box;
    Headless.on_flush = [&] {
        if (screen_text(19).find("Waiting") != std::string::npos) waiting = trimmed(screen_text(19));
    };
    Headless.before_key[0] = [&] {
        detail = box_detail();
        at_box = read_file("lpt1.txt");
        close(std::exchange(holder, -1));
    };
    print_sample_report();
    if (holder >= 0) close(holder);
    EXPECT_EQ(waiting, "Waiting: another report prints to lpt1.txt");
    EXPECT_EQ(ErrorNumber, DeviceTimeout);
    EXPECT_EQ(detail, "lpt1.txt: another report is printing there");
    EXPECT_EQ(at_box, "THE OTHER REPORT") << "nothing written while another report held the file";
    EXPECT_EQ(read_file("lpt1.txt"), "THE OTHER REPORT" + expected);
    EXPECT_TRUE(lock_free("lpt1.txt"));

    // A holder that lets go in time is only waited for: no box, and the message makes way.
    holder = open("lpt1.txt", O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    headless_start({});
    Headless.times.printer_stall_seconds = 5;
    KeyHintRow = 19;
    show_printer_message("Make sure your printer is on-line");
    const ScreenState before = Screen;
    Headless.on_flush = [&] {
        if (holder >= 0 && screen_text(19).find("Waiting") != std::string::npos) close(std::exchange(holder, -1));
    };
    print_sample_report();
    if (holder >= 0) close(holder);
    EXPECT_EQ(holder, -1) << "the wait was never shown";
    EXPECT_EQ(Headless.bells, 0);
    // The row names where the report went, in place of the wait; the rest is as it was.
    EXPECT_EQ(trimmed(screen_text(19)), "The report went to lpt1.txt");
    const auto row_19 = Screen.cells.begin() + 18 * ScreenColumns;
    EXPECT_TRUE(std::equal(Screen.cells.begin(), row_19, before.cells.begin()));
    EXPECT_TRUE(std::equal(row_19 + ScreenColumns, Screen.cells.end(), before.cells.begin() + 19 * ScreenColumns));
    EXPECT_EQ(read_file("lpt1.txt"), "THE OTHER REPORT" + expected + expected);
}

// Several suites print to one file at once: each report is in it whole, one after another.
TEST_F(PrinterTest, ReportsOfSeveralSuitesNeverInterleaveInOneFile) {
    const fs::path file = folder / "printer.out";
    use_real_spool(file);
    constexpr int Suites = 4;
    constexpr int Lines = 200;
    auto report_of = [](int suite) {
        std::string bytes;
        for (int line = 0; line < Lines; ++line) bytes += "SUITE " + std::to_string(suite) + " LINE " + std::to_string(line) + "\r\n";
        return bytes;
    };
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> suites;
    for (int suite = 1; suite <= Suites; ++suite) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int status = 1;
            try {
                close(start[1]);
                char go;
                if (read(start[0], &go, 1) != 0) _exit(2);
                headless_start({});
                Headless.times.printer_stall_seconds = 60;
                begin_report("KELVIRAN", Started);
                for (int line = 0; line < Lines; ++line) {
                    printer_text("SUITE " + std::to_string(suite) + " LINE " + std::to_string(line));
                    printer_line_end();
                    usleep(100);
                }
                end_report();
                status = Headless.bells == 0 ? 0 : 3;
            } catch (...) {
                status = 4;
            }
            _exit(status);
        }
        suites.push_back(child);
    }
    close(start[0]);
    close(start[1]);  // all of them go at once
    for (pid_t child : suites) {
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a suite ended with " << status;
    }
    std::string printed = read_file(file);
    ASSERT_EQ(printed.size(), Suites * report_of(1).size());
    std::vector<int> order;
    for (std::size_t at = 0; at < printed.size();) {
        const int suite = printed[at + 6] - '0';
        const std::string whole = report_of(suite);
        EXPECT_EQ(printed.substr(at, whole.size()), whole) << "the report at byte " << at << " is not whole";
        order.push_back(suite);
        at += whole.size();
    }
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace

// A report that stops short (F1, Esc or a restart while it prints) keeps its bytes, and its
// name says it is incomplete; the next report never takes a name that passes for it.
TEST_F(PrinterTest, ReportCutShortIsNamedIncomplete) {
    const std::string expected = undisturbed_report();
    HeadlessPrinter.real_spool = true;
    fs::current_path(folder);
    const fs::path spool = folder / DefaultSpoolFolder;
    begin_report("KELVIRAN", Started);
    printer_text("PAGE NO. 1");
    printer_line_end();
    EXPECT_EQ(Printer.path, (fs::path(DefaultSpoolFolder) / "KELVIRAN-20261222-153000-incomplete.prn").string());
    abandon_report();
    EXPECT_EQ(read_file(spool / "KELVIRAN-20261222-153000-incomplete.prn"), "PAGE NO. 1\r\n");
    EXPECT_FALSE(fs::exists(spool / SpoolName));

    print_sample_report();  // a new report, started in the same second, ends complete
    EXPECT_EQ(Printer.path, (fs::path(DefaultSpoolFolder) / "KELVIRAN-20261222-153000-2.prn").string());
    EXPECT_EQ(read_file(Printer.path), expected);
    EXPECT_EQ(names_ending(spool, ".prn").size(), 2u);
    EXPECT_EQ(names_ending(spool, ".pdf"), (std::vector<std::string>{"KELVIRAN-20261222-153000-2.pdf"}));

    // A report begun while another is still open abandons the first.
    begin_report("KELDAPON", Started);
    printer_text("X");
    begin_report("KELFIRNE", Started);
    EXPECT_EQ(read_file(spool / "KELDAPON-20261222-153000-incomplete.prn"), "X");
}

// A printer that takes no byte blocks no longer than the stall limit: device timeout, and after
// the key the report goes on where it stopped once the printer takes bytes again.
TEST_F(PrinterTest, StalledPrinterIsADeviceTimeoutAndContinues) {
    const fs::path pipe = folder / "stalled.pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);  // open, but reading nothing yet
    ASSERT_GE(reader, 0);
    use_real_spool(pipe);
    headless_start({scenario::Enter});
    Headless.times.printer_stall_seconds = 0.2;
    std::string received;
    std::thread drain;
    std::atomic<bool> done{false};
    bool shown = false;
    Headless.before_key[0] = [&] {
        shown = box_shows(NotAvailable);
        drain = std::thread([&] {
            char buffer[4096];
            for (;;) {
                ssize_t n = read(reader, buffer, sizeof buffer);
                if (n > 0) received.append(buffer, static_cast<std::size_t>(n));
                else if (done) break;
                else usleep(1000);
            }
        });
    };
    const std::string line(99, 'x');
    begin_report("KELVIRAN", Started);
    for (int i = 0; i < 2000; ++i) printer_text(line);  // far more than a pipe holds
    end_report();
    done = true;
    drain.join();
    close(reader);
    EXPECT_TRUE(shown);
    EXPECT_EQ(ErrorNumber, DeviceTimeout);
    EXPECT_EQ(Headless.bells, 1);
    EXPECT_EQ(received.size(), 2000 * line.size());
}

// A PDF that cannot be written (here past the file-size limit, as on a full disk) loses nothing of the report: the
// spool file is as without the fault, no partial PDF is left, and the user is told.
TEST_F(PrinterTest, PdfThatCannotBeWrittenLeavesTheReportAndSaysSo) {
    const std::string expected = undisturbed_report();
    HeadlessPrinter.real_spool = true;
    fs::current_path(folder);
    const fs::path spool = folder / DefaultSpoolFolder;
    headless_start({"k"});
    HeadlessPrinter.file_size_limit_at_end = 100;
    std::string told, reason;
    Headless.before_key[0] = [&] {
        told = scenario::text_at(19, 1, 80);
        reason = scenario::text_at(20, 1, 80);
    };
    print_sample_report();
    lift_file_size_limit();
    EXPECT_EQ(read_file(spool / SpoolName), expected);
    EXPECT_EQ(names_ending(spool, ""), (std::vector<std::string>{SpoolName}));
    EXPECT_NE(told.find("its PDF could not be written"), std::string::npos) << told;
    EXPECT_FALSE(reason.find_first_not_of(' ') == std::string::npos);
    EXPECT_TRUE(Headless.keys.empty()) << "the message waits for a key";
    // Then the report is named without its PDF, and listed so for the closing text.
    EXPECT_EQ(trimmed(screen_text(19)), "The report is in " + (fs::path(DefaultSpoolFolder) / SpoolName).string());
    ASSERT_EQ(Printer.written.size(), 1u);
    EXPECT_EQ(written_report_line(Printer.written[0]),
              (fs::path(DefaultSpoolFolder) / SpoolName).string() + " (its PDF could not be written)");

    // A device or a file named by TAVLOR_PRINTER gets no PDF.
    use_real_spool(folder / "lpt1.txt");
    print_sample_report();
    EXPECT_EQ(names_ending(folder, ".pdf"), std::vector<std::string>{});
}

// A printer that takes its bytes slowly is working, not stalled. A pipe of one page read at
// 128 bytes a second tells of room only once its whole page is read, every 32 s, but its count
// of unread bytes goes down all the while; the stall limit here is a second. While the printer
// holds the program up, the screen drawn so far is on the terminal.
TEST_F(PrinterTest, SlowPrinterIsNotStalled) {
    if (sysconf(_SC_PAGESIZE) != 4096) GTEST_SKIP() << "the pipe's page would take too long to drain";
    const fs::path pipe = folder / "slow.pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(fcntl(reader, F_SETPIPE_SZ, 4096), 4096);
    use_real_spool(pipe);
    headless_start({});
    Headless.times.printer_stall_seconds = 1;
    bool shown_while_printing = false;
    Headless.on_flush = [&] { shown_while_printing |= screen_text(KeyHintRow).find("Now printing report...") != std::string::npos; };
    std::string received;
    std::atomic<bool> done{false};
    std::thread drain([&] {
        char buffer[16];
        for (;;) {
            ssize_t n = read(reader, buffer, sizeof buffer);
            if (n > 0) received.append(buffer, static_cast<std::size_t>(n));
            else if (done) break;
            usleep(125000);
        }
    });
    const std::string line(98, 'x');
    std::string expected = "\x12";
    EXPECT_NO_THROW({
        prepare_printer(Kelviran, 18, 80);
        for (int i = 0; i < 45; ++i) {
            printer_text(line);
            printer_line_end();
            expected += line + "\r\n";
        }
        show_printer_message("");
        end_report();
    });
    done = true;
    drain.join();
    close(reader);
    EXPECT_EQ(Headless.bells, 0) << "no error box";
    EXPECT_EQ(received, expected);
    EXPECT_TRUE(shown_while_printing);
}

// The first write of a report meets the file-size limit: no empty spool file is left, whether
// the user ends the run at the error box or lifts the limit, when the report is whole.
TEST_F(PrinterTest, FirstWriteThatFailsLeavesNoEmptySpoolFile) {
    const std::string expected = undisturbed_report();
    fs::current_path(folder);
    const fs::path spool = folder / DefaultSpoolFolder;
    for (bool lifted : {false, true}) {
        SCOPED_TRACE(lifted ? "the limit lifted at the box" : "Esc at the box");
        headless_start({lifted ? scenario::Enter : scenario::Esc});
        HeadlessPrinter.real_spool = true;
        FileSizeLimit limit(0);
        bool shown = false;
        Headless.before_key[0] = [&] {
            shown = box_shows(OutOfPaperLines);
            if (lifted) limit.lift();
        };
        if (lifted) print_sample_report();
        else EXPECT_THROW(print_sample_report(), EndOfRun);
        limit.lift();
        reset_printer();
        EXPECT_TRUE(shown);
        EXPECT_EQ(ErrorNumber, OutOfPaper);
        EXPECT_EQ(names_ending(spool, ".prn"), lifted ? std::vector<std::string>{SpoolName} : std::vector<std::string>{});
        if (lifted) {
            EXPECT_EQ(read_file(spool / SpoolName), expected);
        }
    }
}

namespace {

// KELVIRAN's worked example: no to the options, the job header, the steam, Enter on the
// properties screen and a key on the end screen.
std::vector<std::string> kelviran_keys() {
    using namespace scenario;
    return script({{"N"}, typed("Acme Pulp"), {Enter}, typed("88-1042"), {Enter}, typed("MAIN HEADER"), {Enter},
                   typed("125"), {Enter}, typed("345"), {Enter}, typed(".75"), {Enter}, {Enter, "k"}});
}

class FileSizeLimitTest : public scenario::TableProgramTest<Kelviran, run_steam_table> {
protected:
    void SetUp() override {
        TableProgramTest::SetUp();
        ASSERT_TRUE(run(kelviran_keys()));
        undisturbed = report();
        writes = HeadlessPrinter.writes;
        reset_printer();
        run_record.fields.clear();
    }
    // The keys of the worked example with one for the error box before the end screen's.
    static std::vector<std::string> keys_with_box() {
        std::vector<std::string> keys = kelviran_keys();
        keys.insert(keys.end() - 1, "k");
        return keys;
    }
    std::string undisturbed;
    int writes = 0;
};

}  // namespace

// A report that meets the file-size limit is a full printer: the out-of-paper box over what
// was printed, and once the limit is lifted (the key) the report goes on, nothing lost. The
// headless printer's failure as the spool raises it:
TEST_F(FileSizeLimitTest, ReportOverTheLimitGoesOnAfterTheKey) {
    std::vector<std::string> keys = keys_with_box();
    HeadlessPrinter.fault = PrinterFault{writes / 2, 1, DeviceIoError, 3, EFBIG};
    headless_start(keys);
    Headless.before_key[keys.size() - 2] = [&] {
        scenario::expect_box_line(11, "OUT OF PAPER");
        EXPECT_EQ(undisturbed.substr(0, MemoryPrinter.current.size()), MemoryPrinter.current);
    };
    run_program(run_record, Kelviran, run_steam_table);
    EXPECT_EQ(ErrorNumber, OutOfPaper);
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(report(), undisturbed);
}

// and for real: the spool file under ulimit -f 4, lifted while the box waits.
TEST_F(FileSizeLimitTest, SpoolFileOverTheLimitGoesOnAfterTheKey) {
    char name[] = "/tmp/tavlor-limit-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const fs::path folder = name;
    setenv("TAVLOR_PRINTER", name, 1);
    HeadlessPrinter.real_spool = true;
    std::vector<std::string> keys = keys_with_box();
    headless_start(keys);
    std::vector<std::string> at_box;
    {
        FileSizeLimit limit(4096);
        Headless.before_key[keys.size() - 2] = [&] {
            scenario::expect_box_line(11, "OUT OF PAPER");
            at_box = names_ending(folder, ".prn");
            if (at_box.size() == 1) {
                EXPECT_EQ(read_file(folder / at_box[0]), undisturbed.substr(0, 4096));
            }
            limit.lift();
        };
        run_program(run_record, Kelviran, run_steam_table);
    }
    unsetenv("TAVLOR_PRINTER");
    EXPECT_EQ(ErrorNumber, OutOfPaper);
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(at_box.size(), 1u);
    const std::vector<std::string> spooled = names_ending(folder, ".prn");
    ASSERT_EQ(spooled.size(), 1u);
    EXPECT_EQ(spooled[0].find(IncompleteMark), std::string::npos);
    EXPECT_EQ(read_file(folder / spooled[0]), undisturbed);
    EXPECT_EQ(names_ending(folder, ".pdf").size(), 1u);
    fs::remove_all(folder);
}

// A finished report is named on the printing row, as a queue's job is, for as long; the run
// keeps each report that reached its destination, finished or not, for the closing text. A
// path from outside shows its control bytes escaped, and one too long for the row is cut from
// its front.
TEST_F(PrinterTest, EachReportIsNamedOnTheRowAndListedForTheClosingText) {
    HeadlessPrinter.real_spool = true;
    const std::string long_folder = std::string(90, 'd');
    struct Case {
        const char* name;
        std::string setting, folder_made;  // the printer setting, and a folder the case makes for it
        std::string row, line;             // the row once the report is out, and its line in the list
    };
    const std::vector<Case> cases{
        {"the spool folder", "", "", "The report is in printout/" + SpoolName + " and .pdf",
         "printout/" + SpoolName + " and .pdf"},
        {"a named file", "lpt1.txt", "", "The report went to lpt1.txt", "lpt1.txt (a report of KELVIRAN)"},
        {"a folder named with control bytes", "out\x1b[2J", "out\x1b[2J",
         "The report is in out\\x1b[2J/" + SpoolName + " and .pdf", "out\\x1b[2J/" + SpoolName + " and .pdf"},
        {"a long folder", long_folder, long_folder,
         "The report is in ..." + long_folder.substr(90 - 20) + "/" + SpoolName + " and .pdf",
         long_folder + "/" + SpoolName + " and .pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_printer();
        HeadlessPrinter.real_spool = true;
        headless_start({});
        const fs::path here = folder / std::to_string(&c - cases.data());
        fs::create_directories(here);
        fs::current_path(here);
        if (!c.folder_made.empty()) fs::create_directory(c.folder_made);
        if (c.setting.empty()) unsetenv("TAVLOR_PRINTER");
        else setenv("TAVLOR_PRINTER", c.setting.c_str(), 1);
        print_sample_report();
        EXPECT_EQ(trimmed(screen_text(19)), c.row);
        EXPECT_LE(trimmed(screen_text(19)).size(), 78u);
        EXPECT_EQ(screen_text(19).find('\x1b'), std::string::npos);
        EXPECT_DOUBLE_EQ(Headless.clock_seconds, DeviceTimes{}.queue_taken_milliseconds / 1000.0);
        ASSERT_EQ(Printer.written.size(), 1u);
        EXPECT_EQ(written_report_line(Printer.written[0]), c.line);
    }

    // Stopped short: listed as such, and never named as a finished report; a report stopped
    // before its first byte left nothing, and is not listed.
    reset_printer();
    HeadlessPrinter.real_spool = true;
    headless_start({});
    fs::current_path(folder);
    unsetenv("TAVLOR_PRINTER");
    for (const std::string& destination : {std::string(""), std::string("lpt1.txt")}) {
        if (!destination.empty()) setenv("TAVLOR_PRINTER", destination.c_str(), 1);
        begin_report("KELVIRAN", Started);
        printer_text("PAGE NO. 1");
        abandon_report();
        begin_report("KELVIRAN", Started);
        abandon_report();
    }
    ASSERT_EQ(Printer.written.size(), 2u);
    EXPECT_EQ(written_report_line(Printer.written[0]),
              "printout/KELVIRAN-20261222-153000-incomplete.prn (stopped before its end)");
    EXPECT_EQ(written_report_line(Printer.written[1]), "lpt1.txt (a report of KELVIRAN, stopped before its end)");
    EXPECT_EQ(screen_text(19).find("The report"), std::string::npos);
}

// A table program draws its end screen before the report's last lines; that screen, which
// says the report is complete, reaches the terminal only once the report is on disk under
// its finished name.
TEST_F(PrinterTest, EndScreenReachesTheTerminalWithTheReportOnDisk) {
    HeadlessPrinter.real_spool = true;
    fs::current_path(folder);
    std::vector<bool> on_disk_when_shown;
    Headless.on_flush = [&] {
        if (screen_text(11, 30, 17) == "TABLE IS COMPLETE")
            on_disk_when_shown.push_back(fs::exists(folder / DefaultSpoolFolder / SpoolName));
    };
    begin_report("KELVIRAN", Started);
    printer_text("PAGE NO. 1");
    print_at(11, 30, "TABLE IS COMPLETE");
    printer_line_end();
    end_report();
    show_screen_now();  // the end screen's key wait
    ASSERT_FALSE(on_disk_when_shown.empty());
    EXPECT_EQ(std::count(on_disk_when_shown.begin(), on_disk_when_shown.end(), false), 0);
}

namespace {

// A program's keys from its start to the key that starts its report, and those after the
// report (its end screen's key).
struct PrintingRun {
    const ProgramIdentity& program;
    ProgramEntry run;
    std::vector<std::string> to_print;
    std::vector<std::string> after;
};

std::vector<std::string> typed_fields(std::initializer_list<const char*> texts) {
    std::vector<std::string> keys;
    for (const char* text : texts) keys = scenario::script({keys, scenario::typed(text), {scenario::Enter}});
    return keys;
}

std::vector<PrintingRun> printing_runs() {
    using namespace scenario;
    const std::vector<std::string> header = typed_fields({"Acme Pulp", "88-1042", "MAIN HEADER"});
    return {
        {Kelsumo, run_steam_sizing,
         script({{"2", Enter}, header, typed_fields({"1350", "975", "600000", "1000", "10", "12.5"}),
                 {"Y", Enter, "P"}}),
         {}},
        {Kelviran, run_steam_table, script({{"N"}, header, typed_fields({"125", "345", ".75"}), {Enter}}), {"k"}},
        {Keldapon, run_liquid_table,
         script({header, {"2", Enter, "N"}, typed_fields({"RESIN"}), {"N", Enter},
                 typed_fields({"1225", ".96", "185", "3.5"}), {"P"}}),
         {"k"}},
        {Kelmosa1, run_stock_sizing,
         script({header, {"7", Enter}, typed_fields({"3485", "5", "9", "1.75"}), {"Y", Enter}}), {}},
        {Kelmosa2, run_stock_friction,
         script({header, typed_fields({"2", "1", "175", "500", "10.42", "5", "542"}), {"Y", Enter, "Y", Enter}}),
         {}},
        {Kelfirne, run_gas_table,
         script({{"N"}, header, typed_fields({"250", "60", ".75", ".011", ".7"}), {"P"}}), {"k"}},
    };
}

class ProgramPrinting : public scenario::SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        data.write("SPEC1.DAT", read_file(fs::path(TAVLOR_DATA_DIR) / "SPEC1.DAT"));
    }
    // A fresh record and a fresh start of the back end, with these keys.
    void start(const std::vector<std::string>& keys) {
        run_record = RunRecord{};
        reset_process_state();
        load_message_list(true);
        headless_start(keys);
    }
    scenario::DataFolder data;
    RunRecord run_record;
};

// The rows on which two screens differ, in text or colour.
std::vector<int> rows_differing(const ScreenState& a, const ScreenState& b) {
    std::vector<int> rows;
    for (int row = 1; row <= ScreenRows; ++row) {
        const auto from = static_cast<std::size_t>((row - 1) * ScreenColumns);
        if (!std::equal(a.cells.begin() + from, a.cells.begin() + from + ScreenColumns, b.cells.begin() + from))
            rows.push_back(row);
    }
    return rows;
}

std::string row_text(const ScreenState& screen, int row) {
    std::string text;
    for (int column = 0; column < ScreenColumns; ++column)
        text += static_cast<char>(screen.cells[static_cast<std::size_t>((row - 1) * ScreenColumns + column)].ch);
    return text;
}

}  // namespace

// Every program meets a printer error in the middle of its report: once the box's key is read,
// the screen is again the one the report was printing under (the program's own screen, with
// "Now printing report..." on its own row), before the rest of the report goes out, and the
// report is byte for byte the undisturbed one.
TEST_F(ProgramPrinting, ScreenUnderThePrinterBoxComesBackAndTheReportGoesOn) {
    for (const PrintingRun& printing : printing_runs()) {
        SCOPED_TRACE(std::string(printing.program.name));
        reset_printer();
        std::vector<std::string> keys = scenario::script({printing.to_print, printing.after});
        start(keys);
        run_program(run_record, printing.program, printing.run);
        ASSERT_EQ(Headless.keys_read, keys.size());
        ASSERT_EQ(MemoryPrinter.finished.size(), 1u);
        const std::string undisturbed = MemoryPrinter.finished[0];
        const int writes = HeadlessPrinter.writes;
        reset_printer();

        // The screen at the print key, which printing changes only on the row of its messages,
        // and the screen as it reaches the terminal once the box's key is read.
        const std::size_t box_key = printing.to_print.size();
        ScreenState at_print_key;
        std::optional<ScreenState> after_box;
        bool box_shown = false;
        keys = scenario::script({printing.to_print, {"k"}, printing.after});
        start(keys);
        HeadlessPrinter.fault = PrinterFault{writes / 2, 1, DeviceTimeout, 2};
        Headless.before_key[box_key] = [&] { box_shown = box_shows(NotAvailable); };
        Headless.on_flush = [&] {
            if (Headless.keys_read == box_key - 1) at_print_key = Screen;
            if (Headless.keys_read == box_key + 1 && !after_box) after_box = Screen;
        };
        run_program(run_record, printing.program, printing.run);

        EXPECT_TRUE(box_shown);
        EXPECT_EQ(Headless.keys_read, keys.size());
        ASSERT_EQ(MemoryPrinter.finished.size(), 1u);
        EXPECT_EQ(MemoryPrinter.finished[0], undisturbed);
        ASSERT_TRUE(after_box.has_value()) << "the screen did not reach the terminal after the box's key";
        const int row = printing.program.key_hint_row;
        EXPECT_EQ(rows_differing(*after_box, at_print_key), std::vector<int>{row});
        EXPECT_EQ(row_text(*after_box, row).find("Now printing report..."), 28u) << row_text(*after_box, row);
    }
}
