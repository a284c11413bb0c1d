// KELMOSA2's result screen and hard-copy question.
#include "programs/kelmosa2_screens.h"

#include <string>

#include "console/screen.h"
#include "kit/dialog.h"
#include "kit/messages.h"
#include "programs/kelmosa2_input.h"
#include "programs/kelmosa2_report.h"

namespace tavlor {

void show_stock_friction_results(StockFrictionRun& run) {
    draw_prompt_box(ResultsTitle, HardCopyStatus, 2, 23, 75);
    // Each value is computed just before its line and ends in column 55.
    print_at(6, 30, pictured("V MAX        =        ", "##.#", compute_v_max(run), " FPS"));
    print_at(8, 20, pictured("ACTUAL VELOCITY        =        ", "##.#", compute_actual_velocity(run), " FPS"));
    if (velocity_below_v_max(run)) {
        set_colour(NoticeColours);
        print_centred("PLEASE NOTE THAT THE ACTUAL VELOCITY IS LESS THAN V MAX", "", 19);
        set_colour(PromptColours);
    }
    print_at(10, 33, pictured("VW        =        ", "##.#", compute_v_water(run), " FPS"));
    print_at(12, 8, pictured("FRICTION HEAD LOSS/100 FEET        =      ", "####.#", compute_head_loss(run), " FEET"));
    print_at(14, 12, pictured("TOTAL LOSS THIS SEGMENT        =      ", "####.#", compute_total_head(run), " FEET"));
    print_at(16, 22, pictured("VELOCITY HEAD        =        ", "##.#", compute_velocity_head(run), " FEET"));
}


bool offer_stock_friction_printing() {
    ask_yes_no({22, 57, 2}, StockFrictionFields.hard_copy);
    return StockFrictionFields.hard_copy == "Y";
}

}  // namespace tavlor
