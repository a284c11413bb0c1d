// KELMOSA1, the paper-stock line sizing: the stainless Schedule 10 sizes that carry a stock
// flow within a velocity band, with their friction head loss by stock factor.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "kit/dialog.h"
#include "programs/kelmosa1_calculation.h"
#include "kit/program.h"

namespace tavlor {

// The name field of the user's own stock holds this many characters.
inline constexpr std::size_t UserStockNameWidth = 20;

// The checks of the technical data. A consistency outside its limits asks whether to change
// it (N ends the run); the velocities are asked again together until the maximum exceeds the
// minimum.
struct StockSizingChecks {
    NumberCheck flow, consistency, max_velocity, min_velocity;
};
inline constexpr StockSizingChecks StockSizingFieldChecks{
    {nullptr, [](float Q) { return Q == 0; }, "any value but 0"},
    {nullptr, [](float C) { return !(C >= 2 && C <= 6); }, "2 to 6 per cent"},
    {nullptr, [](float V) { return V == 0; }, "any value but 0"},
    {nullptr, [](float V) { return V == 0; }, "any value but 0"},
};
inline bool velocity_band_valid(float Vmax, float Vmin) { return Vmax > Vmin; }
inline constexpr std::string_view VelocityBandText = "MAXIMUM VELOCITY must be greater than MINIMUM VELOCITY";

// The three lines of the screen that ends a scan with a velocity no size can meet
// (MinimumVelocityFailure or MaximumVelocityFailure).
std::array<std::string, 3> velocity_failure_lines(const StockSizingRun& run, StockScanEnd end);
inline constexpr std::string_view NoSizeText = "There are no pipe sizes on file which meet your criteria";

// The texts of the program's fields and its one answer text for the Y/N questions (the
// consistency question, the criteria question and the hard copy); each offers what was last
// accepted in it for the whole run of the suite.
struct StockSizingFieldTexts {
    std::string selection, factor, flow, consistency, max_velocity, min_velocity;
    std::string answer;
};
inline StockSizingFieldTexts StockSizingFields;

// Menu key 4: runs from the job header to the result list and its report, or to one of the
// screens that end a run without a result; Y to change the criteria there starts a new run.
// Run it through run_program, whose trap starts it again after an error.
void run_stock_sizing();

// Its name and number on the main menu, version 3.00, printing messages on row 23.
inline constexpr ProgramRecord Kelmosa1 = {"4 - K E L M O S A 1 - D", "3.00", 23, TrapKind::Program, 'D', run_stock_sizing};

}  // namespace tavlor
