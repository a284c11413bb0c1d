// KELSUMO's run: the pipe list, the input, the calculation with its screens, and the report.
#include "programs/kelsumo_run.h"

#include <span>
#include <vector>

#include "console/error_box.h"
#include "rules/format.h"
#include "console/screen.h"
#include "engineering/pipe_tables.h"
#include "engineering/spec_file.h"
#include "kit/job_header.h"
#include "kit/program.h"
#include "programs/kelsumo_calculation.h"
#include "programs/kelsumo_input.h"
#include "programs/kelsumo_report.h"
#include "programs/kelsumo_screens.h"

namespace tavlor {
namespace {

enum class RunEnd { Finished, ReRun };

// SPEC1.DAT is read at every start; while it is missing the error box asks for it after each
// key. The printing messages go on row 16, the completion screen's hint row.
void start_run() {
    begin_program(Kelsumo);
    repeat_on_error([] { load_pipe_spec_file(); });
    set_colour(15, 4);
    clear_screen();
    SteamCapability.number = 0;
}

// The march, with the oversize warning where it falls due.
RunEnd calculate(SizingResult& r) {
    const SteamLineRun& line = r.input.line;
    show_progress_box();
    if (line.capability == 1) r.size = select_listed_pipe(line, r.flags);
    else r.size.D = r.input.D;
    if (compute_segments(line, r.size.D, r.table, r.flags) == MarchStatus::OversizeWarningDue) {
        if (show_oversize_warning(line.Pmin, r.size.D) == OversizeAnswer::ReRun) return RunEnd::ReRun;
        continue_segments(line, r.size.D, r.table, r.flags);
    }
    return RunEnd::Finished;
}

RunEnd run_once() {
    start_run();
    if (SteamCapability.text.empty()) ask_capability();
    SteamCapability.number = round_to_integer(read_number(SteamCapability.text));
    set_colour(11, 1);
    enter_job_header("DESCRIBE STEAM LINE");

    SizingResult result;
    result.input = ask_steam_line(SteamCapability.number);
    result.input.line.roughness = PipeSpec.Roughness;
    MessageList[29].clear();
    if (calculate(result) == RunEnd::ReRun) return RunEnd::ReRun;
    show_completion_screen(result.flags);
    print_sizing_report(result);
    return RunEnd::Finished;
}

}  // namespace

// Only the sizes of this run's file take part, entry 0 (diameter 0) first.
LineSize select_listed_pipe(const SteamLineRun& line, RunFlags& flags) {
    const auto entries = static_cast<std::size_t>(SteamPipeLabels.count) + 1;
    std::vector<float> diameters(entries);
    for (std::size_t k = 0; k < entries; ++k) diameters[k] = PipeSizeTable[k].inside_diameter;
    return size_line(line, diameters, std::span(SteamPipeLabels.labels.data(), entries), flags);
}

void run_steam_sizing() {
    while (run_once() == RunEnd::ReRun) {
    }
}

void empty_capability_choice() { SteamCapability = {}; }

}  // namespace tavlor
