// The program entry: answers --help and --version, or runs the suite in the terminal and
// leaves the closing text readable on the normal screen after the run.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "console/files.h"
#include "console/keys.h"
#include "console/print_queue.h"
#include "console/repeat.h"
#include "console/screen.h"
#include "console/shown_text.h"
#include "console/terminal.h"
#include "engineering/steam_model.h"
#include "kit/error_box.h"
#include "kit/program.h"
#include "programs/shared_run.h"
#include "rules/cp437.h"
#include "shell/startup.h"

namespace {

constexpr const char* Usage = "Usage: tavlor [--help | --version]\n";

void print_help() {
    // Only the current directory when the program cannot tell where it is itself.
    std::string data_folder = tavlor::DataFolders.size() > 1 ? tavlor::DataFolders.back() : "";
    std::printf(
        "%s"
        "Runs TAVLOR, six pipe-flow calculation programs for piping design engineers, full\n"
        "screen in a terminal of at least 80 columns and 25 rows. Without an option the suite\n"
        "starts at its title screen: F1 goes back to the main menu, F2 switches the sound off\n"
        "or on, Esc ends the run.\n"
        "\n"
        "  -h, --help     show this text and exit\n"
        "      --version  show the version and exit\n"
        "\n"
        "Data files are looked for in the current directory%s%s.\n"
        "Reports are written to the folder printout/ of the current directory, each as a\n"
        "printer spool file (.prn) with a PDF beside it.\n"
        "\n"
        "Environment: TAVLOR_PRINTER (a folder for the reports, or a printer device or file\n"
        "to append them to), TAVLOR_PAPER=a4 (A4 PDFs instead of US Letter), TAVLOR_SOUND=off\n"
        "(no sound device), TAVLOR_STEAM=if97 (KELSUMO and KELVIRAN on IAPWS-IF97 instead of\n"
        "the suite's own steam formulas).\n"
        "Exit status: 0 the run ended with Esc, 1 no usable terminal or out of memory, 2 bad\n"
        "usage. The manual page tavlor(1) tells more.\n",
        Usage, data_folder.empty() ? "" : ", then in ", data_folder.c_str());
}

// The exit status of a run answered by its options, or nothing when the suite is to run.
std::optional<int> answer_options(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    std::string_view option = argv[1];
    if (argc == 2 && (option == "--help" || option == "-h")) {
        print_help();
        return 0;
    }
    if (argc == 2 && option == "--version") {
        std::printf("tavlor %s\n", std::string(tavlor::SuiteVersion).c_str());
        return 0;
    }
    if (argc > 2)
        std::fprintf(stderr, "tavlor: one option at most\n");
    else
        std::fprintf(stderr, "tavlor: unknown option %s\n", tavlor::shown_text(argv[1]).c_str());
    std::fprintf(stderr, "%sWithout an option the suite starts; tavlor --help tells more.\n", Usage);
    return 2;
}

// Why the settings stop the suite before its screen starts, a line for each setting it cannot
// run with; empty when it can run. The values are shown with their control bytes escaped.
std::string refused_settings() {
    std::string refused;
    const char* steam = std::getenv("TAVLOR_STEAM");
    if (steam && *steam && !tavlor::steam_model_named(steam))
        refused += "tavlor: TAVLOR_STEAM=" + tavlor::shown_text(steam) +
                   " is no steam model: use classic (the suite's own formulas, as when unset) or if97 (IAPWS-IF97)\n";
    const char* printer = std::getenv("TAVLOR_PRINTER");
    if (const auto refusal = printer ? tavlor::print_setting_refusal(printer) : std::nullopt)
        refused += "tavlor: " + tavlor::shown_text(*refusal) + "\n";
    return refused;
}

// The rows of the last screen that hold text, as they stood, for the normal screen.
std::string last_screen_text() {
    std::string text;
    int first = 0, last = 0;
    for (int row = 1; row <= tavlor::ScreenRows; ++row)
        if (tavlor::screen_text(row).find_first_not_of(' ') != std::string::npos) {
            if (!first) first = row;
            last = row;
        }
    for (int row = first; first && row <= last; ++row) {
        std::string line = tavlor::screen_text(row);
        line.erase(line.find_last_not_of(' ') + 1);
        text += tavlor::cp437_to_utf8(line) + "\n";
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (auto status = answer_options(argc, argv)) return *status;
    if (const std::string refused = refused_settings(); !refused.empty()) {
        std::fputs(refused.c_str(), stderr);
        return 2;
    }
    tavlor::steam_model();  // the model is fixed before the screen starts
    std::string reason;
    if (!tavlor::terminal_open(reason)) {
        std::fprintf(stderr, "tavlor: %s\n", reason.c_str());
        return 1;
    }
    tavlor::use_back_end(tavlor::terminal_back_end());
    try {
        tavlor::run_shell(tavlor::SharedRun);  // the record the programs not yet given one read
    } catch (const tavlor::EndOfRun&) {
    } catch (...) {
        tavlor::terminal_close();
        throw;
    }
    std::string closing = last_screen_text();
    tavlor::terminal_close();
    std::fputs(closing.c_str(), stdout);
    // Out of memory ends the run after its message, as a failure.
    if (tavlor::ErrorNumber == tavlor::OutOfMemory) {
        std::fprintf(stderr, "tavlor: the run ended: out of memory\n");
        return 1;
    }
    return 0;
}
