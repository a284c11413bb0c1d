// A run's state, one record passed down: the dialogs fill it, the calculations and reports are
// given it. The menu starts every program on a new record made from the last one, with the
// carry-over the suite has written in one place (run_from_menu); tavlor-calc builds the same
// record from its options, and the tests build their own.
#pragma once
#include <ctime>
#include <optional>
#include <string>

#include "engineering/pipe_tables.h"
#include "engineering/spec_file.h"
#include "engineering/steam_model.h"
#include "kit/job_header.h"
#include "kit/program.h"
#include "rules/quantity.h"

namespace tavlor {

struct RunRecord {
    const ProgramIdentity* program = &Tavlor;      // what it is a run of (the shell, before any program)
    JobHeaderRecord job;                           // asked by every program, never emptied
    PipeSpecification pipe;                        // the line specification screen's changes last one run
    PipeSizes sizes{};                             // its pipe size table, filled by each program
    SteamPipeLabelTable steam_pipe_labels;         // KELSUMO's pipe list's labels, a table of its own
    FieldTexts fields;                             // every field's last accepted text
    std::string line_spec_answer;                  // the line specification screen's "Is the above correct"
    SteamModel steam_model = SteamModel::Classic;  // the steam properties' formulas
    std::optional<std::tm> report_date;            // printed in place of today's date
};

// The record the suite starts with: nothing typed yet, and the steam model of the setting.
RunRecord suite_run();

// The record every program the menu starts begins from: the last run's, with its job header,
// its field texts, its line specification answer, its sizes and its steam model, but the pipe
// specification's name, the roughness text and FluidKind emptied, so that the line
// specification screen's changes last one run, and the fields whose quantity says so emptied
// (KELSUMO's capability). A program restarted after an error keeps its record whole.
RunRecord run_from_menu(RunRecord last);

// What every program sets at its start: its printing messages' row, from its identity.
void begin_program(const RunRecord& run);

// A program's entry: one run of the program on the record it is given.
using ProgramEntry = void (*)(RunRecord& run);

// Runs a program on the record, as the menu does: the record becomes the program's, its trap
// is installed, and an error that is not repeated restarts the program from its beginning on
// the same record (so its line specification changes carry over); the caller (the main
// menu) continues when a run returns, under the shell's trap again.
void run_program(RunRecord& run, const ProgramIdentity& program, ProgramEntry entry);

// What stays process-wide for a run back to the state the suite starts in: the printer (any
// report being printed abandoned), the printing messages' row, the running trap and the error
// number. The devices (screen, keys, back end) are left as they are: choosing a back end
// starts those, and a run's own state is in its record.
void reset_process_state();

}  // namespace tavlor
