// KELMOSA1's quantities, each declared once: the stock its dialog selects (and the user's own
// stock's factor and name), the technical data with their checks, the one answer text of its
// Y/N questions, the count of sizes it lists, and each listed size's columns in its report.
#pragma once
#include "rules/quantity.h"

namespace tavlor {

inline constexpr ReportColumn StockNominalSizeColumn{{{HeadingText{}, {17, "NOMINAL"}, {18, "SIZE"}}}, 19, "##.#"};
inline constexpr ReportColumn StockVelocityColumn{{{HeadingText{}, {39, "VELOCITY"}, {41, "FPS"}}}, 39, "###.##"};
inline constexpr ReportColumn StockHeadLossColumn{
    {{HeadingText{}, {59, "FRICTION HEAD LOSS"}, {59, "FEET PER 100 FEET"}}}, 64, "###.##"};

struct StockSizingQuantityTable {
    Quantity stock, stock_factor, stock_name;        // the stock selection's, the last two for stock 10 only
    Quantity flow, consistency, max_velocity, min_velocity;  // the technical data's, in their order
    Quantity answer;  // the consistency, criteria and hard-copy questions' one answer text
    Quantity sizes_listed;                               // the scan's count
    Quantity nominal_size, inside_diameter, velocity, head_loss;  // each listed size's
};
inline constexpr StockSizingQuantityTable StockSizingQuantities{
    .stock = {.name = "stock",
              .unit = units::None,
              .option = "stock",
              .value = "N",
              .description = "stock 1 to 10 of the stock factor table; 10 is the user's own",
              .width = 3},
    .stock_factor = {.name = "stock_factor",
                     .unit = units::None,
                     .option = "stock-factor",
                     .value = "K",
                     .description = "the stock factor of stock 10 (0 when not given)",
                     .width = 6},
    // Its field starts with the name of the table's row 10, compiled again at every run, so
    // the run keeps no text for it.
    .stock_name = {.name = "stock_name",
                   .unit = units::None,
                   .option = "stock-name",
                   .value = "NAME",
                   .description = "the name of stock 10, at most 20 characters (User's Special Stock)",
                   .width = 20},
    .flow = {.name = "flow",
             .unit = units::GallonsPerMinute,
             .option = "flow",
             .description = "stock flow rate",
             .check = NonZeroCheck,
             .prompt = "Enter FLOW RATE in GPM       -------------- ",
             .width = 10},
    // A consistency outside its limits asks whether to change it; N ends the run.
    .consistency = {.name = "consistency",
                    .unit = units::Percent,
                    .option = "consistency",
                    .description = "consistency",
                    .check = {nullptr, [](float C) { return !(C >= 2 && C <= 6); }, "2 to 6 per cent"},
                    .prompt = "Enter PER CENT CONSISTENCY   -------------- ",
                    .width = 10},
    // The two velocities are asked again together until the maximum exceeds the minimum.
    .max_velocity = {.name = "max_velocity",
                     .unit = units::FeetPerSecond,
                     .option = "max-velocity",
                     .description = "maximum velocity (above the minimum)",
                     .check = NonZeroCheck,
                     .prompt = "Enter MAXIMUM VELOCITY in FPS ------------- ",
                     .width = 10},
    .min_velocity = {.name = "min_velocity",
                     .unit = units::FeetPerSecond,
                     .option = "min-velocity",
                     .description = "minimum velocity",
                     .check = NonZeroCheck,
                     .prompt = "Enter MINIMUM VELOCITY in FPS ------------- ",
                     .width = 10},
    .answer = {.name = "answer", .unit = units::None},
    .sizes_listed = {.name = "sizes_listed", .unit = units::None},
    .nominal_size = {.name = "nominal_size", .unit = units::NominalInches, .report = &StockNominalSizeColumn},
    .inside_diameter = {.name = "inside_diameter", .unit = units::Inches},
    .velocity = {.name = "velocity", .unit = units::FeetPerSecond, .report = &StockVelocityColumn},
    .head_loss = {.name = "head_loss", .unit = units::FeetPer100Feet, .report = &StockHeadLossColumn},
};

}  // namespace tavlor
