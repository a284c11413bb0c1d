// KELDAPON's print hint and end screen.
#include "programs/keldapon_screens.h"

#include <string>
#include <string_view>

#include "console/keys.h"
#include "console/printer.h"
#include "console/repeat.h"
#include "console/screen.h"
#include "console/speaker.h"
#include "kit/dialog.h"
#include "kit/table_program.h"

namespace tavlor {
namespace {

// Holds the run until the user presses P, then later closes the report through the shared end
// screen, giving it this table's own message for a completed series.
constexpr std::string_view LiquidSeriesComplete = " My data sets go no higher than 25,000 GPM. Table is complete";

}  // namespace

void offer_liquid_table_printing() {
    do {
        set_colour(StatusColours);
        // Blanks the row on every pass, so the hint is drawn afresh after a key other than P.
        print_centred(std::string(70, ' '), "", KeyHintRow);
        play_tones("T255o4a32e16");
        show_print_hint(KeyHintRow);
        read_key();
    } while (LastKey != 'P');
}

void show_liquid_table_end(TableEnd end) { show_table_end(end, LiquidSeriesComplete); }

}  // namespace tavlor
