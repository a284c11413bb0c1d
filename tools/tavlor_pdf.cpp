// tavlor-pdf: writes the PDF of a spool file, laid out as the line printer prints it, for
// reports printed before the suite wrote PDFs itself and for spool files copied from elsewhere.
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

namespace {

constexpr const char* Usage =
    "Usage: tavlor-pdf SPOOLFILE [PDFFILE]\n"
    "       tavlor-pdf --print QUEUE SPOOLFILE [PDFFILE]\n"
    "       tavlor-pdf --help | --version\n"
    "Writes the report in SPOOLFILE (the bytes a line printer receives, as the suite spools\n"
    "them) as a PDF laid out as the printer prints it, one page per sheet.\n"
    "PDFFILE defaults to SPOOLFILE with .pdf in place of .prn (or .pdf appended).\n"
    "The paper is the paper setting's: TAVLOR_PAPER, else paper in the settings file, else\n"
    "the system's paper size, else US Letter; tavlor-pdf(1) lists the sizes.\n"
    "--print QUEUE also sends the PDF to that CUPS queue (an empty name: the default one).\n"
    "Exit status: 0 done, 1 the spool file cannot be read, the PDF cannot be written or the\n"
    "queue did not take it, 2 bad usage or a setting the command cannot take.\n";

// A message with the user's own texts in it (file names, arguments) shown escaped.
void tell(const std::string& message) { std::fprintf(stderr, "tavlor-pdf: %s\n", tavlor::shown_text(message).c_str()); }

int bad_usage(const std::string& problem) {
    tell(problem);
    std::fputs(Usage, stderr);
    return 2;
}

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

int run(int argc, char** argv) {
    std::vector<std::string> files;
    std::optional<std::string> queue;
    bool options_end = false;
    for (int k = 1; k < argc; ++k) {
        std::string_view argument = argv[k];
        if (!options_end && (argument == "--help" || argument == "-h")) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (!options_end && argument == "--version") {
            std::printf("tavlor-pdf %s\n", std::string(tavlor::SuiteVersion).c_str());
            return 0;
        }
        if (!options_end && argument == "--print") {
            if (++k == argc) return bad_usage("--print needs a queue name");
            queue = argv[k];
        } else if (!options_end && argument.starts_with("--print=")) queue = std::string(argument.substr(8));
        else if (!options_end && argument == "--") options_end = true;
        else if (!options_end && argument.size() > 1 && argument[0] == '-')
            return bad_usage("unknown option " + std::string(argument));
        else files.emplace_back(argument);
    }
    if (files.empty()) return bad_usage("no spool file named");
    if (files.size() > 2) return bad_usage("too many arguments");
    if (files[0].empty() || (files.size() == 2 && files[1].empty())) return bad_usage("an empty file name");
    const std::vector<std::string> refusals =
        tavlor::settings_refusals({tavlor::Setting::Paper});
    for (const std::string& refusal : refusals) tell(refusal);
    if (!refusals.empty()) return 2;
    const std::string pdf = files.size() == 2 ? files[1] : tavlor::pdf_path_for(files[0]);
    if (const int status = make_pdf(files[0], pdf); status != 0) return status;
    return queue ? tavlor::print_pdf_for_command("tavlor-pdf", *queue, pdf, std::cerr) : 0;
}

}  // namespace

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
