// Start of a run and end screen of the pressure-drop tables.
#include "kit/table_program.h"

#include "console/keys.h"
#include "console/repeat.h"
#include "console/screen.h"
#include "engineering/pipe_tables.h"
#include "kit/job_header.h"
#include "kit/line_spec.h"
#include "kit/messages.h"
#include "kit/report.h"

namespace tavlor {

// Opens and closes a table program's run around the printing in kit/table_report.h.
// start_pipe_table_run puts the pipe specification in place first, because the sizes are then
// loaded from it into run.sizes, where the row search looks. show_table_end closes the report that
// print_table leaves open.
void start_table_run(const RunRecord& run) {
    begin_program(run);
    set_colour(15, 4);
    clear_screen();
}

void start_pipe_table_run(RunRecord& run, std::string_view job_label) {
    start_standard_pipe_spec(run.pipe);
    start_table_run(run);
    load_message_list(true);
    load_run_pipe_sizes(run.pipe, run.sizes);
    ask_inside_diameter_options(run);
    take_roughness_from_text(run.pipe);
    enter_job_header(run.job, job_label);
}

void show_table_end(TableEnd end, std::string_view series_complete) {
    draw_prompt_box(ScratchEntry, PressAnyKeyStatus, 7, 15, 69);
    print_centred(end == TableEnd::SeriesComplete
                      ? series_complete
                      : " My data sets go no larger than 42 INCH pipe. Table is complete",
                  "", 11);
    // The report is closed before the wait, so it does not hang on a key being pressed.
    finish_report();
    read_key();
}

}  // namespace tavlor
