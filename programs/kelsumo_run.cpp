// KELSUMO's run: the pipe list, the input, the calculation with its screens, and the report.
#include "programs/kelsumo_run.h"

#include "console/files.h"
#include "console/repeat.h"
#include "console/screen.h"
#include "engineering/pipe_tables.h"
#include "engineering/spec_file.h"
#include "kit/job_header.h"
#include "kit/messages.h"
#include "programs/kelsumo_calculation.h"
#include "programs/kelsumo_input.h"
#include "programs/kelsumo_report.h"
#include "programs/kelsumo_screens.h"

namespace tavlor {
namespace {

// How a run ends: back to the menu, or into a new run at the user's wish at the oversize
// warning.
enum class SteamLineEnd { ToMenu, ReRun };

// The colour the screen is cleared to once the pipe list is read.
constexpr ColourPair StartColours{15, 4};

// SPEC1.DAT is read at every start into the run's pipe list; while it is missing the error box
// asks for it after each key. The printing messages go on row 16, the ready-to-print screen's
// hint row.
void start_run(RunRecord& run) {
    begin_program(run);
    repeat_on_error([&run] {
        load_pipe_spec_file(read_data_folder_spec_file, run.pipe, run.sizes, run.steam_pipe_labels);
    });
    set_colour(StartColours);
    clear_screen();
}

// The march, with the oversize warning where it falls due; false when the user asks for a
// re-run there.
bool calculate(const RunRecord& run, SteamLineResult& r) {
    const SteamLineRun& line = r.input.line;
    show_progress_box();
    return calculate_steam_line(run, line, r.input.D, r.size, r.table, r.flags, [&line](float D) {
        return show_oversize_warning(line.Pmin, D) != OversizeAnswer::ReRun;
    });
}

SteamLineEnd run_once(RunRecord& run) {
    start_run(run);
    const std::int16_t capability = choose_capability(run);
    set_colour(PromptColours);
    enter_job_header(run.job, "DESCRIBE STEAM LINE");

    SteamLineResult result;
    result.input = ask_steam_line_input(run, capability);
    result.input.line.roughness = run.pipe.Roughness;
    MessageList[ScratchEntry].clear();
    if (!calculate(run, result)) return SteamLineEnd::ReRun;
    offer_steam_line_printing(run, result.flags);
    print_sizing_report(run, result);
    return SteamLineEnd::ToMenu;
}

}  // namespace

std::string read_data_folder_spec_file(std::size_t limit) { return read_data_file(SpecFileName, limit); }

void run_steam_sizing(RunRecord& run) {
    while (run_once(run) == SteamLineEnd::ReRun) {
    }
}

}  // namespace tavlor
