// KELMOSA2's quantities, each declared once: the stock and the material its dialog selects, the
// technical data it asks (tavlor-calc's stock-friction options), its two answers, and the
// values it computes, shows and prints.
#pragma once
#include "kit/dialog.h"
#include "rules/quantity.h"

namespace tavlor {

// The members' order binds the constant below: its designated initialisers must follow the order
// of declaration, so a member moved past another here has to be moved there as well, or the build
// fails.
struct StockFrictionQuantityTable {
    Quantity stock, material;                                          // its selections, by number
    // Only these five have both a prompt and a check, and each refuses through NonZeroCheck. The
    // stock and the material, picked by number, have an option and a two-column field instead.
    Quantity temperature, flow, inside_diameter, consistency, length;  // its technical data, in order
    // Neither has an option, a prompt or a check, just a two-column field. The hard-copy text is
    // compared whole with "Y" once ask_yes_no has filled it.
    Quantity confirmation, hard_copy;                                  // its two answers, as typed
    Quantity stock_description;                                        // the selected stock's
    // There is no member for F3 because the report writes it as the fixed text "F3 = 1"; an F3
    // that varied would need a quantity here and a value in that line.
    Quantity f1, f2, f4, f5, f;                                        // its F factors
    Quantity v_max, velocity, v_water, friction_velocity;              // its velocities
    // The first is a rate, in feet per 100 feet of pipe, while the other two are plain feet, so
    // they cannot be compared without the length.
    Quantity head_loss, total_friction_head, velocity_head;            // its heads
    // A condition rather than a measure, hence no unit. The screen's notice and the report's note
    // both depend on the test of the same name.
    Quantity velocity_below_v_max;                                     // the note's condition
};
// Being inline, the table is one object for the whole program, so each member has the same address
// in every source file that includes this header. The run's field texts are looked up by such an
// address, as with hard_copy on the result screen; a copy of the table or of one Quantity would
// lead to a different entry and miss the text kept under the first.
inline constexpr StockFrictionQuantityTable StockFrictionQuantities{
    .stock = {.name = "stock",
              .unit = units::None,
              .option = "stock",
              .value = "N",
              .description = "stock 1 to 14 of the correlation coefficient table",
              .width = 2},
    // Its column holds the material's name.
    .material = {.name = "material",
                 .unit = units::None,
                 .option = "material",
                 .value = "N",
                 .description = "piping material: 1 stainless steel, 2 PVC",
                 .width = 2},
    .temperature = {.name = "temperature",
                    .unit = units::DegreesF,
                    .option = "temperature",
                    .description = "operating temperature",
                    .check = NonZeroCheck,
                    .prompt = "Enter OPERATING TEMPERATURE in DEGREES F",
                    .width = NumberFieldWidth},
    .flow = {.name = "flow",
             .unit = units::GallonsPerMinute,
             .option = "flow",
             .description = "flow rate",
             .check = NonZeroCheck,
             .prompt = "Enter FLOW RATE in GPM, (Gallons Per Minute)",
             .width = NumberFieldWidth},
    .inside_diameter = {.name = "inside_diameter",
                        .unit = units::Inches,
                        .option = "inside-diameter",
                        .description = "inside diameter of the pipe",
                        .check = NonZeroCheck,
                        .prompt = "Enter INSIDE DIAMETER OF PIPE in INCHES AND DECIMALS",
                        .width = NumberFieldWidth},
    .consistency = {.name = "consistency",
                    .unit = units::Percent,
                    .option = "consistency",
                    .description = "consistency",
                    .check = NonZeroCheck,
                    .prompt = "Enter CONSISTENCY in PER CENT",
                    .width = NumberFieldWidth},
    .length = {.name = "length",
               .unit = units::Feet,
               .option = "length",
               .description = "number of equivalent feet of pipe",
               .check = NonZeroCheck,
               .prompt = "Enter NUMBER OF EQUIVALENT FEET OF PIPE",
               .width = NumberFieldWidth},
    .confirmation = {.name = "confirmation", .unit = units::None, .width = 2},
    .hard_copy = {.name = "hard_copy", .unit = units::None, .width = 2},
    .stock_description = {.name = "stock_description", .unit = units::None},
    .f1 = {.name = "f1", .unit = units::None},
    .f2 = {.name = "f2", .unit = units::None},
    .f4 = {.name = "f4", .unit = units::None},
    .f5 = {.name = "f5", .unit = units::None},
    .f = {.name = "f", .unit = units::None},
    .v_max = {.name = "v_max", .unit = units::FeetPerSecond},
    .velocity = {.name = "velocity", .unit = units::FeetPerSecond},
    .v_water = {.name = "v_water", .unit = units::FeetPerSecond},
    .friction_velocity = {.name = "friction_velocity", .unit = units::FeetPerSecond},
    .head_loss = {.name = "head_loss", .unit = units::FeetPer100Feet},
    .total_friction_head = {.name = "total_friction_head", .unit = units::Feet},
    .velocity_head = {.name = "velocity_head", .unit = units::Feet},
    .velocity_below_v_max = {.name = "velocity_below_v_max", .unit = units::None},
};

}  // namespace tavlor
