// KELVIRAN's quantities, each declared once: the three values its dialog asks (tavlor-calc's
// steam-table options), the steam state it computes, and its table's columns; and the two
// inputs of its properties on their own (steam-properties), which its dialog's checks take.
#pragma once
#include "kit/dialog.h"
#include "kit/table_report.h"
#include "rules/quantity.h"

namespace tavlor {

inline constexpr ReportColumn SteamFlowColumn{{{HeadingText{}, FlowRateTitle, {10, "LBS/HR"}}}, 8, "#######"};
inline constexpr ReportColumn SteamPressureDropColumn{PressureDropHeading, 53, "#####.##"};
inline constexpr ReportColumn SteamVelocityColumn{VelocityHeading, 71, "#####"};

struct SteamTableQuantityTable {
    Quantity pressure, temperature, max_pressure_drop;  // its dialog's, in their order; no upper limits
    Quantity specific_volume, viscosity;                // the state's, from the steam model
    Quantity flow, pressure_drop, velocity;             // its table's own columns, beside the size's
};
inline constexpr SteamTableQuantityTable SteamTableQuantities{
    .pressure = {.name = "pressure",
                 .unit = units::Psig,
                 .option = "pressure",
                 .description = "initial steam pressure",
                 .check = ZeroOrAboveCheck,
                 .prompt = "Enter INITIAL STEAM PRESSURE in PSIG.",
                 .width = NumberFieldWidth},
    .temperature = {.name = "temperature",
                    .unit = units::DegreesF,
                    .option = "temperature",
                    .description = "steam temperature",
                    .check = NonZeroCheck,
                    .prompt = "Enter STEAM TEMPERATURE in DEGREES F.",
                    .width = NumberFieldWidth},
    .max_pressure_drop = {.name = "max_pressure_drop",
                          .unit = units::PsiPer100Feet,
                          .option = "max-drop",
                          .description = "maximum allowable pressure drop per 100 equivalent feet",
                          .check = NonZeroCheck,
                          .prompt = "Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE",
                          .width = NumberFieldWidth},
    .specific_volume = {.name = "specific_volume", .unit = units::CubicFeetPerPound},
    .viscosity = {.name = "viscosity", .unit = units::Centipoise},
    .flow = {.name = "flow", .unit = units::PoundsPerHour, .report = &SteamFlowColumn},
    .pressure_drop = {.name = "pressure_drop", .unit = units::PsiPer100Feet, .report = &SteamPressureDropColumn},
    .velocity = {.name = "velocity", .unit = units::FeetPerMinute, .report = &SteamVelocityColumn},
};

// The table's five columns, in the report's order.
inline constexpr TableColumns SteamTableColumns{SteamTableQuantities.flow, NominalSize, InsideDiameter,
                                                SteamTableQuantities.pressure_drop, SteamTableQuantities.velocity};

// The steam state on its own: any state the dialog takes.
struct SteamPropertiesQuantityTable {
    Quantity pressure, temperature;
};
inline constexpr SteamPropertiesQuantityTable SteamPropertiesQuantities{
    .pressure = {.name = "pressure",
                 .unit = units::Psig,
                 .option = "pressure",
                 .description = "gauge pressure",
                 .check = SteamTableQuantities.pressure.check},
    .temperature = {.name = "temperature",
                    .unit = units::DegreesF,
                    .option = "temperature",
                    .description = "temperature",
                    .check = SteamTableQuantities.temperature.check},
};

}  // namespace tavlor
