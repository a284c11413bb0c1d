// KELVIRAN's steam state screen and end screen.
#include "programs/kelviran_screens.h"

#include <string_view>

#include "console/keys.h"
#include "console/screen.h"
#include "engineering/steam_model.h"
#include "kit/dialog.h"
#include "kit/messages.h"
#include "kit/table_program.h"
#include "rules/format.h"

namespace tavlor {
namespace {

// Shows the computed steam state before the table is printed and closes the run afterwards.
// run_steam_table calls the first screen between the search and print_table, then passes
// print_table's TableEnd to the second.
constexpr std::string_view SteamSeriesComplete = " My data sets go no higher than 1,000,000 #/HR. Table is complete";

}  // namespace

void offer_steam_table_printing(const RunRecord& run, const SteamTableSearch& steam) {
    draw_prompt_box(ScratchEntry, PrinterReadyStatus, 5, 20, 79);
    print_centred(MainMenuHint, "", 16);
    print_centred("I have calculated the following steam characteristics:", "", 9);
    print_at(11, 26, format_picture("SPECIFIC VOLUME = ##.#### ", steam.specific_volume) + " CF/#");
    print_at(12, 26, format_picture("VISCOSITY       = ##.####", steam.viscosity) + " CPS");
    // Row 13 is kept free for this line, between the viscosity and the printer reminder; other
    // models leave it blank.
    if (run.steam_model == SteamModel::If97) print_centred(If97Title, "", 13);
    print_centred("Check printer to insure that it is ready with printer head at top of paper", "", 14);
    set_colour(StatusColours);
    locate(17, 61);
    // Holds the run here: print_table is called only once this returns.
    wait_for_key(KeyEnter);
}

void show_steam_table_end(TableEnd end) { show_table_end(end, SteamSeriesComplete); }

}  // namespace tavlor
