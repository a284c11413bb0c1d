// KELVIRAN's run: the start of the table, the dialog, the search with the steam state it
// shows, and the printed table.
#include "programs/kelviran_run.h"

#include "engineering/flow_table.h"
#include "engineering/pipe_tables.h"
#include "kit/table_program.h"
#include "kit/table_report.h"
#include "programs/kelviran_input.h"
#include "programs/kelviran_report.h"
#include "programs/kelviran_screens.h"

namespace tavlor {

void run_steam_table(RunRecord& run) {
    start_pipe_table_run(run, "DESCRIBE STEAM SYSTEM");
    const SteamTableInput input = ask_steam_table_input(run);
    SteamTableSearch search = start_model_steam_table(run, input);
    offer_steam_table_printing(run, search);
    show_steam_table_end(print_table(run, search, steam_table_report(run, input, search)));
}

}  // namespace tavlor
