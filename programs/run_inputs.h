// A run's inputs kept beside its report: one record of a tavlor-calc cases file (NAME.csv) of
// the program's calculation, which makes the same report again, and read back to start the
// program with its fields offering the texts the file holds.
#pragma once
#include <string>
#include <string_view>

#include "kit/run.h"

namespace tavlor {

// The column that names the calculation an inputs record belongs to ("steam-table"); every
// cases file may have it, and tavlor-calc checks it against the calculation it runs.
inline constexpr std::string_view CalculationColumn = "calculation";

// The calculation of tavlor-calc that makes the program's report; empty for the shell.
std::string_view inputs_calculation(const ProgramIdentity& program);

// The run's inputs as a cases file: a header line of option names and one record, the
// calculation, the job header and the report's date first, then what the program's dialog
// and its line specification screen took, each as typed.
std::string run_inputs_text(const RunRecord& run);

// Runs a program as the menu does (run_program), each report it finishes into a spool folder
// getting the run's inputs beside it.
void run_program_keeping_inputs(RunRecord& run, const ProgramIdentity& program, ProgramEntry entry);

// A file that is not an inputs file, and why.
struct InputsRefused {
    std::string message;
};

// The record a program starts on from an inputs text: the program it is a run of, the job
// header, the steam model and the fields' texts, as a second run from the menu offers them
// (the line specification's changes and the date are the report's own). `steam_model` is the
// model when the file names none. Raises InputsRefused.
RunRecord run_from_inputs_text(std::string_view text, SteamModel steam_model);
// The same from the file at `path`.
RunRecord run_from_inputs_file(const std::string& path, SteamModel steam_model);

}  // namespace tavlor
