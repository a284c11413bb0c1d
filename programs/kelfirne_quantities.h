// KELFIRNE's quantities, each declared once: the five values its dialog asks (tavlor-calc's
// gas-table options) and its table's columns.
#pragma once
#include "kit/dialog.h"
#include "kit/table_report.h"
#include "rules/quantity.h"

namespace tavlor {

// Declares the gas table's dialog values and report columns as constants. The columns come first
// because the quantities below point to them. GasTableColumns then sets the kit's shared nominal
// size and inside diameter between this table's own flow and pressure drop.
inline constexpr ReportColumn GasFlowColumn{{{HeadingText{}, FlowRateTitle, {10, "SCFH/HR"}}}, 9, "#######"};
// The picture takes columns 55 to 60 and shows three decimals.
inline constexpr ReportColumn GasPressureDropColumn{PressureDropHeading, 55, "##.###"};
// Whole feet per minute, where the liquid table shows feet per second to one decimal.
inline constexpr ReportColumn GasVelocityColumn{VelocityHeading, 71, "#####"};

// Changing the order here does not change the order of the questions: the dialog lists its entries
// itself, in kelfirne_input.cpp. The initializer below must still follow the declaration order.
struct GasTableQuantityTable {
    // Its dialog's, in their order; only the pressure refuses negatives.
    Quantity pressure, temperature, specific_gravity, viscosity, max_pressure_drop;
    // Only these three need a report column here; the two size columns bring their own.
    Quantity flow, pressure_drop, velocity;  // its table's own columns, beside the size's
};
// A pressure of 0 psig is accepted because gauge pressure counts from atmospheric, so 0 is a real
// state of the gas. The other four values use NonZeroCheck, so an entry of 0 is asked again, even
// for a temperature in °F. The flow, pressure drop and velocity at the end are results and have no
// check.
inline constexpr GasTableQuantityTable GasTableQuantities{
    .pressure = {.name = "pressure",
                 .unit = units::Psig,
                 .option = "pressure",
                 .description = "initial gas pressure",
                 .check = ZeroOrAboveCheck,
                 .prompt = "Enter INITIAL GAS PRESSURE in PSIG.",
                 .width = NumberFieldWidth},
    .temperature = {.name = "temperature",
                    .unit = units::DegreesF,
                    .option = "temperature",
                    .description = "gas temperature",
                    .check = NonZeroCheck,
                    .prompt = "Enter GAS TEMPERATURE in DEGREES F.",
                    .width = NumberFieldWidth},
    .specific_gravity = {.name = "specific_gravity",
                         .unit = units::None,
                         .option = "specific-gravity",
                         .value = "SG",
                         .description = "gas specific gravity",
                         .check = NonZeroCheck,
                         .prompt = "Enter GAS SPECIFIC GRAVITY ",
                         .width = NumberFieldWidth},
    .viscosity = {.name = "viscosity",
                  .unit = units::Centipoise,
                  .option = "viscosity",
                  .description = "gas viscosity",
                  .check = NonZeroCheck,
                  .prompt = "Enter VISCOSITY in CENTIPOISE",
                  .width = NumberFieldWidth},
    .max_pressure_drop = {.name = "max_pressure_drop",
                          .unit = units::PsiPer100Feet,
                          .option = "max-drop",
                          .description = "maximum allowable pressure drop per 100 equivalent feet",
                          .check = NonZeroCheck,
                          .prompt = "Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE",
                          .width = NumberFieldWidth},
    .flow = {.name = "flow", .unit = units::StandardCubicFeetPerHour, .report = &GasFlowColumn},
    .pressure_drop = {.name = "pressure_drop", .unit = units::PsiPer100Feet, .report = &GasPressureDropColumn},
    .velocity = {.name = "velocity", .unit = units::FeetPerMinute, .report = &GasVelocityColumn},
};

// The table's five columns, in the report's order.
inline constexpr TableColumns GasTableColumns{GasTableQuantities.flow, NominalSize, InsideDiameter,
                                              GasTableQuantities.pressure_drop, GasTableQuantities.velocity};

}  // namespace tavlor
