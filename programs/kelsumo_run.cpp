// KELSUMO's run: the pipe list, the input, the calculation with its screens, and the report.
#include "programs/kelsumo_run.h"

#include "console/files.h"
#include "console/repeat.h"
#include "console/screen.h"
#include "engineering/pipe_tables.h"
#include "engineering/spec_file.h"
#include "kit/job_header.h"
#include "kit/messages.h"
#include "kit/program.h"
#include "programs/kelsumo_calculation.h"
#include "programs/kelsumo_input.h"
#include "programs/kelsumo_report.h"
#include "programs/kelsumo_screens.h"
#include "programs/shared_run.h"
#include "rules/format.h"

namespace tavlor {
namespace {

// How a run ends: back to the menu, or into a new run at the user's wish at the oversize
// warning.
enum class SteamLineEnd { ToMenu, ReRun };

// The colour the screen is cleared to once the pipe list is read.
constexpr ColourPair StartColours{15, 4};

// SPEC1.DAT is read at every start; while it is missing the error box asks for it after each
// key. The printing messages go on row 16, the ready-to-print screen's hint row.
void start_run() {
    begin_program(SharedRun);
    repeat_on_error([] { load_pipe_spec_file(read_data_folder_spec_file, PipeSpec, PipeSizeTable, SteamPipeLabels); });
    set_colour(StartColours);
    clear_screen();
    SteamCapability.number = 0;
}

// The march, with the oversize warning where it falls due; false when the user asks for a
// re-run there.
bool calculate(SteamLineResult& r) {
    const SteamLineRun& line = r.input.line;
    show_progress_box();
    return calculate_steam_line(line, r.input.D, r.size, r.table, r.flags, [&line](float D) {
        return show_oversize_warning(line.Pmin, D) != OversizeAnswer::ReRun;
    });
}

SteamLineEnd run_once() {
    start_run();
    if (SteamCapability.text.empty()) ask_capability();
    SteamCapability.number = round_to_integer(read_number(SteamCapability.text));
    set_colour(PromptColours);
    enter_job_header(JobHeader, "DESCRIBE STEAM LINE");

    SteamLineResult result;
    result.input = ask_steam_line_input(SteamCapability.number);
    result.input.line.roughness = PipeSpec.Roughness;
    MessageList[ScratchEntry].clear();
    if (!calculate(result)) return SteamLineEnd::ReRun;
    offer_steam_line_printing(result.flags);
    print_sizing_report(result);
    return SteamLineEnd::ToMenu;
}

}  // namespace

std::string read_data_folder_spec_file(std::size_t limit) { return read_data_file(SpecFileName, limit); }

// It still reads the shared record (programs/shared_run.h), which the menu runs it on.
void run_steam_sizing(RunRecord&) {
    while (run_once() == SteamLineEnd::ReRun) {
    }
}

}  // namespace tavlor
