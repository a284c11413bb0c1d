// The six programs' reports for their worked examples, as tavlor-calc writes them: the bytes
// of the programs' own spool files, for the PDF tests and benchmarks. The job header is a
// sample one and the date is fixed.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "calc/command.h"
#include "console/files.h"

namespace sample {

struct WorkedExample {
    const char* program;
    std::vector<std::string> arguments;
};

inline const std::vector<WorkedExample>& worked_examples() {
    static const std::vector<WorkedExample> examples = {
        {"KELSUMO",
         {"steam-line", "--pressure", "1350", "--temperature", "975", "--flow", "600000", "--length", "1000",
          "--points", "10", "--min-end-pressure", "1325"}},
        {"KELVIRAN", {"steam-table", "--pressure", "125", "--temperature", "345", "--max-drop", ".75"}},
        {"KELDAPON",
         {"liquid-table", "--material", "2", "--liquid", "RESIN", "--viscosity", "1225", "--specific-gravity", ".96",
          "--temperature", "185", "--max-velocity", "3.5"}},
        {"KELMOSA1",
         {"stock-sizing", "--stock", "7", "--flow", "3485", "--consistency", "5", "--max-velocity", "9",
          "--min-velocity", "1.75"}},
        {"KELMOSA2",
         {"stock-friction", "--stock", "2", "--material", "1", "--temperature", "175", "--flow", "500",
          "--inside-diameter", "10.42", "--consistency", "5", "--length", "542"}},
        {"KELFIRNE",
         {"gas-table", "--pressure", "250", "--temperature", "60", "--specific-gravity", ".75", "--viscosity", ".011",
          "--max-drop", ".7"}},
    };
    return examples;
}

// The report of a worked example; empty when tavlor-calc did not give one.
inline std::string worked_report(const WorkedExample& example) {
    std::vector<std::string> arguments = example.arguments;
    arguments.insert(arguments.end(), {"--client", "NORTH RIVER PAPER CO.", "--contract", "26-1187",
                                       "--description", "MAIN HEADER", "--date", "12-22-2026", "--report"});
    const std::vector<std::string> folders = tavlor::DataFolders;
    tavlor::DataFolders = {TAVLOR_DATA_DIR};  // SPEC1.DAT for the steam line
    std::ostringstream out, err;
    const int status = tavlor::run_tavlor_calc(arguments, out, err);
    tavlor::DataFolders = folders;
    return status == 0 ? out.str() : std::string();
}

inline std::string worked_report(const char* program) {
    for (const WorkedExample& example : worked_examples())
        if (std::string(example.program) == program) return worked_report(example);
    return {};
}

}  // namespace sample
