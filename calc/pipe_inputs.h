// tavlor-calc's pipe data: the run's sizes and pipe specification as a program starts them,
// changed as its line specification screen (or for the steam line, SPEC1.DAT) allows, into
// the record the case runs on.
#pragma once
#include <string>

#include "calc/inputs.h"
#include "engineering/pipe_tables.h"
#include "kit/run.h"

namespace tavlor {

// The steam and gas tables: the standard sizes and carbon steel, then --spec-name, --roughness
// and --id SIZE=INCHES as typed on the line specification screen.
void take_table_pipe_spec(RunRecord& run, const CaseInputs& inputs);

// The liquid table: the standard sizes and the material's roughness, then --id.
void take_liquid_pipe_spec(RunRecord& run, const CaseInputs& inputs, const Material& material);

// The steam line: SPEC1.DAT from the data folders, or the file --spec-file names, then
// --roughness (ft) and --id for the sizes it lists.
void take_steam_pipe_list(RunRecord& run, const CaseInputs& inputs);

// Starts a run afresh: the pipe specification files its cases read are read again, each once,
// and one that is the run's --output file (empty: none) stops the run (RunRefused) before it
// is read.
void start_pipe_files(const std::string& output);

}  // namespace tavlor
