// The program entry: answers --help, --version and --settings, or runs the suite in the
// terminal and leaves the closing text readable on the normal screen after the run, followed
// by the reports the run wrote.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"
#include "console/keys.h"
#include "console/printer.h"
#include "console/screen.h"
#include "console/settings.h"
#include "console/shown_text.h"
#include "console/terminal.h"
#include "engineering/steam_model.h"
#include "kit/error_box.h"
#include "kit/program.h"
#include "kit/run.h"
#include "programs/run_inputs.h"
#include "rules/cp437.h"
#include "rules/errors.h"
#include "shell/startup.h"

namespace {

constexpr const char* Usage = "Usage: tavlor [--help | --version | --settings | --inputs NAME.csv]\n";

// Every setting is the suite's: the printer, the paper, the steam model, the sound, the charts.
const std::vector<tavlor::Setting> SuiteSettings = {tavlor::Setting::Printer, tavlor::Setting::Paper,
                                                    tavlor::Setting::Steam, tavlor::Setting::Sound,
                                                    tavlor::Setting::Charts};

// The settings file as --help names it.
std::string settings_file_words() {
    const std::string path = tavlor::settings_file_path();
    return path.empty() ? "$XDG_CONFIG_HOME/tavlor/settings" : tavlor::shown_text(path);
}

void print_help() {
    // Only the current directory when the program cannot tell where it is itself.
    std::string data_folder = tavlor::DataFolders.size() > 1 ? tavlor::DataFolders.back() : "";
    std::printf(
        "%s"
        "Runs TAVLOR, six pipe-flow calculation programs for piping design engineers,\n"
        "full screen in a terminal of at least 80 columns and 25 rows. Without an option\n"
        "the suite starts at its title screen: F1 goes back to the main menu, F2 switches\n"
        "the sound off or on, Esc ends the run.\n"
        "\n"
        "  -h, --help     show this text and exit\n"
        "      --version  show the version and exit\n"
        "      --settings show each setting in force and where it came from, and exit\n"
        "      --inputs NAME.csv\n"
        "                 start the program of a report's inputs (kept beside its .prn),\n"
        "                 every field offering the file's texts, the menu after it\n"
        "\n"
        "Data files are looked for in the current directory%s%s.\n"
        "Reports are written to the folder printout/ of the current directory, each as a\n"
        "printer spool file (.prn) with a PDF and the run's inputs (.csv) beside it,\n"
        "from which tavlor-calc makes the report again (tavlor(1) tells how).\n"
        "\n"
        "Settings: each is a \"name = value\" line of the settings file\n"
        "  %s\n"
        "or its environment variable, which wins; --settings shows those in force.\n"
        "  printer  TAVLOR_PRINTER  a folder for the reports, a printer device or file to\n"
        "                           append them to, or cups:QUEUE (printout/ when unset)\n"
        "  paper    TAVLOR_PAPER    the PDFs' paper: letter, a4, legal and others (the\n"
        "                           system's paper size when unset, else letter)\n"
        "  steam    TAVLOR_STEAM    classic, or if97: KELSUMO and KELVIRAN on IAPWS-IF97\n"
        "  sound    TAVLOR_SOUND    on, or off: no sound device\n"
        "  charts   TAVLOR_CHARTS   on, or off: the PDFs without their chart page\n"
        "Exit status: 0 the run ended with Esc, 1 no usable terminal or out of memory,\n"
        "2 bad usage or a setting the suite cannot take. The manual page tavlor(1) tells\n"
        "more.\n",
        Usage, data_folder.empty() ? "" : ",\nthen in ", data_folder.c_str(),
        settings_file_words().c_str());
}

// Tells on standard error what in the settings the suite cannot run with, a line each (the
// settings file's problems first); whether there was any.
bool tell_refusals() {
    const std::vector<std::string> refusals = tavlor::settings_refusals(SuiteSettings);
    for (const std::string& refusal : refusals) std::fprintf(stderr, "tavlor: %s\n", refusal.c_str());
    return !refusals.empty();
}

// The steam model the setting names, classic when it names none.
tavlor::SteamModel setting_steam_model() {
    return tavlor::steam_model_named(tavlor::setting_value(tavlor::Setting::Steam)).value_or(tavlor::SteamModel::Classic);
}

// The record of a run's inputs file for --inputs, or the status of a file that is none.
std::optional<int> read_inputs(const char* path, std::optional<tavlor::RunRecord>& inputs) {
    try {
        inputs = tavlor::run_from_inputs_file(path, setting_steam_model());
        return std::nullopt;
    } catch (const tavlor::InputsRefused& refused) {
        std::fprintf(stderr, "tavlor: --inputs: %s is not a report's inputs file: %s\n",
                     tavlor::shown_text(path).c_str(), tavlor::shown_text(refused.message).c_str());
        return 2;
    }
}

// The exit status of a run answered by its options, or nothing when the suite is to run
// (on the record of an inputs file, with --inputs).
std::optional<int> answer_options(int argc, char** argv, std::optional<tavlor::RunRecord>& inputs) {
    if (argc < 2) return std::nullopt;
    std::string_view option = argv[1];
    if (argc == 3 && option == "--inputs") return read_inputs(argv[2], inputs);
    if (argc == 2 && (option == "--help" || option == "-h")) {
        print_help();
        return 0;
    }
    if (argc == 2 && option == "--version") {
        std::printf("tavlor %s\n", std::string(tavlor::SuiteVersion).c_str());
        return 0;
    }
    if (argc == 2 && option == "--settings") {
        std::fputs(tavlor::settings_report().c_str(), stdout);
        return tell_refusals() ? 2 : 0;
    }
    if (argc == 2 && option == "--inputs")
        std::fprintf(stderr, "tavlor: --inputs needs the inputs file kept beside a report\n");
    else if (argc > 2)
        std::fprintf(stderr, "tavlor: one option at most\n");
    else
        std::fprintf(stderr, "tavlor: unknown option %s\n", tavlor::shown_text(argv[1]).c_str());
    std::fprintf(stderr, "%sWithout an option the suite starts; tavlor --help tells more.\n", Usage);
    return 2;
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

// The reports the run wrote, after the closing text: where to find them.
std::string reports_written() {
    if (tavlor::Printer.written.empty()) return "";
    std::string text = "\nThe reports of this run:\n";
    for (const tavlor::WrittenReport& report : tavlor::Printer.written)
        text += "  " + tavlor::written_report_line(report) + "\n";
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    tavlor::read_settings_file(tavlor::settings_file_path());
    std::optional<tavlor::RunRecord> inputs;
    if (auto status = answer_options(argc, argv, inputs)) return *status;
    if (tell_refusals()) return 2;
    // The model is fixed before the screen starts.
    tavlor::set_steam_model(setting_steam_model());
    std::string reason;
    if (!tavlor::terminal_open(reason)) {
        std::fprintf(stderr, "tavlor: %s\n", reason.c_str());
        return 1;
    }
    tavlor::use_back_end(tavlor::terminal_back_end());
    tavlor::RunRecord run;  // the run's record, which the shell hands from program to program
    try {
        tavlor::run_shell(run, inputs ? &*inputs : nullptr);
    } catch (const tavlor::EndOfRun&) {
    } catch (...) {
        tavlor::terminal_close();
        throw;
    }
    tavlor::abandon_report();  // a report Esc stopped while it printed is kept and listed as such
    std::string closing = last_screen_text() + reports_written();
    tavlor::terminal_close();
    std::fputs(closing.c_str(), stdout);
    // Out of memory ends the run after its message, as a failure.
    if (tavlor::ErrorNumber == tavlor::OutOfMemory) {
        std::fprintf(stderr, "tavlor: the run ended: out of memory\n");
        return 1;
    }
    return 0;
}
