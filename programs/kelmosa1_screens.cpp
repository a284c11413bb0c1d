// KELMOSA1's result list, its hard-copy question, and the screens that end a run without a
// result list.
#include "programs/kelmosa1_screens.h"

#include <cstddef>

#include "console/keys.h"
#include "console/screen.h"
#include "kit/dialog.h"
#include "kit/messages.h"
#include "programs/kelmosa1_quantities.h"
#include "rules/format.h"

namespace tavlor {

void show_stock_sizing_results(StockSizingRun& sizing) {
    draw_prompt_box(SatisfyingSizesTitle, HardCopyStatus, 1, 24, 75);
    print_centred(MainMenuHint, "", 20);
    print_at(5, 10, "NOMINAL PIPE SIZE");
    print_at(5, 32, "VELOCITY - FPS");
    print_at(5, 52, "HEAD LOSS/100 FEET");
    // Fifteen rows start a row higher; fourteen or fifteen end on row 20, over the key hint.
    int list_row = sizing.count == Sch10SizeCount ? 6 : 7;
    for (int row = 1; row <= Sch10SizeCount; ++row) {
        if (!stock_row_listed(sizing, row)) continue;
        const float head_loss = compute_row_head_loss(sizing, row);
        print_at(list_row, 14, format_picture("##.#", sch10_row(row).nominal_size));
        print_at(list_row, 34, format_picture("####.##", sizing.V[static_cast<std::size_t>(row - 1)]));
        print_at(list_row, 59, format_picture("####.##", head_loss));
        ++list_row;
    }
}

bool offer_stock_sizing_printing(RunRecord& run) {
    std::string& answer = run.fields[&StockSizingQuantities.answer];
    ask_yes_no({23, 56, 2}, answer);
    return answer == "Y";
}

std::array<std::string, 3> velocity_failure_lines(const StockSizingRun& sizing, StockScanEnd end) {
    // The bound, the nominal size of the extreme pipe and the velocity in it.
    const bool minimum = end == StockScanEnd::MinimumVelocityFailure;
    const std::string limit = number_text(minimum ? sizing.Vmin : sizing.Vmax);
    const std::string size = minimum ? "2" : "36";
    return {
        std::string("Your ") + (minimum ? "MINIMUM" : "MAXIMUM") + " VELOCITY of " + limit +
            " FPS cannot be satisfied with a " + size,
        std::string("inch pipe, which is the ") + (minimum ? "smallest" : "largest") + " size in my files. The velocity",
        "in a " + size + " inch pipe is " + number_text(minimum ? sizing.V.front() : sizing.V.back()) +
            " FPS, which is " + (minimum ? "less" : "greater") + " than " + limit + " FPS",
    };
}

// The answer is read as a plain line, like the consistency question.
bool show_velocity_failure(RunRecord& run, const StockSizingRun& sizing, StockScanEnd end) {
    draw_prompt_box(ErrorTitle, ChangeCriteriaStatus, 8, 18, 70);
    const std::array<std::string, 3> lines = velocity_failure_lines(sizing, end);
    for (int k = 0; k < 3; ++k) print_centred(lines[static_cast<std::size_t>(k)], "", 12 + k);
    set_colour(StatusColours);
    locate(17, 61);
    std::string& answer = run.fields[&StockSizingQuantities.answer];
    read_line_answer(answer);
    return answered_yes(answer);
}

void show_no_size() {
    draw_prompt_box(ScratchEntry, ScratchEntry, 7, 15, 75);
    print_centred(NoSizeText, "", 11);
    set_colour(StatusColours);
    print_centred(MainMenuHint, "", 14);
    set_colour(PromptColours);
    read_key();
}

}  // namespace tavlor
