// tavlor-pdf: writes the PDF of a spool file, laid out as the line printer prints it, for
// reports printed before the suite wrote PDFs itself and for spool files copied from elsewhere.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/print_queue.h"
#include "console/report_pdf.h"
#include "console/settings.h"
#include "console/shown_text.h"
#include "kit/program.h"
#include "rules/nearest_names.h"

namespace {

// Every line within 80 columns.
constexpr const char* Usage =
    "Usage: tavlor-pdf SPOOLFILE [PDFFILE]\n"
    "       tavlor-pdf --print QUEUE SPOOLFILE [PDFFILE]\n"
    "       tavlor-pdf --help | --version\n"
    "Writes the report in SPOOLFILE (the bytes a line printer receives, as the\n"
    "suite spools them) as a PDF laid out as the printer prints it, one page per\n"
    "sheet. PDFFILE defaults to SPOOLFILE with .pdf in place of .prn (or .pdf\n"
    "appended). A SPOOLFILE of - is standard input, a PDFFILE of - standard output,\n"
    "where a spool file from standard input also goes when no PDFFILE is named.\n"
    "The paper is the paper setting's: TAVLOR_PAPER, else paper in the settings\n"
    "file, else the system's paper size, else US Letter; tavlor-pdf(1) lists them.\n"
    "--print QUEUE also sends the PDF to that CUPS queue (\"\": the default one).\n"
    "Exit status: 0 done, 1 the spool file cannot be read, the PDF cannot be\n"
    "written or the queue did not take it, 2 bad usage or a setting the command\n"
    "cannot take.\n";

// A message with the user's own texts in it (file names, arguments) shown escaped.
void tell(const std::string& message) { std::fprintf(stderr, "tavlor-pdf: %s\n", tavlor::shown_text(message).c_str()); }

// Returns the usage status 2, so a caller can refuse the command line with a single return
// statement. The problem may hold an argument just as the user typed it, since tell escapes it.
int bad_usage(const std::string& problem) {
    tell(problem);
    std::fputs("Try 'tavlor-pdf --help'.\n", stderr);
    return 2;
}

// Gives the exit status: 0 when write_report_pdf returns an empty reason, else 1 after the reason
// is told. Running out of memory is caught here and not left to main, so that the message can name
// the spool file.
int make_pdf(const std::string& spool, const std::string& pdf) {
    std::string reason;
    try {
        reason = tavlor::write_report_pdf(spool, pdf);
    } catch (const std::bad_alloc&) {
        reason = "cannot make the PDF of " + spool + ": out of memory";
    }
    if (reason.empty()) return 0;
    tell(reason);
    return 1;
}

// The command line, its options read in the order given, a repeated one taking its last value.
struct PdfCommand {
    std::vector<std::string> files;
    // Unset means no --print was given; an empty string is a real value, the default queue, so
    // test for presence and not for emptiness.
    std::optional<std::string> queue;
};

int run(int argc, char** argv) {
    PdfCommand command;
    bool options_end = false;
    for (int k = 1; k < argc; ++k) {
        std::string_view argument = argv[k];
        // A lone - is a file name, and after -- so is a name such as -old.prn. An empty argument
        // also lands here and is refused after the loop.
        if (options_end || argument == "-" || !argument.starts_with("-")) {
            command.files.emplace_back(argument);
        } else if (argument == "--help" || argument == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (argument == "--version" || argument == "-V") {
            std::printf("tavlor-pdf %s\n", std::string(tavlor::SuiteVersion).c_str());
            return 0;
        } else if (argument == "--print") {
            // The next argument is taken whatever it looks like, so "--print --help" names a queue
            // called --help.
            if (++k == argc) return bad_usage("--print needs a queue name");
            command.queue = argv[k];
        } else if (argument.starts_with("--print=")) {
            // 8 is the length of "--print="; nothing after it leaves an empty name, the default
            // queue.
            command.queue = std::string(argument.substr(8));
        } else if (argument == "--") {
            options_end = true;
        } else {
            // Reduces the option to its bare name for the suggestion: "--pint=lp" becomes "pint"
            // and "-x" becomes "x".
            const std::string_view name = argument.substr(0, argument.find('=')).substr(argument.starts_with("--") ? 2 : 1);
            return bad_usage("unknown option " + std::string(argument) +
                             tavlor::did_you_mean(name, {"print", "help", "version"}, "--"));
        }
    }
    std::vector<std::string>& files = command.files;
    if (files.empty()) return bad_usage("no spool file named");
    if (files.size() > 2) return bad_usage("too many arguments");
    if (files[0].empty() || (files.size() == 2 && files[1].empty())) return bad_usage("an empty file name");
    // A spool file from standard input makes its PDF on standard output, when none is named.
    if (files.size() == 1 && files[0] == "-") files.emplace_back("-");
    const bool to_standard_output = files.size() == 2 && files[1] == "-";
    if (to_standard_output && command.queue)
        return bad_usage("--print sends a PDF file to the queue: name one in place of -");
    if (to_standard_output && ::isatty(STDOUT_FILENO))
        return bad_usage("standard output is a terminal, which takes a PDF's bytes for commands: name a PDF file, "
                         "or send it through a pipe");
    // Checked before the PDF is made, so a refused paper setting ends the command with nothing
    // written; each refusal is told first.
    const std::vector<std::string> refusals = tavlor::settings_refusals({tavlor::Setting::Paper});
    for (const std::string& refusal : refusals) tell(refusal);
    if (!refusals.empty()) return 2;
    // From here on both ends are plain paths, with the device files standing for -. A file really
    // named - can be given as ./-.
    const std::string spool = files[0] == "-" ? "/dev/stdin" : files[0];
    // The last case has one name that is not -, because a lone - was given its second name above.
    const std::string pdf = to_standard_output ? "/dev/stdout" : files.size() == 2 ? files[1] : tavlor::pdf_path_for(spool);
    // The queue gets the PDF only once it has been made; a failure returns here and nothing is
    // printed.
    if (const int status = make_pdf(spool, pdf); status != 0) return status;
    return command.queue ? tavlor::print_pdf_for_command("tavlor-pdf", *command.queue, pdf, std::cerr) : 0;
}

}  // namespace

// The settings are read before run, which checks the paper setting, and inside the try, so a
// failure there is reported too. An exception that reaches this level gives status 1.
int main(int argc, char** argv) {
    // No failure ends the command unexplained.
    try {
        tavlor::read_settings_file(tavlor::settings_file_path());
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        tell("out of memory");
    } catch (const std::exception& e) {
        tell(e.what());
    }
    return 1;
}
