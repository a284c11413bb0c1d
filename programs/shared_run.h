// The run's record as the programs not yet given it read it: the record the shell runs the menu
// on, with its job header, pipe specification and sizes, report date and line specification
// answer under the names they have had as shared records. It goes once every program takes
// the record it is given.
#pragma once
#include <ctime>
#include <optional>
#include <string>

#include "engineering/pipe_tables.h"
#include "kit/job_header.h"
#include "kit/run.h"

namespace tavlor {

// The record the shell runs the menu on, which the programs that read these names share.
inline RunRecord SharedRun;
inline JobHeaderRecord& JobHeader = SharedRun.job;
inline PipeSpecification& PipeSpec = SharedRun.pipe;
inline PipeSizes& PipeSizeTable = SharedRun.sizes;
inline std::optional<std::tm>& ReportDate = SharedRun.report_date;
inline std::string& LineSpecAnswer = SharedRun.line_spec_answer;
inline SteamPipeLabelTable& SteamPipeLabels = SharedRun.steam_pipe_labels;

// A program run on the shared record, as the menu runs it.
inline void run_program(const ProgramIdentity& program, ProgramEntry entry) { run_program(SharedRun, program, entry); }

}  // namespace tavlor
