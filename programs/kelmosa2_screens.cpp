// KELMOSA2's result screen and hard-copy question.
#include "programs/kelmosa2_screens.h"

#include <string>

#include "console/screen.h"
#include "kit/dialog.h"
#include "kit/messages.h"
#include "programs/kelmosa2_quantities.h"
#include "programs/kelmosa2_report.h"

namespace tavlor {

// This is the calculation as well as its display: the compute calls leave their results in the
// friction run, where the report later reads them. Their order is therefore part of the
// calculation.
void show_stock_friction_results(StockFrictionRun& friction) {
    draw_prompt_box(ResultsTitle, HardCopyStatus, 2, 23, 75);
    // Each value is computed just before its line and ends in column 55.
    print_at(6, 30, pictured("V MAX        =        ", "##.#", compute_v_max(friction), " FPS"));
    print_at(8, 20, pictured("ACTUAL VELOCITY        =        ", "##.#", compute_actual_velocity(friction), " FPS"));
    // The test needs both V MAX and the actual velocity, so it follows their two lines.
    // PromptColours is restored afterwards, or the remaining results would appear in the notice's
    // colours.
    if (velocity_below_v_max(friction)) {
        set_colour(NoticeColours);
        print_centred("PLEASE NOTE THAT THE ACTUAL VELOCITY IS LESS THAN V MAX", "", 19);
        set_colour(PromptColours);
    }
    print_at(10, 33, pictured("VW        =        ", "##.#", compute_v_water(friction), " FPS"));
    print_at(12, 8,
             pictured("FRICTION HEAD LOSS/100 FEET        =      ", "####.#", compute_head_loss(friction), " FEET"));
    print_at(14, 12,
             pictured("TOTAL LOSS THIS SEGMENT        =      ", "####.#", compute_total_head(friction), " FEET"));
    print_at(16, 22, pictured("VELOCITY HEAD        =        ", "##.#", compute_velocity_head(friction), " FEET"));
}

bool offer_stock_friction_printing(RunRecord& run) {
    // Bound by reference because its address is the key into the field texts; a local copy would
    // select another entry.
    const Quantity& hard_copy = StockFrictionQuantities.hard_copy;
    std::string& answer = run.fields[&hard_copy];
    ask_yes_no({22, 57, hard_copy.width}, answer);
    return answer == "Y";
}

}  // namespace tavlor
