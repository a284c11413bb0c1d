// KELFIRNE's quantities, each declared once: its table's columns.
#pragma once
#include "kit/table_report.h"
#include "rules/quantity.h"

namespace tavlor {

inline constexpr ReportColumn GasFlowColumn{{{HeadingText{}, FlowRateTitle, {10, "SCFH/HR"}}}, 9, "#######"};
inline constexpr ReportColumn GasPressureDropColumn{PressureDropHeading, 55, "##.###"};
inline constexpr ReportColumn GasVelocityColumn{VelocityHeading, 71, "#####"};

struct GasTableQuantityTable {
    Quantity flow, pressure_drop, velocity;  // its table's own columns, beside the size's
};
inline constexpr GasTableQuantityTable GasTableQuantities{
    .flow = {.name = "flow", .unit = units::StandardCubicFeetPerHour, .report = &GasFlowColumn},
    .pressure_drop = {.name = "pressure_drop", .unit = units::PsiPer100Feet, .report = &GasPressureDropColumn},
    .velocity = {.name = "velocity", .unit = units::FeetPerMinute, .report = &GasVelocityColumn},
};

// The table's five columns, in the report's order.
inline constexpr TableColumns GasTableColumns{GasTableQuantities.flow, NominalSize, InsideDiameter,
                                              GasTableQuantities.pressure_drop, GasTableQuantities.velocity};

}  // namespace tavlor
